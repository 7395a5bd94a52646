// A file written in place (its folder refuses new files, while the file may
// be written) has its earlier content copied whole into the user's own folder
// before any byte of it changes: without that copy nothing is written; a
// write that fails part way and cannot be undone says at once where the copy
// is; a write stopped for good is told at the next start; and the copies
// folder keeps nothing for good. Each case runs in a child process where the
// folder refuses new files, in two ways: as another user (for the
// super-user, an ordinary user's process; otherwise a folder without write
// permission) and through Landlock, where the system has it.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/ecriture/FichierAtomique.h"
#include "support/PannesEcriture.h"

using platform::EchecEcriture;

namespace {

const QString kNom = QStringLiteral("classe.Kz1");
constexpr qsizetype kMio = 1024 * 1024;

// A content of that size whose bytes depend on `graine`, so that two
// contents differ at every block.
QByteArray contenu(qsizetype taille, int graine)
{
    QByteArray o(taille, '\0');
    for (qsizetype i = 0; i < taille; ++i)
        o[i] = static_cast<char>((i * 31 + graine * 7 + i / 4096) & 0xff);
    return o;
}

// The ways the writer makes its files (see FichierAtomique): without a name
// until they are complete where the system can, under their name otherwise.
struct Facon {
    const char* nom;
    std::function<QString()> preparer;
};
const Facon kFacons[] = {
    {"files made without a name", [] { return QString(); }},
    {"files made under their name", [] { return pannes::sansFichiersSansNom(); }},
};

QString texte(EchecEcriture e) { return QString::number(int(e)); }

QString causeSansCopie(const QString& copies, const QString& pourquoi)
{
    return QStringLiteral("il ne peut être récrit que sur place et son contenu actuel n'a pas pu être copié d'abord "
                          "dans « %1 » (%2) ; il n'a pas été modifié")
        .arg(copies, pourquoi);
}

class EcritureSurPlace : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(racine.isValid());
        // An ordinary user must reach the folders below.
        ASSERT_EQ(::chmod(QFile::encodeName(racine.path()).constData(), 0755), 0);
        partage = QDir(racine.path()).filePath(QStringLiteral("partage"));
        ASSERT_TRUE(QDir().mkpath(partage));
        chemin = QDir(partage).filePath(kNom);
        // The copies folder of the writing process, empty.
        const pannes::Rapport r = pannes::dansUnEnfant([this] { return refuser(); }, [] {
            return QStringList{platform::dossierCopiesAvantEnregistrement()};
        });
        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        copies = r.valeurs.value(0);
        ASSERT_FALSE(copies.isEmpty());
        vider();
    }
    void TearDown() override
    {
        partageActif.reset();
        vider();
    }

    // In the child, before it writes: the folder refuses new files.
    QString refuser() const
    {
        return GetParam() == 0 ? pannes::devenirUtilisateurOrdinaire()
                               : pannes::refuserNouveauxFichiersHors(QDir::homePath());
    }
    // The earlier file, then the folder shared (as another user sees it).
    void preparerFichier(const QByteArray& ancien)
    {
        ASSERT_TRUE(pannes::ecrire(chemin, ancien));
        if (GetParam() == 0) {
            partageActif = std::make_unique<pannes::DossierPartage>(partage);
            ASSERT_TRUE(partageActif->actif());
        }
    }
    // In the child: a file takes the place of the copies folder.
    QString bloquerCopies() const
    {
        QDir().mkpath(QFileInfo(copies).absolutePath());
        return pannes::ecrire(copies, "pas un dossier") ? QString() : QStringLiteral("blocking the copies folder");
    }
    void vider() const
    {
        if (copies.isEmpty())
            return;
        if (QFileInfo(copies).isDir())
            QDir(copies).removeRecursively();
        else
            QFile::remove(copies);
    }
    QStringList contenuCopies() const { return pannes::contenuDossier(copies); }

    // Runs `travail` in a child that writes as this test's writer does.
    pannes::Rapport enfant(const std::function<QString()>& plus, const std::function<QStringList()>& travail) const
    {
        return pannes::dansUnEnfant(
            [&] {
                pannes::surveiller();
                QString e = refuser();
                return e.isEmpty() && plus ? plus() : e;
            },
            travail);
    }
    pannes::RapportTrace enfantTrace(const QStringList& strace, const std::function<QString()>& plus,
                                     const std::function<QStringList()>& travail) const
    {
        return pannes::dansUnEnfantTrace(
            strace,
            [&] {
                QString e = refuser();
                return e.isEmpty() && plus ? plus() : e;
            },
            travail);
    }
    // What the next start of the program finds: the interrupted saves.
    QStringList prochainDemarrage(bool signaler = false) const
    {
        const pannes::Rapport r = enfant({}, [signaler] {
            QStringList l;
            for (const platform::CopieInterrompue& c : platform::copiesInterrompues()) {
                l << c.document << c.copie;
                if (signaler)
                    platform::copieSignalee(c);
            }
            return l;
        });
        EXPECT_TRUE(r.termine) << r.probleme.toStdString();
        return r.valeurs.join(QString()).isEmpty() ? QStringList() : r.valeurs;
    }
    static QStringList ecrire(const QString& chemin, const QByteArray& nouveau)
    {
        const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, nouveau);
        return {texte(e.echec), e.cause, e.copieGardee};
    }
    static bool stracePresent() { return !QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty(); }

    QTemporaryDir racine;
    QString partage;
    QString chemin;
    QString copies;
    std::unique_ptr<pannes::DossierPartage> partageActif;
};

