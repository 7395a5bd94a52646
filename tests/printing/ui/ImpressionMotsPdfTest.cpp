// The two print-options dialogs wired to the real puzzle windows, as the
// application wires them: the choices made in a dialog reach the printed pages.
#include <QCoreApplication>
#include <QFile>
#include <QRadioButton>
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
#include "printing/ui/ImpressionMotsFixture.h"

using namespace Services;

namespace {

// The text of each page of a PDF file.
QStringList pagesPdf(const QString& pdf)
{
    return testsupport::texteDuPdf(pdf, {QStringLiteral("-layout")}).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

class ImpressionMotsPdf : public ImpressionMotsFixture {
protected:
    void SetUp() override
    {
        ImpressionMotsFixture::SetUp();
        fermerFenetres();
        PoliceGrille = QStringLiteral("DejaVu Sans");
        PoliceTexte = QStringLiteral("DejaVu Sans");
        ColonneDefinitions = 3;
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
    static QString pdfVide(const char* nom)
    {
        const QString pdf = testsupport::outputPath(QString::fromLatin1(nom));
        QFile::remove(pdf);
        Printing::setPdfOutput(pdf);
        return pdf;
    }
};

TEST_F(ImpressionMotsPdf, CrosswordPrintsTheTypedTitleAndHeadingsWithoutAnswerPage)
{
    testmcr::remplirTable(testmcr::motsFrancais(40, 31));
    FntrPlacementMotCroise* w = FntrPlacementMotCroise::instance();
    w->BtnPlacerMCr_Action();
    const QString pdf = pdfVide("options-mots-croises.pdf");

    ImpressionRappels::afficherImpressionMotsCroises();
    auto* d = FntrPrepImpressionMCr::instance();
    d->ChampTitreMoCr->setText(QStringLiteral("Grille choisie"));
    d->EditField1->setText(QStringLiteral("Across"));
    d->EditField2->setText(QStringLiteral("Down"));
    d->BtnImprimerReponses->click();
    d->BtnImprimerNB->click();
    d->PushButton1->click();

    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(ImpressionEnCours);
    ASSERT_TRUE(QFile::exists(pdf));
    const QStringList pages = pagesPdf(pdf);
    ASSERT_EQ(pages.size(), 1);  // no answer page
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Grille choisie")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Across")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Down")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Horizontalement")));

    // Black and white: the user's cell colour appears nowhere on the page.
    const QString prefixe = testsupport::imagesDuPdf(pdf, QStringLiteral("options-mots-croises-page1"),
                                                     {QStringLiteral("-singlefile")});
    const QImage page(prefixe + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    int enCouleur = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            enCouleur += QColor(page.pixel(x, y)) == CouleurCases;
    EXPECT_EQ(enCouleur, 0);
}

TEST_F(ImpressionMotsPdf, MysteryWordPrintsBothPagesUnderTheTypedTitle)
{
    momytest::remplirTable(momytest::motsCourants());
    FntrPlacementMotMystere* w = FntrPlacementMotMystere::instance();
    QTest::mouseClick(w->BtnDefMotMystere, Qt::LeftButton);
    FntrMotMystere* def = FntrMotMystere::instance();
    def->ChampMotMystere->setText(QStringLiteral("jardin"));
    QTest::mouseClick(def->BtnValiderMotMystere, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->BtnPremLettre->setChecked(true);
    const QString pdf = pdfVide("options-mot-mystere.pdf");

    ImpressionRappels::afficherImpressionMotMystere();
    auto* d = FntrPrepImpressionMoMy::instance();
    EXPECT_TRUE(d->Btn1ereLettre->isChecked());
    d->ChampTitreMoMy->setText(QStringLiteral("Le mot caché"));
    d->PushButton1->click();
    EXPECT_TRUE(Impression1ereLettre);

    EXPECT_FALSE(d->isVisible());
    ASSERT_TRUE(QFile::exists(pdf));
    const QStringList pages = pagesPdf(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Le mot caché")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Le mot caché")));
}

// The letters of the grid on the first page of a PDF: the text inside the
// grid's frame as the last printing placed it (the page's margins added).
QString lettresDeLaGrille(const QString& pdf)
{
    const double marge = 36;
    const QString texte = testsupport::texteDuPdf(
        pdf, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-x"),
              QString::number(static_cast<int>(marge + OffsetGa)), QStringLiteral("-y"),
              QString::number(static_cast<int>(marge + OffsetHa)), QStringLiteral("-W"), QString::number(LargeurCadre),
              QStringLiteral("-H"), QString::number(HauteurCadre)});
    QString lettres;
    for (const QChar c : texte)
        if (c.isLetter())
            lettres += c;
    return lettres;
}

TEST_F(ImpressionMotsPdf, MysteryWordPageFollowsTheWindowsLetterModeAtEachPrint)
{
    momytest::remplirTable(momytest::motsCourants());
    FntrPlacementMotMystere* w = FntrPlacementMotMystere::instance();
    QTest::mouseClick(w->BtnDefMotMystere, Qt::LeftButton);
    FntrMotMystere* def = FntrMotMystere::instance();
    def->ChampMotMystere->setText(QStringLiteral("jardin"));
    QTest::mouseClick(def->BtnValiderMotMystere, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "Premières": the puzzle page shows the first letters.
    w->BtnPremLettre->click();
    const QString premieres = pdfVide("mot-mystere-premieres.pdf");
    QTest::mouseClick(w->BtnImprimer, Qt::LeftButton);
    auto* d = FntrPrepImpressionMoMy::instance();
    d->PushButton1->click();
    ASSERT_TRUE(QFile::exists(premieres));
    EXPECT_FALSE(lettresDeLaGrille(premieres).isEmpty());

    // Switched to "Aucune", the same dialog prints a grid without letters.
    w->BtnPasDeLettres->click();
    const QString aucune = pdfVide("mot-mystere-aucune.pdf");
    QTest::mouseClick(w->BtnImprimer, Qt::LeftButton);
    EXPECT_EQ(FntrPrepImpressionMoMy::instance(), d);
    d->PushButton1->click();
    ASSERT_TRUE(QFile::exists(aucune));
    EXPECT_EQ(lettresDeLaGrille(aucune), QString());

    // And back to "Premières".
    w->BtnPremLettre->click();
    const QString encore = pdfVide("mot-mystere-premieres-encore.pdf");
    QTest::mouseClick(w->BtnImprimer, Qt::LeftButton);
    d->PushButton1->click();
    EXPECT_EQ(lettresDeLaGrille(encore), lettresDeLaGrille(premieres));
}

} // namespace
