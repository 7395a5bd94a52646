#pragma once
// Building the rows of the word table from the text of the word-entry field:
// line by line (a word, then optionally the separator and a clue), or from
// prose through the cleaning chain.
#include <QString>
#include <QStringList>
#include <QVector>

class Random;

namespace EntreeLogique {

// Shortest word that a text line turns into a row, in characters.
inline constexpr int kLongueurMinimaleMot = 3;

// Rows of the table, one per line whose word has 3 characters or more, in text
// order (not sorted). *nbLignes receives the line count of the text (empty
// pieces included; 0 for an empty text).
QVector<QStringList> lignesRecopiees(const QString& texte, Random& hasard, int* nbLignes);

// The words of prose after the cleaning chain, in text order (no duplicate).
QStringList motsExtraits(const QString& texte);

// One row per word, each word its own clue.
QVector<QStringList> lignesDesMots(const QStringList& mots, Random& hasard);

}  // namespace EntreeLogique
