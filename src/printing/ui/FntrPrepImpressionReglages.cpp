#include "printing/ui/FntrPrepImpressionReglages.h"
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/FntrPrepImpressionAnag.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"

namespace ReglagesImpression {

bool premierDialogue()
{
    // The dialog being created already counts as existing.
    const int existants = int(FntrPrepImpression::exists()) + int(FntrPrepImpressionAnag::exists()) +
                          int(FntrPrepImpressionMCr::exists()) + int(FntrPrepImpressionMoMy::exists());
    return existants <= 1;
}

}
