#include "app/ui/Cablage.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "quelvine/ui/NavigationQuelvine.h"

void inscrireFenetres()
{
    NavigationQuelvine::enregistrerAupresDesListes();
    FntrPlacementMotMystere::inscrireAupresDesListes();
}
