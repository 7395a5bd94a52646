/*
 * Forwards the calls of the Quelvine window and its dialogs to the other windows, the lists and
 * the document routines, mostly in one line each. Two functions do more.
 * enregistrerAupresDesListes works in the other direction: it hands the lists and the preferences
 * callbacks that reach back into the Quelvine window. preparerListes makes that registration
 * before it runs the three list steps that end a placement. No state is kept here: the window is
 * looked up each time it is needed.
 */
#include "quelvine/ui/NavigationQuelvine.h"
#include "entry/ui/FntrEntreeMots.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QWidget>
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/CentrerFenetre.h"
#include "app/ui/Fenetres.h"
#include "app/ui/Images.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "preferences/ui/AppliquerPreferences.h"
#include "preferences/FichierPreferences.h"
#include "documents/Routage.h"
#include "documents/ui/EnregistrementDocument.h"
#include "platform/ui/Dialogs.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "play/ui/FntrJeuQuelvine.h"

namespace NavigationQuelvine {

// Windows that other parts of the program build; each call is wired here
// when its window exists.
void montrerEntreeMots() { FntrEntreeMots::montrer(); }
void nouveauFichierEntree() { FntrEntreeMots::ouvrirNouvelleListe(); }
void montrerMotsCroises() { montrerFenetre<FntrPlacementMotCroise>(); }
void montrerMotMystere() { montrerFenetre<FntrPlacementMotMystere>(); }
void montrerAccueil() { FntrAccueil_old::instance()->show(); }
void montrerAPropos() { FntrAPropos::instance()->Show(); }
void montrerPreferences() { afficherPreferences(); }
void montrerListes() { FntrListes::afficher(); }
void fermerListes() { FntrListes::fermerListes(); }
bool demanderDefinitions() { return FntrListes::demanderDefinitions(); }
bool definitionsTapees() { return FntrListes::definitionsTapees(Listes::Mode::Quelvine); }
void fermerListesDuPuzzle() { FntrListes::fermerAvecPuzzle(Listes::Mode::Quelvine); }
void jouer() { FntrJeuQuelvine::jouer(); }

QVector<int> lignesMotsRetenus()
{
    // The retained list of the lists window, top to bottom: the print order.
    // Always the Quelvine grid's words, whichever window set the mode key last.
    QVector<int> lignes;
    for (const Listes::LigneListe& l : Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::Quelvine))
        lignes << l.ligneTable;
    return lignes;
}

void preparerListes()
{
    // The registration comes before the list steps, so that the lists already hold the callbacks
    // when the validation at the end wants to make the window printable.
    enregistrerAupresDesListes();
    Services::PreparerListeRejetes();
    Services::PreparerListeRetenus();
    Services::ValiderListeMots();
}

// The lambdas capture nothing and look the window up when they run, so the registration holds no
// pointer that could outlive the window.
void enregistrerAupresDesListes()
{
    Listes::FenetrePuzzle f;
    f.rendreImprimable = [] {
        auto* w = FntrPlacementQuelvine::instance();
        w->BtnImprimer->setEnabled(true);
        w->BtnImprimer->setDefault(true);
    };
    f.appliquerPoliceListe = [](int numIndexPolice) {
        auto* w = FntrPlacementQuelvine::instance();
        w->appliquerPoliceListe(numIndexPolice);
    };
    // A null result means that there is no Quelvine window at that moment. The explicit return
    // type turns the window's own type into the base class.
    f.fenetre = []() -> FenetrePrincipale* {
        return FntrPlacementQuelvine::exists() ? FntrPlacementQuelvine::instance() : nullptr;
    };
    Listes::definirFenetrePuzzle(Listes::Mode::Quelvine, f);

    // The preferences select the fonts through the window's own pop-up menus.
    AppliquerPreferences::Fenetre p;
    // Without a window the choice is dropped here. With one, the pop-up menu's index is set, and
    // Qt signals a change of index only when the line differs from the current one.
    p.choisirPoliceGrille = [](int ligne) {
        if (FntrPlacementQuelvine::exists())
            FntrPlacementQuelvine::instance()->MenuPoliceGrille->setCurrentIndex(ligne);
    };
    p.choisirPoliceListe = [](int ligne) {
        if (FntrPlacementQuelvine::exists())
            FntrPlacementQuelvine::instance()->MenuPoliceListes1->setCurrentIndex(ligne);
    };
    // This registration is keyed by the window's name, the one for the lists above by the puzzle
    // mode.
    AppliquerPreferences::definirFenetre(Services::NomFenetre1(), p);
}

bool sauverAvantChangement(QWidget* fenetre, const QString& typeDocument)
{
    // A "Oui" whose save does not happen counts as "Annuler".
    return Documents::sauverAvantChangement(fenetre, typeDocument);
}

namespace {
// Gives the document routines below their window, or null when the Quelvine window does not exist.
QWidget* fenetreQuelvine() { return FntrPlacementQuelvine::exists() ? FntrPlacementQuelvine::instance() : nullptr; }
} // namespace

bool enregistrerDocument(const QString& typeDocument, bool sousNouveauNom)
{
    return Documents::enregistrerDocument(typeDocument, sousNouveauNom, fenetreQuelvine());
}
void exporterQuelvine() { Documents::exporterQuelvine(fenetreQuelvine()); }
void ecrirePreferences() { Services::EcrirePrefs(); }
// The window has closed itself before: the document's window comes up.
void ouvrirDocument(const QString& chemin) { Documents::transmettre(Documents::Destination::Lecteur, chemin); }
// Takes the same way as ouvrirDocument; the destination alone sends the path to the importer
// instead of the reader.
void importerAncienFichier(const QString& chemin)
{
    Documents::transmettre(Documents::Destination::Importateur, chemin);
}

void centrerFenetreDialogue(QWidget* f) { Services::CentrerFenetreDialogue(f); }

QImage image(const QString& nom)
{
    return Images::charger(nom);
}
}
