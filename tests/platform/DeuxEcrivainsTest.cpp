// Two programs saving the same documents in a folder that refuses new files,
// where each document is written in place: their writes never mix, and no
// program is told its save succeeded while its content is gone. Each writer
// is a process of its own, so that its hold on the document is the one any
// other program sees, in two ways: two other users in a shared class folder
// (for the super-user), and one user's processes under Landlock.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/ecriture/FichierAtomique.h"
#include "support/PannesEcriture.h"

namespace {

// The content that writer `ecrivain` gives document `document` at its save
// number `fois`: its length differs from one save to the next, so that a
// write over another's shows in the size, and its bytes say whose it is.
QByteArray contenu(int ecrivain, int document, int fois)
{
    const QByteArray entete = QStringLiteral("écrivain %1, document %2, enregistrement %3\n")
                                  .arg(ecrivain)
                                  .arg(document)
                                  .arg(fois)
                                  .toUtf8();
    const qsizetype taille = 3000 + (ecrivain * 7919 + fois * 1031 + document * 173) % 40000;
    QByteArray o = entete;
    o.reserve(taille);
    for (qsizetype i = o.size(); i < taille; ++i)
        o.append(static_cast<char>('a' + (i * 7 + ecrivain * 3 + fois) % 26));
    return o;
}

// In a child process: the super-user becomes the user `uid`, without
// groups, with a home folder of his own (where his copies go).
QString devenirUtilisateur(uid_t uid)
{
    const QByteArray maison = QFile::encodeName(QDir::homePath() + QStringLiteral("/utilisateur-%1").arg(uid));
    ::chmod(QFile::encodeName(QDir::homePath()).constData(), 0711);
    if ((::mkdir(maison.constData(), 0700) != 0 && errno != EEXIST) || ::chown(maison.constData(), uid, uid) != 0)
        return QStringLiteral("home of user %1: errno %2").arg(uid).arg(errno);
    if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
        return QStringLiteral("setuid %1: errno %2").arg(uid).arg(errno);
    ::setenv("HOME", maison.constData(), 1);
    return QString();
}

// Writes a whole line to a pipe.
void envoyer(int fd, const QByteArray& ligne)
{
    const QByteArray l = ligne + '\n';
    qsizetype fait = 0;
    while (fait < l.size()) {
        const ssize_t n = ::write(fd, l.constData() + fait, static_cast<size_t>(l.size() - fait));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ::_exit(3);
        fait += n;
    }
}

// A writer running in a child process. It tells on a pipe, a line each,
// what it goes through: "attente" when it waits for its turn, "retenu"
// when it stops before writing in place (until the test lets it go), "fin"
// then its values when its work is done, "erreur" then why it could not
// start.
class Ecrivain {
public:
    Ecrivain(const std::function<QString()>& preparation, bool retenir,
             const std::function<QStringList()>& travail)
    {
        int evenements[2], feu[2];
        if (::pipe(evenements) != 0 || ::pipe(feu) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(evenements[0]);
            ::close(feu[1]);
            const int sortie = evenements[1];
            const int attente = feu[0];
            // Work that hangs ends the child instead of the run.
            ::alarm(300);
            const QString erreur = preparation();
            if (!erreur.isEmpty()) {
                envoyer(sortie, "erreur\x1f" + erreur.toUtf8());
                ::_exit(0);
            }
            platform::setSuiviEcriture([=](platform::EtapeEcriture etape, const QString&) {
                if (etape == platform::EtapeEcriture::AttenteTour)
                    envoyer(sortie, "attente");
                if (etape == platform::EtapeEcriture::EcritureSurPlace && retenir) {
                    envoyer(sortie, "retenu");
                    char c = 0;
                    while (::read(attente, &c, 1) < 0 && errno == EINTR) {
                    }
                }
            });
            // Started together with the other writer.
            envoyer(sortie, "pret");
            char c = 0;
            while (::read(attente, &c, 1) < 0 && errno == EINTR) {
            }
            envoyer(sortie, "fin\x1f" + travail().join(QChar(0x1f)).toUtf8());
            ::_exit(0);
        }
        ::close(evenements[1]);
        ::close(feu[0]);
        evenements_ = evenements[0];
        feu_ = feu[1];
    }
    ~Ecrivain()
    {
        if (feu_ >= 0)
            ::close(feu_);
        if (evenements_ >= 0)
            ::close(evenements_);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            attendreFin();
        }
    }
    Ecrivain(const Ecrivain&) = delete;
    Ecrivain& operator=(const Ecrivain&) = delete;

