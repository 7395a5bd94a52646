/*
 * Checks the dialog that prepares a crossword for printing, from its first opening through
 * printing, cancelling and reopening. The dialog is reached through instance(), which builds and
 * shows it on first use; later showings go through ImpressionRappels. A test puts texts and flags
 * in the shared variables, works the controls, then reads the variables back. In place of real
 * printing, the fixture installs a recorder, so each entry in appels is one print with the
 * settings in force at that moment. Order matters: texts set after the first opening reach the
 * fields only at the next showing.
 */
#include "printing/ui/ImpressionMotsFixture.h"
#include <QTest>
#include "app/Textes.h"

using namespace Services;

namespace {

// Swaps the crossword's printing routine for a recorder, so a test can press "Imprimer" and see
// when the routine ran and with which settings.
class ImpressionMotsCroises : public ImpressionMotsFixture {
protected:
    // What the printing routine found in the shared state when it was called.
    struct Appel {
        // Read during the call itself: false shows that the dialog had already hidden before
        // printing began.
        bool dialogueVisible;
        // Copies of the title and the two column headings, so later changes to the shared texts
        // leave the record as it was.
        QString titre, colH, colV;
        bool reponses, nb;
    };
    // One entry per print, in order. An empty list shows that nothing was printed, a size of 1
    // that one press did not print twice.
    std::vector<Appel> appels;

