#pragma once
#include <QString>
#include <optional>

namespace quelvine {

// The placement statistics of the Quelvine window's text area, from the shared
// state: words entered, words placed, free cells (or, once a quelvine is set,
// the same count under its own label) and the share of the entered words that
// were placed, rounded to the nearest whole percent (halves upward). Four lines
// joined by line ends, none after the last. No text (the area keeps its own)
// while no word is entered.
std::optional<QString> TexteStatistiques();

} // namespace quelvine
