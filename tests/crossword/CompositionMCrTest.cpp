/*
 * Runs the crossword composer on word lists with fixed random seeds and checks the grid it leaves
 * in the shared Services state. The usual path is to fill the word table, compose through the
 * fixture's helper, then read counts, coordinates and cells back from Services. The returned
 * result carries only totals, so a second composition overwrites the grid of the first, and
 * anything to be compared must be copied before it. The last two tests call the shuffling of the
 * definition orders and the storing of the best attempt directly, on state set by hand.
 */
#include <gtest/gtest.h>
#include "crossword/CompositionMCr.h"
#include "crossword/GrilleMCr.h"
#include "crossword/OutilsMCr.h"
#include "support/TestSupport.h"

using namespace MotsCroises;
using Services::ContenuCase;

namespace {
class CompositionMCr : public ::testing::Test {
protected:
    // The grid, counts and word lists are global, so without this reset a test would start from
    // what the previous one left.
    void SetUp() override { testsupport::resetSharedState(); }

    // Builds a new generator from the seed on each call, so a result depends on the seed and the
    // word table, not on earlier calls. The grid is square: taille 11 gives 11 x 11 cells, of
    // which 10 can hold letters in each direction. The word table must be filled beforehand.
    static ResultatComposition composer(int taille, unsigned graine, int numColonne = 2, RappelsComposition r = {},
                                        bool etapes = false)
    {
        Random rnd(graine);
        ParametresComposition p;
        p.nbCasesHoriz = taille;
        p.nbCasesVert = taille;
        p.numColonne = numColonne;
        p.montrerEtapes = etapes;
        return ComposerGrilleMCr(Services::ListeMots(), Services::NbMotsEntree, rnd, p, r);
    }
    // Judges the grid now in Services, so it must run before the next composition, with the same
    // numColonne as that composition. It uses EXPECT, which does not stop the caller; contexte and
    // the drawn grid identify the failing case.
    static void verifier(int numColonne, const QString& contexte)
    {
        const QStringList d =
            testmcr::defautsInvariants(Services::ListeMots(), Services::NbMotsEntree, numColonne, true);
        EXPECT_TRUE(d.isEmpty()) << contexte.toStdString() << "\n"
                                 << d.join(QLatin1Char('\n')).toStdString() << "\n"
                                 << testmcr::dessinTexte().toStdString();
    }
};
} // namespace

TEST_F(CompositionMCr, InvariantsOverManySeeds)
{
    testmcr::remplirTable(testmcr::motsFrancais(60, 3));
    for (unsigned graine = 1; graine <= 150; ++graine) {
        const ResultatComposition r = composer(22, graine);
        ASSERT_EQ(r.tentatives, 10);
        ASSERT_GT(r.motsPlaces, 0);
        EXPECT_EQ(Services::NbMotsHoriz + Services::NbMotsVert, r.motsPlaces);
        // An upper bound only, because the finished grid is trimmed and may be smaller than the
        // size asked for.
        EXPECT_LE(Services::NbCasesHoriz, 22);
        EXPECT_EQ(Services::NbTentatives, 10);
        verifier(2, QStringLiteral("graine %1").arg(graine));
        // Stops at the first bad seed; otherwise up to 150 grids could be printed.
        if (HasFailure())
            return;
    }
}

TEST_F(CompositionMCr, InvariantsInEveryLetterFormAndSize)
{
    QStringList mots = testmcr::motsFrancais(80, 5);
    mots << QStringLiteral("cœur") << QStringLiteral("Élève") << QStringLiteral("naïveté") << QStringLiteral("garçon")
         << QStringLiteral("aujourd'hui") << QStringLiteral("porte-clés");
    testmcr::remplirTable(mots);
    // The column chosen here supplies the letter form of the words, so the accents, ligature,
    // apostrophe and hyphen added above go through three forms, in 3 x 3 x 12 = 108 compositions.
    for (int colonne : {2, 4, 5})
        for (int taille : {11, 16, 30})
            for (unsigned graine = 1; graine <= 12; ++graine) {
                composer(taille, graine, colonne);
                verifier(colonne, QStringLiteral("colonne %1 taille %2 graine %3").arg(colonne).arg(taille).arg(graine));
                if (HasFailure())
                    return;
            }
}

