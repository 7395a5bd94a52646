/*
 * Drives a composer of letter grids through its parts: the direction draw, the recording of words,
 * the choice of a hidden word among the rejected ones, the filling of the free cells, the attempt
 * loop and the statistics text. Input and result both travel through the static members of
 * Services, so a test sets the letter form, the grid and the word table there, calls the composer,
 * then reads the cells, lists and counters back. The letter form is set before words are
 * converted, and the grid is emptied before cells are reserved or a run starts. The fixtures
 * restore this shared state around each test. Coordinates and word numbers count from 1, and a
 * cell holding 0 is free.
 */
#include <gtest/gtest.h>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include "app/Services.h"
#include "app/Textes.h"
#include "entry/FormesLettres.h"
#include "quelvine/ComposeurQuelvine.h"
#include "quelvine/StatistiquesQuelvine.h"
#include "support/TestSupport.h"

namespace testquelvine {
// Gives the letters the grid writes for a word, so its length may differ from the typed word: cœur
// has five letters in form 0 and four in forms 1 and 2, and hyphens are dropped.
QString formeDesLettres(const QString& texte, int mode);
void remplirTable(const QStringList& mots);
void grilleVide(int largeur, int hauteur);
// Takes two opposite corners, both included, and makes those cells unusable. On a 6 x 6 grid, (1,
// 3) to (6, 6) leaves rows 1 and 2 for words.
void reserver(int x0, int y0, int x1, int y1);
void formeDeLaGrille(int typeAccents);
}

using namespace quelvine;
using namespace testquelvine;

namespace {

// Base fixture for everything that goes through Services. It also holds the readers that check the
// board itself instead of trusting the counters kept beside it.
class ComposeurTest : public ::testing::Test {
protected:
    // The reset comes first so that the settings below are not wiped. Several tests rely on these
    // defaults without saying so: runs that never complete are expected to stop at 10 attempts,
    // and words without a common letter are rejected because the crossing rule is on.
    void SetUp() override
    {
        testsupport::resetSharedState();
        formeDeLaGrille(0);
        Services::TypeDirection = 2;
        Services::CroisementsPlus = true;
        Services::NbTentatives = 10;
        grilleVide(10, 10);
    }
    void TearDown() override { testsupport::resetSharedState(); }

    // The letters written along placed word n's recorded cells.
    static QString lettresSurLaGrille(int n)
    {
        const int x0 = Services::CoordMot(n, 0), y0 = Services::CoordMot(n, 1);
        const int x1 = Services::CoordMot(n, 2), y1 = Services::CoordMot(n, 3);
        // The difference of the two comparisons is the sign of the move: 1, 0 or -1. For a word
        // from (10, 4) to (6, 4) the step is (-1, 0) and the length max(4, 0) + 1 = 5, so the same
        // loop reads any of the eight directions and a one-letter word too.
        const int dx = (x1 > x0) - (x1 < x0), dy = (y1 > y0) - (y1 < y0);
        const int l = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
        std::u32string s;
        for (int i = 0; i < l; ++i)
            s.push_back(static_cast<char32_t>(Services::ContenuCase(x0 + i * dx, y0 + i * dy)));
        return QString::fromStdU32String(s);
    }
    // Counts the zero cells on the board, independently of NbCasesLibres, so that a test can check
    // that the counter and the board agree after a restore or a cancelled run.
    static int cellulesLibres()
    {
        int n = 0;
        for (int x = 1; x <= Services::NbCasesHoriz; ++x)
            for (int y = 1; y <= Services::NbCasesVert; ++y)
                n += Services::ContenuCase(x, y) == 0;
        return n;
    }
    // Copies the rejected words in the order they were recorded. That order matters to the tests,
    // since the search for a hidden word takes the first one that fits.
    static QStringList rejetes()
    {
        QStringList l;
        for (int r = 1; r <= Services::NbMotsRejetes; ++r)
            l << Services::MotRejete(r);
        return l;
    }

    // Small grids composed from lists of words drawn from `banque`, with
    // repeats and twins (`autrement(mot, 0 to 3)`) spread through each list:
    // seeds 1 to `graines`, the lists drawn from the seed plus `decalage`.
    // `verifier` is called with the seed after each composition that
    // proposes a hidden word.
    static void composerAvecJumeaux(const QStringList& banque,
                                    const std::function<QString(const QString&, int)>& autrement, int graines,
                                    int decalage, int coteMax, int motsMax, const std::function<void(int)>& verifier)
    {
        // Each seed is a whole composition with its own letter form, grid side and word list, so a
        // failure can be traced by the seed handed to the callback.
        for (int graine = 1; graine <= graines; ++graine) {
            // The list has a generator of its own, apart from the composer's, which is seeded with
            // the seed alone. With an offset of 5000, seed 1 draws its list from 5001 and composes
            // from 1, so the two sequences do not mirror each other.
            Random gen(static_cast<std::uint64_t>(graine) + static_cast<std::uint64_t>(decalage));
            formeDeLaGrille(gen.inRange(0, 2));
            const int cote = gen.inRange(6, coteMax);
            grilleVide(cote, cote);
            QStringList mots;
            const int n = gen.inRange(8, motsMax);
            // Words are drawn with replacement, so plain repeats can occur here even before the
            // twins are added.
            for (int i = 0; i < n; ++i)
                mots << banque.at(gen.inRange(0, static_cast<int>(banque.size()) - 1));
            // Repeats and twins, spread through the list.
            const int repetes = gen.inRange(2, 8);
            // The list grows during the loop, so a twin can itself be picked and rewritten again.
            // The insertion index may equal the size, which appends. A twin can therefore land
            // before or after its model, and either writing may be the one that gets placed.
            for (int i = 0; i < repetes; ++i) {
                const QString mot = mots.at(gen.inRange(0, static_cast<int>(mots.size()) - 1));
                mots.insert(gen.inRange(0, static_cast<int>(mots.size())), autrement(mot, gen.inRange(0, 3)));
            }
            remplirTable(mots);
            Random r(static_cast<std::uint64_t>(graine));
            ComposeurQuelvine c(r);
            const ResultatComposition res = c.ComposerQuelvine();
            // A failed ASSERT leaves just this helper, not the calling test. The remaining seeds
            // are then skipped, while the caller still goes on to check its totals.
            ASSERT_TRUE(res.composee);
            if (!Services::Quelvine.isEmpty())
                verifier(graine);
        }
    }