std::string nomVoie(const ::testing::TestParamInfo<int>& info)
{
    return info.param == 0 ? "AnotherUser" : "Landlock";
}

} // namespace

// The copy cannot be made: the copies folder is a file, no new file may be
// made anywhere, or the earlier content is larger than the process may
// write. The file is not written at all, and the failure says why and that
// the file is untouched.
TEST_P(EcritureSurPlace, WithoutACompleteCopyNothingIsWrittenAndTheFailureSaysWhy)
{
    const struct {
        const char* nom;
        std::function<QString()> panne;
        QString pourquoi;
    } cas[] = {
        {"copies folder replaced by a file", [this] { return bloquerCopies(); },
         QStringLiteral("un fichier occupe la place de ce dossier")},
        {"no new file anywhere", [] { return pannes::refuserNouveauxFichiers(); },
         QStringLiteral("l'accès en écriture est refusé")},
        {"earlier content past the file-size limit", [] { return pannes::limiterTaille(8192); },
         QStringLiteral("le fichier est trop grand")},
    };
    const QByteArray ancien = contenu(20000, 1);
    const QByteArray nouveau = contenu(30000, 2);
    for (const Facon& facon : kFacons) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(facon.nom) + ", " + c.nom);
            preparerFichier(ancien);
            const pannes::Rapport r = enfant(
                [&] {
                    QString e = facon.preparer();
                    return e.isEmpty() ? c.panne() : e;
                },
                [&] { return ecrire(chemin, nouveau); });
            ASSERT_TRUE(r.termine) << r.probleme.toStdString();
            EXPECT_EQ(r.valeurs, (QStringList{texte(EchecEcriture::SansCopie), causeSansCopie(copies, c.pourquoi),
                                              QString()}));
            EXPECT_TRUE(pannes::sansTexteAnglais(r.valeurs.value(1)));
            EXPECT_EQ(pannes::lire(chemin), ancien) << "the file was written without a copy";
            EXPECT_EQ(pannes::contenuDossier(partage), QStringList{kNom});
            EXPECT_TRUE(QFileInfo(copies).isFile() || contenuCopies().isEmpty()) << contenuCopies().join(u' ').toStdString();
            partageActif.reset();
            vider();
        }
    }
}

// The program killed at the first write of the new content into the file,
// where no copy of the earlier content can be made: that write never comes,
// since without the copy the save is refused first.
TEST_P(EcritureSurPlace, KilledMidWriteWithoutRoomForACopyCannotHappen)
{
    ASSERT_TRUE(stracePresent()) << "strace is needed";
    const QByteArray ancien = contenu(3 * kMio + 100, 1);
    const QByteArray nouveau = contenu(3 * kMio + 50, 2);
    preparerFichier(ancien);
    const pannes::RapportTrace r =
        enfantTrace({QStringLiteral("-e"), QStringLiteral("trace=pwrite64"), QStringLiteral("-e"),
                     QStringLiteral("inject=pwrite64:signal=KILL:when=1")},
                    [this] { return bloquerCopies(); }, [&] { return ecrire(chemin, nouveau); });
    ASSERT_TRUE(r.suivi) << r.sortie.toStdString();
    EXPECT_FALSE(r.tue(SIGKILL)) << "killed while writing the file without a copy";
    ASSERT_TRUE(r.termine()) << "status " << r.statut << ": " << r.sortie.toStdString();
    EXPECT_EQ(r.valeurs.value(0), texte(EchecEcriture::SansCopie));
    EXPECT_EQ(pannes::lire(chemin), ancien);
    vider();
    EXPECT_TRUE(prochainDemarrage().isEmpty());
}

