#include "quelvine/DessinServices.h"
#include <QtGlobal>
#include <cmath>
#include "app/Services.h"
#include "entry/FormesLettres.h"

namespace DessinServices {

void DimensionCases(int width, int height, Graphics& g, bool noMargin)
{
    using namespace Services;
    int cote = 0;
    if (NbCasesHoriz > 0 && NbCasesVert > 0) {
        int ch = static_cast<int>(std::floor(width - 4.0) / NbCasesHoriz);
        int cv = static_cast<int>(std::floor(height - 4.0) / NbCasesVert);
        cote = qMax(0, qMin(ch, cv));
    }
    LargeurCase = cote;
    HauteurCase = cote;
    LargeurCadre = NbCasesHoriz * cote;
    HauteurCadre = NbCasesVert * cote;
    if (ImpressionEnCours) {
        OffsetGa = static_cast<int>((width - LargeurCadre) * 0.5);
        g.setTextFont(PoliceGrille);
        g.setTextSize(18);
        OffsetHa = static_cast<int>(2 * g.textHeight());
        HauteurImprimee = OffsetHa;
    } else {
        OffsetGa = noMargin ? 0 : 2;
        OffsetHa = noMargin ? 0 : 2;
    }
    g.setTextFont(PoliceGrille);
    // Smallest size from 6 up whose ascent reaches half the cell; bounded so
    // that a font without ascent cannot loop for ever.
    int taille = 6;
    g.setTextSize(taille);
    while (g.textAscent() < cote * 0.5 && taille < 1000) {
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
    for (int c = 1; c <= qMin(NbCasesHoriz, kMaxCasesGrille); ++c)
        for (int r = 1; r <= qMin(NbCasesVert, kMaxCasesGrille); ++r) {
            ContenuCase(c, r) = 0;
            NumCasesMoCr(c, r) = 0;
        }
}

QString MettreEnTirets(const QString& word) { return Services::MettreEnTirets(word); }

QString MettreEnMajuscules(const QString& text, int mode) { return Services::MettreEnMajuscules(text, mode); }

int NombreDeLettres(const QString& text)
{
    return static_cast<int>(MettreEnMajuscules(text, Services::TypeAccents).toUcs4().size());
}
}
