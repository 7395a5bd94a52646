#include "app/ui/Cablage.h"
#include "crossword/ui/NavigationMCr.h"
#include "documents/ui/ChargementDocument.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "quelvine/ui/NavigationQuelvine.h"

void inscrireFenetres()
{
    NavigationQuelvine::enregistrerAupresDesListes();
    FntrPlacementMotMystere::inscrireAupresDesListes();
    NavigationMCr::enregistrerAupresDesListes();
    // Opening a document (start window, File > Open, the desktop) fills the windows.
    Documents::inscrireChargement();
}
