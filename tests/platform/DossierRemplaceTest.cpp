// A colleague swaps the teacher's subfolder of a shared folder, again and
// again from a process of his own, with his link to her own "Documents"
// folder (on another disk, her home's) or with a folder of his, while she
// saves her document there hundreds of times: replacing it (her document),
// and writing it in place (a colleague's document of her folder, which she
// may write but not give back to him). Whatever the names lead to at each
// instant, her bytes go into the folder that her save walked to, or nowhere:
// never into her home, every success is in a document her path named, the
// documents keep their owner and mode, and every failure says what happened
// in French (the link that was refused, or the folder that was replaced),
// never a number of the system's. She reaches the shared folder by its path,
// or through a link of her own in her home (the walk then goes name by name).
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <iostream>
#include <optional>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/ecriture/FichierAtomique.h"
#include "support/DisquesDeTest.h"
#include "support/EchangeDossiers.h"
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"

using namespace liens;

namespace {

// How many times she saves in each case.
constexpr int kEnregistrements = 400;

enum class Voie { Remplacement, SurPlace };
enum class Leurre { LienVersSesDocuments, DossierDuCollegue };

// The whole content of the file of that name in the folder open at `dossier`.
QByteArray lireDans(int dossier, const char* nom)
{
    const int fd = ::openat(dossier, nom, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QByteArray("<absent>");
    QByteArray o;
    char tampon[4096];
    ssize_t n;
    while ((n = ::read(fd, tampon, sizeof tampon)) > 0)
        o.append(tampon, n);
    ::close(fd);
    return o;
}

// Owner, group and mode of the file of that name in the folder open at `dossier`.
QString identiteDans(int dossier, const char* nom)
{
    struct stat s {};
    if (::fstatat(dossier, nom, &s, AT_SYMLINK_NOFOLLOW) != 0)
        return QStringLiteral("absent");
    return QStringLiteral("%1:%2 0%3").arg(s.st_uid).arg(s.st_gid).arg(s.st_mode & 07777, 0, 8);
}

struct DossierRemplace : ::testing::Test {
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root: the teacher (1001) and her colleague (1002, of group 2000) save and swap "
                            "folders in processes of their own, on disks mounted for the test";
        ASSERT_TRUE(racine.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(racine.path()).constData(), 0755), 0);
        base = QFileInfo(racine.path()).canonicalFilePath();
    }
    QTemporaryDir racine;
    QString base;
};

} // namespace

