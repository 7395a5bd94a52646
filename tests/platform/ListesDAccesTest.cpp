// Saving documents that carry an access list (POSIX ACL) or user attributes,
// in a class's folder shared by real users, on a tmpfs and on an ext4 disk:
// who may open the document, and its temporary file while it is saved, after
// its owner or the super-user saved it; a new document in a folder with a
// default access list; and a system that refuses to carry the list.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <acl/libacl.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <grp.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include "platform/ecriture/FichierAtomique.h"
#include "support/DisquesDeTest.h"
#include "support/PannesEcriture.h"

namespace {

QByteArray nomSysteme(const QString& chemin)
{
    return QFile::encodeName(chemin);
}

std::string texte(const QString& s)
{
    return s.toStdString();
}

// A person of the school: user and group ids, and the groups he is a member
// of besides his own.
struct Personne {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groupes;
};
constexpr gid_t kGroupeClasse = 2000;
const Personne kProprietaire{1001, 1001, {kGroupeClasse}};   // the teacher whose document it is
const Personne kMembre{1002, 1002, {kGroupeClasse}};         // a colleague of the class's group
const Personne kNomme{1003, 1003, {}};                       // a user the document's list names

// The access list of a file, in short text with numbers for ids
// ("u::rw-,u:1003:r--,g::---,m::r--,o::---"); "none" where its disk keeps none.
QString liste(const QString& chemin, acl_type_t type = ACL_TYPE_ACCESS)
{
    acl_t acl = ::acl_get_file(nomSysteme(chemin).constData(), type);
    if (!acl)
        return QStringLiteral("none (errno %1)").arg(errno);
    char* t = ::acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    const QString s = t ? QString::fromUtf8(t) : QStringLiteral("?");
    ::acl_free(t);
    ::acl_free(acl);
    return s;
}

// Gives the file (or folder) that list; the errno of a refusal.
int donnerListe(const QString& chemin, const char* texteListe, acl_type_t type = ACL_TYPE_ACCESS)
{
    acl_t acl = ::acl_from_text(texteListe);
    if (!acl)
        return EINVAL;
    const int code = ::acl_set_file(nomSysteme(chemin).constData(), type, acl) == 0 ? 0 : errno;
    ::acl_free(acl);
    return code;
}

// The user.* attributes of a file, sorted, as "name=value".
QString attributs(const QString& chemin)
{
    const QByteArray c = nomSysteme(chemin);
    char noms[4096];
    const ssize_t n = ::listxattr(c.constData(), noms, sizeof noms);
    if (n < 0)
        return QStringLiteral("unreadable (errno %1)").arg(errno);
    QStringList vus;
    for (const QByteArray& nom : QByteArray(noms, n).split('\0')) {
        if (!nom.startsWith("user."))
            continue;
        char valeur[4096];
        const ssize_t v = ::getxattr(c.constData(), nom.constData(), valeur, sizeof valeur);
        vus << QString::fromUtf8(nom) + QLatin1Char('=') + (v < 0 ? QStringLiteral("?") : QString::fromUtf8(valeur, v));
    }
    vus.sort();
    return vus.join(QLatin1Char(','));
}

QString octal(mode_t mode)
{
    return QStringLiteral("0%1").arg(mode & 07777, 3, 8, QLatin1Char('0'));
}

// Owner, group and mode.
QString identite(const QString& chemin)
{
    struct stat s {};
    if (::lstat(nomSysteme(chemin).constData(), &s) != 0)
        return QStringLiteral("absent");
    return QStringLiteral("%1:%2 %3").arg(s.st_uid).arg(s.st_gid).arg(octal(s.st_mode));
}

ino_t inode(const QString& chemin)
{
    struct stat s {};
    return ::lstat(nomSysteme(chemin).constData(), &s) == 0 ? s.st_ino : 0;
}

// In a child process: takes that person's ids.
bool prendreIds(const Personne& p)
{
    return ::setgroups(p.groupes.size(), p.groupes.data()) == 0 && ::setgid(p.gid) == 0 && ::setuid(p.uid) == 0;
}

// Whether that person may open the file for reading, as the system answers
// a process of his: "reads", "refused", "absent" or the errno.
QString ouvertureEnTantQue(const Personne& p, const QByteArray& chemin)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!prendreIds(p))
            ::_exit(9);
        const int fd = ::open(chemin.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        ::_exit(fd >= 0 ? 0 : errno == EACCES ? 1 : errno == ENOENT ? 2 : 3);
    }
    int statut = 0;
    while (pid > 0 && ::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
    if (pid < 0 || !WIFEXITED(statut))
        return QStringLiteral("no answer");
    switch (WEXITSTATUS(statut)) {
    case 0:
        return QStringLiteral("reads");
    case 1:
        return QStringLiteral("refused");
    case 2:
        return QStringLiteral("absent");
    default:
        return QStringLiteral("error %1").arg(WEXITSTATUS(statut));
    }
}

