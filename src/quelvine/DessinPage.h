#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include "platform/Graphics.h"
#include "printing/TextePage.h"

// The printed Quelvine pages: title, grid, announcement line and the list of
// the retained words in columns, on any surface in points. A list that does
// not hold on the page goes on over further pages, each headed by the title.
namespace DessinPage {

// Layout of the printed list. F: lines of the list font that fit the band;
// n: columns (0 = nothing drawn); c: column width; r: rows per column;
// p: row pitch.
struct Colonnes {
    int F = 0;
    int n = 0;
    int c = 0;
    int r = 0;
    int p = 0;
};
// hauteurLigne is the list font's text height, cut to whole units. Every
// division is guarded: no line that fits, no word or no column gives n = 0
// or r = 0 and nothing is drawn. The automatic count keeps columns at least
// TextePage::kLargeurColonneMinimale wide (two columns at least).
Colonnes CalculerColonnes(int nbMots, int width, int height, int hauteurLigne, int nbColonnesAImprimer);

// Title at the top, in the grid font at 18 points (smaller, then wrapped, when
// wider than the page); sets Services::HauteurImprimee to the title band.
// Returns what a wrapped title adds to the band's usual height.
int AfficherTitre(Graphics& g);
// Announcement line and the hidden word as blanks (tirets) or in clear.
void AfficherTirets(bool tirets, Graphics& g);
// The entries in the band that starts at Services::HauteurImprimee, height
// high; what does not hold there goes on over the pages that `suivante`
// starts (the next sheet alone when none is given).
void AfficherMotsRetenus(int width, int height, Graphics& g, const QStringList& entrees,
                         const TextePage::PageSuivante& suivante = {});

// The height the announcement line takes under the grid on a page of
// width x height, the larger of the puzzle's and the answer's.
int BandeSousLaGrille(int width, int height);

// The grid drawing step of a page: (width, height, surface, lines, marks);
// it draws the lettered grid and its picture.
using DessinGrille = std::function<void(int, int, Graphics&, bool, bool)>;
// Both pages: the puzzle page and, when Services::ImpressionReponses, the
// answer page, each followed by the further pages its list needs;
// Services::ImpressionEnCours is set meanwhile. Without a hidden word no
// announcement line is printed; its band stays empty.
void ImprimerPages(Graphics& g, const QStringList& entrees, const DessinGrille& dessinerGrille);

// The printed text of each retained word, in print order: the cell of the
// word table at the row given for each word and at column
// Services::ColonneDefinitions, followed by a space, in capitals when asked.
// Rows outside the table give an empty entry.
QStringList EntreesImprimees(const QVector<int>& lignesListeMots);

// The text copied by "Copier les mots": the announcement line with the
// blanks, an empty line, then column 3 of each retained word's row.
QString TexteCopie(const QVector<int>& lignesListeMots);
}
