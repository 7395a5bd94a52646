// Saving in folders shared between users: what the writer's files let others
// read while a save goes on, who owns a document after another user saved it,
// and where a save of a symbolic link that leads nowhere yet goes.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/ecriture/FichierAtomique.h"
#include "support/PannesEcriture.h"

namespace {

QByteArray nomSysteme(const QString& chemin)
{
    return QFile::encodeName(chemin);
}

std::optional<struct stat> etatDe(const QString& chemin)
{
    struct stat s {};
    if (::lstat(nomSysteme(chemin).constData(), &s) != 0)
        return std::nullopt;
    return s;
}

// Texts as the failures show them.
std::string texte(const QString& s)
{
    return s.toStdString();
}

QString octal(mode_t mode)
{
    return QStringLiteral("0%1").arg(mode & 07777, 3, 8, QLatin1Char('0'));
}

// What kind of file of the writer a name is.
QString genre(const QString& chemin)
{
    const QString nom = QFileInfo(chemin).fileName();
    if (nom.startsWith(platform::kPrefixeTemporaire))
        return QStringLiteral("temporary");
    if (nom.endsWith(platform::kSuffixeNoteCopie))
        return QStringLiteral("note");
    if (nom.endsWith(platform::kSuffixeCopieSignalee))
        return QStringLiteral("mark");
    return QStringLiteral("copy");
}

// Follows the writer: each of its files, with its mode (and, with
// `avecProprietaire`, owner and group) at the moment it gets its name.
class Temoin {
public:
    explicit Temoin(bool avecProprietaire = false)
    {
        platform::setSuiviEcriture([this, avecProprietaire](platform::EtapeEcriture etape, const QString& nomme) {
            // Only the naming of a file: the other steps name the document.
            if (etape != platform::EtapeEcriture::FichierNomme)
                return;
            const std::optional<struct stat> s = etatDe(nomme);
            QString vu = genre(nomme) + QLatin1Char(' ') + (s ? octal(s->st_mode) : QStringLiteral("absent"));
            if (s && avecProprietaire)
                vu += QStringLiteral(" %1:%2").arg(s->st_uid).arg(s->st_gid);
            vus << vu;
        });
    }
    ~Temoin() { platform::setSuiviEcriture({}); }
    Temoin(const Temoin&) = delete;
    Temoin& operator=(const Temoin&) = delete;
    QStringList vus;
};

struct Facon {
    const char* nom;
    std::function<QString()> preparer;   // in the child, before it writes
};
const Facon kFacons[] = {
    {"files made without a name", [] { return QString(); }},
    {"files made under their name", [] { return pannes::sansFichiersSansNom(); }},
};

} // namespace

// While a document is saved, its new content is in a temporary file beside
// it: that file gets its name open to its maker alone, and takes the
// document's mode only then. Another user watching a shared folder (sticky
// and open to all, or a plain one) never finds a private document readable
// under the temporary name. Files made with and without a name alike.
TEST(ProprietaireEtModes, TheTemporaryFileIsNamedOpenToItsMakerAloneThenTakesTheDocumentsMode)
{
    const struct {
        const char* nom;
        std::optional<mode_t> mode;   // the document's; none: a new document
        mode_t apres;                 // the document's after the save (umask 022)
    } documents[] = {
        {"private document (0600)", 0600, 0600},
        {"document of its group (0640)", 0640, 0640},
        {"new document", std::nullopt, 0644},
    };
    const struct {
        const char* nom;
        mode_t mode;
    } dossiers[] = {{"sticky folder open to all", 01777}, {"plain folder", 0755}};
    for (const Facon& facon : kFacons) {
        for (const auto& d : dossiers) {
            for (const auto& doc : documents) {
                SCOPED_TRACE(std::string(facon.nom) + ", " + d.nom + ", " + doc.nom);
                QTemporaryDir racine;
                ASSERT_TRUE(racine.isValid());
                ASSERT_EQ(::chmod(nomSysteme(racine.path()).constData(), d.mode), 0);
                const QString chemin = racine.filePath(QStringLiteral("classe.Kz1"));
                if (doc.mode) {
                    ASSERT_TRUE(pannes::ecrire(chemin, "avant"));
                    ASSERT_EQ(::chmod(nomSysteme(chemin).constData(), *doc.mode), 0);
                }
                const pannes::Rapport r = pannes::dansUnEnfant(
                    [&] {
                        pannes::surveiller();
                        ::umask(022);
                        return facon.preparer();
                    },
                    [&] {
                        Temoin temoin;
                        const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, "après");
                        return QStringList{e.ok() ? QStringLiteral("ok") : e.cause} + temoin.vus;
                    });
                ASSERT_TRUE(r.termine) << r.probleme.toStdString();
                EXPECT_EQ(texte(r.valeurs.join(QLatin1String(", "))), "ok, temporary 0600");
                EXPECT_EQ(pannes::lire(chemin), QByteArray("après"));
                const std::optional<struct stat> apres = etatDe(chemin);
                ASSERT_TRUE(apres);
                EXPECT_EQ(texte(octal(apres->st_mode)), texte(octal(doc.apres)));
                EXPECT_EQ(pannes::contenuDossier(racine.path()), QStringList{QStringLiteral("classe.Kz1")});
            }
        }
    }
}

