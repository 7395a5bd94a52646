/*
 * Checks the search for placed words that can also be read elsewhere in the finished grid. Tests
 * place words through the composer, which records them and marks its layers, then write loose
 * letters straight into ContenuCase and compare the occurrences reported by VerifierGrille. An
 * occurrence is excused when a single placed word covers all its cells. The expected lists are
 * ordered, so they also fix the order of the report. Grid and word records are shared Services
 * state, reset around each test.
 */
#include <gtest/gtest.h>
#include "app/Services.h"
#include "quelvine/ComposeurQuelvine.h"
#include "quelvine/VerificationGrille.h"
#include "support/TestSupport.h"

namespace testquelvine {
void grilleVide(int largeur, int hauteur);
}

using namespace quelvine;

namespace {

class VerificationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        testquelvine::grilleVide(8, 8);
    }
    void TearDown() override { testsupport::resetSharedState(); }

    // Places a word as the generator records it.
    void placer(const QString& lettres, int x, int y, int dx, int dy)
    {
        // Numbers the words in the order of the calls: the first is 1 in the control layers, the
        // seventh is 7.
        composeur.PlacerMot(lettres, lettres.toLower(), x, y, dx, dy, true, Services::NbMotsRetenus);
    }
    // Writes letters into cells without any placed word: fill letters.
    static void ecrire(const QString& lettres, int x, int y, int dx, int dy)
    {
        int i = 0;
        for (char32_t c : lettres.toStdU32String()) {
            Services::ContenuCase(x + i * dx, y + i * dy) = static_cast<int>(c);
            ++i;
        }
    }
    // Every cell still without a letter receives 'X', as a fill would.
    static void remplirDeX()
    {
        // Replaces only cells at 0, so words, loose letters and the reserve stay. It must come
        // after them, and it leaves NbCasesLibres as it was.
        for (int x = 1; x <= Services::NbCasesHoriz; ++x)
            for (int y = 1; y <= Services::NbCasesVert; ++y)
                if (Services::ContenuCase(x, y) == 0)
                    Services::ContenuCase(x, y) = 'X';
    }
    std::vector<MotFantome> fantomes() { return composeur.VerifierGrille().fantomes; }
    // The label must match to the last space: E has none after it, while O, S and N are followed
    // by one.
    static MotFantome f(const char* mot, int x, int y) { return {QString::fromUtf8(mot), x, y}; }

    // Declared before composeur, which is built from it: members are initialised in the order of
    // declaration.
    Random hasard{3};
    ComposeurQuelvine composeur{hasard};
};

TEST_F(VerificationTest, WordsReadOnlyWhereTheyWerePlacedMakeACorrectGrid)
{
    placer(QStringLiteral("ART"), 1, 1, 1, 0);
    placer(QStringLiteral("ELLE"), 2, 3, 0, 1);       // a palindrome, read both ways on its own cells
    placer(QStringLiteral("PARTIR"), 1, 8, 1, 0);     // ART inside a longer word
    // TRAIN runs from (4, 2) to (8, 6). Its A, R and T, read back from (6, 4) to (4, 2), spell ART
    // on cells all covered by TRAIN, so nothing is reported.
    placer(QStringLiteral("TRAIN"), 4, 2, 1, 1);      // ART read north-westward inside TRAIN
    remplirDeX();
    const ResultatVerification r = composeur.VerifierGrille();
    EXPECT_TRUE(r.grilleCorrecte());
    EXPECT_TRUE(r.texteRapport().isEmpty());
}

TEST_F(VerificationTest, NothingToSearchWithoutPlacedWords)
{
    // The letters spell ART twice, but the words searched for are the placed ones, and there are
    // none.
    ecrire(QStringLiteral("ARTART"), 1, 1, 1, 0);
    EXPECT_TRUE(composeur.VerifierGrille().grilleCorrecte());
}

TEST_F(VerificationTest, WordsOfSixLettersOrMoreAreNotSearched)
{
    // Six letters is the first length left out, so the second MAISON in row 4 goes unreported.
    placer(QStringLiteral("MAISON"), 1, 1, 1, 0);
    ecrire(QStringLiteral("MAISON"), 1, 4, 1, 0);
    EXPECT_TRUE(fantomes().empty());
}

TEST_F(VerificationTest, WordAcrossTheJunctionOfTwoWordsIsReported)
{
    placer(QStringLiteral("ART"), 1, 5, 1, 0);
    placer(QStringLiteral("CAR"), 1, 1, 1, 0);
    placer(QStringLiteral("TON"), 4, 1, 1, 0);  // the row reads CARTON
    remplirDeX();
    // A and R belong to CAR, T to TON: each cell has a word, but no one word covers all three.
    EXPECT_EQ(fantomes(), (std::vector<MotFantome>{f("ART  --> E", 2, 1)}));
}