// The disk fills up after the first MiB of the new content. Where the
// earlier content can be written back, it is, the copy goes and the failure
// is the disk's. Where it cannot either, the failure says at once that the
// file could not be restored, that it is incomplete, and where its complete
// earlier content is. That copy stays, marked as told about: the next start
// says nothing more of it.
TEST_P(EcritureSurPlace, APartialWriteIsUndoneOrSaysAtOnceWhereTheEarlierContentIs)
{
    ASSERT_TRUE(stracePresent()) << "strace is needed";
    const QByteArray ancien = contenu(3 * kMio + 100, 1);
    const QByteArray nouveau = contenu(3 * kMio + 100, 2);
    for (const bool remis : {true, false}) {
        SCOPED_TRACE(remis ? "earlier content written back" : "earlier content not written back");
        preparerFichier(ancien);
        const pannes::RapportTrace r = enfantTrace(
            {QStringLiteral("-e"), QStringLiteral("trace=pwrite64"), QStringLiteral("-e"),
             QStringLiteral("inject=pwrite64:error=ENOSPC:when=") + (remis ? QStringLiteral("2") : QStringLiteral("2+"))},
            {}, [&] { return ecrire(chemin, nouveau); });
        ASSERT_TRUE(r.suivi) << r.sortie.toStdString();
        ASSERT_TRUE(r.termine()) << "status " << r.statut << ": " << r.sortie.toStdString();
        ASSERT_EQ(r.valeurs.size(), 3);
        EXPECT_EQ(pannes::contenuDossier(partage), QStringList{kNom});
        EXPECT_TRUE(prochainDemarrage().isEmpty()) << "told at the next start";
        if (remis) {
            EXPECT_EQ(r.valeurs, (QStringList{texte(EchecEcriture::Systeme), QStringLiteral("le disque est plein"),
                                              QString()}));
            EXPECT_EQ(pannes::lire(chemin), ancien);
            EXPECT_TRUE(contenuCopies().isEmpty()) << contenuCopies().join(u' ').toStdString();
            partageActif.reset();
            continue;
        }
        const QString copie = r.valeurs[2];
        EXPECT_EQ(r.valeurs[0], texte(EchecEcriture::NonRestaure));
        EXPECT_EQ(r.valeurs[1],
                  QStringLiteral("le disque est plein, et il n'a pas pu être remis dans son état précédent : il est "
                                 "maintenant incomplet. Son contenu d'avant cet enregistrement est gardé en entier "
                                 "dans « %1 » pendant 30 jours")
                      .arg(copie));
        EXPECT_EQ(QFileInfo(copie).absolutePath(), copies);
        EXPECT_EQ(pannes::lire(copie), ancien);
        EXPECT_EQ(pannes::lire(chemin), nouveau.left(kMio) + ancien.mid(kMio));
        EXPECT_EQ(contenuCopies(), (QStringList{QFileInfo(copie).fileName(),
                                                QFileInfo(copie).fileName() + platform::kSuffixeCopieSignalee}));
    }
}