    void SetUp() override
    {
        ImpressionMotsFixture::SetUp();
        // The routine takes no arguments, so the dialog must store its choices in the shared
        // variables before calling it. It captures this and must not run once the test object is
        // gone.
        ImpressionRappels::definirImpressionMotsCroises([this] {
            appels.push_back({FntrPrepImpressionMCr::instance()->isVisible(), TitreMoCr, TitreColMcrH, TitreColMcrV,
                              ImpressionReponses, ImpressionNB});
        });
    }
};

TEST_F(ImpressionMotsCroises, ControlsAfterTheFirstOpening)
{
    // Set before instance(), because the first opening fills the fields from these. The blank that
    // ends each heading must reach the field unchanged.
    TitreMoCr = QStringLiteral("Les oiseaux");
    TitreColMcrH = QStringLiteral("Horizontalement ");
    TitreColMcrV = QStringLiteral("Verticalement ");
    auto* d = FntrPrepImpressionMCr::instance();
    // In each row, -1 marks a control that has no tick state. The texts are those shown after
    // opening, which differ in places from the ones the bare form is built with.
    verifierControles(d, {
        {"PushButton1", {295, 300, 105, 20}, true, true, -1, "Imprimer"},
        {"PushButton2", {193, 300, 84, 20}, true, true, -1, "Annuler"},
        {"StaticText1", {88, 19, 171, 20}, true, true, -1, "Titre de la grille :"},
        {"ChampTitreMoCr", {88, 45, 313, 22}, true, true, -1, "Les oiseaux"},
        {"Canvas1", {20, 20, 49, 136}, true, true, -1, ""},
        {"BtnImprimerReponses", {88, 150, 250, 20}, true, true, 1, "Imprimer aussi la réponse"},
        {"Btn1ereLettre", {88, 182, 258, 20}, false, false, 0, "Imprimer la 1ère lettre de chaque mot"},
        {"BtnImprimerNB", {88, 258, 310, 20}, true, true, 0, "Imprimer en noir et blanc"},
        {"EditField1", {88, 109, 142, 22}, true, true, -1, "Horizontalement "},
        {"EditField2", {259, 109, 142, 22}, true, true, -1, "Verticalement "},
        {"StaticText2", {88, 79, 203, 20}, true, true, -1, "En-têtes des colonnes"},
        {"BtnCroisem", {88, 204, 258, 20}, false, false, 0, "Imprimer les lettres aux croisements"},
        {"BtnMotsEnt", {88, 226, 258, 20}, false, false, 0, "Imprimer les mots sélectionnés"},
    });
    EXPECT_TRUE(d->PushButton1->isDefault());
    EXPECT_FALSE(d->PushButton2->isDefault());
    // Qt makes an auto-default button of a dialog the default one while it has the focus. With
    // that off, "Annuler" cannot take Return away from "Imprimer".
    EXPECT_FALSE(d->PushButton2->autoDefault());
    EXPECT_EQ(d->Canvas1->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(d->Canvas1->pixmap().isNull());
}

// Construction and opening are separate steps. A form built directly keeps its design texts, such
// as the double blank in the answer box's label, stays hidden and leaves the shared flags alone;
// the final texts and the flags' defaults come with the opening.
TEST_F(ImpressionMotsCroises, BuildingTheFormAloneShowsTheDesignTextsAndStoresNothing)
{
    // Both flags start opposite to the ticks the form is built with, so a constructor that stored
    // its ticks would fail the checks at the end.
    ImpressionReponses = false;
    ImpressionNB = true;
    TitreMoCr = QStringLiteral("Titre");
    FntrPrepImpressionMCr d;  // the form without its Open handlers
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Imprimer le mot croisé"));
    EXPECT_EQ(d.BtnImprimerReponses->text(), QStringLiteral("Imprimer aussi  la réponse"));
    EXPECT_EQ(d.StaticText2->text(), QStringLiteral("En-têtes des colonnes :"));
    EXPECT_TRUE(d.BtnImprimerReponses->isChecked());
    EXPECT_FALSE(d.BtnImprimerNB->isChecked());
    for (QLineEdit* e : {d.ChampTitreMoCr, d.EditField1, d.EditField2})
        EXPECT_TRUE(e->text().isEmpty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(ImpressionReponses);
    EXPECT_TRUE(ImpressionNB);
    EXPECT_TRUE(appels.empty());
}

TEST_F(ImpressionMotsCroises, WindowIsAFixedModalDialogWithoutCloseBox)
{
    auto* d = FntrPrepImpressionMCr::instance();
    EXPECT_TRUE(d->isVisible());  // created visible
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Imprimer les mots croisés"));
    EXPECT_EQ(d->size(), QSize(434, 352));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_TRUE(d->isModal());
    const Qt::WindowFlags f = d->windowFlags();
    EXPECT_FALSE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    // Neither Escape nor the window manager's close dismisses it.
    QTest::keyClick(d->ChampTitreMoCr, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    // close() returns without hiding the window only if the dialog refuses the close event, which
    // leaves the two buttons as the ways out tested here.
    d->close();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(appels.empty());
}

TEST_F(ImpressionMotsCroises, FirstOpeningSetsTheSharedFlagsWhateverTheyHeld)
{
    // The opposite of the defaults, so the checks after the opening can pass only if the opening
    // really writes true and false.
    ImpressionReponses = false;
    ImpressionNB = true;
    FntrPrepImpressionMCr::instance();
    EXPECT_TRUE(ImpressionReponses);
    EXPECT_FALSE(ImpressionNB);
    // Later showings do not run the Open handlers again.
    ImpressionReponses = false;
    // Again the opposite of the defaults: this time the values must survive, since hiding and
    // showing the same dialog is not a first opening.
    ImpressionNB = true;
    FntrPrepImpressionMCr::instance()->hide();
    ImpressionRappels::afficherImpressionMotsCroises();
    EXPECT_FALSE(ImpressionReponses);
    EXPECT_TRUE(ImpressionNB);
}

// One row: the stored title, the name of the open document, and the text the field must show. The
// strings are UTF-8, so the test converts them with fromUtf8.
struct CasTitre {
    const char* titreMoCr;
    const char* nomFichier;
    const char* champ;
};

// The parent is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class TitreMotsCroises : public ImpressionMotsCroises, public ::testing::WithParamInterface<CasTitre> {};

TEST_P(TitreMotsCroises, TitleFieldStartsFromTheStoredTitleElseTheDocumentName)
{
    TitreMoCr = QString::fromUtf8(GetParam().titreMoCr);
    NomFichierOuvert = QString::fromUtf8(GetParam().nomFichier);
    EXPECT_EQ(FntrPrepImpressionMCr::instance()->ChampTitreMoCr->text(), QString::fromUtf8(GetParam().champ));
}

// The document name serves only when the stored title is empty: "" with "Animaux" gives "Animaux",
// while two blanks are not empty and stay as they are. With both empty, the field is empty.
INSTANTIATE_TEST_SUITE_P(Tables, TitreMotsCroises,
                         ::testing::Values(CasTitre{"Les oiseaux", "Animaux", "Les oiseaux"},
                                           CasTitre{"", "Animaux", "Animaux"},
                                           CasTitre{"", "", ""},
                                           CasTitre{"  ", "Animaux", "  "},  // blanks count as a title
                                           CasTitre{"Été", "", "Été"}));

TEST_F(ImpressionMotsCroises, PrintStoresEveryChoiceHidesThenPrintsOnce)
{
    TitreColMcrH = QStringLiteral("Horizontalement ");
    TitreColMcrV = QStringLiteral("Verticalement ");
    // Starts false so that the check after printing would catch a dialog that raised it.
    Dirty = false;
    auto* d = FntrPrepImpressionMCr::instance();
    // The boxes' choices wait for "Imprimer", like the texts.
    d->BtnImprimerReponses->click();
    EXPECT_TRUE(ImpressionReponses);
    d->BtnImprimerNB->click();
    EXPECT_FALSE(ImpressionNB);
    d->ChampTitreMoCr->setText(QStringLiteral("Mots croisés n° 3"));
    d->EditField1->setText(QStringLiteral("Across"));
    d->EditField2->setText(QStringLiteral("Down"));
    EXPECT_TRUE(TitreMoCr.isEmpty());  // texts wait for "Imprimer"
    d->PushButton1->click();

    // ASSERT stops the test here if nothing was recorded, because front() on an empty vector is
    // undefined.
    ASSERT_EQ(appels.size(), 1u);
    const Appel& a = appels.front();
    EXPECT_FALSE(a.dialogueVisible);
    EXPECT_FALSE(ImpressionReponses);
    EXPECT_TRUE(ImpressionNB);
    EXPECT_EQ(a.titre, QStringLiteral("Mots croisés n° 3"));
    EXPECT_EQ(a.colH, QStringLiteral("Across"));
    EXPECT_EQ(a.colV, QStringLiteral("Down"));
    EXPECT_FALSE(a.reponses);
    EXPECT_TRUE(a.nb);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(Dirty);
    // The three further flags are never touched.
    EXPECT_FALSE(Impression1ereLettre);
    EXPECT_FALSE(ImpressionLettresCroisements);
    EXPECT_FALSE(ImpressionMotsEntiers);
}

// An emptied field counts as a choice. It replaces the old text with an empty one, and "Ancien"
// must not survive the print.
TEST_F(ImpressionMotsCroises, EmptyFieldsAreStoredEmpty)
{
    TitreMoCr = QStringLiteral("Ancien");
    TitreColMcrH = QStringLiteral("Horizontalement ");
    TitreColMcrV = QStringLiteral("Verticalement ");
    auto* d = FntrPrepImpressionMCr::instance();
    for (QLineEdit* e : {d->ChampTitreMoCr, d->EditField1, d->EditField2})
        e->clear();
    d->PushButton1->click();
    EXPECT_TRUE(TitreMoCr.isEmpty());
    EXPECT_TRUE(TitreColMcrH.isEmpty());
    EXPECT_TRUE(TitreColMcrV.isEmpty());
    EXPECT_EQ(appels.size(), 1u);
}

// Two clicks bring each box back to where it began, so the print must store the defaults: black
// and white off, answer on. A handler that set its flag on any click would fail here.
TEST_F(ImpressionMotsCroises, BlackAndWhiteFollowsTheBoxNotTheNumberOfClicks)
{
    auto* d = FntrPrepImpressionMCr::instance();
    d->BtnImprimerNB->click();
    d->BtnImprimerNB->click();
    d->BtnImprimerReponses->click();
    d->BtnImprimerReponses->click();
    d->PushButton1->click();
    EXPECT_FALSE(ImpressionNB);
    EXPECT_TRUE(ImpressionReponses);
}

TEST_F(ImpressionMotsCroises, CancelStoresNothingAndGivesTheFieldsBackTheirTexts)
{
    TitreMoCr = QStringLiteral("Document");
    TitreColMcrH = QStringLiteral("H ");
    TitreColMcrV = QStringLiteral("V ");
    auto* d = FntrPrepImpressionMCr::instance();
    // The position is noted before anything moves, to compare with the later showings.
    const QPoint place = d->pos();
    d->ChampTitreMoCr->setText(QStringLiteral("Tapé"));
    d->EditField1->setText(QStringLiteral("Gauche"));
    d->EditField2->setText(QStringLiteral("Droite"));
    d->PushButton2->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(appels.empty());
    EXPECT_EQ(TitreMoCr, QStringLiteral("Document"));
    EXPECT_EQ(TitreColMcrH, QStringLiteral("H "));
    EXPECT_EQ(TitreColMcrV, QStringLiteral("V "));
    EXPECT_TRUE(ImpressionReponses);
    EXPECT_FALSE(ImpressionNB);

    // The main windows move, the document stays: the dialog comes back at
    // its place, its fields showing the texts "Annuler" gave back.
    GaucheFenetre = 300;
    // The shared rectangle serves to place the dialog at its first opening only. These new values
    // must not move it.
    SommetFenetre = 200;
    ImpressionRappels::afficherImpressionMotsCroises();
    EXPECT_EQ(FntrPrepImpressionMCr::instance(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->pos(), place);
    EXPECT_EQ(d->ChampTitreMoCr->text(), QStringLiteral("Document"));
    EXPECT_EQ(d->EditField1->text(), QStringLiteral("H "));
    EXPECT_EQ(d->EditField2->text(), QStringLiteral("V "));
    d->PushButton2->click();

    // Another document brings its own texts: the next showing offers them,
    // and "Imprimer" prints them.
    TitreMoCr = QStringLiteral("Autre document");
    // The second heading is left alone on purpose: its field must still read "V " while the other
    // two take their new texts.
    TitreColMcrH = QStringLiteral("Autre H");
    ImpressionRappels::afficherImpressionMotsCroises();
    EXPECT_EQ(d->pos(), place);
    EXPECT_EQ(d->ChampTitreMoCr->text(), QStringLiteral("Autre document"));
    EXPECT_EQ(d->EditField1->text(), QStringLiteral("Autre H"));
    EXPECT_EQ(d->EditField2->text(), QStringLiteral("V "));
    d->PushButton1->click();
    EXPECT_EQ(TitreMoCr, QStringLiteral("Autre document"));
    EXPECT_EQ(TitreColMcrH, QStringLiteral("Autre H"));
    EXPECT_EQ(TitreColMcrV, QStringLiteral("V "));
    EXPECT_EQ(appels.size(), 1u);
}

// The flags are only half of it: the boxes themselves must also go back, or the next showing would
// offer settings that were cancelled.
TEST_F(ImpressionMotsCroises, CancelUndoesTheBoxChanges)
{
    auto* d = FntrPrepImpressionMCr::instance();
    d->BtnImprimerReponses->click();
    d->BtnImprimerNB->click();
    d->PushButton2->click();
    EXPECT_TRUE(ImpressionReponses);
    EXPECT_FALSE(ImpressionNB);
    // The next showing shows what will print.
    ImpressionRappels::afficherImpressionMotsCroises();
    EXPECT_TRUE(d->BtnImprimerReponses->isChecked());
    EXPECT_FALSE(d->BtnImprimerNB->isChecked());
}

// The shared rectangle as left, top, width and height, then the top left corner expected for the
// dialog.
struct CasPlace {
    int gauche, sommet, largeur, hauteur;
    QPoint attendu;
};

class PlaceMotsCroises : public ImpressionMotsCroises, public ::testing::WithParamInterface<CasPlace> {};

TEST_P(PlaceMotsCroises, CentredInTheSharedRectangleTwentyPixelsLower)
{
    const CasPlace& c = GetParam();
    // All four are set before the first instance() call, which is when the place is worked out.
    GaucheFenetre = c.gauche;
    SommetFenetre = c.sommet;
    LargeurFenetre = c.largeur;
    HauteurFenetre = c.hauteur;
    EXPECT_EQ(FntrPrepImpressionMCr::instance()->geometry().topLeft(), c.attendu);
}

// The dialog measures 434 by 352. In the first row x is (1000 - 434) / 2 = 283 and y is (750 -
// 352) / 2 + 20 = 219. In the last, x is 100 - 17 = 83 and y is -25.5 + 20 = -5.5, which becomes
// -5; rounding down would give -6.
INSTANTIATE_TEST_SUITE_P(Tables, PlaceMotsCroises,
                         ::testing::Values(CasPlace{0, 0, 1000, 750, {283, 219}},
                                           CasPlace{100, 50, 1001, 750, {383, 269}},  // half pixel dropped
                                           CasPlace{100, 0, 400, 301, {83, -5}}));  // smaller than the dialog: truncated toward zero

TEST_F(ImpressionMotsCroises, ReturnPrintsFromTheFields)
{
    auto* d = FntrPrepImpressionMCr::instance();
    d->ChampTitreMoCr->setText(QStringLiteral("Par Entrée"));
    // The key goes to a field, not to a button: Return reaches "Imprimer" because it is the
    // default button, and the title typed in another field is stored as well.
    QTest::keyClick(d->EditField2, Qt::Key_Return);
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(TitreMoCr, QStringLiteral("Par Entrée"));
    EXPECT_FALSE(d->isVisible());
}

TEST_F(ImpressionMotsCroises, TabOrderFollowsTheCreationOrder)
{
    auto* d = FntrPrepImpressionMCr::instance();
    // The list starts after the title field. The two tick boxes come before the heading fields
    // although they sit lower on the form, and the three hidden boxes are absent.
    EXPECT_EQ(ordreTabulation(d, d->ChampTitreMoCr),
              (QStringList{"BtnImprimerReponses", "BtnImprimerNB", "EditField1", "EditField2", "PushButton1",
                           "PushButton2"}));
}

// Goes through a print and a cancel, with a new showing after each, since either path could bring
// the boxes back.
TEST_F(ImpressionMotsCroises, HiddenBoxesStayHiddenDisabledAndUnticked)
{
    auto* d = FntrPrepImpressionMCr::instance();
    d->PushButton1->click();
    ImpressionRappels::afficherImpressionMotsCroises();
    d->PushButton2->click();
    ImpressionRappels::afficherImpressionMotsCroises();
    for (QCheckBox* b : {d->Btn1ereLettre, d->BtnCroisem, d->BtnMotsEnt}) {
        SCOPED_TRACE(b->objectName().toStdString());
        // isVisibleTo(d) asks whether the box would show whenever the dialog does, so the answer
        // does not depend on the dialog being on screen.
        EXPECT_FALSE(b->isVisibleTo(d));
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(b->isChecked());
    }
}

// Opened first, the mystery word dialog sets the shared flags to their defaults. After this dialog
// has printed, that must not happen, or the user's choices would be lost.
TEST_F(ImpressionMotsCroises, TheMysteryDialogShowsTheSettingsThisDialogPrintedWith)
{
    auto* d = FntrPrepImpressionMCr::instance();
    d->BtnImprimerReponses->click();
    d->BtnImprimerNB->click();
    d->PushButton1->click();
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_FALSE(appels.front().reponses);
    EXPECT_TRUE(appels.front().nb);
    // Opened afterwards for the first time, the other dialog resets nothing:
    // its boxes show the shared settings.
    auto* m = FntrPrepImpressionMoMy::instance();
    EXPECT_FALSE(m->BtnImprimerReponse->isChecked());
    EXPECT_TRUE(m->BtnImprimerNB->isChecked());
    m->PushButton2->click();
    EXPECT_FALSE(ImpressionReponses);
    EXPECT_TRUE(ImpressionNB);
    // Both boxes of this dialog still agree with what will print.
    ImpressionRappels::afficherImpressionMotsCroises();
    EXPECT_FALSE(d->BtnImprimerReponses->isChecked());
    EXPECT_TRUE(d->BtnImprimerNB->isChecked());
}

TEST_F(ImpressionMotsCroises, WithoutPrintingRoutineThePrintButtonStillStoresAndHides)
{
    // An empty routine replaces the recorder, so appels stays out of this test. Pressing
    // "Imprimer" must cope with having nothing to call.
    ImpressionRappels::definirImpressionMotsCroises({});
    auto* d = FntrPrepImpressionMCr::instance();
    d->ChampTitreMoCr->setText(QStringLiteral("Seul"));
    d->PushButton1->click();
    EXPECT_EQ(TitreMoCr, QStringLiteral("Seul"));
    EXPECT_FALSE(d->isVisible());
}

TEST_F(ImpressionMotsCroises, ShowingTakesTheKeyboardFocusAwayFromTheOwnerWindow)
{
    QWidget fenetre;
    auto* champ = new QLineEdit(&fenetre);
    fenetre.show();
    fenetre.activateWindow();
    // The focus can only be checked in an active window, and activation may come later than
    // activateWindow(), so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    champ->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), champ);
    ImpressionRappels::afficherImpressionMotsCroises();
    // A window remembers its focused child even while inactive. A null pointer therefore shows
    // that the field's focus was cleared, not just that another window became active.
    EXPECT_EQ(fenetre.focusWidget(), nullptr);
    EXPECT_TRUE(FntrPrepImpressionMCr::instance()->isVisible());
}

TEST_F(ImpressionMotsCroises, MissingLogoLeavesTheCanvasEmptyAndTheFormWhole)
{
    // Both calls come before the dialog is built, as its picture is already in place once
    // instance() returns. The new loader hands back a null image.
    Images::oublier();
    Images::setChargeur([](const QString&) { return QImage(); });
    auto* d = FntrPrepImpressionMCr::instance();
    EXPECT_TRUE(d->Canvas1->pixmap().isNull());
    EXPECT_NE(d->BtnMotsEnt, nullptr);
    EXPECT_EQ(d->PushButton1->text(), QStringLiteral("Imprimer"));
}

TEST_F(ImpressionMotsCroises, Screenshot)
{
    TitreMoCr = QStringLiteral("Les oiseaux");
    TitreColMcrH = QStringLiteral("Horizontalement ");
    TitreColMcrV = QStringLiteral("Verticalement ");
    auto* d = FntrPrepImpressionMCr::instance();
    const QString chemin = testsupport::outputPath(QStringLiteral("impression-mots-croises.png"));
    ASSERT_TRUE(d->grab().save(chemin));
    // The saved picture is in device pixels: at a ratio of 2, the 434 by 352 dialog gives 868 by
    // 704.
    EXPECT_EQ(QImage(chemin).size(), QSize(434, 352) * d->devicePixelRatio());
}

} // namespace
