// Where the file dialogs open, driven through the windows as a user drives
// them: the folder of the document being worked on, proposing its own file,
// else the folder last chosen in a file dialog during the run. The dialogs
// are answered as a user who presses "Enregistrer" at once, and shown for
// real (offscreen) to read the folder they display.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include "app/Services.h"
#include "app/ui/FenetrePrincipale.h"
#include "documents/ui/ChargementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/ui/Dialogs.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/ReserveQuelvine.h"
#include "support/DialoguesReels.h"
#include "support/EtatFenetres.h"
#include "support/ReponsesDialogues.h"
#include "support/TestSupport.h"

using Dialogs::Demande;

namespace {

QString canonique(const QString& chemin) { return QFileInfo(chemin).canonicalFilePath(); }

class DossiersDialogues : public ::testing::Test, protected testsupport::ReponsesDialogues {
protected:
    DossiersDialogues() : ReponsesDialogues(1)  // "Non"
    {
        enregistrerCommePropose = true;
    }

    void SetUp() override
    {
        ASSERT_TRUE(racine.isValid());
        for (const char* d : {"A", "B", "C"})
            ASSERT_TRUE(QDir(racine.path()).mkpath(QString::fromLatin1(d)));
        demarrer();
    }
    void TearDown() override
    {
        setFinBoucle({});
        testsupport::fermerUneAUne();
        Dialogs::setResponder({});
        Dialogs::oublierDernierDossier();
        Services::ListeMots().deleteAllRows();
        testsupport::resetSharedState();
    }

    // A new run of the program: no window, no folder chosen yet.
    void demarrer()
    {
        testsupport::fermerUneAUne();
        testsupport::detruireTout();
        testsupport::demarrerFenetres();
        Dialogs::oublierDernierDossier();
        demandes.clear();
        cheminOuvrir.clear();
        repondreAuxDialogues();
    }

    QString dossier(const char* nom) const { return QDir(racine.path()).filePath(QString::fromLatin1(nom)); }
    QString fichier(const char* dossierNom, const char* nom) const
    {
        return QDir(dossier(dossierNom)).filePath(QString::fromLatin1(nom));
    }

    // A list typed and saved through "Enregistrer sous" into `chemin` (the
    // user goes to its folder in the dialog), then "Nouveau".
    void listeEnregistree(const QString& chemin, const QString& texte)
    {
        FntrEntreeMots* e = FntrEntreeMots::instance();
        FntrEntreeMots::montrer();
        e->setTexte(texte);
        e->BtnRecopier->click();
        Dialogs::setResponder([chemin](const Demande&) {
            Dialogs::Reponses r;
            r.chemin = chemin;
            return r;
        });
        e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
        repondreAuxDialogues();
        ASSERT_TRUE(QFile::exists(chemin));
        ASSERT_FALSE(Services::Dirty);
        e->chooseMenu(QStringLiteral("FichierNouveau"));
        ASSERT_TRUE(e->texte().isEmpty());
    }

    // Liste.Kz1 saved in A, then Autre.Kz1 in C: the last folder chosen is C.
    void deuxListes()
    {
        listeEnregistree(fichier("A", "Liste.Kz1"), QStringLiteral("chat\nchien\ncheval\nsouris\nlapin"));
        listeEnregistree(fichier("C", "Autre.Kz1"), QStringLiteral("rouge\nvert\nbleu\njaune\nblanc"));
        ASSERT_EQ(canonique(Dialogs::dernierDossier()), canonique(dossier("C")));
    }

    std::vector<Demande> sauvegardes() const { return demandesDu(Demande::Genre::EnregistrerFichier); }

    QTemporaryDir racine;
};

} // namespace

