#include "entry/ui/Navigation.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/FenetrePuzzle.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "auxiliary/ui/FntrAide.h"
#include "platform/ui/Dialogs.h"
#include "anagrams/ui/FntrAnagrammes.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/ui/EnregistrementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "preferences/ui/AppliquerPreferences.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"

namespace Navigation {

namespace {
Cible& derniere()
{
    static Cible c = Cible::Aucune;
    return c;
}
int& demandes()
{
    static int n = 0;
    return n;
}
Observateur& observateur()
{
    static Observateur o;
    return o;
}
// Records the request; true when it goes to a test observer instead.
bool demander(Cible c)
{
    derniere() = c;
    ++demandes();
    if (observateur()) {
        observateur()(c);
        return true;
    }
    return false;
}
void montrer(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}
}  // namespace

Cible derniereCible() { return derniere(); }
int nombreDeDemandes() { return demandes(); }
void oublierDemandes()
{
    derniere() = Cible::Aucune;
    demandes() = 0;
}
void setObservateur(Observateur o) { observateur() = std::move(o); }

void ouvrirFenetreQuelvine()
{
    if (!demander(Cible::Quelvine))
        montrer(FntrPlacementQuelvine::instance());
}

void ouvrirFenetreMotMystere()
{
    if (!demander(Cible::MotMystere))
        montrer(FntrPlacementMotMystere::instance());
}

void ouvrirFenetreAnagrammes()
{
    if (!demander(Cible::Anagrammes))
        FntrAnagrammes::afficher();
}

void afficherPreferences()
{
    if (!demander(Cible::Preferences))
        ::afficherPreferences();
}

void ouvrirFenetreMotCroise()
{
    if (!demander(Cible::MotCroise))
        montrer(FntrPlacementMotCroise::instance());
}

// The play window, with the game it holds.
void ouvrirFenetreJeu()
{
    if (!demander(Cible::Jeu))
        FntrJeuQuelvine::reprendre();
}

void afficherAccueil()
{
    if (!demander(Cible::Accueil))
        montrer(FntrAccueil_old::instance());
}

void afficherAPropos()
{
    if (!demander(Cible::APropos))
        FntrAPropos::instance()->Show();
}

void afficherAide()
{
    if (!demander(Cible::Aide))
        FntrAide::instance()->ShowModal();
}

bool enregistrerFichierQuVi(const QString& typeFichier, bool sousNom)
{
    QWidget* parent = FntrEntreeMots::exists() ? FntrEntreeMots::instance() : nullptr;
    // Reached from the play window, the word entry stands in front of the
    // hidden grid being played: a word list would not hold it, and would
    // leave it marked saved. The grid is saved, as a grid, with the list.
    return Documents::enregistrerDocument(FenetrePuzzle::typeDocumentTenu(typeFichier), sousNom, parent);
}

bool sauverAvantChangement(QWidget* fenetre, const QString& typeFichier)
{
    // Reached from the play window, the word entry stands in front of the
    // grid being played: "Oui" saves that grid, as a grid, with the list.
    // A "Oui" whose save does not happen counts as "Annuler".
    return Documents::sauverAvantChangement(fenetre, FenetrePuzzle::typeDocumentTenu(typeFichier));
}

void abandonnerPuzzles()
{
    FenetrePuzzle::abandonnerPuzzles();
    // The game was played on a grid of the list given up: "Jouer" no longer
    // brings it back.
    FntrJeuQuelvine::terminerPartie();
}

bool avantDeChangerLaListe(const QVector<QStringList>& nouvelles, QWidget* fenetre, bool modifie)
{
    switch (FenetrePuzzle::avantDeChangerLaListe(nouvelles, fenetre, modifie)) {
    case FenetrePuzzle::SuiteListe::Suit:
        return true;
    case FenetrePuzzle::SuiteListe::Abandonne:
        abandonnerPuzzles();
        return true;
    case FenetrePuzzle::SuiteListe::Annule:
        break;
    }
    return false;
}

void apresChangementDeLaListe(const QVector<QStringList>& avant)
{
    const QVector<int> suite = Listes::suiteDesLignes(avant, Services::ListeMots().allRows());
    const Listes::Mode mode = FenetrePuzzle::modePuzzleTenu();
    const bool suit = Listes::puzzleSuitLaTable(mode, suite);
    Listes::suivreLaTable(suite);
    // Asked about before any change that loses a word; one that came another
    // way still never leaves the grid with clues of other words.
    if (!suit)
        abandonnerPuzzles();
}

}  // namespace Navigation
