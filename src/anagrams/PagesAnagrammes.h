#pragma once
// The printed anagram pages: puzzle pages (anagram, blanks, clue) and, on
// request, answer pages (anagram, solution, clue), drawn on any surface in
// the grid font. Rows that do not hold on a page go on over further pages,
// each headed by the title; the answer pages hold the rows of the puzzle
// pages at the same places. An anagram, its blanks or its solution wider than
// its column is set smaller, then wrapped, so that no text runs into the
// next column.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class Graphics;

namespace Anagrammes {

// Left margin of the rows; the last column ends at least 34 before the right edge.
inline constexpr int kMargeGauche = 50;
inline constexpr int kMargesTotales = 84;
inline constexpr double kTailleTitre = 18;
inline constexpr double kTailleLignes = 12;

// Column positions of a page of width largeurPage (surface units). The unit u
// is (largeurPage - 84) divided by 3 with clues, by 2 without, each step
// truncated; a page narrower than 84 gives u = 0 rather than negative columns.
// A width of 0 or less means "nothing fits": such a cut text is not drawn.
struct MiseEnPage {
    int unite = 0;
    int xAnagramme = kMargeGauche;
    int xTirets = 0;           // u + 30
    int largeurTirets = 0;     // u + 20
    int xDefinition = 0;       // 2u + 50
    int largeurDefinition = 0; // u
    int xSolution = 0;         // u + 50
};
MiseEnPage miseEnPage(int largeurPage, bool vraiesDefinitions);

struct ParametresPages {
    QString titre;                  // printed followed by one space
    QString police;                 // every text of both pages
    bool vraiesDefinitions = false; // the clue column is printed
    bool reponses = false;          // an answer page follows
};

struct ResultatPages {
    int derniereLigne = -1;  // last row printed (-1: none)
    int hauteur = 0;         // the running height after the last line
    int pages = 0;           // puzzle and answer pages together
};

// Draws the pages. Rows are those of the anagram list (its four columns).
// A row goes on the page while its lines end above the page's bottom, else
// on a further page (the first row of a page whatever its height).
// hauteurCourante, when given, receives the running height each time it
// changes (0 at the top of each page).
ResultatPages dessinerPages(Graphics& g, const QVector<QStringList>& lignes, const ParametresPages& p,
                            const std::function<void(int)>& hauteurCourante = {});

} // namespace Anagrammes
