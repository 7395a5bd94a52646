// Invariants of the composition over many seeds, grid sizes, levels, crossing
// rules, letter forms and word lists drawn from the French word list.
#include <gtest/gtest.h>
#include <set>
#include "app/Services.h"
#include "quelvine/ComposeurQuelvine.h"
#include "support/TestSupport.h"

namespace testquelvine {
QString formeDesLettres(const QString& texte, int mode);
void remplirTable(const QStringList& mots);
void grilleVide(int largeur, int hauteur);
void reserver(int x0, int y0, int x1, int y1);
void formeDeLaGrille(int typeAccents);
const std::vector<QString>& motsFrancais();
}

using namespace quelvine;
using namespace testquelvine;

namespace {

// The French word list comes with the Debian package wfrench, which
// scripts/setup installs: without it the set-up is broken, and the test fails.
#define EXIGER_LISTE_FRANCAISE()                                                                             \
    ASSERT_FALSE(motsFrancais().empty()) << "Liste de mots français absente (/usr/share/dict/french) : le " \
                                            "paquet Debian wfrench, installé par scripts/setup, la fournit."

// Words that try the edges: longer than any grid, without any letter,
// ligatures, digits, hyphens, apostrophes, accents.
const QStringList kMotsParticuliers = {
    QStringLiteral("arc-en-ciel"),   QStringLiteral("porte-monnaie"), QStringLiteral("cœur"),
    QStringLiteral("Œuvre"),         QStringLiteral("ex-æquo"),       QStringLiteral("Æsope"),
    QStringLiteral("1789"),          QStringLiteral("---"),           QStringLiteral("’’"),
    QStringLiteral("B52"),           QStringLiteral("aujourd'hui"),   QStringLiteral("naïveté"),
    QStringLiteral("Noël"),          QStringLiteral("anticonstitutionnellement"),
    QStringLiteral("intergouvernementalisations"),
    QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefghijklmnop"),
};

// One composition to try. tirerCas draws it, preparer copies it into the Services globals, and
// verifier uses it to know what the composed grid must respect.
struct Cas {
    int largeur = 16, hauteur = 16;
    int niveau = 2;
    bool croisements = true;
    // Letter form 0, 1 or 2, which formeDeLaGrille turns into word-table column 2, 4 or 5.
    int forme = 0;
    QStringList mots;
    bool reserve = false;
    // Corners of the reserve, counted from 1 and both included; read only when reserve is true.
    int rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;
    // Imposed hidden word as typed; empty means that none is imposed.
    QString impose;
    std::uint64_t graine = 0;

    // Goes into SCOPED_TRACE, so that a failed assertion names the seed that reproduces it.
    std::string decrire() const
    {
        return "graine " + std::to_string(graine) + ", " + std::to_string(largeur) + "x" + std::to_string(hauteur) +
               ", niveau " + std::to_string(niveau) + (croisements ? ", X+" : "") + ", forme " +
               std::to_string(forme) + ", " + std::to_string(mots.size()) + " mots" +
               (reserve ? ", réserve" : "") + (impose.isEmpty() ? "" : ", imposé " + impose.toStdString());
    }
};

// Draws a whole case from its seed, so the same seed gives the same case. The draws share one
// generator: adding, removing or moving one changes what follows it for every seed.
Cas tirerCas(std::uint64_t graine)
{
    // Keeps the case's generator apart from the composer's, which is seeded with graine itself:
    // seed 1 gives 7936 here.
    Random r(graine * 7919 + 17);
    const std::vector<QString>& francais = motsFrancais();
    Cas k;
    k.graine = graine;
    // inRange includes both ends, as the size() - 1 bounds below also require.
    k.largeur = r.inRange(6, 30);
    k.hauteur = r.inRange(6, 30);
    k.niveau = r.inRange(0, 3);
    k.croisements = r.inRange(0, 1) == 1;
    k.forme = r.inRange(0, 2);
    // One case in four gets 300 to 400 words, enough to press on the limits of 300 records; the
    // others get 4 to 120.
    const int nb = r.inRange(0, 3) == 0 ? r.inRange(300, 400) : r.inRange(4, 120);
    for (int i = 0; i < nb; ++i) {
        // About one word in twenty comes from the particular words, so that most cases mix them
        // with ordinary ones.
        if (r.inRange(0, 19) == 0)
            k.mots << kMotsParticuliers[r.inRange(0, static_cast<int>(kMotsParticuliers.size()) - 1)];
        else
            k.mots << francais[static_cast<size_t>(r.inRange(0, static_cast<int>(francais.size()) - 1))];
    }
    // One case in three has a reserve of at most 9 x 9 cells, cut at the grid's edge: with a width
    // of 10 and rx0 = 7, rx1 lies in 7 to 10. On a small grid it can cover every cell.
    if (r.inRange(0, 2) == 0) {
        k.reserve = true;
        k.rx0 = r.inRange(1, k.largeur);
        k.rx1 = r.inRange(k.rx0, std::min(k.largeur, k.rx0 + 8));
        k.ry0 = r.inRange(1, k.hauteur);
        k.ry1 = r.inRange(k.ry0, std::min(k.hauteur, k.ry0 + 8));
    }
    if (r.inRange(0, 4) == 0) {
        // An imposed word of 6 to 30 letters.
        QString impose;
        while (formeDesLettres(impose, k.forme).size() < 6)
            impose += francais[static_cast<size_t>(r.inRange(0, static_cast<int>(francais.size()) - 1))];
        // left(30) counts the characters typed, but the limit is on the letter form, whose length
        // may differ. The loop therefore goes on removing characters until the form itself has 30
        // letters or fewer.
        k.impose = impose.left(30);
        while (formeDesLettres(k.impose, k.forme).size() > 30)
            k.impose.chop(1);
    }
    return k;
}

class InvariantsTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
    void TearDown() override { testsupport::resetSharedState(); }

