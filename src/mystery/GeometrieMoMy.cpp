/*
 * Fits square cells into an area, then derives the frame, offsets and grid font size from the cell
 * side, leaving them all in the Services globals.
 */
#include "mystery/GeometrieMoMy.h"
#include <algorithm>
#include <cmath>
#include "app/Services.h"
#include "platform/Graphics.h"

namespace MoMy {

namespace {
// Far above any cell a page or a screen can give.
constexpr int kTaillePoliceMax = 1000;
}

void DimensionCases(int largeur, int hauteur, Graphics& g, bool sansMarge)
{
    const int nH = std::max(1, Services::NbCasesHoriz);
    const int nV = std::max(1, Services::NbCasesVert);
    // The smaller quotient wins so both directions fit: 304 by 200 units with 15 by 10 cells gives
    // min(20, 19) = 19.
    int l = std::min(static_cast<int>(std::floor(largeur - 4.0) / nH), static_cast<int>(std::floor(hauteur - 4.0) / nV));
    l = std::max(1, l);
    Services::LargeurCase = l;
    Services::HauteurCase = l;
    // Uses the raw counts, so a count of 0 gives a zero frame; nH and nV only guard the divisions.
    Services::LargeurCadre = Services::NbCasesHoriz * l;
    Services::HauteurCadre = Services::NbCasesVert * l;
    if (Services::ImpressionEnCours) {
        Services::OffsetGa = static_cast<int>((largeur - Services::LargeurCadre) / 2.0);
        g.setTextFont(Services::PoliceGrille);
        g.setTextSize(18);
        // Measured at size 18, before the search below changes the size.
        const int t = static_cast<int>(g.textHeight());
        Services::OffsetHa = 2 * t;
        Services::HauteurImprimee = 2 * t;
    } else {
        Services::OffsetGa = sansMarge ? 0 : 2;
        Services::OffsetHa = sansMarge ? 0 : 2;
    }
    g.setTextFont(Services::PoliceGrille);
    int taille = 6;
    g.setTextSize(taille);
    while (g.textAscent() < l * 0.5 && taille < kTaillePoliceMax) {
        ++taille;
        g.setTextSize(taille);
    }
    Services::TaillePoliceGrille = taille;
}

} // namespace MoMy
