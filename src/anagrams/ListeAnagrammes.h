#pragma once
// The anagram list: one row per word of the word table, made of the word's
// anagram, its blanks, its clue and, as the solution, the word itself. Pure
// routines over text tables; the anagram window (anagrams/ui/FntrAnagrammes.h)
// shows the list and calls them.
#include <QString>
#include <QStringList>
#include <QVector>
#include "platform/TextTableModel.h"

class Random;

namespace Anagrammes {

// Columns of a row of the anagram list.
enum ColonneAnagrammes : int {
    kColAnagramme = 0,   // the anagram
    kColTirets = 1,      // the blanks of the solution (never seen on screen, copied and printed)
    kColDefinition = 2,  // the clue when it differs from the word, else empty
    kColSolution = 3,    // the word as typed, shown in italics
    kNbColonnes = 4
};

// The word-table column shown as the anagram: random or alphabetical.
inline constexpr qint64 kTypeAleatoire = 7;
inline constexpr qint64 kTypeAlphabetique = 8;

// The column widths of the list: anagram, blanks, clue; the solution takes
// what is left.
inline constexpr char16_t kLargeursAvecDefinitions[] = u"30%,0%,40%";
inline constexpr char16_t kLargeursSansDefinitions[] = u"50%,0%,0%";
QString largeursColonnes(bool vraiesDefinitions);
// The same text with the remaining width given to the last column as well
// ("30%,0%,40%,30%"), for list boxes that hide a column left without a width.
QString largeursCompletes(bool vraiesDefinitions);

// The column headings: "Anagramme", a single space, "Définition", "Solution".
QStringList entetes();

// Whether a clue is shown: it differs from its word, letter case ignored and
// nothing trimmed (an empty clue differs from any word).
bool definitionDiffere(const QString& mot, const QString& definition);

// The rows made from the first nbMots rows of the word table, in table order,
// and whether at least one clue differs from its word. nbMots is held within
// 0 and the table's row count. The anagram is the table's cell of column
// typeAnagramme; when that cell is empty but the word is not (a table made
// without its anagram columns), the anagram is computed from the word:
// shuffled with rnd for the random column, sorted for any other.
struct ListeConstruite {
    QVector<QStringList> lignes;
    bool vraiesDefinitions = false;
};
ListeConstruite construireListe(const TextTableModel& table, int nbMots, qint64 typeAnagramme, Random& rnd);

// Gives the listed rows (any order, duplicates and rows outside the list
// ignored) a new random anagram of the letters already in their anagram cell.
// Returns the number of rows changed.
int melangerLignes(TextTableModel& liste, const QVector<int>& lignes, Random& rnd);

// Removes the listed rows (any order, duplicates and rows outside the list
// ignored); the other rows keep their order. Returns the number removed.
int supprimerLignes(TextTableModel& liste, const QVector<int>& lignes);

// The list as clipboard text: per row, in list order, the anagram, a tab and
// the blanks, then a tab and the clue when vraiesDefinitions, then a line
// feed. No heading; an empty list gives the empty text.
QString texteCopie(const QVector<QStringList>& lignes, bool vraiesDefinitions);

// The list's table: four columns with their headings; the solution column is
// drawn in italics (the view's font with the italic attribute only).
class TableAnagrammes : public TextTableModel {
    Q_OBJECT
public:
    explicit TableAnagrammes(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role) const override;
    // Whether a cell carries the italic attribute.
    static bool celluleItalique(int colonne) { return colonne == kColSolution; }
};

} // namespace Anagrammes
