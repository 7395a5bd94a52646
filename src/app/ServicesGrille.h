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
// The exact size of the grid's letters (TaillePoliceGrille is that size
// rounded, as documents keep it), and the letters it was measured on.
inline double TailleLettresGrille{1};
inline QString LettresGrilleMesurees;
// Cell codes from this one up mark the number cells of the crossword and the
// mystery word, not letters.
inline constexpr int kPremierCodeNumero = 4000;
// The distinct letters of the current grid, in reading order; the capitals A
// to Z when it holds none.
QString LettresDeLaGrille();
// The room a letter keeps from the edges of its cell: the outline, then a
// gap so that the ink never touches it.
double MargeLettre(double cote);
// The size at which these letters, in the surface's current font, fill about
// two thirds of a cell of that side: the height from the highest ink of any
// of them to the lowest (the capitals' height for capital forms, the descent
// only when one of them has one) is two thirds of the side, and neither that
// height nor the widest letter comes closer than MargeLettre to the edges.
double TailleLettresPourCote(const Graphics& g, double cote, const QString& lettres);
// How far above a cell's bottom a letter's baseline lies, at the surface's
// current font and size: the ink of the grid's letters centred in the cell.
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
// HauteurImprimee while printing) and the grid letter size
// TailleLettresGrille (TailleLettresPourCote of the grid's letters) with
// TaillePoliceGrille, that size rounded. The surface is left at the grid
// font and that size. A grid without cells or an area too small gives cells
// of side 0 and the smallest font size.
void DimensionCases(int largeur, int hauteur, Graphics& g, bool sansMarge);
// Whether the grid's letters at the surface's current font and size, their
// baseline DessousLettre above a cell's bottom, hold in a cell of that side
// with BordCase of room around their ink.
bool LettreTientDansCase(const Graphics& g, double cote);

// Grid letters smaller than this (in points) are too small to read on paper:
// the grid then takes more of the page.
inline constexpr double kTailleLettresLisible = 6;
// The height of the area a printed grid is sized in (as DimensionCases takes
// it while printing), below the title's band, on a page of largeur x
// hauteurPage whose title takes titreEnPlus beyond its usual band: half the
// page, when the grid's letters are readable in the cells that gives
// (kTailleLettresLisible); otherwise the page's whole height below the
// title, less the band `dessous` of the line printed under the grid (or of
// one line of it, when it is higher: that line then starts the next page);
// and when the letters are still too small that way, the whole page below
// the title, the line under the grid starting the next page. The lists go on
// over the next pages. A longer title never gives a larger height.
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
