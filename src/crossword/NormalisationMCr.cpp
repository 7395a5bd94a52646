/*
 * Finishes a composed crossword in place, in three passes over the shared cell matrix and word
 * arrays: shift to the top-left corner, renumber in reading order, trim the empty edges. The
 * number cells link the grid to the arrays, so a pass that changes a number or moves a first
 * letter updates both sides. The passes scan from 1 up to the current grid size, capped at the
 * matrix bounds; trimming lowers that size and so narrows later scans.
 */
#include "crossword/NormalisationMCr.h"
#include <algorithm>
#include <vector>
#include "app/Services.h"
#include "crossword/GrilleMCr.h"

namespace MotsCroises {

namespace {
int largeurUtile() { return std::clamp(Services::NbCasesHoriz, 0, Services::ContenuCase.ubound1()); }
int hauteurUtile() { return std::clamp(Services::NbCasesVert, 0, Services::ContenuCase.ubound2()); }

// Scratch copy of one word's entries while the arrays are reordered.
struct Entree {
    QString mot;
    int ligneTable = 0;
    int colonne = 0;
    int ligne = 0;
};

Entree lireEntree(int k)
{
    return {Services::MotRetenu(k), Services::MotRetenuIndex(k), Services::CoordMot(k, 0), Services::CoordMot(k, 1)};
}

// The third CoordMot value, the word's number, stays put because it belongs to the index, not to
// the word moved there.
void ecrireEntree(int k, const Entree& e)
{
    Services::MotRetenu(k) = e.mot;
    Services::MotRetenuIndex(k) = e.ligneTable;
    Services::CoordMot(k, 0) = e.colonne;
    Services::CoordMot(k, 1) = e.ligne;
}
} // namespace

void DecalerGrille(int ox, int oy)
{
    using Services::ContenuCase;
    const int w = largeurUtile(), h = hauteurUtile();
    if (ox > 2 && ox - 1 <= w) {
        const int d = ox - 2;
        // Starts one column before the first letters to take the across number cells along: with
        // ox = 5, d is 3, column 4 goes to 1 and column 5 to 2. Ascending order matters, since
        // each target column has already been moved or lies before the start.
        for (int c = ox - 1; c <= w; ++c)
            for (int r = 1; r <= h; ++r) {
                ContenuCase(c - d, r) = ContenuCase(c, r);
                ContenuCase(c, r) = kVide;
            }
        for (int i = 1; i <= Services::NbMotsHoriz; ++i)
            Services::CoordMot(indexHoriz(i), 0) -= d;
        for (int i = 1; i <= Services::NbMotsVert; ++i)
            Services::CoordMot(indexVert(i), 0) -= d;
    }
    if (oy > 2 && oy - 1 <= h) {
        const int e = oy - 2;
        for (int r = oy - 1; r <= h; ++r)
            for (int c = 1; c <= w; ++c) {
                ContenuCase(c, r - e) = ContenuCase(c, r);
                ContenuCase(c, r) = kVide;
            }
        for (int i = 1; i <= Services::NbMotsHoriz; ++i)
            Services::CoordMot(indexHoriz(i), 1) -= e;
        for (int i = 1; i <= Services::NbMotsVert; ++i)
            Services::CoordMot(indexVert(i), 1) -= e;
    }
}

void RenumeroterGrille()
{
    using Services::ContenuCase;
    const int w = largeurUtile(), h = hauteurUtile();
    std::vector<Entree> temp;
    // Down words, by column then row.
    if (w >= 1) {
        temp.clear();
        for (int x = 1; x <= w; ++x)
            for (int y = 1; y <= h; ++y) {
                int& c = ContenuCase(x, y);
                int v;
                if (estNumeroVert(c))
                    v = c - kBaseVert;
                else if (estNumeroCombine(c))
                    v = vertDuCombine(c);
                else
                    continue;
                // A skipped cell keeps its code and uses up no number.
                if (static_cast<int>(temp.size()) >= kMaxMotsDirection || v < 1 || v > kMaxMotsDirection)
                    continue;
                const int n = static_cast<int>(temp.size()) + 1;
                // In a combined cell only the down part changes: 40035007 with n = 2 becomes
                // 40035002.
                c = estNumeroVert(c) ? kBaseVert + n : c - c % 10000 + kBaseVert + n;
                temp.push_back(lireEntree(indexVert(v)));
            }
        // Written back only after the whole scan, as a new index may still hold the entry of a
        // word not yet read.
        for (int k = 1; k <= static_cast<int>(temp.size()); ++k)
            ecrireEntree(indexVert(k), temp[static_cast<size_t>(k - 1)]);
    }
    // Across words, by row then column.
    if (h >= 1) {
        temp.clear();
        for (int y = 1; y <= h; ++y)
            for (int x = 1; x <= w; ++x) {
                int& c = ContenuCase(x, y);
                int hz;
                if (estNumeroHoriz(c))
                    hz = c - kBaseHoriz;
                else if (estNumeroCombine(c))
                    hz = horizDuCombine(c);
                else
                    continue;
                if (static_cast<int>(temp.size()) >= kMaxMotsDirection || hz < 1 || hz > kMaxMotsDirection)
                    continue;
                const int n = static_cast<int>(temp.size()) + 1;
                // The low four digits keep the down number set by the first pass: 40035002 with n
                // = 1 becomes 40015002.
                c = estNumeroHoriz(c) ? kBaseHoriz + n : kBaseCombinee + 10000 * n + c % 10000;
                temp.push_back(lireEntree(indexHoriz(hz)));
            }
        for (int k = 1; k <= static_cast<int>(temp.size()); ++k)
            ecrireEntree(indexHoriz(k), temp[static_cast<size_t>(k - 1)]);
    }
}

void AdapterDimensionsGrille()
{
    using Services::ContenuCase;
    int w = largeurUtile(), h = hauteurUtile();
    // Marks 1 to 3 count as content, so a column holding only marks stays; codes 0 and -1 do not.
    auto colonneVide = [&](int c) {
        for (int r = 1; r <= h; ++r)
            if (ContenuCase(c, r) > 0)
                return false;
        return true;
    };
    int c = w;
    while (c >= 1 && colonneVide(c))
        --c;
    Services::NbCasesHoriz = c;
    // Rows are then tested over the remaining columns only; with none left, every row is empty and
    // the height also falls to 0.
    w = c;
    auto ligneVide = [&](int r) {
        for (int x = 1; x <= w; ++x)
            if (ContenuCase(x, r) > 0)
                return false;
        return true;
    };
    int r = h;
    while (r >= 1 && ligneVide(r))
        --r;
    Services::NbCasesVert = r;
}

} // namespace MotsCroises
