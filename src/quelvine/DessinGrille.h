#pragma once
#include <QColor>
#include <QSize>
#include <memory>
#include "platform/Graphics.h"
#include "platform/Shapes.h"
#include "quelvine/FenetreReserve.h"

// Drawing of the Quelvine grid, one routine for every surface: the screen
// canvas, a printed page and the clipboard picture. It reads the grid and
// geometry of Services and keeps the shape tree of the last placed-grid
// drawing.
class DessinGrilleQuelvine {
public:
    // How the system draws: dark appearance and its text colour.
    struct Apparence {
        bool sombre = false;
        QColor couleurTexte = Qt::black;
    };
    Apparence apparence;

    // Window state read by the drawing.
    bool TransfertPressePapier = false;  // the clipboard copy computed the geometry itself
    bool PlacementEffectue = false;      // a placement ran since the last reset
    FenetreReserve::Etat reserve;        // the reserve's clicks and its one-shot corner mark

    // Shape tree of the last placed-grid drawing, rebuilt at every call.
    std::shared_ptr<Shapes::Group> GrilleQuViVect;
    std::shared_ptr<Shapes::Group> LettresQuViVect;
    std::shared_ptr<Shapes::Group> QuelvineVect;
    std::shared_ptr<Shapes::Group> LignesVect;
    QSize GrilleVectorisee;  // size of the vector picture whose content is GrilleQuViVect

    // The paint of the canvas, by placement state: 0 empty grid (with the
    // reserve's corner mark when asked), 1 grid with reserve and picture,
    // 2 placed grid and picture; anything else draws nothing. The grid is
    // drawn whatever the picture; the picture is drawn only into a reserve
    // (FenetreReserve::ReserveDefinie), never without one.
    void Peindre(int etatPlacement, int width, int height, Graphics& g, bool lignes, bool marques);

    void DessinerGrilleVierge(int width, int height, Graphics& g);
    void DessinerGrilleAvecReserves(int width, int height, Graphics& g);
    void DessinerGrilleAvecLettres(int width, int height, Graphics& g, bool lignes, bool marques);
    void PlacerImage(Graphics& g);

    // The corner mark's colour.
    static QColor couleurCoin() { return QColor(94, 105, 255); }

private:
    // The last drawing was the placed grid's: PlacerImage adds the picture
    // to its tree (over the letters), rather than into the bare reserve.
    bool derniereAvecLettres_ = false;
};