TEST_F(DossierRemplace, AFolderSwappedDuringTheSaveNeverSendsItsBytesElsewhere)
{
    const struct {
        const char* nom;
        gid_t groupe;
        mode_t mode;
    } partages[] = {{"a folder open to all (0777)", 0, 0777}, {"a folder of the group (root:2000, 2775)", kGroupe, 02775}};
    struct Cas {
        const char* partage;
        gid_t groupe;
        mode_t mode;
        Voie voie;
        Leurre leurre;
        bool viaSonLien;
    };
    std::vector<Cas> cas;
    for (const auto& p : partages)
        for (const Voie voie : {Voie::Remplacement, Voie::SurPlace})
            for (const Leurre leurre : {Leurre::LienVersSesDocuments, Leurre::DossierDuCollegue})
                for (const bool viaSonLien : {false, true})
                    cas.push_back({p.nom, p.groupe, p.mode, voie, leurre, viaSonLien});
    int disques = 0;
    for (const Cas& c : cas) {
        const Voie voie = c.voie;
        const Leurre leurre = c.leurre;
        const bool viaSonLien = c.viaSonLien;
        const std::string nomCas =
            std::string(c.partage) +
            (voie == Voie::Remplacement ? ", her document replaced" : ", a colleague's document written in place") +
            (leurre == Leurre::LienVersSesDocuments ? ", swapped with his link to her Documents"
                                                    : ", swapped with a folder of his") +
            (viaSonLien ? ", reached through her own link" : "");
        SCOPED_TRACE(nomCas);
        // The shared folder on a disk, her home on another one (as a
        // school's server and her own computer).
        ++disques;
        const QString pointPartage = base + QStringLiteral("/ecole-%1").arg(disques);
        const QString pointMaison = base + QStringLiteral("/maison-%1").arg(disques);
        std::optional<disques::DisqueDeTest> disquePartage, disqueMaison;
        disquePartage.emplace(disques::Genre::Tmpfs, pointPartage, QString());
        disqueMaison.emplace(disques::Genre::Tmpfs, pointMaison, QString());
        if (!disquePartage->monte() || !disqueMaison->monte())
            std::cout << "[   NOTE   ] " << disquePartage->probleme().toStdString()
                      << ": this case runs on the disk of the test's temporary folder\n";
        const QString maison = pointMaison + QStringLiteral("/professeure");
        const QString documents = maison + QStringLiteral("/Documents");
        ASSERT_TRUE(dossier(maison, kProfesseur, kProfesseur, 0700));
        ASSERT_TRUE(dossier(documents, kProfesseur, kProfesseur, 0700));
        ASSERT_TRUE(fichier(documents + QStringLiteral("/classe.Kz1"), "sa liste privée", kProfesseur,
                            kProfesseur, 0600));
        const QString partage = pointPartage + QStringLiteral("/partage");
        ASSERT_TRUE(dossier(partage, 0, c.groupe, c.mode));
        const QString classe = partage + QStringLiteral("/classe");
        ASSERT_TRUE(dossier(classe, kProfesseur, kGroupe, 02775));
        // The path she saves: the shared folder's, or through her link
        // to it in her home.
        const QString lienAElle = maison + QStringLiteral("/ecole");
        if (viaSonLien) {
            ASSERT_EQ(::symlink(QFile::encodeName(partage).constData(), QFile::encodeName(lienAElle).constData()), 0);
            ASSERT_EQ(::lchown(QFile::encodeName(lienAElle).constData(), kProfesseur, kProfesseur), 0);
        }
        const QString document = (viaSonLien ? lienAElle : partage) + QStringLiteral("/classe/classe.Kz1");
        // Hers (replaced by a new file), or a colleague's that she
        // may write but not give back to him (written in place).
        const uid_t proprietaire = voie == Voie::Remplacement ? kProfesseur : kCollegue;
        ASSERT_TRUE(fichier(document, "avant", proprietaire, kGroupe, 0664));
        const QString leurreChemin =
            partage + (leurre == Leurre::LienVersSesDocuments ? QStringLiteral("/lien") : QStringLiteral("/sien"));
        if (leurre == Leurre::LienVersSesDocuments) {
            ASSERT_EQ(planter(kCollegue, leurreChemin, documents).toStdString(), "");
        } else {
            ASSERT_TRUE(dossier(leurreChemin, kCollegue, kCollegue, 0777));
            ASSERT_TRUE(fichier(leurreChemin + QStringLiteral("/classe.Kz1"), "à lui", kCollegue, kCollegue, 0666));
        }
        const QString identiteAvant = identiteDans(AT_FDCWD, QFile::encodeName(document).constData());
        const QString identiteSienAvant =
            identiteDans(AT_FDCWD, QFile::encodeName(leurreChemin + QStringLiteral("/classe.Kz1")).constData());
        // The folders themselves, whatever their names lead to later.
        const int fdClasse = ::open(QFile::encodeName(classe).constData(), O_PATH | O_DIRECTORY);
        const int fdDocuments = ::open(QFile::encodeName(documents).constData(), O_PATH | O_DIRECTORY);
        const int fdSien = leurre == Leurre::DossierDuCollegue
                               ? ::open(QFile::encodeName(leurreChemin).constData(), O_PATH | O_DIRECTORY)
                               : -1;
        ASSERT_GE(fdClasse, 0);
        ASSERT_GE(fdDocuments, 0);

        echanges::EchangeurDeDossiers collegue(kCollegue, {kGroupe}, classe, leurreChemin);
        ASSERT_TRUE(collegue.probleme.isEmpty()) << collegue.probleme.toStdString();
        QElapsedTimer montre;
        montre.start();
        const pannes::Rapport r = pannes::dansUnEnfant([&] { return devenir(kProfesseur, maison); }, [&] {
            pannes::surveiller();
            int reussis = 0, reussisAilleurs = 0, dansSaMaison = 0, chezLui = 0;
            QMap<QString, int> causes;
            // A machine under load may let the swaps line up with the saves
            // for a while: the saves go on until one of them went through.
            for (int i = 0; i < kEnregistrements || (reussis == 0 && i < 10 * kEnregistrements); ++i) {
                const QByteArray octets = "enregistrement n° " + QByteArray::number(i) + '\n';
                const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(document, octets);
                const bool dansLeDocument = lireDans(fdClasse, "classe.Kz1") == octets;
                const bool dansLeSien = fdSien >= 0 && lireDans(fdSien, "classe.Kz1") == octets;
                if (lireDans(fdDocuments, "classe.Kz1") == octets)
                    ++dansSaMaison;
                if (dansLeSien)
                    ++chezLui;
                if (e.ok()) {
                    ++reussis;
                    if (!dansLeDocument && !dansLeSien)
                        ++reussisAilleurs;
                } else {
                    ++causes[e.cause];
                }
            }
            QStringList v{QString::number(reussis), QString::number(reussisAilleurs),
                          QString::number(dansSaMaison), QString::number(chezLui)};
            for (auto it = causes.begin(); it != causes.end(); ++it)
                v << QStringLiteral("%1 × %2").arg(it.value()).arg(it.key());
            return v;
        });
        const long echangesFaits = collegue.arreter();
        const qint64 duree = montre.elapsed();
        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        ASSERT_GE(r.valeurs.size(), 4);
        const int reussis = r.valeurs[0].toInt();
        std::cout << "[  COUNTS  ] " << nomCas << ": " << kEnregistrements << " saves in " << duree << " ms, " << echangesFaits
                  << " swaps: " << reussis << " written, " << r.valeurs[1].toStdString()
                  << " written elsewhere than a document, " << r.valeurs[2].toStdString()
                  << " landed in her home, " << r.valeurs[3].toStdString()
                  << " in the colleague's folder (which had the name when the save began)\n";
        const QString refus = S(u"« %1 » est un lien symbolique vers « %2 », posé par un autre utilisateur "
                                u"dans un dossier partagé ; il n'a pas été suivi")
                                  .arg(classe, documents);
        const QString remplace = S(u"le dossier « %1 » a été remplacé pendant l'enregistrement").arg(classe);
        for (const QString& c : r.valeurs.mid(4)) {
            std::cout << "[  CAUSE   ] " << c.toStdString() << '\n';
            const QString cause = c.mid(c.indexOf(QStringLiteral(" × ")) + 3);
            EXPECT_TRUE(cause == remplace || (leurre == Leurre::LienVersSesDocuments && cause == refus))
                << cause.toStdString();
            EXPECT_FALSE(cause.contains(QStringLiteral("erreur n°"))) << cause.toStdString();
        }
        EXPECT_EQ(r.valeurs[1].toInt(), 0) << "successes whose bytes are in no document";
        EXPECT_EQ(r.valeurs[2].toInt(), 0) << "saves that landed in her home";
        EXPECT_GT(reussis, 0);
        EXPECT_GT(echangesFaits, 100);
        // Her home as it was; the documents keep their owner and mode;
        // no file of the writer's is left anywhere.
        EXPECT_EQ(lireDans(fdDocuments, "classe.Kz1"), QByteArray("sa liste privée"));
        EXPECT_EQ(texte(pannes::contenuDossier(documents)), "classe.Kz1");
        EXPECT_EQ(identiteDans(fdClasse, "classe.Kz1").toStdString(), identiteAvant.toStdString());
        EXPECT_EQ(texte(pannes::contenuDossier(classe)), "classe.Kz1");
        if (fdSien >= 0) {
            EXPECT_EQ(identiteDans(fdSien, "classe.Kz1").toStdString(), identiteSienAvant.toStdString());
            EXPECT_EQ(texte(pannes::contenuDossier(leurreChemin)), "classe.Kz1");
            ::close(fdSien);
        }
        ::close(fdClasse);
        ::close(fdDocuments);
    }
}

