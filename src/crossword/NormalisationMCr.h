#pragma once
// The finishing of a composed crossword: the shift into the top-left corner,
// the renumbering in reading order and the trimming of the empty columns at
// the right and rows at the bottom. They work on the shared grid and word
// arrays (see GrilleMCr.h).
namespace MotsCroises {

// Moves the cell codes left by ox - 2 columns and up by oy - 2 rows, where
// (ox, oy) are the smallest first-letter column and row of the placed words,
// so that the leftmost letter stands in column 2 and the topmost in row 2.
// The first-letter cells of the placed words (CoordMot) move with them.
// Nothing moves in a direction where the offset is 2 or less. Apply it only to
// a grid fresh from the placement.
void DecalerGrille(int ox, int oy);

// Numbers the down words by column then row, the across words by row then
// column, rewrites their number cells and moves each word's entries of the
// word arrays to the index of its new number. Running it twice changes nothing.
void RenumeroterGrille();

// Lowers NbCasesHoriz, then NbCasesVert, past the trailing columns and rows
// holding no code above 0. Never widens; a grid without content ends 0 x 0.
void AdapterDimensionsGrille();

} // namespace MotsCroises
