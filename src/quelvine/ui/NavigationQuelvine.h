#pragma once
#include <QImage>
#include <QString>
#include <QVector>

class QWidget;

// Every call that the Quelvine window and its dialogs make into other
// windows and shared routines, one small function each, so that each call
// site has one place to be wired to its window or routine.
namespace NavigationQuelvine {

// Word-entry window: shown, and emptied for a new word list.
void montrerEntreeMots();
void nouveauFichierEntree();
// Crossword and mystery-word windows, shown (created on first use).
void montrerMotsCroises();
void montrerMotMystere();
// The start window, shown when the Quelvine window is closed by its close box.
void montrerAccueil();
void montrerAPropos();
void montrerPreferences();
// Lists window: shown, closed, and the retained words' rows of the word
// table in print order.
void montrerListes();
void fermerListes();
// Clues typed in the lists window and not validated, before a command that
// would drop them: asked about as when the lists window is left; false after
// "Annuler".
bool demanderDefinitions();
// A clue typed in the lists window of the grid and not validated.
bool definitionsTapees();
// The lists window of the grid closes with the window.
void fermerListesDuPuzzle();
QVector<int> lignesMotsRetenus();
// The list preparation that ends a placement: rejected list, retained list,
// then their validation (which enables and defaults "Imprimer").
void preparerListes();
// Tells the lists how to make this window printable and show the list font.
void enregistrerAupresDesListes();
// Play window: the current grid's words loaded, a new game, shown.
void jouer();

// Document routines.
// The save prompt: true to go on, false after "Annuler".
bool sauverAvantChangement(QWidget* fenetre, const QString& typeDocument);
// Returns true when the document was written.
bool enregistrerDocument(const QString& typeDocument, bool sousNouveauNom);
void exporterQuelvine();
void ouvrirDocument(const QString& chemin);
void importerAncienFichier(const QString& chemin);

// Dialog placement in the shared main-window rectangle.
void centrerFenetreDialogue(QWidget* fenetre);
// Pictures of the application.
QImage image(const QString& nom);
}

namespace NavigationQuelvine {
// Writes the preference files (after a confirmed page setup).
void ecrirePreferences();
}
