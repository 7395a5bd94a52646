#include "auxiliary/ui/NavigationAccueil.h"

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
    // The word-entry window plugs in here:
    //   FntrEntreeMots* w = FntrEntreeMots::instance();
    //   w->NouveauFichier();
    //   w->show();
    //   return true;
    return false;
}

void setOuvrirNouvelleListe(std::function<bool()> routine)
{
    remplacante() = std::move(routine);
}

}