TEST_F(VerificationTest, FillLettersSpellingAWordAreReported)
{
    placer(QStringLiteral("SEL"), 1, 1, 0, 1);
    ecrire(QStringLiteral("SEL"), 3, 5, 1, 0);
    ecrire(QStringLiteral("SEL"), 8, 8, 0, -1);  // northward: the first letter is the lowest cell
    remplirDeX();
    EXPECT_EQ(fantomes(), (std::vector<MotFantome>{f("SEL  --> E", 3, 5), f("SEL  --> N ", 8, 8)}));
}

TEST_F(VerificationTest, UnintendedPalindromeIsReportedOncePerReadingDirection)
{
    placer(QStringLiteral("ELLE"), 1, 1, 1, 0);
    ecrire(QStringLiteral("ELLE"), 2, 4, 1, 0);
    remplirDeX();
    // Read backwards, the same four cells start at their other end, column 5.
    EXPECT_EQ(fantomes(), (std::vector<MotFantome>{f("ELLE  --> E", 2, 4), f("ELLE  --> O ", 5, 4)}));
}

TEST_F(VerificationTest, TwoPlacedWordsWithTheSameLettersListEachOccurrenceTwice)
{
    // Both words are searched for in turn and each finds the loose OSE, hence two equal entries.
    // The placed ones excuse each other, as any covering word will do.
    placer(QStringLiteral("OSE"), 1, 1, 1, 0);
    placer(QStringLiteral("OSE"), 1, 3, 0, 1);
    ecrire(QStringLiteral("OSE"), 4, 7, 1, 0);
    remplirDeX();
    EXPECT_EQ(fantomes(), (std::vector<MotFantome>{f("OSE  --> E", 4, 7), f("OSE  --> E", 4, 7)}));
}

TEST_F(VerificationTest, OverlappingOccurrencesAreAllFound)
{
    placer(QStringLiteral("ALA"), 1, 1, 0, 1);
    ecrire(QStringLiteral("ALALA"), 2, 6, 1, 0);
    remplirDeX();
    // ALALA fills columns 2 to 6 and holds ALA from 2 and from 4, the middle A serving both.
    // Westward the starts are 6 and 4. The search must therefore move on by one cell after a find,
    // not by the word's length.
    EXPECT_EQ(fantomes(), (std::vector<MotFantome>{f("ALA  --> E", 2, 6), f("ALA  --> E", 4, 6),
                                                   f("ALA  --> O ", 6, 6), f("ALA  --> O ", 4, 6)}));
}

TEST_F(VerificationTest, ReserveAndEmptyCellsBreakALine)
{
    placer(QStringLiteral("ART"), 1, 1, 1, 0);
    ecrire(QStringLiteral("AR"), 1, 4, 1, 0);
    // Row 4 reads A, R, reserve, T: the gap must not be skipped to form ART. In row 6 the gap is
    // an empty cell, which is why remplirDeX is not called here.
    Services::ContenuCase(3, 4) = -1;
    ecrire(QStringLiteral("T"), 4, 4, 1, 0);
    ecrire(QStringLiteral("A"), 1, 6, 1, 0);  // (2, 6) keeps no letter
    ecrire(QStringLiteral("RT"), 3, 6, 1, 0);
    EXPECT_TRUE(fantomes().empty());
}

TEST_F(VerificationTest, OccurrencesAlongCornerDiagonalsAreFound)
{
    placer(QStringLiteral("ZUT"), 1, 1, 0, 1);
    // Both words lie on diagonals of exactly three cells, (6, 1) to (8, 3) and (6, 8) to (8, 6):
    // the shortest that can hold them, and the first lost if a bound is off by one.
    ecrire(QStringLiteral("ZUT"), 6, 1, 1, 1);   // south-east to the top-right corner
    ecrire(QStringLiteral("ZUT"), 6, 8, 1, -1);  // north-east to the bottom-right corner
    remplirDeX();
    EXPECT_EQ(fantomes(), (std::vector<MotFantome>{f("ZUT  --> NE", 6, 8), f("ZUT  --> SE", 6, 1)}));
}

