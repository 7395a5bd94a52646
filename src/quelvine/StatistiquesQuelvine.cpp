/*
 * Builds the statistics text from the shared placement counts and the localised labels, without
 * changing either.
 */
#include "quelvine/StatistiquesQuelvine.h"
#include <cmath>
#include "app/Services.h"
#include "app/Textes.h"

namespace quelvine {

std::optional<QString> TexteStatistiques()
{
    const int entres = Services::NbMotsEntree;
    // Returning here also keeps the division below from having 0 as its divisor.
    if (entres < 1)
        return std::nullopt;
    const int retenus = Services::NbMotsRetenus;
    // With 3 words placed out of 8 entered, 37.5 is shown as 38.
    const long pourcentage = std::lround(static_cast<double>(retenus) * 100.0 / static_cast<double>(entres));
    const QString libres =
        Services::Quelvine.isEmpty() ? Services::TexteStats4() : Services::TexteStats8();
    return Services::TexteStats1() + QString::number(entres) + QLatin1Char('\n') + Services::TexteStats3() +
           QString::number(retenus) + QLatin1Char('\n') + libres + QString::number(Services::NbCasesLibres) +
           QLatin1Char('\n') + Services::TexteStats2() + QString::number(pourcentage) + QLatin1Char('%');
}

} // namespace quelvine
