#pragma once
#include <QString>
#include "platform/Graphics.h"

// The shared routines that the Quelvine window's drawing, pages and dialogs
// call, gathered in one place: the grid geometry, the empty grid, the blank
// pattern of a word and the letter form of a text.
namespace DessinServices {
// Square cells, frame size, offsets and grid font size for a drawing area
// of width x height on the surface (see Services' grid geometry).
void DimensionCases(int width, int height, Graphics& g, bool noMargin);
// Empty grid of the current size, no placed or rejected word.
void InitialiserTableau();
// One underscore and one space per letter of the word in the current
// letter form (as many as the grid gives it cells).
QString MettreEnTirets(const QString& word);
// The letters of a text in the given letter form (0, 1 or 2).
QString MettreEnMajuscules(const QString& text, int mode);
// Number of letters of a text in the current letter form.
int NombreDeLettres(const QString& text);
}
