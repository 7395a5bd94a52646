/*
 * Checks the dialog that prepares a mystery word for printing: what it shows at each opening, what
 * "Imprimer" stores and what "Annuler" gives back. A recorder stands in for the printing routine
 * and notes the shared settings at the time of the call. The answer and black-and-white flags are
 * shared with the crossword dialog, so one test prints from that dialog and then looks here. The
 * first-letter box has another source: a routine asked at each showing, whose answer reaches the
 * shared flag only through "Imprimer".
 */
#include "printing/ui/ImpressionMotsFixture.h"
#include <QFontMetrics>
#include <QTest>
#include <algorithm>
#include "app/Textes.h"

using namespace Services;

namespace {

// Installs the recorder before a test opens the dialog, so the first print is already caught.
class ImpressionMotMystere : public ImpressionMotsFixture {
protected:
    // What the printing routine found in the shared state when it was called.
    struct Appel {
        // Tells whether the dialog was still on screen when printing began; it must have hidden
        // first.
        bool dialogueVisible;
        QString titre;
        // premieres is recorded too, because here the first-letter setting can change from one
        // print to the next.
        bool reponses, nb, premieres;
    };
    // Stays empty as long as nothing is printed, which is how the cancel and close tests check
    // that no print slipped through.
    std::vector<Appel> appels;

