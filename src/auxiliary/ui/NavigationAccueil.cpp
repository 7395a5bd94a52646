/*
 * Forwards a new-list request to the word-entry window, unless a non-empty replacement routine has
 * been set, which then answers alone.
 */
#include "auxiliary/ui/NavigationAccueil.h"
#include "entry/ui/FntrEntreeMots.h"

namespace Accueil {

namespace {
std::function<bool()>& remplacante()
{
    static std::function<bool()> r;
    return r;
}
}

bool ouvrirNouvelleListe()
{
    if (remplacante())
        return remplacante()();
    return FntrEntreeMots::ouvrirNouvelleListe();
}

void setOuvrirNouvelleListe(std::function<bool()> routine)
{
    remplacante() = std::move(routine);
}

}
