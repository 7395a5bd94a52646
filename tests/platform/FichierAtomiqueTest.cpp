// The one routine through which the program writes its files: the new file
// whole, or the earlier one untouched.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include "platform/ecriture/FichierAtomique.h"
#include "support/PannesEcriture.h"

using platform::EchecEcriture;

namespace {
mode_t modeDe(const QString& chemin)
{
    struct stat s {};
    ::stat(QFile::encodeName(chemin).constData(), &s);
    return s.st_mode & 07777;
}

mode_t umaskCourant()
{
    const mode_t m = ::umask(022);
    ::umask(m);
    return m;
}
} // namespace

TEST(FichierAtomique, WritesNewAndReplacesWholeKeepingPermissions)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("a.b.Kz1"));
    // New file: every byte, the usual permissions.
    QByteArray grand(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < grand.size(); ++i)
        grand[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(platform::ecrireFichierAtomique(chemin, grand).ok());
    EXPECT_EQ(pannes::lire(chemin), grand);
    EXPECT_EQ(modeDe(chemin), 0666 & ~umaskCourant());

    // Replaced by a shorter one: nothing of the longer remains; its permissions stay.
    ASSERT_TRUE(QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(platform::ecrireFichierAtomique(chemin, "court").ok());
    EXPECT_EQ(pannes::lire(chemin), QByteArray("court"));
    EXPECT_EQ(modeDe(chemin), mode_t(0640));

    // An empty content is a file too.
    ASSERT_TRUE(platform::ecrireFichierAtomique(chemin, QByteArray()).ok());
    EXPECT_EQ(QFileInfo(chemin).size(), 0);
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), QStringList{QStringLiteral("a.b.Kz1")});
}

TEST(FichierAtomique, SymbolicLinkKeepsPointingAtTheReplacedFile)
{
    QTemporaryDir dossier;
    const QString vrai = dossier.filePath(QStringLiteral("vrai.Kz1"));
    const QString lien = dossier.filePath(QStringLiteral("lien.Kz1"));
    ASSERT_TRUE(pannes::ecrire(vrai, "ancien"));
    ASSERT_TRUE(QFile::link(vrai, lien));
    ASSERT_TRUE(platform::ecrireFichierAtomique(lien, "nouveau").ok());
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    EXPECT_EQ(pannes::lire(vrai), QByteArray("nouveau"));
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), (QStringList{QStringLiteral("lien.Kz1"), QStringLiteral("vrai.Kz1")}));
}

TEST(FichierAtomique, RefusalsSayWhy)
{
    QTemporaryDir dossier;
    // A folder of that name.
    const QString sousDossier = dossier.filePath(QStringLiteral("dossier"));
    ASSERT_TRUE(QDir().mkdir(sousDossier));
    platform::ResultatEcritureFichier r = platform::ecrireFichierAtomique(sousDossier, "x");
    EXPECT_EQ(r.echec, EchecEcriture::PasUnFichier);
    EXPECT_EQ(r.cause, QStringLiteral("un dossier porte ce nom"));
    // A folder that is not there, and a "folder" that is a file.
    r = platform::ecrireFichierAtomique(dossier.filePath(QStringLiteral("absent/x")), "x");
    EXPECT_EQ(r.echec, EchecEcriture::Systeme);
    EXPECT_EQ(r.codeErreur, ENOENT);
    EXPECT_EQ(r.cause, QStringLiteral("le dossier n'existe pas"));
    ASSERT_TRUE(pannes::ecrire(dossier.filePath(QStringLiteral("f")), "f"));
    r = platform::ecrireFichierAtomique(dossier.filePath(QStringLiteral("f/x")), "x");
    EXPECT_EQ(r.codeErreur, ENOTDIR);
    EXPECT_EQ(r.cause, QStringLiteral("un élément du chemin n'est pas un dossier"));
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), (QStringList{QStringLiteral("dossier"), QStringLiteral("f")}));
}

