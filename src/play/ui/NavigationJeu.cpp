/*
 * Forwards the play window's requests to the other windows and routines, and holds no state but
 * one optional observer. Each forwarding function first reports its name through signaler(), then
 * acts, so the observer runs while the target window is still unchanged.
 */
#include "play/ui/NavigationJeu.h"
#include <QFileInfo>
#include "app/Services.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "documents/Routage.h"
#include "entry/ui/FntrEntreeMots.h"
#include "preferences/ui/AppliquerPreferences.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"

namespace NavigationJeu {

namespace {
Observateur& observateur()
{
    // Built on first use, so an observer can be set at any moment; an empty one turns reporting
    // off.
    static Observateur o;
    return o;
}
void signaler(const QString& appel)
{
    // Calling an empty std::function would throw, hence the test.
    if (observateur())
        observateur()(appel);
}
}

void setObservateur(Observateur o) { observateur() = std::move(o); }

void montrerEntreeMots()
{
    signaler(QStringLiteral("montrerEntreeMots"));
    FntrEntreeMots::montrer();
}

void masquerEntreeMots()
{
    signaler(QStringLiteral("masquerEntreeMots"));
    // instance() would create the window just to hide it.
    if (FntrEntreeMots::exists())
        FntrEntreeMots::instance()->hide();
}

void nouvelleListeEntree()
{
    signaler(QStringLiteral("nouvelleListeEntree"));
    FntrEntreeMots::ouvrirNouvelleListe();
}

void montrerQuelvine()
{
    signaler(QStringLiteral("montrerQuelvine"));
    FntrPlacementQuelvine* w = FntrPlacementQuelvine::instance();
    w->show();
    w->raise();
    w->activateWindow();
}

void masquerQuelvine()
{
    signaler(QStringLiteral("masquerQuelvine"));
    if (FntrPlacementQuelvine::exists())
        FntrPlacementQuelvine::instance()->hide();
}

void fermerQuelvineCachee()
{
    signaler(QStringLiteral("fermerQuelvineCachee"));
    if (!FntrPlacementQuelvine::exists() || FntrPlacementQuelvine::instance()->isVisible())
        return;
    // The close runs with this flag false, so that it does not bring up the start window, then the
    // caller's value is put back. NePasQuitter is not restored.
    const bool bouton = Services::BoutonFermeturePresse;
    Services::BoutonFermeturePresse = false;
    Services::NePasQuitter = false;
    FntrPlacementQuelvine::instance()->close();
    Services::BoutonFermeturePresse = bouton;
}

void montrerAccueil()
{
    signaler(QStringLiteral("montrerAccueil"));
    FntrAccueil_old::instance()->show();
}

void montrerPreferences()
{
    signaler(QStringLiteral("montrerPreferences"));
    afficherPreferences();
}

void ouvrirDocument(const QString& chemin)
{
    signaler(QStringLiteral("ouvrirDocument:") + chemin);
    // Only the file name picks the destination: "/Kz/a.txt" is judged as "a.txt", while the full
    // path is handed on.
    Documents::transmettre(Documents::destinationOuverture(QFileInfo(chemin).fileName()), chemin);
}

}  // namespace NavigationJeu
