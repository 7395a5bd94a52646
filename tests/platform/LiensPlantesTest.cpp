// Symbolic links that another user puts in a shared folder: a colleague
// takes away the teacher's document and leaves a link of its name to a file
// of the teacher's own. Her next save follows no such link, whatever the
// system's fs.protected_symlinks says: nothing is written anywhere, and the
// cause names the link. Links of her own or of the super-user, or in a
// folder that nobody else may write, lead the save as before.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <iostream>
#include <optional>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/ecriture/FichierAtomique.h"
#include "support/DisquesDeTest.h"
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"

using namespace liens;

namespace {

// The teacher's save of the path, in a process of her own: the kind of
// failure (its number) and its cause.
QStringList sauverCommeProfesseur(const QString& chemin, const QString& maison)
{
    const pannes::Rapport r = pannes::dansUnEnfant([&] { return devenir(kProfesseur, maison); }, [&] {
        const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, "nouveau texte");
        return QStringList{QString::number(static_cast<int>(e.echec)), e.cause};
    });
    return r.termine ? r.valeurs : QStringList{QStringLiteral("?"), r.probleme};
}

const QString kEcrit = QString::number(static_cast<int>(platform::EchecEcriture::Aucun));
const QString kRefuse = QString::number(static_cast<int>(platform::EchecEcriture::LienRefuse));

struct LiensPlantes : ::testing::Test {
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root: the folders, files and links must belong to other users (1001, 1002, 1003 "
                            "of group 2000) than the one who runs the tests";
        ASSERT_TRUE(racine.isValid());
        base = QFileInfo(racine.path()).canonicalFilePath();
        ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0755), 0);
        maison = base + QStringLiteral("/maison");
        ASSERT_TRUE(dossier(maison, kProfesseur, kProfesseur, 0700));
        these = maison + QStringLiteral("/these.odt");
        ASSERT_TRUE(fichier(these, "la thèse de la professeure", kProfesseur, kProfesseur, 0600));
    }
    QTemporaryDir racine;
    QString base;     // the canonical path of the test's folder
    QString maison;   // the teacher's home folder
    QString these;    // a file of hers
};

} // namespace

// The school's folders: a folder of the group (root:2000, 2775, not sticky),
// where the colleague takes the teacher's document away, and a sticky folder
// open to all (1777), where he takes its name before she first saves it. His
// link leads to a file of hers that does not exist yet (her shell's start-up
// file), or to one that does (her thesis). Her save is refused: the link
// stays, nothing is made or changed in her home nor in the folder.
TEST_F(LiensPlantes, ALinkThatAColleaguePlantsIsNotFollowedBySave)
{
    const struct {
        const char* nom;
        uid_t proprietaire;
        mode_t mode;
        bool documentAvant;   // the teacher saved the document before the colleague came
    } dossiers[] = {{"folder of the group, 2775", 0, 02775, true},
                    {"sticky folder open to all, 1777", 0, 01777, false}};
    for (const auto& d : dossiers) {
        for (const bool existe : {false, true}) {
            SCOPED_TRACE(std::string(d.nom) + (existe ? ", link to her thesis" : ", link to a missing file of hers"));
            const QString partage = base + QStringLiteral("/partage");
            ASSERT_TRUE(QDir(partage).removeRecursively());
            QFile::remove(maison + QStringLiteral("/.profile"));
            ASSERT_TRUE(dossier(partage, d.proprietaire, kGroupe, d.mode));
            const QString document = partage + QStringLiteral("/classe.Kz1");
            if (d.documentAvant) {
                ASSERT_EQ(texte(sauverCommeProfesseur(document, maison)), texte({kEcrit, QString()}));
                ASSERT_EQ(QFileInfo(document).ownerId(), kProfesseur);
            }
            const QString vers = existe ? these : maison + QStringLiteral("/.profile");
            ASSERT_EQ(planter(kCollegue, document, vers).toStdString(), "");
            const QStringList maisonAvant = pannes::fichiersSous(maison);

            const QStringList r = sauverCommeProfesseur(document, maison);

            const QString cause = S(u"« classe.Kz1 » est un lien symbolique vers « %1 », posé par un autre "
                                    u"utilisateur dans un dossier partagé ; il n'a pas été suivi")
                                      .arg(vers);
            EXPECT_EQ(texte(r), texte({kRefuse, cause}));
            EXPECT_TRUE(pannes::sansTexteAnglais(r.value(1)));
            EXPECT_EQ(versDuLien(document).toStdString(), vers.toStdString());
            EXPECT_EQ(pannes::lire(these), QByteArray("la thèse de la professeure"));
            EXPECT_FALSE(QFileInfo::exists(maison + QStringLiteral("/.profile")));
            EXPECT_EQ(texte(pannes::fichiersSous(maison)), texte(maisonAvant));
            EXPECT_EQ(texte(pannes::contenuDossier(partage)), "classe.Kz1");
        }
    }
}

