// A document's Save and Save As against a link that a colleague put under
// its name in a shared folder, leading to a file of the teacher's own: the
// save is refused before anything is asked about that file, with a message
// that names the link and where it leads; nothing is written, and the
// document stays changed. The text export is refused the same way.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "app/Services.h"
#include "documents/EcritureDocument.h"
#include "documents/EmpreinteFichier.h"
#include "documents/ExportQuelvine.h"
#include "support/ExemplesDocuments.h"
#include "support/LiensPlantes.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace liens;

// In a folder of the group (2775), the teacher saved "classe.Kz1", then a
// colleague took it away and left a link of its name: her plain Save
// (Ctrl+S) neither asks whether to replace "classe.Kz1" (which would be her
// thesis) nor makes her shell's start-up file. In a sticky folder (1777),
// he took the name before her first save: her Save As of the new document
// under that name is refused too.
TEST(LiensPlantesDocument, SaveIsRefusedWithoutAQuestionAndTheDocumentStaysChanged)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the folder, the document and the link must belong to other users (1001, "
                        "1002 of group 2000) than the one who runs the tests";
    const struct {
        const char* nom;
        mode_t mode;
        bool documentAvant;   // saved before the colleague came; plain Save then
    } dossiers[] = {{"folder of the group, 2775, plain Save", 02775, true},
                    {"sticky folder, 1777, Save As of a new document", 01777, false}};
    for (const auto& d : dossiers) {
        for (const bool existe : {false, true}) {
            SCOPED_TRACE(std::string(d.nom) + (existe ? ", link to her thesis" : ", link to a missing file of hers"));
            QTemporaryDir racine;
            ASSERT_TRUE(racine.isValid());
            const QString base = QFileInfo(racine.path()).canonicalFilePath();
            ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0755), 0);
            const QString maison = base + QStringLiteral("/maison");
            const QString partage = base + QStringLiteral("/partage");
            ASSERT_TRUE(dossier(maison, kProfesseur, kProfesseur, 0700));
            ASSERT_TRUE(dossier(partage, 0, kGroupe, d.mode));
            const QString these = maison + QStringLiteral("/these.odt");
            const QString profil = maison + QStringLiteral("/.profile");
            ASSERT_TRUE(fichier(these, "la thèse de la professeure", kProfesseur, kProfesseur, 0600));
            const QString document = partage + QStringLiteral("/classe.Kz1");

            exemples::etatListe();
            int dialogues = 0;
            const ChoisirFichier choisir = [&](const QString& nomPropose, const QString&) {
                // The user presses "Enregistrer" on the name proposed.
                ++dialogues;
                return QDir(partage).filePath(nomPropose);
            };
            if (d.documentAvant) {
                // Her document, saved here and hers.
                Services::NomFichierOuvert = QStringLiteral("classe");
                ASSERT_TRUE(Services::EnregistrerFichierQuVi(QStringLiteral("Type1"), true, exemples::pageExemple(),
                                                             choisir)
                                .enregistre());
                ASSERT_EQ(::chown(QFile::encodeName(document).constData(), kProfesseur, kGroupe), 0);
            } else {
                Services::NomFichierOuvert = QStringLiteral("classe");
                Services::CheminFichierOuvert.clear();
            }
            const QString vers = existe ? these : profil;
            ASSERT_EQ(planter(kCollegue, document, vers).toStdString(), "");
            Services::Dirty = true;
            dialogues = 0;

            const pannes::Rapport r = pannes::dansUnEnfant([&] { return devenir(kProfesseur, maison); }, [&] {
                QStringList questions;
                const ResultatEnregistrement e = Services::EnregistrerFichierQuVi(
                    QStringLiteral("Type1"), !d.documentAvant, exemples::pageExemple(), choisir,
                    [&questions](const QString& nomFichier) {
                        questions << nomFichier;
                        return ChoixRemplacement::Remplacer;
                    });
                return QStringList{QString::number(static_cast<int>(e.issue)), e.message,
                                   Services::Dirty ? QStringLiteral("changé") : QStringLiteral("enregistré"),
                                   QString::number(dialogues), questions.join(u'|')};
            });
            ASSERT_TRUE(r.termine) << r.probleme.toStdString();
            const QString message =
                S(u"Le document « classe.Kz1 » n'a pas été enregistré : « classe.Kz1 » est un lien symbolique vers "
                  u"« %1 », posé par un autre utilisateur dans un dossier partagé ; il n'a pas été suivi. Rien n'a "
                  u"été écrit ; enregistrez-le sous un autre nom ou dans un autre dossier.")
                    .arg(vers);
            // A plain Save of a file that the link makes look gone goes
            // through the save dialog, as for any file gone.
            const int dialoguesAttendus = d.documentAvant && existe ? 0 : 1;
            const QString refuse = QString::number(static_cast<int>(IssueEnregistrement::Refuse));
            EXPECT_EQ(texte(r.valeurs), texte({refuse, message, QStringLiteral("changé"),
                                               QString::number(dialoguesAttendus), QString()}));
            EXPECT_EQ(pannes::lire(these), QByteArray("la thèse de la professeure"));
            EXPECT_FALSE(QFileInfo::exists(profil));
            EXPECT_EQ(texte(pannes::contenuDossier(maison)), "these.odt");
            EXPECT_EQ(versDuLien(document).toStdString(), vers.toStdString());
            EXPECT_EQ(texte(pannes::contenuDossier(partage)), "classe.Kz1");
        }
    }
    testsupport::resetSharedState();
}

