// The play window's grid: the Quelvine grid's own drawing, then the strokes
// of the words found and the quelvine's marks, recorded on a test surface.
#include <gtest/gtest.h>
#include <QSet>
#include <cmath>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "platform/CheckedArray.h"
#include "platform/Graphics.h"
#include "play/DessinJeu.h"
#include "support/TestSupport.h"

using namespace Jeu;

namespace {

class DessinJeuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        using namespace Services;
        PoliceGrille = QStringLiteral("DejaVu Sans");
        NbCasesHoriz = NbCasesVert = 6;
        InitialiserTableau();
        const QString lettres = QStringLiteral("CHATXXLUNEXXPORTEXXXXXXXXXXXXXXXXXXX");
        int k = 0;
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 6; ++c)
                ContenuCase(c, r) = lettres.at(k++).unicode();
        Quelvine = QStringLiteral("Été");
        QuelvineMaj = QStringLiteral("ETE");
        for (int a = 1; a <= 3; ++a) {
            CoordQuelvine(a, 0) = a;
            CoordQuelvine(a, 1) = 6;
        }
        // Found: CHAT (E), a word upwards (N), one in a single cell.
        const int coord[3][4] = {{1, 1, 4, 1}, {2, 5, 2, 2}, {6, 6, 6, 6}};
        for (int k2 = 1; k2 <= 3; ++k2)
            for (int j = 0; j < 4; ++j)
                trouves(k2, j) = coord[k2 - 1][j];
    }
    // Cells of 40 pixels: (6 x 40 + 4) square.
    RecordingGraphics g{244, 244};
    DessinJeu dessin;
    CheckedArray2<int> trouves{300, 3, 0};
};

TEST_F(DessinJeuTest, ColourByDirection)
{
    struct Cas {
        int dx, dy;
        double teinte;  // -1: black
    } cas[] = {{3, 0, 0.0},    {2, -2, 0.125}, {0, -4, 0.25}, {-1, -1, 0.375}, {-5, 0, 0.5},
               {-2, 2, 0.625}, {0, 3, 0.75},   {4, 4, 0.875}, {0, 0, -1}};
    for (const Cas& c : cas) {
        const QColor col = DessinJeu::couleurDirection(c.dx, c.dy);
        if (c.teinte < 0)
            EXPECT_EQ(col, QColor(Qt::black));
        else
            EXPECT_EQ(col, Shapes::fromHsb(c.teinte, 1, 1)) << c.dx << ", " << c.dy;
    }
    // Eight directions, eight colours.
    QSet<QRgb> couleurs;
    for (const Cas& c : cas)
        couleurs.insert(DessinJeu::couleurDirection(c.dx, c.dy).rgb());
    EXPECT_EQ(couleurs.size(), 9);
}

TEST_F(DessinJeuTest, OneStrokePerFoundWordBetweenTheCellCentres)
{
    dessin.Peindre(244, 244, g, trouves, 2, true, false);
    EXPECT_EQ(Services::LargeurCase, 40);
    ASSERT_EQ(dessin.LignesVect->count(), 2);
    EXPECT_EQ(dessin.QuelvineVect->count(), 0);
    const Trait* t = dessin.LignesVect->itemAs<Trait>(0);
    ASSERT_TRUE(t);
    // Centre of a cell, 2 pixels lower: margin 2 + 40 (c - 1) + 20.
    EXPECT_EQ(t->debut, QPointF(22, 24));
    EXPECT_EQ(t->fin, QPointF(142, 24));
    EXPECT_EQ(t->largeur, DessinJeu::kLargeurTrait);
    EXPECT_EQ(t->couleur, DessinJeu::couleurDirection(1, 0));
    const Trait* n = dessin.LignesVect->itemAs<Trait>(1);
    EXPECT_EQ(n->debut, QPointF(62, 184));
    EXPECT_EQ(n->fin, QPointF(62, 64));
    EXPECT_EQ(n->couleur, DessinJeu::couleurDirection(0, -1));
    // The strokes are filled shapes of the surface, translucent.
    const auto polygones = g.opsOf(RecordingGraphics::Kind::Polygon);
    ASSERT_EQ(polygones.size(), 2u);
    EXPECT_NEAR(polygones[0].color.alphaF(), 0.5, 0.01);
    // Ten pixels wide, round ends: the outline reaches 5 pixels around the centres.
    const QRectF b = polygones[0].polygon.boundingRect();
    EXPECT_NEAR(b.left(), 17, 0.01);
    EXPECT_NEAR(b.right(), 147, 0.01);
    EXPECT_NEAR(b.top(), 19, 0.01);
    EXPECT_NEAR(b.bottom(), 29, 0.01);
}

