#pragma once

class Graphics;

namespace MoMy {

// The square grid geometry for an area of a surface: the cell side
// (Services::LargeurCase, HauteurCase), the frame (LargeurCadre, HauteurCadre),
// the offsets (OffsetGa, OffsetHa; while printing the grid is centred across
// the page below a title band, and HauteurImprimee is that band) and the grid
// font size (TaillePoliceGrille: the smallest size from 6 up whose ascent
// reaches half a cell). The surface keeps the grid font at that size.
// Cell counts below 1 are taken as 1, and the font-size search is bounded.
void DimensionCases(int largeur, int hauteur, Graphics& g, bool sansMarge);

} // namespace MoMy