// The program killed between two writes of the new content: the next start
// tells where the earlier content is, once; the copy stays the days it was
// said to stay, then goes.
TEST_P(EcritureSurPlace, KilledMidWriteTheNextStartTellsOnceAndTheCopyGoesInDueTime)
{
    ASSERT_TRUE(stracePresent()) << "strace is needed";
    const QByteArray ancien = contenu(3 * kMio + 100, 1);
    const QByteArray nouveau = contenu(3 * kMio + 50, 2);
    preparerFichier(ancien);
    const pannes::RapportTrace r =
        enfantTrace({QStringLiteral("-e"), QStringLiteral("trace=pwrite64"), QStringLiteral("-e"),
                     QStringLiteral("inject=pwrite64:signal=KILL:when=2")},
                    {}, [&] { return ecrire(chemin, nouveau); });
    ASSERT_TRUE(r.suivi) << r.sortie.toStdString();
    ASSERT_TRUE(r.tue(SIGKILL)) << "status " << r.statut;
    EXPECT_NE(pannes::lire(chemin), ancien);

    const QStringList interrompues = prochainDemarrage(true);
    ASSERT_EQ(interrompues.size(), 2);
    EXPECT_EQ(interrompues[0], chemin);
    const QString copie = interrompues[1];
    EXPECT_EQ(pannes::lire(copie), ancien);
    EXPECT_TRUE(prochainDemarrage().isEmpty()) << "told twice";

    const auto ranger = [this] {
        return enfant({}, [] {
            platform::rangerCopiesAvantEnregistrement();
            return QStringList();
        });
    };
    ASSERT_TRUE(ranger().termine);
    EXPECT_EQ(pannes::lire(copie), ancien) << "the copy went before its time";
    // The days go by for the copy as for its mark (made before it).
    ASSERT_TRUE(pannes::vieillir(copie, (platform::kJoursCopiesGardees + 1) * 86400 + 60));
    ASSERT_TRUE(pannes::vieillir(copie + platform::kSuffixeCopieSignalee, (platform::kJoursCopiesGardees + 1) * 86400));
    ASSERT_TRUE(ranger().termine);
    EXPECT_TRUE(contenuCopies().isEmpty()) << contenuCopies().join(u' ').toStdString();
}

// The program killed while it copies the earlier content: the file is
// untouched, and the copies folder keeps nothing of it (at worst, where
// files cannot be made without a name, the partial copy, which goes with
// the clean-up of its time). The next save writes the file and leaves the
// folder empty.
TEST_P(EcritureSurPlace, KilledWhileCopyingLeavesNothingBehind)
{
    ASSERT_TRUE(stracePresent()) << "strace is needed";
    const QByteArray ancien = contenu(3 * kMio + 100, 1);
    const QByteArray nouveau = contenu(3 * kMio + 50, 2);
    for (const Facon& facon : kFacons) {
        SCOPED_TRACE(facon.nom);
        preparerFichier(ancien);
        const pannes::RapportTrace r = enfantTrace(
            {QStringLiteral("-e"), QStringLiteral("trace=write"), QStringLiteral("-e"),
             QStringLiteral("inject=write:signal=KILL:when=1")},
            facon.preparer, [&] { return ecrire(chemin, nouveau); });
        ASSERT_TRUE(r.suivi) << r.sortie.toStdString();
        ASSERT_TRUE(r.tue(SIGKILL)) << "status " << r.statut;
        EXPECT_EQ(pannes::lire(chemin), ancien);
        EXPECT_TRUE(prochainDemarrage().isEmpty());
        for (const QString& nom : contenuCopies())
            pannes::vieillir(QDir(copies).filePath(nom), (platform::kJoursCopiesGardees + 1) * 86400);

        const pannes::Rapport suite = enfant(facon.preparer, [&] { return ecrire(chemin, nouveau); });
        ASSERT_TRUE(suite.termine) << suite.probleme.toStdString();
        EXPECT_EQ(suite.valeurs.value(0), texte(EchecEcriture::Aucun)) << suite.valeurs.value(1).toStdString();
        EXPECT_EQ(pannes::lire(chemin), nouveau);
        EXPECT_TRUE(contenuCopies().isEmpty()) << contenuCopies().join(u' ').toStdString();
        EXPECT_EQ(pannes::contenuDossier(partage), QStringList{kNom});
        partageActif.reset();
        vider();
    }
}

INSTANTIATE_TEST_SUITE_P(Voies, EcritureSurPlace, ::testing::Values(0, 1), nomVoie);

