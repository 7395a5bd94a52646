// Each cause of a refused write in its own words, through the program's
// writers (a document, the text export, the preference file), each fault
// made for real where the system allows it: a teacher's folder and files
// made read-only, a colleague's file she may not write, a file she locked, a
// disk mounted read-only, a quota used up (a disk image of its own with a
// quota, where the system has the tools to make one; and everywhere a filter
// of the system calls that answers each write as such a quota does, EDQUOT).
// And a write whose whole content reached its file is reported as written,
// also where its folder was moved away from the path just afterwards.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include "app/Services.h"
#include "documents/EcritureDocument.h"
#include "documents/ExportQuelvine.h"
#include "platform/ecriture/FichierAtomique.h"
#include "preferences/FichierPreferences.h"
#include "support/ExemplesDocuments.h"
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"

using namespace Documents;
using exemples::S;

namespace {

// Every write to a file fails with EDQUOT, as where the user's quota is used
// up (files can still be made, opened and removed).
QString refuserCommeQuotaEpuise()
{
    pannes::filtre::Programme p;
    for (const long appel : {static_cast<long>(SYS_write), static_cast<long>(SYS_pwrite64)})
        p.refuserSaufFluxStandardsEtSonde(appel, EDQUOT, 16);
    for (const long appel : {static_cast<long>(SYS_writev), static_cast<long>(SYS_pwritev),
                             static_cast<long>(SYS_pwritev2), static_cast<long>(SYS_fallocate),
                             static_cast<long>(SYS_sendfile)})
        p.refuserSaufFluxStandards(appel, EDQUOT);
    return p.installer();
}

// How the causes name a user.
QString nomUtilisateur(uid_t uid)
{
    const struct passwd* p = ::getpwuid(uid);
    return p && p->pw_name && *p->pw_name ? S(u"« %1 »").arg(QString::fromLocal8Bit(p->pw_name))
                                           : S(u"n° %1").arg(uid);
}

// One writer of the program: the files it writes in its folder, how it
// writes there, and its message for a cause.
struct Ecrivain {
    const char* nom;
    QStringList fichiers;
    std::function<void()> preparer;
    std::function<std::pair<bool, QString>(const QString& dossier)> ecrire;
    std::function<QString(const QString& cause)> message;
};

std::vector<Ecrivain> ecrivains()
{
    return {
        {"Document", {QStringLiteral("Liste.Kz1")}, [] { exemples::etatListe(); },
         [](const QString& d) {
             const ResultatEcriture r =
                 EcrireDocument(QDir(d).filePath(QStringLiteral("Liste.Kz1")), QStringLiteral("Type1"), exemples::pageExemple());
             return std::pair(r.ecrit, r.message);
         },
         [](const QString& cause) {
             return cause == S(u"le fichier est verrouillé")
                        ? S(u"Le fichier est verrouillé !")
                        : S(u"Le document « Liste.Kz1 » n'a pas pu être enregistré : %1.").arg(cause);
         }},
        {"TextExport", {QStringLiteral("Grille.txt")}, [] { exemples::etatQuelvine(); },
         [](const QString& d) {
             const ResultatEcriture r = ExporterQuelvineVers(QDir(d).filePath(QStringLiteral("Grille.txt")));
             return std::pair(r.ecrit, r.message);
         },
         [](const QString& cause) {
             return cause == S(u"le fichier est verrouillé")
                        ? S(u"Le fichier est verrouillé !")
                        : S(u"Le fichier « Grille.txt » n'a pas pu être écrit : %1.").arg(cause);
         }},
        // Both preference files meet the same fault: their cause is said once.
        {"PreferenceFile", {Preferences::kNomFichierPrefs, Preferences::kNomFichierImpression},
         [] { testsupport::resetSharedState(); },
         [](const QString& d) {
             Services::PrefsFolder = d;
             const QString m = Preferences::ecrireFichiers();
             return std::pair(m.isEmpty(), m);
         },
         [](const QString& cause) { return S(u"Les préférences n'ont pas pu être enregistrées : %1.").arg(cause); }},
    };
}

const QByteArray kAnterieur = "contenu antérieur";

// Runs a command of the system, quietly; whether it succeeded.
bool commande(const QStringList& mots)
{
    QByteArray ligne;
    for (const QString& m : mots)
        ligne += "'" + QFile::encodeName(m).replace("'", "'\\''") + "' ";
    return std::system((ligne + ">/dev/null 2>&1").constData()) == 0;
}

// In a child process with mounts of its own: a disk of its own over the
// folder (btrfs, whose quota groups the super-user cannot pass over), with
// the earlier files, and a quota of 256 KiB, which a filler then uses up.
QString monterQuotaEpuise(const QString& dossier, const QString&, const QStringList& fichiers)
{
    if (!commande({QStringLiteral("mkfs.btrfs"), QStringLiteral("--version")}))
        return QStringLiteral("skip: no mkfs.btrfs (btrfs-progs) for a disk with a quota");
    const QString image = QFileInfo(dossier).absolutePath() + QStringLiteral("/quota.img");
    QFile f(image);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(128) << 20))
        return QStringLiteral("disk image");
    f.close();
    if (!commande({QStringLiteral("mkfs.btrfs"), QStringLiteral("-q"), image}))
        return QStringLiteral("mkfs.btrfs");
    if (QString e = pannes::espaceDeMontagePropre(); !e.isEmpty())
        return e;
    if (!commande({QStringLiteral("mount"), QStringLiteral("-o"), QStringLiteral("loop"), image, dossier}))
        return QStringLiteral("skip: no loop device to mount a disk image");
    if (!commande({QStringLiteral("btrfs"), QStringLiteral("quota"), QStringLiteral("enable"), dossier}) ||
        !commande({QStringLiteral("btrfs"), QStringLiteral("qgroup"), QStringLiteral("limit"), QStringLiteral("256k"),
                   dossier}))
        return QStringLiteral("btrfs quota");
    for (const QString& nom : fichiers)
        if (!pannes::ecrire(QDir(dossier).filePath(nom), kAnterieur))
            return QStringLiteral("earlier file");
    ::sync();
    const int fd = ::open(QFile::encodeName(QDir(dossier).filePath(QStringLiteral("remplissage"))).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return QStringLiteral("filler: errno %1").arg(errno);
    const QByteArray bloc(4096, 'r');
    int code = 0;
    for (int i = 0; i < 100000 && code == 0; ++i)
        if (::write(fd, bloc.constData(), bloc.size()) < 0 || (i % 16 == 15 && ::fsync(fd) != 0))
            code = errno;
    ::close(fd);
    return code == EDQUOT ? QString() : QStringLiteral("the quota did not stop the filler (errno %1)").arg(code);
}