// A process that keeps the super-user's rights while the one that made it
// takes a user's ids, and answers it whether a person may open a file (for
// a look at the writer's files in the middle of a save).
class Sonde {
public:
    // In a child process, before it gives up its rights.
    bool lancer()
    {
        int paire[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, paire) != 0)
            return false;
        pid_ = ::fork();
        if (pid_ < 0)
            return false;
        if (pid_ == 0) {
            ::close(paire[0]);
            Demande d {};
            while (::recv(paire[1], &d, sizeof d, 0) == static_cast<ssize_t>(sizeof d)) {
                d.chemin[sizeof d.chemin - 1] = '\0';
                Personne p{d.uid, d.gid, std::vector<gid_t>(d.groupes, d.groupes + d.nombreGroupes)};
                const QByteArray reponse = ouvertureEnTantQue(p, QByteArray(d.chemin)).toUtf8();
                if (::send(paire[1], reponse.constData(), static_cast<size_t>(reponse.size()), 0) < 0)
                    break;
            }
            ::_exit(0);
        }
        ::close(paire[1]);
        fd_ = paire[0];
        return true;
    }
    ~Sonde() { arreter(); }
    void arreter()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        int statut = 0;
        if (pid_ > 0)
            ::waitpid(pid_, &statut, 0);
        pid_ = -1;
    }
    QString ouverture(const Personne& p, const QString& chemin) const
    {
        Demande d {};
        d.uid = p.uid;
        d.gid = p.gid;
        d.nombreGroupes = static_cast<int>(std::min<size_t>(p.groupes.size(), 8));
        for (int i = 0; i < d.nombreGroupes; ++i)
            d.groupes[i] = p.groupes[static_cast<size_t>(i)];
        const QByteArray c = nomSysteme(chemin);
        std::strncpy(d.chemin, c.constData(), sizeof d.chemin - 1);
        char reponse[64];
        if (::send(fd_, &d, sizeof d, 0) != static_cast<ssize_t>(sizeof d))
            return QStringLiteral("no probe");
        const ssize_t n = ::recv(fd_, reponse, sizeof reponse, 0);
        return n > 0 ? QString::fromUtf8(reponse, n) : QStringLiteral("no probe");
    }

private:
    struct Demande {
        uid_t uid;
        gid_t gid;
        int nombreGroupes;
        gid_t groupes[8];
        char chemin[4096];
    };
    int fd_ = -1;
    pid_t pid_ = -1;
};

// Who looks at the document and its temporary file.
const std::vector<Personne> kRegards{kMembre, kNomme};

QString regards(const std::function<QString(const Personne&)>& voir)
{
    QStringList vus;
    for (const Personne& p : kRegards)
        vus << QStringLiteral("%1 %2").arg(p.uid).arg(voir(p));
    return vus.join(QLatin1String(", "));
}

const disques::Genre kGenres[] = {disques::Genre::Tmpfs, disques::Genre::Ext4};