TEST_F(DessinJeuTest, TheGridIsTheQuelvineGridsDrawingAndTheLettersStayOnTop)
{
    RecordingGraphics seule{244, 244};
    DessinGrilleQuelvine grille;
    grille.DessinerGrilleAvecLettres(244, 244, seule, false, false);
    const QStringList lettres = seule.texts();
    ASSERT_EQ(lettres.size(), 36);

    dessin.Peindre(244, 244, g, trouves, 3, true, false);
    // The grid first, as the Quelvine window draws it, then the layer, then
    // the letters again.
    const auto& ops = g.ops();
    ASSERT_GE(ops.size(), seule.ops().size());
    for (size_t i = 0; i < seule.ops().size(); ++i)
        ASSERT_EQ(ops[i].kind, seule.ops()[i].kind) << i;
    EXPECT_EQ(g.texts(), lettres + lettres);
    size_t dernierPolygone = 0, premierTexteApres = 0;
    for (size_t i = 0; i < ops.size(); ++i)
        if (ops[i].kind == RecordingGraphics::Kind::Polygon)
            dernierPolygone = i;
    for (size_t i = dernierPolygone; i < ops.size(); ++i)
        if (ops[i].kind == RecordingGraphics::Kind::Text) {
            premierTexteApres = i;
            break;
        }
    EXPECT_GT(premierTexteApres, dernierPolygone);
}

TEST_F(DessinJeuTest, AOneCellWordIsABlackDot)
{
    dessin.Peindre(244, 244, g, trouves, 3, true, false);
    const Trait* p = dessin.LignesVect->itemAs<Trait>(2);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->debut, p->fin);
    EXPECT_EQ(p->couleur, QColor(Qt::black));
    const QRectF b = p->contour().boundingRect();
    EXPECT_NEAR(b.width(), 10, 0.01);
    EXPECT_NEAR(b.height(), 10, 0.01);
}

TEST_F(DessinJeuTest, QuelvineMarksOnlyWhenAsked)
{
    dessin.Peindre(244, 244, g, trouves, 0, true, false);
    EXPECT_EQ(dessin.LignesVect->count(), 0);
    EXPECT_EQ(dessin.QuelvineVect->count(), 0);
    // Nothing over the grid: the letters are drawn once.
    EXPECT_EQ(g.texts().size(), 36);

    g.clear();
    dessin.Peindre(244, 244, g, trouves, 0, true, true);
    ASSERT_EQ(dessin.QuelvineVect->count(), 3);
    const auto* carre = dessin.QuelvineVect->itemAs<Shapes::Rectangle>(0);
    ASSERT_TRUE(carre);
    EXPECT_EQ(carre->centre, QPointF(22, 224));
    EXPECT_EQ(carre->width, 32);
    EXPECT_EQ(carre->fillOpacity, 50);
    // Squares filled at half opacity, 8 pixels smaller than the cell.
    int carres = 0;
    for (const auto& op : g.opsOf(RecordingGraphics::Kind::FillRect))
        if (op.w == 32 && op.h == 32 && std::abs(op.color.alphaF() - 0.5) < 0.01)
            ++carres;
    EXPECT_EQ(carres, 3);
}

TEST_F(DessinJeuTest, GridsWithoutAQuelvineOrWithDamagedCountsDrawNoMarks)
{
    Services::QuelvineMaj.clear();
    dessin.Peindre(244, 244, g, trouves, 0, true, true);
    EXPECT_EQ(dessin.QuelvineVect->count(), 0);
    // A count beyond the array is bounded; the drawing neither throws nor reads past it.
    Services::QuelvineMaj = QString(40, QLatin1Char('A'));
    EXPECT_NO_THROW(dessin.Peindre(244, 244, g, trouves, 900, true, true));
    EXPECT_EQ(dessin.QuelvineVect->count(), 30);
    EXPECT_EQ(dessin.LignesVect->count(), 300);
}

TEST_F(DessinJeuTest, NoStrokesWhenTheFoundWordsAreNotAsked)
{
    dessin.Peindre(244, 244, g, trouves, 3, false, false);
    EXPECT_EQ(dessin.LignesVect->count(), 0);
    EXPECT_TRUE(g.opsOf(RecordingGraphics::Kind::Polygon).empty());
}

}  // namespace
