#pragma once
// Every call that the play window makes into other windows and routines,
// one small function each, so that each call site has one place to be wired
// to its window or routine.
#include <QString>
#include <functional>

namespace NavigationJeu {

// Word-entry window: shown in front (created on first use); hidden; reset for
// a new word list (text and word table emptied, file name cleared, no save
// question) and shown.
void montrerEntreeMots();
void masquerEntreeMots();
void nouvelleListeEntree();
// Quelvine window: shown in front (created on first use); hidden when it exists;
// closed when it exists hidden (without bringing up the start window).
void montrerQuelvine();
void masquerQuelvine();
void fermerQuelvineCachee();
// Start window, shown when the play window is closed by its close box.
void montrerAccueil();
// Preferences dialog (built on first use), for the mode key already set.
void montrerPreferences();
// A document chosen in the play window's open dialog: "Kz" names to the
// document reader, any other name to the importer of earlier documents.
void ouvrirDocument(const QString& chemin);

// Tests: while set, each call above is reported by its name ("montrerEntreeMots",
// "ouvrirDocument:" followed by the path, ...) before it does its work.
using Observateur = std::function<void(const QString& appel)>;
void setObservateur(Observateur observateur);
}
