#pragma once
// What the word-entry window asks of the other windows and of the document
// code. Each call is one small function so that the windows built later are
// wired here without touching the word-entry window.
#include <QString>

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
// The about box, the preferences dialog, the help window.
void afficherAPropos();
void afficherPreferences();
void afficherAide();

// The last window asked for, and a count of requests (what tests observe while
// some windows do not exist yet).
Cible derniereCible();
int nombreDeDemandes();
void oublierDemandes();

// Documents.
// Saves the word table as a document ("Type1"); with sousNom, through the save dialog.
void enregistrerFichierQuVi(const QString& typeFichier, bool sousNom);
// The shared save prompt ("Oui", "Non", "Annuler"); false when answered "Annuler".
bool sauverAvantChangement(QWidget* fenetre, const QString& typeFichier);
// Reads a current document / imports an earlier document or a plain text.
void ouvrirFichierQuVi(const QString& chemin);
void importerAncienFichier(const QString& chemin);

}  // namespace Navigation
