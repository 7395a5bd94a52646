#pragma once
#include <QString>
#include <vector>
#include "quelvine/GrilleControle.h"

namespace quelvine {

// One unintended occurrence of a short placed word in the finished grid.
struct MotFantome {
    QString mot;      // the word's letter form followed by the label of its reading direction ("  --> E")
    int colonne = 0;  // cell of the occurrence's first letter, in the direction of reading
    int ligne = 0;
    bool operator==(const MotFantome&) const = default;
};

// What the grid verification found, in recording order: by placed word, then
// by reading direction (E, O, S, N, NE, SO, SE, NO), then by line, then along
// the line. The list is not bounded.
struct ResultatVerification {
    std::vector<MotFantome> fantomes;

    // No unintended occurrence: the grid is correct.
    bool grilleCorrecte() const { return fantomes.empty(); }
    // The text of the report window: one line per occurrence, the word with its
    // label, four spaces, "(column;row)" and a line end (the last line too).
    QString texteRapport() const;
};

// Labels appended to the word, by reading direction in search order.
inline constexpr int kNbDirectionsVerifiees = 8;
QString etiquetteDirection(int ordre);  // ordre 0..7: E, O, S, N, NE, SO, SE, NO

// Searches the grid of the shared state (Services::ContenuCase, 1..NbCasesHoriz x
// 1..NbCasesVert) for every placed word whose letter form
// (Services::MotRetenuPourVerif(1..NbMotsRetenus)) has 1 to 5 letters, in the
// eight reading directions. An occurrence through whose first and last cells
// one placed word runs (the same number in one layer of couches) is accounted
// for; every other one is recorded. Reserve cells (-1) and cells without a
// letter (0) break a line. Letters that differ only in case match: a player
// reads them as the same word. Changes nothing.
ResultatVerification verifierGrille(const GrilleControle& couches);

} // namespace quelvine
