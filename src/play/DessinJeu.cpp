/*
 * Builds and paints the play window's picture in one pass. Peindre first has the grid drawn, then
 * reads the shared cell size and offsets in Services to place one Trait per found word and one
 * square per quelvine cell. Both sets are rebuilt as shape groups at each call, so nothing carries
 * over between drawings. Each Trait turns itself into a polygon and fills it.
 */
#include "play/DessinJeu.h"
#include <QtMath>
#include <algorithm>
#include <cmath>
#include "app/Services.h"

namespace Jeu {

namespace {
// Steps of 15 degrees: 13 points per half circle, 26 for the whole outline.
constexpr int kSegmentsDemiCercle = 12;
}

QPolygonF Trait::contour(double dx, double dy) const
{
    const double r = largeur / 2;
    const QPointF a = debut + QPointF(dx, dy);
    const QPointF b = fin + QPointF(dx, dy);
    const double vx = b.x() - a.x();
    const double vy = b.y() - a.y();
    // Angle of the stroke; a dot has none, any will do.
    const double angle = (vx == 0 && vy == 0) ? 0.0 : std::atan2(vy, vx);
    // With width 10 from (0, 0) to (100, 0), the outline runs (100, -5), (105, 0), (100, 5), then
    // (0, 5), (-5, 0), (0, -5). When both ends coincide the two halves form a full circle.
    QPolygonF p;
    // Half circle around the end, from the left of the stroke to its right,
    // then half circle around the start back to the left.
    for (int i = 0; i <= kSegmentsDemiCercle; ++i) {
        const double t = angle - M_PI / 2 + M_PI * i / kSegmentsDemiCercle;
        p << QPointF(b.x() + r * std::cos(t), b.y() + r * std::sin(t));
    }
    for (int i = 0; i <= kSegmentsDemiCercle; ++i) {
        const double t = angle + M_PI / 2 + M_PI * i / kSegmentsDemiCercle;
        p << QPointF(a.x() + r * std::cos(t), a.y() + r * std::sin(t));
    }
    return p;
}

void Trait::draw(Graphics& g, double dx, double dy) const
{
    if (largeur <= 0 || opacite <= 0)
        return;
    // Works on a copy, whose alpha is replaced by opacite: 50 gives 0.5.
    QColor c = couleur;
    c.setAlphaF(static_cast<float>(std::clamp(opacite, 0.0, 100.0) / 100.0));
    g.setForeColor(c);
    g.fillPolygon(contour(dx, dy));
}

QColor DessinJeu::couleurDirection(int dx, int dy)
{
    // Stays negative only when dx and dy are both 0; otherwise just their signs count, so (4, 0)
    // and (9, 0) share a hue.
    double teinte = -1;
    if (dx > 0 && dy == 0)
        teinte = 1.0;  // E
    else if (dx > 0 && dy < 0)
        teinte = 0.125;  // NE
    else if (dx == 0 && dy < 0)
        teinte = 0.25;  // N
    else if (dx < 0 && dy < 0)
        teinte = 0.375;  // NO
    else if (dx < 0 && dy == 0)
        teinte = 0.5;  // O
    else if (dx < 0 && dy > 0)
        teinte = 0.625;  // SO
    else if (dx == 0 && dy > 0)
        teinte = 0.75;  // S
    else if (dx > 0 && dy > 0)
        teinte = 0.875;  // SE
    if (teinte < 0)
        return Qt::black;
    return Shapes::fromHsb(teinte, 1, 1);
}

QPointF DessinJeu::centreCase(int colonne, int ligne)
{
    using namespace Services;
    // Cells count from 1, so colonne * L is the cell's right edge before the offset. With L = 25
    // and a zero offset, column 3 gives 75 - 12.5, cut to 62.
    const int L = LargeurCase;
    return QPointF(static_cast<int>(colonne * L + OffsetGa - L * 0.5),
                   static_cast<int>(ligne * L + OffsetHa - L * 0.5) + 2);
}

void DessinJeu::Peindre(int width, int height, Graphics& g, const CheckedArray2<int>& coordMotTrouve,
                        int nbMotsTrouves, bool motsTrouves, bool quelvine)
{
    using namespace Services;
    // The grid, its letters and its picture, as the Quelvine window draws
    // them, without that window's lines and marks.
    grille.DessinerGrilleAvecLettres(width, height, g, false, false);
    grille.PlacerImage(g);

    // Renewed before the size test, so that an early return leaves empty groups instead of the
    // previous drawing's.
    LignesVect = std::make_shared<Shapes::Group>();
    QuelvineVect = std::make_shared<Shapes::Group>();
    const int L = LargeurCase;
    if (L <= 0)
        return;

    if (motsTrouves) {
        const int n = std::clamp(nbMotsTrouves, 0, coordMotTrouve.ubound1());
        for (int k = 1; k <= n; ++k) {
            const int c0 = coordMotTrouve(k, 0), r0 = coordMotTrouve(k, 1);
            const int c1 = coordMotTrouve(k, 2), r1 = coordMotTrouve(k, 3);
            auto& t = LignesVect->add<Trait>(centreCase(c0, r0), centreCase(c1, r1), kLargeurTrait);
            t.couleur = couleurDirection(c1 - c0, r1 - r0);
            t.opacite = kOpaciteTrait;
        }
    }
    // The square's side, L - 8, must stay positive.
    if (quelvine && L > 8) {
        // Counts whole code points, not UTF-16 units, and stays within the coordinate array.
        const int n = std::min(static_cast<int>(QuelvineMaj.toUcs4().size()), CoordQuelvine.ubound1());
        for (int a = 1; a <= n; ++a) {
            auto& carre = QuelvineVect->add<Shapes::Rectangle>(centreCase(CoordQuelvine(a, 0), CoordQuelvine(a, 1)),
                                                               L - 8, L - 8);
            carre.fillColor = couleurMarque();
            carre.fillOpacity = kOpaciteMarque;
            carre.outline.borderWidth = 0;
        }
    }
    if (LignesVect->count() == 0 && QuelvineVect->count() == 0)
        return;
    // Marks go first, so that the strokes lie over them.
    Shapes::drawOn(g, *QuelvineVect);
    Shapes::drawOn(g, *LignesVect);
    // The letters over the layer.
    if (grille.LettresQuViVect)
        Shapes::drawOn(g, *grille.LettresQuViVect);
}

}  // namespace Jeu
