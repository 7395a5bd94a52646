#pragma once
// What the word-entry window asks of the other windows and of the document
// code. Each call is one small function so that the windows built later are
// wired here without touching the word-entry window.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QWidget;

namespace Navigation {

// The windows the word-entry window leads to.
enum class Cible { Aucune, Quelvine, MotCroise, MotMystere, Anagrammes, Jeu, Accueil, APropos, Preferences, Aide };

// Shows the puzzle windows (created on first use).
void ouvrirFenetreQuelvine();
void ouvrirFenetreMotCroise();
void ouvrirFenetreMotMystere();
void ouvrirFenetreAnagrammes();
// Shows the play window as the user left it.
void ouvrirFenetreJeu();
// Shows the start window again (closing a main window).
void afficherAccueil();
// The about box, the preferences dialog, the help window (modal).
void afficherAPropos();
void afficherPreferences();
void afficherAide();

// The last window asked for and the number of requests.
Cible derniereCible();
int nombreDeDemandes();
void oublierDemandes();
// Tests: while an observer is set, requests go to it instead of the windows.
using Observateur = std::function<void(Cible)>;
void setObservateur(Observateur observateur);

// Documents.
// Saves the word table as a document of the kind ("Type1"), or the puzzle
// that a hidden puzzle window holds in its place, with the table
// (FenetrePuzzle::typeDocumentTenu); with sousNom, through the save dialog.
// True when the document was written.
bool enregistrerFichierQuVi(const QString& typeFichier, bool sousNom);
// The shared save prompt ("Oui", "Non", "Annuler"): false after "Annuler",
// and after a "Oui" whose save did not happen. Sets Services::NePasQuitter.
// "Oui" saves the document of the kind, or the puzzle that a hidden puzzle
// window holds in place of the word list (FenetrePuzzle::typeDocumentTenu).
bool sauverAvantChangement(QWidget* fenetre, const QString& typeFichier);
// A new word list replaces the one the puzzles were made from (Nouveau,
// another document read into the word entry, a list given up with "Non"):
// the puzzle windows close without a question and the game held ends, so
// that no grid of the earlier list is shown, printed or saved with the new
// one. The caller has asked about the unsaved work.
void abandonnerPuzzles();

// The word table is about to take the rows `nouvelles` (a row deleted, the
// table built again from the text). A puzzle held by a puzzle window whose
// words all keep a row follows them: true. One that would lose a word is
// another list's grid: it is asked about when it has unsaved changes
// (FenetrePuzzle::avantDeChangerLaListe), then given up as after a new list
// (abandonnerPuzzles): true, and the caller changes the table. "Annuler":
// false, and the caller changes nothing. `modifie`: the command is itself an
// unsaved change (it rewrites the text), asked about as one.
bool avantDeChangerLaListe(const QVector<QStringList>& nouvelles, QWidget* fenetre, bool modifie = false);
// The word table has changed from the rows `avant` (sorted, a row dragged or
// deleted, built again): the puzzle held follows its words to their new rows
// (its row numbers and those of its lists), so that each of its words is
// shown, printed, copied, saved and played with its own clue. A puzzle that
// lost a word all the same is given up as after a new list.
void apresChangementDeLaListe(const QVector<QStringList>& avant);

}  // namespace Navigation