    // Loads the case into the shared state. The grid has to exist before the reserve is marked,
    // because reserver skips cells already at -1 and works out the free cells from the grid's
    // size.
    void preparer(const Cas& k)
    {
        formeDeLaGrille(k.forme);
        Services::TypeDirection = k.niveau;
        Services::CroisementsPlus = k.croisements;
        Services::NbTentatives = 10;
        grilleVide(k.largeur, k.hauteur);
        if (k.reserve)
            reserver(k.rx0, k.ry0, k.rx1, k.ry1);
        remplirTable(k.mots);
        Services::MotACacher = k.impose;
        Services::MotACacherMaj = formeDesLettres(k.impose, k.forme);
        // Taken last, with the reserve in place and no letter written yet: verifier compares the
        // composed grid with this copy.
        avant_ = Services::ContenuCase.values();
    }

    // A placed word as its first cell, a step of -1, 0 or 1 on each axis, and its number of cells.
    struct MotPlace {
        int x0, y0, dx, dy, longueur;
    };
    // Rebuilds the step and length from the two end cells recorded in CoordMot. Ends (2, 7) and
    // (5, 4) give the step (1, -1) and the length max(3, 3) + 1 = 4. A one-letter word has equal
    // ends, hence the step (0, 0) and the length 1.
    static MotPlace geometrie(int n)
    {
        const int x0 = Services::CoordMot(n, 0), y0 = Services::CoordMot(n, 1);
        const int x1 = Services::CoordMot(n, 2), y1 = Services::CoordMot(n, 3);
        return {x0, y0, (x1 > x0) - (x1 < x0), (y1 > y0) - (y1 < y0),
                std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1};
    }

