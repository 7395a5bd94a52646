#pragma once
// What the window tests do first, as a user does: a list of words typed in
// the word-entry window, and a Quelvine grid placed from it.
#include <QString>
#include "auxiliary/ui/FntrAccueil_old.h"
#include "entry/ui/FntrEntreeMots.h"
#include "quelvine/ui/FntrDebug.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "app/Services.h"

namespace testsupport {

// Eight words, three of them with a clue.
inline constexpr const char* kMotsTapes = "soleil --> Astre du jour\nnuage --> Il donne la pluie\nmontagne\nriviere\n"
                                          "foret\nprairie\nchemin --> On y marche\nvillage\n";
inline constexpr int kNombreMotsTapes = 8;

// The start window's "Créer une nouvelle grille", then the words typed and
// "Recopier": a list that was never saved.
inline FntrEntreeMots* listeTapee()
{
    FntrAccueil_old::instance()->BevelButton1_Action();
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->setTexte(QString::fromUtf8(kMotsTapes));
    e->BtnRecopier->click();
    return e;
}

// "Placer" with a fixed seed; the free cells get random letters.
inline void placerGrille(FntrPlacementQuelvine* q)
{
    Services::NombreAuHasard.seed(1234);
    q->BtnPlacerQV->click();
    if (FntrMotACacher::exists() && FntrMotACacher::instance()->isVisible()) {
        FntrMotACacher* d = FntrMotACacher::instance();
        d->BtnAleatoire->click();
        d->BtnValiderMotACacher->click();
    }
    if (FntrDebug::exists())
        FntrDebug::instance()->close();
}

} // namespace testsupport
