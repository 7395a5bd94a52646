#pragma once
#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QString>
#include <vector>

class Graphics;
struct PageSetup;

namespace MoMy {

// One shape of the grid drawing, in absolute surface coordinates.
struct FormeMoMy {
    enum class Genre {
        Rectangle,  // centred on (x, y), w by h, filled, with a one-unit border
        Ligne,      // straight segment from (x, y) to (x2, y2), epaisseur units wide
        Figure,     // closed path of straight segments, filled, border in its own colour
        Texte       // text centred on x with its baseline at y
    };
    Genre genre = Genre::Ligne;
    double x = 0, y = 0, x2 = 0, y2 = 0, w = 0, h = 0;
    QColor remplissage;     // rectangle, figure, text
    QColor bordure;         // rectangle, figure, line
    double epaisseur = 1;
    QPolygonF points;       // figure
    QString police;         // text
    double taille = 0;      // text
    QString texte;          // text
};
using GroupeFormesMoMy = std::vector<FormeMoMy>;

// The grid of the shared state drawn onto a surface, as one group of shapes
// built anew at every call and drawn in one operation; the same routine serves
// the screen canvas, the clipboard picture and the printed pages.
//   largeur, hauteur: the area the grid must fit (surface units);
//   toutes: every letter shown; premieres: only the letter right of each
//   number cell ("Toutes", "Premières"; both false for "Aucune");
//   transfert: the caller has already computed the geometry (clipboard copy),
//   which is then used as it stands.
// The geometry is Services::DimensionCases over the area. Black and white
// applies only while Services::ImpressionEnCours. Sets
// Services::OmbreDroite and OmbreBas to 8 and returns the group drawn; the
// surface is left at the grid font and size, in black.
GroupeFormesMoMy DessinerMotMystere(int largeur, int hauteur, Graphics& g, bool toutes, bool premieres,
                                    bool transfert = false);

// Draws a group of shapes onto a surface.
void DessinerGroupe(const GroupeFormesMoMy& groupe, Graphics& g);

// The picture of the grid for the clipboard: drawn at the cell size that the
// printed puzzle page gives it (half the page of the setup), from its top-left
// corner, with a margin for the shadow (10 units with the shadow, 2 without),
// white made transparent. Leaves the geometry globals at the copy's values.
QImage ImageGrilleMoMy(bool toutes, bool premieres, const PageSetup& page);

} // namespace MoMy