    // Checks the composed grid; remplie: the free cells have received their letters.
    void verifier(const Cas& k, const ComposeurQuelvine& c, const ResultatComposition& res, bool remplie)
    {
        const int w = k.largeur, h = k.hauteur;
        const int nbMots = static_cast<int>(k.mots.size());
        const int retenus = Services::NbMotsRetenus, rejetes = Services::NbMotsRejetes;
        const TextTableModel& table = Services::ListeMots();

        // Counts.
        ASSERT_GE(retenus, 0);
        ASSERT_LE(retenus, 300);
        ASSERT_GE(rejetes, 0);
        ASSERT_LE(rejetes, 300);
        // Each row of the table is placed, rejected or left unrecorded. With 350 words, 20 placed
        // and 300 rejected, 30 must be unrecorded.
        ASSERT_EQ(retenus + rejetes + res.nbMotsNonEnregistres, nbMots);
        ASSERT_GE(res.nbMotsNonEnregistres, 0);
        // A word may go unrecorded only once the list of rejected words is full.
        if (res.nbMotsNonEnregistres > 0) {
            ASSERT_EQ(rejetes, 300);
        }
        // Collects the table rows of both lists. insert reports false for a row already present,
        // which catches a word placed twice, rejected twice, or both placed and rejected.
        std::set<int> lignes;
        for (int n = 1; n <= retenus; ++n)
            ASSERT_TRUE(lignes.insert(Services::MotRetenuIndex(n)).second) << "row placed twice";
        for (int r = 1; r <= rejetes; ++r) {
            const int ligne = c.ligneRejetee(r);
            ASSERT_TRUE(lignes.insert(ligne).second) << "row " << ligne << " in both lists";
            ASSERT_EQ(Services::MotRejete(r), table.cell(ligne, 0));
        }
        // The set is sorted, so checking its first and last rows bounds them all.
        ASSERT_TRUE(lignes.empty() || (*lignes.begin() >= 0 && *lignes.rbegin() < nbMots));

        // Every placed word is in the grid at its recorded cells, in its letter form.
        std::vector<int> proprietaire(32 * 32, 0);
        // Words are taken in the order of placing. proprietaire, indexed x * 32 + y, holds the
        // last word seen on a cell, so a value other than 0 means that an earlier word already
        // covers it.
        for (int n = 1; n <= retenus; ++n) {
            const int ligne = Services::MotRetenuIndex(n);
            ASSERT_EQ(Services::MotRetenu(n), table.cell(ligne, 0));
            const QString forme = table.cell(ligne, Services::NumColonne);
            ASSERT_EQ(Services::MotRetenuPourVerif(n), forme);
            // Cells store code points, so the form is compared as UTF-32, one element per cell.
            const std::u32string lettres = forme.toStdU32String();
            const MotPlace g = geometrie(n);
            ASSERT_EQ(g.longueur, static_cast<int>(lettres.size())) << forme.toStdString();
            const int ex = Services::CoordMot(n, 2) - g.x0, ey = Services::CoordMot(n, 3) - g.y0;
            // The ends must share a column, a row or a diagonal; otherwise the unit step of
            // geometrie would not lead from one to the other.
            ASSERT_TRUE(ex == 0 || ey == 0 || std::abs(ex) == std::abs(ey));
            const bool tropLong = g.longueur > w || g.longueur > h;
            // A single letter has no direction, so the rules below do not apply to it.
            if (g.longueur > 1) {
                // A word longer than the width fits only in a column. One longer than both sides
                // would fail both this check and the next, so it can't have been placed.
                if (g.longueur > w) {
                    ASSERT_EQ(g.dx, 0) << "too wide, yet not vertical";
                }
                if (g.longueur > h) {
                    ASSERT_EQ(g.dy, 0) << "too high, yet not horizontal";
                }
                // A word too long for one of the sides is exempt from the limit to east and south.
                if (k.niveau == 0 && !tropLong) {
                    ASSERT_TRUE((g.dx == 1 && g.dy == 0) || (g.dx == 0 && g.dy == 1)) << "level 0 goes E or S";
                }
            }
            // croise is set by a cell shared with an earlier word, neuf by a cell the word is the
            // first to use.
            bool croise = false, neuf = false;
            int couche = -1;
            for (int i = 0; i < g.longueur; ++i) {
                const int x = g.x0 + i * g.dx, y = g.y0 + i * g.dy;
                ASSERT_TRUE(x >= 1 && x <= w && y >= 1 && y <= h);
                // A crossing is valid only if both words want the same letter there. Checking
                // every word against the final grid shows that no later word overwrote an earlier
                // one.
                ASSERT_EQ(Services::ContenuCase(x, y), static_cast<int>(lettres[static_cast<size_t>(i)]))
                    << "word " << forme.toStdString() << " letter " << i;
                (proprietaire[static_cast<size_t>(x * 32 + y)] ? croise : neuf) = true;
                proprietaire[static_cast<size_t>(x * 32 + y)] = n;
                // One and the same layer holds n on every cell of the word.
                if (i == 0) {
                    // The first cell tells which layer the word was given; the other cells must
                    // then show the number on that same layer.
                    for (int l = 0; l < c.grilleControle().nbCouches(); ++l)
                        if (c.grilleControle()(x, y, l) == n)
                            couche = l;
                    ASSERT_GE(couche, 0);
                } else {
                    ASSERT_EQ(c.grilleControle()(x, y, couche), n);
                }
            }
            // A word made up wholly of earlier letters would add nothing to the grid, so at least
            // one cell must be new.
            ASSERT_TRUE(neuf) << "word laid wholly on earlier letters";
            // The first word has nothing to cross and is left out.
            if (k.croisements && n > 1) {
                ASSERT_TRUE(croise) << "word " << n << " crosses nothing under X+";
            }
        }
        // Every layer entry names a placed word through that cell.
        for (int l = 0; l < c.grilleControle().nbCouches(); ++l)
            for (int x = 0; x <= 30; ++x)
                for (int y = 0; y <= 30; ++y) {
                    // The converse of the check above: each number other than 0 must belong to a
                    // placed word that really passes through the cell, so nothing remains from an
                    // abandoned attempt.
                    const int n = c.grilleControle()(x, y, l);
                    if (n == 0)
                        continue;
                    ASSERT_LE(n, retenus);
                    const MotPlace g = geometrie(n);
                    bool dedans = false;
                    for (int i = 0; i < g.longueur && !dedans; ++i)
                        dedans = g.x0 + i * g.dx == x && g.y0 + i * g.dy == y;
                    ASSERT_TRUE(dedans);
                }

        // Reserve and outside cells unchanged; free cells counted; no stray letter.
        int zeros = 0;
        // Starts at 0 and ends at 31 to include the border around the grid, which must still hold
        // -1.
        for (int x = 0; x <= 31; ++x)
            for (int y = 0; y <= 31; ++y) {
                const int v = Services::ContenuCase(x, y);
                const bool etaitHors = avant_[static_cast<size_t>(x * 32 + y)] == -1;
                ASSERT_EQ(v == -1, etaitHors) << "cell (" << x << ", " << y << ")";
                zeros += v == 0;
                // Before the fill, a letter can come only from a placed word; afterwards fill
                // letters have no owner, so the check is dropped.
                if (!remplie && v > 0) {
                    ASSERT_NE(proprietaire[static_cast<size_t>(x * 32 + y)], 0) << "stray letter";
                }
            }
        // Compared only before the fill, while the cells at 0 are still those left for the hidden
        // word.
        if (!remplie) {
            ASSERT_EQ(zeros, Services::NbCasesLibres);
        }

        // Completion.
        if (res.grilleComplete && k.impose.isEmpty() && !Services::Quelvine.isEmpty() && k.forme != 2) {
            // The hidden word chosen for a complete grid must use up the free cells exactly, one
            // letter to a cell.
            ASSERT_EQ(static_cast<int>(Services::QuelvineMaj.toStdU32String().size()), Services::NbCasesLibres);
        }
        if (!res.grilleComplete) {
            // Without an imposed word, a grid not complete must have more than 5 free cells. With
            // one, the bound of -1 accepts any count from 0 up.
            ASSERT_GT(Services::NbCasesLibres, k.impose.isEmpty() ? 5 : -1);
        }
    }

