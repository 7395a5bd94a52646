// The answer-page and black-and-white settings that the crossword and
// mystery-word print-options dialogs share, through the real puzzle windows
// and printed to PDF: a box always shows what will print, and "Annuler"
// leaves every setting as it was.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTest>
#include "crossword/OutilsMCr.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "mystery/MoMyTestSupport.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/ImpressionMotsFixture.h"

using namespace Services;

namespace {

class ReglagesImpressionPdf : public ImpressionMotsFixture {
protected:
    void SetUp() override
    {
        ImpressionMotsFixture::SetUp();
        fermerFenetres();
        PoliceGrille = QStringLiteral("DejaVu Sans");
        PoliceTexte = QStringLiteral("DejaVu Sans");
        platform::plainRandom().seed(12);
        Dialogs::setResponder([](const Dialogs::Demande&) {
            Dialogs::Reponses r;
            r.bouton = 1;
            return r;
        });
        ImpressionRappels::definirImpressionMotsCroises(
            [] { FntrPlacementMotCroise::instance()->ImprimerPageMCr(); });
        ImpressionRappels::definirImpressionMotMystere(
            [] { FntrPlacementMotMystere::instance()->ImprimerPageMoMy(); });
        ImpressionRappels::definirPremieresLettresMotMystere([] {
            return FntrPlacementMotMystere::exists() && FntrPlacementMotMystere::instance()->BtnPremLettre->isChecked();
        });
    }
    void TearDown() override
    {
        fermerFenetres();
        Dialogs::setResponder({});
        Printing::setPdfOutput(QString());
        ImpressionMotsFixture::TearDown();
    }
    static void fermerFenetres()
    {
        NePasQuitter = false;
        BoutonFermeturePresse = false;
        Dirty = false;
        if (FntrPlacementMotCroise::exists())
            FntrPlacementMotCroise::instance()->close();
        if (FntrPlacementMotMystere::exists())
            FntrPlacementMotMystere::instance()->close();
        if (FntrListes::exists())
            FntrListes::instance()->close();
        Listes::fermer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString pdfVide(const QString& nom)
    {
        const QString pdf = testsupport::outputPath(nom);
        QFile::remove(pdf);
        Printing::setPdfOutput(pdf);
        return pdf;
    }
    // A crossword placed in its window, then a mystery-word grid placed in
    // its own (the crossword window stays).
    static void deuxGrilles()
    {
        testmcr::remplirTable(testmcr::motsFrancais(40, 31));
        FntrPlacementMotCroise::instance()->BtnPlacerMCr_Action();
        momytest::remplirTable(momytest::motsCourants());
        FntrPlacementMotMystere* w = FntrPlacementMotMystere::instance();
        QTest::mouseClick(w->BtnDefMotMystere, Qt::LeftButton);
        FntrMotMystere* def = FntrMotMystere::instance();
        def->ChampMotMystere->setText(QStringLiteral("jardin"));
        QTest::mouseClick(def->BtnValiderMotMystere, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Pixels of the cell colours on the first page: none in black and white.
    static int pixelsEnCouleur(const QString& pdf, const QString& nom)
    {
        const QString prefixe = testsupport::imagesDuPdf(pdf, nom, {QStringLiteral("-singlefile")});
        const QImage page(prefixe + QStringLiteral(".png"));
        EXPECT_FALSE(page.isNull());
        int n = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c(page.pixel(x, y));
                n += c == CouleurCases || c == CouleurMotMyst;
            }
        return n;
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
