#pragma once
// The printed pages of the crossword (title, grid, hidden-word line, the two
// clue columns; then the answer page), the clue text of the clipboard and the
// grid picture of the clipboard. They read the shared state; the clues come
// from a source given by the caller (the lists of the lists window).
#include <QImage>
#include <QString>
#include <functional>
#include "crossword/DessinMCr.h"
#include "printing/TextePage.h"

class Graphics;

namespace MotsCroises {

// The clue of across word (horizontal) or down word number `numero`; an
// empty text when there is none.
using SourceDefinitions = std::function<QString(bool horizontal, int numero)>;

// The layout of the two clue columns in an area of largeur x hauteur for
// nbHoriz across and nbVert down words: half width trunc((A - 36) / 2), line
// pitch trunc(B / (N + 2)) with N the larger count, and the wrap width of a
// clue (half width - 10). Never negative; the wrap width is at least 1.
struct ColonnesDefinitions {
    int demiLargeur = 0;
    int pas = 0;
    int largeurTexte = 1;
    int nbLignes = 0;
};
ColonnesDefinitions CalculerColonnes(int largeur, int hauteur, int nbHoriz, int nbVert);

// The word whose clue comes k-th (from 1) in its column: k, or with
// "Sans numéros" the k-th of the shuffled order (k when that order is too short).
int NumeroALaPlace(bool horizontal, int k);
// The label of place k in a column, followed by ") "; empty with "Sans numéros".
QString EtiquetteDefinition(bool horizontal, int k);

// The hidden-word line, centred in 14 points of the grid font (smaller, then
// wrapped, when wider than the page): the word as blanks (tirets true) or in
// full, followed by a space; advances HauteurImprimee.
void ImprimerTiretsMoCr(bool tirets, Graphics& g);
// The headings and the clue columns in the width, in the height below
// HauteurImprimee, in the list font at 12 points; advances HauteurImprimee.
// Each heading holds in its column (smaller, then wrapped); rows are never
// closer than the line height, and the rows that do not hold go on over the
// pages that `suivante` starts (the next sheet alone when none is given),
// under the headings again. A wrapped row is kept on one page unless it is
// higher than a page.
void ImprimerDefinitions(int largeur, int hauteur, Graphics& g, const SourceDefinitions& definitions,
                         const TextePage::PageSuivante& suivante = {});
// The puzzle page in the window's letter mode (all letters never shown:
// "Toutes" prints as "Aucune") and, with Services::ImpressionReponses, the
// answer page with every letter, each followed by the further pages its
// clues need, headed by the title. Trims the grid before drawing it. Sets
// ImpressionEnCours for the whole print and clears it at the end.
void ImprimerPagesMCr(Graphics& g, const ModeLettres& modeFenetre, int nbMotsEntiers,
                      const SourceDefinitions& definitions);

// The clue text of "Copier les mots": the hidden word as blanks (when there
// is one), the two headings separated by a tab, an empty line, then one row
// per place: across label and clue, a tab, down label and clue, a line feed.
QString TexteDefinitionsMCr(const SourceDefinitions& definitions, const QString& eol);

// The grid of "Copier la grille": cells of the size a printed page gives
// them (page width, half the page height), 2 units of margin, the shadow's 8
// units right and below when drawn; white is transparent.
QImage ImageGrilleMCr(const ModeLettres& mode, int nbMotsEntiers);

} // namespace MotsCroises
