/*
 * Turns the shared puzzle state and a caller-supplied clue lookup into one plain text, numbered in
 * row order or shuffled.
 */
#include "mystery/TexteMotMystere.h"
#include <QStringList>
#include <algorithm>
#include "app/Services.h"
#include "entry/FormesLettres.h"
#include "platform/Random.h"

namespace MoMy {

QString TexteIndicesMoMy(const DefinitionDuRang& definition, Random& rnd)
{
    const QString finDeLigne = QStringLiteral("\n");
    QString texte = Services::MettreEnTirets(Services::MotMystere, Services::TypeAccents) + finDeLigne + finDeLigne;
    // Taking the smaller of the count and the array's upper bound keeps i inside MotRetenu.
    const int n = std::min(Services::NbMotsRetenus, Services::MotRetenu.ubound());
    if (n < 1)
        return texte;
    if (!Services::SansNumerosMoMy) {
        for (int i = 1; i <= n; ++i)
            texte += QString::number(i) + QStringLiteral(") ") + definition(i) + QLatin1Char('\n');
        return texte;
    }
    QStringList definitions;
    for (int i = 1; i <= n; ++i)
        if (Services::MotRetenu(i).toUcs4().size() >= 2)
            definitions << definition(i);
    // The rows of one letter were dropped above, counted in code points, so the shuffle mixes word
    // clues alone.
    std::shuffle(definitions.begin(), definitions.end(), rnd.engine());
    for (const QString& d : definitions)
        texte += d + QLatin1Char('\n');
    return texte;
}

} // namespace MoMy
