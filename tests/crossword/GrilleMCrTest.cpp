/*
 * Checks how a word is written into the shared crossword grid and recorded, then the small helpers
 * for labels, letter blanks, statistics and hidden marks. Cells are addressed as (column, row)
 * from 1, with -1 just outside. A number cell holds 4000 plus the across number or 5000 plus the
 * down number, and one cell can combine both. Word records share one index range: across word n
 * sits at n, down word n at 150 + n. The next number comes from the word counters, so tests preset
 * them to reach a given number.
 */
#include <gtest/gtest.h>
#include "crossword/GrilleMCr.h"
#include "crossword/OutilsMCr.h"
#include "support/TestSupport.h"

using namespace MotsCroises;
using Services::ContenuCase;

namespace {
class PlacementMCr : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Counters, word records and cells live in shared state that outlasts a test. They are
        // reset before the grid is set up, or the next word placed would not get number 1.
        testsupport::resetSharedState();
        testmcr::grilleVide(11, 11);
    }
    static void placer(const QString& lettres, int c, int r, int dir, int ligne = 0)
    {
        // The length is counted in code points, not UTF-16 units, so a letter outside the basic
        // plane would count once.
        PlacerMot(lettres, lettres.toLower(), static_cast<int>(lettres.toUcs4().size()), c, r, dir, true, ligne);
    }
};
} // namespace

TEST_F(PlacementMCr, AcrossWordWritesNumberLettersMarksAndEnd)
{
    placer(QStringLiteral("CHAT"), 2, 4, kHorizontal, 7);
    EXPECT_EQ(Services::NbMotsHoriz, 1);
    // The number goes in the cell before the first letter: the word starts in column 2, so column
    // 1 holds 4000 + 1.
    EXPECT_EQ(ContenuCase(1, 4), 4001);  // number cell in column 1
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ContenuCase(2 + i, 4), QStringLiteral("CHAT").at(i).unicode());
        EXPECT_EQ(ContenuCase(2 + i, 3), kMarqueHoriz);
        EXPECT_EQ(ContenuCase(2 + i, 5), kMarqueHoriz);
    }
    // The letters fill columns 2 to 5, and the cell after the last one gets the end mark.
    EXPECT_EQ(ContenuCase(6, 4), kMarqueDouble);
    EXPECT_EQ(Services::MotRetenu(1), QStringLiteral("chat"));
    EXPECT_EQ(Services::MotRetenuIndex(1), 7);
    EXPECT_EQ(Services::CoordMot(1, 0), 2);
    EXPECT_EQ(Services::CoordMot(1, 1), 4);
    EXPECT_EQ(Services::CoordMot(1, 2), 1);
}

TEST_F(PlacementMCr, DownWordStartingInRowTwoNumbersRowOne)
{
    placer(QStringLiteral("LOUP"), 5, 2, kVertical, 3);
    EXPECT_EQ(Services::NbMotsVert, 1);
    // A down word is numbered in the cell above its first letter, which is why a word has to start
    // in row 2 or lower to have room for it.
    EXPECT_EQ(ContenuCase(5, 1), 5001);
    EXPECT_EQ(ContenuCase(4, 3), kMarqueVert);
    EXPECT_EQ(ContenuCase(6, 3), kMarqueVert);
    EXPECT_EQ(ContenuCase(5, 6), kMarqueDouble);
    EXPECT_EQ(Services::MotRetenu(151), QStringLiteral("loup"));
    EXPECT_EQ(Services::CoordMot(151, 2), 1);
}