    // GoogleTest builds a new fixture object for each test, so the draws of a test start from seed
    // 1 whatever ran before it.
    Random hasard{1};
};

// ---------------------------------------------------------------------------
// Direction draw

TEST_F(ComposeurTest, DirectionDrawFollowsTheLevel)
{
    // Expected draw for one level. Multisets are used because the order inside a half is free
    // while the number of times each base appears is not.
    struct Cas {
        int niveau;
        std::multiset<int> debut;  // bases of slots 1..4
        std::multiset<int> fin;    // bases of slots 5..8
        bool moitiesLibres;        // the halves may exchange bases (one string for all slots)
    };
    // Bases 1, 2, 3 and 8 are the steps east, south-east, south and north-east; 4 to 7 are their
    // opposites. Level 1 must list the first group before the second, and level 3 the reverse. The
    // empty sets of the other levels are never compared, because those levels are checked on all
    // eight slots together.
    const Cas cas[] = {
        {0, {}, {}, true},
        {1, {1, 2, 3, 8}, {4, 5, 6, 7}, false},
        {2, {}, {}, true},
        {3, {4, 5, 6, 7}, {1, 2, 3, 8}, false},
        {9, {}, {}, true},  // a level outside 0..3 draws like the medium level
    };
    ComposeurQuelvine c(hasard);
    for (const Cas& k : cas) {
        std::set<int> premiersSlots;
        std::set<int> ordres;
        // The sets gathered over 400 draws must end up complete. If the first slot is drawn evenly
        // among eight directions, one given direction is absent from all 400 with a chance of
        // (7/8)^400, which is negligible, and the fixed seed makes the outcome repeatable.
        for (int tirage = 0; tirage < 400; ++tirage) {
            c.TirageDirections(k.niveau);
            std::multiset<int> debut, fin, tout;
            for (int s = 1; s <= 8; ++s) {
                const int code = Services::Direction(s);
                ASSERT_GE(code, 1);
                ASSERT_LE(code, 32);
                // A code from 1 to 32 packs two values: the base direction from 1 to 8 and a
                // listing order from 0 to 3. Code 29 gives 28 % 8 + 1 = 5 and 28 / 8 = 3; code 32
                // gives base 8 and order 3. Taking off 1 first keeps the multiples of 8 on base 8
                // instead of 0.
                const int base = (code - 1) % 8 + 1;
                ordres.insert((code - 1) / 8);
                (s <= 4 ? debut : fin).insert(base);
                tout.insert(base);
            }
            premiersSlots.insert((Services::Direction(1) - 1) % 8 + 1);
            if (k.moitiesLibres) {
                // Level 0 uses two bases, east and south, four times each. The other levels
                // checked here hold each of the eight bases once, in whatever order.
                const std::multiset<int> attendu = k.niveau == 0 ? std::multiset<int>{1, 1, 1, 1, 3, 3, 3, 3}
                                                                 : std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8};
                ASSERT_EQ(tout, attendu) << "level " << k.niveau;
            } else {
                ASSERT_EQ(debut, k.debut) << "level " << k.niveau;
                ASSERT_EQ(fin, k.fin) << "level " << k.niveau;
            }
        }
        // Every listing order and every allowed first direction comes up.
        EXPECT_EQ(ordres, (std::set<int>{0, 1, 2, 3})) << "level " << k.niveau;
        // The first slot is limited by the first half of its level, so levels 1 and 3 can start
        // with four bases each, level 0 with two, and the rest with all eight.
        const std::set<int> premiers = k.niveau == 0   ? std::set<int>{1, 3}
                                       : k.niveau == 1 ? std::set<int>{1, 2, 3, 8}
                                       : k.niveau == 3 ? std::set<int>{4, 5, 6, 7}
                                                       : std::set<int>{1, 2, 3, 4, 5, 6, 7, 8};
        EXPECT_EQ(premiersSlots, premiers) << "level " << k.niveau;
    }
}

TEST_F(ComposeurTest, DirectionStepsAndNames)
{
    // The last two rows take codes above 8 to show that the listing order is ignored: 29 steps
    // like 5 and 32 like 8. The names come from the step alone, which lets other tests name a
    // direction from recorded coordinates.
    const struct {
        int code;
        int dx, dy;
        const char* nom;
    } cas[] = {{1, 1, 0, "E"},  {2, 1, 1, "SE"},   {3, 0, 1, "S"},  {4, -1, 1, "SO"},
               {5, -1, 0, "O"}, {6, -1, -1, "NO"}, {7, 0, -1, "N"}, {8, 1, -1, "NE"},
               {29, -1, 0, "O"}, {32, 1, -1, "NE"}};
    for (const auto& k : cas) {
        const Pas p = pasDeDirection(k.code);
        EXPECT_EQ(p.dx, k.dx) << k.code;
        EXPECT_EQ(p.dy, k.dy) << k.code;
        EXPECT_EQ(nomDeDirection(p.dx, p.dy), QString::fromLatin1(k.nom));
    }
}

// ---------------------------------------------------------------------------
// Word recording

TEST_F(ComposeurTest, CrossingWordsShareTheirCellAndTakeDifferentLayers)
{
    ComposeurQuelvine c(hasard);
    // The counter is set by hand because PlacerMot deducts from it. CHAT takes 4 cells, 100 to 96.
    // CHIEN has 5 letters but shares the C at (1, 1), so it takes 4 new cells, 96 to 92.
    Services::NbCasesLibres = 100;
    c.PlacerMot(QStringLiteral("CHAT"), QStringLiteral("chat"), 1, 1, 1, 0, true, 4);
    EXPECT_EQ(Services::NbCasesLibres, 96);
    c.PlacerMot(QStringLiteral("CHIEN"), QStringLiteral("chien"), 1, 1, 0, 1, true, 7);
    EXPECT_EQ(Services::NbCasesLibres, 92);
    EXPECT_EQ(Services::ContenuCase(1, 1), int('C'));
    EXPECT_EQ(Services::NbMotsRetenus, 2);
    EXPECT_EQ(Services::MotRetenu(2), QStringLiteral("chien"));
    EXPECT_EQ(Services::MotRetenuPourVerif(2), QStringLiteral("CHIEN"));
    // The last argument of PlacerMot is the word's row in the table. It is kept beside the word
    // because the placing number, here 2, does not tell which row the word came from.
    EXPECT_EQ(Services::MotRetenuIndex(2), 7);
    EXPECT_EQ((std::vector<int>{Services::CoordMot(1, 0), Services::CoordMot(1, 1), Services::CoordMot(1, 2),
                                Services::CoordMot(1, 3)}),
              (std::vector<int>{1, 1, 4, 1}));
    EXPECT_EQ((std::vector<int>{Services::CoordMot(2, 0), Services::CoordMot(2, 1), Services::CoordMot(2, 2),
                                Services::CoordMot(2, 3)}),
              (std::vector<int>{1, 1, 1, 5}));
    // The control grid stores placing numbers, not letters: 1 for CHAT along its four cells. This
    // is what tells apart two words that share a cell.
    for (int x = 1; x <= 4; ++x)
        EXPECT_EQ(c.grilleControle()(x, 1, 0), 1);
    // Layer 0 is already taken at (1, 1), so CHIEN uses layer 1 over its whole length and not just
    // at the crossing. Its other cells must therefore stay empty in layer 0, as the check on (1,
    // 2) shows.
    for (int y = 1; y <= 5; ++y)
        EXPECT_EQ(c.grilleControle()(1, y, 1), 2) << y;
    EXPECT_EQ(c.grilleControle()(1, 2, 0), 0);

    // A third word crossing only CHIEN, away from (1, 1), takes layer 0 again.
    c.PlacerMot(QStringLiteral("NID"), QStringLiteral("nid"), 1, 5, 1, 0, true, 9);
    // NID starts on the N that ends CHIEN at (1, 5), so two of its three letters are new and the
    // counter goes from 92 to 90.
    EXPECT_EQ(Services::NbCasesLibres, 90);
    for (int x = 1; x <= 3; ++x)
        EXPECT_EQ(c.grilleControle()(x, 5, 0), 3);

    // A rejected word changes only the rejected list.
    const std::vector<int> grille = Services::ContenuCase.values();
    // A rejected word comes with no position or step. The whole board is compared rather than one
    // cell, so a stray write anywhere would show.
    c.PlacerMot(QStringLiteral("LOUP"), QStringLiteral("loup"), 0, 0, 0, 0, false, 11);
    EXPECT_EQ(Services::ContenuCase.values(), grille);
    EXPECT_EQ(Services::NbCasesLibres, 90);
    EXPECT_EQ(Services::NbMotsRetenus, 3);
    EXPECT_EQ(rejetes(), QStringList{QStringLiteral("loup")});
    EXPECT_EQ(c.ligneRejetee(1), 11);
}

TEST_F(ComposeurTest, WestwardWordRecordsItsEndCell)
{
    ComposeurQuelvine c(hasard);
    c.PlacerMot(QStringLiteral("TIGRE"), QStringLiteral("tigre"), 10, 4, -1, 0, true, 0);
    // Five letters going west from column 10 end at 10 - 4 = 6. The recorded end is the cell of
    // the last letter, not the one after it.
    EXPECT_EQ(Services::CoordMot(1, 2), 6);
    EXPECT_EQ(Services::CoordMot(1, 3), 4);
    EXPECT_EQ(Services::ContenuCase(6, 4), int('E'));
    // The full difference (-4, 0) is passed here, not a unit step, so nomDeDirection has to work
    // on signs. Other tests depend on this in the same way.
    EXPECT_EQ(nomDeDirection(Services::CoordMot(1, 2) - Services::CoordMot(1, 0),
                             Services::CoordMot(1, 3) - Services::CoordMot(1, 1)),
              QStringLiteral("O"));
}