namespace {

// A person of the school: user and group ids, and the groups he is a member
// of besides his own.
struct Personne {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groupes;
};
constexpr gid_t kGroupeClasse = 2000;
const Personne kCollegue{1001, 1001, {kGroupeClasse}};
const Personne kProprietaire{1002, 1002, {kGroupeClasse}};

struct DossierDeClasse : ::testing::Test {
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root: documents of other users and a group folder are made with their real "
                            "user and group ids, and saved by processes that take those ids";
        ASSERT_TRUE(racine.isValid());
        ASSERT_EQ(::chmod(nomSysteme(racine.path()).constData(), 0755), 0);
        // The class's folder: its group's members may add files; no
        // set-group-ID bit, so that a new file takes its maker's group.
        classe = QDir(racine.path()).filePath(QStringLiteral("classe"));
        ASSERT_TRUE(QDir().mkpath(classe));
        ASSERT_EQ(::chown(nomSysteme(classe).constData(), 0, kGroupeClasse), 0);
        ASSERT_EQ(::chmod(nomSysteme(classe).constData(), 0775), 0);
        chemin = QDir(classe).filePath(QStringLiteral("classe.Kz1"));
    }

    // In a child process: becomes that person, with a home folder of his
    // own, where the program keeps his files (the copies of documents
    // written in place).
    QString devenir(const Personne& p)
    {
        pannes::surveiller();
        const QByteArray maison = nomSysteme(QDir(racine.path()).filePath(QStringLiteral("maison-%1").arg(p.uid)));
        if ((::mkdir(maison.constData(), 0700) != 0 && errno != EEXIST) || ::chown(maison.constData(), p.uid, p.gid) != 0)
            return QStringLiteral("home folder: errno %1").arg(errno);
        if (::setgroups(p.groupes.size(), p.groupes.data()) != 0 || ::setgid(p.gid) != 0 || ::setuid(p.uid) != 0)
            return QStringLiteral("setuid: errno %1").arg(errno);
        ::setenv("HOME", maison.constData(), 1);
        ::umask(022);
        return QString();
    }

    // Saves the document as that person; the result, then the writer's
    // files as they were named.
    pannes::Rapport enregistrerEnTantQue(const Personne& p, const QByteArray& octets)
    {
        return pannes::dansUnEnfant([&] { return devenir(p); }, [&] {
            Temoin temoin(true);
            const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, octets);
            return QStringList{e.ok() ? QStringLiteral("ok") : e.cause} + temoin.vus;
        });
    }

    void document(uid_t uid, gid_t gid, mode_t mode, const QByteArray& octets = "avant")
    {
        ASSERT_TRUE(pannes::ecrire(chemin, octets));
        ASSERT_EQ(::chown(nomSysteme(chemin).constData(), uid, gid), 0);
        ASSERT_EQ(::chmod(nomSysteme(chemin).constData(), mode), 0);
    }

    // Owner, group and mode of the document.
    QString identite() const
    {
        const std::optional<struct stat> s = etatDe(chemin);
        return s ? QStringLiteral("%1:%2 %3").arg(s->st_uid).arg(s->st_gid).arg(octal(s->st_mode))
                 : QStringLiteral("absent");
    }
    ino_t inode() const
    {
        const std::optional<struct stat> s = etatDe(chemin);
        return s ? s->st_ino : 0;
    }

    QTemporaryDir racine;
    QString classe;
    QString chemin;
};

} // namespace