// A drop folder (0733, the super-user's): the teacher may add files and
// pass through it, but not list it. The steps that need the folder open for
// reading (its listing for leftovers, its sync, its attributes) are left out
// there, and her saves, of a new document and over it, work as before.
TEST_F(DossierRemplace, ADropFolderThatSheCannotReadTakesHerSaves)
{
    const QString maison = base + QStringLiteral("/maison");
    ASSERT_TRUE(dossier(maison, kProfesseur, kProfesseur, 0700));
    const QString depot = base + QStringLiteral("/depot");
    ASSERT_TRUE(dossier(depot, 0, 0, 0733));
    const QString document = depot + QStringLiteral("/copie-de-classe.Kz1");
    for (const char* contenu : {"première remise", "seconde remise, plus longue"}) {
        SCOPED_TRACE(contenu);
        const pannes::Rapport r = pannes::dansUnEnfant([&] { return devenir(kProfesseur, maison); }, [&] {
            const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(document, contenu);
            return QStringList{e.ok() ? QStringLiteral("ok") : e.cause};
        });
        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        EXPECT_EQ(r.valeurs, QStringList{QStringLiteral("ok")});
        EXPECT_EQ(pannes::lire(document), QByteArray(contenu));
        EXPECT_EQ(identiteDans(AT_FDCWD, QFile::encodeName(document).constData()).toStdString(),
                  QStringLiteral("%1:%1 0644").arg(kProfesseur).toStdString());
        EXPECT_EQ(texte(pannes::contenuDossier(depot)), "copie-de-classe.Kz1");
    }
}
