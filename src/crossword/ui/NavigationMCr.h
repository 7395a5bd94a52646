#pragma once
// Every call that the crossword window makes into other windows, dialogs and
// document routines, one small function each, so that each call site has one
// place to be wired to its window or routine. Every call is noted in
// journal(); those whose window or routine is not part of the program yet do
// the least that keeps the crossword usable (said for each below).
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace NavigationMCr {

// The calls made, in order ("montrerEntreeMots", "ouvrirFichier:/chemin",
// ...), for the tests.
QStringList& journal();

// Other main windows, shown (created on first use).
void montrerEntreeMots();
void nouveauFichierEntree();
void montrerQuelvine();
void montrerMotMystere();
void montrerAccueil();
void montrerAPropos();
void montrerPreferences();           // Services::FenetreParent set by the caller
void montrerJeu();
void verifierMiseAJour();

// The mode key of the lists window, the list routines and the preferences
// (Services::FenetreParent).
void definirFenetreParent(const QString& mode);
QString fenetreParent();

// The list preparation that ends a composition or a reading: the down words,
// the across words, then their validation, which enables "Imprimer" and makes
// it the default button.
void preparerListes();
// Tells the lists and the preferences how to reach the crossword window (done
// by the window when it is made, and meant to be done once at start-up too,
// so that a crossword document read before the window exists still ends
// with "Imprimer" enabled).
void enregistrerAupresDesListes();
void montrerListes();
void fermerListes();
// Clues typed in the lists window and not validated, before a command that
// would drop them: asked about as when the lists window is left; false after
// "Annuler". Not noted in the journal.
bool demanderDefinitions();
// A clue typed in the lists window of the crossword and not validated. Not
// noted.
bool definitionsTapees();
// The lists window of the crossword closes with the window. Not noted.
void fermerListesDuPuzzle();
// The word-table row of across (horizontal) or down word `numero` as the
// lists hold it; -1 when there is none.
int ligneTableMot(bool horizontal, int numero);

// The crossword print-options dialog. Until it is there: the dialog's
// first-opening defaults (title from the document name when empty, answer
// page on, black and white off), then the window's page printing at once.
void montrerOptionsImpression();

// Documents.
// The save prompt "Enregistrer les modifications ?" with "Oui", "Non" and
// "Annuler": sets NePasQuitter false, then "Oui" saves; true to go on; false
// after "Annuler" or when the save asked for did not happen (NePasQuitter true).
bool sauverAvantChangement(QWidget* fenetre, const QString& typeDocument);
// Writes the current document of the kind (through the save dialog when
// avecDialogue); true when written. Noted in the journal.
bool enregistrerDocument(const QString& typeDocument, bool avecDialogue);
// The open dialog with plain text and the four document types; empty when cancelled.
QString choisirFichierAOuvrir(QWidget* parent);
// A chosen file goes to the document reader or to the importer by its name.
void ouvrirFichier(const QString& chemin);
// The preference files, after a confirmed page setup.
void ecrirePreferences();

// A picture of the application ("BtnEntree2"...); a null image when missing.
QImage image(const QString& nom);

// The colour picker on a colour with a prompt; nothing when cancelled.
std::optional<QColor> choisirCouleur(const QColor& couleur, const QString& invite, QWidget* parent);
// Tests answer the colour picker instead of the user (an empty function: the real picker).
using ReponseCouleur = std::function<std::optional<QColor>(const QColor& couleur, const QString& invite)>;
void setReponseCouleur(ReponseCouleur r);

} // namespace NavigationMCr