// The folder « cours » of a case and its earlier files.
struct Cas {
    const char* nom;
    bool racine;          // needs the super-user (other users, mounts, attributes)
    uid_t proprietaire;   // of the folder and the files
    gid_t groupe;
    mode_t modeDossier;
    mode_t modeFichiers;  // 0: no earlier file
    bool immuable;        // the files carry the immutable attribute
    // In the child process that writes, given the folder, her home and the
    // writer's files; an error text, or one that starts with "skip: " where
    // this system cannot make the fault.
    std::function<QString(const QString& dossier, const QString& maison, const QStringList& fichiers)> preparation;
    std::function<QString()> cause;
    std::function<QString()> causePreferences = {};   // the preference writer's, where it differs
};

std::vector<Cas> lesCas()
{
    using liens::kCollegue;
    using liens::kGroupe;
    using liens::kProfesseur;
    const auto elle = [](const QString&, const QString& maison, const QStringList&) {
        return liens::devenir(kProfesseur, maison);
    };
    return {
        {"QuotaUsedUp", false, ::geteuid(), ::getegid(), 0700, 0600, false,
         [](const QString&, const QString&, const QStringList&) { return refuserCommeQuotaEpuise(); },
         [] { return S(u"votre quota d'espace disque est épuisé"); }},
        {"QuotaUsedUpForReal", true, 0, 0, 0755, 0644, false, monterQuotaEpuise,
         [] { return S(u"votre quota d'espace disque est épuisé"); }},
        {"HerFolderAndFilesMadeReadOnly", true, kProfesseur, kProfesseur, 0555, 0444, false, elle,
         [] { return S(u"vous n'avez pas la permission de modifier ce fichier ni d'écrire dans son dossier « cours »"); }},
        {"NewFileInHerFolderMadeReadOnly", true, kProfesseur, kProfesseur, 0555, 0, false, elle,
         [] { return S(u"vous n'avez pas la permission d'écrire dans le dossier « cours »"); }},
        {"ColleaguesFileInTheGroupFolder", true, kCollegue, kGroupe, 02775, 0644, false, elle,
         [] {
             return S(u"le fichier appartient à un autre utilisateur (%1) et vous n'avez pas la permission de le "
                      u"modifier")
                 .arg(nomUtilisateur(kCollegue));
         }},
        // What « verrouillé » means: a lock that the file itself carries.
        {"HerOwnFileMadeReadOnly", true, kProfesseur, kProfesseur, 0755, 0444, false, elle,
         [] { return S(u"le fichier est verrouillé"); },
         [] { return S(u"vous n'avez pas la permission de modifier ce fichier"); }},
        {"ImmutableFile", true, 0, 0, 0755, 0644, true,
         [](const QString&, const QString&, const QStringList&) { return QString(); },
         [] { return S(u"le fichier est verrouillé"); }},
        {"ReadOnlyDisk", true, 0, 0, 0755, 0644, false,
         [](const QString& dossier, const QString&, const QStringList&) { return pannes::monterEnLectureSeule(dossier); },
         [] { return S(u"le disque est en lecture seule"); }},
    };
}