    // Lets it go on (from its start, or from where it was held).
    void lacher() const
    {
        const char c = 1;
        ASSERT_EQ(::write(feu_, &c, 1), 1);
    }
    // Its next line: the event's name then its values; empty when it
    // ended without a word more.
    QStringList suivante()
    {
        while (!tampon_.contains('\n')) {
            char morceau[4096];
            const ssize_t n = ::read(evenements_, morceau, sizeof morceau);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return {};
            tampon_.append(morceau, n);
        }
        const qsizetype fin = tampon_.indexOf('\n');
        const QString ligne = QString::fromUtf8(tampon_.left(fin));
        tampon_.remove(0, fin + 1);
        return ligne.split(QChar(0x1f));
    }
    // Its lines up to "fin" (or its end), and its values then.
    QStringList resultat()
    {
        for (QStringList l = suivante(); !l.isEmpty(); l = suivante())
            if (l.first() == QLatin1String("fin"))
                return l.mid(1);
        return {QStringLiteral("(no result)")};
    }
    void attendreFin()
    {
        int statut = 0;
        while (pid_ > 0 && ::waitpid(pid_, &statut, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int evenements_ = -1;
    int feu_ = -1;
    QByteArray tampon_;
};

QStringList resultatDe(const platform::ResultatEcritureFichier& r)
{
    return {QString::number(int(r.echec)), r.cause};
}

class DeuxEcrivains : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (GetParam() == 0 && ::geteuid() != 0)
            GTEST_SKIP() << "needs root: the two writers are two other users of a class folder that is the "
                            "super-user's";
        ASSERT_TRUE(racine.isValid());
        // The other users must reach the folders below.
        ASSERT_EQ(::chmod(QFile::encodeName(racine.path()).constData(), 0755), 0);
        partage = QDir(racine.path()).filePath(QStringLiteral("partage"));
        ASSERT_TRUE(QDir().mkpath(partage));
    }
    QString document(int i) const { return QDir(partage).filePath(QStringLiteral("classe-%1.Kz1").arg(i)); }
    // The documents are there; then the folder refuses new files to the
    // writers (the super-user's folder, the documents open to all).
    void partager()
    {
        if (GetParam() == 0) {
            partageActif = std::make_unique<pannes::DossierPartage>(partage);
            ASSERT_TRUE(partageActif->actif());
        }
    }
    // In the child of writer `n`, before it writes.
    std::function<QString()> preparation(int n) const
    {
        if (GetParam() == 0)
            return [n] { return devenirUtilisateur(n == 0 ? 65534 : 65533); };
        return [] { return pannes::refuserNouveauxFichiersHors(QDir::homePath()); };
    }

    QTemporaryDir racine;
    QString partage;
    std::unique_ptr<pannes::DossierPartage> partageActif;
};

std::string nomVoie(const ::testing::TestParamInfo<int>& i)
{
    return i.param == 0 ? "DeuxUtilisateurs" : "Landlock";
}

} // namespace