TEST_F(CompositionMCr, FourHundredWordsOnTheLargestGrid)
{
    testmcr::remplirTable(testmcr::motsFrancais(400, 9));
    for (unsigned graine = 1; graine <= 4; ++graine) {
        composer(30, graine);
        EXPECT_LE(Services::NbMotsRejetes, 300);
        verifier(2, QStringLiteral("400 mots, graine %1").arg(graine));
    }
}

TEST_F(CompositionMCr, SameSeedSameCrossword)
{
    testmcr::remplirTable(testmcr::motsFrancais(40, 4));
    composer(21, 77);
    // A copy, since the second composition writes into the same shared grid.
    const auto grille = ContenuCase.values();
    const int h = Services::NbMotsHoriz;
    composer(21, 77);
    EXPECT_EQ(ContenuCase.values(), grille);
    EXPECT_EQ(Services::NbMotsHoriz, h);
}

TEST_F(CompositionMCr, SmallestGridRejectsLongWords)
{
    // Row "10" of the size menus: 11 x 11 cells, 10 letter columns and rows.
    testmcr::remplirTable({QStringLiteral("abcdefghijk"), QStringLiteral("abcdefghij")});
    for (unsigned graine = 1; graine <= 20; ++graine) {
        composer(11, graine);
        EXPECT_EQ(Services::NbMotsRejetes, 1);
        EXPECT_EQ(Services::MotRejete(1), QStringLiteral("abcdefghijk"));
        ASSERT_EQ(Services::NbMotsHoriz + Services::NbMotsVert, 1);
        // Across words are indexed from 1 and down words from 151. Only one word is placed, and
        // the seed decides its direction, so the index is picked from the count.
        const int k = Services::NbMotsHoriz == 1 ? 1 : 151;
        // A ten-letter word starting at 2 ends at 11, the last cell, which leaves cell 1 for its
        // number. The seed must not change this start.
        EXPECT_EQ(Services::CoordMot(k, 0), 2);
        EXPECT_EQ(Services::CoordMot(k, 1), 2);
    }
}

TEST_F(CompositionMCr, FirstWordThatFitsOpensTheGridWithoutCrossing)
{
    // The first rows fit nowhere; the third opens the grid at a random place.
    testmcr::remplirTable({QStringLiteral("anticonstitutionnellement"), QString(), QStringLiteral("zut"),
                           QStringLiteral("abc")});
    composer(16, 5);
    EXPECT_EQ(Services::NbMotsHoriz + Services::NbMotsVert, 1);
    // Four rows less the one placed: the empty row counts as a rejection too. Rejected words are
    // numbered from 1 in table order.
    EXPECT_EQ(Services::NbMotsRejetes, 3);
    EXPECT_EQ(Services::MotRejete(1), QStringLiteral("anticonstitutionnellement"));
    EXPECT_EQ(Services::MotRejete(2), QString());   // an empty letter form is rejected
    EXPECT_EQ(Services::MotRejete(3), QStringLiteral("abc"));  // "abc" crosses nothing
}

TEST_F(CompositionMCr, RepeatedWordNeverLaidOverItself)
{
    testmcr::remplirTable({QStringLiteral("maison"), QStringLiteral("maison"), QStringLiteral("maison")});
    // Only the invariants are checked; how many of the three copies find a place is left open.
    for (unsigned graine = 1; graine <= 30; ++graine) {
        composer(16, graine);
        verifier(2, QStringLiteral("graine %1").arg(graine));
    }
}

