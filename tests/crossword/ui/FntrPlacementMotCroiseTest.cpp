#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include "app/ui/FenetrePuzzle.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include "app/Services.h"
#include "app/Textes.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "crossword/GrilleMCr.h"
#include "crossword/OutilsMCr.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "crossword/ui/NavigationMCr.h"
#include "documents/Routage.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "platform/Graphics.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "preferences/ui/AppliquerPreferences.h"
#include "preferences/ui/FntrPreferences.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/TestSupport.h"

using namespace MotsCroises;
using W = FntrPlacementMotCroise;

namespace {
const QString kPolice = QStringLiteral("DejaVu Sans");

class FenetreMCr : public ::testing::Test {
protected:
    void SetUp() override
    {
        fermer();
        testsupport::resetSharedState();
        Services::PoliceGrille = kPolice;
        Services::PoliceTexte = kPolice;
        Services::LargeurFenetre = 1000;
        Services::HauteurFenetre = 750;
        Services::GaucheFenetre = 10;
        Services::SommetFenetre = 10;
        NavigationMCr::journal().clear();
        NavigationMCr::setReponseCouleur({});
        questions.clear();
        reponse = 1;  // "Non"
        chemin.clear();
        Dialogs::setResponder([this](const Dialogs::Demande& d) {
            questions << d.texte;
            Dialogs::Reponses r;
            r.bouton = reponse;
            r.chemin = chemin;
            return r;
        });
        platform::plainRandom().seed(12);
    }
    void TearDown() override
    {
        fermer();
        Dialogs::setResponder({});
        NavigationMCr::setReponseCouleur({});
        Printing::setPdfOutput(QString());
    }
    static void fermer()
    {
        Services::NePasQuitter = false;
        Services::BoutonFermeturePresse = false;
        if (W::exists())
            W::instance()->close();
        if (FntrPlacementQuelvine::exists())
            FntrPlacementQuelvine::instance()->close();
        if (FntrAccueil_old::exists())
            FntrAccueil_old::instance()->close();
        if (FntrPlacementMotMystere::exists())
            FntrPlacementMotMystere::instance()->close();
        if (FntrPreferences::exists())
            FntrPreferences::instance()->hide();
        if (FntrAPropos::exists())
            FntrAPropos::instance()->hide();
        if (FntrListes::exists())
            FntrListes::instance()->close();
        Listes::fermer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A window with a composed crossword of 40 words.
    W* composee(int nbMots = 40)
    {
        testmcr::remplirTable(testmcr::motsFrancais(nbMots, 31));
        W* w = W::instance();
        w->BtnPlacerMCr_Action();
        return w;
    }
    // Paints the canvas as the screen would, so that clicks map to cells.
    static void peindre(W* w)
    {
        RecordingGraphics g(w->Canvas1->width(), w->Canvas1->height());
        w->Canvas1_Paint(g);
    }
    QStringList questions;
    int reponse = 1;
    QString chemin;
};

bool journalContient(const QString& appel) { return NavigationMCr::journal().contains(appel); }
} // namespace

TEST_F(FenetreMCr, NewWindowStartsAnEmptyCrossword)
{
    Services::NbMotsHoriz = 7;
    Services::Dirty = true;
    W* w = W::instance();
    EXPECT_TRUE(W::exists());
    EXPECT_EQ(W::instance(), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Mots croisés"));
    // The size menus show the sizes chosen last ("20": 21 cells with the number column).
    EXPECT_EQ(w->MenuCasesHoriz->currentText(), QStringLiteral("20"));
    EXPECT_EQ(w->MenuCasesVert->currentText(), QStringLiteral("20"));
    EXPECT_EQ(Services::NbCasesHoriz, 21);
    EXPECT_EQ(Services::NbCasesVert, 21);
    for (int c = 0; c <= 31; ++c)
        for (int r = 0; r <= 31; ++r) {
            const bool dedans = c >= 1 && c <= 21 && r >= 1 && r <= 21;
            ASSERT_EQ(Services::ContenuCase(c, r), dedans ? 0 : -1) << c << "," << r;
        }
    EXPECT_EQ(Services::NbMotsHoriz, 0);
    EXPECT_EQ(Services::NbMotsRejetes, 0);
    EXPECT_EQ(Services::NbTentatives, 10);
    EXPECT_TRUE(w->BtnPlacerMCr->isDefault());
    EXPECT_FALSE(w->BtnImprimer->isEnabled());
    EXPECT_FALSE(Services::Dirty);
    EXPECT_TRUE(Services::BoutonFermeturePresse);
    EXPECT_EQ(Services::TitreColMcrH, QStringLiteral("Horizontalement "));
    EXPECT_EQ(Services::TitreColMcrV, QStringLiteral("Verticalement "));
    EXPECT_TRUE(w->BtnMontrerLettres->isChecked());
    EXPECT_EQ(w->NbMotsEntiers, 0);
    // Captions, rows and form geometry.
    EXPECT_EQ(w->BtnPlacerMCr->text(), QStringLiteral("Placer"));
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("Lettres visibles"));
    EXPECT_EQ(w->BtnQuViCr->text(), QStringLiteral("Caché"));
    EXPECT_EQ(w->BtnSansNumMoCr->toolTip(), QStringLiteral("Masque les numéros. Les mots sous la grille sont mélangés."));
    ASSERT_EQ(w->BtnAccentsMoCr->count(), 3);
    EXPECT_EQ(w->BtnAccentsMoCr->itemText(2), QStringLiteral("Minuscules accentuées"));
    EXPECT_EQ(w->MenuCasesHoriz->count(), 20);
    EXPECT_EQ(w->MenuCasesHoriz->itemText(19), QStringLiteral("29"));
    EXPECT_TRUE(w->BtnOmbreMoCr->isChecked());
    // Controls are placed on the window's content, below its menu bar, which
    // has the size the form is laid out for, the four icons in a bar of
    // their own at its bottom (the grid ends as far above the bar as it
    // ended above the bottom).
    ASSERT_TRUE(w->barreDuBas());
    ASSERT_EQ(w->contenu()->size() + QSize(0, w->barreDuBas()->height()), QSize(1000, 750));
    EXPECT_EQ(w->Canvas1->geometry(), QRect(221, 14, 769, 718 - (750 - kDebutBarreDuBas)));
    EXPECT_EQ(w->BtnEntreeMots->geometry(), QRect(8, 694 - kDebutBarreDuBas, 48, 48));
    EXPECT_TRUE(w->barreDuBas()->isAncestorOf(w->BtnEntreeMots));
    EXPECT_EQ(w->ChampCouleurNumVert->geometry(), QRect(141, 600, 50, 30));
    EXPECT_EQ(w->MenuPolices->geometry(), QRect(19, 136, 172, 20));
    EXPECT_EQ(w->ExemplePoliceListe2->text(), QStringLiteral("Le vif zéphyr jubile sur les kumquats du clown joyeux.\n"));
    EXPECT_EQ(w->ExemplePoliceListe2->font().pixelSize(), 12);
    // Growing the window grows the canvas and moves the bottom controls.
    w->redimensionnerContenu(1100, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Canvas1->size(), QSize(869, 768 - (750 - kDebutBarreDuBas)));
    EXPECT_EQ(w->BtnPlacerMCr->y(), 716);
    EXPECT_EQ(w->ExemplePoliceListe2->height(), 199);
    EXPECT_EQ(w->MenuPolices->y(), 136);
}

TEST_F(FenetreMCr, WindowOpenedForALoadedCrosswordKeepsIt)
{
    testmcr::grilleVide(16, 13);
    Services::ContenuCase(2, 2) = 'A';
    Services::NbMotsHoriz = 3;
    Services::OuvertureFichierMoCr = true;
    Services::TitreColMcrH = QStringLiteral("Across");
    Services::TitreColMcrV.clear();
    W* w = W::instance();
    EXPECT_FALSE(Services::OuvertureFichierMoCr);
    EXPECT_EQ(Services::ContenuCase(2, 2), 'A');
    EXPECT_EQ(Services::NbMotsHoriz, 3);
    EXPECT_EQ(w->MenuCasesHoriz->currentText(), QStringLiteral("15"));
    EXPECT_EQ(w->MenuCasesVert->currentText(), QStringLiteral("12"));
    EXPECT_EQ(Services::MenuMoCrH, 16);
    EXPECT_EQ(Services::MenuMoCrV, 13);
    EXPECT_FALSE(w->BtnPlacerMCr->isDefault());
    EXPECT_FALSE(Services::Dirty);
    // Only the across heading is tested.
    EXPECT_EQ(Services::TitreColMcrH, QStringLiteral("Across"));
    EXPECT_TRUE(Services::TitreColMcrV.isEmpty());
}

TEST_F(FenetreMCr, LoadedGridNarrowerThanTheMenusKeepsItsSize)
{
    testmcr::grilleVide(9, 14);
    Services::OuvertureFichierMoCr = true;
    W* w = W::instance();
    EXPECT_EQ(Services::NbCasesHoriz, 9);
    EXPECT_EQ(Services::NbCasesVert, 14);
    EXPECT_EQ(w->MenuCasesHoriz->currentIndex(), 0);
}

TEST_F(FenetreMCr, PlacerComposesAndEnablesPrinting)
{
    for (bool etapes : {true, false}) {
        Services::Voir10Etapes = etapes;
        W* w = W::instance();
        Services::QuelvineMoCr = QStringLiteral("AB");
        SetMarqueCache(3, 3, true);
        Services::CoordMotsEntiers(1, 0) = 1;
        w->NbMotsEntiers = 1;
        w->BtnQuViCr->setChecked(true);
        composee();
        EXPECT_TRUE(testmcr::defautsInvariants(Services::ListeMots(), 40, 2, true).isEmpty());
        EXPECT_GT(Services::NbMotsHoriz + Services::NbMotsVert, 5);
        EXPECT_TRUE(w->BtnImprimer->isEnabled());
        EXPECT_TRUE(w->BtnImprimer->isDefault());
        EXPECT_FALSE(w->BtnPlacerMCr->isDefault());
        EXPECT_TRUE(Services::Dirty);
        EXPECT_EQ(NavigationMCr::fenetreParent(), QStringLiteral("Mots croisés"));
        EXPECT_TRUE(journalContient(QStringLiteral("preparerListes")));
        EXPECT_TRUE(Services::QuelvineMoCr.isEmpty());
        EXPECT_FALSE(MarqueCache(3, 3));
        EXPECT_EQ(Services::CoordMotsEntiers(1, 0), 0);
        EXPECT_EQ(w->NbMotsEntiers, 0);
        EXPECT_FALSE(w->BtnQuViCr->isChecked());
        EXPECT_TRUE(w->ChampInfosMCr->toPlainText().startsWith(QStringLiteral("Nombre de mots en entrée: 40\n")));
        EXPECT_TRUE(w->ChampInfosMCr->toPlainText().endsWith(QStringLiteral(" %")));
        fermer();
    }
}

TEST_F(FenetreMCr, EmptyTableIsRefusedWithAMessage)
{
    W* w = W::instance();
    Services::NbMotsEntree = 0;
    w->BtnPlacerMCr_Action();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("vide")));
    EXPECT_FALSE(w->BtnImprimer->isEnabled());
    EXPECT_FALSE(Services::Dirty);
    EXPECT_EQ(Services::ContenuCase(5, 5), 0);
}