// Sets or clears the immutable attribute of a file.
bool immuable(const QString& chemin, bool oui)
{
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int attributs = 0;
    bool fait = ::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0;
    attributs = oui ? attributs | FS_IMMUTABLE_FL : attributs & ~FS_IMMUTABLE_FL;
    fait = fait && ::ioctl(fd, FS_IOC_SETFLAGS, &attributs) == 0;
    ::close(fd);
    return fait;
}

class CausesEcriture : public ::testing::TestWithParam<size_t> {
protected:
    void TearDown() override { testsupport::resetSharedState(); }
};

std::string nomEcrivain(const ::testing::TestParamInfo<size_t>& i) { return ecrivains()[i.param].nom; }

// What the writer said in the folder « cours » of the case, made afresh
// under `racine`, and whether the folder is as it was.
void essayer(const Cas& c, const Ecrivain& e, const QString& racine, QString* saute)
{
    // Her home, where the writer keeps its copies.
    const QString maison = racine + QStringLiteral("/maison-") + QString::fromLatin1(c.nom);
    ASSERT_TRUE(liens::dossier(maison, c.racine ? liens::kProfesseur : ::geteuid(),
                               c.racine ? liens::kProfesseur : ::getegid(), 0700));
    const QString cours = racine + QStringLiteral("/") + QString::fromLatin1(c.nom) + QStringLiteral("/cours");
    ASSERT_TRUE(QDir().mkpath(cours));
    if (c.modeFichiers)
        for (const QString& f : e.fichiers)
            ASSERT_TRUE(liens::fichier(QDir(cours).filePath(f), kAnterieur, c.proprietaire, c.groupe, c.modeFichiers));
    if (c.immuable)
        for (const QString& f : e.fichiers)
            ASSERT_TRUE(immuable(QDir(cours).filePath(f), true)) << "this disk has no immutable attribute";
    ASSERT_TRUE(liens::dossier(cours, c.proprietaire, c.groupe, c.modeDossier));
    e.preparer();

    // The folder as the child sees it (a disk of its own may be mounted
    // there), before and after the write, and the earlier files.
    const pannes::Rapport r = pannes::dansUnEnfant([&] { return c.preparation(cours, maison, e.fichiers); }, [&] {
        const QString avant = pannes::contenuDossier(cours).join(u'/');
        const auto [ecrit, message] = e.ecrire(cours);
        QStringList v{ecrit ? QStringLiteral("1") : QStringLiteral("0"), message, avant,
                      pannes::contenuDossier(cours).join(u'/')};
        for (const QString& f : e.fichiers)
            v << QString::fromLatin1(pannes::lire(QDir(cours).filePath(f)).toBase64());
        return v;
    });
    if (c.immuable)
        for (const QString& f : e.fichiers)
            immuable(QDir(cours).filePath(f), false);
    ::chmod(QFile::encodeName(cours).constData(), 0777);
    if (!r.termine && r.probleme.startsWith(QLatin1String("skip: "))) {
        *saute = r.probleme.mid(6);
        return;
    }
    ASSERT_TRUE(r.termine) << r.probleme.toStdString();
    ASSERT_EQ(r.valeurs.size(), 4 + e.fichiers.size());
    EXPECT_EQ(r.valeurs[0], QStringLiteral("0")) << "reported as written";
    const bool preferences = e.fichiers.contains(Preferences::kNomFichierPrefs);
    EXPECT_EQ(r.valeurs[1].toStdString(),
              e.message(preferences && c.causePreferences ? c.causePreferences() : c.cause()).toStdString());
    EXPECT_TRUE(pannes::sansTexteAnglais(r.valeurs[1])) << r.valeurs[1].toStdString();
    EXPECT_EQ(r.valeurs[3].toStdString(), r.valeurs[2].toStdString()) << "a file was left in the folder";
    for (qsizetype i = 0; i < e.fichiers.size(); ++i)
        EXPECT_EQ(QByteArray::fromBase64(r.valeurs[4 + i].toLatin1()), c.modeFichiers ? kAnterieur : QByteArray("<absent>"))
            << e.fichiers[i].toStdString();
}

} // namespace