// A class's folder on a disk of the test's own: its group's members may add
// files (root:2000, 0775, no set-group-ID bit).
struct ListesDAcces : ::testing::Test {
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root: documents of other users are made with their real user and group ids, saved "
                            "by processes that take those ids, on a tmpfs and an ext4 disk mounted for the test";
        ASSERT_TRUE(racine.isValid());
        ASSERT_EQ(::chmod(nomSysteme(racine.path()).constData(), 0755), 0);
    }

    // Mounts a new disk of that kind and makes the class's folder on it; an
    // error text where it cannot. Where the system refuses the mount, the
    // case runs on the disk of the test's temporary folder, and says so.
    QString preparerDisque(disques::Genre genre)
    {
        disque.reset();
        const QString point = QDir(racine.path()).filePath(QStringLiteral("disque-%1").arg(++disques_));
        disque.emplace(genre, point, QDir(racine.path()).filePath(QStringLiteral("image.ext4")));
        if (!disque->monte())
            std::cout << "[   NOTE   ] " << texte(disque->probleme())
                      << ": this case runs on the disk of the test's temporary folder instead\n";
        classe = QDir(point).filePath(QStringLiteral("classe"));
        if (!QDir().mkpath(classe) || ::chown(nomSysteme(classe).constData(), 0, kGroupeClasse) != 0 ||
            ::chmod(nomSysteme(classe).constData(), 0775) != 0)
            return QStringLiteral("class folder: errno %1").arg(errno);
        chemin = QDir(classe).filePath(QStringLiteral("classe.Kz1"));
        return QString();
    }

    // In a child process: becomes that person (none: stays the super-user),
    // with a home folder of his own, where the program keeps his copies.
    QString devenir(const std::optional<Personne>& p, mode_t masque)
    {
        pannes::surveiller();
        const uid_t uid = p ? p->uid : 0;
        const QByteArray maison = nomSysteme(QDir(racine.path()).filePath(QStringLiteral("maison-%1").arg(uid)));
        if ((::mkdir(maison.constData(), 0700) != 0 && errno != EEXIST) ||
            ::chown(maison.constData(), uid, p ? p->gid : 0) != 0)
            return QStringLiteral("home folder: errno %1").arg(errno);
        if (p && !prendreIds(*p))
            return QStringLiteral("setuid: errno %1").arg(errno);
        ::setenv("HOME", maison.constData(), 1);
        ::umask(masque);
        return QString();
    }

    // Saves the document as that person (none: the super-user). With `sonde`,
    // what the others may open of the temporary file is looked at as it gets
    // its name and again once it is complete, while the save waits for a
    // lock that this process holds on the document and lets go then.
    pannes::Rapport enregistrer(const std::optional<Personne>& p, const QByteArray& octets, bool avecSonde = false,
                                const std::function<QString()>& enPlus = {})
    {
        Sonde sonde;
        return pannes::dansUnEnfant(
            [&] {
                if (avecSonde && !sonde.lancer())
                    return QStringLiteral("probe: errno %1").arg(errno);
                const QString e = devenir(p, 022);
                return e.isEmpty() && enPlus ? enPlus() : e;
            },
            [&] {
                QStringList vus;
                QString temporaire;
                int verrou = -1;
                if (avecSonde) {
                    verrou = ::open(nomSysteme(chemin).constData(), O_RDONLY | O_CLOEXEC);
                    if (verrou < 0 || ::flock(verrou, LOCK_SH) != 0)
                        vus << QStringLiteral("no lock: errno %1").arg(errno);
                }
                platform::setSuiviEcriture([&](platform::EtapeEcriture etape, const QString& nomme) {
                    if (!avecSonde)
                        return;
                    if (etape == platform::EtapeEcriture::FichierNomme &&
                        QFileInfo(nomme).fileName().startsWith(platform::kPrefixeTemporaire)) {
                        temporaire = nomme;
                        vus << QStringLiteral("named: ") +
                                   regards([&](const Personne& q) { return sonde.ouverture(q, nomme); });
                    } else if (etape == platform::EtapeEcriture::AttenteTour && verrou >= 0) {
                        if (!temporaire.isEmpty() && QFileInfo::exists(temporaire))
                            vus << QStringLiteral("complete: ") +
                                       regards([&](const Personne& q) { return sonde.ouverture(q, temporaire); });
                        ::close(std::exchange(verrou, -1));
                    }
                });
                const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, octets);
                platform::setSuiviEcriture({});
                if (verrou >= 0)
                    ::close(verrou);
                sonde.arreter();
                return QStringList{e.ok() ? QStringLiteral("ok") : e.cause} + vus;
            });
    }

    // What the others may open of the document now.
    QString regardsSurLeDocument() const
    {
        return regards([&](const Personne& p) { return ouvertureEnTantQue(p, nomSysteme(chemin)); });
    }

    QTemporaryDir racine;
    int disques_ = 0;
    std::optional<disques::DisqueDeTest> disque;
    QString classe;
    QString chemin;
};