TEST_F(CompositionMCr, LetterCodesThatReadAsNumberCellsAreRejected)
{
    testmcr::remplirTable({QStringLiteral("chat"), QStringLiteral("thé")});
    // A letter form holding a character from code 4000 on would read as a number cell.
    Services::ListeMots().setCell(1, 4, QString::fromUtf16(u"T\u4E2DE"));
    // Composes from column 4, where the altered form was put. U+4E2D is 20013, well past 4000, so
    // that word is refused and only "chat" is placed.
    composer(16, 2, 4);
    EXPECT_EQ(Services::NbMotsHoriz + Services::NbMotsVert, 1);
    // The rejection list gives the word as entered, not the letter form that caused the refusal.
    EXPECT_EQ(Services::MotRejete(1), QStringLiteral("thé"));
}

TEST_F(CompositionMCr, EarlierAttemptWinsATieAndIsRestoredWhole)
{
    testmcr::remplirTable(testmcr::motsFrancais(50, 8));
    std::vector<int> comptes;
    std::vector<std::vector<int>> grilles;
    std::vector<std::vector<QString>> mots;
    RappelsComposition r;
    // Copies the shared state as each attempt ends, before the next one replaces it. The three
    // vectors stay in step, so one index designates the same attempt in all of them.
    r.tentativeTerminee = [&](int) {
        comptes.push_back(Services::NbMotsHoriz + Services::NbMotsVert);
        // The copy is flat: cell (c, r) is at c * 32 + r, for example (2, 3) at 67. The comparison
        // below relies on this layout.
        grilles.push_back(ContenuCase.values());
        mots.emplace_back(Services::MotRetenu.begin(), Services::MotRetenu.end());
    };
    const ResultatComposition res = composer(21, 12, 2, r, true);
    ASSERT_EQ(comptes.size(), 10u);
    // On equal counts max_element returns the first, which is the tie rule expected of the
    // composer. With counts 30, 34, 34 the second attempt must be the one restored.
    const auto meilleur = std::max_element(comptes.begin(), comptes.end());
    EXPECT_EQ(res.motsPlaces, *meilleur);
    const size_t i = static_cast<size_t>(meilleur - comptes.begin());  // the first of the best
    // The shown attempt was shifted and renumbered, like the final grid, which is
    // only trimmed besides: the cells of the trimmed size are the same.
    for (int c = 1; c <= Services::NbCasesHoriz; ++c)
        for (int rr = 1; rr <= Services::NbCasesVert; ++rr)
            ASSERT_EQ(ContenuCase(c, rr), grilles[i][static_cast<size_t>(c * 32 + rr)]) << c << "," << rr;
    // Compares the array from end to end, not just up to the word count, so an entry left over
    // from a later attempt would be noticed.
    EXPECT_EQ(std::vector<QString>(Services::MotRetenu.begin(), Services::MotRetenu.end()), mots[i]);
    verifier(2, QStringLiteral("étapes montrées"));
}

TEST_F(CompositionMCr, CancelBetweenAttemptsKeepsTheBestSoFar)
{
    testmcr::remplirTable(testmcr::motsFrancais(40, 2));
    int demandes = 0;
    RappelsComposition r;
    // Answers yes from the third request on. The three attempts expected below mean that the
    // question comes once after each attempt and that the third still counts.
    r.annuler = [&] { return ++demandes >= 3; };
    const ResultatComposition res = composer(21, 3, 2, r);
    EXPECT_TRUE(res.annulee);
    EXPECT_EQ(res.tentatives, 3);
    EXPECT_GT(res.motsPlaces, 0);
    verifier(2, QStringLiteral("annulée"));
}

