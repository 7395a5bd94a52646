#include "app/ui/Cablage.h"
#include <QRadioButton>
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "printing/ui/ImpressionRappels.h"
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

    // The print buttons of the crossword and mystery-word print options.
    ImpressionRappels::definirImpressionMotsCroises([] { FntrPlacementMotCroise::instance()->ImprimerPageMCr(); });
    ImpressionRappels::definirImpressionMotMystere([] { FntrPlacementMotMystere::instance()->ImprimerPageMoMy(); });
    ImpressionRappels::definirPremieresLettresMotMystere([] {
        return FntrPlacementMotMystere::exists() && FntrPlacementMotMystere::instance()->BtnPremLettre->isChecked();
    });
}