// A colleague (1001, of the class's group) saves the owner's document (1002,
// of the class's group, 0660) in the group folder: the new file could not be
// given to its owner, so the document is written in place, after its copy
// (made open to the colleague alone) in the colleague's own folder. It stays
// the owner's, who saves it in turn.
TEST_F(DossierDeClasse, AColleaguesSaveLeavesTheDocumentToItsOwner)
{
    document(kProprietaire.uid, kGroupeClasse, 0660);
    const QString avant = identite();
    ASSERT_EQ(texte(avant), "1002:2000 0660");

    const pannes::Rapport r = enregistrerEnTantQue(kCollegue, "du collègue");
    ASSERT_TRUE(r.termine) << r.probleme.toStdString();
    ASSERT_FALSE(r.valeurs.isEmpty());
    EXPECT_EQ(texte(r.valeurs.first()), "ok");
    EXPECT_EQ(pannes::lire(chemin), QByteArray("du collègue"));
    EXPECT_EQ(texte(identite()), texte(avant));
    EXPECT_EQ(pannes::contenuDossier(classe), QStringList{QStringLiteral("classe.Kz1")});
    // Whatever the writer named was open to the colleague alone.
    for (const QString& vu : r.valeurs.mid(1))
        EXPECT_TRUE(vu.contains(QStringLiteral(" 0600 1001:1001"))) << vu.toStdString();
    EXPECT_TRUE(r.valeurs.contains(QStringLiteral("copy 0600 1001:1001"))) << r.valeurs.join(QLatin1String(", ")).toStdString();

    // The owner still saves it, and it is still his.
    const pannes::Rapport s = enregistrerEnTantQue(kProprietaire, "du propriétaire");
    ASSERT_TRUE(s.termine) << s.probleme.toStdString();
    ASSERT_FALSE(s.valeurs.isEmpty());
    EXPECT_EQ(texte(s.valeurs.first()), "ok");
    EXPECT_EQ(pannes::lire(chemin), QByteArray("du propriétaire"));
    EXPECT_EQ(texte(identite()), texte(avant));
    EXPECT_EQ(pannes::contenuDossier(classe), QStringList{QStringLiteral("classe.Kz1")});
}

// Where the new file can carry the document's owner, group and mode, it
// does, and replaces the document (a new file, no copy): the owner saving
// his own document of the class's group, which is not his own group; the
// super-user saving a user's document.
TEST_F(DossierDeClasse, TheNewFileCarriesTheOwnerGroupAndModeWhereTheSystemLetsIt)
{
    const struct {
        const char* nom;
        std::optional<Personne> qui;   // none: the super-user
        uid_t uid;
        gid_t gid;
        mode_t mode;
    } cas[] = {
        {"owner, document of a group of his but not his own", kCollegue, 1001, kGroupeClasse, 0640},
        {"super-user, a user's document", std::nullopt, 1001, 1001, 0644},
        {"super-user, a user's private document", std::nullopt, 1002, kGroupeClasse, 0600},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        document(c.uid, c.gid, c.mode);
        const QString avant = identite();
        const ino_t inodeAvant = inode();
        const pannes::Rapport r =
            c.qui ? enregistrerEnTantQue(*c.qui, "après") : pannes::dansUnEnfant([] { return pannes::surveiller(); }, [&] {
                ::umask(022);
                Temoin temoin(true);
                const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, "après");
                return QStringList{e.ok() ? QStringLiteral("ok") : e.cause} + temoin.vus;
            });
        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        const QString maker = c.qui ? QStringLiteral("%1:%2").arg(c.qui->uid).arg(c.qui->gid) : QStringLiteral("0:0");
        EXPECT_EQ(texte(r.valeurs.join(QLatin1String(", "))),
                  texte(QStringLiteral("ok, temporary %1 %2").arg(octal(0600 & c.mode), maker)));
        EXPECT_EQ(pannes::lire(chemin), QByteArray("après"));
        EXPECT_EQ(texte(identite()), texte(avant));
        EXPECT_NE(inode(), inodeAvant) << "replaced by a new file, not written in place";
        EXPECT_EQ(pannes::contenuDossier(classe), QStringList{QStringLiteral("classe.Kz1")});
    }
}

