// Saving into shared folders of every kind, as the writer of every file of
// the program does it: a sticky class folder (mode 1777) where the file is
// another user's, an append-only folder, a temporary file left by a save
// that never ended, and an in-place write stopped for good half-way.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <optional>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/ecriture/FichierAtomique.h"
#include "support/PannesEcriture.h"

namespace {

const QString kNom = QStringLiteral("classe.Kz1");

// A content of that size whose bytes depend on `graine`, so that two
// contents differ at every block.
QByteArray contenu(qsizetype taille, int graine)
{
    QByteArray o(taille, '\0');
    for (qsizetype i = 0; i < taille; ++i)
        o[i] = static_cast<char>((i * 31 + graine * 7 + i / 4096) & 0xff);
    return o;
}

// The append-only attribute (chattr +a) of a folder, set for the life of
// the object and taken away at its end so that the folder can be removed.
class AjoutSeul {
public:
    explicit AjoutSeul(const QString& dossier) : dossier_(QFile::encodeName(dossier)) { actif_ = changer(true); }
    ~AjoutSeul()
    {
        if (actif_)
            changer(false);
    }
    AjoutSeul(const AjoutSeul&) = delete;
    AjoutSeul& operator=(const AjoutSeul&) = delete;
    bool actif() const { return actif_; }

private:
    bool changer(bool mettre)
    {
        const int fd = ::open(dossier_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int attributs = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0;
        if (ok) {
            attributs = mettre ? (attributs | FS_APPEND_FL) : (attributs & ~FS_APPEND_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &attributs) == 0;
        }
        ::close(fd);
        return ok;
    }
    QByteArray dossier_;
    bool actif_ = false;
};

struct Dossiers : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(racine.isValid());
        // An ordinary user must reach the folders below.
        ASSERT_EQ(::chmod(QFile::encodeName(racine.path()).constData(), 0755), 0);
        partage = QDir(racine.path()).filePath(QStringLiteral("partage"));
        ASSERT_TRUE(QDir().mkpath(partage));
        chemin = QDir(partage).filePath(kNom);
    }
    QTemporaryDir racine;
    QString partage;
    QString chemin;
};

} // namespace

// A class folder of mode 1777: anybody may add files, but only a file's
// owner may rename over it. The document is another user's, writable by all.
TEST_F(Dossiers, StickyClassFolderTakesTheSaveOfAnotherUsersDocument)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the document must belong to another user than the one who saves it "
                        "(root's file, saved by nobody)";
    ASSERT_EQ(::chmod(QFile::encodeName(partage).constData(), 01777), 0);
    const QByteArray ancien = contenu(5000, 1);
    const QByteArray nouveau = contenu(7000, 2);
    ASSERT_TRUE(pannes::ecrire(chemin, ancien));
    ASSERT_EQ(::chmod(QFile::encodeName(chemin).constData(), 0666), 0);

    const pannes::Rapport r = pannes::dansUnEnfant(pannes::devenirUtilisateurOrdinaire, [&] {
        const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, nouveau);
        return QStringList{e.ok() ? QStringLiteral("ok") : e.cause};
    });
    ASSERT_TRUE(r.termine) << r.probleme.toStdString();
    EXPECT_EQ(r.valeurs, QStringList{QStringLiteral("ok")});
    EXPECT_EQ(pannes::lire(chemin), nouveau);
    EXPECT_EQ(pannes::contenuDossier(partage), QStringList{kNom}) << "no temporary file left";
    // Still the other user's file.
    EXPECT_EQ(QFileInfo(chemin).ownerId(), 0u);
}

