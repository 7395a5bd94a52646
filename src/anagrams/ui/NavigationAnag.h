#pragma once
// What the anagram window reaches in the rest of the program: the other main
// windows, the document writer and the save prompt, the about box and the
// preferences dialog. Each call site of the anagram window goes through one of
// these small functions, so that the windows can be wired in one place.
#include <QString>
#include <functional>

class QWidget;

namespace NavigationAnag {

// Show the target window (its single instance, created when needed) and bring
// it to the front. Each returns true when the window is on the screen; the
// anagram window stays open otherwise.
//   afficherEntreeMots:  FntrEntreeMots::instance(), shown (it was hidden)
//   afficherQuelvine:    FntrPlacementQuelvine::instance(), shown
//   afficherMotCroise:   FntrPlacementMotCroise::instance(), shown
//   afficherMotMystere:  FntrPlacementMotMystere::instance(), shown
bool afficherEntreeMots();
bool afficherQuelvine();
bool afficherMotCroise();
bool afficherMotMystere();

// Services::EnregistrerFichierQuVi(typeFichier, demanderFichier): saves the
// document of that kind ("Type1": the word list). Returns true when a file
// was written; a cancelled dialog or a failure gives false.
bool enregistrerDocument(const QString& typeFichier, bool demanderFichier);

// Services::SauverAvantChangement(fenetre, typeFichier): the question
// "Enregistrer les modifications ?" with "Oui", "Non", "Annuler". Returns
// true when the command may go on ("Non", or "Oui" with a successful save);
// "Annuler", or "Oui" whose save was cancelled or failed, gives false and
// sets Services::NePasQuitter. Until the document writer is wired, "Oui"
// saves nothing and so counts as "Annuler": nothing is ever lost.
bool sauverAvantChangement(QWidget* fenetre, const QString& typeFichier);

// The about box FntrAPropos and the preferences dialog FntrPreferences
// (their single instances, shown).
void afficherAPropos();
void afficherPreferences();

// Tests (and the wiring): replaces a routine; an empty function restores the
// built-in one.
struct Routines {
    std::function<bool()> entreeMots;
    std::function<bool()> quelvine;
    std::function<bool()> motCroise;
    std::function<bool()> motMystere;
    std::function<bool(const QString& typeFichier, bool demanderFichier)> enregistrer;
    std::function<bool(QWidget* fenetre, const QString& typeFichier)> sauverAvantChangement;
    std::function<void()> aPropos;
    std::function<void()> preferences;
};
void setRoutines(const Routines& routines);

} // namespace NavigationAnag
