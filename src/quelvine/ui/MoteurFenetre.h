#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The Quelvine window's one door to the grid generator: the attempts of a
// placement, the writing of the free cells, the verification and the
// statistics text. The window handles controls, repaints and dialogs around
// these calls.
namespace MoteurFenetre {

struct Rappels {
    std::function<void()> finTentative;  // after each attempt (statistics)
    std::function<bool()> annulation;    // true when the user pressed the cancel keys
    std::function<void()> repeindre;     // immediate repaint when every attempt is shown
};

// Runs the attempts of a placement; the best attempt stays in the shared
// state. Returns true when an attempt completed the grid.
bool Composer(const Rappels& rappels);
// Writes Services::QuelvineMaj into the free cells when its length equals
// their number; returns true when written.
bool RemplirCasesLibres();
// Searches the finished grid for unintended occurrences of the short placed
// words; one report line per occurrence, without line end.
QStringList Verifier();
// The statistics of the placement, or an empty text when no word was entered.
QString TexteStatistiques();
}