TEST_F(ComposeurTest, SeventhWordThroughOneCellGetsANewLayer)
{
    // The copies agree on their letters, so the cell accepts them all, but each placing number
    // needs a free layer. After seven words the valid layers are 0 to 6, and asking for layer 7
    // must throw instead of reading outside the storage.
    ComposeurQuelvine c(hasard);
    // Seven words of one line through (5, 5): each needs its own layer there.
    for (int i = 0; i < 7; ++i)
        c.PlacerMot(QStringLiteral("AB"), QStringLiteral("ab"), 5, 5, 1, 0, true, i);
    EXPECT_EQ(c.grilleControle().nbCouches(), 7);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(c.grilleControle()(5, 5, k), k + 1);
    EXPECT_THROW(c.grilleControle()(5, 5, 7), std::out_of_range);
}

TEST_F(ComposeurTest, RecordsStopAtTheirCapacity)
{
    grilleVide(30, 30);
    ComposeurQuelvine c(hasard);
    // Single letters placed one to a cell bring the placed list to its limit of 300 quickly. The
    // word over the limit is not lost: it turns up as the first rejected entry, which shifts the
    // numbering of the next loop.
    for (int i = 0; i < 301; ++i)
        c.PlacerMot(QStringLiteral("A"), QStringLiteral("a"), i % 30 + 1, i / 30 + 1, 1, 0, true, i);
    EXPECT_EQ(Services::NbMotsRetenus, 300);
    EXPECT_EQ(Services::ContenuCase(11, 11), 0);  // the 301st word was not written
    EXPECT_EQ(Services::NbMotsRejetes, 1);
    for (int i = 0; i < 350; ++i)
        c.PlacerMot(QStringLiteral("B"), QStringLiteral("b"), 0, 0, 0, 0, false, i);
    EXPECT_EQ(Services::NbMotsRejetes, 300);
    // Entry 1 is the word turned away above, so the word of turn i becomes entry i + 2, and entry
    // 300 is turn 298. Turns 299 to 349 find the list full and leave the recorded entries
    // unchanged.
    EXPECT_EQ(c.ligneRejetee(300), 298);
}

// ---------------------------------------------------------------------------
// Quelvine among the rejected words

TEST_F(ComposeurTest, FirstRejectedWordOfTheRightLetterCountBecomesTheQuelvine)
{
    ComposeurQuelvine c(hasard);
    // Nine free cells mean that a hidden word must have exactly nine letters in its grid form.
    // With nothing rejected yet, the search fails and leaves the quelvine empty.
    Services::NbCasesLibres = 9;
    EXPECT_FALSE(c.ChercherMotACacher());
    EXPECT_TRUE(Services::Quelvine.isEmpty());

    // Records a word as rejected in both writings, since the search counts the letters of the grid
    // form but proposes the word as typed.
    auto rejeter = [&](const QString& mot) {
        c.PlacerMot(formeDesLettres(mot, Services::TypeAccents), mot, 0, 0, 0, 0, false, 0);
    };
    rejeter(QStringLiteral("chameau"));
    EXPECT_FALSE(c.ChercherMotACacher());
    rejeter(QStringLiteral("arc-en-ciel"));  // 9 letters once the hyphens are dropped
    // This word has nine letters as well and would fit, but it was recorded after arc-en-ciel, so
    // it must not be chosen.
    rejeter(QStringLiteral("chauffage"));
    EXPECT_TRUE(c.ChercherMotACacher());
    EXPECT_EQ(Services::Quelvine, QStringLiteral("arc-en-ciel"));
    EXPECT_EQ(Services::QuelvineMaj, QStringLiteral("ARCENCIEL"));

    // cœur: five letters in capitals without accents, four with accents.
    const struct {
        int forme;
        int libres;
        bool trouve;
    } cas[] = {{0, 5, true}, {0, 4, false}, {1, 4, true}, {1, 5, false}, {2, 4, true}};
    for (const auto& k : cas) {
        formeDeLaGrille(k.forme);
        ComposeurQuelvine d(hasard);
        // Setting the count to 0 is enough to empty the rejected list. Without it, the cœur of an
        // earlier case would stay a candidate, in the letter form of that case.
        Services::NbMotsRejetes = 0;
        Services::Quelvine.clear();
        d.PlacerMot(formeDesLettres(QStringLiteral("cœur"), k.forme), QStringLiteral("cœur"), 0, 0, 0, 0, false, 0);
        Services::NbCasesLibres = k.libres;
        EXPECT_EQ(d.ChercherMotACacher(), k.trouve) << k.forme << " " << k.libres;
    }
}

// A Greek word written with its iota subscript and the same word written
// without it, or in capitals with the subscript as a mark, are one word: the
// rejected one is never proposed while the other is placed, in any letter
// form. Another rejected word of the same letter count is.
TEST_F(ComposeurTest, AWordWrittenWithoutItsIotaSubscriptIsNoHiddenWord)
{
    const struct {
        const char16_t* place;
        const char16_t* rejete;
    } cas[] = {{u"ζωον", u"ζῷον"},         {u"ζῷον", u"ζωον"}, {u"τραγωδία", u"τραγῳδία"},
               {u"Θράκη", u"Θρᾴκη"},       {u"ωδή", u"ᾠδή"},   {u"ᾠδή", u"ᾨΔΗ"}};
    for (int forme = 0; forme <= 2; ++forme)
        for (const auto& k : cas) {
            const QString place = QString::fromUtf16(k.place), rejete = QString::fromUtf16(k.rejete);
            SCOPED_TRACE(place.toStdString() + " / " + rejete.toStdString() + " / " + std::to_string(forme));
            // Placed words, rejected words and the board are all shared, so each pair starts from
            // a full reset. Otherwise a word placed for an earlier pair could be the reason for a
            // refusal.
            testsupport::resetSharedState();
            formeDeLaGrille(forme);
            grilleVide(10, 10);
            ComposeurQuelvine c(hasard);
            c.PlacerMot(formeDesLettres(place, forme), place, 1, 1, 1, 0, true, 0);
            ASSERT_EQ(Services::NbMotsRetenus, 1);
            c.PlacerMot(formeDesLettres(rejete, forme), rejete, 0, 0, 0, 0, false, 1);
            // Set after the placing, which changes the counter, and equal to the rejected word's
            // own letter count. The length then fits, and just the likeness to the placed word can
            // stop the proposal. Code points are counted, not UTF-16 units.
            Services::NbCasesLibres = formeDesLettres(rejete, forme).toUcs4().size();
            EXPECT_FALSE(c.ChercherMotACacher()) << Services::Quelvine.toStdString();
            // A word of other letters, of that letter count, is proposed.
            const QString autre = QString(Services::NbCasesLibres, QChar(u'λ'));
            // A run of λ resembles none of the placed words. Finding it shows that the refusal
            // above concerned that one word and that the search passes over it to later entries.
            c.PlacerMot(formeDesLettres(autre, forme), autre, 0, 0, 0, 0, false, 2);
            EXPECT_TRUE(c.ChercherMotACacher());
            EXPECT_EQ(Services::Quelvine, autre);
        }
}