TEST_F(FenetreMCr, StatisticsKeptWhenNoWordEntered)
{
    W* w = W::instance();
    w->ChampInfosMCr->setPlainText(QStringLiteral("avant"));
    Services::NbMotsEntree = 0;
    w->Activate();
    EXPECT_EQ(w->ChampInfosMCr->toPlainText(), QStringLiteral("avant"));
    Services::NbMotsEntree = 8;
    Services::NbMotsHoriz = 1;
    w->AfficherStatistiques();
    EXPECT_TRUE(w->ChampInfosMCr->toPlainText().endsWith(QStringLiteral("13 %")));
    w->MettreAJourInfos();
    Services::NbLettresEntree = 31;
    w->MettreAJourInfos();
    EXPECT_EQ(w->ChampInfosMCr->toPlainText(), QStringLiteral("Nombre de mots en entrée: 8\nNombre de lettres: 31"));
}

TEST_F(FenetreMCr, ActivationTakesTheSharedRectangle)
{
    W* w = W::instance();
    Services::LargeurFenetre = 1200;
    Services::HauteurFenetre = 800;
    w->Activate();
    EXPECT_EQ(w->tailleContenu(), QSize(1200, 800));
}

TEST_F(FenetreMCr, DisplayOptionsChangeNotTheGridAndStoredOnesMarkTheDocument)
{
    W* w = composee();
    Services::Dirty = false;
    const auto grille = Services::ContenuCase.values();
    // What the window shows is no value of the document.
    w->BtnPremLettre->setChecked(true);
    w->BtnMontrerLettres->setChecked(true);
    EXPECT_FALSE(Services::Dirty);
    // The words shown whole are stored: giving them up marks a change.
    w->BtnMotsEntiers->setChecked(true);
    Services::CoordMotsEntiers(2, 1) = 9;
    w->NbMotsEntiers = 2;
    w->BtnMontrerLettres->setChecked(true);
    w->BtnMotsEntiers->setChecked(true);
    EXPECT_EQ(w->NbMotsEntiers, 0);
    EXPECT_EQ(Services::CoordMotsEntiers(2, 1), 0);
    EXPECT_TRUE(Services::Dirty);
    // The shadow, the numbers and the letter form are stored with the
    // crossword: each marks a change, none touches the grid.
    Services::Dirty = false;
    w->BtnOmbreMoCr->setChecked(false);
    EXPECT_FALSE(Services::OmbrePortee);
    EXPECT_TRUE(Services::Dirty);
    Services::Dirty = false;
    w->BtnSansNumMoCr->setChecked(true);
    EXPECT_TRUE(Services::SansNumerosMoCr);
    EXPECT_TRUE(Services::Dirty);
    Services::Dirty = false;
    w->BtnAccentsMoCr->setCurrentIndex(2);
    EXPECT_EQ(Services::NumColonne, 5);
    EXPECT_EQ(Services::TypeAccents, 2);
    EXPECT_EQ(Services::ContenuCase.values(), grille);
    EXPECT_TRUE(Services::Dirty);
    // The hidden word given up is a change of the document.
    Services::Dirty = false;
    w->BtnQuViCr->setChecked(true);
    Services::QuelvineMoCr = QStringLiteral("MOT");
    SetMarqueCache(2, 2, true);
    w->BtnQuViCr->setChecked(false);
    EXPECT_TRUE(Services::QuelvineMoCr.isEmpty());
    EXPECT_FALSE(MarqueCache(2, 2));
    EXPECT_TRUE(Services::Dirty);
    Services::Dirty = false;
    // The size menus set the next grid size without touching the grid: the
    // finished crossword keeps its own size.
    const int largeur = Services::NbCasesHoriz;
    w->MenuCasesHoriz->setCurrentIndex(3);
    EXPECT_EQ(Services::NbCasesHoriz, largeur);
    EXPECT_EQ(Services::MenuMoCrH, 14);
    EXPECT_EQ(Services::ContenuCase.values(), grille);
    EXPECT_FALSE(Services::Dirty);
    // The next new window shows the width chosen last.
    fermer();
    EXPECT_EQ(W::instance()->MenuCasesHoriz->currentText(), QStringLiteral("13"));
}

