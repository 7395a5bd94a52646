#pragma once
// The update check with its network request and its messages. The crossword
// and mystery-word windows register it under the menu item
// "Quelvine2QuelvMiseàjour", which the menu bar does not offer.
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include "auxiliary/MiseAJour.h"

class FenetrePrincipale;

namespace Services {
// Asks the update server for its version file and tells the user that this
// copy is current, that a newer version exists (offering to open the download
// page in the browser) or that the site cannot be reached. Runs to its end,
// messages included, before it returns; keeps nothing.
void VerifierMiseAJour();
}

namespace MiseAJour {

// The name of the menu item of the check.
QString nomCommande();   // "Quelvine2QuelvMiseàjour"
// Registers the check on a window as the handler of that item; the handler
// runs the check and answers false, as the crossword and mystery-word
// windows do.
void enregistrerCommande(FenetrePrincipale* fenetre);

// A blocking GET: waits, without handling user input meanwhile, until the
// reply is complete, the connection fails, the time limit passes or the body
// grows beyond kTailleMaxReponse (the last two abort the request). Only a
// complete HTTP reply counts as received.
ReponseServeur telecharger(const QUrl& url, std::chrono::milliseconds delai);

// The time limit of the check: 10 seconds. Tests shorten it.
std::chrono::milliseconds delai();
void setDelai(std::chrono::milliseconds d);

// Whether the computer is online: false only when the system knows that it
// has no network connection. Tests may replace the test (empty function: the
// system's again).
bool enLigne();
void setEnLigne(std::function<bool()> test);

}
