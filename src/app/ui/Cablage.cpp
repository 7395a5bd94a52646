#include "app/ui/Cablage.h"
#include "crossword/ui/NavigationMCr.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "quelvine/ui/NavigationQuelvine.h"

void inscrireFenetres()
{
    NavigationQuelvine::enregistrerAupresDesListes();
    FntrPlacementMotMystere::inscrireAupresDesListes();
    NavigationMCr::enregistrerAupresDesListes();
}
