/*
 * Checks the steps that tidy a finished grid: moving it to the top left corner, renumbering its
 * words and trimming empty columns and rows. They work on the shared cells, word records and
 * dimensions, which are reset before each test. Number codes in the cells and the word records
 * have to change together, since a code leads to its record. Where a step is run twice, the second
 * run must leave the result as it was.
 */
#include <gtest/gtest.h>
#include "crossword/GrilleMCr.h"
#include "crossword/NormalisationMCr.h"
#include "crossword/OutilsMCr.h"
#include "support/TestSupport.h"

using namespace MotsCroises;
using Services::ContenuCase;

namespace {
class NormalisationMCr : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
};
} // namespace

TEST_F(NormalisationMCr, ShiftMovesCodesAndCoordinates)
{
    testmcr::grilleVide(11, 11);
    // Every cell from column 5 and row 4 on holds a code naming its place.
    for (int c = 5; c <= 11; ++c)
        for (int r = 4; r <= 11; ++r)
            ContenuCase(c, r) = 100 * c + r;
    Services::NbMotsHoriz = 1;
    Services::CoordMot(1, 0) = 6;
    Services::CoordMot(1, 1) = 5;
    // The origin given is moved to (2, 2), which keeps one column and one row free in front for
    // number cells. The shift is 6 - 2 = 4 columns and 5 - 2 = 3 rows, so cell (5, 4) goes to (1,
    // 1).
    DecalerGrille(6, 5);
    // Columns 5..11 went to 1..7, rows 4..11 to 1..8.
    EXPECT_EQ(ContenuCase(1, 1), 100 * 5 + 4);
    EXPECT_EQ(ContenuCase(7, 8), 100 * 11 + 11);
    // Columns left behind by the move are emptied, or old letters would show twice.
    for (int c = 8; c <= 11; ++c)
        for (int r = 1; r <= 11; ++r)
            EXPECT_EQ(ContenuCase(c, r), 0) << c << "," << r;
    for (int r = 9; r <= 11; ++r)
        EXPECT_EQ(ContenuCase(1, r), 0);
    // Outside the grid nothing moved.
    EXPECT_EQ(ContenuCase(0, 0), -1);
    EXPECT_EQ(ContenuCase(12, 5), -1);
    EXPECT_EQ(Services::CoordMot(1, 0), 2);
    EXPECT_EQ(Services::CoordMot(1, 1), 2);
    // An origin of 2 (or less) changes nothing.
    const auto avant = ContenuCase.values();
    // Column 2 means no shift, and row 1 would mean a negative one, which is not applied.
    DecalerGrille(2, 1);
    EXPECT_EQ(ContenuCase.values(), avant);
}

TEST_F(NormalisationMCr, RenumberingInReadingOrder)
{
    testmcr::grilleVide(11, 11);
    // Down number cells at (4, 4), (2, 7), (2, 2) for down words 1, 2, 3.
    ContenuCase(4, 4) = 5001;
    // Down words are numbered column by column, so (2, 7) comes before (4, 4) although it is
    // lower. Across words go row by row, so (6, 2) comes before (3, 3).
    ContenuCase(2, 7) = 5002;
    ContenuCase(2, 2) = 5003;
    // Across number cells at (1, 5), (6, 2), (3, 3) for across words 1, 2, 3.
    ContenuCase(1, 5) = 4001;
    ContenuCase(6, 2) = 4002;
    ContenuCase(3, 3) = 4003;
    for (int k = 1; k <= 3; ++k) {
        Services::MotRetenu(k) = QStringLiteral("h%1").arg(k);
        // Each record gets values that name its old number, so the checks show that text, line
        // index and coordinates moved together.
        Services::MotRetenuIndex(k) = 10 + k;
        Services::CoordMot(k, 2) = k;
        Services::MotRetenu(150 + k) = QStringLiteral("v%1").arg(k);
        Services::MotRetenuIndex(150 + k) = 20 + k;
        Services::CoordMot(150 + k, 0) = k;
        Services::CoordMot(150 + k, 2) = k;
    }
    Services::NbMotsHoriz = 3;
    Services::NbMotsVert = 3;
    RenumeroterGrille();
    EXPECT_EQ(ContenuCase(2, 2), 5001);
    EXPECT_EQ(ContenuCase(2, 7), 5002);
    EXPECT_EQ(ContenuCase(4, 4), 5003);
    EXPECT_EQ(ContenuCase(6, 2), 4001);
    EXPECT_EQ(ContenuCase(3, 3), 4002);
    EXPECT_EQ(ContenuCase(1, 5), 4003);
    // Down: old 3, 2, 1 are now 1, 2, 3 with their words; CoordMot(k, 2) stays k.
    EXPECT_EQ(Services::MotRetenu(151), QStringLiteral("v3"));
    EXPECT_EQ(Services::MotRetenuIndex(151), 23);
    EXPECT_EQ(Services::CoordMot(151, 0), 3);
    // The third coordinate is the word's own number, so it belongs to the slot and does not travel
    // with the word.
    EXPECT_EQ(Services::CoordMot(151, 2), 1);
    EXPECT_EQ(Services::MotRetenu(153), QStringLiteral("v1"));
    EXPECT_EQ(Services::MotRetenu(1), QStringLiteral("h2"));
    EXPECT_EQ(Services::MotRetenu(2), QStringLiteral("h3"));
    EXPECT_EQ(Services::MotRetenu(3), QStringLiteral("h1"));
    // A second run changes nothing.
    const auto grille = ContenuCase.values();
    RenumeroterGrille();
    EXPECT_EQ(ContenuCase.values(), grille);
    EXPECT_EQ(Services::MotRetenu(1), QStringLiteral("h2"));
}