// The text export of a grid into the folder of the group, where a colleague
// left a link under the export's name: refused the same way, its message
// naming the link, nothing written where it leads.
TEST(LiensPlantesDocument, TextExportRefusesALinkThatAColleaguePlanted)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the folder and the link must belong to other users (1002 of group 2000) than "
                        "the one who exports";
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const QString base = QFileInfo(racine.path()).canonicalFilePath();
    ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0755), 0);
    const QString maison = base + QStringLiteral("/maison");
    const QString partage = base + QStringLiteral("/partage");
    ASSERT_TRUE(dossier(maison, 0, 0, 0700));
    ASSERT_TRUE(dossier(partage, kCoordinateur, kGroupe, 02775));
    const QString export_ = partage + QStringLiteral("/Grille.txt");
    const QString vers = maison + QStringLiteral("/.bash_aliases");
    ASSERT_EQ(planter(kCollegue, export_, vers).toStdString(), "");
    exemples::etatQuelvine();

    const ResultatEcriture e = ExporterQuelvineVers(export_);

    EXPECT_FALSE(e.ecrit);
    EXPECT_EQ(e.message.toStdString(),
              S(u"Le fichier « Grille.txt » n'a pas pu être écrit : « Grille.txt » est un lien symbolique vers « %1 », "
                u"posé par un autre utilisateur dans un dossier partagé ; il n'a pas été suivi.")
                  .arg(vers)
                  .toStdString());
    EXPECT_EQ(texte(pannes::contenuDossier(maison)), "");
    EXPECT_EQ(versDuLien(export_).toStdString(), vers.toStdString());
    testsupport::resetSharedState();
}

// Whether another program changed the document is judged on the file that a
// save of its path would replace, reached by the writer's walk: between the
// save's look at the links and that comparison, a colleague who swaps the
// document's name for his link to a file of hers (a different one) gets no
// question about « classe.Kz1 » out of her, and the comparison reads nothing
// of hers through his link. Her own link to her file changed by another
// program is still found out.
TEST(LiensPlantesDocument, TheComparisonWithTheSavedFileNeverReadsThroughAColleaguesLink)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the folder and the link must belong to other users (1001, 1002 of group 2000) "
                        "than the one who runs the tests";
    for (const bool sonLien : {false, true}) {
        SCOPED_TRACE(sonLien ? "her own link" : "a colleague's link");
        QTemporaryDir racine;
        ASSERT_TRUE(racine.isValid());
        const QString base = QFileInfo(racine.path()).canonicalFilePath();
        ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0755), 0);
        const QString maison = base + QStringLiteral("/maison");
        const QString partage = base + QStringLiteral("/partage");
        ASSERT_TRUE(dossier(maison, kProfesseur, kProfesseur, 0700));
        ASSERT_TRUE(dossier(partage, 0, kGroupe, 02775));
        const QString these = maison + QStringLiteral("/these.odt");
        ASSERT_TRUE(fichier(these, "la thèse de la professeure", kProfesseur, kProfesseur, 0600));
        const QString document = partage + QStringLiteral("/classe.Kz1");
        // The document as she saved it last.
        Documents::retenirEcriture(document, "le document enregistré");
        if (sonLien) {
            ASSERT_EQ(::symlink(QFile::encodeName(these).constData(), QFile::encodeName(document).constData()), 0);
            ASSERT_EQ(::lchown(QFile::encodeName(document).constData(), kProfesseur, kGroupe), 0);
        } else {
            ASSERT_EQ(planter(kCollegue, document, these).toStdString(), "");
        }

        const pannes::Rapport r = pannes::dansUnEnfant([&] { return devenir(kProfesseur, maison); }, [&] {
            return QStringList{Documents::modifieParAilleurs(document) ? QStringLiteral("changé")
                                                                       : QStringLiteral("pas changé"),
                               QString::number(Documents::empreinteDuFichier(document).taille)};
        });

        ASSERT_TRUE(r.termine) << r.probleme.toStdString();
        const qsizetype taille = QByteArray("la thèse de la professeure").size();
        EXPECT_EQ(texte(r.valeurs), sonLien ? texte({QStringLiteral("changé"), QString::number(taille)})
                                            : texte({QStringLiteral("pas changé"), QStringLiteral("-1")}));
    }
    testsupport::resetSharedState();
}