struct Attr {
    const char* nom;
    const char* valeur;
};

// The document of a case, made by the super-user with its owner, group,
// mode, list and attributes; false (with the reason) where the disk refuses
// one of them, with `sansAttributs` where it keeps no user attributes (a
// tmpfs before Linux 6.6).
bool faireDocument(const QString& chemin, uid_t uid, gid_t gid, mode_t mode, const char* texteListe,
                   const std::vector<Attr>& attrs, QString& pourquoi, bool& sansAttributs)
{
    sansAttributs = false;
    if (!pannes::ecrire(chemin, "avant") || ::chown(nomSysteme(chemin).constData(), uid, gid) != 0 ||
        ::chmod(nomSysteme(chemin).constData(), mode) != 0) {
        pourquoi = QStringLiteral("document: errno %1").arg(errno);
        return false;
    }
    for (const Attr& a : attrs)
        if (::setxattr(nomSysteme(chemin).constData(), a.nom, a.valeur, std::strlen(a.valeur), 0) != 0) {
            sansAttributs = errno == EOPNOTSUPP;
            pourquoi = QStringLiteral("this disk keeps no user attributes (errno %1)").arg(errno);
            return false;
        }
    if (texteListe)
        if (const int code = donnerListe(chemin, texteListe)) {
            pourquoi = QStringLiteral("this disk keeps no access lists (errno %1)").arg(code);
            return false;
        }
    return true;
}

} // namespace

// A document carries an access list, user attributes, or both (or neither,
// in a folder whose default list would give a new file more). Its owner,
// or the super-user, saves it (a new file takes its name): the document
// keeps its list and attributes, so that who may open it stays as it was;
// the temporary file is open to nobody else as it gets its name, and once
// complete to no one the document is shut to. A user the list lets write
// then saves it too.
TEST_F(ListesDAcces, TheDocumentsAccessListAndAttributesComeThroughItsSave)
{
    const struct {
        const char* nom;
        std::optional<Personne> qui;   // none: the super-user
        mode_t mode;
        const char* liste;             // none: no list beyond the mode
        std::vector<Attr> attrs;
        const char* regards;           // what 1002 and 1003 may open, before and after
        std::optional<Personne> ensuite;   // who saves it next
        const char* defaut = nullptr;      // the folder's default list, given once the document is made
    } cas[] = {
        {"a list that shuts the group out, saved by its owner", kProprietaire, 0640,
         "u::rw-,u:1003:r--,g::---,m::r--,o::---", {}, "1002 refused, 1003 reads", std::nullopt},
        {"a list that shuts the group out, saved by the super-user", std::nullopt, 0640,
         "u::rw-,u:1003:r--,g::---,m::r--,o::---", {}, "1002 refused, 1003 reads", std::nullopt},
        {"a named user's entry that lets him write, saved by the owner, then by that user", kProprietaire, 0660,
         "u::rw-,u:1003:rw-,g::rw-,m::rw-,o::---", {}, "1002 reads, 1003 reads", kNomme},
        {"user attributes, saved by its owner", kProprietaire, 0640, nullptr,
         {{"user.auteur", "Mme Lefèvre"}, {"user.classe", "CM2 B"}}, "1002 reads, 1003 refused", std::nullopt},
        {"a list and user attributes, saved by the super-user", std::nullopt, 0600,
         "u::rw-,u:1003:r--,g::---,m::r--,o::---", {{"user.classe", "CM2 B"}}, "1002 refused, 1003 reads",
         std::nullopt},
        {"no list beyond its mode, in a folder whose default list names a user, saved by its owner", kProprietaire,
         0640, nullptr, {}, "1002 reads, 1003 refused", std::nullopt, "u::rwx,u:1003:rwx,g::r-x,m::rwx,o::---"},
    };
    for (const disques::Genre genre : kGenres) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(disques::nomDuGenre(genre)) + ": " + c.nom);
            const QString probleme = preparerDisque(genre);
            ASSERT_TRUE(probleme.isEmpty()) << texte(probleme);
            QString pourquoi;
            bool sansAttributs = false;
            const bool fait =
                faireDocument(chemin, kProprietaire.uid, kGroupeClasse, c.mode, c.liste, c.attrs, pourquoi, sansAttributs);
            if (!fait && sansAttributs && genre == disques::Genre::Tmpfs) {
                std::cout << "[   NOTE   ] " << texte(pourquoi) << ": this case runs on the ext4 disk only\n";
                continue;
            }
            ASSERT_TRUE(fait) << texte(pourquoi);
            if (c.defaut) {
                ASSERT_EQ(donnerListe(classe, c.defaut, ACL_TYPE_DEFAULT), 0);
            }
            const QString listeAvant = liste(chemin);
            const QString attrsAvant = attributs(chemin);
            const QString identiteAvant = identite(chemin);
            ASSERT_EQ(texte(regardsSurLeDocument()), c.regards);
            const ino_t inodeAvant = inode(chemin);

            const pannes::Rapport r = enregistrer(c.qui, "après", true);
            ASSERT_TRUE(r.termine) << texte(r.probleme);
            // Named open to its maker alone; complete, open as the document is.
            EXPECT_EQ(texte(r.valeurs.join(QLatin1String("; "))),
                      texte(QStringLiteral("ok; named: 1002 refused, 1003 refused; complete: %1")
                                .arg(QString::fromLatin1(c.regards))));
            EXPECT_EQ(pannes::lire(chemin), QByteArray("après"));
            EXPECT_NE(inode(chemin), inodeAvant) << "replaced by a new file";
            EXPECT_EQ(texte(liste(chemin)), texte(listeAvant));
            EXPECT_EQ(texte(attributs(chemin)), texte(attrsAvant));
            EXPECT_EQ(texte(identite(chemin)), texte(identiteAvant));
            EXPECT_EQ(texte(regardsSurLeDocument()), c.regards);
            EXPECT_EQ(pannes::contenuDossier(classe), QStringList{QStringLiteral("classe.Kz1")});

            if (c.ensuite) {
                const pannes::Rapport s = enregistrer(*c.ensuite, "encore après");
                ASSERT_TRUE(s.termine) << texte(s.probleme);
                EXPECT_EQ(texte(s.valeurs.join(QLatin1String("; "))), "ok");
                EXPECT_EQ(pannes::lire(chemin), QByteArray("encore après"));
                EXPECT_EQ(texte(liste(chemin)), texte(listeAvant));
                EXPECT_EQ(texte(identite(chemin)), texte(identiteAvant));
            }
        }
    }
    disque.reset();
}