// The clean-up of the copies folder takes what nobody needs any more and
// nothing else, and waits on nothing: a FIFO there (under the name of a note
// or of a temporary file) never stops it, nor the next start's look for
// interrupted saves.
TEST(CopiesAvantEnregistrement, TheCleanUpTakesOnlyWhatNobodyNeedsAndNeverWaits)
{
    const QString copies = platform::dossierCopiesAvantEnregistrement();
    ASSERT_FALSE(copies.isEmpty());
    QDir(copies).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(copies));
    const auto f = [&](const QString& nom) { return QDir(copies).filePath(nom); };
    const qint64 jour = 86400;
    const qint64 tropVieux = (platform::kJoursCopiesGardees + 1) * jour;
    const QString note = platform::kSuffixeNoteCopie;
    const QString marque = platform::kSuffixeCopieSignalee;
    const struct {
        QString nom;
        qint64 age;   // seconds
        bool reste;
    } fichiers[] = {
        // Told about long ago: goes, with its mark; told about lately: stays.
        {QStringLiteral("2026-01-01-100000-11-a.Kz1"), tropVieux, false},
        {QStringLiteral("2026-01-01-100000-11-a.Kz1") + marque, tropVieux, false},
        {QStringLiteral("2026-01-02-100000-12-b.Kz1"), tropVieux, true},
        {QStringLiteral("2026-01-02-100000-12-b.Kz1") + marque, 2 * jour, true},
        // Never told yet (its note is there): stays, however old.
        {QStringLiteral("2026-01-03-100000-13-c.Kz1"), 3 * tropVieux, true},
        {QStringLiteral("2026-01-03-100000-13-c.Kz1") + note, 3 * tropVieux, true},
        // A copy whose write never began (no note): goes in time.
        {QStringLiteral("2026-01-04-100000-14-d.Kz1"), tropVieux, false},
        {QStringLiteral("2026-01-04-100000-15-e.Kz1"), jour, true},
        // A write going on (its note held): stays, and is no interrupted one.
        {QStringLiteral("2026-01-05-100000-16-f.Kz1"), tropVieux, true},
        {QStringLiteral("2026-01-05-100000-16-f.Kz1") + note, tropVieux, true},
        // Temporary files of a program that ended mid-way; one held.
        {platform::kPrefixeTemporaire + QStringLiteral("2026-01-06-100000-17-g.Kz1-0badf00d"), 600, false},
        {platform::kPrefixeTemporaire + QStringLiteral("2026-01-06-100000-17-g.Kz1-0badf00e"), 600, true},
        // A note whose copy is gone.
        {QStringLiteral("2026-01-07-100000-18-h.Kz1") + note, 600, false},
        // A file of the user's own, not of our making.
        {QStringLiteral("mes notes.txt"), tropVieux, true},
    };
    for (const auto& x : fichiers)
        ASSERT_TRUE(pannes::ecrire(f(x.nom), "x"));
    // FIFOs under the name of a note (with its copy) and of a temporary file,
    // and a link under the name of an old copy.
    const QString copieFifo = QStringLiteral("2026-01-08-100000-19-i.Kz1");
    ASSERT_TRUE(pannes::ecrire(f(copieFifo), "x"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(f(copieFifo + note)).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(f(platform::kPrefixeTemporaire + QStringLiteral("j-0000abcd"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(f(QStringLiteral("mes notes.txt")), f(QStringLiteral("2026-01-09-100000-20-k.Kz1"))));
    for (const auto& x : fichiers)
        ASSERT_TRUE(pannes::vieillir(f(x.nom), x.age));
    for (const QString& nom : {copieFifo, copieFifo + note, platform::kPrefixeTemporaire + QStringLiteral("j-0000abcd"),
                               QStringLiteral("2026-01-09-100000-20-k.Kz1")})
        ASSERT_TRUE(pannes::vieillir(f(nom), tropVieux));
    QStringList restent;
    for (const auto& x : fichiers)
        if (x.reste)
            restent << x.nom;
    restent << copieFifo << copieFifo + note << platform::kPrefixeTemporaire + QStringLiteral("j-0000abcd")
            << QStringLiteral("2026-01-09-100000-20-k.Kz1");
    restent.sort();
    // Held, as a running program holds them.
    QList<int> tenus;
    for (const QString& nom : {QStringLiteral("2026-01-05-100000-16-f.Kz1") + note,
                               QStringLiteral("2026-01-05-100000-16-f.Kz1"),
                               platform::kPrefixeTemporaire + QStringLiteral("2026-01-06-100000-17-g.Kz1-0badf00e")}) {
        const int fd = ::open(QFile::encodeName(f(nom)).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        tenus << fd;
    }

    const pannes::Rapport r = pannes::dansUnEnfant([] { return pannes::surveiller(); }, [] {
        platform::rangerCopiesAvantEnregistrement();
        QStringList l;
        for (const platform::CopieInterrompue& c : platform::copiesInterrompues())
            l << QFileInfo(c.copie).fileName();
        return l;
    });
    for (const int fd : tenus)
        ::close(fd);
    ASSERT_TRUE(r.termine) << "the clean-up did not end: " << r.probleme.toStdString();
    EXPECT_EQ(r.valeurs, QStringList{QStringLiteral("2026-01-03-100000-13-c.Kz1")});
    EXPECT_EQ(pannes::contenuDossier(copies), restent);
    QDir(copies).removeRecursively();
}
