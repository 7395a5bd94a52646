#pragma once
// Which document a save writes when unsaved work is about to be dropped (a
// quit, a new list, another document opened) from any main window.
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

} // namespace Documents