// The writer refuses, says the cause in its own words, and leaves the
// folder as it was: the earlier files byte for byte, nothing beside them.
// « Le fichier est verrouillé ! » is kept for a lock that the file carries.
TEST_P(CausesEcriture, EachCauseInItsOwnWords)
{
    const Ecrivain e = ecrivains()[GetParam()];
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(racine.path()).constData(), 0755), 0);
    QStringList sautes;
    for (const Cas& c : lesCas()) {
        SCOPED_TRACE(c.nom);
        if (c.racine && ::geteuid() != 0) {
            sautes << QStringLiteral("%1 (needs root: other users, mounts, the immutable attribute)")
                          .arg(QString::fromLatin1(c.nom));
            continue;
        }
        QString saute;
        essayer(c, e, racine.path(), &saute);
        if (!saute.isEmpty())
            sautes << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(c.nom), saute);
    }
    if (!sautes.isEmpty())
        GTEST_SKIP() << "skipped, the other cases ran: " << sautes.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ecrivains, CausesEcriture, ::testing::Range<size_t>(0, 3), nomEcrivain);

namespace {

class EcritCompletement : public ::testing::TestWithParam<size_t> {
protected:
    void TearDown() override
    {
        platform::setSuiviEcriture({});
        testsupport::resetSharedState();
    }
};

} // namespace

// The folder renamed away and another made under its name in the moment
// after the whole content reached the file: the writer got a written file,
// and says so. The file is complete in the folder it was written to.
TEST_P(EcritCompletement, AWriteWhoseWholeContentReachedItsFileIsWritten)
{
    const Ecrivain e = ecrivains()[GetParam()];
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    // What the writer writes where nothing moves.
    const QString temoin = racine.path() + QStringLiteral("/temoin");
    ASSERT_TRUE(QDir().mkdir(temoin));
    e.preparer();
    ASSERT_TRUE(e.ecrire(temoin).first);
    e.preparer();

    const QString classe = racine.path() + QStringLiteral("/classe");
    ASSERT_TRUE(QDir().mkdir(classe));
    bool fait = false;
    platform::setSuiviEcriture([&](platform::EtapeEcriture etape, const QString&) {
        if (etape != platform::EtapeEcriture::DocumentEcrit || fait)
            return;
        fait = true;
        QDir(racine.path()).rename(QStringLiteral("classe"), QStringLiteral("classe-ancien"));
        QDir(racine.path()).mkdir(QStringLiteral("classe"));
    });
    const auto [ecrit, message] = e.ecrire(classe);
    platform::setSuiviEcriture({});
    ASSERT_TRUE(fait);
    EXPECT_TRUE(ecrit) << "reported as not written";
    EXPECT_EQ(message.toStdString(), "");
    const QString premier = e.fichiers.first();
    EXPECT_EQ(pannes::lire(racine.path() + QStringLiteral("/classe-ancien/") + premier),
              pannes::lire(QDir(temoin).filePath(premier)));
}

// (A document whose whole content reached its file is a saved document:
// EmplacementDocument's test of it.)
INSTANTIATE_TEST_SUITE_P(Ecrivains, EcritCompletement, ::testing::Values(size_t(1), size_t(2)), nomEcrivain);