TEST(FichierAtomique, SizeLimitLeavesTheEarlierFileAndNoTemporary)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("liste.Kz1"));
    const QByteArray ancien(10700, 'a');
    ASSERT_TRUE(pannes::ecrire(chemin, ancien));
    const pannes::Rapport r = pannes::dansUnEnfant([] { return pannes::limiterTaille(8192); },
                                                   [&] {
                                                       const platform::ResultatEcritureFichier e =
                                                           platform::ecrireFichierAtomique(chemin, QByteArray(10800, 'b'));
                                                       return QStringList{QString::number(int(e.echec)),
                                                                          QString::number(e.codeErreur), e.cause};
                                                   });
    ASSERT_TRUE(r.termine) << r.probleme.toStdString();
    EXPECT_EQ(r.valeurs, (QStringList{QString::number(int(EchecEcriture::Systeme)), QString::number(EFBIG),
                                      QStringLiteral("le fichier est trop grand")}));
    EXPECT_EQ(pannes::lire(chemin), ancien);
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), QStringList{QStringLiteral("liste.Kz1")});
}

TEST(FichierAtomique, CausesAreFrench)
{
    const struct {
        int code;
        const char16_t* cause;
    } cas[] = {
        {ENOSPC, u"le disque est plein"},
        // The disk may have room: the user's share of it is used up.
        {EDQUOT, u"votre quota d'espace disque est épuisé"},
        {EACCES, u"l'accès en écriture est refusé"},
        {EPERM, u"l'accès en écriture est refusé"},
        {EROFS, u"le disque est en lecture seule"},
        {ENOENT, u"le dossier n'existe pas"},
        {ENOTDIR, u"un élément du chemin n'est pas un dossier"},
        {EFBIG, u"le fichier est trop grand"},
        {EISDIR, u"un dossier porte ce nom"},
        {ENAMETOOLONG, u"le nom du fichier est trop long"},
        {EIO, u"le disque a signalé une erreur d'écriture"},
        {12345, u"le système a refusé l'écriture (erreur n° 12345)"},
    };
    for (const auto& c : cas) {
        const QString cause = platform::causeEnFrancais(c.code);
        EXPECT_EQ(cause, QString::fromUtf16(c.cause)) << c.code;
        EXPECT_TRUE(pannes::sansTexteAnglais(cause)) << c.code;
    }
}

namespace {
// The two ways a folder refuses new files while its files may be written:
// the filter that answers as such a folder does, and a real shared folder
// seen by an ordinary user.
struct RefusDossier {
    const char* nom;
    std::function<QString()> preparer;   // in the child, before it writes
};
// The filter lets new files be made in the user's home alone, where the
// earlier content of a file written in place is copied first.
const RefusDossier kRefusDossier[] = {
    {"Filter", [] { return pannes::refuserNouveauxFichiersHors(QDir::homePath()); }},
    {"OtherUser", [] { return pannes::devenirUtilisateurOrdinaire(); }},
};

// Each way of refusing new files is a test of its own: one that this system
// cannot make skips and says why.
class FichierAtomiqueSurPlace : public ::testing::TestWithParam<size_t> {
protected:
    const RefusDossier& refus() const { return kRefusDossier[GetParam()]; }
};

uid_t proprietaire(const QString& chemin)
{
    struct stat s {};
    ::stat(QFile::encodeName(chemin).constData(), &s);
    return s.st_uid;
}
} // namespace

// A shared class folder: the folder refuses a temporary file, the file
// itself may be written. It is written in place, longer or shorter than it
// was, keeping its owner and permissions, and nothing else appears.
TEST_P(FichierAtomiqueSurPlace, FolderRefusingNewFilesGetsTheFileWrittenInPlace)
{
    {
        const RefusDossier& refus = this->refus();
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("classe.Kz1"));
        ASSERT_TRUE(pannes::ecrire(chemin, QByteArray(5000, 'a')));
        const pannes::DossierPartage partage(dossier.path());
        ASSERT_TRUE(partage.actif());
        QByteArray long_(12345, '\0');
        for (qsizetype i = 0; i < long_.size(); ++i)
            long_[i] = static_cast<char>(i * 13);
        for (const QByteArray& nouveau : {long_, QByteArray("court")}) {
            const pannes::Rapport r = pannes::dansUnEnfant(refus.preparer, [&] {
                // The folder refuses a new file: what the writer works around.
                const int fd = ::open(QFile::encodeName(dossier.filePath(QStringLiteral("essai"))).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL, 0666);
                const int refus = errno;
                const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, nouveau);
                return QStringList{fd < 0 ? QString::number(refus) : QStringLiteral("created"),
                                   QString::number(int(e.echec)), e.cause};
            });
            ASSERT_TRUE(r.termine) << r.probleme.toStdString();
            EXPECT_EQ(r.valeurs, (QStringList{QString::number(EACCES), QString::number(int(EchecEcriture::Aucun)),
                                              QString()}));
            EXPECT_EQ(pannes::lire(chemin), nouveau);
        }
        EXPECT_EQ(modeDe(chemin), mode_t(0666));
        EXPECT_EQ(proprietaire(chemin), ::geteuid());
        EXPECT_EQ(pannes::contenuDossier(dossier.path()), QStringList{QStringLiteral("classe.Kz1")});
    }
}