TEST_F(PlacementMCr, CombinedNumberCellDecodes)
{
    // Two down and six across words are taken as already placed, so the next ones become down 3
    // and across 7.
    Services::NbMotsVert = 2;
    Services::NbMotsHoriz = 6;
    placer(QStringLiteral("RAT"), 5, 6, kVertical);   // down word 3: (5, 5) = 5003
    EXPECT_EQ(ContenuCase(5, 5), 5003);
    placer(QStringLiteral("ORME"), 6, 5, kHorizontal); // across word 7 numbered at (5, 5)
    const int code = ContenuCase(5, 5);
    EXPECT_EQ(code, codeCombine(7, 3));
    // The across number is scaled by 10000 and the down code is added as it stands, giving
    // 40075003, from which both numbers can be read back.
    EXPECT_EQ(code, 40000000 + 70000 + 5003);
    EXPECT_TRUE(estNumeroCombine(code));
    EXPECT_EQ(horizDuCombine(code), 7);
    EXPECT_EQ(vertDuCombine(code), 3);
    // The other order gives the same code.
    testmcr::grilleVide(11, 11);
    // The first pair of words moved the counters on to 3 and 7, so they are set back before the
    // same words are placed in reverse order.
    Services::NbMotsVert = 2;
    Services::NbMotsHoriz = 6;
    placer(QStringLiteral("ORME"), 6, 5, kHorizontal);
    placer(QStringLiteral("RAT"), 5, 6, kVertical);
    EXPECT_EQ(ContenuCase(5, 5), code);
}

TEST_F(PlacementMCr, EndOfWordAndNumberOnAnEndMark)
{
    // Ends in the last column: the cell after it is outside and stays -1.
    placer(QStringLiteral("BAS"), 9, 3, kHorizontal);
    EXPECT_EQ(ContenuCase(12, 3), -1);
    // Ends earlier: 3 after it, turned into a number cell by the next word.
    placer(QStringLiteral("NID"), 2, 6, kHorizontal);
    EXPECT_EQ(ContenuCase(5, 6), kMarqueDouble);
    // This word starts in column 6, so its number falls on (5, 6), the end mark left by the word
    // before it. It is the third across word, hence 4003.
    placer(QStringLiteral("OR"), 6, 6, kHorizontal);
    EXPECT_EQ(ContenuCase(5, 6), 4003);
    placer(QStringLiteral("EU"), 5, 7, kVertical);
    // (5, 6) held an across number: it becomes a combined cell.
    EXPECT_EQ(ContenuCase(5, 6), codeCombine(3, 1));
}

TEST_F(PlacementMCr, MarkBesideDownWordBecomesThreeUnderAcrossWord)
{
    // The letters take rows 4 to 6 of column 4, so (5, 5) lies beside the second one and gets the
    // down mark.
    placer(QStringLiteral("MER"), 4, 4, kVertical);
    EXPECT_EQ(ContenuCase(5, 5), kMarqueVert);
    placer(QStringLiteral("ILE"), 5, 6, kHorizontal);  // passes below (5, 5)
    EXPECT_EQ(ContenuCase(5, 5), kMarqueDouble);
}

TEST_F(PlacementMCr, RejectedWordChangesOnlyTheRejectedList)
{
    // A copy of the cell values, so that a single changed cell would show in the comparison below.
    const auto avant = ContenuCase.values();
    PlacerMot(QStringLiteral("XYZ"), QStringLiteral("xyz"), 3, 2, 2, kHorizontal, false, 0);
    EXPECT_EQ(Services::NbMotsRejetes, 1);
    EXPECT_EQ(Services::MotRejete(1), QStringLiteral("xyz"));
    EXPECT_EQ(Services::NbMotsHoriz, 0);
    EXPECT_EQ(ContenuCase.values(), avant);
}

TEST_F(PlacementMCr, CapacitiesAreNeverPassed)
{
    // A 151st across word is recorded as rejected; the arrays stay intact.
    Services::NbMotsHoriz = 150;
    // The word is passed as accepted, yet with 150 already counted it goes to the rejected list
    // and its first cell stays 0.
    placer(QStringLiteral("SEL"), 2, 2, kHorizontal);
    EXPECT_EQ(Services::NbMotsHoriz, 150);
    EXPECT_EQ(Services::NbMotsRejetes, 1);
    EXPECT_EQ(ContenuCase(2, 2), 0);
    Services::NbMotsVert = 150;
    placer(QStringLiteral("SEL"), 2, 2, kVertical);
    EXPECT_EQ(Services::NbMotsVert, 150);
    // Past 300 rejected words nothing more is recorded.
    Services::NbMotsRejetes = 300;
    // The last slot gets a known text, so an overwrite would be seen as well as a counter going
    // past 300.
    Services::MotRejete(300) = QStringLiteral("dernier");
    PlacerMot(QStringLiteral("A"), QStringLiteral("de trop"), 1, 0, 0, 0, false, 0);
    EXPECT_EQ(Services::NbMotsRejetes, 300);
    EXPECT_EQ(Services::MotRejete(300), QStringLiteral("dernier"));
}

