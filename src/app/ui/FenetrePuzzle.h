#pragma once
// Base of the three puzzle windows (Quelvine grid, crossword, mystery word):
// what they share about the document they hold. The title names the file
// that a plain Save writes; a new puzzle is held by no file, so its title is
// the window's name alone until it is saved.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include "app/ui/FenetrePrincipale.h"
#include "lists/Listes.h"

class QWidget;

// Where the bottom bar of the puzzle windows starts, in their design
// coordinates: below the "Placer" and "Imprimer" buttons, above the row of
// the four 48-pixel icons that lead to the other windows.
inline constexpr int kDebutBarreDuBas = 688;
// The smallest content area of a puzzle window: 94 pixels lower than its
// design, taken from the sample of the list font, which gives them up first
// (the controls below it move up, the grid gets smaller), so that a window
// under a 768-pixel screen's title bar, menu bar and panel shows all of it.
inline constexpr int kHauteurMinimalePuzzle = 656;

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

    // The puzzle that the shared grid holds, and the window that holds it:
    // the puzzle window that last opened or was shown, while it is open,
    // shown or hidden (the Quelvine window hidden behind the play window
    // holds its grid). None once a new word list has given it up
    // (abandonnerPuzzles), until a puzzle window opens again.
    static FenetrePuzzle* puzzleTenu();
    // A new word list replaces the document (Nouveau, another document read
    // into the word entry, a list given up with "Non"): the grids made from
    // the list it replaces are given up with it. Every puzzle window, hidden
    // (by its Nouveau or behind the play window) or shown, closes without a
    // question (the caller has asked about the unsaved work), so that none
    // of them shows, prints, copies or saves its grid with the new list: the
    // next one opens on an empty grid of the size last chosen in it.
    static void abandonnerPuzzles();
    // The kind of document that a save prompt of a window other than a
    // puzzle window (the word entry, the anagrams) writes when it would
    // otherwise write `typeListe` (the word list): the puzzle held, when its
    // window holds one that can be saved, so that the saved file opens on
    // that puzzle; else `typeListe`.
    static QString typeDocumentTenu(const QString& typeListe);
    // Every way to the puzzle window of the kind `typeCible` ("Type2" to
    // "Type4") from a window that is not the puzzle held (the word entry
    // however it was reached, the anagrams, the play window) goes through
    // here first. The puzzle held, when it is another window's, is about
    // to be replaced (the shared grid is that window's): with unsaved
    // changes (clues typed in its lists window included) it is asked about
    // first, « Enregistrer les modifications ? » over `parent`. "Oui" saves
    // it as its own kind and "Non" gives it up (the word list, which stays,
    // keeps its unsaved mark); both go on: the held window closes, and a
    // window of the target kind left with an earlier puzzle closes too, so
    // that the target opens on a new puzzle. "Annuler", or a "Oui" whose
    // save is cancelled or fails, gives false and leaves the puzzle, its
    // windows and its unsaved changes as they were. The puzzle window of
    // that kind holding the grid, or nothing held: true at once, nothing
    // asked or closed.
    static bool avantDeMontrer(const QString& typeCible, QWidget* parent);

    // The kind of the puzzle that the shared grid holds (puzzleTenu), as its
    // lists name it; Aucun when none is held.
    static Listes::Mode modePuzzleTenu();
    // The word entry is about to give the word table the rows `nouvelles` (a
    // row deleted, the table built again from the text) while a puzzle
    // window holds its grid. When every word of that puzzle keeps a row
    // (the same word, wherever it stands), the puzzle follows its words:
    // Suit. When a word would have none, the grid is another list's and goes,
    // as after a new list: with unsaved changes (clues typed in its lists
    // window included) it is asked about first, « Enregistrer les
    // modifications ? » over `parent`; "Oui" saves it with the list as it is
    // now, "Non" gives its changes up; then Abandonne, and the caller gives
    // the puzzles up (Navigation::abandonnerPuzzles) before it changes the
    // table. "Annuler", or a "Oui" whose save is cancelled or fails: Annule,
    // and the caller leaves the table, the grid and its windows as they were.
    // `modifie`: the caller's command is itself an unsaved change, not yet
    // made (a swap of the text): asked about as when the puzzle has one.
    enum class SuiteListe { Suit, Abandonne, Annule };
    static SuiteListe avantDeChangerLaListe(const QVector<QStringList>& nouvelles, QWidget* parent,
                                            bool modifie = false);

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