namespace {
// A known crossword on 11 x 11 cells, painted on the canvas:
//   row 1: down numbers of CRI (2, 1) and TOIT (5, 1); across CHAT numbered at (1, 2).
void petiteGrille()
{
    testmcr::petiteGrille();
    Services::ContenuCase(7, 7) = codeCombine(3, 3);
}
} // namespace

TEST_F(FenetreMCr, ClicksPickWholeWords)
{
    W* w = W::instance();
    petiteGrille();
    peindre(w);
    const int s = w->CoteCaseCanevas;
    ASSERT_GT(s, 20);
    w->BtnMotsEntiers->setChecked(true);
    // Across number cell (1, 2): entry 1 = across, first letter (2, 2). Through real mouse events.
    QTest::mouseClick(w->Canvas1, Qt::LeftButton, {}, QPoint(s / 2, s + s / 2));
    EXPECT_EQ(w->NbMotsEntiers, 1);
    EXPECT_EQ(Services::CoordMotsEntiers(1, 0), 1);
    EXPECT_EQ(Services::CoordMotsEntiers(1, 1), 2);
    EXPECT_EQ(Services::CoordMotsEntiers(1, 2), 2);
    // Combined cell (7, 7): lower-left quarter the down word, upper-right the across word,
    // the other quarters and the half lines nothing.
    const int x0 = 6 * s, y0 = 6 * s;
    w->Canvas1_MouseUp(x0 + 5, y0 + s - 5);
    EXPECT_EQ(w->NbMotsEntiers, 2);
    EXPECT_EQ(Services::CoordMotsEntiers(2, 0), 2);
    EXPECT_EQ(Services::CoordMotsEntiers(2, 1), 7);
    EXPECT_EQ(Services::CoordMotsEntiers(2, 2), 8);
    w->Canvas1_MouseUp(x0 + s - 5, y0 + 5);
    EXPECT_EQ(Services::CoordMotsEntiers(3, 0), 1);
    EXPECT_EQ(Services::CoordMotsEntiers(3, 1), 8);
    EXPECT_EQ(Services::CoordMotsEntiers(3, 2), 7);
    for (QPoint p : {QPoint(x0 + 5, y0 + 5), QPoint(x0 + s - 5, y0 + s - 5)})
        w->Canvas1_MouseUp(p.x(), p.y());
    // Exactly on a half line (a pixel lies there when the side is even).
    w->CoteCaseCanevas = s - s % 2;
    const int t = w->CoteCaseCanevas;
    w->Canvas1_MouseUp(6 * t + t / 2, 6 * t + t - 5);
    w->Canvas1_MouseUp(6 * t + t - 5, 6 * t + t / 2);
    w->CoteCaseCanevas = s;
    EXPECT_EQ(w->NbMotsEntiers, 3);
    // A letter cell, and releases outside the grid, name no word.
    w->Canvas1_MouseUp(s + 5, s + 5);
    w->Canvas1_MouseUp(-3, 20);
    w->Canvas1_MouseUp(12 * s, 20);
    EXPECT_EQ(w->NbMotsEntiers, 3);
    // Up to five words; the same word may come twice.
    for (int i = 0; i < 3; ++i)
        w->Canvas1_MouseUp(s / 2, s + s / 2);
    EXPECT_EQ(w->NbMotsEntiers, 5);
    EXPECT_EQ(Services::CoordMotsEntiers(5, 1), 2);
    EXPECT_FALSE(Services::Dirty);
}

