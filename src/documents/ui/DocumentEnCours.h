#pragma once
// Which document a save writes when unsaved work is about to be dropped (a
// quit, a new list, another document opened) from any main window, and
// which file the puzzle windows' titles name.
#include <QString>

namespace Documents {

// The kind ("Type1" to "Type4") of the document that the window named
// `nomFenetre` works on (a localised window name, as Services::FenetreParent
// holds it, compared without regard to letter case): its puzzle when that
// puzzle's window holds one that can be saved (the document carries the word
// list as well), else the word list. The play window's grid is the Quelvine
// window's; under any other name, the puzzle of the puzzle window on the
// screen.
QString typeDocumentDeFenetre(const QString& nomFenetre);

// The title of a puzzle window: the name of the file that a plain Save of its
// kind ("Type2" to "Type4") writes without a dialog, followed by the window's
// name ("Repro A.Kz4 — Mot mystère"), the document first as on the rest of
// the desktop; the window's name alone for a new puzzle. (The desktop adds
// the program's name after a title that does not already end with it, so the
// Quelvine window reads "grille.Kz2 — Quelvine", never "Quelvine" twice.)
QString titreFenetrePuzzle(const QString& nomFenetre, const QString& typeFichier);

// Gives each puzzle window that exists its title, after anything that may
// change which file a plain Save writes (a save, a new puzzle, a new list).
void titrerFenetresPuzzle();

} // namespace Documents
