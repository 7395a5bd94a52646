#pragma once
#include <functional>

class QUrl;

// What the splash window reaches in the other windows.
namespace Auxiliaire {
// Shows the word-entry window (created on first use) in front of the others,
// leaving its text and word table as they are. Returns true when it is on the
// screen.
bool montrerEntreeMots();

// Tests: replaces the routine above (empty function: the real one again).
void setMontrerEntreeMots(std::function<bool()> routine);

// Hands an address to the desktop (a web page to the browser, a mailto
// address to the mail program). Tests replace it (empty function: the
// desktop again).
void ouvrirUrl(const QUrl& url);
void setOuvrirUrl(std::function<void(const QUrl&)> routine);
}
