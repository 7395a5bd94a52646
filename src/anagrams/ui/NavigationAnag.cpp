#include "anagrams/ui/NavigationAnag.h"
#include "anagrams/ui/FntrAnagrammes.h"
#include "documents/InviteEnregistrement.h"
#include "documents/ui/EnregistrementDocument.h"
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
    QWidget* parent = FntrAnagrammes::exists() ? FntrAnagrammes::instance() : nullptr;
    return Documents::enregistrerDocument(typeFichier, demanderFichier, parent);
}

bool sauverAvantChangement(QWidget* fenetre, const QString& typeFichier)
{
    if (remplacantes().sauverAvantChangement)
        return remplacantes().sauverAvantChangement(fenetre, typeFichier);
    // The save goes through enregistrerDocument, so that a replaced writer
    // serves the prompt too; a "Oui" whose save does not happen counts as
    // "Annuler".
    return Services::SauverAvantChangement(
        typeFichier,
        [fenetre](const QString& texte, const QStringList& boutons) { return Dialogs::question(texte, boutons, fenetre); },
        [](const QString& type) { return enregistrerDocument(type, true); });
}

void afficherAPropos()
{
    if (remplacantes().aPropos) {
        remplacantes().aPropos();
        return;
    }
    FntrAPropos::instance()->Show();
}

void afficherPreferences()
{
    if (remplacantes().preferences) {
        remplacantes().preferences();
        return;
    }
    ::afficherPreferences();
}

} // namespace NavigationAnag
