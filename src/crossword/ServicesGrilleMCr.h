#pragma once
// The two shared grid routines that the crossword uses: the geometry of a
// drawing area and the reset of the grid. The crossword reaches them only
// through these two functions.
class Graphics;

namespace MotsCroises {

// Square cells for the current grid (Services::NbCasesHoriz x NbCasesVert) in
// an area of largeur x hauteur on the surface: cell side, frame, offsets (and
// the title band while printing) and the grid font size; the surface is left
// at the grid font and that size. A grid without cells gives a side of 0.
void DimensionCases(int largeur, int hauteur, Graphics& g, bool sansMarge);

// Every cell of the grid -1, then the cells of the current grid size 0 (and
// their hidden-word numbers 0); no placed and no rejected word.
void InitialiserTableau();

} // namespace MotsCroises