// Whose link is followed where: a link is followed when it is the teacher's
// or the super-user's, or when it stands in a folder that nobody but the two
// of them may write (hers or the super-user's, without write permission for
// the group or the others); the owner of a folder that others may write is
// no more trusted than they are. Each link is judged in the folder where it
// stands, at every step of a chain and for a folder of the path too. The
// teacher (1001) saves "partage/classe.Kz1" (or what the case names).
TEST_F(LiensPlantes, EachLinkIsFollowedOnlyWhenItOrItsFolderIsTheSaversOrRoots)
{
    struct Lien {
        const char* chemin;   // in the test's folder
        const char* vers;     // "@" is the test's folder
        uid_t proprietaire;
    };
    const struct {
        const char* nom;
        uid_t proprietaire;   // of "partage"
        mode_t mode;
        bool acces;           // the colleague may write "partage" through its access list
        std::vector<Lien> liens;
        const char* ecrit;    // the file written; none: refused
        const char* lienRefuse = nullptr;   // the name the cause gives the refused link
        const char* versRefuse = nullptr;
        const char* document = "partage/classe.Kz1";
    } cas[] = {
        {"her own link, in the folder of the group", 0, 02775, false,
         {{"partage/classe.Kz1", "@/maison/vrai.Kz1", kProfesseur}}, "maison/vrai.Kz1"},
        {"the link of the folder's owner, a colleague, in his folder of the group", kCoordinateur, 02775, false,
         {{"partage/classe.Kz1", "@/maison/vrai.Kz1", kCoordinateur}}, nullptr, "classe.Kz1", "@/maison/vrai.Kz1"},
        {"a colleague's link in a folder of his own that nobody else may write", kCollegue, 0755, false,
         {{"partage/classe.Kz1", "@/maison/vrai.Kz1", kCollegue}}, nullptr, "classe.Kz1", "@/maison/vrai.Kz1"},
        {"a colleague's link in a folder of hers that nobody else may write", kProfesseur, 0755, false,
         {{"partage/classe.Kz1", "@/maison/vrai.Kz1", kCollegue}}, "maison/vrai.Kz1"},
        {"the super-user's link in his sticky folder", 0, 01777, false,
         {{"partage/classe.Kz1", "@/maison/vrai.Kz1", 0}}, "maison/vrai.Kz1"},
        {"the super-user's link in a colleague's folder of the group", kCoordinateur, 02775, false,
         {{"partage/classe.Kz1", "@/maison/vrai.Kz1", 0}}, "maison/vrai.Kz1"},
        {"a colleague's link, in the folder of the group", 0, 02775, false,
         {{"partage/classe.Kz1", "@/maison/vrai.Kz1", kCollegue}}, nullptr, "classe.Kz1", "@/maison/vrai.Kz1"},
        {"a colleague's link, in a sticky folder", 0, 01777, false,
         {{"partage/classe.Kz1", "@/maison/vrai.Kz1", kCollegue}}, nullptr, "classe.Kz1", "@/maison/vrai.Kz1"},
        {"a colleague's link, in a folder that he may write through its access list only", 0, 0755, true,
         {{"partage/classe.Kz1", "@/maison/vrai.Kz1", kCollegue}}, nullptr, "classe.Kz1", "@/maison/vrai.Kz1"},
        {"a colleague's link, in a folder that nobody else may write", 0, 0755, false,
         {{"partage/classe.Kz1", "@/maison/vrai.Kz1", kCollegue}}, "maison/vrai.Kz1"},
        {"a chain whose second link is a colleague's", 0, 02775, false,
         {{"partage/classe.Kz1", "@/autre/relais.Kz1", kProfesseur},
          {"autre/relais.Kz1", "../maison/vrai.Kz1", kCollegue}},
         nullptr, "@/autre/relais.Kz1", "@/maison/vrai.Kz1"},
        {"a chain through her link and the super-user's in his folder of the group", 0, 02775, false,
         {{"partage/classe.Kz1", "@/autre/relais.Kz1", kProfesseur}, {"autre/relais.Kz1", "../maison/vrai.Kz1", 0}},
         "maison/vrai.Kz1"},
        {"a folder of the path that is a colleague's link", 0, 02775, false,
         {{"partage/sous", "@/maison", kCollegue}}, nullptr, "@/partage/sous", "@/maison", "partage/sous/classe.Kz1"},
        {"a folder of the path that is the link of the folder's owner, a colleague", kCoordinateur, 02775, false,
         {{"partage/sous", "@/maison", kCoordinateur}}, nullptr, "@/partage/sous", "@/maison",
         "partage/sous/classe.Kz1"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        for (const char* d : {"partage", "autre"})
            ASSERT_TRUE(QDir(base + QLatin1Char('/') + QLatin1String(d)).removeRecursively());
        QFile::remove(maison + QStringLiteral("/vrai.Kz1"));
        ASSERT_TRUE(dossier(base + QStringLiteral("/partage"), c.proprietaire, kGroupe, c.mode));
        if (c.acces) {
            ASSERT_TRUE(accesPourUtilisateur(base + QStringLiteral("/partage"), kCollegue));
            ASSERT_EQ(QFileInfo(base + QStringLiteral("/partage")).permissions() & QFile::WriteGroup,
                      QFile::WriteGroup)
                << "the access list's mask shows in the group bits";
        }
        // A second folder of the group, the super-user's.
        ASSERT_TRUE(dossier(base + QStringLiteral("/autre"), 0, kGroupe, 02775));
        const auto avecBase = [this](const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('@'), base); };
        for (const Lien& l : c.liens) {
            const QByteArray lien = QFile::encodeName(base + QLatin1Char('/') + QLatin1String(l.chemin));
            ASSERT_EQ(::symlink(QFile::encodeName(avecBase(l.vers)).constData(), lien.constData()), 0);
            ASSERT_EQ(::lchown(lien.constData(), l.proprietaire, l.proprietaire), 0);
        }
        const QString document = base + QLatin1Char('/') + QLatin1String(c.document);

        const QStringList r = sauverCommeProfesseur(document, maison);

        if (c.ecrit) {
            EXPECT_EQ(texte(r), texte({kEcrit, QString()}));
            EXPECT_EQ(pannes::lire(base + QLatin1Char('/') + QLatin1String(c.ecrit)), QByteArray("nouveau texte"));
        } else {
            const QString cause = S(u"« %1 » est un lien symbolique vers « %2 », posé par un autre utilisateur "
                                    u"dans un dossier partagé ; il n'a pas été suivi")
                                      .arg(avecBase(c.lienRefuse), avecBase(c.versRefuse));
            EXPECT_EQ(texte(r), texte({kRefuse, cause}));
            EXPECT_FALSE(QFileInfo::exists(maison + QStringLiteral("/vrai.Kz1")));
            EXPECT_FALSE(QFileInfo::exists(maison + QStringLiteral("/classe.Kz1")));
        }
        for (const Lien& l : c.liens) {
            const QString lien = base + QLatin1Char('/') + QLatin1String(l.chemin);
            EXPECT_EQ(versDuLien(lien).toStdString(), avecBase(l.vers).toStdString()) << l.chemin;
        }
        // No other file anywhere: her home holds her thesis (and what was written).
        QStringList attendus{QStringLiteral("these.odt")};
        if (c.ecrit)
            attendus << QStringLiteral("vrai.Kz1");
        attendus.sort();
        EXPECT_EQ(texte(pannes::fichiersSous(maison)), texte(attendus));
        for (const char* d : {"partage", "autre"}) {
            for (const QString& nom : pannes::fichiersSous(base + QLatin1Char('/') + QLatin1String(d))) {
                EXPECT_FALSE(nom.startsWith(platform::kPrefixeTemporaire)) << nom.toStdString();
            }
        }
    }
}