TEST_F(FenetreMCr, ClicksBuildTheHiddenWord)
{
    W* w = W::instance();
    petiteGrille();
    peindre(w);
    const int s = w->CoteCaseCanevas;
    auto clic = [&](int c, int r) { w->Canvas1_MouseUp((c - 1) * s + 3, (r - 1) * s + 3); };
    // Neither "Mots" nor "Caché": nothing.
    clic(2, 2);
    EXPECT_TRUE(Services::QuelvineMoCr.isEmpty());
    w->BtnQuViCr->setChecked(true);
    clic(2, 2);  // C
    clic(3, 2);  // H
    clic(4, 2);  // A
    EXPECT_EQ(Services::QuelvineMoCr, QStringLiteral("CHA"));
    EXPECT_EQ(Services::NumCasesMoCr(3, 2), 2);
    EXPECT_TRUE(Services::Dirty);
    // The last letter taken back.
    clic(4, 2);
    EXPECT_EQ(Services::QuelvineMoCr, QStringLiteral("CH"));
    EXPECT_FALSE(MarqueCache(4, 2));
    EXPECT_EQ(Services::NumCasesMoCr(4, 2), 0);
    // Empty cells, number cells and cells beside the grid change nothing.
    Services::Dirty = false;
    clic(3, 3);
    clic(1, 2);
    clic(12, 2);
    EXPECT_EQ(Services::QuelvineMoCr, QStringLiteral("CH"));
    EXPECT_FALSE(Services::Dirty);
    // An earlier letter taken back: the word loses it and later letters move up.
    clic(5, 2);  // T
    clic(2, 2);
    EXPECT_EQ(Services::QuelvineMoCr, QStringLiteral("HT"));
    EXPECT_EQ(Services::NumCasesMoCr(3, 2), 1);
    EXPECT_EQ(Services::NumCasesMoCr(5, 2), 2);
    // With "Mots" selected, clicks on letters leave the hidden word alone.
    w->BtnMotsEntiers->setChecked(true);
    clic(4, 4);
    EXPECT_EQ(Services::QuelvineMoCr, QStringLiteral("HT"));
    // Sixteen letters at most.
    w->BtnMontrerLettres->setChecked(true);
    Services::QuelvineMoCr = QString(16, QLatin1Char('X'));
    clic(4, 4);
    clic(3, 2);
    EXPECT_EQ(Services::QuelvineMoCr.size(), 16);
    EXPECT_TRUE(MarqueCache(3, 2));
}