// A changed list opened from folder A (from the desktop, while the last
// folder chosen in a dialog is C), saved with "Enregistrer sous" or from the
// quit prompt's "Oui": the dialog opens in A and proposes the list's own
// name, so that pressing "Enregistrer" writes the opened file.
TEST_F(DossiersDialogues, SavingAChangedDocumentStartsInItsFolderWithItsName)
{
    const struct {
        const char* nom;
        std::function<void(FntrEntreeMots*)> commande;
    } cas[] = {
        {"Enregistrer sous", [](FntrEntreeMots* e) {
             e->chooseMenu(QStringLiteral("FichierEnregistrersous"));
         }},
        {"Quitter, Oui", [this](FntrEntreeMots* e) {
             bouton = 0;
             setFinBoucle([] {});
             e->chooseMenu(QStringLiteral("FileQuit"));
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        demarrer();
        bouton = 1;
        deuxListes();
        ASSERT_TRUE(Documents::ouvrirFichierDocument(fichier("A", "Liste.Kz1")));
        FntrEntreeMots* e = FntrEntreeMots::instance();
        ASSERT_EQ(e->windowTitle(), QStringLiteral("Liste"));
        e->setTexte(e->texte() + QStringLiteral("\nmouton"));
        e->BtnRecopier->click();
        ASSERT_TRUE(Services::Dirty);
        demandes.clear();

        c.commande(e);
        const std::vector<Demande> s = sauvegardes();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(canonique(s[0].dossier).toStdString(), canonique(dossier("A")).toStdString());
        EXPECT_EQ(s[0].nomPropose, QStringLiteral("Liste.Kz1"));
        // "Enregistrer" wrote the file that was opened, and nothing elsewhere.
        QFile f(fichier("A", "Liste.Kz1"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("mouton"));
        EXPECT_FALSE(QFile::exists(fichier("C", "Liste.Kz1")));
        EXPECT_FALSE(Services::Dirty);
        setFinBoucle({});
    }
}

// A list opened from folder B through "Ouvrir", then "Nouveau" and a new
// list never saved: the quit prompt's "Oui" opens the save dialog in B, the
// last folder chosen, proposing "Sans titre.Kz1".
TEST_F(DossiersDialogues, SavingANewListStartsInTheLastFolderChosen)
{
    listeEnregistree(fichier("B", "Doc.Kz1"), QStringLiteral("chat\nchien\ncheval\nsouris"));
    listeEnregistree(fichier("C", "Autre.Kz1"), QStringLiteral("rouge\nvert\nbleu\njaune"));
    FntrEntreeMots* e = FntrEntreeMots::instance();
    cheminOuvrir = fichier("B", "Doc.Kz1");
    e->chooseMenu(QStringLiteral("FichierOuvrir"));
    e = FntrEntreeMots::instance();
    ASSERT_EQ(e->windowTitle(), QStringLiteral("Doc"));
    const std::vector<Demande> ouvertures = [&] {
        std::vector<Demande> o;
        for (const Demande& d : demandes)
            if (d.genre == Demande::Genre::OuvrirFichier)
                o.push_back(d);
        return o;
    }();
    // The open dialog itself started in the folder of the list on the screen.
    ASSERT_EQ(ouvertures.size(), 1u);
    EXPECT_EQ(canonique(ouvertures[0].dossier).toStdString(), canonique(dossier("C")).toStdString());

    e->chooseMenu(QStringLiteral("FichierNouveau"));
    e->setTexte(QStringLiteral("loup\nrenard\nours\nlynx"));
    e->BtnRecopier->click();
    demandes.clear();
    bouton = 0;
    setFinBoucle([] {});
    e->chooseMenu(QStringLiteral("FileQuit"));
    const std::vector<Demande> s = sauvegardes();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(canonique(s[0].dossier).toStdString(), canonique(dossier("B")).toStdString());
    EXPECT_EQ(s[0].nomPropose, QStringLiteral("Sans titre.Kz1"));
    EXPECT_TRUE(QFile::exists(fichier("B", "Sans titre.Kz1")));
}

// After a restart, before any document: the first open dialog starts in the
// user's documents folder, or the home folder when there is none, never in
// the folder the program was started from.
TEST_F(DossiersDialogues, WithoutADocumentTheOpenDialogStartsInTheUsersDocuments)
{
    const QString maison = QDir::homePath();
    const QString documents = QDir(maison).filePath(QStringLiteral("Documents"));
    const QString lancement = QDir::currentPath();
    const bool documentsExistait = QFileInfo(documents).isDir();
    for (const bool avecDocuments : {true, false}) {
        SCOPED_TRACE(avecDocuments);
        if (avecDocuments)
            ASSERT_TRUE(QDir().mkpath(documents));
        else if (!documentsExistait)
            QDir(documents).removeRecursively();
        if (!avecDocuments && QFileInfo(documents).isDir())
            continue;  // the home holds a documents folder of its own
        // Started from another folder, as scripts/run starts it from the sources.
        ASSERT_TRUE(QDir::setCurrent(dossier("B")));
        demarrer();
        ASSERT_TRUE(Services::CheminFichierOuvert.isEmpty());
        ASSERT_TRUE(Services::DossierFichierOuvert.isEmpty());
        FntrEntreeMots::montrer();
        FntrEntreeMots::instance()->FichierOuvrir_Action();
        QDir::setCurrent(lancement);
        const std::vector<Demande> ouvertures = demandesDu(Demande::Genre::OuvrirFichier);
        ASSERT_EQ(ouvertures.size(), 1u);
        EXPECT_EQ(canonique(ouvertures[0].dossier).toStdString(),
                  canonique(avecDocuments ? documents : maison).toStdString());
    }
    if (!documentsExistait)
        QDir(documents).removeRecursively();
}

// The real dialogs, shown offscreen: the folder they display and, for the
// save dialog, the name filled in.
TEST_F(DossiersDialogues, RealDialogsShowTheDocumentsFolder)
{
    const struct {
        const char* nom;
        std::function<void()> commande;
        const char* dossierAttendu;
        const char* nomAttendu;  // the save dialog's name field
        const char* capture;
    } cas[] = {
        {"Enregistrer sous", [] { FntrEntreeMots::instance()->FichierEnregistrersous_Action(); }, "A", "Liste.Kz1",
         "dialogue-enregistrer-dossier-document.png"},
        {"Ouvrir", [] { FntrEntreeMots::instance()->FichierOuvrir_Action(); }, "A", nullptr, nullptr},
        {"Image", [] {
             FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
             testsupport::faireReserve(q);
             q->BtnImage_Action();
         }, "A", nullptr, nullptr},
        {"Image beside the grid's picture", [this] {
             FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
             testsupport::faireReserve(q);
             Services::CheminFichierImage = fichier("B", "dessin.png");
             q->BtnImage_Action();
         }, "B", nullptr, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        demarrer();
        deuxListes();
        ASSERT_TRUE(Documents::ouvrirFichierDocument(fichier("A", "Liste.Kz1")));
        Services::Dirty = false;
        Dialogs::setResponder({});
        QString vuDossier, vuNom;
        const bool montre = testsupport::pendantDialogue<QFileDialog>(c.commande, [&](QFileDialog* d) {
            vuDossier = d->directory().absolutePath();
            vuNom = QFileInfo(d->selectedFiles().value(0)).fileName();
            if (c.capture)
                d->grab().save(testsupport::outputPath(QString::fromLatin1(c.capture)));
        });
        ASSERT_TRUE(montre);
        EXPECT_EQ(canonique(vuDossier).toStdString(), canonique(dossier(c.dossierAttendu)).toStdString());
        if (c.nomAttendu) {
            EXPECT_EQ(vuNom.toStdString(), c.nomAttendu);
        }
        repondreAuxDialogues();
    }
}