TEST_F(CompositionMCr, NoWordFitsLeavesAnEmptyGridOfTheChosenSize)
{
    testmcr::remplirTable({QStringLiteral("abcdefghijklmnop"), QStringLiteral("qrstuvwxyzabcdefg")});
    const ResultatComposition res = composer(11, 1);
    EXPECT_EQ(res.motsPlaces, 0);
    // With no word placed there is nothing to trim to, so the chosen size stays.
    EXPECT_EQ(Services::NbCasesHoriz, 11);
    EXPECT_EQ(Services::NbCasesVert, 11);
    EXPECT_EQ(Services::NbMotsRejetes, 2);
    EXPECT_EQ(Services::MotRetenuHasHori.size(), 0);
    EXPECT_EQ(Services::MotRetenuHasVert.size(), 0);
    EXPECT_EQ(ContenuCase(5, 5), 0);
    // An empty table composes nothing either.
    testmcr::remplirTable({});
    EXPECT_EQ(composer(11, 1).motsPlaces, 0);
}

TEST_F(CompositionMCr, ShuffledOrdersHaveOneEntryPerWord)
{
    testmcr::grilleVide(11, 11);
    Services::NbMotsHoriz = 3;
    Services::NbMotsVert = 0;
    Random rnd(4);
    // Takes the number of entries from the word counts set just above; no composition is needed
    // first.
    MelangerOrdresDefinitions(rnd);
    ASSERT_EQ(Services::MotRetenuHasHori.size(), 3);
    std::vector<int> v(Services::MotRetenuHasHori.begin(), Services::MotRetenuHasHori.end());
    // Sorting removes the random order, so the test requires each number from 1 to 3 exactly once
    // without fixing a particular shuffle.
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Services::MotRetenuHasVert.size(), 0);
}

TEST(MeilleureTentativeMCr, StoresAndRestoresEverything)
{
    testsupport::resetSharedState();
    testmcr::grilleVide(12, 12);
    ContenuCase(3, 3) = codeCombine(2, 7);
    Services::MotRetenu(0) = QStringLiteral("zéro");
    // Indexes 0 and 40 lie outside the 4 + 2 words counted below, so saving only the counted words
    // would lose them.
    Services::MotRetenu(40) = QStringLiteral("au-dessus du compte");
    Services::MotRejete(300) = QString(300, QLatin1Char('x'));  // longer than 255 bytes
    Services::CoordMot(300, 3) = -7;
    Services::MotRetenuIndex(5) = 399;
    Services::NbMotsHoriz = 4;
    Services::NbMotsVert = 2;
    Services::NbMotsRejetes = 9;
    MeilleureTentative m;
    int ox = 0, oy = 0;
    // Before anything is stored, reading must report failure.
    EXPECT_FALSE(m.lire(ox, oy));
    // The two numbers are not used for the grid here; they must simply come back through ox and
    // oy.
    m.enregistrer(5, 6);
    const auto grille = ContenuCase.values();
    // Everything changed, then read back.
    testsupport::resetSharedState();
    // An ASSERT, because after a failed read the checks below would only be looking at the reset
    // state.
    ASSERT_TRUE(m.lire(ox, oy));
    EXPECT_EQ(ox, 5);
    EXPECT_EQ(oy, 6);
    EXPECT_EQ(ContenuCase.values(), grille);
    // Column and row 0 lie outside the 12 x 12 playing cells, yet their value must be restored as
    // well.
    EXPECT_EQ(ContenuCase(0, 0), -1);
    EXPECT_EQ(ContenuCase(3, 3), codeCombine(2, 7));
    EXPECT_EQ(Services::MotRetenu(0), QStringLiteral("zéro"));
    EXPECT_EQ(Services::MotRetenu(40), QStringLiteral("au-dessus du compte"));
    EXPECT_EQ(Services::MotRejete(300).size(), 300);
    EXPECT_EQ(Services::CoordMot(300, 3), -7);
    EXPECT_EQ(Services::MotRetenuIndex(5), 399);
    EXPECT_EQ(Services::NbMotsHoriz, 4);
    EXPECT_EQ(Services::NbMotsVert, 2);
    EXPECT_EQ(Services::NbMotsRejetes, 9);
}
