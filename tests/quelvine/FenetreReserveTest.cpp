/*
 * Plays pixel clicks through FenetreReserve::Clic on a 16 x 16 grid and checks both the returned
 * result and the shared grid counters. A first accepted click stores a corner in etat, and the
 * second turns the two corners into a rectangle of cells holding -1. The grid lives in Services
 * globals, so SetUp rebuilds it before each test, while etat is new with each fixture.
 */
#include <gtest/gtest.h>
#include "app/Services.h"
#include "quelvine/DessinServices.h"
#include "quelvine/FenetreReserve.h"
#include "support/TestSupport.h"

using namespace Services;
using FenetreReserve::Resultat;

namespace {
// Cells of 20 on a 16 x 16 grid (frame 320 x 320).
class FenetreReserveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        NbCasesHoriz = 16;
        NbCasesVert = 16;
        // Needs the two cell counts set above: it writes 0 on the grid's cells and -1 around them.
        DessinServices::InitialiserTableau();
        LargeurCase = HauteurCase = 20;
        LargeurCadre = HauteurCadre = 320;
    }
    FenetreReserve::Etat etat;
};

struct CasReserve {
    int x1, y1, x2, y2;
    int c0, c1, r0, r1;  // expected bounds, from 1, inclusive
};

class Rectangles : public FenetreReserveTest, public ::testing::WithParamInterface<CasReserve> {};

TEST_P(Rectangles, TwoClicksReserveTheSpannedCells)
{
    const auto& k = GetParam();
    EXPECT_EQ(FenetreReserve::Clic(etat, k.x1, k.y1), Resultat::PremierCoin);
    EXPECT_TRUE(etat.DessinerCoinReserve);
    EXPECT_EQ(FenetreReserve::Clic(etat, k.x2, k.y2), Resultat::ReserveFaite);
    EXPECT_EQ(NumCaseHorizDep(1), k.c0);
    EXPECT_EQ(NumCaseHorizArr(1), k.c1);
    EXPECT_EQ(NumCaseVertDep(1), k.r0);
    EXPECT_EQ(NumCaseVertArr(1), k.r1);
    // Both bounds are included, hence the + 1: columns 3 to 6 and rows 3 to 6 give 4 x 4 = 16
    // cells, leaving 240 free.
    const int n = (k.c1 - k.c0 + 1) * (k.r1 - k.r0 + 1);
    EXPECT_EQ(NbCasesReservees, n);
    EXPECT_EQ(NbCasesLibres, 256 - n);
    int comptees = 0;
    for (int c = 1; c <= 16; ++c)
        for (int r = 1; r <= 16; ++r)
            if (ContenuCase(c, r) == -1) {
                ++comptees;
                EXPECT_TRUE(c >= k.c0 && c <= k.c1 && r >= k.r0 && r <= k.r1);
            }
    // With the test inside the loop, an equal count proves that the -1 cells are exactly the
    // expected rectangle.
    EXPECT_EQ(comptees, n);
    EXPECT_FALSE(etat.Coin1Pose);
}

// A pixel maps to pixel / 20 + 1: 45 gives 3, 105 gives 6, 40 gives 3, 60 gives 4 and 319 gives
// 16. The order of the corners must not matter.
INSTANTIATE_TEST_SUITE_P(
    Clics, Rectangles,
    ::testing::Values(CasReserve{45, 45, 105, 105, 3, 6, 3, 6},   // down-right
                      CasReserve{105, 105, 45, 45, 3, 6, 3, 6},   // up-left
                      CasReserve{45, 105, 105, 45, 3, 6, 3, 6},   // up-right
                      CasReserve{105, 45, 45, 105, 3, 6, 3, 6},   // down-left
                      CasReserve{45, 45, 50, 55, 3, 3, 3, 3},     // one cell
                      CasReserve{40, 0, 60, 0, 3, 4, 1, 1},       // first pixel of a cell
                      CasReserve{0, 0, 319, 319, 1, 16, 1, 16})); // the whole grid

TEST_F(FenetreReserveTest, ReleasesOutsideTheGridOrWhileLockedAreIgnored)
{
    // Valid pixels run from 0 to 319 on both axes, so 320 and -1 are the nearest values outside.
    const int hors[][2] = {{320, 10}, {10, 320}, {-1, 10}, {10, -1}};
    for (const auto& p : hors) {
        EXPECT_EQ(FenetreReserve::Clic(etat, p[0], p[1]), Resultat::Ignore);
        EXPECT_EQ(etat.CompteurReserves, 0);
    }
    etat.ReservesDefendues = true;
    EXPECT_EQ(FenetreReserve::Clic(etat, 10, 10), Resultat::Ignore);
    EXPECT_EQ(etat.CompteurReserves, 0);
}

TEST_F(FenetreReserveTest, ASecondReserveIsRefusedAndChangesNothing)
{
    // These two clicks reserve columns 3 to 4 and rows 3 to 4. The refused click at pixel 200
    // falls in cell 200 / 20 + 1 = 11, which must stay at 0.
    FenetreReserve::Clic(etat, 45, 45);
    FenetreReserve::Clic(etat, 65, 65);
    const int avant = NbCasesReservees;
    EXPECT_EQ(FenetreReserve::Clic(etat, 200, 200), Resultat::Refuse);
    EXPECT_EQ(NbCasesReservees, avant);
    EXPECT_EQ(ContenuCase(11, 11), 0);
}

TEST_F(FenetreReserveTest, NoCellSideMeansNoReserve)
{
    // With a side of 0 no pixel can be divided into cells, so the click has to be ignored before
    // any such division.
    LargeurCase = HauteurCase = 0;
    EXPECT_EQ(FenetreReserve::Clic(etat, 0, 0), Resultat::Ignore);
}
}