// Writer A holds the document, its earlier content copied, and is kept there
// while writer B saves the same document: B waits for its turn instead of
// writing under A. Once A is let go, both saves succeed, one after the
// other, and the document ends as B saved it (B came last). Before, B wrote
// at once and was told it succeeded; A then found B's length, failed with a
// write error and put its own earlier content back over B's save.
TEST_P(DeuxEcrivains, AWriterThatHoldsTheDocumentMakesTheOtherWaitItsTurn)
{
    const QString chemin = document(0);
    const QByteArray ancien = contenu(9, 0, 0).left(1000);
    const QByteArray deA = contenu(1, 0, 1).left(3000);
    const QByteArray deB = contenu(2, 0, 1).left(9000);
    ASSERT_TRUE(pannes::ecrire(chemin, ancien));
    partager();

    Ecrivain a(preparation(0), true, [&] { return resultatDe(platform::ecrireFichierAtomique(chemin, deA)); });
    QStringList l = a.suivante();
    ASSERT_EQ(l.value(0), QStringLiteral("pret")) << l.join(u' ').toStdString();
    a.lacher();
    ASSERT_EQ(a.suivante().value(0), QStringLiteral("retenu"));
    // A holds the document now, and writes nothing until it is let go.
    EXPECT_EQ(pannes::lire(chemin), ancien);

    Ecrivain b(preparation(1), false, [&] { return resultatDe(platform::ecrireFichierAtomique(chemin, deB)); });
    ASSERT_EQ(b.suivante().value(0), QStringLiteral("pret"));
    b.lacher();
    // B either waits, or (had it not to) saves at once.
    const QStringList premiereDeB = b.suivante();
    QStringList resultatB;
    if (premiereDeB.value(0) == QLatin1String("fin"))
        resultatB = premiereDeB.mid(1);
    EXPECT_EQ(premiereDeB.value(0).toStdString(), "attente") << "B wrote while A held the document";
    EXPECT_TRUE(pannes::lire(chemin) == (resultatB.isEmpty() ? ancien : deB));

    a.lacher();
    const QStringList resultatA = a.resultat();
    if (resultatB.isEmpty())
        resultatB = b.resultat();
    const QString reussi = QString::number(int(platform::EchecEcriture::Aucun));
    EXPECT_EQ(resultatA.join(u'|').toStdString(), reussi.toStdString() + "|");
    EXPECT_EQ(resultatB.join(u'|').toStdString(), reussi.toStdString() + "|");
    EXPECT_TRUE(pannes::lire(chemin) == deB) << "B's save, told a success, is not in the document: "
                                             << pannes::lire(chemin).left(40).toStdString();
    EXPECT_EQ(pannes::contenuDossier(partage), QStringList{QFileInfo(chemin).fileName()});
}

// Writer A holds the document in place while writer B, who may make files
// in the folder (its owner), saves it by replacing it with a new file: B
// waits for A's write to end before it replaces the file, and both are
// told the truth: the document ends as B saved it, after A's save. Before,
// B replaced the file at once, and A went on writing a file that no name
// led to any more, and was told it succeeded.
TEST_P(DeuxEcrivains, AWriterThatReplacesTheDocumentWaitsForTheOneWritingInPlace)
{
    const QString chemin = document(0);
    const QByteArray ancien = contenu(9, 0, 0).left(1000);
    const QByteArray deA = contenu(1, 0, 1).left(3000);
    const QByteArray deB = contenu(2, 0, 1).left(9000);
    ASSERT_TRUE(pannes::ecrire(chemin, ancien));
    partager();

    Ecrivain a(preparation(0), true, [&] { return resultatDe(platform::ecrireFichierAtomique(chemin, deA)); });
    QStringList l = a.suivante();
    ASSERT_EQ(l.value(0), QStringLiteral("pret")) << l.join(u' ').toStdString();
    a.lacher();
    ASSERT_EQ(a.suivante().value(0), QStringLiteral("retenu"));

    // B is the folder's owner: nothing stops its new file.
    Ecrivain b([] { return QString(); }, false,
               [&] { return resultatDe(platform::ecrireFichierAtomique(chemin, deB)); });
    ASSERT_EQ(b.suivante().value(0), QStringLiteral("pret"));
    b.lacher();
    const QStringList premiereDeB = b.suivante();
    QStringList resultatB;
    if (premiereDeB.value(0) == QLatin1String("fin"))
        resultatB = premiereDeB.mid(1);
    EXPECT_EQ(premiereDeB.value(0).toStdString(), "attente") << "B replaced the document while A wrote it";

    a.lacher();
    const QStringList resultatA = a.resultat();
    if (resultatB.isEmpty())
        resultatB = b.resultat();
    const QString reussi = QString::number(int(platform::EchecEcriture::Aucun));
    EXPECT_EQ(resultatA.join(u'|').toStdString(), reussi.toStdString() + "|") << "A's save, told a success, is in no file";
    EXPECT_EQ(resultatB.join(u'|').toStdString(), reussi.toStdString() + "|");
    EXPECT_TRUE(pannes::lire(chemin) == deB) << pannes::lire(chemin).left(40).toStdString();
    EXPECT_EQ(pannes::contenuDossier(partage), QStringList{QFileInfo(chemin).fileName()});
}

