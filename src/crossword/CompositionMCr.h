#pragma once
// Composition of a crossword from the word table: ten random attempts, each
// placing the rows in table order, the attempt that placed the most words
// kept in memory, then restored, shifted, renumbered, given its shuffled clue
// orders and trimmed. Works on the shared grid and word arrays (GrilleMCr.h).
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class Random;
class TextTableModel;

namespace MotsCroises {

// The best attempt so far, held whole in memory: the word arrays (entries 0
// to 300, those above the counts included), the counts, the grid, the
// coordinates and table rows, and the smallest first-letter column and row.
class MeilleureTentative {
public:
    bool presente() const { return presente_; }
    void oublier() { presente_ = false; }
    // Copies the current attempt from the shared state.
    void enregistrer(int oxGrille, int oyGrille);
    // Puts the stored attempt back into the shared state; false (and nothing
    // changed) when none is stored.
    bool lire(int& oxGrille, int& oyGrille) const;

private:
    bool presente_ = false;
    std::vector<QString> motRetenu_;
    std::vector<QString> motRejete_;
    std::vector<int> motRetenuIndex_;
    std::vector<int> contenuCase_;
    std::vector<int> coordMot_;
    int nbHoriz_ = 0, nbVert_ = 0, nbRejetes_ = 0, nbRetenus_ = 0;
    int ox_ = 0, oy_ = 0;
};

// State of one attempt: the first-word flag and the smallest first-letter
// column and row of the words it placed (the window's OxGrille, OyGrille).
struct EtatTentative {
    bool premierMot = true;
    int oxGrille = 0;
    int oyGrille = 0;
};

// Whether the word's letters fit at first-letter cell (c, r) in the direction
// (kHorizontal or kVertical) on the current grid: no letter or outside cell
// before it, no letter after it, every letter on an empty cell, an allowed
// mark or the same letter, not all letters crossings, and at least one
// crossing unless it is the attempt's first word.
bool MotTient(const QList<uint>& lettres, int c, int r, int direction, bool premierMot);

// Places one row of the table (or rejects it) on a grid of w x h cells,
// drawing the direction order and, for the first word, the start cell from
// rnd. A word whose letters are empty, or hold a character that is not a
// letter code (below 33 or from 4000 on), is rejected. Returns true if placed.
bool PlacerUnMot(const QString& lettres, const QString& mot, int ligneTable, int w, int h, Random& rnd,
                 EtatTentative& etat);

struct ParametresComposition {
    int nbCasesHoriz = 21;   // 11..30: the letter columns and the number column
    int nbCasesVert = 21;
    int numColonne = 2;      // word-table column of the letters placed
    int nbTentatives = 10;
    // Each attempt is shifted and renumbered as it ends, to be shown.
    bool montrerEtapes = false;
};

struct RappelsComposition {
    // Asked between two attempts; true stops the attempts (the best one so far is kept).
    std::function<bool()> annuler;
    // After each attempt (numbered from 1), its counts in the shared state.
    std::function<void(int tentative)> tentativeTerminee;
};

struct ResultatComposition {
    int tentatives = 0;       // attempts made
    int motsPlaces = 0;       // words of the kept attempt (0: no attempt placed a word)
    bool annulee = false;
    int oxGrille = 0;         // of the kept attempt, before the shift
    int oyGrille = 0;
};

// Composes from rows 0..nbMots - 1 of the table (at most its row count).
// Sets NbTentatives and the grid size. When no attempt placed any word the
// grid stays empty at the chosen size, every word rejected, the clue orders
// empty, and nothing is shifted or trimmed.
ResultatComposition ComposerGrilleMCr(const TextTableModel& table, int nbMots, Random& rnd,
                                      const ParametresComposition& p, const RappelsComposition& rappels = {});

// The shuffled clue orders: MotRetenuHasHori gets NbMotsHoriz elements, a
// random order of 1..NbMotsHoriz, and MotRetenuHasVert likewise.
void MelangerOrdresDefinitions(Random& rnd);

} // namespace MotsCroises
