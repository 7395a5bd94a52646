#include "crossword/ServicesGrilleMCr.h"
#include <algorithm>
#include "app/Services.h"
#include "platform/Graphics.h"

namespace MotsCroises {

namespace {
// Largest grid font size tried: the search stops there whatever the ascent.
constexpr int kTaillePoliceMax = 512;
constexpr int kTaillePoliceMin = 6;
} // namespace

void DimensionCases(int largeur, int hauteur, Graphics& g, bool sansMarge)
{
    using namespace Services;
    int cote = 0;
    if (NbCasesHoriz > 0 && NbCasesVert > 0)
        cote = std::max(0, std::min((largeur - 4) / NbCasesHoriz, (hauteur - 4) / NbCasesVert));
    LargeurCase = cote;
    HauteurCase = cote;
    LargeurCadre = std::max(0, NbCasesHoriz) * cote;
    HauteurCadre = std::max(0, NbCasesVert) * cote;
    if (ImpressionEnCours) {
        OffsetGa = (largeur - LargeurCadre) / 2;
        g.setTextFont(PoliceGrille);
        g.setTextSize(18);
        OffsetHa = static_cast<int>(2 * g.textHeight());
        HauteurImprimee = OffsetHa;
    } else {
        OffsetGa = sansMarge ? 0 : 2;
        OffsetHa = OffsetGa;
    }
    g.setTextFont(PoliceGrille);
    int taille = kTaillePoliceMin;
    g.setTextSize(taille);
    while (taille < kTaillePoliceMax && g.textAscent() < cote / 2.0) {
        ++taille;
        g.setTextSize(taille);
    }
    TaillePoliceGrille = taille;
}

void InitialiserTableau()
{
    using namespace Services;
    NbMotsRetenus = 0;
    NbMotsRejetes = 0;
    ContenuCase.fill(-1);
    const int w = std::min(NbCasesHoriz, ContenuCase.ubound1());
    const int h = std::min(NbCasesVert, ContenuCase.ubound2());
    for (int c = 1; c <= w; ++c)
        for (int r = 1; r <= h; ++r) {
            ContenuCase(c, r) = 0;
            NumCasesMoCr(c, r) = 0;
        }
}

} // namespace MotsCroises
