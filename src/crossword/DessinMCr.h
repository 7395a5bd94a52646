#pragma once
// The one drawing of the crossword grid, for the window's canvas, the printed
// pages and the clipboard picture: cell squares with their drop shadow,
// number triangles and labels, the hidden-word cells with their positions,
// and the letters of the chosen letter mode. It reads the shared grid and
// options and draws through the Graphics primitives.
#include <QString>
class Graphics;

namespace MotsCroises {

// The letters shown (at most one of the four is true; none: no letter).
struct ModeLettres {
    bool toutes = false;        // "Toutes"
    bool premieres = false;     // "Premières": the first letter of every word
    bool croisements = false;   // "Intersec.": letters shared by two words
    bool motsEntiers = false;   // "Mots": the words picked by clicking
};

// What the window adds to the shared state for one drawing.
struct ContexteDessin {
    // Words shown whole: entries 1..nbMotsEntiers of Services::CoordMotsEntiers.
    int nbMotsEntiers = 0;
    // The caller has computed the geometry (the clipboard copy): keep it.
    bool transfertPressePapier = false;
};

// Draws the grid in an area of largeur x hauteur on the surface. Unless
// transfertPressePapier is set, the geometry is computed first for that area
// (no margin on screen; centred under the title band while printing). While
// printing the grid is drawn a third of a cell higher, in black and white when
// Services::ImpressionNB is set, and the grey letters of mode "Mots" are left
// out. A cell of the hidden word shows its position number in the top part
// of the cell: on screen the letter, when shown, keeps below it, smaller; on
// paper and in the clipboard picture the number is at least 4.5 units wherever
// the cell holds it, a letter shown with it goes below it or beside a number
// of one digit, whichever lets the letter be larger, and with every letter
// shown (the answer) the letter keeps the size and place of the grid's other
// letters, its number then shown only where it holds above the letter at
// that size.
// A cell that starts an across and a down word shows its two labels one
// above the other; on paper and in the clipboard picture they share its
// height so that the smaller is as large as the cell lets it be, over a
// flatter down arrow, and a label keeps only a small gap from its arrow
// (and half a point from the cell's edges where that brings it to
// kTailleEtiquetteLisible).
// Leaves OmbreDroite and OmbreBas at 8 and the surface at the grid font.
// Returns the smallest size at which it drew a label, a number of the hidden
// word or a letter shown in one of its cells, a text left out counting as 0
// (a number left out above its letter on the answer excepted); infinity when
// the grid has none.
double DessinerMotCroise(int largeur, int hauteur, Graphics& g, const ModeLettres& mode, const ContexteDessin& ctx);

// The least size, in points, of a label, a number of the hidden word or a
// letter given in one of its cells that a class reads on paper: the printed
// grid takes more of the page until its texts reach it.
inline constexpr double kTailleEtiquetteLisible = 4.5;

// Label text of a number cell: the label with one space before and after it.
QString TexteNumero(const QString& libelle);

} // namespace MotsCroises