// A folder whose default access list lets the class's group write: a new
// document made by the program gets what any program's new file gets there
// (open(O_CREAT) with mode 0666: the default list, its mask from 0666, the
// umask left out), so that a colleague of the group saves it next. Files
// made with and without a name alike; a narrow umask too.
TEST_F(ListesDAcces, ANewDocumentGetsWhatItsFoldersDefaultListGivesAnyNewFile)
{
    const struct {
        const char* nom;
        mode_t masque;
        std::function<QString()> preparer;
    } cas[] = {
        {"umask 022, files made without a name", 022, [] { return QString(); }},
        {"umask 077, files made under their name", 077, [] { return pannes::sansFichiersSansNom(); }},
    };
    for (const disques::Genre genre : kGenres) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(disques::nomDuGenre(genre)) + ": " + c.nom);
            const QString probleme = preparerDisque(genre);
            ASSERT_TRUE(probleme.isEmpty()) << texte(probleme);
            ASSERT_EQ(donnerListe(classe, "u::rwx,g::r-x,g:2000:rwx,m::rwx,o::r-x", ACL_TYPE_DEFAULT), 0);
            // What any program gets there: a file made by the teacher with
            // mode 0666, under the same umask.
            const QString reference = QDir(classe).filePath(QStringLiteral("reference.txt"));
            const pannes::Rapport ref = pannes::dansUnEnfant([&] { return devenir(kProprietaire, c.masque); }, [&] {
                const int fd = ::open(nomSysteme(reference).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                if (fd >= 0)
                    ::close(fd);
                return QStringList{fd >= 0 ? QStringLiteral("ok") : QStringLiteral("errno %1").arg(errno)};
            });
            ASSERT_TRUE(ref.termine) << texte(ref.probleme);
            ASSERT_EQ(texte(ref.valeurs.join(QLatin1String("; "))), "ok");
            ASSERT_EQ(texte(liste(reference)), "u::rw-,g::r-x,g:2000:rwx,m::rw-,o::r--");

            const pannes::Rapport r = pannes::dansUnEnfant(
                [&] {
                    const QString e = devenir(kProprietaire, c.masque);
                    return e.isEmpty() ? c.preparer() : e;
                },
                [&] {
                    const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, "nouveau");
                    return QStringList{e.ok() ? QStringLiteral("ok") : e.cause};
                });
            ASSERT_TRUE(r.termine) << texte(r.probleme);
            EXPECT_EQ(texte(r.valeurs.join(QLatin1String("; "))), "ok");
            EXPECT_EQ(texte(liste(chemin)), texte(liste(reference)));
            EXPECT_EQ(texte(identite(chemin)), texte(identite(reference)));

            // The colleague saves it.
            const pannes::Rapport s = enregistrer(kMembre, "du collègue");
            ASSERT_TRUE(s.termine) << texte(s.probleme);
            EXPECT_EQ(texte(s.valeurs.join(QLatin1String("; "))), "ok");
            EXPECT_EQ(pannes::lire(chemin), QByteArray("du collègue"));
            EXPECT_EQ(texte(liste(chemin)), texte(liste(reference)));
        }
    }
    disque.reset();
}

