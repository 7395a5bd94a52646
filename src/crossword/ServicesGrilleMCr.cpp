/*
 * Forwards both calls unchanged to Services; without that qualifier each function would call
 * itself.
 */
#include "crossword/ServicesGrilleMCr.h"
#include "app/ServicesGrille.h"

namespace MotsCroises {

void DimensionCases(int largeur, int hauteur, Graphics& g, bool sansMarge)
{
    Services::DimensionCases(largeur, hauteur, g, sansMarge);
}

void InitialiserTableau() { Services::InitialiserTableau(); }

} // namespace MotsCroises