// An append-only folder keeps every name it is given: no temporary file can
// be renamed there, nor removed. Saves over a document, of a new document,
// and a failed save (file-size limit) leave nothing but the documents.
TEST_F(Dossiers, AppendOnlyFolderTakesEverySaveAndKeepsNoTemporaryFile)
{
    const QByteArray ancien = contenu(3 * 1024 * 1024 + 5, 1);
    const QByteArray nouveau = contenu(2 * 1024 * 1024 + 11, 2);
    ASSERT_TRUE(pannes::ecrire(chemin, ancien));
    AjoutSeul ajoutSeul(partage);
    if (!ajoutSeul.actif() && ::geteuid() != 0)
        GTEST_SKIP() << "needs root: only the super-user may make a folder append-only (chattr +a)";
    ASSERT_TRUE(ajoutSeul.actif()) << "chattr +a refused on this file system";

    // Over the document, shorter.
    platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, nouveau);
    EXPECT_TRUE(e.ok()) << e.cause.toStdString();
    EXPECT_EQ(pannes::lire(chemin), nouveau);
    EXPECT_EQ(pannes::contenuDossier(partage), QStringList{kNom});

    // Longer again.
    e = platform::ecrireFichierAtomique(chemin, ancien);
    EXPECT_TRUE(e.ok()) << e.cause.toStdString();
    EXPECT_EQ(pannes::lire(chemin), ancien);
    EXPECT_EQ(pannes::contenuDossier(partage), QStringList{kNom});

    // A new document.
    const QString autre = QDir(partage).filePath(QStringLiteral("autre.Kz2"));
    e = platform::ecrireFichierAtomique(autre, QByteArray("nouveau document"));
    EXPECT_TRUE(e.ok()) << e.cause.toStdString();
    EXPECT_EQ(pannes::lire(autre), QByteArray("nouveau document"));
    EXPECT_EQ(pannes::contenuDossier(partage), (QStringList{QStringLiteral("autre.Kz2"), kNom}));

    // A save that fails (the files may not grow past 1 MiB: not even the
    // copy of the earlier content can be made) leaves the document as it was
    // and no other file.
    const pannes::Rapport r = pannes::dansUnEnfant([] { return pannes::limiterTaille(1024 * 1024); }, [&] {
        const platform::ResultatEcritureFichier f = platform::ecrireFichierAtomique(chemin, contenu(4 * 1024 * 1024, 3));
        return QStringList{f.ok() ? QStringLiteral("ok") : f.cause};
    });
    ASSERT_TRUE(r.termine) << r.probleme.toStdString();
    EXPECT_TRUE(r.valeurs.value(0).contains(QStringLiteral("(le fichier est trop grand)"))) << r.valeurs.value(0).toStdString();
    EXPECT_EQ(pannes::lire(chemin), ancien);
    EXPECT_EQ(pannes::contenuDossier(partage), (QStringList{QStringLiteral("autre.Kz2"), kNom}));
}

// A save that ended mid-way (the program stopped) left its temporary file:
// the next save of that document removes it. A temporary file that a save
// going on holds, and those of other documents, stay.
TEST_F(Dossiers, TemporaryFileOfASaveThatNeverEndedGoesWithTheNextSave)
{
    ASSERT_TRUE(pannes::ecrire(chemin, "avant"));
    const QString abandonne = QDir(partage).filePath(platform::kPrefixeTemporaire + kNom + QStringLiteral("-0badf00d"));
    const QString enCours = QDir(partage).filePath(platform::kPrefixeTemporaire + kNom + QStringLiteral("-12345678"));
    const QString autreDocument =
        QDir(partage).filePath(platform::kPrefixeTemporaire + QStringLiteral("autre.Kz1-0badf00d"));
    for (const QString& t : {abandonne, enCours, autreDocument}) {
        ASSERT_TRUE(pannes::ecrire(t, contenu(4096, 9)));
        ASSERT_TRUE(pannes::vieillir(t, 3600));
    }
    // The save going on holds its file.
    const int tenu = ::open(QFile::encodeName(enCours).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(tenu, 0);
    ASSERT_EQ(::flock(tenu, LOCK_EX | LOCK_NB), 0);

    const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, "après");
    ::close(tenu);
    EXPECT_TRUE(e.ok()) << e.cause.toStdString();
    EXPECT_EQ(pannes::lire(chemin), QByteArray("après"));
    EXPECT_EQ(pannes::contenuDossier(partage),
              (QStringList{QFileInfo(autreDocument).fileName(), QFileInfo(enCours).fileName(), kNom}));
}