// Where the system refuses to give the new file the document's list or
// attributes (the calls that set them fail), the document is written in
// place, keeping them and its inode; a document without any is replaced as
// before.
TEST_F(ListesDAcces, WhereTheListCannotBeCarriedTheDocumentIsWrittenInPlace)
{
    const struct {
        const char* nom;
        int refus;   // what setting an attribute or a list answers
        const char* liste;
        std::vector<Attr> attrs;
        bool enPlace;
    } cas[] = {
        {"a list that shuts the group out, the disk refuses lists", EOPNOTSUPP,
         "u::rw-,u:1003:r--,g::---,m::r--,o::---", {}, true},
        {"user attributes, refused", EPERM, nullptr, {{"user.classe", "CM2 B"}}, true},
        {"neither list nor attributes", EOPNOTSUPP, nullptr, {}, false},
    };
    for (const disques::Genre genre : kGenres) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(disques::nomDuGenre(genre)) + ": " + c.nom);
            const QString probleme = preparerDisque(genre);
            ASSERT_TRUE(probleme.isEmpty()) << texte(probleme);
            QString pourquoi;
            bool sansAttributs = false;
            const bool fait =
                faireDocument(chemin, kProprietaire.uid, kGroupeClasse, 0640, c.liste, c.attrs, pourquoi, sansAttributs);
            if (!fait && sansAttributs && genre == disques::Genre::Tmpfs) {
                std::cout << "[   NOTE   ] " << texte(pourquoi) << ": this case runs on the ext4 disk only\n";
                continue;
            }
            ASSERT_TRUE(fait) << texte(pourquoi);
            const QString listeAvant = liste(chemin);
            const QString attrsAvant = attributs(chemin);
            const QString identiteAvant = identite(chemin);
            const QString regardsAvant = regardsSurLeDocument();
            const ino_t inodeAvant = inode(chemin);

            const pannes::Rapport r = enregistrer(kProprietaire, "après", false, [&] {
                pannes::filtre::Programme p;
                for (const long appel : {SYS_fsetxattr, SYS_setxattr, SYS_lsetxattr})
                    p.refuser(appel, c.refus);
                return p.installer();
            });
            ASSERT_TRUE(r.termine) << texte(r.probleme);
            EXPECT_EQ(texte(r.valeurs.join(QLatin1String("; "))), "ok");
            EXPECT_EQ(pannes::lire(chemin), QByteArray("après"));
            EXPECT_EQ(inode(chemin) == inodeAvant, c.enPlace);
            EXPECT_EQ(texte(liste(chemin)), texte(listeAvant));
            EXPECT_EQ(texte(attributs(chemin)), texte(attrsAvant));
            EXPECT_EQ(texte(identite(chemin)), texte(identiteAvant));
            EXPECT_EQ(texte(regardsSurLeDocument()), texte(regardsAvant));
            EXPECT_EQ(pannes::contenuDossier(classe), QStringList{QStringLiteral("classe.Kz1")});
        }
    }
    disque.reset();
}