TEST(LibellesMCr, NumberingSchemes)
{
    // Scheme 1 gives the plain number and scheme 2 continues after the across words: 12 + 3 = 15.
    // Scheme 3 counts in letters without a zero: 27 is AA, and 150 = 5 x 26 + 20 is ET. Other
    // schemes give an empty label.
    struct Cas {
        int v, schema, nbHoriz;
        const char* attendu;
    } cas[] = {
        {1, 1, 12, "1"},   {3, 1, 12, "3"},   {3, 2, 12, "15"}, {1, 2, 4, "5"},   {1, 3, 0, "A"},
        {26, 3, 0, "Z"},   {27, 3, 0, "AA"},  {28, 3, 0, "AB"}, {52, 3, 0, "AZ"}, {53, 3, 0, "BA"},
        {150, 3, 0, "ET"}, {5, 0, 0, ""},     {5, 7, 0, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LibelleVert(c.v, c.schema, c.nbHoriz), QString::fromLatin1(c.attendu)) << c.v << " " << c.schema;
    EXPECT_EQ(LibelleHoriz(9), QStringLiteral("9"));
}

TEST(TiretsMCr, BlanksOfAWord)
{
    EXPECT_EQ(TiretsMoCr(QStringLiteral("abc")), QStringLiteral("_ _ _"));
    // Each character is followed by a separating space, and a space in the word stands for itself,
    // so three spaces part the two blanks. Trailing spaces are cut.
    EXPECT_EQ(TiretsMoCr(QStringLiteral("a b")), QStringLiteral("_   _"));
    EXPECT_EQ(TiretsMoCr(QStringLiteral("l'été")), QStringLiteral("_ _ _ _ _"));
    EXPECT_EQ(TiretsMoCr(QStringLiteral("ab ")), QStringLiteral("_ _"));
    EXPECT_EQ(TiretsMoCr(QString()), QString());
    // A character outside the basic plane is one blank.
    EXPECT_EQ(TiretsMoCr(QString::fromUcs4(U"a\U0001F600")), QStringLiteral("_ _"));
}

TEST(StatistiquesMCr, LinesAndRoundedShare)
{
    testsupport::resetSharedState();
    // The share is (h + v) / n, with halves rounded up: 1 of 8 is 12.5, shown as 13, and 3 of 7 is
    // 42.9, shown as 43.
    struct Cas {
        int n, h, v, pourcent;
    } cas[] = {{20, 8, 7, 75}, {8, 1, 0, 13}, {7, 2, 1, 43}, {12, 7, 5, 100}, {3, 0, 0, 0}};
    for (const auto& c : cas)
        EXPECT_EQ(PourcentageRetenus(c.n, c.h, c.v), c.pourcent) << c.n;
    EXPECT_EQ(TexteStatistiques(20, 8, 7, QStringLiteral("\n")),
              QStringLiteral("Nombre de mots en entrée: 20\nNombre de mots horizontaux: 8\n"
                             "Nombre de mots verticaux: 7\nMots retenus/entrés: 75 %"));
    EXPECT_TRUE(TexteStatistiques(0, 0, 0, QStringLiteral("\n")).isEmpty());
}

TEST(MarqueCacheMCr, ReadsWritesAndIgnoresOutside)
{
    testsupport::resetSharedState();
    SetMarqueCache(3, 4, true);
    EXPECT_TRUE(MarqueCache(3, 4));
    // The mirrored position stays unset, which shows that column and row are not swapped.
    EXPECT_FALSE(MarqueCache(4, 3));
    SetMarqueCache(40, 2, true);
    EXPECT_FALSE(MarqueCache(40, 2));
    SetMarqueCache(3, 4, false);
    EXPECT_FALSE(MarqueCache(3, 4));
}