// A document whose path is a symbolic link to a file that does not exist
// yet: the file is made where the link leads (through a chain of links too,
// each relative one read from its own folder), and the link stays a link.
// Where the last link leads into a folder that does not exist, or the links
// go round, nothing is made and the cause says why.
TEST(ProprietaireEtModes, ASymbolicLinkToAMissingFileGetsItsTargetMadeOrTheSaveRefused)
{
    const struct {
        const char* nom;
        QList<std::pair<QString, QString>> liens;   // name -> where it points
        QString fichier;                            // the file that gets the content; empty: refused
        QString cause;
    } cas[] = {
        {"link beside its missing target", {{QStringLiteral("doc.Kz1"), QStringLiteral("vrai.Kz1")}},
         QStringLiteral("vrai.Kz1"), {}},
        {"link into another folder, absolute",
         {{QStringLiteral("doc.Kz1"), QStringLiteral("@/ailleurs/vrai.Kz1")}},
         QStringLiteral("ailleurs/vrai.Kz1"), {}},
        {"chain of links, relative ones read from their own folder",
         {{QStringLiteral("doc.Kz1"), QStringLiteral("ailleurs/relais.Kz1")},
          {QStringLiteral("ailleurs/relais.Kz1"), QStringLiteral("../fond/vrai.Kz1")}},
         QStringLiteral("fond/vrai.Kz1"), {}},
        {"link into a folder that does not exist",
         {{QStringLiteral("doc.Kz1"), QStringLiteral("nulle-part/vrai.Kz1")}}, {},
         QStringLiteral("c'est un lien symbolique vers « @/nulle-part/vrai.Kz1 », dont le dossier n'existe pas")},
        {"chain ending in a folder that does not exist",
         {{QStringLiteral("doc.Kz1"), QStringLiteral("ailleurs/relais.Kz1")},
          {QStringLiteral("ailleurs/relais.Kz1"), QStringLiteral("nulle-part/vrai.Kz1")}},
         {},
         QStringLiteral("c'est un lien symbolique vers « @/ailleurs/nulle-part/vrai.Kz1 », dont le dossier n'existe pas")},
        {"links going round",
         {{QStringLiteral("doc.Kz1"), QStringLiteral("ailleurs/relais.Kz1")},
          {QStringLiteral("ailleurs/relais.Kz1"), QStringLiteral("../doc.Kz1")}},
         {}, QStringLiteral("le chemin contient trop de liens")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir racine;
        ASSERT_TRUE(racine.isValid());
        const QString base = QFileInfo(racine.path()).canonicalFilePath();
        for (const char* dossier : {"ailleurs", "fond"})
            ASSERT_TRUE(QDir(base).mkpath(QString::fromLatin1(dossier)));
        for (const auto& [nom, vers] : c.liens) {
            QString cible = vers;
            cible.replace(QLatin1Char('@'), base);
            ASSERT_EQ(::symlink(nomSysteme(cible).constData(), nomSysteme(base + QLatin1Char('/') + nom).constData()), 0);
        }
        const QString chemin = base + QStringLiteral("/doc.Kz1");
        const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, "contenu");
        for (const auto& lien : c.liens)
            EXPECT_TRUE(QFileInfo(base + QLatin1Char('/') + lien.first).isSymLink()) << lien.first.toStdString();
        if (!c.fichier.isEmpty()) {
            EXPECT_TRUE(e.ok()) << e.cause.toStdString();
            EXPECT_EQ(pannes::lire(base + QLatin1Char('/') + c.fichier), QByteArray("contenu"));
            EXPECT_EQ(pannes::lire(chemin), QByteArray("contenu"));
        } else {
            EXPECT_FALSE(e.ok());
            QString cause = c.cause;
            cause.replace(QLatin1Char('@'), base);
            EXPECT_EQ(texte(e.cause), texte(cause));
            EXPECT_TRUE(pannes::sansTexteAnglais(e.cause));
        }
        // Nothing else was made anywhere.
        QStringList attendus{c.fichier};
        for (const auto& lien : c.liens)
            attendus << lien.first;
        attendus.removeAll(QString());
        attendus.sort();
        EXPECT_EQ(texte(pannes::fichiersSous(base).join(QLatin1String(", "))), texte(attendus.join(QLatin1String(", "))));
    }
}
