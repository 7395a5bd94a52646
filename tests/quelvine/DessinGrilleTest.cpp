/*
 * Draws the word grid on a recording surface and compares the shape tree and the recorded
 * operations with figures worked out by hand. The drawing reads its input from shared Services
 * state (cell contents, word coordinates, reserve extents, picture) and writes its geometry back
 * there, so a test sets that state, calls a drawing method, then reads the globals, the tree or
 * the recorder. PlacerImage runs after a grid drawing and adds the picture to what that call left.
 * One test paints through a real QPainter instead.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <cmath>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "platform/Shapes.h"
#include "quelvine/DessinGrille.h"
#include "quelvine/DessinServices.h"
#include "support/TestSupport.h"

using namespace Services;
using Kind = RecordingGraphics::Kind;

namespace {
// A 10 x 10 grid drawn on 404 x 404: cells of 40, offsets 2.
class DessinGrilleTest : public ::testing::Test {
protected:
    // The cell counts are set before InitialiserTableau so that the table is prepared for a 10 x
    // 10 grid. A test that changes the counts has to call it again, as the 30 x 30 one does.
    void SetUp() override
    {
        testsupport::resetSharedState();
        PoliceGrille = QStringLiteral("DejaVu Sans");
        NbCasesHoriz = 10;
        NbCasesVert = 10;
        DessinServices::InitialiserTableau();
    }
    // The code point is stored as an int because a cell also holds values that are not letters: 0
    // for an empty free cell and -1 for a reserved one.
    void remplir(char32_t lettre)
    {
        for (int c = 1; c <= NbCasesHoriz; ++c)
            for (int r = 1; r <= NbCasesVert; ++r)
                ContenuCase(c, r) = static_cast<int>(lettre);
    }
    // Registers word n by its first and last cells, columns and rows counted from 1. The word
    // count is only ever raised, so words may be added in any order. No letter is written to the
    // grid: lines and rings depend on the coordinates alone.
    void mot(int n, int c0, int r0, int c1, int r1)
    {
        NbMotsRetenus = qMax(NbMotsRetenus, n);
        CoordMot(n, 0) = c0;
        CoordMot(n, 1) = r0;
        CoordMot(n, 2) = c1;
        CoordMot(n, 3) = r1;
    }
    DessinGrilleQuelvine dessin;
    // Records each operation rather than painting it. Operations pile up over successive drawings,
    // which is why tests that compare two drawings make a second surface.
    RecordingGraphics g{404, 404};
};

TEST_F(DessinGrilleTest, GeometryOfTheCanvasDrawing)
{
    // With both flags false neither word lines nor hidden-word squares are asked for. The cell is
    // (404 - 4) / 10 = 40, the frame 10 x 40 = 400, and the 4 left over are shared as offsets of
    // 2.
    dessin.DessinerGrilleAvecLettres(404, 404, g, false, false);
    EXPECT_EQ(LargeurCase, 40);
    EXPECT_EQ(HauteurCase, 40);
    EXPECT_EQ(LargeurCadre, 400);
    EXPECT_EQ(OffsetGa, 2);
    EXPECT_EQ(OffsetHa, 2);
}

struct CasLigne {
    const char* nom;
    int c0, r0, c1, r1;
    // The start is moved off the first letter's centre so that the line leaves from the ring: 16
    // to the east or south (22 + 16 = 38), 18 to the west or north (182 - 18 = 164), and 14 on
    // both axes for a diagonal (22 + 14 = 36). The end stays on the last letter's centre.
    double x0, y0;  // line start
    double x1, y1;  // line end
    double teinte;  // expected hue in degrees
};

// Joins the grid fixture to the parameter interface so that one TEST_P body can use mot() and run
// for the eight directions.
class LignesMots : public DessinGrilleTest, public ::testing::WithParamInterface<CasLigne> {};

TEST_P(LignesMots, LineStartEndAndColourFollowTheDirection)
{
    const CasLigne& k = GetParam();
    mot(1, k.c0, k.r0, k.c1, k.r1);
    dessin.DessinerGrilleAvecLettres(404, 404, g, true, false);
    // One word gives two shapes, the line first and its ring second; the indices below rely on
    // that order.
    ASSERT_EQ(dessin.LignesVect->count(), 2);
    auto ligne = dessin.LignesVect->itemAs<Shapes::Line>(0);
    auto anneau = dessin.LignesVect->itemAs<Shapes::Oval>(1);
    ASSERT_TRUE(ligne && anneau);
    EXPECT_DOUBLE_EQ(ligne->start.x(), k.x0) << k.nom;
    EXPECT_DOUBLE_EQ(ligne->start.y(), k.y0) << k.nom;
    EXPECT_DOUBLE_EQ(ligne->end.x(), k.x1) << k.nom;
    EXPECT_DOUBLE_EQ(ligne->end.y(), k.y1) << k.nom;
    EXPECT_EQ(ligne->outline.borderWidth, 1);
    // hsvHueF gives a fraction of a turn, hence the factor 360. East is listed as 360 degrees and
    // fmod brings it to 0, the value a pure red reports. The 0.6 degree of slack absorbs the
    // rounding of the stored colour.
    EXPECT_NEAR(ligne->outline.borderColor.hsvHueF() * 360, std::fmod(k.teinte, 360), 0.6) << k.nom;
    EXPECT_EQ(ligne->outline.borderColor.hsvSaturationF(), 1.0f);
    // The ring sits on the first letter, in the line's colour, unfilled,
    // inside its cell with its line.
    EXPECT_EQ(anneau->width, 38);
    EXPECT_EQ(anneau->height, 38);
    EXPECT_EQ(anneau->outline.borderWidth, 1);
    EXPECT_EQ(anneau->outline.borderColor, ligne->outline.borderColor);
    EXPECT_EQ(anneau->fillOpacity, 0);
}

// L = 40, offsets 2: Xc(k) = 40k - 18, Ym(r) = 40r - 18 (the cells' centres), d = 14, h = 16.
INSTANTIATE_TEST_SUITE_P(
    Directions, LignesMots,
    ::testing::Values(CasLigne{"E", 1, 1, 5, 1, 38, 22, 182, 22, 360},
                      CasLigne{"O", 5, 1, 1, 1, 164, 22, 22, 22, 180},
                      CasLigne{"SE", 1, 1, 4, 4, 36, 36, 142, 142, 315},
                      CasLigne{"S", 2, 1, 2, 5, 62, 38, 62, 182, 270},
                      CasLigne{"N", 2, 5, 2, 1, 62, 164, 62, 22, 90},
                      CasLigne{"NE", 1, 5, 5, 1, 36, 168, 182, 22, 45},
                      CasLigne{"NO", 5, 5, 1, 1, 168, 168, 22, 22, 135},
                      CasLigne{"SO", 5, 1, 1, 5, 168, 36, 22, 182, 225}));

TEST_F(DessinGrilleTest, RingOfAnEastWordIsCentredOnItsFirstLetter)
{
    // This word runs from column 5 back to column 1, so its first letter is the rightmost one. The
    // ring belongs at 40 x 5 - 18 = 182, which shows that it follows the order of the coordinates
    // and not the leftmost cell.
    mot(1, 5, 1, 1, 1);
    dessin.DessinerGrilleAvecLettres(404, 404, g, true, false);
    auto anneau = dessin.LignesVect->itemAs<Shapes::Oval>(1);
    EXPECT_EQ(anneau->centre, QPointF(182, 22));
}

TEST_F(DessinGrilleTest, QuelvineSquareIsCentredOnItsCell)
{
    // One letter in the hidden word means one square. Index 0 of CoordQuelvine is the column and
    // index 1 the row, so column 3, row 2 is centred on 40 x 3 - 18 = 102 and 40 x 2 - 18 = 62.
    QuelvineMaj = QStringLiteral("A");
    CoordQuelvine(1, 0) = 3;
    CoordQuelvine(1, 1) = 2;
    dessin.DessinerGrilleAvecLettres(404, 404, g, false, true);
    ASSERT_EQ(dessin.QuelvineVect->count(), 1);
    auto carre = dessin.QuelvineVect->itemAs<Shapes::Rectangle>(0);
    EXPECT_EQ(carre->centre, QPointF(102, 62));
    EXPECT_EQ(carre->width, 38);
    EXPECT_EQ(carre->height, 38);
    EXPECT_NEAR(carre->outline.borderColor.hsvHueF() * 360, 25, 0.6);
}

TEST_F(DessinGrilleTest, LetterIsCentredOnItsCellAndFillsTwoThirdsOfIt)
{
    remplir(U'A');
    dessin.DessinerGrilleAvecLettres(404, 404, g, false, false);
    ASSERT_EQ(dessin.LettresQuViVect->count(), 100);
    auto lettre = dessin.LettresQuViVect->itemAs<Shapes::Text>(0);
    EXPECT_EQ(lettre->text, QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(lettre->x, 22);
    EXPECT_EQ(lettre->fontSize, TailleLettresGrille);
    // The ink of the A, the only letter of the grid, centred up and down in
    // the cell (2 to 42) and two thirds of it high.
    g.setTextFont(PoliceGrille);
    // The ink is measured in the surface's current font and size, so both must match the drawn
    // letter before inkBounds is called.
    g.setTextSize(lettre->fontSize);
    const QRectF encre = g.inkBounds(QStringLiteral("A"));
    // inkBounds is relative to the baseline, so adding the centre of the ink to the baseline gives
    // its height on the surface. Centring the ink, and not the font's line box, is what puts the
    // letter at 22.
    EXPECT_NEAR(lettre->baseline + encre.center().y(), 22, 0.01);
    EXPECT_NEAR(encre.height(), 40 * 2.0 / 3, 0.2);
}

TEST_F(DessinGrilleTest, TreeOrderIsLinesMarksFrameLetters)
{
    remplir(U'B');
    mot(1, 1, 1, 3, 1);
    QuelvineMaj = QStringLiteral("B");
    CoordQuelvine(1, 0) = 4;
    CoordQuelvine(1, 1) = 4;
    // Both flags are on, so the two optional groups have content here; the word, the square and
    // the letters occupy different places in the tree whatever they overlap in the grid.
    dessin.DessinerGrilleAvecLettres(404, 404, g, true, true);
    const auto& t = *dessin.GrilleQuViVect;
    EXPECT_EQ(t.item(0), dessin.LignesVect);
    EXPECT_EQ(t.item(1), dessin.QuelvineVect);
    EXPECT_EQ(t.item(t.count() - 1), dessin.LettresQuViVect);
    // Frame segments only along the border: 10 per side.
    EXPECT_EQ(t.count(), 2 + 40 + 1);
    // Frame segments are direct children of the tree and not a group of their own, so the first
    // one follows the two groups at index 2.
    auto seg = t.itemAs<Shapes::Line>(2);
    EXPECT_EQ(seg->outline.borderWidth, 1.5);
}

TEST_F(DessinGrilleTest, EmptyOptionalGroupsStayInTheTree)
{
    // The flags ask for lines and squares, but no word or hidden word is set. The empty groups
    // still take indices 0 and 1, so the positions of the shapes after them do not shift.
    dessin.DessinerGrilleAvecLettres(404, 404, g, true, true);
    EXPECT_EQ(dessin.LignesVect->count(), 0);
    EXPECT_EQ(dessin.QuelvineVect->count(), 0);
    EXPECT_EQ(dessin.GrilleQuViVect->item(0), dessin.LignesVect);
    EXPECT_EQ(dessin.GrilleQuViVect->item(1), dessin.QuelvineVect);
    // Free cells holding 0: the border only, no letter.
    EXPECT_EQ(dessin.LettresQuViVect->count(), 0);
    EXPECT_EQ(dessin.GrilleQuViVect->all<Shapes::Line>().size(), 40u);
}

TEST_F(DessinGrilleTest, ReserveIsOutlinedAndHoldsNoLetter)
{
    remplir(U'C');
    // Reserve of columns 3..4, rows 3..5, inside the grid.
    for (int c = 3; c <= 4; ++c)
        for (int r = 3; r <= 5; ++r)
            ContenuCase(c, r) = -1;
    dessin.DessinerGrilleAvecLettres(404, 404, g, false, false);
    // 100 cells less the 2 x 3 reserved ones.
    EXPECT_EQ(dessin.LettresQuViVect->count(), 94);
    // Border 40 + the reserve's outline 2 x (2 + 3).
    EXPECT_EQ(dessin.GrilleQuViVect->all<Shapes::Line>().size(), 50u);
}

// A segment is drawn where a free cell meets the border or a reserve. A reserved cell on the
// border therefore adds nothing on its outer side, only on the side it shares with a free cell: 38
// segments here instead of 40.
TEST_F(DessinGrilleTest, ReserveOnTheBorderLeavesThatStretchUndrawn)
{
    for (int r = 1; r <= 10; ++r)
        ContenuCase(1, r) = -1;  // the whole first column
    dessin.DessinerGrilleAvecLettres(404, 404, g, false, false);
    // Left border gone; the reserve's edge (10) replaces it; top and bottom
    // lose one cell each.
    EXPECT_EQ(dessin.GrilleQuViVect->all<Shapes::Line>().size(), 10u + 9u + 9u + 10u);
}

TEST_F(DessinGrilleTest, ShapesReachTheSurfaceWithoutPicture)
{
    remplir(U'É');
    mot(1, 1, 1, 2, 2);
    dessin.DessinerGrilleAvecLettres(404, 404, g, true, false);
    EXPECT_EQ(g.opsOf(Kind::Text).size(), 100u);
    EXPECT_EQ(g.texts().first(), QStringLiteral("É"));
    EXPECT_EQ(g.opsOf(Kind::Oval).size(), 1u);
    // 40 border segments and the single word line.
    EXPECT_EQ(g.opsOf(Kind::Line).size(), 41u);
    // The surface is left in the grid font and the text colour.
    EXPECT_EQ(g.textFont(), PoliceGrille);
    EXPECT_EQ(g.foreColor(), QColor(Qt::black));
}

TEST_F(DessinGrilleTest, WithPictureTheGridIsDrawnAndThePictureOverIt)
{
    ImageQuVi = QImage(8, 8, QImage::Format_RGB32);
    ImageQuVi.fill(Qt::red);
    // Only the extents of reserve 1 are set; its cells are not marked -1. No outline is added
    // around it, which is why the count below is the plain border's 40.
    NumCaseHorizDep(1) = 2;
    NumCaseHorizArr(1) = 4;
    NumCaseVertDep(1) = 2;
    NumCaseVertArr(1) = 3;
    // The grid is on the surface whatever the picture.
    dessin.DessinerGrilleAvecLettres(404, 404, g, false, false);
    EXPECT_EQ(g.opsOf(Kind::Line).size(), 40u);
    EXPECT_TRUE(g.opsOf(Kind::Picture).empty());
    // The picture comes last, over it; the grid is not drawn again.
    dessin.PlacerImage(g);
    EXPECT_EQ(g.opsOf(Kind::Line).size(), 40u);
    auto pics = g.opsOf(Kind::Picture);
    ASSERT_EQ(pics.size(), 1u);
    // Three columns by two rows of 40: 119 x 79 at the first cell's corner.
    EXPECT_EQ(pics[0].x, 42);
    EXPECT_EQ(pics[0].y, 42);
    EXPECT_EQ(pics[0].w, 119);
    EXPECT_EQ(pics[0].h, 79);
    // The picture shape is the last of the tree.
    EXPECT_TRUE(dessin.GrilleQuViVect->itemAs<Shapes::Picture>(dessin.GrilleQuViVect->count() - 1));
}

// A picture without a reserve (a document saved so) is never drawn, and the
// grid is, on every surface.
TEST_F(DessinGrilleTest, APictureWithoutAReserveIsNotDrawnAndTheGridIs)
{
    remplir(U'A');
    ImageQuVi = QImage(8, 8, QImage::Format_RGB32);
    ImageQuVi.fill(Qt::red);
    // The placement flag is raised while the reserve extents are left alone, so the flag by itself
    // must not be enough for the picture to be drawn.
    dessin.PlacementEffectue = true;
    dessin.DessinerGrilleAvecLettres(404, 404, g, false, false);
    dessin.PlacerImage(g);
    EXPECT_EQ(g.opsOf(Kind::Text).size(), 100u);
    EXPECT_EQ(g.opsOf(Kind::Line).size(), 40u);
    EXPECT_TRUE(g.opsOf(Kind::Picture).empty());
    EXPECT_EQ(dessin.GrilleQuViVect->all<Shapes::Picture>().size(), 0u);
}

// A reserve starting in column 1 or row 1 has no cell before it to leave room for the outline, so
// its picture is left out; extents of 0 mean no reserve. For the accepted case the picture starts
// at 2 + 20 = 22 and measures 3 x 20 - 1 = 59 by 2 x 20 - 1 = 39.
TEST_F(DessinGrilleTest, DirectPictureNeedsRoomForTheOutline)
{
    // L = 20 on 204 x 204.
    ImageQuVi = QImage(8, 8, QImage::Format_RGB32);
    struct Cas {
        int c0, c1, r0, r1;
        bool dessinee;
    } cas[] = {{2, 4, 2, 3, true}, {1, 3, 2, 3, false}, {2, 4, 1, 2, false}, {0, 0, 0, 0, false}};
    for (const auto& k : cas) {
        // A fresh surface for each case keeps the picture count from including earlier cases.
        RecordingGraphics h(204, 204);
        NumCaseHorizDep(1) = k.c0;
        NumCaseHorizArr(1) = k.c1;
        NumCaseVertDep(1) = k.r0;
        NumCaseVertArr(1) = k.r1;
        dessin.DessinerGrilleAvecReserves(204, 204, h);
        dessin.PlacerImage(h);
        auto pics = h.opsOf(Kind::Picture);
        ASSERT_EQ(pics.size(), k.dessinee ? 1u : 0u) << k.c0 << "," << k.r0;
        if (k.dessinee) {
            EXPECT_EQ(pics[0].x, 22);
            EXPECT_EQ(pics[0].w, 59);
            EXPECT_EQ(pics[0].h, 39);
        }
    }
}

TEST_F(DessinGrilleTest, EmptyGridLinesStopAtTheFrameSize)
{
    dessin.DessinerGrilleVierge(404, 404, g);
    auto lignes = g.opsOf(Kind::Line);
    // Ten cells a side have 9 inner lines in each direction, 18 in all. The outer edge is the
    // single rectangle checked below.
    ASSERT_EQ(lignes.size(), 18u);
    EXPECT_EQ(lignes[0].x, 2);
    EXPECT_EQ(lignes[0].y, 42);
    // For a recorded line, w and h hold the end point and not a size.
    EXPECT_EQ(lignes[0].w, 400);  // ends at LargeurCadre, not at Ga + LargeurCadre
    auto cadres = g.opsOf(Kind::Rect);
    ASSERT_EQ(cadres.size(), 1u);
    EXPECT_EQ(cadres[0].penWidth, 2);
}

// The mark is a one-shot: Peindre draws it while DessinerCoinReserve is set and clears the flag,
// so the next repaint shows none. The corner numbers count from 0 at this stage, so column 2 lies
// at 2 + 2 x 40 = 82 and row 1 at 2 + 40 = 42.
TEST_F(DessinGrilleTest, CornerMarkShowsOnceAfterTheFirstClick)
{
    dessin.reserve.CompteurReserves = 1;
    NumCaseHorizDep(1) = 2;
    NumCaseVertDep(1) = 1;
    dessin.reserve.DessinerCoinReserve = true;
    dessin.Peindre(0, 404, 404, g, true, false);
    bool trouve = false;
    // Other rectangles may be filled during a repaint, so the mark is recognised by its colour.
    for (const auto& op : g.opsOf(Kind::FillRect))
        if (op.color == DessinGrilleQuelvine::couleurCoin()) {
            trouve = true;
            EXPECT_EQ(op.x, 82);
            EXPECT_EQ(op.y, 42);
            EXPECT_EQ(op.w, 40);
        }
    EXPECT_TRUE(trouve);
    EXPECT_FALSE(dessin.reserve.DessinerCoinReserve);
    RecordingGraphics h(404, 404);
    dessin.Peindre(0, 404, 404, h, true, false);
    for (const auto& op : h.opsOf(Kind::FillRect))
        EXPECT_NE(op.color, DessinGrilleQuelvine::couleurCoin());
}

TEST_F(DessinGrilleTest, ReserveGridEdgesAreThickAlongTheReserve)
{
    // The neighbour on the left is cell (4, 5). Its right edge is at x = 2 + 4 x 40 = 162 and is
    // drawn upwards, from y = 202 to y = 162; the search below depends on that direction.
    ContenuCase(5, 5) = -1;
    dessin.DessinerGrilleAvecReserves(404, 404, g);
    // The cell left of the reserve draws its right edge 2 thick.
    bool vu = false;
    for (const auto& op : g.opsOf(Kind::Line))
        if (op.x == 162 && op.w == 162 && op.y == 202 && op.h == 162) {
            EXPECT_EQ(op.penWidth, 2);
            vu = true;
        }
    EXPECT_TRUE(vu);
}

TEST_F(DessinGrilleTest, DarkAppearanceFillsTheFrame)
{
    dessin.apparence.sombre = true;
    dessin.DessinerGrilleAvecLettres(404, 404, g, false, false);
    bool gris = false;
    for (const auto& op : g.opsOf(Kind::FillRect))
        gris = gris || (op.color == QColor(236, 236, 236) && op.x == 2 && op.w == 400);
    EXPECT_TRUE(gris);
    RecordingGraphics p(404, 404);
    // Printing overrides the dark appearance, which is still on: the frame is filled white and the
    // text colour is black. The flag is shared state, so it is lowered as soon as the drawing is
    // done.
    ImpressionEnCours = true;
    dessin.DessinerGrilleAvecLettres(404, 404, p, false, false);
    ImpressionEnCours = false;
    EXPECT_EQ(p.foreColor(), QColor(0, 0, 0));
    bool blanc = false;
    for (const auto& op : p.opsOf(Kind::FillRect))
        blanc = blanc || (op.color == QColor(255, 255, 255) && op.w == LargeurCadre);
    EXPECT_TRUE(blanc);
}

TEST_F(DessinGrilleTest, ClipboardDrawingKeepsTheGeometryComputedBefore)
{
    // These values stand for a geometry computed earlier. They fit the surface, 10 x 25 + 4 = 254,
    // and with TransfertPressePapier set the drawing must leave the cell and font sizes as they
    // are.
    LargeurCase = 25;
    HauteurCase = 25;
    LargeurCadre = 250;
    HauteurCadre = 250;
    OffsetGa = 2;
    OffsetHa = 2;
    TaillePoliceGrille = 14;
    dessin.TransfertPressePapier = true;
    dessin.DessinerGrilleAvecLettres(254, 254, g, false, false);
    EXPECT_EQ(LargeurCase, 25);
    EXPECT_EQ(TaillePoliceGrille, 14);
}

TEST_F(DessinGrilleTest, TinyOrOddSurfacesDoNotDivideByZero)
{
    // On a side of 3 with 30 cells, (3 - 4) / 30 is cut to a cell size of 0. The three drawing
    // methods must all get through with it, and reaching the end is the check.
    NbCasesHoriz = 30;
    NbCasesVert = 30;
    DessinServices::InitialiserTableau();
    RecordingGraphics petit(3, 3);
    dessin.DessinerGrilleAvecLettres(3, 3, petit, true, true);
    EXPECT_EQ(LargeurCase, 0);
    dessin.DessinerGrilleVierge(3, 3, petit);
    dessin.DessinerGrilleAvecReserves(3, 3, petit);
    SUCCEED();
}

TEST_F(DessinGrilleTest, DrawsOnARealPainter)
{
    remplir(U'Q');
    mot(1, 1, 1, 10, 10);
    QImage img(404, 404, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the white fill gives the comparison at the end a known
    // background.
    img.fill(Qt::white);
    QPainter p(&img);
    PainterGraphics pg(&p, 404, 404);
    dessin.DessinerGrilleAvecLettres(404, 404, pg, true, false);
    // The painter is ended before the image is saved and read.
    p.end();
    img.save(testsupport::outputPath(QStringLiteral("dessin-grille-lettres.png")));
    // Some black letter pixels and a coloured diagonal line.
    EXPECT_NE(img.pixelColor(2, 200), QColor(Qt::white));
}
}