// Two writers save the same three documents, each a hundred times, in turn,
// started together. Every save is told a success, and each document ends
// whole as one of the writers saved it last: no save mixes with the other,
// and none puts back an earlier content over the other's. Before, some saves
// failed with a write error that was not one, and their earlier content
// went back over the other writer's save, which had been told a success.
TEST_P(DeuxEcrivains, TwoWritersSavingTheSameDocumentsManyTimesLoseNoSave)
{
    constexpr int kDocuments = 3;
    constexpr int kFois = 100;
    for (int d = 0; d < kDocuments; ++d)
        ASSERT_TRUE(pannes::ecrire(document(d), contenu(9, d, 0)));
    partager();

    // Each writer reports, per document, its last save told a success, then
    // every failure with its cause.
    const auto travail = [this](int ecrivain) {
        return [this, ecrivain] {
            QStringList derniers(kDocuments, QStringLiteral("-1"));
            QStringList echecs;
            for (int fois = 1; fois <= kFois; ++fois)
                for (int d = 0; d < kDocuments; ++d) {
                    const platform::ResultatEcritureFichier r =
                        platform::ecrireFichierAtomique(document(d), contenu(ecrivain, d, fois));
                    if (r.ok())
                        derniers[d] = QString::number(fois);
                    else
                        echecs << QStringLiteral("document %1, enregistrement %2 : %3").arg(d).arg(fois).arg(r.cause);
                }
            return derniers + echecs;
        };
    };
    Ecrivain a(preparation(0), false, travail(1));
    Ecrivain b(preparation(1), false, travail(2));
    const QStringList pretA = a.suivante();
    const QStringList pretB = b.suivante();
    ASSERT_EQ(pretA.value(0), QStringLiteral("pret")) << pretA.join(u' ').toStdString();
    ASSERT_EQ(pretB.value(0), QStringLiteral("pret")) << pretB.join(u' ').toStdString();
    a.lacher();
    b.lacher();
    const QStringList ra = a.resultat();
    const QStringList rb = b.resultat();
    ASSERT_GE(ra.size(), kDocuments) << ra.join(u' ').toStdString();
    ASSERT_GE(rb.size(), kDocuments) << rb.join(u' ').toStdString();
    EXPECT_EQ(ra.size() - kDocuments, 0) << "failures of writer 1: " << ra.mid(kDocuments, 3).join(u'|').toStdString();
    EXPECT_EQ(rb.size() - kDocuments, 0) << "failures of writer 2: " << rb.mid(kDocuments, 3).join(u'|').toStdString();
    for (int d = 0; d < kDocuments; ++d) {
        SCOPED_TRACE(d);
        const QByteArray fin = pannes::lire(document(d));
        const QByteArray dernierA = contenu(1, d, ra[d].toInt());
        const QByteArray dernierB = contenu(2, d, rb[d].toInt());
        EXPECT_TRUE(fin == dernierA || fin == dernierB)
            << "the document holds neither writer's last save: " << fin.left(60).toStdString();
    }
    QStringList noms;
    for (int d = 0; d < kDocuments; ++d)
        noms << QFileInfo(document(d)).fileName();
    EXPECT_EQ(pannes::contenuDossier(partage), noms);
}

INSTANTIATE_TEST_SUITE_P(Voies, DeuxEcrivains, ::testing::Values(0, 1), nomVoie);
