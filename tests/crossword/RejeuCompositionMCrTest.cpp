// Replays the crossword composition with a reference of its rules written
// here from scratch: the direction order drawn for every word with even odds,
// the random start cell of an attempt's first word, the scan (columns outer
// from the start column, rows inner from the start row), the fit rules and
// the marks each placed word leaves. The program and the reference draw from
// two random sources seeded alike, so every attempt must come out the same,
// word for word and cell for cell.
#include <gtest/gtest.h>
#include <QList>
#include <array>
#include <vector>
#include "crossword/CompositionMCr.h"
#include "crossword/OutilsMCr.h"
#include "support/TestSupport.h"

namespace {

// One word as the reference placed it: table row, direction (1 across,
// 2 down) and first-letter cell.
struct Pose {
    int ligne = 0;
    int direction = 0;
    int colonne = 0;
    int rang = 0;
    bool operator==(const Pose&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Pose& p)
{
    return os << "{ligne " << p.ligne << (p.direction == 1 ? " horizontal " : " vertical ") << p.colonne << ","
              << p.rang << "}";
}

struct Tentative {
    std::vector<Pose> horizontaux;  // in placement order: across word 1, 2 ...
    std::vector<Pose> verticaux;
    std::vector<int> rejetes;       // table rows, in the order met
    std::array<std::array<int, 32>, 32> cases{};  // [column][row]
};

// The rules of one attempt, on a grid of its own.
class ReferenceMCr {
public:
    ReferenceMCr(int largeur, int hauteur) : W(largeur), H(hauteur)
    {
        for (auto& col : t.cases)
            col.fill(-1);
        for (int c = 1; c <= W; ++c)
            for (int r = 1; r <= H; ++r)
                t.cases[c][r] = 0;
    }

    void essayer(const QList<uint>& lettres, int ligne, Random& rnd)
    {
        const int n = static_cast<int>(lettres.size());
        // Even odds for the order of the two directions, for every word.
        const int tirage = static_cast<int>(10 * rnd.number());
        const int ordre[2] = {tirage > 4 ? 1 : 2, tirage > 4 ? 2 : 1};
        for (int dir : ordre) {
            int c0 = 2, r0 = 2;
            if (premier) {
                const double r1 = rnd.number();
                const double r2 = rnd.number();
                c0 = 2 + static_cast<int>(r1 * (dir == 1 ? W - n : W - 1));
                r0 = 2 + static_cast<int>(r2 * (dir == 1 ? H - 1 : H - n));
            }
            const int derniereColonne = dir == 1 ? W - n + 1 : W;
            const int dernierRang = dir == 1 ? H : H - n + 1;
            for (int c = c0; c <= derniereColonne; ++c)
                for (int r = r0; r <= dernierRang; ++r)
                    if (tient(lettres, c, r, dir)) {
                        poser(lettres, c, r, dir);
                        premier = false;
                        (dir == 1 ? t.horizontaux : t.verticaux).push_back({ligne, dir, c, r});
                        return;
                    }
        }
        t.rejetes.push_back(ligne);
    }

    Tentative t;

private:
    static bool lettre(int x) { return x >= 33 && x < 4000; }
    int& at(int c, int r) { return t.cases[static_cast<size_t>(c)][static_cast<size_t>(r)]; }

    bool tient(const QList<uint>& lettres, int c, int r, int dir)
    {
        const int n = static_cast<int>(lettres.size());
        const int dc = dir == 1 ? 1 : 0, dr = dir == 1 ? 0 : 1;
        const int avant = at(c - dc, r - dr);
        if (lettre(avant) || avant == -1)
            return false;
        if ((dir == 1 ? c + n : r + n) <= 30 && lettre(at(c + n * dc, r + n * dr)))
            return false;
        int croisements = 0;
        for (int i = 0; i < n; ++i) {
            const int x = at(c + i * dc, r + i * dr);
            const int l = static_cast<int>(lettres[i]);
            if (x == l)
                ++croisements;
            else if (x == 0)
                continue;
            else if (dir == 1 && x == 1)
                continue;
            else if (dir == 2 && x == 2 && !(i == 0 && avant >= 33))
                continue;
            else
                return false;
        }
        if (croisements == n)
            return false;
        return premier || croisements > 0;
    }

    void poser(const QList<uint>& lettres, int c, int r, int dir)
    {
        const int n = static_cast<int>(lettres.size());
        if (dir == 1) {
            const int h = static_cast<int>(t.horizontaux.size()) + 1;
            int& numero = at(c - 1, r);
            if (numero < 32)
                numero = 4000 + h;
            else if (numero > 5000 && numero < 6000)
                numero = numero + 10000 * h + 40000000;
            for (int i = 0; i < n; ++i) {
                at(c + i, r) = static_cast<int>(lettres[i]);
                for (int voisin : {r - 1, r + 1}) {
                    int& v = at(c + i, voisin);
                    v = v == 0 ? 2 : v == 1 ? 3 : v;
                }
            }
            int& apres = at(c + n, r);
            if (apres >= 0 && apres <= 3)
                apres = 3;
        } else {
            const int v = static_cast<int>(t.verticaux.size()) + 1;
            int& numero = at(c, r - 1);
            if (numero < 32)
                numero = 5000 + v;
            else if (numero > 4000 && numero < 5000)
                numero = numero * 10000 + 5000 + v;
            for (int i = 0; i < n; ++i) {
                at(c, r + i) = static_cast<int>(lettres[i]);
                for (int voisin : {c - 1, c + 1}) {
                    int& x = at(voisin, r + i);
                    x = x == 0 ? 1 : x == 2 ? 3 : x;
                }
            }
            int& apres = at(c, r + n);
            if (apres >= 0 && apres <= 3)
                apres = 3;
        }
    }

