#pragma once
// The start and the end of a test that drives the windows: the shared state
// as the program has it at start-up, and the windows closed or destroyed
// between two runs of the program.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include "anagrams/ui/FntrAnagrammes.h"
#include "app/Services.h"
#include "app/ui/Cablage.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/Routage.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrDebug.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/TestSupport.h"

namespace testsupport {

// The shared state at its start-up values (an empty word table among them),
// with fonts that every test machine has.
inline void etatDeDepart()
{
    resetSharedState();
    Services::PoliceGrille = QStringLiteral("DejaVu Sans");
    Services::PoliceTexte = QStringLiteral("DejaVu Serif");
}

// What the program has before its first window opens: the start-up state,
// the windows' place on the screen, no document observer, and what start-up
// registers (the lists of each puzzle window, the document reader and
// importer behind every Open command).
inline void demarrerFenetres()
{
    etatDeDepart();
    Services::GaucheFenetre = 20;
    Services::SommetFenetre = 20;
    Services::LargeurFenetre = 1000;
    Services::HauteurFenetre = 750;
    Documents::setObservateur({});
    inscrireFenetres();
}

// Every window and dialog destroyed, as between two runs of the program.
inline void detruireTout()
{
    if (FntrMotMystere::exists())
        FntrMotMystere::fermer();
    Listes::fermer();
    detruireFenetres();
}

// Every window closed one by one through its own close, with no unsaved work
// to ask about, then the lists closed and the deferred deletions run.
inline void fermerUneAUne()
{
    Services::Dirty = false;
    Services::NePasQuitter = false;
    Services::BoutonFermeturePresse = false;
    if (FntrMotACacher::exists())
        delete FntrMotACacher::instance();
    if (FntrMotMystere::exists())
        FntrMotMystere::fermer();
    if (FntrDebug::exists())
        FntrDebug::instance()->close();
    auto fermer = [](QWidget* w) {
        if (w)
            w->close();
    };
    fermer(FntrJeuQuelvine::exists() ? FntrJeuQuelvine::instance() : nullptr);
    fermer(FntrPlacementQuelvine::exists() ? FntrPlacementQuelvine::instance() : nullptr);
    fermer(FntrPlacementMotCroise::exists() ? FntrPlacementMotCroise::instance() : nullptr);
    fermer(FntrPlacementMotMystere::exists() ? FntrPlacementMotMystere::instance() : nullptr);
    fermer(FntrAnagrammes::exists() ? FntrAnagrammes::instance() : nullptr);
    fermer(FntrEntreeMots::exists() ? FntrEntreeMots::instance() : nullptr);
    fermer(FntrListes::exists() ? FntrListes::instance() : nullptr);
    fermer(FntrAccueil_old::exists() ? FntrAccueil_old::instance() : nullptr);
    Listes::fermer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace testsupport
