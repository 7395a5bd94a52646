#pragma once
// Base of the three puzzle windows (Quelvine grid, crossword, mystery word):
// what they share about the document they hold. The title names the file
// that a plain Save writes; a new puzzle is held by no file, so its title is
// the window's name alone until it is saved.
#include <QString>
#include <functional>
#include "app/ui/FenetrePrincipale.h"

class FenetrePuzzle : public FenetrePrincipale {
    Q_OBJECT
public:
    // nomFenetre: the window's name in the current language
    // (Services::NomFenetre1 to 3); typeFichier: the kind of its document
    // ("Type2" to "Type4").
    FenetrePuzzle(QSize designSize, std::function<QString()> nomFenetre, QString typeFichier);

    // The window's name, followed by the file that a plain Save writes.
    void titrer();
    // The window starts a new puzzle (a blank grid, a grid of another size, a
    // new mystery word): no file holds it any more, and the title says so.
    void nouveauPuzzle();
    // A control of the window is about to empty its puzzle (a new blank
    // grid, a grid of another size). A finished puzzle (`fini`) with unsaved
    // changes is asked about first, with the question of the window's other
    // commands, « Enregistrer les modifications ? »: true to go on ("Oui"
    // with the puzzle saved, or "Non", after which its changes are given
    // up), false to leave the puzzle as it is ("Annuler", or a "Oui" whose
    // save was cancelled or failed). Nothing unsaved, or nothing finished:
    // true without a question.
    bool demanderAvantVider(bool fini);

protected:
    // The window's document when it opens: the puzzle of the document just
    // read (duFichierOuvert), or a new puzzle that no file holds. The caller
    // titles the window once the rest of its opening is done.
    void prendreDocument(bool duFichierOuvert);
    // Shown again after a new word list or a save meanwhile: titled again.
    void showEvent(QShowEvent* event) override;

private:
    std::function<QString()> nomFenetre_;
    QString typeFichier_;
};