// Written in place, a write that fails half-way (a file-size limit past the
// earlier length) puts the earlier content back, byte for byte; on a disk
// so full that not even the copy of the earlier content fits, nothing is
// written at all.
TEST_P(FichierAtomiqueSurPlace, FailedWriteInPlacePutsTheEarlierContentBack)
{
    const struct {
        const char* nom;
        std::function<QString()> panne;
        int code;
        EchecEcriture echec;
    } pannes_[] = {
        {"file-size limit", [] { return pannes::limiterTaille(8192); }, EFBIG, EchecEcriture::Systeme},
        {"full disk", [] { return pannes::refuserCommeDisquePlein(); }, ENOSPC, EchecEcriture::SansCopie},
    };
    QByteArray ancien(5000, '\0');
    for (qsizetype i = 0; i < ancien.size(); ++i)
        ancien[i] = static_cast<char>('A' + i % 26);
    {
        const RefusDossier& refus = this->refus();
        for (const auto& p : pannes_) {
            SCOPED_TRACE(p.nom);
            QTemporaryDir dossier;
            const QString chemin = dossier.filePath(QStringLiteral("classe.Kz1"));
            ASSERT_TRUE(pannes::ecrire(chemin, ancien));
            const pannes::DossierPartage partage(dossier.path());
            ASSERT_TRUE(partage.actif());
            const pannes::Rapport r = pannes::dansUnEnfant(
                [&] {
                    QString e = refus.preparer();
                    return e.isEmpty() ? p.panne() : e;
                },
                [&] {
                    const platform::ResultatEcritureFichier e =
                        platform::ecrireFichierAtomique(chemin, QByteArray(10800, 'b'));
                    return QStringList{QString::number(int(e.echec)),
                                       e.echec == EchecEcriture::SansCopie ? QString::number(p.code)
                                                                           : QString::number(e.codeErreur),
                                       e.cause};
                });
            ASSERT_TRUE(r.termine) << r.probleme.toStdString();
            ASSERT_EQ(r.valeurs.size(), 3);
            EXPECT_EQ(r.valeurs[0], QString::number(int(p.echec)));
            EXPECT_EQ(r.valeurs[1], QString::number(p.code));
            if (p.echec == EchecEcriture::Systeme) {
                EXPECT_EQ(r.valeurs[2], platform::causeEnFrancais(p.code));
            } else {
                EXPECT_TRUE(r.valeurs[2].contains(QLatin1Char('(') + platform::causeEnFrancais(p.code) + QLatin1Char(')')))
                    << r.valeurs[2].toStdString();
            }
            EXPECT_EQ(pannes::lire(chemin), ancien);
            EXPECT_EQ(pannes::contenuDossier(dossier.path()), QStringList{QStringLiteral("classe.Kz1")});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Refus, FichierAtomiqueSurPlace, ::testing::Range<size_t>(0, std::size(kRefusDossier)),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(kRefusDossier[i.param].nom); });

// A file-size limit never ends the program: the signal it sends is ignored
// for the whole run, from start-up on. The real program is started with the
// signal's default disposition and its disposition read from the system.
TEST(FichierAtomique, TheProgramIgnoresTheFileSizeSignalForItsWholeRun)
{
    const QString programme = QCoreApplication::applicationDirPath() + QStringLiteral("/quelvine");
    ASSERT_TRUE(QFileInfo(programme).isExecutable()) << programme.toStdString();
    QTemporaryDir maison;
    struct sigaction parDefaut {}, avant {};
    parDefaut.sa_handler = SIG_DFL;
    sigemptyset(&parDefaut.sa_mask);
    ::sigaction(SIGXFSZ, &parDefaut, &avant);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), maison.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), maison.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(programme, {});
    const bool demarre = p.waitForStarted();
    ::sigaction(SIGXFSZ, &avant, nullptr);
    ASSERT_TRUE(demarre);
    // The ignored signals of the running program, as the system lists them;
    // read until the program has set them, ended, or for at most a minute.
    const quint64 bit = quint64(1) << (SIGXFSZ - 1);
    bool ignore = false;
    QElapsedTimer attente;
    attente.start();
    while (!ignore && p.state() == QProcess::Running && attente.elapsed() < 60000) {
        QFile statut(QStringLiteral("/proc/%1/status").arg(p.processId()));
        if (statut.open(QIODevice::ReadOnly)) {
            for (const QByteArray& ligne : statut.readAll().split('\n'))
                if (ligne.startsWith("SigIgn:"))
                    ignore = (ligne.mid(7).trimmed().toULongLong(nullptr, 16) & bit) != 0;
        }
        if (!ignore)
            p.waitForFinished(20);
    }
    EXPECT_EQ(p.state(), QProcess::Running) << "the program ended: " << p.readAllStandardError().toStdString();
    EXPECT_TRUE(ignore);
    p.kill();
    p.waitForFinished();
}