TEST_F(VerificationTest, OccurrencesNearTheRightEdgeOfALargerGridAreFound)
{
    // Replaces the 8 x 8 grid from SetUp, before any word is placed.
    testquelvine::grilleVide(16, 16);
    placer(QStringLiteral("ZUT"), 1, 1, 0, 1);
    ecrire(QStringLiteral("ZUT"), 16, 14, -1, 1);  // south-west near the bottom-right corner
    ecrire(QStringLiteral("ZUT"), 16, 3, -1, -1);  // north-west near the top-right corner
    remplirDeX();
    EXPECT_EQ(fantomes(), (std::vector<MotFantome>{f("ZUT  --> SO", 16, 14), f("ZUT  --> NO", 16, 3)}));
}

TEST_F(VerificationTest, LettersThatDifferOnlyInCaseMatch)
{
    placer(QStringLiteral("ÉTÉ"), 1, 1, 1, 0);
    ecrire(QStringLiteral("été"), 2, 5, 0, 1);  // given letters typed in lower case
    ecrire(QStringLiteral("ETE"), 5, 5, 1, 0);  // without accents: another word
    remplirDeX();
    // The label shows the placed word's capitals, not the letters in the grid. ÉTÉ is a
    // palindrome, so column 2 is reported from row 5 and from row 7.
    EXPECT_EQ(fantomes(), (std::vector<MotFantome>{f("ÉTÉ  --> S ", 2, 5), f("ÉTÉ  --> N ", 2, 7)}));
}

TEST_F(VerificationTest, OneLetterWordIsAccountedForOnAnyPlacedWordsCell)
{
    placer(QStringLiteral("E"), 1, 1, 1, 0);
    // Its E at (2, 3) is covered by MER, which excuses it although it was not placed as the word
    // E.
    placer(QStringLiteral("MER"), 1, 3, 1, 0);
    ecrire(QStringLiteral("E"), 6, 6, 1, 0);
    remplirDeX();
    const std::vector<MotFantome> r = fantomes();
    ASSERT_EQ(r.size(), 8u);  // once per reading direction, at the fill letter only
    for (const MotFantome& m : r) {
        EXPECT_EQ(m.colonne, 6);
        EXPECT_EQ(m.ligne, 6);
    }
}

TEST_F(VerificationTest, AWordOnASeventhLayerIsStillAccountedFor)
{
    // Six words through (5, 5) fill layers 0..5 there; the seventh needs layer 6.
    const int pas[6][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 0}, {0, -1}};
    for (const auto& p : pas)
        placer(QStringLiteral("AB"), 5, 5, p[0], p[1]);
    // Shares its A at (5, 5) with the six AB. Without a layer left for it there, that cell would
    // not show word 7 and AC would be reported.
    placer(QStringLiteral("AC"), 5, 5, -1, 1);
    EXPECT_EQ(composeur.grilleControle()(5, 5, 6), 7);
    remplirDeX();
    EXPECT_TRUE(fantomes().empty());
}

TEST_F(VerificationTest, ReportTextHasOneLinePerOccurrence)
{
    ResultatVerification r;
    r.fantomes = {f("ART  --> E", 3, 5), f("ART  --> O ", 7, 2)};
    // Each line is the label, four spaces, then (column;row). The fifth space after O belongs to
    // the label.
    EXPECT_EQ(r.texteRapport(), QStringLiteral("ART  --> E    (3;5)\nART  --> O     (7;2)\n"));
    const QString attendues[] = {QStringLiteral("  --> E"),  QStringLiteral("  --> O "), QStringLiteral("  --> S "),
                                 QStringLiteral("  --> N "), QStringLiteral("  --> NE"), QStringLiteral("  --> SO"),
                                 QStringLiteral("  --> SE"), QStringLiteral("  --> NO")};
    // The index is the direction number, and the expected lists in the tests above follow the same
    // order: E before O, NE before SE, SO before NO.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(etiquetteDirection(i), attendues[i]);
}

TEST_F(VerificationTest, FillEndsWithTheVerification)
{
    placer(QStringLiteral("SEL"), 1, 1, 1, 0);
    // Every cell but three: the quelvine spells SEL again in row 8.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (Services::ContenuCase(x, y) == 0 && !(y == 8 && x >= 6))
                Services::ContenuCase(x, y) = 'X';
    // The cells were written directly, without updating the count, so it is set by hand to the
    // three left at (6, 8), (7, 8) and (8, 8), as many as the letters of SEL.
    Services::NbCasesLibres = 3;
    Services::Quelvine = QStringLiteral("sel");
    Services::QuelvineMaj = QStringLiteral("SEL");
    const ResultatRemplissage r = composeur.PlacerQuelvine();
    EXPECT_TRUE(r.ecrit);
    EXPECT_EQ(r.verification.fantomes, (std::vector<MotFantome>{f("SEL  --> E", 6, 8)}));
}

} // namespace
