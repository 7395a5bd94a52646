#pragma once
#include <QString>
#include <functional>
#include "quelvine/ComposeurQuelvine.h"

// The Quelvine window's one door to the grid generator: the attempts of a
// placement, the writing of the free cells, the verification and the
// statistics text. The window handles controls, repaints and dialogs around
// these calls.
namespace MoteurFenetre {

// The composer of the run, kept for the life of the process: its cover
// layers and best attempt outlive the window's dialogs.
quelvine::ComposeurQuelvine& composeur();

struct Rappels {
    std::function<void()> finTentative;  // after each attempt (statistics)
    std::function<bool()> annulation;    // true when the user pressed the cancel keys
    std::function<void()> repeindre;     // immediate repaint when every attempt is shown
};

// The imposed word ("Mot forcé") in the letter form now in force: when a
// word is imposed (Services::MotACacher), Services::MotACacherMaj is made
// again from it with Services::TypeAccents, since the form may have changed
// since the word was validated. Returns an empty text when the placement may
// go on (no word imposed, or 6 to 30 letters in that form); otherwise the
// French message that refuses it, the imposed word left as it was.
QString MotImposeDansLaForme();

// Why the imposed word was given up, in the user's terms: its letters against
// the free cells that the best of the attempts left, and what changes that.
// nbLettres: letters of the imposed word in the grid's letter form;
// casesLibres: free cells of the best attempt; essais: attempts made;
// rectangleReserve: the grid has a reserved rectangle, which the advice
// then speaks of (enlarge it for fewer free cells, shrink it for more).
QString MotImposeAbandonne(const QString& mot, int nbLettres, int casesLibres, int essais, bool rectangleReserve);
// Whether the grid of the shared state (Services::NbCasesHoriz x
// NbCasesVert) holds reserved cells.
bool GrilleAvecRectangleReserve();

// Runs the attempts of a placement with the shared random source.
quelvine::ResultatComposition Composer(const Rappels& rappels);
// Writes Services::QuelvineMaj into the free cells, then verifies the grid.
quelvine::ResultatRemplissage RemplirCasesLibres();
// The statistics of the placement, or an empty text when no word was entered.
QString TexteStatistiques();
// The hidden-word dialog's three fills.
void ValiderMot(const QString& mot);
void ValiderHasard();
void ValiderLettres(const QString& lettres);
QString Repeter(const QString& lettres, int n);
}
