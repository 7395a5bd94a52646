#pragma once
#include <functional>

// What the start window's commands reach in the other windows.
namespace Accueil {
// A new word list: resets the word-entry window (created on first use) and
// shows it. Returns true when the word-entry window is on the screen, so that
// the start window may close without leaving the user without a window.
bool ouvrirNouvelleListe();

// Tests: replaces the routine above (empty function: the real one again).
void setOuvrirNouvelleListe(std::function<bool()> routine);
}
