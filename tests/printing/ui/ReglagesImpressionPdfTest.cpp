// The answer-page and black-and-white settings that the crossword and
// mystery-word print-options dialogs share, through the real puzzle windows
// and printed to PDF: a box always shows what will print, and "Annuler"
// leaves every setting as it was.
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/ImpressionGrillesFixture.h"

using namespace Services;

namespace {

class ReglagesImpressionPdf : public ImpressionGrillesFixture {
protected:
    // A crossword placed in its window, then a mystery-word grid placed in
    // its own (the crossword window stays).
    static void deuxGrilles()
    {
        grilleMotsCroises();
        grilleMotMystere();
    }
    // Pixels of the cell colours on the first page: none in black and white.
    static int pixelsEnCouleur(const QString& pdf, const QString& nom)
    {
        return pixelsDesCouleurs(pdf, nom, {CouleurCases, CouleurMotMyst});
    }
};

TEST_F(ReglagesImpressionPdf, AnswerBoxUntickedAndCancelledChangesNothing)
{
    deuxGrilles();
    ImpressionRappels::afficherImpressionMotsCroises();
    auto* croise = FntrPrepImpressionMCr::instance();
    croise->BtnImprimerReponses->click();
    croise->PushButton2->click();

    // The mystery-word dialog shows the answer page ticked and prints it.
    const QString pdf = pdfVide(QStringLiteral("reglages-reponse-annulee.pdf"));
    ImpressionRappels::afficherImpressionMotMystere();
    auto* mystere = FntrPrepImpressionMoMy::instance();
    EXPECT_TRUE(mystere->BtnImprimerReponse->isChecked());
    mystere->PushButton1->click();
    EXPECT_EQ(testsupport::pagesDuPdf(pdf), 2);

    // Back in the crossword dialog, the box shows what will print: ticked.
    const QString pdfCroise = pdfVide(QStringLiteral("reglages-reponse-annulee-croise.pdf"));
    ImpressionRappels::afficherImpressionMotsCroises();
    EXPECT_TRUE(croise->BtnImprimerReponses->isChecked());
    croise->PushButton1->click();
    EXPECT_EQ(testsupport::pagesDuPdf(pdfCroise), 2);
}

TEST_F(ReglagesImpressionPdf, AnswerBoxUntickedAndPrintedShowsInTheOtherDialog)
{
    deuxGrilles();
    const QString pdfCroise = pdfVide(QStringLiteral("reglages-sans-reponse-croise.pdf"));
    ImpressionRappels::afficherImpressionMotsCroises();
    auto* croise = FntrPrepImpressionMCr::instance();
    croise->BtnImprimerReponses->click();
    croise->PushButton1->click();
    EXPECT_EQ(testsupport::pagesDuPdf(pdfCroise), 1);

    // The shared setting is off: the mystery-word box shows it unticked, and
    // its print has no answer page either.
    const QString pdf = pdfVide(QStringLiteral("reglages-sans-reponse-mystere.pdf"));
    ImpressionRappels::afficherImpressionMotMystere();
    auto* mystere = FntrPrepImpressionMoMy::instance();
    EXPECT_FALSE(mystere->BtnImprimerReponse->isChecked());
    mystere->PushButton1->click();
    EXPECT_EQ(testsupport::pagesDuPdf(pdf), 1);

    // Ticked again there, the answer page comes back for both.
    const QString avec = pdfVide(QStringLiteral("reglages-reponse-retablie.pdf"));
    ImpressionRappels::afficherImpressionMotMystere();
    mystere->BtnImprimerReponse->click();
    mystere->PushButton1->click();
    EXPECT_EQ(testsupport::pagesDuPdf(avec), 2);
    ImpressionRappels::afficherImpressionMotsCroises();
    EXPECT_TRUE(croise->BtnImprimerReponses->isChecked());
    croise->PushButton2->click();
}

TEST_F(ReglagesImpressionPdf, BlackAndWhiteTickedAndCancelledLeavesTheColours)
{
    deuxGrilles();
    ImpressionRappels::afficherImpressionMotsCroises();
    auto* croise = FntrPrepImpressionMCr::instance();
    croise->BtnImprimerNB->click();
    croise->PushButton2->click();
    EXPECT_FALSE(ImpressionNB);

    const QString pdf = pdfVide(QStringLiteral("reglages-nb-annule.pdf"));
    ImpressionRappels::afficherImpressionMotMystere();
    auto* mystere = FntrPrepImpressionMoMy::instance();
    EXPECT_FALSE(mystere->BtnImprimerNB->isChecked());
    mystere->PushButton1->click();
    EXPECT_GT(pixelsEnCouleur(pdf, QStringLiteral("reglages-nb-annule-page1")), 0);

    // Ticked and printed from the mystery-word dialog: black and white, and
    // the crossword dialog shows it.
    const QString nb = pdfVide(QStringLiteral("reglages-nb-imprime.pdf"));
    ImpressionRappels::afficherImpressionMotMystere();
    mystere->BtnImprimerNB->click();
    mystere->PushButton1->click();
    EXPECT_EQ(pixelsEnCouleur(nb, QStringLiteral("reglages-nb-imprime-page1")), 0);
    ImpressionRappels::afficherImpressionMotsCroises();
    EXPECT_TRUE(croise->BtnImprimerNB->isChecked());
    croise->PushButton2->click();
}

TEST_F(ReglagesImpressionPdf, TheQuelvineDialogSharesTheAnswerSettingToo)
{
    deuxGrilles();
    const QString pdf = pdfVide(QStringLiteral("reglages-quelvine-croise.pdf"));
    ImpressionRappels::afficherImpressionMotsCroises();
    auto* croise = FntrPrepImpressionMCr::instance();
    croise->BtnImprimerReponses->click();
    croise->PushButton1->click();
    EXPECT_EQ(testsupport::pagesDuPdf(pdf), 1);
    // Created afterwards for the first time, the Quelvine dialog starts from
    // the setting as it stands.
    auto* quelvine = FntrPrepImpression::instance();
    EXPECT_FALSE(quelvine->CheckBox1->isChecked());
    quelvine->CheckBox1->click();
    quelvine->PushButton2->click();
    EXPECT_FALSE(ImpressionReponses);
    quelvine->actualiser();
    EXPECT_FALSE(quelvine->CheckBox1->isChecked());
    delete quelvine;
}

} // namespace
