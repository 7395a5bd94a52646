#pragma once
// The game of the play window, without the window: the words still to find,
// the two-click machine that finds them, the counters and the clock, and the
// arithmetic that turns a mouse release into a grid cell.
//
// The words still to find are the rows of a six-column table, the model of
// the window's word list: column 0 the word, 1 its clue (the only column the
// list shows), 2 and 3 the column and row of the word's first letter, 4 and 5
// those of its last letter, the four numbers as decimal text. A found word's
// row is removed, so the row count is the number of words left.
//
// A word is found by a click on the cell of one end of it, which makes its
// row the candidate (the selected row of the list), then a click on the cell
// of its other end: first letter then last, or, read backwards, last letter
// then first. A first click takes the word that starts on the cell, or, when
// none does, the word that ends there. The second click finds the word still
// to find whose two ends are the two cells clicked, in either order: never
// the same cell twice (unless the word has one letter), a part of a word, or
// the ends of two words. The player may also pick the candidate in the list by
// hand between the two clicks; it follows the same rule. The window therefore
// passes the list's current selection with each click and applies the
// effects the click returns.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include "platform/CheckedArray.h"
#include "platform/TextTableModel.h"

namespace Jeu {

inline constexpr int kColMot = 0;
inline constexpr int kColDefinition = 1;
inline constexpr int kColColonneDepart = 2;
inline constexpr int kColLigneDepart = 3;
inline constexpr int kColColonneArrivee = 4;
inline constexpr int kColLigneArrivee = 5;
inline constexpr int kColonnesJeu = 6;

// Most words a game holds: the capacity of the placed-word records.
inline constexpr int kMaxMotsJeu = 300;

// The list's page: whole rows of the given height in the given list height;
// 0 when the row height is not positive.
int lignesParPage(int hauteurListe, int hauteurLigne);
// Top row of the page that holds row r (from 0) with pages of n rows; 0 when
// n is not positive.
int premiereLigneDePage(int r, int n);

// The clock: minutes and seconds, each with at least two digits, joined by
// ":"; the minutes are not wrapped at 60 (3600 seconds read "60:00").
QString texteHorloge(qint64 secondes);

// The grid cell (column, row, counted from 1) of a mouse release at (x, y)
// on the canvas, given the frame and cell sizes of the last drawing: nothing
// unless x < largeurCadre and y < hauteurCadre; otherwise the ceiling of x
// and y divided by the cell side. The grid's 2-pixel margin is not taken off,
// and there is no lower bound: a release left of or above the canvas gives a
// column or row of 0 or less, which no word has. Nothing either while no grid
// has been measured (cell side 0).
std::optional<QPoint> caseSousPointeur(int x, int y, int largeurCadre, int hauteurCadre, int largeurCase,
                                        int hauteurCase);

// The rows of a game of the current Quelvine grid, one per placed word 1 to
// Services::NbMotsRetenus (at most 300), in the order of the placed words:
//   - from a document of version 200 or more, the word Services::MotRetenu(n),
//     its clue from column 3 of the word table at row
//     Services::MotRetenuIndex(n) and its cells Services::CoordMot(n, 0..3);
//   - otherwise (no document read, or an earlier version) the rows of the
//     lists' retained list, row n - 1: word, clue and the four cells, when
//     that list is open and holds every placed word with its cells. When it
//     does not (closed since, or filled without the cells), the rows come from
//     the shared arrays as above, so that the game never loses its words.
QVector<QStringList> lignesDuJeu();

// Effects of one click on the window's controls.
struct EffetsClic {
    int selection = -1;                       // selected row afterwards (-1: none)
    std::optional<int> premiereLigneVisible;  // scroll the list to this top row
    std::optional<QString> indication;        // new text of the hint label
    std::optional<QString> compteur;          // new text of the remaining-words label
    bool motTrouve = false;                   // a word was found (its row removed)
    bool finDePartie = false;                 // the last word: stop the clock
    bool redessiner = false;                  // repaint the grid
};

class PartieQuelvine {
public:
    PartieQuelvine();

    // The words still to find (the list's model).
    TextTableModel& liste() { return liste_; }
    const TextTableModel& liste() const { return liste_; }

    // State of the game.
    bool PremiereLettreTrouvee = false;  // a first letter was clicked; its last letter is awaited
    bool DernierMotTrouve = false;       // every word found
    int NbMotsTrouves = 0;               // words found, in the order found
    // Found word k (1..NbMotsTrouves): (k, 0) column and (k, 1) row of its
    // first letter, (k, 2) column and (k, 3) row of its last letter. Row 0 is
    // never written; a new game does not clear the array.
    CheckedArray2<int> CoordMotTrouve{kMaxMotsJeu, 3, 0};
    int NbLignesListe = 0;               // rows per page of the list
    qint64 Secondes = 0;                 // seconds on the clock

    // A new game on a grid of largeur x hauteur cells: the rows (at most 300
    // are kept), sorted on the word in ascending order (French collation,
    // letter case ignored, equal words keeping their order); no word found,
    // both flags down, the clock at 0.
    void charger(const QVector<QStringList>& lignes, int largeurGrille, int hauteurGrille);
    // Remaining-words text right after a load: the row count followed by
    // " mots à trouver".
    QString compteurInitial() const;

    // One click on the cell (x, y); selection is the list's selected row
    // (-1 when none). Removes the found word's row from the list.
    EffetsClic AnalyserClic(int x, int y, int selection);

    // One second of play: the clock's new text.
    QString tic();

private:
    // Whether row r's cell (columns c, c + 1) is the cell (x, y) of the grid.
    bool caseDeLaLigne(int r, int colonne, int x, int y) const;
    TextTableModel liste_;
    int largeurGrille_ = 0;
    int hauteurGrille_ = 0;
    // The cell of the pending first letter (0, 0 when none was clicked).
    int premiereColonne_ = 0;
    int premiereLigne_ = 0;
};

}  // namespace Jeu