TEST_F(NormalisationMCr, CombinedCellRenumberedInBothPasses)
{
    testmcr::grilleVide(11, 11);
    // The cell starts as 40025002 and must end as 40015001. Each pass changes its own number and
    // has to leave the other in place. It comes first in both orders: column 3 before 9, and row 3
    // before 8.
    ContenuCase(3, 3) = codeCombine(2, 2);
    ContenuCase(8, 8) = 4001;
    ContenuCase(9, 6) = 5001;
    Services::MotRetenu(2) = QStringLiteral("a2");
    Services::MotRetenu(152) = QStringLiteral("d2");
    RenumeroterGrille();
    EXPECT_EQ(ContenuCase(3, 3), codeCombine(1, 1));
    EXPECT_EQ(ContenuCase(8, 8), 4002);
    EXPECT_EQ(ContenuCase(9, 6), 5002);
    EXPECT_EQ(Services::MotRetenu(1), QStringLiteral("a2"));
    EXPECT_EQ(Services::MotRetenu(151), QStringLiteral("d2"));
}

TEST_F(NormalisationMCr, GridWithoutNumbersUnchanged)
{
    testmcr::grilleVide(11, 11);
    // A letter is stored as its character code, here 65, far below the number codes, so
    // renumbering must pass over it.
    ContenuCase(4, 4) = 'A';
    const auto avant = ContenuCase.values();
    RenumeroterGrille();
    EXPECT_EQ(ContenuCase.values(), avant);
}

TEST_F(NormalisationMCr, TrimmingKeepsMarksAndNeverWidens)
{
    testmcr::grilleVide(21, 21);
    // An end mark counts as content just as a letter does, so it fixes the width at 15, while the
    // letter in row 12 fixes the height.
    ContenuCase(15, 3) = kMarqueDouble;
    ContenuCase(4, 12) = 'Z';
    AdapterDimensionsGrille();
    EXPECT_EQ(Services::NbCasesHoriz, 15);
    EXPECT_EQ(Services::NbCasesVert, 12);
    AdapterDimensionsGrille();
    EXPECT_EQ(Services::NbCasesHoriz, 15);
    // Raised by hand above the trimmed size, a new trim brings it back.
    Services::NbCasesHoriz = 20;
    for (int r = 1; r <= 12; ++r)
        ContenuCase(20, r) = 0;
    AdapterDimensionsGrille();
    EXPECT_EQ(Services::NbCasesHoriz, 15);
}

TEST_F(NormalisationMCr, EmptyGridTrimsToNothing)
{
    testmcr::grilleVide(11, 11);
    AdapterDimensionsGrille();
    // With no content both dimensions drop to 0, so code that divides by them has to allow for an
    // empty grid.
    EXPECT_EQ(Services::NbCasesHoriz, 0);
    EXPECT_EQ(Services::NbCasesVert, 0);
}
