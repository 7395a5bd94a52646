// The two print-options dialogs wired to the real puzzle windows, as the
// application wires them: the choices made in a dialog reach the printed pages.
#include "printing/ui/ImpressionGrillesFixture.h"

using namespace Services;

namespace {

// The text of each page of a PDF file.
QStringList pagesPdf(const QString& pdf)
{
    return testsupport::texteDuPdf(pdf, {QStringLiteral("-layout")}).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

class ImpressionMotsPdf : public ImpressionGrillesFixture {
protected:
    void SetUp() override
    {
        ImpressionGrillesFixture::SetUp();
        ColonneDefinitions = 3;
    }
};

TEST_F(ImpressionMotsPdf, CrosswordPrintsTheTypedTitleAndHeadingsWithoutAnswerPage)
{
    grilleMotsCroises();
    const QString pdf = pdfVide(QStringLiteral("options-mots-croises.pdf"));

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
    EXPECT_EQ(pixelsDesCouleurs(pdf, QStringLiteral("options-mots-croises-page1"), {CouleurCases}), 0);
}

TEST_F(ImpressionMotsPdf, MysteryWordPrintsBothPagesUnderTheTypedTitle)
{
    FntrPlacementMotMystere* w = grilleMotMystere();
    w->BtnPremLettre->setChecked(true);
    const QString pdf = pdfVide(QStringLiteral("options-mot-mystere.pdf"));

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
    FntrPlacementMotMystere* w = grilleMotMystere();

    // "Premières": the puzzle page shows the first letters.
    w->BtnPremLettre->click();
    const QString premieres = pdfVide(QStringLiteral("mot-mystere-premieres.pdf"));
    QTest::mouseClick(w->BtnImprimer, Qt::LeftButton);
    auto* d = FntrPrepImpressionMoMy::instance();
    d->PushButton1->click();
    ASSERT_TRUE(QFile::exists(premieres));
    EXPECT_FALSE(lettresDeLaGrille(premieres).isEmpty());

    // Switched to "Aucune", the same dialog prints a grid without letters.
    w->BtnPasDeLettres->click();
    const QString aucune = pdfVide(QStringLiteral("mot-mystere-aucune.pdf"));
    QTest::mouseClick(w->BtnImprimer, Qt::LeftButton);
    EXPECT_EQ(FntrPrepImpressionMoMy::instance(), d);
    d->PushButton1->click();
    ASSERT_TRUE(QFile::exists(aucune));
    EXPECT_EQ(lettresDeLaGrille(aucune), QString());

    // And back to "Premières".
    w->BtnPremLettre->click();
    const QString encore = pdfVide(QStringLiteral("mot-mystere-premieres-encore.pdf"));
    QTest::mouseClick(w->BtnImprimer, Qt::LeftButton);
    d->PushButton1->click();
    EXPECT_EQ(lettresDeLaGrille(encore), lettresDeLaGrille(premieres));
}

} // namespace
