#pragma once
// Shared grid, placement and font routines of the shared module: the grid
// geometry of a drawing area, the reset of the grid, the arithmetic that
// places dialogs and the start-up window rectangle, and the default fonts.
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class Graphics;

namespace Services {

// Largest grid font size that the size search tries: a cell side that would
// need more (or a font whose ascent never grows) stops there.
inline constexpr int kTaillePoliceGrilleMax = 512;
// The smallest size: the font of a small cell shrinks with the cell.
inline constexpr int kTaillePoliceGrilleMin = 1;
// How far above a cell's bottom a letter's baseline lies, in the surface's
// current font: trunc((cote - ascent) / 2); when the letter does not hold in
// the cell that way even at the smallest size, its ascent and descent centred
// in the cell.
double DessousLettre(const Graphics& g, double cote);

// The room a letter or number keeps from its cell's borders: the outline of
// a cell square, one unit wide inside the cell (and more than the inner half
// of the Quelvine's border line, one and a half units wide).
double BordCase(double cote);
// The room a number keeps from the edges of its cell, which has no outline:
// a tenth of the side, 1 unit at most.
double BordNumero(double cote);

// The shadow of a grid's cells: lines right of and below them
// (OmbreDroite, OmbreBas), when OmbrePortee is on.
inline constexpr int kLignesOmbre = 8;

// Geometry of the current grid (NbCasesHoriz x NbCasesVert) in a drawing area
// of largeur x hauteur: square cells (LargeurCase = HauteurCase), the frame
// (LargeurCadre, HauteurCadre), the offsets (OffsetGa, OffsetHa, and
// HauteurImprimee while printing) and the grid font size TaillePoliceGrille,
// the first size from 1 up whose ascent reaches half the cell side, made
// smaller while a letter at that size, placed as the grids place it, would
// not hold in the cell (LettreTientDansCase). The surface is left at the grid
// font and that size. A grid without cells or an area too small gives cells
// of side 0 and the smallest font size.
void DimensionCases(int largeur, int hauteur, Graphics& g, bool sansMarge);
// Whether a letter in the surface's current font, its baseline
// trunc((cote - ascent) / 2) above a cell's bottom, holds in a cell of that
// side with BordCase of room above its ascent and below its descent.
bool LettreTientDansCase(const Graphics& g, double cote);

// Cells of a printed grid smaller than this are too small to read: the grid
// then takes more of the page.
inline constexpr int kCoteImprimeLisible = 8;
// The height of the area a printed grid is sized in (as DimensionCases takes
// it while printing), on a page of largeur x hauteurPage whose title takes
// titreEnPlus beyond its usual band: half the page, less titreEnPlus; but
// when that gives cells under kCoteImprimeLisible and the page's whole height
// below the title, less the band `dessous` of the line printed under the
// grid (or of one line of it, when it is higher: that line then starts the
// next page), gives larger ones, that height: the lists then go on over the
// next pages.
int HauteurGrilleImprimee(int largeur, int hauteurPage, int titreEnPlus, int dessous);

// A short text of a grid cell (a number, a position) placed in its zone of
// the cell: centred on centreX with its baseline on `baseline` at `taille`
// when it holds there; set smaller while its box (across, the advances of
// its visible characters; up and down, their ink) is wider or higher than
// the zone; then moved the least that brings the box into the zone. Measures
// in the surface's current font and leaves the surface at the size found.
struct TexteEnZone {
    double taille = 0;
    double x = 0;  // start of the drawn text's baseline
    double y = 0;  // its baseline
    bool tient = true;  // false: too large for the zone even at the smallest size
};
TexteEnZone PlacerDansZone(Graphics& g, const QString& texte, double taille, double centreX, double baseline,
                           const QRectF& zone);

// Empties the grid: every cell of ContenuCase becomes -1, then the cells of
// the current grid (columns 1..NbCasesHoriz, rows 1..NbCasesVert) and the same
// cells of NumCasesMoCr become 0. NbMotsRetenus and NbMotsRejetes become 0.
void InitialiserTableau();

// Top-left corner that centres a window of the given size on a whole screen,
// 10 pixels below the screen's centre: ((W - w) / 2, (H - 20 - h) / 2 + 20),
// computed in floating point and truncated toward zero, never clamped.
QPoint PositionCentreeEcran(QSize ecran, QSize fenetre);
// Top-left corner that centres a dialog of the given size in the shared main
// window rectangle, 20 pixels lower.
QPoint PositionDansRectanglePartage(QSize fenetre);
// Left and top of the shared main-window rectangle at start-up for the
// available area of the main screen: centred across, 40 pixels below the
// vertical centre, truncated toward zero, not clamped.
QPoint PositionRectangleDemarrage(QSize disponible, QSize fenetre);

// Default grid and list fonts. For each of "Helvetica" (grid, PoliceGrille)
// and "Times" (list, PoliceTexte): the name itself when an installed family
// has it (letter case ignored); otherwise the current value when it is not
// empty; otherwise the family the system substitutes for that name, and only
// when there is none the first installed family. The staged copies
// PoliceGrillePrefs and PoliceTextePrefs then take the two values.
using SubstitutPolice = std::function<QString(const QString& nom)>;
void PolicesParDefaut(const QStringList& installees, const SubstitutPolice& substitut);
// The same with the installed fonts of the system.
void PolicesParDefaut();
// The family the system draws for a font name (QFontInfo).
QString FamilleSubstituee(const QString& nom);

} // namespace Services
