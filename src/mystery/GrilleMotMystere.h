#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <string>
#include <unordered_map>
#include <vector>
#include "platform/CheckedArray.h"

class Random;

// The mystery-word puzzle: a vertical word of 3 to 30 letters written down one
// column of Services::ContenuCase, each letter crossed by a word of the word
// table laid across its row, or standing alone when no word fits.
//
// Cell codes of Services::ContenuCase for this puzzle (column, row):
//   0            empty, no square;
//   4000 + r     the number cell of row r, just left of the row's first letter;
//   other > 0    a letter cell holding the letter's Unicode code point.
// Columns 1 to NbCasesHoriz and rows 1 to NbCasesVert are in use; the index
// into Services::MotRetenu / MotRetenuIndex is the grid row.
namespace MoMy {

inline constexpr int kCodeNumero = 4000;       // number cell of row r: kCodeNumero + r
inline constexpr int kColonneComposition = 16; // the mystery column while composing
inline constexpr int kMaxLignes = 30;          // rows (letters of the mystery word)
inline constexpr int kMaxColonnes = 30;
inline constexpr int kMaxMotsTable = 400;      // table rows the composition reads
inline constexpr int kMaxCandidats = 30;       // fitting words listed per row

// Whether the cell (col, row) of the shared grid is the number cell of its row.
// Only the exact code 4000 + row counts, so that a letter whose code point is
// 4001 or more can never be taken for a number.
bool EstCaseNumero(int code, int ligne);
// Whether a cell code is a letter (anything from 33 up that is not the row's
// number cell).
bool EstCaseLettre(int code, int ligne);

// Working state of the mystery-word window for composition and the letter
// list; it lives and dies with the window.
struct TravailMoMy {
    // (i, 0) the letter form of table row i - 1 (column Services::NumColonne),
    // (i, 1) the word as typed (column 0), i = 1 to the word count; (i, 0) is
    // empty for the mystery word itself (see AnalyserMots), and composition
    // empties it once word i is placed. Row 0 is never used.
    CheckedArray2<QString> Mot{kMaxMotsTable, 1};
    // [i]: the letters of Mot(i, 0), each case-folded, as code points, made
    // with it by AnalyserMots and emptied with it: where the composition
    // looks for a row's letter, without converting the word at every look.
    std::vector<std::u32string> LettresPliees;
    // Lettre(m): how many table words hold letter m of LettresDuMot (m = 1..30).
    CheckedArray<int> Lettre{kMaxLignes, 0};
    QString LettresDuMot;   // distinct letters of the mystery word, in order
    int NbLettresMoMy = 0;
    int DebutH = 0;         // leftmost column written by the composition (before the shift)
    int FinH = 0;           // rightmost column written by the composition
    // The comparison form (Services::FormeComparable) of each text that the
    // rows of the table and the mystery word hold, by text. AnalyserMots
    // folds a text only when it is not here yet, and keeps the forms of the
    // texts it read: composing again, or counting the letters in another
    // letter form, folds no word a second time.
    std::unordered_map<QString, QString> FormesComparables;
};

// 1-based position of the first occurrence of a letter in a text, compared
// without regard to letter case, counted in code points; 0 when absent.
int PositionLettre(const QString& texte, char32_t lettre);

// Resets the grid and its counters: 30 x 30, every cell of the 32 x 32 matrix
// 0, no retained word, mystery column 16, the clue order back to 300 entries.
void InitialiserMotMystere(TravailMoMy& t);

// The mystery word in the grid letter form (Services::MotMystereMaj, at most
// its first 30 letters), the working copy of the table, the distinct letters
// and how many table words hold each. The mystery word itself is left out: a
// row whose word as typed, or whose letters as the grid writes them (its
// letter column), is the mystery word as typed or as a grid writes it, once
// the marks of any script and the letter case are folded
// (Services::FormeComparable: "Ecole" is "École", "coeur" is "Cœur",
// "Πλατων" is "Πλάτων", "ежик" is "Ёжик"; "écoles" is not "École"), and a row
// that is such a row in the same way. The grid writes the Greek iota
// subscript as the letter ι, which the folding drops: ΖΩΙΟΝ is ζῷον as the
// grid writes it and ζωον is ζῷον folded, so that with ζῷον as the mystery
// word or in the table the three are one word. "ΑΙΘΗΡ" is not "ἀθήρ": its
// letters differ.
// Such a word never crosses a row and is not counted in Lettre: the printed
// clue would give the answer away.
void AnalyserMots(TravailMoMy& t);

// Composes the grid from Services::MotMystere and the word table into the
// shared state (Services::ContenuCase, MotRetenu, MotRetenuIndex,
// NbMotsRetenus, NumColMotMyst, NbCasesHoriz, NbCasesVert, MotRetenuHasard).
// The rows whose letters the fewest table words hold choose first, each
// drawing among at most 30 fitting words; a row with no fitting word keeps its
// lone letter. Always completes.
void ComposerGrilleMoMy(TravailMoMy& t, Random& rnd);

// The rows of the letter availability list: letter, " : ", count; the first
// half of the letters down the left column, the rest down the right one.
QVector<QStringList> LignesInfosMoMy(const TravailMoMy& t);

// The letter count of the definition dialog for a typed text.
struct CompteMotMystere {
    int lettres = 0;        // letters the grid will hold in the letter form
    QString texte;          // the count label
    bool validerActif = false;  // 3 to 30 letters
};
CompteMotMystere CompterLettresMotMystere(const QString& saisie, int typeAccents);

} // namespace MoMy
