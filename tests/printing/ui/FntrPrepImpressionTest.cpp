/*
 * Drives the Quelvine print-options dialog and checks what comes out of it and of the window's
 * copy commands: PDF pages, a picture and text on the clipboard. The tests speak to the code
 * through shared globals: they set texts and flags, obtain the dialog with
 * FntrPrepImpression::instance(), act on its widgets, then read back the globals, the PDF or the
 * clipboard. The dialog is a single object that hides rather than closes for good, so the fixture
 * deletes it around each test. Globals meant as starting values must be set before the instance()
 * call that builds it.
 */
#include "quelvine/ui/QuelvineFixture.h"
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include "app/Textes.h"
#include "quelvine/ComposeurQuelvine.h"

using namespace Services;

namespace {
class ImpressionQuelvine : public QuelvineFixture {
protected:
    void SetUp() override
    {
        QuelvineFixture::SetUp();
        // Also done here, not just in TearDown, because a test of another fixture in the same run
        // may have left a dialog holding its own texts.
        if (FntrPrepImpression::exists())
            delete FntrPrepImpression::instance();
    }
    void TearDown() override
    {
        // The dialog lives for the whole run; each test starts from a new one.
        if (FntrPrepImpression::exists())
            delete FntrPrepImpression::instance();
        QuelvineFixture::TearDown();
    }
    // Fills the shared state for a print or a copy: words first, then a 10 x 8 grid, and the lists
    // last, since they are prepared from both. Four words go in, but the text copy expects clues
    // for three; "pomme" gets none there.
    void grilleAvecListe()
    {
        mots({QStringLiteral("chat"), QStringLiteral("porte"), QStringLiteral("arbre"), QStringLiteral("pomme")});
        auto* w = fenetre();
        grilleRemplie(10, 8);
        w->EtatPlacement = 2;
        // QPushButton::click() does nothing on a disabled button, so the tests that print through
        // the window need this.
        w->BtnImprimer->setEnabled(true);
        w->BtnImprimer->setDefault(true);
        w->BtnLignes->setEnabled(true);
        ColonneDefinitions = 3;
        preparerListes();
    }
};

// The first four members are the state set before the dialog is built; the last two are the texts
// its fields must then show.
struct CasDefauts {
    const char* titre;
    const char* nomFichier;
    const char* annonce;
    bool alea;
    const char* champTitre;
    const char* champAnnonce;
};

class Defauts : public ImpressionQuelvine, public ::testing::WithParamInterface<CasDefauts> {};

TEST_P(Defauts, FieldsStartFromTheStoredTexts)
{
    const auto& k = GetParam();
    fenetre();
    TitreQuvi = QString::fromUtf8(k.titre);
    NomFichierOuvert = QString::fromUtf8(k.nomFichier);
    AnnonceQuVi = QString::fromUtf8(k.annonce);
    QuelvineAlea = k.alea;
    // Must follow the assignments above: the fixture has removed any earlier dialog, so this call
    // builds one from them.
    auto* d = FntrPrepImpression::instance();
    EXPECT_EQ(d->ChampTitreQuVi->text(), QString::fromUtf8(k.champTitre));
    EXPECT_EQ(d->ChampAnnonceQuvi->text(), QString::fromUtf8(k.champAnnonce));
}

// An empty title falls back to the file name, but a single space counts as a title and stays. An
// empty announcement becomes "Quelvine : " unless QuelvineAlea is true, when it stays empty; a
// stored announcement such as "Trouvez :" is kept even then.
INSTANTIATE_TEST_SUITE_P(Tables, Defauts,
                         ::testing::Values(CasDefauts{"", "", "", false, "", "Quelvine : "},
                                           CasDefauts{"", "Animaux", "", false, "Animaux", "Quelvine : "},
                                           CasDefauts{" ", "Animaux", "", false, " ", "Quelvine : "},
                                           CasDefauts{"Titre", "Animaux", "", true, "Titre", ""},
                                           CasDefauts{"", "", "Trouvez :", true, "", "Trouvez :"}));

TEST_F(ImpressionQuelvine, DialogWindowAndControls)
{
    fenetre();
    // Set to false so that the check for true further down proves that opening the dialog turns
    // the answer page on.
    ImpressionReponses = false;
    NbColonnesAImprimer = 0;
    auto* d = FntrPrepImpression::instance();
    d->show();
    EXPECT_EQ(d->size(), QSize(432, 334));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Imprimer le quelvine"));
    EXPECT_TRUE(ImpressionReponses);
    EXPECT_TRUE(d->CheckBox1->isChecked());
    EXPECT_EQ(d->CheckBox1->text(), QStringLiteral("Imprimer aussi la réponse"));
    EXPECT_FALSE(d->BtnImprimerMajuscules->isChecked());
    // isVisible() is false for any child of a hidden window, so this check means something only
    // after show().
    EXPECT_FALSE(d->GroupBox1->isVisible());
    EXPECT_TRUE(d->BtnCol0->isChecked());
    EXPECT_TRUE(d->PushButton1->isDefault());
    EXPECT_FALSE(d->PushButton2->isDefault());
    // The boxes' choices wait for "Imprimer": cancel leaves every setting.
    d->CheckBox1->click();
    d->BtnImprimerMajuscules->click();
    EXPECT_TRUE(ImpressionReponses);
    EXPECT_FALSE(ImpressionListeMajuscules);
    // Kept before typing, to compare with the field after the cancel.
    const QString montre = d->ChampTitreQuVi->text();
    d->ChampTitreQuVi->setText(QStringLiteral("tapé"));
    d->PushButton2->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(ImpressionReponses);
    EXPECT_FALSE(ImpressionListeMajuscules);
    EXPECT_TRUE(TitreQuvi.isEmpty());
    // Shown again with the text "Annuler" gave back, no open handler again,
    // the boxes as the settings are.
    ImpressionReponses = false;
    EXPECT_EQ(FntrPrepImpression::instance(), d);
    // Unlike the first opening, this rereads ImpressionReponses without forcing it to true, hence
    // the unchecked box below.
    d->actualiser();
    EXPECT_EQ(d->ChampTitreQuVi->text(), montre);
    EXPECT_FALSE(d->CheckBox1->isChecked());
    EXPECT_FALSE(d->BtnImprimerMajuscules->isChecked());
    EXPECT_EQ(NbColonnesAImprimer, 0);
}

TEST_F(ImpressionQuelvine, PlacementInTheSharedRectangle)
{
    fenetre();
    // With the dialog's 432 x 334 size, the expected left is the centred one: 100 + (1000 - 432) /
    // 2 = 384. The expected top, 278, is 20 below the centred 50 + (750 - 334) / 2 = 258.
    GaucheFenetre = 100;
    SommetFenetre = 50;
    LargeurFenetre = 1000;
    HauteurFenetre = 750;
    auto* d = FntrPrepImpression::instance();
    // The client area, as the shared rectangle places it (the frame is the
    // window system's).
    EXPECT_EQ(d->geometry().topLeft(), QPoint(384, 278));
}

TEST_F(ImpressionQuelvine, PrintButtonStoresTextsAndPrintsBothPagesToPdf)
{
    grilleAvecListe();
    const QString pdf = testsupport::outputPath(QStringLiteral("quelvine-pages.pdf"));
    // Without this, a PDF from an earlier run would satisfy the existence check.
    QFile::remove(pdf);
    // With an output path set, "Imprimer" writes there instead of opening the printer dialog.
    Printing::setPdfOutput(pdf);
    auto* w = fenetre();
    w->BtnImprimer->click();
    auto* d = FntrPrepImpression::instance();
    ASSERT_TRUE(d->isVisible());
    d->ChampTitreQuVi->setText(QStringLiteral("Grille des animaux"));
    d->ChampAnnonceQuvi->setText(QStringLiteral("Quelvine : "));
    d->PushButton1->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(TitreQuvi, QStringLiteral("Grille des animaux"));
    EXPECT_FALSE(ImpressionEnCours);
    ASSERT_TRUE(QFile::exists(pdf));

    const QString info = testsupport::executerOutil(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2")))) << info.toStdString();
    const QString page1 = testsupport::texteDuPdf(
        pdf, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1")});
    const QString page2 = testsupport::texteDuPdf(
        pdf, {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2")});
    EXPECT_TRUE(page1.contains(QStringLiteral("Grille des animaux"))) << page1.toStdString();
    // The clues stand on both pages; what differs is the hidden word, three blanks on page 1 and
    // "été" on page 2.
    for (const char* m : {"déf. chat", "déf. porte", "déf. arbre"}) {
        EXPECT_TRUE(page1.contains(QString::fromUtf8(m))) << m;
        EXPECT_TRUE(page2.contains(QString::fromUtf8(m))) << m;
    }
    EXPECT_TRUE(page1.contains(QStringLiteral("_ _ _"))) << page1.toStdString();
    EXPECT_TRUE(page2.contains(QStringLiteral("été")));
    // Page 1 rendered for a person to look at.
    const QString prefixe =
        testsupport::imagesDuPdf(pdf, QStringLiteral("quelvine-page1"),
                                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                  QStringLiteral("-singlefile")});
    EXPECT_TRUE(QFile::exists(prefixe + QStringLiteral(".png")));
}

TEST_F(ImpressionQuelvine, AfterRandomLettersNoAnnouncementLineIsPrinted)
{
    grilleAvecListe();
    auto* w = fenetre();
    // A first print with the hidden word: the dialog keeps "Quelvine : ".
    Printing::setPdfOutput(testsupport::outputPath(QStringLiteral("quelvine-avec-mot.pdf")));
    w->BtnImprimer->click();
    auto* d = FntrPrepImpression::instance();
    EXPECT_EQ(d->ChampAnnonceQuvi->text(), QStringLiteral("Quelvine : "));
    d->PushButton1->click();

    // The free cells filled with random letters: no hidden word any more.
    Random hasard(5);
    quelvine::ValiderLettresAuHasard(hasard);
    Quelvine.clear();
    QuelvineMaj.clear();
    const QString pdf = testsupport::outputPath(QStringLiteral("quelvine-lettres-au-hasard.pdf"));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    w->BtnImprimer->click();
    // The same dialog, with nothing to announce.
    EXPECT_EQ(FntrPrepImpression::instance(), d);
    // The field showed "Quelvine : " for the first print, so reopening must renew it rather than
    // keep the old text.
    EXPECT_EQ(d->ChampAnnonceQuvi->text(), QString());
    d->PushButton1->click();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texte = testsupport::texteDuPdf(pdf);
    EXPECT_FALSE(texte.contains(QStringLiteral("Quelvine"))) << texte.toStdString();
    // One clue on the puzzle page and one on the answer page.
    EXPECT_EQ(texte.count(QStringLiteral("déf. chat")), 2);
}

TEST_F(ImpressionQuelvine, WithoutAnswerPageOnlyOnePage)
{
    grilleAvecListe();
    const QString pdf = testsupport::outputPath(QStringLiteral("quelvine-une-page.pdf"));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    ImpressionReponses = false;
    // Called directly because opening the dialog would set ImpressionReponses back to true and add
    // the second page.
    fenetre()->ImprimerPageQV();
    const QString info = testsupport::executerOutil(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1")))) << info.toStdString();
}

TEST_F(ImpressionQuelvine, PageSetupConfirmedIsStored)
{
    fenetre();
    Printing::setPdfOutput(testsupport::outputPath(QStringLiteral("inutile.pdf")));
    // Emptied first, so the equality below shows that the action filled it.
    ParametresImprimante.clear();
    EXPECT_FALSE(fenetre()->FichierFormatdimpression_Action());
    EXPECT_EQ(ParametresImprimante, FormatDePage.toSettingsString());
}

TEST_F(ImpressionQuelvine, GridCopyIsDrawnForHalfThePrintableArea)
{
    grilleAvecListe();
    // Printable area 540 x 720: a letter page with half-inch margins.
    FormatDePage.layout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                                      QPageLayout::Point);
    // Letter is 612 x 792 points, less 36 on each side. The picture size below depends on these
    // values, so the test stops if they differ.
    ASSERT_EQ(static_cast<int>(FormatDePage.pageWidth()), 540);
    ASSERT_EQ(static_cast<int>(FormatDePage.pageHeight()), 720);
    auto* w = fenetre();
    w->QuelvineCopierGrille_Action();
    const QImage img = Clipboard::picture();
    // Ten columns and eight rows of 44 plus 4 give 444 x 356. Half the printable height is 360:
    // cells of 45 would need 364.
    EXPECT_EQ(img.size(), QSize(444, 356));
    EXPECT_EQ(LargeurCase, 44);
    EXPECT_FALSE(w->TransfertPressePapier());
    img.save(testsupport::outputPath(QStringLiteral("quelvine-copie-grille.png")));
}

TEST_F(ImpressionQuelvine, TextCopyHoldsTheAnnouncementAndTheClues)
{
    grilleAvecListe();
    AnnonceQuVi = QStringLiteral("Quelvine : ");
    // Three letters give three blanks, each followed by a space, in the expected text.
    Quelvine = QStringLiteral("été");
    // The lists give the print order: sorted by word.
    fenetre()->QuelvineCopierTexte_Action();
    EXPECT_EQ(Clipboard::text(),
              QStringLiteral("Quelvine :   _ _ _ \n\ndéf. arbre\ndéf. chat\ndéf. porte\n"));
}
}