namespace {
// The two ways the writer makes its files: without a name until they are
// complete and locked, where the system can; under their name, locked at
// once, where it cannot.
struct Facon {
    const char* nom;
    std::function<QString()> preparer;   // in the child, before it writes
};
const Facon kFacons[] = {
    {"files made without a name", [] { return QString(); }},
    {"files made under their name", [] { return pannes::sansFichiersSansNom(); }},
};

QByteArray nomSysteme(const QString& chemin) { return QFile::encodeName(chemin); }
} // namespace

// Beside the document, items that look like temporary files that an earlier
// save left, but are no regular file of the user: a FIFO (which anybody may
// make in a shared sticky folder, and whose opening waits for a writer), a
// socket, a link to a file of the user, a folder. The save completes (a
// save that hangs ends the child process that runs it, and fails), and every
// one of them stays as it was.
TEST(FichierAtomique, LeftoversThatAreNoRegularFileOfTheUserAreLeftAloneAndNeverWaitedOn)
{
    for (const Facon& facon : kFacons) {
        SCOPED_TRACE(facon.nom);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("doc.Kz1"));
        ASSERT_TRUE(pannes::ecrire(chemin, "avant"));
        const QString debut = dossier.filePath(platform::kPrefixeTemporaire + QStringLiteral("doc.Kz1-"));
        ASSERT_EQ(::mkfifo(nomSysteme(debut + QStringLiteral("0000abcd")).constData(), 0600), 0);
        const QByteArray prise = nomSysteme(debut + QStringLiteral("0000abce"));
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        ASSERT_LT(prise.size(), qsizetype(sizeof adresse.sun_path));
        std::memcpy(adresse.sun_path, prise.constData(), static_cast<size_t>(prise.size()));
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(s, 0);
        ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
        ::close(s);
        const QString precieux = dossier.filePath(QStringLiteral("précieux.Kz1"));
        ASSERT_TRUE(pannes::ecrire(precieux, "précieux"));
        ASSERT_TRUE(QFile::link(precieux, debut + QStringLiteral("0000abcf")));
        ASSERT_TRUE(QDir().mkdir(debut + QStringLiteral("0000abd0")));
        for (const QString& nom : pannes::contenuDossier(dossier.path()))
            pannes::vieillir(dossier.filePath(nom), 3600);
        const QStringList avant = pannes::contenuDossier(dossier.path());

        const pannes::Rapport r = pannes::dansUnEnfant(
            [&] {
                pannes::surveiller();
                return facon.preparer();
            },
            [&] {
                const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, "après");
                return QStringList{e.ok() ? QStringLiteral("ok") : e.cause};
            });
        ASSERT_TRUE(r.termine) << "the save did not end: " << r.probleme.toStdString();
        EXPECT_EQ(r.valeurs, QStringList{QStringLiteral("ok")});
        EXPECT_EQ(pannes::lire(chemin), QByteArray("après"));
        EXPECT_EQ(pannes::contenuDossier(dossier.path()), avant);
        EXPECT_EQ(pannes::lire(precieux), QByteArray("précieux"));
    }
}