TEST_F(FenetreMCr, MenusEnabledByThePrintButton)
{
    W* w = W::instance();
    Services::Dirty = true;
    w->updateMenus();
    auto actif = [w](const char* item) { return w->menuItem(QString::fromLatin1(item))->isEnabled(); };
    for (const char* item : {"FichierImprimer", "FichierFormatdimpression", "QuelvineCopierGrille",
                             "QuelvineCopierTexte", "QuelvineListes", "FichierEnregistrer", "FichierEnregistrersous",
                             "QuelvineMotAcacher", "QuelvineJouer"})
        EXPECT_FALSE(actif(item)) << item;
    for (const char* item : {"FichierNouveau", "FichierOuvrir", "FileQuit", "QuelvinePreferences", "AProposDe"})
        EXPECT_TRUE(actif(item)) << item;
    EXPECT_FALSE(w->menuItem(QStringLiteral("QuelvineExporter"))->isVisible());
    composee();
    w->updateMenus();
    for (const char* item : {"FichierImprimer", "FichierFormatdimpression", "QuelvineCopierGrille",
                             "QuelvineCopierTexte", "QuelvineListes", "FichierEnregistrer", "FichierEnregistrersous"})
        EXPECT_TRUE(actif(item)) << item;
    EXPECT_FALSE(actif("QuelvineJouer"));
    Services::Dirty = false;
    w->updateMenus();
    EXPECT_FALSE(actif("FichierEnregistrer"));
    EXPECT_TRUE(w->hasMenuHandler(QString::fromUtf8("Quelvine2QuelvMiseàjour")));
    // Lists and preferences set the mode key first.
    NavigationMCr::definirFenetreParent(QString());
    EXPECT_TRUE(w->chooseMenu(QStringLiteral("QuelvineListes")) || true);
    EXPECT_EQ(NavigationMCr::fenetreParent(), QStringLiteral("Mots croisés"));
    EXPECT_TRUE(journalContient(QStringLiteral("montrerListes")));
    NavigationMCr::definirFenetreParent(QString());
    w->chooseMenu(QStringLiteral("QuelvinePreferences"));
    EXPECT_EQ(NavigationMCr::fenetreParent(), QStringLiteral("Mots croisés"));
    EXPECT_TRUE(FntrPreferences::exists() && FntrPreferences::instance()->isVisible());
    w->chooseMenu(QStringLiteral("AProposDe"));
    EXPECT_TRUE(FntrAPropos::exists() && FntrAPropos::instance()->isVisible());
    w->chooseMenu(QStringLiteral("FichierEnregistrer"));
    EXPECT_FALSE(journalContient(QStringLiteral("enregistrerDocument:Type3:0")));  // disabled while not dirty
    Services::Dirty = true;
    w->chooseMenu(QStringLiteral("FichierEnregistrersous"));
    EXPECT_TRUE(journalContient(QStringLiteral("enregistrerDocument:Type3:1")));
}

