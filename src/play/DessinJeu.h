#pragma once
// The grid of the play window: the Quelvine grid drawn by the Quelvine
// window's own drawing routine (letters, outline and reserved picture), then
// the layer of the game over it: a stroke along each word found, in a colour
// by direction, and once the game is won a mark on every cell of the
// quelvine. The letters are drawn once more over that layer so that they stay
// readable through the strokes.
#include <QColor>
#include <memory>
#include "platform/CheckedArray.h"
#include "platform/Graphics.h"
#include "platform/Shapes.h"
#include "quelvine/DessinGrille.h"

namespace Jeu {

// A stroke of constant width with rounded ends from one point to another,
// filled at once so that a translucent stroke keeps one shade; a stroke whose
// two ends coincide is a dot.
class Trait : public Shapes::Shape {
public:
    Trait(QPointF debut, QPointF fin, double largeur) : debut(debut), fin(fin), largeur(largeur) {}
    QPointF debut;
    QPointF fin;
    double largeur;
    QColor couleur = Qt::black;
    double opacite = 100;  // percent
    void draw(Graphics& g, double dx, double dy) const override;
    // The outline that draw() fills.
    QPolygonF contour(double dx = 0, double dy = 0) const;
};

class DessinJeu {
public:
    // Width of the strokes over the words found, in pixels.
    static constexpr double kLargeurTrait = 10;
    // Opacity of the strokes and of the quelvine marks, in percent.
    static constexpr double kOpaciteTrait = 50;
    static constexpr double kOpaciteMarque = 50;

    // The Quelvine grid's drawing routine; its apparence follows the system's.
    DessinGrilleQuelvine grille;

    // The game's layer of the last drawing.
    std::shared_ptr<Shapes::Group> LignesVect;    // one stroke per word found
    std::shared_ptr<Shapes::Group> QuelvineVect;  // one square per cell of the quelvine

    // Draws the grid for a drawing area of width x height (which measures the
    // grid through Services::DimensionCases), then, with motsTrouves, a stroke
    // from the centre of the first cell to the centre of the last cell of each
    // found word 1..nbMotsTrouves of coordMotTrouve (each end 2 pixels below
    // the centre), and with quelvine a square 8 pixels smaller than the cell,
    // filled at half opacity, on each cell of the quelvine
    // (Services::CoordQuelvine, as many as Services::QuelvineMaj has letters).
    void Peindre(int width, int height, Graphics& g, const CheckedArray2<int>& coordMotTrouve, int nbMotsTrouves,
                 bool motsTrouves, bool quelvine);

    // The colour of a word's stroke by its direction from first to last
    // letter (rows growing downward); black for a word of one cell.
    static QColor couleurDirection(int dx, int dy);
    // Centre of a cell (column, row from 1) as the strokes and marks use it,
    // in the geometry of the last measurement.
    static QPointF centreCase(int colonne, int ligne);
    // The colour of the quelvine's marks.
    static QColor couleurMarque() { return Shapes::fromHsb(25.0 / 360.0, 1, 1); }
};

}  // namespace Jeu
