#pragma once
// The question asked before a command drops a document with unsaved
// changes: "Enregistrer les modifications ?" with "Oui", "Non", "Annuler".
#include <QString>
#include <QStringList>
#include <functional>

namespace Services {

// Asks the question with its buttons and returns the index of the chosen
// one (Dialogs::question has this shape: 0 "Oui", 1 "Non", 2 "Annuler";
// a dialog closed otherwise answers the last button).
using QuestionBoutons = std::function<int(const QString& texte, const QStringList& boutons)>;
// Saves the document of the kind through the save dialog (Save As) and tells
// whether the file was written.
using EnregistrerSous = std::function<bool(const QString& typeFichier)>;

// Clues typed in the lists window and not yet validated
// (Listes::editionsEnAttente) count as unsaved changes everywhere below: a
// "Oui" keeps them in the document before it is saved.
//
// The save prompt. Returns true when the caller may go on: "Oui" with the
// document saved, or "Non". "Annuler", and "Oui" whose save is cancelled or
// fails, return false and set Services::NePasQuitter (which the windows'
// cancel-close handlers return); any other answer leaves it false.
bool SauverAvantChangement(const QString& typeFichier, const QuestionBoutons& question,
                           const EnregistrerSous& enregistrer);

// The question of a quit command: a new command, so an earlier "Annuler" no
// longer counts (NePasQuitter cleared); then, when anything is unsaved
// (ModificationsNonEnregistrees), `demander` runs the save prompt of the
// window. Returns true when the quit may go on: nothing unsaved, "Oui" with
// the document saved, or "Non", after which the changes are given up so that
// no other window of the same quit asks about them again. False after
// "Annuler" or a "Oui" whose save did not happen (NePasQuitter set).
bool DemanderAvantQuitter(const std::function<bool()>& demander);

// The question of a command that replaces the document held (New, Open): a
// new command, so an earlier "Annuler" no longer counts; then, when anything
// is unsaved (ModificationsNonEnregistrees), `demander` runs the save prompt
// of the window. Returns true when the command may go on: nothing unsaved,
// "Oui" with the document saved, or "Non". The changes given up with "Non"
// stay marked unsaved until the document is really replaced (the new list,
// the file read), so that a command stopped later (a cancelled open dialog,
// a refused file) loses nothing.
bool DemanderAvantRemplacer(const std::function<bool()>& demander);

// The question of a close box (or any close from the window manager) of a
// puzzle window: a new command, so an earlier "Annuler" no longer counts;
// then, when the puzzle has unsaved changes (Dirty), `demander` runs the save
// prompt of the window. Returns true when the window may close: nothing
// unsaved, "Oui" with the document saved, or "Non", after which the puzzle is
// given up (Dirty cleared; the word list, which the word-entry window keeps,
// stays marked unsaved). False after "Annuler" or a "Oui" whose save did not
// happen (NePasQuitter set).
bool DemanderAvantFermer(const std::function<bool()>& demander);

}