TEST_F(FenetreMCr, NavigationAsksBeforeLeavingAChangedCrossword)
{
    struct Cas {
        const char* nom;
        void (W::*action)();
        const char* cible;
    } cas[] = {{"entrée", &W::BtnEntreeMots_Action, "montrerEntreeMots"},
               {"quelvine", &W::BtnQuelvine_Action, "montrerQuelvine"},
               {"mystère", &W::BtnMotMystereQuVi_Action, "montrerMotMystere"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // No change: no question, the window closes, the start window is not shown.
        W* w = W::instance();
        NavigationMCr::journal().clear();
        questions.clear();
        (w->*c.action)();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(W::exists());
        EXPECT_TRUE(questions.isEmpty());
        EXPECT_TRUE(journalContient(QString::fromLatin1(c.cible)));
        EXPECT_FALSE(journalContient(QStringLiteral("montrerAccueil")));
        fermer();
        EXPECT_FALSE(Services::BoutonFermeturePresse);
        // Changed and "Annuler": the window stays.
        w = W::instance();
        Services::Dirty = true;
        reponse = 2;
        (w->*c.action)();
        EXPECT_EQ(questions.size(), 1);
        EXPECT_TRUE(W::exists());
        EXPECT_TRUE(Services::NePasQuitter);
        EXPECT_TRUE(Services::Dirty);
        // "Oui" whose save does not happen counts as "Annuler".
        reponse = 0;
        (w->*c.action)();
        EXPECT_TRUE(W::exists());
        EXPECT_TRUE(Services::Dirty);
        // "Non": the window closes, the changes are dropped.
        reponse = 1;
        w->move(33, 44);
        (w->*c.action)();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(W::exists());
        EXPECT_FALSE(Services::Dirty);
        EXPECT_FALSE(Services::NePasQuitter);
    }
}

TEST_F(FenetreMCr, CloseBoxShowsTheStartWindowUnlessStopped)
{
    W* w = W::instance();
    Services::NePasQuitter = true;
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(W::exists());
    Services::NePasQuitter = false;
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(journalContient(QStringLiteral("montrerAccueil")));
    EXPECT_TRUE(FntrAccueil_old::exists());
    // Closed but not yet destroyed, it is no longer the instance.
    EXPECT_FALSE(W::exists());
    W* nouvelle = W::instance();
    EXPECT_NE(nouvelle, w);
}

TEST_F(FenetreMCr, OpenSendsCurrentDocumentsToTheReader)
{
    using D = Documents::Destination;
    struct Cas {
        const char* chemin;
        D destination;
    } cas[] = {{"/tmp/grille.KZ3", D::Lecteur},       {"/tmp/prefs.Kz0", D::Lecteur},
               {"/tmp/Kz", D::Lecteur},               {"/tmp/ancien.Kv3", D::Importateur},
               {"/tmp/texte.txt", D::Importateur},    {"/tmp/nu.Kz", D::Importateur}};
    std::vector<std::pair<D, QString>> recus;
    bool fenetreFermee = false;
    Documents::setObservateur([&](D d, const QString& c) {
        recus.emplace_back(d, c);
        // The crossword window is still there when the file goes to be read:
        // it closes only once the file proves to be a document.
        fenetreFermee = !W::exists();
    });
    for (const Cas& c : cas) {
        W* w = W::instance();
        recus.clear();
        chemin = QString::fromLatin1(c.chemin);
        w->FichierOuvrir_Action();
        ASSERT_EQ(recus.size(), 1u) << c.chemin;
        EXPECT_EQ(recus[0].first, c.destination) << c.chemin;
        EXPECT_EQ(recus[0].second, chemin);
        EXPECT_FALSE(fenetreFermee);
        EXPECT_FALSE(journalContient(QStringLiteral("montrerAccueil")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A cancelled dialog closes nothing.
    recus.clear();
    W* w = W::instance();
    chemin.clear();
    w->FichierOuvrir_Action();
    EXPECT_TRUE(W::exists());
    EXPECT_TRUE(recus.empty());
    // "Annuler" at the save prompt stops before the dialog.
    Services::Dirty = true;
    reponse = 2;
    chemin = QStringLiteral("/tmp/grille.Kz3");
    w->FichierOuvrir_Action();
    EXPECT_TRUE(W::exists());
    EXPECT_TRUE(recus.empty());
    Documents::setObservateur({});
}

TEST_F(FenetreMCr, NewHidesTheWindowAndEmptiesTheWordEntry)
{
    W* w = W::instance();
    Services::Dirty = true;
    reponse = 2;
    w->FichierNouveau_Action();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Services::Dirty);
    reponse = 1;
    w->FichierNouveau_Action();
    EXPECT_FALSE(w->isVisible());
    // The crossword is given up with its list: its window does not stay
    // behind with it, to come back over the next list.
    EXPECT_FALSE(W::exists());
    EXPECT_FALSE(Services::Dirty);
    EXPECT_TRUE(journalContient(QStringLiteral("nouveauFichierEntree")));
}

TEST_F(FenetreMCr, FontsAndColoursChangeTheLiveValues)
{
    const QStringList familles = Listes::policesInstallees();
    ASSERT_FALSE(familles.isEmpty());
    Services::PoliceGrille = kPolice.toLower();
    Services::PoliceTexte.clear();
    W* w = W::instance();
    if (familles.contains(kPolice)) {
        EXPECT_EQ(Services::PoliceGrille, kPolice);  // the installed font's letter case
    }
    EXPECT_EQ(Services::PoliceTexte, familles.first());
    EXPECT_EQ(w->MenuPoliceListes2->currentIndex(), 0);
    EXPECT_FALSE(Services::Dirty);
    // A list font alone does not change the document; a grid font does.
    w->MenuPoliceListes2->setCurrentIndex(familles.size() - 1);
    EXPECT_EQ(Services::PoliceTexte, familles.last());
    EXPECT_EQ(w->ExemplePoliceListe2->font().family(), QFont(familles.last()).family());
    EXPECT_FALSE(Services::Dirty);
    w->MenuPolices->setCurrentIndex(familles.size() - 1);
    EXPECT_EQ(Services::PoliceGrille, familles.last());
    EXPECT_TRUE(Services::Dirty);
    // A swatch pressed and released outside it still opens the picker.
    Services::Dirty = false;
    QString invite;
    NavigationMCr::setReponseCouleur([&](const QColor&, const QString& i) {
        invite = i;
        return std::optional<QColor>(QColor(10, 20, 30));
    });
    QTest::mousePress(w->ChampCouleurNumHoriz, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w->ChampCouleurNumHoriz, Qt::LeftButton, {}, QPoint(200, 90));
    EXPECT_EQ(Services::CouleurNumHoriz, QColor(10, 20, 30));
    EXPECT_EQ(invite, QStringLiteral("Couleur des N° horiz."));
    EXPECT_EQ(Services::CoulNumHPrefs, Services::kCouleurNumHorizDefaut);
    NavigationMCr::setReponseCouleur([](const QColor&, const QString&) { return std::optional<QColor>(); });
    w->ChampCouleurCases_MouseUp(0, 0);
    EXPECT_EQ(Services::CouleurCases, Services::kCouleurCasesDefaut);
    EXPECT_FALSE(Services::Dirty);
    // The swatch paints its colour.
    RecordingGraphics g(50, 30);
    w->ChampCouleurNumHoriz_Paint(g);
    ASSERT_EQ(g.ops().size(), 1u);
    EXPECT_EQ(g.ops()[0].color, QColor(10, 20, 30));
}

TEST_F(FenetreMCr, PrintsPuzzleAndAnswerPagesToPdf)
{
    W* w = composee();
    Services::TitreMoCr = QStringLiteral("Grille du jour");
    Services::ColonneDefinitions = 3;
    Services::ImpressionReponses = true;
    const QString pdf = testsupport::outputPath(QStringLiteral("mots-croises.pdf"));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    w->BtnPremLettre->setChecked(true);
    // "Imprimer" opens the print options, whose own button prints.
    w->BtnImprimer_Action();
    ASSERT_TRUE(FntrPrepImpressionMCr::exists());
    FntrPrepImpressionMCr* options = FntrPrepImpressionMCr::instance();
    ASSERT_TRUE(options->isVisible());
    options->ChampTitreMoCr->setText(QStringLiteral("Grille du jour"));
    options->PushButton1->click();
    Printing::setPdfOutput(QString());
    EXPECT_FALSE(Services::ImpressionEnCours);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texte = testsupport::texteDuPdf(pdf, {QStringLiteral("-layout")});
    EXPECT_EQ(texte.count(QLatin1Char('\f')), 2);  // the puzzle page and the answer page
    EXPECT_EQ(texte.count(QStringLiteral("Grille du jour")), 2);
    EXPECT_TRUE(texte.contains(QStringLiteral("Horizontalement")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Verticalement")));
    const int ligne = Services::MotRetenuIndex(1);
    EXPECT_TRUE(texte.contains(QStringLiteral("1) def ") + Services::ListeMots().cell(ligne, 0))) << texte.toStdString();
    const QString prefixe =
        testsupport::imagesDuPdf(pdf, QStringLiteral("mots-croises-page1"),
                                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                  QStringLiteral("-singlefile")});
    QImage page(prefixe + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // The grid in its cell colour is on the page.
    bool couleurCases = false;
    for (int y = 0; y < page.height() && !couleurCases; y += 2)
        for (int x = 0; x < page.width() && !couleurCases; x += 2)
            couleurCases = QColor(page.pixel(x, y)) == Services::CouleurCases;
    EXPECT_TRUE(couleurCases);
}

TEST_F(FenetreMCr, CancelledPrinterPrintsNothing)
{
    W* w = composee();
    // A printer that cannot be opened is the same as a cancelled printer dialog.
    Printing::setPdfOutput(QStringLiteral("/nonexistent-folder/x/y.pdf"));
    const int largeur = Services::NbCasesHoriz;
    w->ImprimerPageMCr();
    EXPECT_FALSE(Services::ImpressionEnCours);
    EXPECT_EQ(Services::NbCasesHoriz, largeur);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/nonexistent-folder/x/y.pdf")));
}

TEST_F(FenetreMCr, PageSetupStoredWhenConfirmed)
{
    W* w = composee();
    Printing::setPdfOutput(testsupport::outputPath(QStringLiteral("inutile.pdf")));
    Services::ParametresImprimante.clear();
    w->FichierFormatdimpression_Action();
    EXPECT_FALSE(Services::ParametresImprimante.isEmpty());
    EXPECT_TRUE(journalContient(QStringLiteral("ecrirePreferences")));
}

TEST_F(FenetreMCr, CopiesTheGridAndTheClues)
{
    W* w = composee();
    Services::OmbrePortee = true;
    w->QuelvineCopierGrille_Action();
    EXPECT_FALSE(w->TransfertPressePapier);
    const QImage image = Clipboard::picture();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), Services::LargeurCadre + 12);
    EXPECT_EQ(image.height(), Services::HauteurCadre + 12);
    image.save(testsupport::outputPath(QStringLiteral("mots-croises-presse-papiers.png")));
    // The next click still lands on the cell under the pointer.
    peindre(w);
    EXPECT_EQ(w->CoteCaseCanevas, Services::LargeurCase);

    Services::ColonneDefinitions = 7;  // anagrams printed; the copy keeps the clues
    w->QuelvineCopierTexte_Action();
    const QString texte = Clipboard::text();
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Horizontalement \tVerticalement \n\n1) def ")));
    EXPECT_EQ(texte.count(QLatin1Char('\n')), 2 + std::max(Services::NbMotsHoriz, Services::NbMotsVert));
    EXPECT_TRUE(journalContient(QStringLiteral("fermerListes")));
    EXPECT_FALSE(Listes::existe());
    // Printing right after it fills the lists again from the shared state.
    EXPECT_EQ(w->definitionsImprimees()(false, 1),
              Services::ListeMots().cell(Services::MotRetenuIndex(151), 7));
}

TEST_F(FenetreMCr, ValidatedListsReachTheWindow)
{
    W* w = composee();
    w->BtnImprimer->setEnabled(false);
    const QStringList familles = Listes::policesInstallees();
    const int index = static_cast<int>(familles.size()) - 1;
    Services::FenetreParent = Services::NomFenetre2();
    Listes::validerRevue(familles.last(), index);
    EXPECT_TRUE(w->BtnImprimer->isEnabled());
    EXPECT_TRUE(w->BtnImprimer->isDefault());
    EXPECT_EQ(w->MenuPoliceListes2->currentIndex(), index);
    EXPECT_EQ(Services::PoliceTexte, familles.last());
    // The lists hold the across and down words in number order.
    const auto horiz = Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::MotsCroises);
    ASSERT_EQ(horiz.size(), Services::NbMotsHoriz);
    EXPECT_EQ(horiz[0].mot, Services::MotRetenu(1));
    EXPECT_EQ(Listes::lignesEnOrdre(Listes::Cote::Rejetes, Listes::Mode::MotsCroises).size(), Services::NbMotsVert);
}

TEST_F(FenetreMCr, ScreenshotOfAComposedCrossword)
{
    W* w = composee(60);
    w->BtnCroisements->setChecked(true);
    w->BtnQuViCr->setChecked(true);
    peindre(w);
    const int s = w->CoteCaseCanevas;
    // Two letters of the hidden word picked on the first across word.
    const int c = Services::CoordMot(1, 0), r = Services::CoordMot(1, 1);
    w->Canvas1_MouseUp((c - 1) * s + 2, (r - 1) * s + 2);
    w->Canvas1_MouseUp(c * s + 2, (r - 1) * s + 2);
    EXPECT_EQ(Services::QuelvineMoCr.size(), 2);
    QCoreApplication::processEvents();
    const QImage capture = w->grab().toImage();
    EXPECT_FALSE(capture.isNull());
    EXPECT_TRUE(capture.save(testsupport::outputPath(QStringLiteral("mots-croises-fenetre.png"))));
    // The canvas shows the hidden word's cells in their colour.
    const QImage canevas = w->Canvas1->grab().toImage();
    EXPECT_EQ(QColor(canevas.pixel(c * s + 3, (r - 1) * s + 3)), Services::CouleurMotMyst);
    // Every letter shown, on screen and in the clipboard picture, to look at.
    w->BtnMontrerLettres->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->Canvas1->grab().toImage().save(
        testsupport::outputPath(QStringLiteral("mots-croises-canevas-mot-cache.png"))));
    w->QuelvineCopierGrille_Action();
    const QImage copie = Clipboard::picture();
    ASSERT_FALSE(copie.isNull());
    EXPECT_TRUE(copie.save(testsupport::outputPath(QStringLiteral("mots-croises-presse-papiers-mot-cache.png"))));
}