// A list that holds a word twice (copied as it is, or with other accents or
// another letter case) places one copy and rejects the other: the rejected
// one is the placed word, and proposing it as the hidden word would print
// the answer among the words to find. Over a thousand compositions, no
// proposal is a placed word once accents and case are folded.
TEST_F(ComposeurTest, AHiddenWordIsNeverAPlacedWordWrittenOtherwise)
{
    // The lengths run from three to seven letters, so that rejected words often match the few
    // cells left over. Some words carry accents or a ligature so that their twins really differ in
    // writing.
    const QStringList banque = {
        QStringLiteral("reforge"), QString::fromUtf16(u"forêt"), QString::fromUtf16(u"école"),
        QStringLiteral("maison"),  QStringLiteral("jardin"),     QString::fromUtf16(u"été"),
        QStringLiteral("arbre"),   QStringLiteral("pomme"),      QStringLiteral("livre"),
        QStringLiteral("table"),   QStringLiteral("chaise"),     QString::fromUtf16(u"château"),
        QStringLiteral("lune"),    QStringLiteral("soleil"),     QString::fromUtf16(u"rivière"),
        QStringLiteral("nuage"),   QStringLiteral("orange"),     QString::fromUtf16(u"cœur"),
        QStringLiteral("route"),   QStringLiteral("porte"),      QStringLiteral("fleur"),
        QStringLiteral("ville"),   QString::fromUtf16(u"pêche"), QStringLiteral("tigre"),
        QStringLiteral("zebre"),   QStringLiteral("cahier"),     QStringLiteral("crayon"),
        QStringLiteral("gomme"),   QString::fromUtf16(u"règle"), QStringLiteral("trousse")};
    // Another writing of a word: as it is, in capitals, capitalised, or
    // without its accents.
    auto autrement = [](const QString& mot, int maniere) {
        // The last manner goes through unaccented capitals and back to small letters, so forêt
        // becomes FORET, then foret. Manner 1 keeps the accents and changes the case alone.
        switch (maniere) {
        case 0:
            return mot;
        case 1:
            return mot.toUpper();
        case 2:
            return mot.left(1).toUpper() + mot.mid(1);
        default:
            return Services::EnMinuscules(Services::MettreEnMajuscules(mot, Services::kFormeSansAccents));
        }
    };
    int propositions = 0, jumeaux = 0;
    composerAvecJumeaux(banque, autrement, 1000, 5000, 10, 24, [&](int graine) {
        ++propositions;
        // Both sides are folded to the same comparable form, so a placed FORET counts as the same
        // word as a proposed forêt.
        const QString cle = Services::FormeComparable(Services::Quelvine);
        for (int k = 1; k <= Services::NbMotsRetenus; ++k)
            if (Services::FormeComparable(Services::MotRetenu(k)) == cle) {
                ++jumeaux;
                ADD_FAILURE() << "graine " << graine << ": " << Services::Quelvine.toStdString() << " is placed as "
                              << Services::MotRetenu(k).toStdString();
                // One twin is enough, so a bad composition counts once. ADD_FAILURE does not stop
                // the test, and the other seeds are still tried.
                break;
            }
    });
    std::cout << "hidden words proposed: " << propositions << ", placed words among them: " << jumeaux << "\n";
    EXPECT_EQ(jumeaux, 0);
    // Guards against an empty success: with no proposals the count of twins would be 0 as well.
    // More than 200 of the 1000 compositions must propose a word.
    EXPECT_GT(propositions, 200);
}

// Polytonic Greek words with the iota subscript and breathings, with their
// twins written otherwise: as the grid writes them (ΖΩΙΟΝ for ζῷον), in
// capitals letter by letter (ᾨΔΉ for ᾠδή), or without their marks (ζωον).
// Whichever copy is placed, no hidden word proposed is a placed word as
// typed or as the grid writes it, in any letter form. Over many small grids.
TEST_F(ComposeurTest, AGreekHiddenWordIsNeverAPlacedWordAsTheGridWritesIt)
{
    const QStringList banque = {
        QString::fromUtf16(u"ζῷον"),     QString::fromUtf16(u"ᾠδή"),    QString::fromUtf16(u"τραγῳδία"),
        QString::fromUtf16(u"Θρᾴκη"),    QString::fromUtf16(u"ὥρα"),    QString::fromUtf16(u"ἡμέρα"),
        QString::fromUtf16(u"ᾄδω"),      QString::fromUtf16(u"ᾍδης"),   QString::fromUtf16(u"σῴζω"),
        QString::fromUtf16(u"πρᾷος"),    QString::fromUtf16(u"κωμῳδία"), QString::fromUtf16(u"Ὠκεανός"),
        QString::fromUtf16(u"ψυχή"),     QString::fromUtf16(u"λόγος"),  QString::fromUtf16(u"ᾠόν"),
        QString::fromUtf16(u"θεός"),     QString::fromUtf16(u"ὕδωρ"),   QString::fromUtf16(u"ἀγαθός"),
        QString::fromUtf16(u"ῥήτωρ"),    QString::fromUtf16(u"εἰρήνη"), QString::fromUtf16(u"ᾅδου")};
    // Manner 1 uses the grid's own capitals, which may write the iota subscript as a letter, and
    // manner 3 uses the comparable form as if someone had typed it.
    auto autrement = [](const QString& mot, int maniere) {
        switch (maniere) {
        case 0:
            return mot;
        case 1:
            return Services::MettreEnMajuscules(mot, Services::kFormeMajuscules);
        case 2: {
            // Capitals letter by letter, as a keyboard types them (ᾠ ᾨ).
            QString r;
            // Mapping one code point at a time keeps one letter for one letter, ᾠ to ᾨ.
            // Upper-casing the whole string could expand the letter into two, which is the writing
            // manner 1 already covers.
            for (char32_t c : mot.toUcs4())
                r += QStringView(QChar::fromUcs4(QChar::toUpper(c))).toString();
            return r;
        }
        default:
            return Services::FormeComparable(mot);
        }
    };
    int propositions = 0, jumeaux = 0;
    composerAvecJumeaux(banque, autrement, 1500, 90000, 9, 20, [&](int graine) {
        ++propositions;
        // One key is not enough. ζῷον folds to four letters, but its grid form ΖΩΙΟΝ has five, so
        // a match can show in one writing and not in the other. The proposal's two keys are
        // therefore compared with both keys of each placed word.
        const QStringList formes = {Services::FormeComparable(Services::Quelvine),
                                    Services::FormeComparable(Services::QuelvineMaj)};
        for (int k = 1; k <= Services::NbMotsRetenus; ++k) {
            const QString tape = Services::FormeComparable(Services::MotRetenu(k));
            const QString ecrit = Services::FormeComparable(Services::MotRetenuPourVerif(k));
            if (formes.contains(tape) || formes.contains(ecrit)) {
                ++jumeaux;
                ADD_FAILURE() << "graine " << graine << ": " << Services::Quelvine.toStdString() << " ("
                              << Services::QuelvineMaj.toStdString() << ") is placed as "
                              << Services::MotRetenu(k).toStdString() << " ("
                              << Services::MotRetenuPourVerif(k).toStdString() << ")";
                break;
            }
        }
    });
    std::cout << "Greek hidden words proposed: " << propositions << ", placed words among them: " << jumeaux << "\n";
    EXPECT_EQ(jumeaux, 0);
    EXPECT_GT(propositions, 200);
}

// ---------------------------------------------------------------------------
// Quelvine fill

class RemplissageTest : public ComposeurTest {
protected:
    // GoogleTest calls the most derived SetUp, so the base one has to be called from here, and
    // first, since it resets the state. TearDown is inherited unchanged.
    void SetUp() override
    {
        ComposeurTest::SetUp();
        // A 6 x 6 grid whose only free cells are (2, 1), (5, 1), (1, 3) and (6, 6).
        grilleVide(6, 6);
        for (int x = 1; x <= 6; ++x)
            for (int y = 1; y <= 6; ++y)
                Services::ContenuCase(x, y) = 'X';
        // The first element names std::pair so that the type of the plain braces after it can be
        // deduced. In reading order, row by row, the cells come as listed.
        for (auto [x, y] : {std::pair{2, 1}, {5, 1}, {1, 3}, {6, 6}})
            Services::ContenuCase(x, y) = 0;
        // Cells written directly do not move the counter, so it is set to match. PlacerQuelvine
        // compares the quelvine's length with it before writing.
        Services::NbCasesLibres = 4;
    }
};

TEST_F(RemplissageTest, WordQuelvineTakesTheFreeCellsInReadingOrder)
{
    ComposeurQuelvine c(hasard);
    // Both writings are set because they have different uses: the cells receive QuelvineMaj, while
    // Quelvine keeps the word as typed for display.
    Services::Quelvine = QStringLiteral("Rêve");
    Services::QuelvineMaj = QStringLiteral("RÊVE");
    const ResultatRemplissage r = c.PlacerQuelvine();
    EXPECT_TRUE(r.ecrit);
    EXPECT_TRUE(r.marquerQuelvine);
    EXPECT_EQ(Services::ContenuCase(2, 1), int('R'));
    EXPECT_EQ(Services::ContenuCase(5, 1), 0xCA);  // Ê
    EXPECT_EQ(Services::ContenuCase(1, 3), int('V'));
    EXPECT_EQ(Services::ContenuCase(6, 6), int('E'));
    // Rows are the outer order and columns the inner one, so (5, 1) comes before (1, 3) although
    // its column is larger. Letter a is recorded at index a, with x in column 0 and y in column 1.
    const int attendu[4][2] = {{2, 1}, {5, 1}, {1, 3}, {6, 6}};
    for (int a = 1; a <= 4; ++a) {
        EXPECT_EQ(Services::CoordQuelvine(a, 0), attendu[a - 1][0]);
        EXPECT_EQ(Services::CoordQuelvine(a, 1), attendu[a - 1][1]);
    }
    // The board is now full, yet the counter stays at 4: it tells how many cells the words left,
    // which is also the length of the quelvine.
    EXPECT_EQ(Services::NbCasesLibres, 4);
    EXPECT_EQ(Services::Quelvine, QStringLiteral("Rêve"));
}