// The same for a file of another user and a device of the name of a
// leftover, which only the super-user can put there.
TEST(FichierAtomique, AnotherUsersLeftoverAndADeviceAreLeftAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's file and a device can be made by the super-user only";
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("doc.Kz1"));
    ASSERT_TRUE(pannes::ecrire(chemin, "avant"));
    const QString debut = dossier.filePath(platform::kPrefixeTemporaire + QStringLiteral("doc.Kz1-"));
    const QString autrui = debut + QStringLiteral("0badf00d");
    ASSERT_TRUE(pannes::ecrire(autrui, "à quelqu'un d'autre"));
    ASSERT_EQ(::chown(nomSysteme(autrui).constData(), 65534, 65534), 0);
    ASSERT_EQ(::mknod(nomSysteme(debut + QStringLiteral("0badf00e")).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    for (const QString& nom : pannes::contenuDossier(dossier.path()))
        pannes::vieillir(dossier.filePath(nom), 3600);
    const QStringList avant = pannes::contenuDossier(dossier.path());

    const pannes::Rapport r = pannes::dansUnEnfant([] { return pannes::surveiller(); }, [&] {
        const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, "après");
        return QStringList{e.ok() ? QStringLiteral("ok") : e.cause};
    });
    ASSERT_TRUE(r.termine) << "the save did not end: " << r.probleme.toStdString();
    EXPECT_EQ(r.valeurs, QStringList{QStringLiteral("ok")});
    EXPECT_EQ(pannes::lire(chemin), QByteArray("après"));
    EXPECT_EQ(pannes::contenuDossier(dossier.path()), avant);
    EXPECT_EQ(pannes::lire(autrui), QByteArray("à quelqu'un d'autre"));
}

// Every file the writer makes where another program could see it (the
// temporary file beside the target; the copy of the earlier content and its
// note, for a file written in place) is locked before it has its name: when
// it gets it, another program can neither lock it nor take it for a
// leftover (its clean-up of the copies folder leaves it, and a note is no
// interrupted save). Run once as the writer makes its files where the system
// allows files without a name, and once where it does not.
TEST(FichierAtomique, ItsFilesAreLockedBeforeAnythingElseCanSeeThem)
{
    const struct {
        const char* nom;
        bool surPlace;
        QStringList vus;
    } cas[] = {
        {"new file replacing the earlier one", false, {QStringLiteral("temporary: held")}},
        {"file written in place", true, {QStringLiteral("copy: held"), QStringLiteral("note: held")}},
    };
    for (const Facon& facon : kFacons) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(facon.nom) + ", " + c.nom);
            QTemporaryDir dossier;
            const QString chemin = dossier.filePath(QStringLiteral("classe.Kz1"));
            ASSERT_TRUE(pannes::ecrire(chemin, QByteArray(5000, 'a')));
            std::optional<pannes::DossierPartage> partage;
            if (c.surPlace) {
                partage.emplace(dossier.path());
                ASSERT_TRUE(partage->actif());
            }
            const pannes::Rapport r = pannes::dansUnEnfant(
                [&] {
                    pannes::surveiller();
                    QString e = c.surPlace ? pannes::devenirUtilisateurOrdinaire() : QString();
                    return e.isEmpty() ? facon.preparer() : e;
                },
                [&] {
                    QStringList vus;
                    platform::setSuiviEcriture([&](platform::EtapeEcriture etape, const QString& nomme) {
                        if (etape != platform::EtapeEcriture::FichierNomme)
                            return;
                        // What another program finds under the new name.
                        QString etat;
                        const int fd = ::open(nomSysteme(nomme).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                        if (fd < 0) {
                            etat = QStringLiteral("unreadable");
                        } else {
                            etat = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? QStringLiteral("free") : QStringLiteral("held");
                            ::close(fd);
                        }
                        platform::rangerCopiesAvantEnregistrement();
                        if (!QFileInfo::exists(nomme))
                            etat += QStringLiteral(", removed");
                        for (const platform::CopieInterrompue& i : platform::copiesInterrompues())
                            if (i.note == nomme || i.copie == nomme)
                                etat += QStringLiteral(", taken for an interrupted save");
                        const QString nom = QFileInfo(nomme).fileName();
                        const QString genre = nom.startsWith(platform::kPrefixeTemporaire) ? QStringLiteral("temporary")
                                              : nom.endsWith(platform::kSuffixeNoteCopie) ? QStringLiteral("note")
                                                                                          : QStringLiteral("copy");
                        vus << genre + QStringLiteral(": ") + etat;
                    });
                    const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, "après");
                    platform::setSuiviEcriture({});
                    return QStringList{e.ok() ? QStringLiteral("ok") : e.cause} + vus;
                });
            ASSERT_TRUE(r.termine) << r.probleme.toStdString();
            EXPECT_EQ(r.valeurs, QStringList{QStringLiteral("ok")} + c.vus);
            EXPECT_EQ(pannes::lire(chemin), QByteArray("après"));
        }
    }
}