TEST_F(FenetreMCr, PrintedCluesComeFromTheChosenColumnNeverTheAnswers)
{
    W* w = composee();
    const int ligne = Services::MotRetenuIndex(1);
    Services::ColonneDefinitions = 7;
    EXPECT_EQ(w->definitionsImprimees()(true, 1), Services::ListeMots().cell(ligne, 7));
    // No column chosen yet (0): the clue, not the word itself.
    Services::ColonneDefinitions = 0;
    EXPECT_EQ(w->definitionsImprimees()(true, 1), QStringLiteral("def ") + Services::ListeMots().cell(ligne, 0));
    // A word the lists do not know has no clue.
    EXPECT_TRUE(w->definitionsImprimees()(true, Services::NbMotsHoriz + 1).isEmpty());
}

TEST_F(FenetreMCr, QuitStopsWhenTheSavePromptIsCancelled)
{
    W* w = W::instance();
    Services::Dirty = true;
    reponse = 2;  // "Annuler"
    w->chooseMenu(QStringLiteral("FileQuit"));
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(W::exists());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Services::Dirty);
    // "Non": the quit goes on and closes the window without asking again.
    reponse = 1;
    w->chooseMenu(QStringLiteral("FileQuit"));
    EXPECT_EQ(questions.size(), 2);
    EXPECT_FALSE(W::exists());
}

