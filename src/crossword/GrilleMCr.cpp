/*
 * Writes accepted words into the shared Services grid and formats the labels, dashes and
 * statistics shown with it. One int matrix holds everything: a cell is empty, a neighbour mark, a
 * letter's code point or a number cell. Placing a word updates the direction counters first, since
 * its number cell and its stored entry are built from them. The hidden-word flags live in a
 * separate matrix, and the text helpers work only from their arguments and fixed texts.
 */
#include "crossword/GrilleMCr.h"
#include <cmath>
#include "app/Services.h"
#include "app/Textes.h"

namespace MotsCroises {

namespace {
int& cellule(int c, int r) { return Services::ContenuCase(c, r); }

bool dansMatrice(int c, int r) { return Services::ContenuCase.inBounds(c, r); }

// Rejected words are stored from index 1, so the counter is raised before the write. Once
// kMaxRejetes is reached, further words are dropped and the counter stays put.
void rejeter(const QString& mot)
{
    if (Services::NbMotsRejetes >= kMaxRejetes)
        return;
    ++Services::NbMotsRejetes;
    Services::MotRejete(Services::NbMotsRejetes) = mot;
}

// The neighbour mark of a letter: on a cell beside an across word (above or
// below) 0 -> 2 and 1 -> 3; beside a down word (left or right) 0 -> 1 and 2 -> 3.
void marquer(int c, int r, int vide, int autre, int marque)
{
    if (!dansMatrice(c, r))
        return;
    int& x = cellule(c, r);
    if (x == vide)
        x = marque;
    else if (x == autre)
        x = kMarqueDouble;
}

// Closes the cell after a word with the double mark. Only empty or marked cells change; a letter
// or number already there is kept.
void marquerFin(int c, int r)
{
    if (!dansMatrice(c, r))
        return;
    int& x = cellule(c, r);
    if (x >= kVide && x <= kMarqueDouble)
        x = kMarqueDouble;
}
} // namespace

void PlacerMot(const QString& lettres, const QString& mot, int n, int colonne, int ligne, int direction,
               bool place, int ligneTable)
{
    using namespace Services;
    const bool horiz = direction == kHorizontal;
    // Rejection comes before any counter or cell is touched, so a refused word leaves the grid
    // unchanged.
    if (!place || (direction != kHorizontal && direction != kVertical) ||
        (horiz ? NbMotsHoriz : NbMotsVert) >= kMaxMotsDirection) {
        rejeter(mot);
        return;
    }
    const QList<uint> codes = lettres.toUcs4();
    int k;
    if (horiz) {
        ++NbMotsHoriz;
        k = indexHoriz(NbMotsHoriz);
    } else {
        ++NbMotsVert;
        k = indexVert(NbMotsVert);
    }
    MotRetenu(k) = mot;
    MotRetenuIndex(k) = ligneTable;
    CoordMot(k, 0) = colonne;
    CoordMot(k, 1) = ligne;
    CoordMot(k, 2) = horiz ? NbMotsHoriz : NbMotsVert;

    const int dc = horiz ? 1 : 0, dr = horiz ? 0 : 1;
    // Number cell.
    const int nc = colonne - dc, nr = ligne - dr;
    if (dansMatrice(nc, nr)) {
        int& x = cellule(nc, nr);
        // Values below 32 are empty cells or marks and may be overwritten. A cell already numbered
        // for the other direction is recoded to carry both numbers; any other content stays.
        if (horiz) {
            if (x < 32)
                x = kBaseHoriz + NbMotsHoriz;
            else if (estNumeroVert(x))
                x = x + 10000 * NbMotsHoriz + kBaseCombinee;
        } else {
            if (x < 32)
                x = kBaseVert + NbMotsVert;
            else if (estNumeroHoriz(x))
                x = x * 10000 + kBaseVert + NbMotsVert;
        }
    }
    // Letters and their neighbour marks.
    for (int i = 0; i < n; ++i) {
        const int c = colonne + i * dc, r = ligne + i * dr;
        // Leaving the matrix stops the letters, but the word stays counted and recorded.
        if (!dansMatrice(c, r))
            break;
        // Crossing cells are simply rewritten, so the caller must have checked that the letters
        // agree.
        cellule(c, r) = i < codes.size() ? static_cast<int>(codes[i]) : kVide;
        if (horiz) {
            marquer(c, r - 1, kVide, kMarqueVert, kMarqueHoriz);
            marquer(c, r + 1, kVide, kMarqueVert, kMarqueHoriz);
        } else {
            marquer(c - 1, r, kVide, kMarqueHoriz, kMarqueVert);
            marquer(c + 1, r, kVide, kMarqueHoriz, kMarqueVert);
        }
    }
    // The cell just after the last letter.
    marquerFin(colonne + n * dc, ligne + n * dr);
}

bool MarqueCache(int c, int r)
{
    const auto& m = Services::CouleurCasesMoCr;
    if (!m.inBounds(c, r))
        return false;
    return m(c, r);
}

void SetMarqueCache(int c, int r, bool marque)
{
    auto& m = Services::CouleurCasesMoCr;
    if (!m.inBounds(c, r))
        return;
    m(c, r) = marque;
}

QString LibelleHoriz(int h) { return QString::number(h); }

QString LibelleVert(int v, int numeration, int nbHoriz)
{
    switch (numeration) {
    case 1:
        return QString::number(v);
    case 2:
        return QString::number(v + nbHoriz);
    case 3: {
        // A..Z, then AA..AZ, BA..BZ and so on.
        QString s;
        // There is no zero digit, hence the x - 1: 28 gives B, then x = 1 gives A, so "AB". A v
        // below 1 gives an empty string.
        for (int x = v; x > 0; x = (x - 1) / 26)
            s.prepend(QChar(u'A' + (x - 1) % 26));
        return s;
    }
    default:
        return QString();
    }
}

QString TiretsMoCr(const QString& mot)
{
    const QList<uint> codes = mot.toUcs4();
    QString out;
    for (int i = 0; i < codes.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(' ');
        // Spaces survive between the separators, so "AB C" becomes "_ _   _", with three spaces at
        // the word gap.
        out += codes[i] > 32 ? QChar(u'_') : QChar(static_cast<char16_t>(codes[i]));
    }
    // Trailing spaces of the spaced word are dropped.
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

int PourcentageRetenus(int nbEntree, int nbHoriz, int nbVert)
{
    if (nbEntree < 1)
        return 0;
    const double p = (nbHoriz + nbVert) * 100 / static_cast<double>(nbEntree);
    // Rounds halves up: 2 words kept of 3 is 66.67, shown as 67.
    return static_cast<int>(std::floor(p + 0.5));
}

QString TexteStatistiques(int nbEntree, int nbHoriz, int nbVert, const QString& eol)
{
    if (nbEntree < 1)
        return QString();
    return Services::TexteStats1() + QString::number(nbEntree) + eol + Services::TexteStats6() +
           QString::number(nbHoriz) + eol + Services::TexteStats7() + QString::number(nbVert) + eol +
           Services::TexteStats2() + QString::number(PourcentageRetenus(nbEntree, nbHoriz, nbVert)) +
           QStringLiteral(" %");
}

} // namespace MotsCroises
