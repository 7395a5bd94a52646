#pragma once
// The window side of saving: the save dialog, the messages, and what the
// windows show after a save. Every main window's Save, Save As and save
// prompt go through here with the kind tag of its document.
#include <QString>
#include "documents/DonneesDocument.h"

class QWidget;

namespace Documents {

// What the word-entry window holds besides the word table: the text of its
// field and its selected sort button (none selected: TriMots::Aucun). Without
// the window: an empty text and the sort the window opens with.
PageEntree pageEntreeCourante();

// Save (sousNom false) or Save As (true) of the document of the kind
// ("Type1" to "Type4"). The save dialog opens in Documents::dossierDeDepart()
// (the document's own folder first) and proposes the document's name, or
// "Sans titre", followed by the kind's extension; a name that does not end in
// the kind's extension (letter case ignored) gets it, whatever full stops it
// holds (asking before it replaces a file). After a
// save the word-entry window is titled with the document's name and every
// main window's "Enregistrer" and "Enregistrer sous..." are disabled; a
// refused save shows its reason in French. True when the file was written.
bool enregistrerDocument(const QString& typeFichier, bool sousNom, QWidget* parent = nullptr);

// The save prompt "Enregistrer les modifications ?" ("Oui", "Non",
// "Annuler") over the window. True to go on: "Non", or "Oui" with the
// document saved. "Annuler", and "Oui" whose save was cancelled or failed,
// give false and set Services::NePasQuitter.
bool sauverAvantChangement(QWidget* fenetre, const QString& typeFichier);

// The question of a puzzle window closed from its title bar: the save prompt
// over the window when its puzzle has unsaved changes
// (Services::DemanderAvantFermer). True when the window may close.
bool demanderAvantFermer(QWidget* fenetre, const QString& typeFichier);

// The text export of the Quelvine grid through the save dialog; a name that
// does not end in ".txt" gets it. A failure shows its reason in French. True
// when the file was written.
bool exporterQuelvine(QWidget* parent = nullptr);

} // namespace Documents