// A folder that a colleague owns is his to fill: the group folder that he
// made (1002:2000, 2775), where he takes the teacher's "liste.Kz1" away, and
// a folder of his own (his, 0755: nobody else may write it) that he puts in
// the place of her "cm2" in the school's folder of the group (root:2000,
// 2775), after he renamed hers away. His link leads to a file of hers that
// does not exist yet (her shell's start-up file, her aliases) or to her
// thesis. Her save follows none of them, on a tmpfs and on an ext4 disk:
// nothing is made or changed in her home, the link stays.
TEST_F(LiensPlantes, ALinkInAFolderThatAColleagueOwnsIsNotFollowed)
{
    enum class Dossier { DuCollegue, MisALaPlace };
    for (const disques::Genre genre : {disques::Genre::Tmpfs, disques::Genre::Ext4}) {
        for (const Dossier d : {Dossier::DuCollegue, Dossier::MisALaPlace}) {
            for (const bool existe : {false, true}) {
                SCOPED_TRACE(std::string(disques::nomDuGenre(genre)) +
                             (d == Dossier::DuCollegue ? ", the colleague's folder of the group"
                                                       : ", a folder of his own in place of hers") +
                             (existe ? ", link to her thesis" : ", link to a missing file of hers"));
                const QString point = base + QStringLiteral("/disque");
                std::optional<disques::DisqueDeTest> disque;
                disque.emplace(genre, point, base + QStringLiteral("/image.ext4"));
                if (!disque->monte())
                    std::cout << "[   NOTE   ] " << disque->probleme().toStdString()
                              << ": this case runs on the disk of the test's temporary folder instead\n";
                const QString maisonIci = point + QStringLiteral("/maison");
                ASSERT_TRUE(QDir(maisonIci).removeRecursively());
                ASSERT_TRUE(dossier(maisonIci + QStringLiteral("/Documents"), kProfesseur, kProfesseur, 0700));
                ASSERT_TRUE(dossier(maisonIci, kProfesseur, kProfesseur, 0700));
                const QString theseIci = maisonIci + QStringLiteral("/Documents/these.odt");
                ASSERT_TRUE(fichier(theseIci, "la thèse de la professeure", kProfesseur, kProfesseur, 0600));
                const QString ecole = point + QStringLiteral("/ecole");
                ASSERT_TRUE(QDir(ecole).removeRecursively());
                QString dossierDocument;
                QString nom;
                if (d == Dossier::DuCollegue) {
                    dossierDocument = ecole + QStringLiteral("/partage-collegue");
                    ASSERT_TRUE(dossier(ecole, 0, 0, 0755));
                    ASSERT_TRUE(dossier(dossierDocument, kCollegue, kGroupe, 02775));
                    nom = QStringLiteral("liste.Kz1");
                } else {
                    dossierDocument = ecole + QStringLiteral("/cm2");
                    ASSERT_TRUE(dossier(ecole, 0, kGroupe, 02775));
                    ASSERT_TRUE(dossier(dossierDocument, kProfesseur, kGroupe, 02775));
                    nom = QStringLiteral("classe2.Kz1");
                }
                const QString document = dossierDocument + QLatin1Char('/') + nom;
                // Her document, saved there by her.
                ASSERT_EQ(texte(sauverCommeProfesseur(document, maisonIci)), texte({kEcrit, QString()}));
                ASSERT_EQ(QFileInfo(document).ownerId(), kProfesseur);
                const QString vers = existe ? theseIci
                                            : maisonIci + (d == Dossier::DuCollegue ? QStringLiteral("/.profile")
                                                                                    : QStringLiteral("/.bash_aliases"));
                if (d == Dossier::DuCollegue) {
                    ASSERT_EQ(planter(kCollegue, document, vers).toStdString(), "");
                } else {
                    ASSERT_EQ(remplacerDossier(kCollegue, dossierDocument, nom, vers).toStdString(), "");
                    ASSERT_EQ(QFileInfo(dossierDocument).ownerId(), kCollegue);
                }
                const QStringList maisonAvant = pannes::fichiersSous(maisonIci);

                const QStringList r = sauverCommeProfesseur(document, maisonIci);

                const QString cause = S(u"« %1 » est un lien symbolique vers « %2 », posé par un autre "
                                        u"utilisateur dans un dossier partagé ; il n'a pas été suivi")
                                          .arg(nom, vers);
                EXPECT_EQ(texte(r), texte({kRefuse, cause}));
                EXPECT_EQ(versDuLien(document).toStdString(), vers.toStdString());
                EXPECT_EQ(pannes::lire(theseIci), QByteArray("la thèse de la professeure"));
                EXPECT_EQ(texte(pannes::fichiersSous(maisonIci)), texte(maisonAvant));
                EXPECT_EQ(texte(pannes::contenuDossier(dossierDocument)), nom.toStdString());
                disque.reset();
            }
        }
    }
}
