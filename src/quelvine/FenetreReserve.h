#pragma once

// The reserve of the Quelvine grid: one rectangle of cells set aside for a
// picture, defined by two clicks on the grid canvas. The bounds live at index
// 1 of Services' reserve arrays (counted from 1, both ends included).
namespace FenetreReserve {

struct Etat {
    int CompteurReserves = 0;       // reserves begun: 0 or 1
    bool Coin1Pose = false;         // the first corner is placed
    bool ReservesDefendues = false; // the reserve can no longer be changed
    bool DessinerCoinReserve = false;
};

enum class Resultat {
    Ignore,        // outside the grid, or the reserve is locked
    Refuse,        // a reserve exists already: the refusal message is due
    PremierCoin,   // first corner placed: redraw with the corner mark
    ReserveFaite   // the cells are reserved
};

// The release of a click at (x, y) on the canvas, with the cell side and
// frame size of the last drawing (Services). Reserves the cells on the
// second click and updates Services::NbCasesReservees and NbCasesLibres.
Resultat Clic(Etat& etat, int x, int y);

// The refusal message.
inline const char* kMessageRefus = "Désolé, pas plus d'une seule réserve!";
}
