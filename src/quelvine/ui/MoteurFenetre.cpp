#include "quelvine/ui/MoteurFenetre.h"
#include <cmath>
#include "app/Services.h"
#include "app/Textes.h"

using namespace Services;

namespace MoteurFenetre {

bool Composer(const Rappels& rappels)
{
    // Until the generator is wired in: one attempt that places nothing.
    for (int x = 1; x <= NbCasesHoriz; ++x)
        for (int y = 1; y <= NbCasesVert; ++y)
            if (ContenuCase(x, y) != -1)
                ContenuCase(x, y) = 0;
    NbMotsRetenus = 0;
    NbMotsRejetes = 0;
    NbCasesLibres = NbCasesHoriz * NbCasesVert - NbCasesReservees;
    if (rappels.finTentative)
        rappels.finTentative();
    if (rappels.annulation)
        rappels.annulation();
    if (rappels.repeindre)
        rappels.repeindre();
    return false;
}

bool RemplirCasesLibres()
{
    const QList<uint> lettres = QuelvineMaj.toUcs4();
    if (lettres.size() != NbCasesLibres)
        return false;
    int a = 1;
    for (int r = 1; r <= NbCasesVert; ++r)
        for (int c = 1; c <= NbCasesHoriz; ++c)
            if (ContenuCase(c, r) == 0 && a <= lettres.size()) {
                ContenuCase(c, r) = static_cast<int>(lettres.at(a - 1));
                if (!QuelvineAlea && CoordQuelvine.inBounds(a, 1)) {
                    CoordQuelvine(a, 0) = c;
                    CoordQuelvine(a, 1) = r;
                }
                ++a;
            }
    return true;
}

QStringList Verifier() { return {}; }

QString TexteStatistiques()
{
    if (NbMotsEntree < 1)
        return QString();
    const int pc = static_cast<int>(std::lround(NbMotsRetenus * 100.0 / NbMotsEntree));
    QStringList l;
    l << TexteStats1() + QString::number(NbMotsEntree);
    l << TexteStats3() + QString::number(NbMotsRetenus);
    l << (Quelvine.isEmpty() ? TexteStats4() : TexteStats8()) + QString::number(NbCasesLibres);
    l << TexteStats2() + QString::number(pc) + QLatin1Char('%');
    return l.join(QLatin1Char('\n'));
}
}
