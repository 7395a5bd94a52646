#pragma once
// Which file a plain Save writes without asking.
//
// A puzzle window (Quelvine grid "Type2", crossword "Type3", mystery word
// "Type4") holds the puzzle of a file only when it was read from that file,
// or saved to it, since the window last started a new puzzle (came back
// blank, emptied its grid, took a new mystery word). A plain Save writes that
// file again without a dialog; a new puzzle goes through the save dialog, so
// that a finished puzzle is never replaced by another one in silence. The
// word list ("Type1") is the one of the open document's file until a new
// list replaces it, which forgets the file (FntrEntreeMots::NouveauFichier).
#include <QString>

namespace Documents {

// The file that a plain Save of the kind ("Type1" to "Type4", letter case
// ignored) writes without a dialog: the open document's file
// (Services::CheminFichierOuvert) when the document has a name, the file
// still exists, its name ends in the kind's extension (letter case ignored)
// and, for a puzzle, the puzzle window's puzzle is the one that file holds.
// Empty when the save goes through the dialog.
QString fichierEnregistrementDirect(const QString& typeFichier);

// The puzzle window of the kind starts a new puzzle: no file holds it.
void nouveauPuzzle(const QString& typeFichier);

// The puzzle window of the kind holds the puzzle of the open document's file
// (just read from it, or just saved to it).
void puzzleDuFichierOuvert(const QString& typeFichier);

} // namespace Documents
