#pragma once
#include <QString>
#include <functional>

class Random;

namespace MoMy {

// The clue text of grid row i as the lists window shows it (the clue, or the
// lone letter of a row that no word crosses).
using DefinitionDuRang = std::function<QString(int i)>;

// The puzzle as plain text for the clipboard: the mystery word as blanks (one
// per letter of its grid column, in the current letter form), an
// empty line, then one line per clue, "i) " and the clue in row order, or,
// without numbers, the clues of the word rows only in a fresh random order.
// Every clue line ends with a line feed.
QString TexteIndicesMoMy(const DefinitionDuRang& definition, Random& rnd);

} // namespace MoMy