    int W, H;
    bool premier = true;
};

// What the program's attempt left in the shared state, before any shift.
Tentative lireTentative()
{
    using namespace Services;
    Tentative t;
    for (int h = 1; h <= NbMotsHoriz; ++h)
        t.horizontaux.push_back({MotRetenuIndex(h), 1, CoordMot(h, 0), CoordMot(h, 1)});
    for (int v = 1; v <= NbMotsVert; ++v)
        t.verticaux.push_back({MotRetenuIndex(150 + v), 2, CoordMot(150 + v, 0), CoordMot(150 + v, 1)});
    for (int c = 0; c < 32; ++c)
        for (int r = 0; r < 32; ++r)
            t.cases[static_cast<size_t>(c)][static_cast<size_t>(r)] = ContenuCase(c, r);
    return t;
}

class RejeuCompositionMCr : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
    void TearDown() override { Services::ListeMots().deleteAllRows(); }
};

TEST_P(RejeuCompositionMCr, EveryAttemptFollowsTheRules)
{
    const int taille = GetParam();
    testmcr::remplirTable(testmcr::motsFrancais(45, 3));
    const auto& table = Services::ListeMots();
    const int nbMots = Services::NbMotsEntree;
    for (unsigned graine = 1; graine <= 12; ++graine) {
        Random rndReference(graine);
        int attendues = 0;
        MotsCroises::RappelsComposition rappels;
        rappels.tentativeTerminee = [&](int numero) {
            ++attendues;
            ReferenceMCr ref(taille, taille);
            for (int m = 0; m < nbMots; ++m)
                ref.essayer(table.cell(m, 2).toUcs4(), m, rndReference);
            const Tentative prog = lireTentative();
            const QString ou = QStringLiteral("taille %1, graine %2, tentative %3").arg(taille).arg(graine).arg(numero);
            ASSERT_EQ(prog.horizontaux, ref.t.horizontaux) << ou.toStdString();
            ASSERT_EQ(prog.verticaux, ref.t.verticaux) << ou.toStdString();
            ASSERT_EQ(Services::NbMotsRejetes, static_cast<int>(ref.t.rejetes.size())) << ou.toStdString();
            for (size_t k = 0; k < ref.t.rejetes.size(); ++k)
                ASSERT_EQ(Services::MotRejete(static_cast<int>(k) + 1).toStdString(),
                          table.cell(ref.t.rejetes[k], 0).toStdString())
                    << ou.toStdString();
            for (int c = 0; c < 32; ++c)
                for (int r = 0; r < 32; ++r)
                    ASSERT_EQ(prog.cases[static_cast<size_t>(c)][static_cast<size_t>(r)],
                              ref.t.cases[static_cast<size_t>(c)][static_cast<size_t>(r)])
                        << ou.toStdString() << ", case " << c << "," << r;
        };
        Random rnd(graine);
        MotsCroises::ParametresComposition p;
        p.nbCasesHoriz = taille;
        p.nbCasesVert = taille;
        p.numColonne = 2;
        MotsCroises::ComposerGrilleMCr(table, nbMots, rnd, p, rappels);
        ASSERT_EQ(attendues, 10);
        if (HasFatalFailure())
            return;
    }
}

// The smallest grid, a middle one and the largest: the random start of the
// first word spans the whole letter area in each.
INSTANTIATE_TEST_SUITE_P(Tailles, RejeuCompositionMCr, ::testing::Values(11, 16, 30));

// Over many words the two direction orders come equally often: the first
// word of a row holding one word only is across about half the time.
TEST(DirectionsMCr, AcrossAndDownFirstAreEquallyLikely)
{
    testsupport::resetSharedState();
    testmcr::remplirTable({QStringLiteral("maison")});
    int horizontaux = 0;
    const int essais = 4000;
    for (int graine = 1; graine <= essais; ++graine) {
        Random rnd(static_cast<unsigned>(graine));
        MotsCroises::ParametresComposition p;
        p.nbCasesHoriz = p.nbCasesVert = 16;
        p.nbTentatives = 1;
        MotsCroises::ComposerGrilleMCr(Services::ListeMots(), 1, rnd, p);
        horizontaux += Services::NbMotsHoriz;
    }
    Services::ListeMots().deleteAllRows();
    // Binomial(4000, 1/2): 2000, standard deviation 32; odds of 4 in 9 would
    // give about 1778.
    EXPECT_NEAR(horizontaux, essais / 2, 130);
}

} // namespace