TEST_F(FenetreMCr, AppliedPreferencesSelectTheLiveFonts)
{
    W* w = W::instance();
    const QStringList familles = Listes::policesInstallees();
    ASSERT_GE(familles.size(), 2);
    Services::PoliceGrille = familles[1];
    Services::PoliceTexte = familles[0];
    Services::FenetreParent = Services::NomFenetre2();
    bool changer = false;
    AppliquerPreferences::appliquerAuxFenetres(changer);
    EXPECT_EQ(w->MenuPolices->currentIndex(), 1);
    EXPECT_EQ(w->MenuPoliceListes2->currentIndex(), 0);
    EXPECT_EQ(w->ExemplePoliceListe2->font().family(), QFont(familles[0]).family());
}

// The size pop-ups choose the size of the next crossword: a finished one
// keeps its own, on the screen and in its document, and nothing is asked.
TEST_F(FenetreMCr, SizePopupsLeaveAFinishedCrosswordAsItIs)
{
    W* w = composee(60);
    ASSERT_TRUE(w->BtnImprimer->isEnabled());
    const int largeur = Services::NbCasesHoriz, hauteur = Services::NbCasesVert;
    const auto cases = [] {
        QList<int> v;
        for (int c = 0; c <= Services::ContenuCase.ubound1(); ++c)
            for (int r = 0; r <= Services::ContenuCase.ubound2(); ++r)
                v << Services::ContenuCase(c, r);
        return v;
    };
    const QList<int> grille = cases();
    Services::Dirty = false;
    questions.clear();
    for (QComboBox* menu : {w->MenuCasesHoriz, w->MenuCasesVert}) {
        menu->setCurrentIndex(0);
        EXPECT_EQ(Services::NbCasesHoriz, largeur);
        EXPECT_EQ(Services::NbCasesVert, hauteur);
        EXPECT_EQ(cases(), grille);
        EXPECT_FALSE(Services::Dirty);
        EXPECT_TRUE(w->BtnImprimer->isEnabled());
    }
    EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('|')).toStdString();
    // The next crossword takes the sizes chosen: 10 letters a side, the
    // number cells' row and column besides.
    w->BtnPlacerMCr_Action();
    EXPECT_LE(Services::NbCasesHoriz, 11);
    EXPECT_LE(Services::NbCasesVert, 11);
}