    void SetUp() override
    {
        ImpressionMotsFixture::SetUp();
        ImpressionRappels::definirImpressionMotMystere([this] {
            appels.push_back({FntrPrepImpressionMoMy::instance()->isVisible(), TitreMoMy, ImpressionReponses,
                              ImpressionNB, Impression1ereLettre});
        });
    }
};

TEST_F(ImpressionMotMystere, ControlsAfterTheFirstOpening)
{
    TitreMoMy = QStringLiteral("Les fleurs");
    auto* d = FntrPrepImpressionMoMy::instance();
    // The title's caption is as wide as its text needs.
    const int largeurTitre =
        std::max(100, QFontMetrics(d->StaticText1->font()).horizontalAdvance(QStringLiteral("Titre de la grille :")));
    // largeurTitre depends on the font in use, so that one width is computed while the others are
    // fixed numbers. The caption is at least 100 wide, and wider if its text needs it.
    verifierControles(d, {
        {"PushButton1", {293, 180, 105, 20}, true, true, -1, "Imprimer"},
        {"PushButton2", {187, 180, 84, 20}, true, true, -1, "Annuler"},
        {"StaticText1", {88, 19, largeurTitre, 20}, true, true, -1, "Titre de la grille :"},
        {"ChampTitreMoMy", {88, 45, 311, 22}, true, true, -1, "Les fleurs"},
        {"Canvas1", {20, 20, 49, 136}, true, true, -1, ""},
        {"BtnImprimerReponse", {88, 77, 250, 20}, true, true, 1, "Imprimer aussi la réponse"},
        {"Btn1ereLettre", {88, 106, 311, 20}, false, true, 0, "Imprimer la 1ère lettre de chaque mot"},
        {"BtnImprimerNB", {88, 135, 310, 20}, true, true, 0, "Imprimer en noir et blanc"},
    });
    EXPECT_TRUE(d->PushButton1->isDefault());
    EXPECT_FALSE(d->PushButton2->isDefault());
    EXPECT_FALSE(d->PushButton2->autoDefault());
    EXPECT_EQ(d->Canvas1->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(d->Canvas1->pixmap().isNull());
}

// The form is built on the stack, without instance(), so no opening takes place. It shows its own
// ticks whatever the shared flags hold, and leaves those flags as they were.
TEST_F(ImpressionMotMystere, BuildingTheFormAloneShowsTheDesignTextsAndStoresNothing)
{
    ImpressionReponses = false;
    ImpressionNB = true;
    // All three flags are set against the ticks the form is built with, so any store made during
    // construction would show.
    Impression1ereLettre = true;
    FntrPrepImpressionMoMy d;  // the form without its Open handlers
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Imprimer le mot mystère"));
    EXPECT_EQ(d.BtnImprimerReponse->text(), QStringLiteral("Imprimer aussi  la réponse"));
    EXPECT_TRUE(d.BtnImprimerReponse->isChecked());
    EXPECT_FALSE(d.BtnImprimerNB->isChecked());
    EXPECT_FALSE(d.Btn1ereLettre->isChecked());
    EXPECT_TRUE(d.ChampTitreMoMy->text().isEmpty());
    EXPECT_FALSE(ImpressionReponses);
    EXPECT_TRUE(ImpressionNB);
    EXPECT_TRUE(Impression1ereLettre);
}

TEST_F(ImpressionMotMystere, WindowIsAFixedModalDialogWithoutCloseBox)
{
    // Reversed from the defaults, so the two flag checks below prove that the first opening writes
    // them.
    ImpressionReponses = false;
    ImpressionNB = true;
    auto* d = FntrPrepImpressionMoMy::instance();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(ImpressionReponses);
    EXPECT_FALSE(ImpressionNB);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Imprimer le mot mystère"));
    EXPECT_EQ(d->size(), QSize(432, 220));
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_TRUE(d->isModal());
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    // The dialog is 432 by 220, so x is (1000 - 432) / 2 = 284 and y is (750 - 220) / 2 + 20 =
    // 285.
    EXPECT_EQ(d->geometry().topLeft(), QPoint(284, 285));  // default 1000 x 750 rectangle at 0, 0
    QTest::keyClick(d->ChampTitreMoMy, Qt::Key_Escape);
    d->close();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(appels.empty());
}

// The crossword tests have a struct of the same name; the unnamed namespace around each keeps the
// two apart.
struct CasTitre {
    const char* titreMoMy;
    const char* nomFichier;
    const char* champ;
};

class TitreMotMystere : public ImpressionMotMystere, public ::testing::WithParamInterface<CasTitre> {};

TEST_P(TitreMotMystere, TitleFieldStartsFromTheStoredTitleElseTheDocumentName)
{
    TitreMoMy = QString::fromUtf8(GetParam().titreMoMy);
    NomFichierOuvert = QString::fromUtf8(GetParam().nomFichier);
    EXPECT_EQ(FntrPrepImpressionMoMy::instance()->ChampTitreMoMy->text(), QString::fromUtf8(GetParam().champ));
}

// A single blank is a title and is kept; only an empty one gives way to the document name, as in
// the second row.
INSTANTIATE_TEST_SUITE_P(Tables, TitreMotMystere,
                         ::testing::Values(CasTitre{"Les fleurs", "Jardin", "Les fleurs"},
                                           CasTitre{"", "Jardin", "Jardin"},
                                           CasTitre{"", "", ""},
                                           CasTitre{" ", "Jardin", " "}));

// A value of 1 or 0 is the answer the installed routine gives at first; attendu is the tick
// expected at the first showing.
struct CasPremieres {
    int premieres;  // -1: no routine installed
    bool attendu;
};

class PremieresLettres : public ImpressionMotMystere, public ::testing::WithParamInterface<CasPremieres> {};

TEST_P(PremieresLettres, FirstLetterBoxFollowsTheWindowsRadioButtonAtEachShowing)
{
    const CasPremieres& c = GetParam();
    bool premieres = c.premieres == 1;
    // The lambda refers to the local variable, so a later change to premieres is seen at the next
    // call. It must not be called after the test body ends.
    if (c.premieres >= 0)
        ImpressionRappels::definirPremieresLettresMotMystere([&premieres] { return premieres; });
    // Set against the expected tick, so the check after the opening can tell a box that was merely
    // shown from a setting that was stored.
    Impression1ereLettre = !c.attendu;
    auto* d = FntrPrepImpressionMoMy::instance();
    EXPECT_EQ(d->Btn1ereLettre->isChecked(), c.attendu);
    // The setting changes only when "Imprimer" is pressed.
    EXPECT_EQ(Impression1ereLettre, !c.attendu);
    // The radio button changes afterwards: the next showing, and the print,
    // follow it (with no routine installed, the window reads as "no").
    premieres = !premieres;
    // For the row {1, true} the answer turns to false, so the second showing must be unticked and
    // the print must record false. In the -1 row the variable also flips, but nothing reads it and
    // the box stays unticked.
    const bool ensuite = c.premieres >= 0 ? premieres : false;
    d->PushButton2->click();
    ImpressionRappels::afficherImpressionMotMystere();
    EXPECT_EQ(d->Btn1ereLettre->isChecked(), ensuite);
    d->PushButton1->click();
    // Also shows that the "Annuler" pressed between the two showings printed nothing.
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels.front().premieres, ensuite);
}

INSTANTIATE_TEST_SUITE_P(Tables, PremieresLettres,
                         ::testing::Values(CasPremieres{1, true}, CasPremieres{0, false}, CasPremieres{-1, false}));

TEST_F(ImpressionMotMystere, PrintStoresTheTitleHidesThenPrintsOnce)
{
    // Lowered first, so that a dialog raising it while storing its choices would be noticed.
    Dirty = false;
    auto* d = FntrPrepImpressionMoMy::instance();
    // The boxes' choices wait for "Imprimer", like the title.
    d->BtnImprimerReponse->click();
    EXPECT_TRUE(ImpressionReponses);
    d->BtnImprimerNB->click();
    EXPECT_FALSE(ImpressionNB);
    d->ChampTitreMoMy->setText(QStringLiteral("Mot mystère n° 2"));
    EXPECT_TRUE(TitreMoMy.isEmpty());
    d->PushButton1->click();
    ASSERT_EQ(appels.size(), 1u);
    const Appel& a = appels.front();
    EXPECT_FALSE(a.dialogueVisible);
    EXPECT_EQ(a.titre, QStringLiteral("Mot mystère n° 2"));
    EXPECT_FALSE(a.reponses);
    EXPECT_TRUE(a.nb);
    EXPECT_FALSE(Dirty);
    // The crossword's texts are not this dialog's business.
    EXPECT_TRUE(TitreMoCr.isEmpty());
    EXPECT_TRUE(TitreColMcrH.isEmpty());
}

// Clearing the field is a valid choice: the old title goes, and the print still takes place.
TEST_F(ImpressionMotMystere, EmptyFieldStoresAnEmptyTitle)
{
    TitreMoMy = QStringLiteral("Ancien");
    auto* d = FntrPrepImpressionMoMy::instance();
    d->ChampTitreMoMy->clear();
    d->PushButton1->click();
    EXPECT_TRUE(TitreMoMy.isEmpty());
    EXPECT_EQ(appels.size(), 1u);
}

TEST_F(ImpressionMotMystere, CancelStoresNothingAndGivesTheTitleBack)
{
    TitreMoMy = QStringLiteral("Document");
    auto* d = FntrPrepImpressionMoMy::instance();
    const QPoint place = d->pos();
    d->ChampTitreMoMy->setText(QStringLiteral("Tapé"));
    // This changes the box as well as the text, so the cancel has two things to undo.
    d->BtnImprimerReponse->click();
    d->PushButton2->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(appels.empty());
    EXPECT_EQ(TitreMoMy, QStringLiteral("Document"));
    EXPECT_TRUE(ImpressionReponses);  // the unticked box changed nothing

    // The same document: the dialog comes back at its place, its title as
    // "Annuler" gave it back.
    GaucheFenetre = 250;
    // The rectangle's left edge has just moved to 250, yet the dialog must come back where it was:
    // the place is computed at the first opening and then kept.
    ImpressionRappels::afficherImpressionMotMystere();
    EXPECT_EQ(FntrPrepImpressionMoMy::instance(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->pos(), place);
    EXPECT_EQ(d->ChampTitreMoMy->text(), QStringLiteral("Document"));
    // The box shows what will print.
    EXPECT_TRUE(d->BtnImprimerReponse->isChecked());
    EXPECT_TRUE(ImpressionReponses);
    // Hides the dialog again, so that the next call is a real showing and picks up the new title.
    d->PushButton2->click();

    // Another document brings its own title: the next showing offers it.
    TitreMoMy = QStringLiteral("Autre document");
    ImpressionRappels::afficherImpressionMotMystere();
    EXPECT_EQ(d->pos(), place);
    EXPECT_EQ(d->ChampTitreMoMy->text(), QStringLiteral("Autre document"));
    EXPECT_TRUE(d->BtnImprimerReponse->isChecked());
    d->PushButton1->click();
    EXPECT_EQ(TitreMoMy, QStringLiteral("Autre document"));
}

// The key is sent to the title field. It prints because "Imprimer" is the default button, not
// because it has the focus.
TEST_F(ImpressionMotMystere, ReturnPrints)
{
    auto* d = FntrPrepImpressionMoMy::instance();
    QTest::keyClick(d->ChampTitreMoMy, Qt::Key_Return);
    EXPECT_EQ(appels.size(), 1u);
    EXPECT_FALSE(d->isVisible());
}

// The order is read from the title field onwards. Btn1ereLettre is not a stop on the way.
TEST_F(ImpressionMotMystere, TabOrderFollowsTheCreationOrder)
{
    auto* d = FntrPrepImpressionMoMy::instance();
    EXPECT_EQ(ordreTabulation(d, d->ChampTitreMoMy),
              (QStringList{"BtnImprimerReponse", "BtnImprimerNB", "PushButton1", "PushButton2"}));
}

TEST_F(ImpressionMotMystere, TheBoxShowsTheAnswerSettingAnotherDialogPrintedWith)
{
    auto* d = FntrPrepImpressionMoMy::instance();
    // This dialog has had its first opening before the crossword one appears, so its later showing
    // has to refresh a box that was already ticked.
    d->PushButton2->click();
    // The crossword dialog, opened for the first time, prints without the
    // answer page.
    auto* c = FntrPrepImpressionMCr::instance();
    // The box starts ticked, so the click that follows unticks it and the crossword prints without
    // its answer.
    EXPECT_TRUE(c->BtnImprimerReponses->isChecked());
    c->BtnImprimerReponses->click();
    c->PushButton1->click();
    EXPECT_FALSE(ImpressionReponses);
    // This dialog's box shows it, and the print follows it.
    ImpressionRappels::afficherImpressionMotMystere();
    EXPECT_FALSE(d->BtnImprimerReponse->isChecked());
    d->PushButton1->click();
    // One entry only: the crossword's print went to its own routine and is not recorded here.
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_FALSE(appels.front().reponses);
}

TEST_F(ImpressionMotMystere, Screenshot)
{
    TitreMoMy = QStringLiteral("Les fleurs");
    auto* d = FntrPrepImpressionMoMy::instance();
    const QString chemin = testsupport::outputPath(QStringLiteral("impression-mot-mystere.png"));
    ASSERT_TRUE(d->grab().save(chemin));
    // grab() works in device pixels, so the logical size is multiplied by the screen's ratio: 432
    // by 220 becomes 864 by 440 at a ratio of 2.
    EXPECT_EQ(QImage(chemin).size(), QSize(432, 220) * d->devicePixelRatio());
}

} // namespace