// The in-place write of a document over 1 MiB, stopped for good between two
// of its writes (SIGKILL injected by strace at the second one): the file is
// half new, half old, but its earlier content waits complete in the user's
// own folder with a note of the document it belongs to, which the next start
// reads (copiesInterrompues) and tells once.
TEST_F(Dossiers, InPlaceWriteKilledHalfWayLeavesTheEarlierDocumentInTheUsersFolder)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) << "strace is needed";
    const QByteArray ancien = contenu(3 * 1024 * 1024 + 100, 1);
    const QByteArray nouveau = contenu(3 * 1024 * 1024 + 50, 2);
    ASSERT_TRUE(pannes::ecrire(chemin, ancien));
    // The folder refuses the temporary file, so that the document is written
    // in place: append-only for the super-user, without write permission
    // for an ordinary user (the document itself stays writable).
    AjoutSeul ajoutSeul(partage);
    std::optional<pannes::DossierPartage> sansEcriture;
    if (!ajoutSeul.actif() && ::geteuid() != 0)
        sansEcriture.emplace(partage);
    ASSERT_TRUE(ajoutSeul.actif() || (sansEcriture && sansEcriture->actif()))
        << "chattr +a refused on this file system";
    for (const platform::CopieInterrompue& c : platform::copiesInterrompues())
        platform::copieSignalee(c);

    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Waits until it is traced, then writes. Any process of the user
        // may trace it, where the system lets only a parent trace its child.
        ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        ::close(tube[1]);
        char c = 0;
        if (::read(tube[0], &c, 1) != 1)
            ::_exit(3);
        platform::ecrireFichierAtomique(chemin, nouveau);
        ::_exit(0);
    }
    ::close(tube[0]);
    QProcess strace;
    strace.setProcessChannelMode(QProcess::MergedChannels);
    strace.start(QStringLiteral("strace"), {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-o"),
                                            QStringLiteral("/dev/null"), QStringLiteral("-e"),
                                            QStringLiteral("trace=pwrite64"), QStringLiteral("-e"),
                                            QStringLiteral("inject=pwrite64:signal=KILL:when=2")});
    QByteArray sortie;
    while (!sortie.contains("attached") && strace.waitForReadyRead(30000))
        sortie += strace.readAll();
    const bool suivi = sortie.contains("attached");
    ::write(tube[1], "x", 1);
    ::close(tube[1]);
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
    strace.waitForFinished(30000);
    ASSERT_TRUE(suivi) << sortie.toStdString();
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "status " << statut;

    // Half written: neither the earlier content nor the new one.
    const QByteArray apres = pannes::lire(chemin);
    EXPECT_NE(apres, ancien);
    EXPECT_NE(apres, nouveau);

    const QList<platform::CopieInterrompue> copies = platform::copiesInterrompues();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0].document, QFileInfo(chemin).absoluteFilePath());
    EXPECT_TRUE(copies[0].copie.startsWith(platform::dossierCopiesAvantEnregistrement()));
    EXPECT_TRUE(copies[0].copie.startsWith(QDir::homePath())) << "in the user's own folder";
    EXPECT_EQ(pannes::lire(copies[0].copie), ancien);
    EXPECT_EQ(pannes::contenuDossier(partage), QStringList{kNom});

    // Told once; the copy stays.
    platform::copieSignalee(copies[0]);
    EXPECT_TRUE(platform::copiesInterrompues().isEmpty());
    EXPECT_EQ(pannes::lire(copies[0].copie), ancien);
    QFile::remove(copies[0].copie);

    // A write that ends leaves no copy.
    EXPECT_TRUE(platform::ecrireFichierAtomique(chemin, nouveau).ok());
    EXPECT_EQ(pannes::lire(chemin), nouveau);
    EXPECT_TRUE(platform::copiesInterrompues().isEmpty());
    EXPECT_TRUE(QDir(platform::dossierCopiesAvantEnregistrement()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