    // Cell contents before composing, indexed x * 32 + y like proprietaire.
    std::vector<int> avant_;
};

TEST_F(InvariantsTest, HoldOverManySeeds)
{
    EXIGER_LISTE_FRANCAISE();
    int completes = 0, remplies = 0, imposees = 0;
    for (std::uint64_t graine = 1; graine <= 240; ++graine) {
        const Cas k = tirerCas(graine);
        SCOPED_TRACE(k.decrire());
        preparer(k);
        // Also serves the random fill further down, which continues the sequence where composing
        // left it.
        Random hasard(graine);
        ComposeurQuelvine c(hasard);
        int essais = 0;
        // Called after each attempt, so the count is checked on abandoned grids too, and the
        // number of calls can be compared with res.essais.
        const ResultatComposition res = c.ComposerQuelvine({{}, [&](const InfoEssai& i) {
            ++essais;
            // After every attempt the free-cell count matches the grid.
            int zeros = 0;
            for (int x = 1; x <= k.largeur; ++x)
                for (int y = 1; y <= k.hauteur; ++y)
                    zeros += Services::ContenuCase(x, y) == 0;
            EXPECT_EQ(zeros, i.casesLibres);
        }});
        ASSERT_TRUE(res.composee);
        ASSERT_EQ(res.essais, essais);
        completes += res.grilleComplete;
        // A result here means that the imposed word was already written, so the grid is checked as
        // filled. Otherwise the fill is still to come and the test carries it out itself.
        if (res.remplissage) {
            ++imposees;
            ASSERT_TRUE(res.remplissage->ecrit);
            QString lu;
            // Reads the imposed word back letter by letter from its recorded cells; positions
            // count from 1.
            for (int a = 1; a <= Services::MotACacherMaj.size(); ++a)
                lu += QChar(Services::ContenuCase(Services::CoordQuelvine(a, 0), Services::CoordQuelvine(a, 1)));
            ASSERT_EQ(lu, Services::MotACacherMaj);
            verifier(k, c, res, true);
        } else {
            ASSERT_TRUE(res.montrerMotACacher);
            // Must come before the fill: stray letters and the count of free cells can be checked
            // only on the unfilled grid.
            verifier(k, c, res, false);
            // A failed ASSERT inside verifier leaves verifier alone, so the caller has to test for
            // it and stop.
            if (HasFatalFailure())
                return;
            // The hidden-word dialog's random fill, then the verification.
            ValiderLettresAuHasard(hasard);
            const ResultatRemplissage r = c.PlacerQuelvine();
            ASSERT_TRUE(r.ecrit);
            ++remplies;
            verifier(k, c, res, true);
            // Layers rebuilt from the records give the same verdict.
            ComposeurQuelvine neuf(hasard);
            // This composer placed nothing itself: its layers come solely from the word records in
            // Services, and must excuse the same occurrences as the original layers.
            neuf.ReconstruireCouches();
            ASSERT_EQ(neuf.VerifierGrille().fantomes, r.verification.fantomes);
        }
        if (HasFatalFailure())
            return;
    }
    // Make sure that the seeds reach every branch; without them the loop could pass while one was
    // left untried.
    EXPECT_GT(completes, 0);
    EXPECT_GT(remplies, 0);
    EXPECT_GT(imposees, 0);
}

