#pragma once
// The crossword in the shared grid and word arrays of Services:
//
// Cells of Services::ContenuCase (column, row), letters in columns and rows
// 2..NbCasesHoriz / 2..NbCasesVert, column 1 and row 1 for number cells:
//   -1 outside the grid, 0 empty,
//   1 empty beside a letter of a down word, 2 empty above or below a letter of
//   an across word, 3 empty beside both or just after the last letter of a word,
//   33..3999 a letter (its Unicode code point),
//   4000 + h the number cell of across word h (left of its first letter),
//   5000 + v the number cell of down word v (above its first letter),
//   (4000 + h) * 10000 + 5000 + v both at once.
// Word index k of MotRetenu, MotRetenuIndex and CoordMot: across word h at
// k = h (1..150), down word v at k = 150 + v (151..300); CoordMot(k, 0..2) is
// the column and row of the first letter and the word's number.
#include <QString>
#include <QStringList>

namespace MotsCroises {

inline constexpr int kHors = -1;
inline constexpr int kVide = 0;
inline constexpr int kMarqueVert = 1;    // beside a down word
inline constexpr int kMarqueHoriz = 2;   // above or below an across word
inline constexpr int kMarqueDouble = 3;  // both, or after the end of a word
inline constexpr int kLettreMin = 33;
inline constexpr int kLettreMax = 3999;
inline constexpr int kBaseHoriz = 4000;
inline constexpr int kBaseVert = 5000;
inline constexpr int kBaseCombinee = 40000000;

inline constexpr int kHorizontal = 1;
inline constexpr int kVertical = 2;

// Capacities: words per direction and rejected words, as documents store them.
inline constexpr int kMaxMotsDirection = 150;
inline constexpr int kMaxRejetes = 300;
// Last column or row index of the grid matrix in which a letter may lie.
inline constexpr int kDerniereCaseLettre = 30;

inline bool estLettre(int code) { return code >= kLettreMin && code <= kLettreMax; }
inline bool estNumeroHoriz(int code) { return code > kBaseHoriz && code <= kBaseHoriz + 999; }
inline bool estNumeroVert(int code) { return code > kBaseVert && code <= kBaseVert + 999; }
inline bool estNumeroCombine(int code) { return code > kBaseCombinee + 5000; }
// Across and down word numbers of a combined number cell.
inline int horizDuCombine(int code) { return code / 10000 - kBaseHoriz; }
inline int vertDuCombine(int code) { return code % 10000 - kBaseVert; }
inline int codeCombine(int h, int v) { return (kBaseHoriz + h) * 10000 + kBaseVert + v; }

// Word index of across word h and down word v.
inline int indexHoriz(int h) { return h; }
inline int indexVert(int v) { return kMaxMotsDirection + v; }

// Writes one word into the grid, or records it as rejected (place false).
// lettres: the word's letters as placed, one cell per code point; mot: the
// word as typed; n: number of letters; (colonne, ligne): first letter;
// direction: kHorizontal or kVertical; ligneTable: its row in the word table.
// Checks no fit rule (that is the composer's), but never goes past a
// capacity: an across or down word beyond 150 is recorded as rejected, and a
// rejected word beyond 300 is not recorded at all.
void PlacerMot(const QString& lettres, const QString& mot, int n, int colonne, int ligne, int direction,
               bool place, int ligneTable);

// The hidden-word mark of a cell (Services::CouleurCasesMoCr). Its element
// access cannot hand out a reference into a vector of Booleans, so the
// crossword reads and writes it through these two. Outside the matrix: false,
// and writing does nothing.
bool MarqueCache(int c, int r);
void SetMarqueCache(int c, int r, bool marque);

// Labels of the words. Across word h: h in decimal. Down word v by numbering
// scheme: 1 v, 2 v + nbHoriz, 3 letters A..Z, AA..AZ, BA... (the column
// names of a spreadsheet), any other scheme none.
QString LibelleHoriz(int h);
QString LibelleVert(int v, int numeration, int nbHoriz);

// A word as blanks: one "_" per character above code 32, characters kept
// apart by a space ("abc" -> "_ _ _"; a space inside gives three spaces).
QString TiretsMoCr(const QString& mot);

// The four lines of the statistics (entered words, across, down, kept share
// in per cent, rounded half up), joined by eol; empty when nbEntree < 1.
QString TexteStatistiques(int nbEntree, int nbHoriz, int nbVert, const QString& eol);
// The kept share: (h + v) * 100 / n rounded half up; 0 when n < 1.
int PourcentageRetenus(int nbEntree, int nbHoriz, int nbVert);

} // namespace MotsCroises
