/*
 * Sends each request of the anagram window either to a replacement function or to the built-in
 * action. Except for setRoutines, the public functions first look in one shared table; when their
 * entry is set, it takes over the whole request and the built-in path is skipped. The table starts
 * out empty, so nothing has to be installed beforehand.
 */
#include "anagrams/ui/NavigationAnag.h"
#include "entry/ui/FntrEntreeMots.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "app/Services.h"
#include "app/ui/Fenetres.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "preferences/ui/AppliquerPreferences.h"
#include "app/Textes.h"
#include "platform/ui/Dialogs.h"

namespace NavigationAnag {

namespace {
Routines& remplacantes()
{
    static Routines r;
    return r;
}
}

// Overwrites the whole table, so setting a single member also drops replacements installed
// earlier; an empty Routines brings back all the built-in actions.
void setRoutines(const Routines& routines) { remplacantes() = routines; }

bool afficherEntreeMots()
{
    if (remplacantes().entreeMots)
        return remplacantes().entreeMots();
    return FntrEntreeMots::montrer();
}

bool afficherQuelvine()
{
    if (remplacantes().quelvine)
        return remplacantes().quelvine();
    montrerFenetre<FntrPlacementQuelvine>();
    return true;
}

bool afficherMotCroise()
{
    if (remplacantes().motCroise)
        return remplacantes().motCroise();
    montrerFenetre<FntrPlacementMotCroise>();
    return true;
}

bool afficherMotMystere()
{
    if (remplacantes().motMystere)
        return remplacantes().motMystere();
    montrerFenetre<FntrPlacementMotMystere>();
    return true;
}

bool enregistrerDocument(const QString& typeFichier, bool demanderFichier)
{
    if (remplacantes().enregistrer)
        return remplacantes().enregistrer(typeFichier, demanderFichier);
    // Services::EnregistrerFichierQuVi(typeFichier, demanderFichier) plugs in here.
    return false;
}

bool sauverAvantChangement(QWidget* fenetre, const QString& typeFichier)
{
    if (remplacantes().sauverAvantChangement)
        return remplacantes().sauverAvantChangement(fenetre, typeFichier);
    // Services::SauverAvantChangement(fenetre, typeFichier) plugs in here;
    // meanwhile the same question, with the save through enregistrerDocument.
    const Dialogs::Reponse r = Dialogs::questionOuiNonAnnuler(Services::MsgEnregistrer(), false, fenetre);
    // Cleared first so that an earlier refusal does not linger. "Annuler" matches neither test
    // below, so continuer stays false and the flag is set again.
    Services::NePasQuitter = false;
    bool continuer = r == Dialogs::Reponse::Non;
    if (r == Dialogs::Reponse::Oui)
        continuer = enregistrerDocument(typeFichier, true);
    if (!continuer)
        Services::NePasQuitter = true;
    return continuer;
}

void afficherAPropos()
{
    if (remplacantes().aPropos) {
        remplacantes().aPropos();
        return;
    }
    FntrAPropos::instance()->Show();
}

// The built-in call needs its leading :: to reach the global function; without it this function
// would call itself endlessly.
void afficherPreferences()
{
    if (remplacantes().preferences) {
        remplacantes().preferences();
        return;
    }
    ::afficherPreferences();
}

} // namespace NavigationAnag
