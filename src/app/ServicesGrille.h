#pragma once
// Shared grid, placement and font routines of the shared module: the grid
// geometry of a drawing area, the reset of the grid, the arithmetic that
// places dialogs and the start-up window rectangle, and the default fonts.
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class Graphics;

namespace Services {

// Largest grid font size that the size search tries: a cell side that would
// need more (or a font whose ascent never grows) stops there.
inline constexpr int kTaillePoliceGrilleMax = 512;
inline constexpr int kTaillePoliceGrilleMin = 6;

// The shadow of a grid's cells: lines right of and below them
// (OmbreDroite, OmbreBas), when OmbrePortee is on.
inline constexpr int kLignesOmbre = 8;

// Geometry of the current grid (NbCasesHoriz x NbCasesVert) in a drawing area
// of largeur x hauteur: square cells (LargeurCase = HauteurCase), the frame
// (LargeurCadre, HauteurCadre), the offsets (OffsetGa, OffsetHa, and
// HauteurImprimee while printing) and the grid font size TaillePoliceGrille,
// the first size from 6 up whose ascent reaches half the cell side. The
// surface is left at the grid font and that size. A grid without cells or an
// area too small gives cells of side 0 and the smallest font size.
void DimensionCases(int largeur, int hauteur, Graphics& g, bool sansMarge);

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
