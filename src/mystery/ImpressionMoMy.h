#pragma once
#include <QString>
#include <functional>
#include "printing/TextePage.h"

class Graphics;

// The printed pages of the mystery-word puzzle: title, grid in the upper half
// of the page, the mystery word as blanks (puzzle page) or in clear (answer
// page), then the clues in columns, numbered or in the shuffled order.
namespace MoMy {

// The table row (from 0) of the word of grid row k: where the printed clue is
// read (column Services::ColonneDefinitions of the word table).
using RangDuMot = std::function<int(int k)>;
// By default the row recorded by the composition (Services::MotRetenuIndex).
int RangRetenu(int k);

// How the clues are spread over columns.
struct ColonnesDefinitions {
    int lignes = 0;     // lines that fit in the available height (at least 1)
    int colonnes = 0;   // 0: nothing is printed
    double largeur = 0; // width of a column
    int rangs = 0;      // slots per column
    double pas = 0;     // line pitch when every clue takes one line
};
// n clues in an available height a with text height t; a fixed column count
// (Services::NbColonnesAImprimer) when not 0, else automatic, never a single
// column and never columns narrower than TextePage::kLargeurColonneMinimale. Every division is guarded: no clue, a text height below 1 or no room
// give no column rather than a fault.
ColonnesDefinitions CalculerColonnes(int n, double largeurDispo, double hauteurDispo, double hauteurTexte,
                                     int colonnesFixees);

// The text of a clue slot k: "k) " and the clue (numbered) or the clue alone,
// the lone letter for a row that no word crosses.
QString TexteDefinition(int k, bool numerote, const RangDuMot& rang);

// The mystery-word line under the grid (blanks or in clear; smaller, then
// wrapped, when wider than the page); advances Services::HauteurImprimee.
void AfficherTiretsMoMy(bool tirets, Graphics& g);

// The clue columns in the area of the given width and height that begins at
// Services::HauteurImprimee; the clues that do not hold there go on over the
// pages that `suivante` starts (the next sheet alone when none is given).
void ImprimerDefinitions(int largeur, int hauteur, Graphics& g, const RangDuMot& rang = RangRetenu,
                         const TextePage::PageSuivante& suivante = {});

// The puzzle page and, with Services::ImpressionReponses, the answer page,
// each followed by the further pages its clues need, headed by the title,
// drawn on a printer surface (Services::ImpressionEnCours is true meanwhile,
// and false again afterwards, whatever happens).
void ImprimerPagesMoMy(Graphics& g, const RangDuMot& rang = RangRetenu);

} // namespace MoMy