TEST_F(RemplissageTest, TypedWordGoesIntoTheGridInItsLetterForm)
{
    // Twelve free cells: the last two rows.
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 6; ++y)
            Services::ContenuCase(x, y) = y >= 5 ? 0 : 'X';
    Services::NbCasesLibres = 12;
    // The word has 13 characters but 12 letters once the hyphen is gone, which matches the 12 free
    // cells. The length check therefore has to use the grid form, while the typed word keeps its
    // hyphen.
    ValiderQuelvineMot(QStringLiteral("porte-monnaie"));
    EXPECT_EQ(Services::BoutonCompleterChoisi, 0);
    EXPECT_EQ(Services::Quelvine, QStringLiteral("porte-monnaie"));
    ComposeurQuelvine c(hasard);
    EXPECT_TRUE(c.PlacerQuelvine().ecrit);
    QString lu;
    for (int y = 5; y <= 6; ++y)
        for (int x = 1; x <= 6; ++x)
            lu += QChar(Services::ContenuCase(x, y));
    EXPECT_EQ(lu, QStringLiteral("PORTEMONNAIE"));
}

TEST_F(RemplissageTest, RandomFillKeepsTheQuelvineCellsAndEmptiesTheQuelvine)
{
    ComposeurQuelvine c(hasard);
    // A marker value. Fill letters must not be recorded as the cells of a word, so the 9 has to be
    // there unchanged after the fill.
    Services::CoordQuelvine(1, 0) = 9;
    Services::AnnonceQuVi = QStringLiteral("Trouvez le mot");
    ValiderLettresAuHasard(hasard);
    EXPECT_TRUE(Services::QuelvineAlea);
    EXPECT_TRUE(Services::AnnonceQuVi.isEmpty());
    EXPECT_EQ(Services::BoutonCompleterChoisi, 1);
    ASSERT_EQ(Services::QuelvineMaj.size(), 4);
    // Copied before the fill, because PlacerQuelvine empties both quelvine strings once random
    // letters are written, and the cells could no longer be compared with them.
    const QString lettres = Services::QuelvineMaj;
    const ResultatRemplissage r = c.PlacerQuelvine();
    EXPECT_TRUE(r.ecrit);
    EXPECT_FALSE(r.marquerQuelvine);
    EXPECT_EQ(Services::ContenuCase(2, 1), lettres.at(0).unicode());
    EXPECT_EQ(Services::ContenuCase(6, 6), lettres.at(3).unicode());
    for (QChar ch : lettres)
        EXPECT_TRUE(ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'));
    EXPECT_EQ(Services::CoordQuelvine(1, 0), 9);
    EXPECT_TRUE(Services::Quelvine.isEmpty());
    EXPECT_TRUE(Services::QuelvineMaj.isEmpty());
}

TEST_F(RemplissageTest, GivenLettersAreRepeatedAsTyped)
{
    // Eight letters from ABC are two whole rounds and then AB. Spaces count as letters to repeat,
    // so five from "a b" end with a space. An empty source gives an empty string, since there is
    // nothing to repeat.
    EXPECT_EQ(lettresRepetees(QStringLiteral("ABC"), 8), QStringLiteral("ABCABCAB"));
    EXPECT_EQ(lettresRepetees(QStringLiteral("a b"), 5), QStringLiteral("a ba "));
    EXPECT_EQ(lettresRepetees(QString(), 5), QString());
    EXPECT_EQ(lettresRepetees(QStringLiteral("xy"), 0), QString());

    ComposeurQuelvine c(hasard);
    Services::AnnonceQuVi = QStringLiteral("Trouvez");
    // Over four cells the two characters become é-é-, so the second and fourth cells hold the
    // hyphen. Neither the accent nor the hyphen is changed by the capital form in use, and unlike
    // a random fill the announcement is kept.
    ValiderLettresDonnees(QStringLiteral("é-"));
    EXPECT_EQ(Services::LettresPourCompleter, QStringLiteral("é-"));
    EXPECT_EQ(Services::AnnonceQuVi, QStringLiteral("Trouvez"));
    EXPECT_EQ(c.PlacerQuelvine().ecrit, true);
    EXPECT_EQ(Services::ContenuCase(2, 1), 0xE9);
    EXPECT_EQ(Services::ContenuCase(5, 1), int('-'));
    EXPECT_EQ(Services::ContenuCase(6, 6), int('-'));
}

TEST_F(RemplissageTest, RandomLettersFollowTheLowerCaseLetterForm)
{
    // Set before the draw, because the letters are converted when they are drawn. In this form
    // QuelvineMaj holds small letters despite its name, while Quelvine holds the capitals.
    formeDeLaGrille(2);
    ValiderLettresAuHasard(hasard);
    EXPECT_EQ(Services::QuelvineMaj, Services::Quelvine.toLower());
    EXPECT_NE(Services::QuelvineMaj, Services::Quelvine);
}

TEST_F(RemplissageTest, QuelvineOfTheWrongLengthWritesNothing)
{
    ComposeurQuelvine c(hasard);
    const std::vector<int> avant = Services::ContenuCase.values();
    // One letter too few and one too many for the four free cells. The refusal must come before
    // the first write, as the unchanged board shows, and this also lets the second length start
    // from the same grid.
    for (const QString& q : {QStringLiteral("ABC"), QStringLiteral("ABCDE")}) {
        Services::Quelvine = q;
        Services::QuelvineMaj = q;
        const ResultatRemplissage r = c.PlacerQuelvine();
        EXPECT_FALSE(r.ecrit);
        EXPECT_FALSE(r.marquerQuelvine);
        EXPECT_EQ(Services::ContenuCase.values(), avant);
    }
}

TEST_F(RemplissageTest, FullGridWithEmptyQuelvineIsFinishedAtOnce)
{
    ComposeurQuelvine c(hasard);
    for (auto [x, y] : {std::pair{2, 1}, {5, 1}, {1, 3}, {6, 6}})
        Services::ContenuCase(x, y) = 'Y';
    // A length of 0 equals a count of 0, so an empty quelvine on a full board is a completed fill
    // and not an error.
    Services::NbCasesLibres = 0;
    const ResultatRemplissage r = c.PlacerQuelvine();
    EXPECT_TRUE(r.ecrit);
    EXPECT_TRUE(r.marquerQuelvine);
}

TEST_F(RemplissageTest, WordQuelvineBeyondThirtyLettersIsRefused)
{
    // CoordQuelvine has room for 30 letters: a longer word quelvine is not written.
    grilleVide(6, 6);
    ComposeurQuelvine c(hasard);
    // The length matches the free cells exactly, so the limit of 30 recorded cells is the sole
    // reason for the refusal.
    Services::NbCasesLibres = 36;
    Services::QuelvineMaj = QString(36, QLatin1Char('Q'));
    Services::Quelvine = Services::QuelvineMaj;
    EXPECT_FALSE(c.PlacerQuelvine().ecrit);
    EXPECT_EQ(Services::ContenuCase(1, 1), 0);
    // Fill letters record no cells and may take all 36.
    Services::QuelvineAlea = true;
    // The refused call left the strings and the board as they were, so the same 36 letters can be
    // tried again with just the flag changed.
    EXPECT_TRUE(c.PlacerQuelvine().ecrit);
    EXPECT_EQ(Services::ContenuCase(6, 6), int('Q'));
}

// ---------------------------------------------------------------------------
// The attempt loop

TEST_F(ComposeurTest, WordsTooLongForOneSideGoAlongTheOther)
{
    std::set<QString> directions;
    for (int graine = 0; graine < 40; ++graine) {
        Random r(static_cast<std::uint64_t>(graine));
        ComposeurQuelvine c(r);
        // 8 letters: longer than the width 6, not than the height 10.
        Services::CroisementsPlus = false;
        // The crossing rule is off here because OPQRST shares no letter with ABCDEFGH and could
        // not be placed otherwise. The sizes separate the cases: 8 letters fit the height alone,
        // 11 fit neither side, and 6 fit both.
        grilleVide(6, 10);
        remplirTable({QStringLiteral("ABCDEFGH"), QStringLiteral("abcdefghijk"), QStringLiteral("OPQRST")});
        const ResultatComposition res = c.ComposerQuelvine();
        ASSERT_TRUE(res.composee);
        ASSERT_GE(Services::NbMotsRetenus, 1);
        EXPECT_EQ(Services::MotRetenu(1), QStringLiteral("ABCDEFGH"));
        const QString dir = nomDeDirection(Services::CoordMot(1, 2) - Services::CoordMot(1, 0),
                                           Services::CoordMot(1, 3) - Services::CoordMot(1, 1));
        EXPECT_TRUE(dir == QStringLiteral("S") || dir == QStringLiteral("N")) << dir.toStdString();
        directions.insert(dir);
        // Longer than both sides: always rejected.
        EXPECT_TRUE(rejetes().contains(QStringLiteral("abcdefghijk")));
        // Exactly as long as the width: not overlong, so any direction may come.
        for (int n = 2; n <= Services::NbMotsRetenus; ++n)
            directions.insert(QStringLiteral("6:") +
                              nomDeDirection(Services::CoordMot(n, 2) - Services::CoordMot(n, 0),
                                             Services::CoordMot(n, 3) - Services::CoordMot(n, 1)));
    }
    // The prefix 6: keeps the directions of the six-letter word apart from those of the long one
    // in the same set. Over 40 seeds the long word must have gone both up and down.
    EXPECT_TRUE(directions.count(QStringLiteral("S")) && directions.count(QStringLiteral("N")));
    EXPECT_TRUE(directions.count(QStringLiteral("6:E")) || directions.count(QStringLiteral("6:O")));

    // The same word on a grid 10 wide and 6 high goes east or west.
    for (int graine = 0; graine < 10; ++graine) {
        Random r(static_cast<std::uint64_t>(graine));
        ComposeurQuelvine c(r);
        grilleVide(10, 6);
        remplirTable({QStringLiteral("ABCDEFGH"), QStringLiteral("XYZ")});
        c.ComposerQuelvine();
        // Equal rows at both ends mean a horizontal word, whichever way it reads.
        EXPECT_EQ(Services::CoordMot(1, 1), Services::CoordMot(1, 3));
    }
}

TEST_F(ComposeurTest, CrossingRuleRejectsAWordThatCannotCross)
{
    // Row 0 has no letter at all and does not count as the first word.
    remplirTable({QStringLiteral("123"), QStringLiteral("AAAA"), QStringLiteral("ZZZZ")});
    for (bool croisements : {true, false}) {
        Services::CroisementsPlus = croisements;
        ComposeurQuelvine c(hasard);
        grilleVide(8, 8);
        c.ComposerQuelvine();
        EXPECT_EQ(Services::MotRetenu(1), QStringLiteral("AAAA"));
        // ZZZZ has no letter in common with AAAA, so it is rejected while a crossing is required
        // and placed freely when it is not. AAAA is exempt in both cases because nothing is on the
        // grid before it.
        if (croisements) {
            EXPECT_EQ(Services::NbMotsRetenus, 1);
            EXPECT_EQ(rejetes(), (QStringList{QStringLiteral("123"), QStringLiteral("ZZZZ")}));
        } else {
            EXPECT_EQ(Services::NbMotsRetenus, 2);
            EXPECT_EQ(rejetes(), QStringList{QStringLiteral("123")});
        }
    }
}

TEST_F(ComposeurTest, WordIsNeverLaidWhollyOnLettersAlreadyThere)
{
    // Only rows 1 and 2 are free: BCD fits wholly inside ABCDEF, or on the other row.
    for (bool croisements : {false, true}) {
        for (int graine = 0; graine < 20; ++graine) {
            Random r(static_cast<std::uint64_t>(graine));
            ComposeurQuelvine c(r);
            Services::CroisementsPlus = croisements;
            grilleVide(6, 6);
            reserver(1, 3, 6, 6);
            remplirTable({QStringLiteral("ABCDEF"), QStringLiteral("BCD")});
            // With a single attempt the result is that attempt's own and not the best of several,
            // so an illegal placing cannot be hidden by a better one.
            Services::NbTentatives = 1;
            c.ComposerQuelvine();
            // Three letters cannot go down or slantwise in two rows, and ABCDEF fills its row. A
            // crossing BCD could therefore lie just on letters already there, which is refused.
            // Without the crossing rule the other row remains, so the two words must have
            // different rows.
            if (croisements) {
                EXPECT_EQ(Services::NbMotsRetenus, 1);
                EXPECT_EQ(rejetes(), QStringList{QStringLiteral("BCD")});
            } else {
                ASSERT_EQ(Services::NbMotsRetenus, 2);
                EXPECT_NE(Services::CoordMot(2, 1), Services::CoordMot(1, 1));
            }
        }
    }
}

TEST_F(ComposeurTest, ImposedWordCompletesTheAttemptAndFillsTheFreeCells)
{
    grilleVide(6, 6);
    remplirTable({QStringLiteral("ABCDEF"), QStringLiteral("GHI"), QStringLiteral("JKL"), QStringLiteral("MNO")});
    // 36 cells less the 6 of ABCDEF: 30 letters wanted.
    Services::MotACacher = QStringLiteral("abcdefghij-klmnopqrst-uvwxyzabcd");
    // The imposed word has 32 characters, and its two hyphens drop out of the grid form, leaving
    // the 30 letters that are compared with the free cells.
    Services::MotACacherMaj = formeDesLettres(Services::MotACacher, 0);
    ASSERT_EQ(Services::MotACacherMaj.size(), 30);
    // If this flag stayed set, the imposed word would be treated as fill letters: its cells would
    // not be recorded and the quelvine would be emptied. The run must clear it.
    Services::QuelvineAlea = true;  // left over from an earlier fill

    ComposeurQuelvine c(hasard);
    const ResultatComposition res = c.ComposerQuelvine();
    EXPECT_TRUE(res.grilleComplete);
    EXPECT_EQ(res.essais, 1);
    // The word was written during the run, so there is nothing left to offer. The counter still
    // says 30 while the board has no free cell.
    EXPECT_FALSE(res.montrerMotACacher);
    ASSERT_TRUE(res.remplissage.has_value());
    EXPECT_TRUE(res.remplissage->ecrit);
    EXPECT_TRUE(res.remplissage->marquerQuelvine);
    EXPECT_FALSE(Services::QuelvineAlea);
    EXPECT_EQ(Services::Quelvine, Services::MotACacher);
    EXPECT_EQ(Services::NbCasesLibres, 30);
    EXPECT_EQ(cellulesLibres(), 0);
    EXPECT_EQ(Services::NbMotsRetenus, 1);
    // The rows after the completing one are rejected, in row order.
    EXPECT_EQ(rejetes(), (QStringList{QStringLiteral("GHI"), QStringLiteral("JKL"), QStringLiteral("MNO")}));
    // The quelvine reads back from its cells, in reading order.
    QString lu;
    int derniere = 0;
    for (int a = 1; a <= 30; ++a) {
        const int x = Services::CoordQuelvine(a, 0), y = Services::CoordQuelvine(a, 1);
        lu += QChar(Services::ContenuCase(x, y));
        // y * 100 + x puts a cell in reading order as one number, as long as the width stays below
        // 100: (6, 1) gives 106 and (1, 2) gives 201. Strict growth also rules out a cell used
        // twice.
        EXPECT_GT(y * 100 + x, derniere);
        derniere = y * 100 + x;
    }
    EXPECT_EQ(lu, Services::MotACacherMaj);
}

TEST_F(ComposeurTest, ImposedWordThatNeverFitsEndsOnTheBestAttempt)
{
    grilleVide(6, 6);
    remplirTable({QStringLiteral("ABCDEF"), QStringLiteral("GHI")});
    Services::MotACacher = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefghi");  // 35 letters
    Services::MotACacherMaj = formeDesLettres(Services::MotACacher, 0);
    ComposeurQuelvine c(hasard);
    int appels = 0;
    // The first member is the cancel question, left empty here, and the second is called after
    // each attempt with its number, starting at 1. ABCDEF alone brings the free cells down to 30,
    // so the 35 letters can never fit and all ten attempts run.
    const ResultatComposition res = c.ComposerQuelvine({{}, [&](const InfoEssai& i) { EXPECT_EQ(i.numero, ++appels); }});
    EXPECT_EQ(appels, 10);
    EXPECT_EQ(res.essais, 10);
    EXPECT_FALSE(res.grilleComplete);
    EXPECT_TRUE(res.meilleurEssaiRestaure);
    EXPECT_TRUE(res.montrerMotACacher);
    EXPECT_FALSE(res.remplissage.has_value());
    EXPECT_TRUE(Services::Quelvine.isEmpty());
    EXPECT_EQ(cellulesLibres(), Services::NbCasesLibres);
}

TEST_F(ComposeurTest, RejectedWordOfTheFreeCellCountCompletesAtOnce)
{
    grilleVide(6, 6);
    // Thirty letters are too long for a side of 6, so the word is rejected. ABCDEF has just left
    // 30 cells, which makes the rejected word fit at once, and XYZ is rejected without being
    // tried.
    const QString trente(30, QLatin1Char('Q'));
    remplirTable({QStringLiteral("ABCDEF"), trente, QStringLiteral("XYZ")});
    ComposeurQuelvine c(hasard);
    const ResultatComposition res = c.ComposerQuelvine();
    EXPECT_TRUE(res.grilleComplete);
    EXPECT_EQ(res.essais, 1);
    EXPECT_TRUE(res.montrerMotACacher);
    EXPECT_EQ(Services::Quelvine, trente);
    EXPECT_EQ(rejetes(), (QStringList{trente, QStringLiteral("XYZ")}));
}

TEST_F(ComposeurTest, FiveFreeCellsCompleteSixDoNot)
{
    // Only row 1 is free: ABC leaves 3 cells.
    grilleVide(6, 6);
    reserver(1, 2, 6, 6);
    remplirTable({QStringLiteral("ABC"), QStringLiteral("DEFGHIJ")});
    ComposeurQuelvine c(hasard);
    // Three free cells are few enough to finish without a hidden word. The run stops right after
    // ABC, so the next row ends up rejected although nothing was composed with it.
    ResultatComposition res = c.ComposerQuelvine();
    EXPECT_TRUE(res.grilleComplete);
    EXPECT_EQ(res.essais, 1);
    EXPECT_TRUE(Services::Quelvine.isEmpty());
    EXPECT_EQ(rejetes(), QStringList{QStringLiteral("DEFGHIJ")});

    // Rows 1 and 2 free: ABCDEF leaves 6 cells, and no rejected word has 6 letters.
    grilleVide(6, 6);
    reserver(1, 3, 6, 6);
    remplirTable({QStringLiteral("ABCDEF"), QStringLiteral("GHIJKLMN")});
    res = c.ComposerQuelvine();
    EXPECT_FALSE(res.grilleComplete);
    // With six cells left the grid is not finished by itself, and the rejected word has eight
    // letters, so all the attempts are used.
    EXPECT_EQ(res.essais, 10);
    EXPECT_EQ(Services::NbCasesLibres, 6);

    // UVWXYZ cannot cross ABCDEF, is rejected, and its 6 letters fit the 6 free cells.
    grilleVide(6, 6);
    reserver(1, 3, 6, 6);
    remplirTable({QStringLiteral("ABCDEF"), QStringLiteral("GHIJKLMN"), QStringLiteral("UVWXYZ")});
    res = c.ComposerQuelvine();
    EXPECT_TRUE(res.grilleComplete);
    EXPECT_EQ(res.essais, 1);
    EXPECT_EQ(Services::Quelvine, QStringLiteral("UVWXYZ"));
}

TEST_F(ComposeurTest, BestAttemptIsTheEarliestWithTheFewestFreeCells)
{
    // An imposed word of 35 letters on 36 cells never fits: every attempt runs
    // through the table and the best one is brought back.
    const QStringList mots = {QStringLiteral("ROSE"), QStringLiteral("SEL"),  QStringLiteral("OSER"),
                              QStringLiteral("LAME"), QStringLiteral("MER"),  QStringLiteral("AMER"),
                              QStringLiteral("RAME"), QStringLiteral("ORME"), QStringLiteral("MOLE"),
                              QStringLiteral("ELAN"), QStringLiteral("NOEL"), QStringLiteral("LOSE")};
    // The first word placed already leaves fewer than 35 cells, so no attempt can complete and
    // stop the run early.
    Services::MotACacher = QString(35, QLatin1Char('k'));
    Services::MotACacherMaj = QString(35, QLatin1Char('K'));
    std::set<int> comptes;
    for (int graine = 0; graine < 20; ++graine) {
        Random r(static_cast<std::uint64_t>(graine));
        ComposeurQuelvine c(r);
        grilleVide(6, 6);
        remplirTable(mots);
        // A full copy of one attempt, taken in the callback. Copies are needed because the next
        // attempt writes over the shared lists, the board and the layers.
        struct Instantane {
            int libres;
            std::vector<int> grille;
            QStringList retenus, pourVerif, rejetes;
            GrilleControle couches;
        };
        std::vector<Instantane> essais;
        const ResultatComposition res = c.ComposerQuelvine({{}, [&](const InfoEssai& i) {
            Instantane s{i.casesLibres, Services::ContenuCase.values(), {}, {}, rejetes(), c.grilleControle()};
            for (int n = 1; n <= Services::NbMotsRetenus; ++n) {
                s.retenus << Services::MotRetenu(n);
                s.pourVerif << Services::MotRetenuPourVerif(n);
            }
            essais.push_back(s);
        }});
        ASSERT_EQ(essais.size(), 10u);
        size_t meilleur = 0;
        // The strict comparison keeps the earliest attempt on a tie: counts of 9, 7 and 7 select
        // the second. The composer must settle ties the same way, or the grid it restores would
        // differ from this one.
        for (size_t i = 1; i < essais.size(); ++i) {
            comptes.insert(essais[i].libres);
            if (essais[i].libres < essais[meilleur].libres)
                meilleur = i;
        }
        EXPECT_TRUE(res.meilleurEssaiRestaure);
        const Instantane& attendu = essais[meilleur];
        EXPECT_EQ(Services::NbCasesLibres, attendu.libres);
        EXPECT_EQ(Services::ContenuCase.values(), attendu.grille);
        QStringList retenus, pourVerif;
        for (int n = 1; n <= Services::NbMotsRetenus; ++n) {
            retenus << Services::MotRetenu(n);
            pourVerif << Services::MotRetenuPourVerif(n);
        }
        EXPECT_EQ(retenus, attendu.retenus);
        EXPECT_EQ(pourVerif, attendu.pourVerif);
        EXPECT_EQ(rejetes(), attendu.rejetes);
        // The layers have to come back together with the letters, since their word numbers refer
        // to the restored list. After the restore the composer no longer holds a stored attempt.
        EXPECT_TRUE(c.grilleControle() == attendu.couches);
        EXPECT_FALSE(c.meilleurEssaiEnregistre());
    }
    EXPECT_GT(comptes.size(), 1u);  // the attempts did differ
}

TEST_F(ComposeurTest, CancelEndsTheRunAfterTheCurrentAttempt)
{
    grilleVide(6, 6);
    remplirTable({QStringLiteral("ABCDEF"), QStringLiteral("GHI")});
    Services::MotACacherMaj = QString(35, QLatin1Char('K'));
    Services::MotACacher = Services::MotACacherMaj;
    ComposeurQuelvine c(hasard);
    int questions = 0;
    bool annuleeVue = false;
    // The question is answered yes the first time and is asked once. The attempt callback already
    // sees the cancelled state, so the question comes before the callback.
    const ResultatComposition res = c.ComposerQuelvine({[&] { return ++questions == 1; },
                                                        [&](const InfoEssai& i) { annuleeVue = i.annulee; }});
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(annuleeVue);
    EXPECT_TRUE(res.annulee);
    EXPECT_EQ(res.essais, 1);
    EXPECT_TRUE(res.montrerMotACacher);
    // Both rows are accounted for, placed or rejected, which shows that the attempt ran to its end
    // and was not cut between two words.
    EXPECT_EQ(Services::NbMotsRetenus + Services::NbMotsRejetes, 2);
    EXPECT_EQ(cellulesLibres(), Services::NbCasesLibres);
}

TEST_F(ComposeurTest, NumberOfAttemptsIsAtLeastOne)
{
    grilleVide(6, 6);
    remplirTable({QStringLiteral("ABCDEF"), QStringLiteral("GHI")});
    Services::MotACacherMaj = QString(35, QLatin1Char('K'));
    Services::MotACacher = Services::MotACacherMaj;
    ComposeurQuelvine c(hasard);
    // The 35 letters never fit, so the run lasts as long as the setting allows, and 0 or a
    // negative number still gives one attempt.
    for (int n : {1, 0, -3}) {
        Services::NbTentatives = n;
        EXPECT_EQ(c.ComposerQuelvine().essais, 1) << n;
    }
}

TEST_F(ComposeurTest, NothingIsComposedFromAnEmptyTableOrAnImpossibleGrid)
{
    ComposeurQuelvine c(hasard);
    // A letter left on the board shows whether a refused run touched it. A run that emptied the
    // grid before checking its input would lose it.
    Services::ContenuCase(3, 3) = 'Q';
    const std::vector<int> avant = Services::ContenuCase.values();
    remplirTable({});
    EXPECT_FALSE(c.ComposerQuelvine().composee);
    remplirTable({QStringLiteral("ABC")});
    Services::NbMotsEntree = 0;
    EXPECT_FALSE(c.ComposerQuelvine().composee);
    // The count is put back so that the grid size is the one remaining reason for refusal. The
    // sizes are set directly, without grilleVide, which would change the board.
    Services::NbMotsEntree = 1;
    for (auto [w, h] : {std::pair{31, 10}, {10, 0}, {-2, 6}}) {
        Services::NbCasesHoriz = w;
        Services::NbCasesVert = h;
        EXPECT_FALSE(c.ComposerQuelvine().composee);
    }
    EXPECT_EQ(Services::ContenuCase.values(), avant);
}

TEST_F(ComposeurTest, RowsCountedBeyondTheTableAreNotTried)
{
    remplirTable({QStringLiteral("ABCD"), QStringLiteral("DEFG")});
    // The count is larger than the two rows that exist, slightly and then hugely. The loop has to
    // be bounded by the table itself, or it would read past its end or turn two billion times.
    for (int compte : {5, 2000000000}) {
        Services::NbMotsEntree = compte;
        ComposeurQuelvine c(hasard);
        const ResultatComposition r = c.ComposerQuelvine();
        EXPECT_TRUE(r.composee);
        EXPECT_EQ(Services::NbMotsRetenus + Services::NbMotsRejetes, 2);
        EXPECT_EQ(r.nbMotsNonEnregistres, 0);
    }
}

TEST_F(ComposeurTest, SameSeedSameGrid)
{
    const QStringList mots = {QStringLiteral("maison"), QStringLiteral("jardin"), QStringLiteral("arbre"),
                              QStringLiteral("fleur"),  QStringLiteral("soleil"), QStringLiteral("nuage"),
                              QStringLiteral("pluie"),  QStringLiteral("orage")};
    // Builds a fresh generator and composer on each call, so the returned cells depend on the seed
    // and not on an earlier composition.
    auto composer = [&](std::uint64_t graine) {
        Random r(graine);
        ComposeurQuelvine c(r);
        grilleVide(8, 8);
        remplirTable(mots);
        c.ComposerQuelvine();
        return Services::ContenuCase.values();
    };
    EXPECT_EQ(composer(42), composer(42));
    std::set<std::vector<int>> grilles;
    for (std::uint64_t g = 0; g < 5; ++g)
        grilles.insert(composer(g));
    // Without this check a composer that ignored its generator would also pass the comparison
    // above.
    EXPECT_GT(grilles.size(), 1u);
}

TEST_F(ComposeurTest, LettersGoIntoTheGridInTheirLetterForm)
{
    const struct {
        int forme;
        int cellules;
        int deuxieme;
    } cas[] = {{0, 5, 'O'}, {1, 4, 338}, {2, 4, 339}};
    // 338 and 339 are the code points of Œ and œ. In the forms that keep the ligature it takes one
    // cell, so cœur uses 4 cells; in form 0 it is split into O and E and uses 5.
    for (const auto& k : cas) {
        formeDeLaGrille(k.forme);
        grilleVide(6, 6);
        remplirTable({QStringLiteral("cœur")});
        ComposeurQuelvine c(hasard);
        c.ComposerQuelvine();
        ASSERT_EQ(Services::NbMotsRetenus, 1);
        EXPECT_EQ(36 - Services::NbCasesLibres, k.cellules);
        const int dx = (Services::CoordMot(1, 2) > Services::CoordMot(1, 0)) -
                       (Services::CoordMot(1, 2) < Services::CoordMot(1, 0));
        const int dy = (Services::CoordMot(1, 3) > Services::CoordMot(1, 1)) -
                       (Services::CoordMot(1, 3) < Services::CoordMot(1, 1));
        // One step from the start is the second letter, whichever of the eight directions was
        // drawn.
        EXPECT_EQ(Services::ContenuCase(Services::CoordMot(1, 0) + dx, Services::CoordMot(1, 1) + dy), k.deuxieme);
        EXPECT_EQ(lettresSurLaGrille(1), formeDesLettres(QStringLiteral("cœur"), k.forme));
    }
}

// ---------------------------------------------------------------------------
// Statistics

TEST_F(ComposeurTest, StatisticsLines)
{
    // The percentage is rounded to the nearest whole number, and a half goes up: 8 of 12 is 66.7
    // and gives 67, 1 of 3 gives 33, and 1 of 8 is 12.5 and gives 13. The last case repeats the
    // first with a quelvine, which changes the label of the third line and not its number.
    const struct {
        int entres, retenus, libres;
        const char* quelvine;
        const char* pourcent;
    } cas[] = {{12, 8, 14, "", "67%"},   {4, 4, 0, "", "100%"}, {4, 0, 36, "", "0%"},
               {3, 1, 5, "", "33%"},     {3, 2, 5, "", "67%"},  {8, 1, 9, "", "13%"},
               {12, 8, 14, "LAPIN", "67%"}};
    for (const auto& k : cas) {
        Services::NbMotsEntree = k.entres;
        Services::NbMotsRetenus = k.retenus;
        Services::NbCasesLibres = k.libres;
        Services::Quelvine = QString::fromUtf8(k.quelvine);
        const std::optional<QString> texte = TexteStatistiques();
        ASSERT_TRUE(texte.has_value());
        const QStringList lignes = texte->split(QLatin1Char('\n'));
        ASSERT_EQ(lignes.size(), 4);
        EXPECT_EQ(lignes[0], Services::TexteStats1() + QString::number(k.entres));
        EXPECT_EQ(lignes[1], Services::TexteStats3() + QString::number(k.retenus));
        EXPECT_EQ(lignes[2], (Services::Quelvine.isEmpty() ? Services::TexteStats4() : Services::TexteStats8()) +
                                 QString::number(k.libres));
        EXPECT_EQ(lignes[3], Services::TexteStats2() + QString::fromLatin1(k.pourcent));
    }
    Services::NbMotsRetenus = 8;
    Services::NbMotsEntree = 12;
    Services::NbCasesLibres = 14;
    Services::Quelvine.clear();
    EXPECT_EQ(*TexteStatistiques(), QStringLiteral("Nombre de mots en entrée: 12\nNombre de mots retenus: 8\n"
                                                   "Nombre de cases libres: 14\nMots retenus/entrés: 67%"));
    // With no words entered the ratio has no meaning, so no text is returned, rather than a
    // division by zero.
    Services::NbMotsEntree = 0;
    EXPECT_FALSE(TexteStatistiques().has_value());
}

} // namespace