TEST_F(InvariantsTest, FourHundredShortWordsOnTheLargestGridStayWithinTheRecords)
{
    EXIGER_LISTE_FRANCAISE();
    // Keeps words of three characters whose letter form also has three letters, so that many fit
    // on the 900 cells.
    std::vector<QString> courts;
    for (const QString& m : motsFrancais())
        if (m.size() == 3 && formeDesLettres(m, 0).size() == 3)
            courts.push_back(m);
    ASSERT_GT(courts.size(), 100u);
    int plusGrand = 0;
    for (std::uint64_t graine = 1; graine <= 8; ++graine) {
        Random r(graine);
        Cas k;
        k.graine = graine;
        k.largeur = k.hauteur = 30;
        // Seeds 1 to 8 go through levels 0 to 3 twice. The crossing rule is on for even seeds,
        // thus at levels 0 and 2.
        k.niveau = static_cast<int>(graine % 4);
        k.croisements = graine % 2 == 0;
        for (int i = 0; i < 400; ++i)
            k.mots << courts[static_cast<size_t>(r.inRange(0, static_cast<int>(courts.size()) - 1))];
        SCOPED_TRACE(k.decrire());
        preparer(k);
        Services::NbTentatives = 1;
        // Make the grid complete only when it is full, so that every word is tried.
        Services::MotACacher = QStringLiteral("x");
        // Set after preparer, which would have cleared it. k.impose stays empty, so verifier still
        // requires more than 5 free cells if the grid is not complete.
        Services::MotACacherMaj = QStringLiteral("X");
        ComposeurQuelvine c(r);
        const ResultatComposition res = c.ComposerQuelvine();
        plusGrand = std::max(plusGrand, Services::NbMotsRetenus);
        verifier(k, c, res, res.remplissage.has_value());
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(plusGrand, 300);  // the placed-word records filled up, and no more
}

TEST_F(InvariantsTest, FourHundredWordsOnTheSmallestGridStayWithinTheRecords)
{
    EXIGER_LISTE_FRANCAISE();
    for (std::uint64_t graine = 1; graine <= 8; ++graine) {
        Cas k = tirerCas(graine);
        // The reserve was drawn for the former size and may reach past column or row 6. Cells
        // there already hold -1 and reserver skips them, so only the part inside the grid counts.
        k.largeur = k.hauteur = 6;
        k.mots.clear();
        Random r(graine);
        for (int i = 0; i < 400; ++i)
            k.mots << motsFrancais()[static_cast<size_t>(r.inRange(0, static_cast<int>(motsFrancais().size()) - 1))];
        // 40 letters exceed the 36 cells of a 6 x 6 grid.
        k.impose = QString(40, QLatin1Char('z'));  // never fits: every attempt goes through the table
        SCOPED_TRACE(k.decrire());
        preparer(k);
        ComposeurQuelvine c(r);
        const ResultatComposition res = c.ComposerQuelvine();
        // Of the 400 words 300 are recorded as rejected, and some are left over, so fewer than 100
        // were placed.
        EXPECT_EQ(Services::NbMotsRejetes, 300);
        EXPECT_GT(res.nbMotsNonEnregistres, 0);
        verifier(k, c, res, false);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
