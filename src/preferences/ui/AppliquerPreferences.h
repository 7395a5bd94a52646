#pragma once
// How the preferences dialog reaches the open windows.
//
// "Appliquer" and "Enregistrer" make the staged fonts and colours live, then
// bring up to date the window that opened the dialog, named by the mode key
// Services::FenetreParent. The windows are not known here: each registers what
// the apply step does to it, once, under its mode key (the text of its
// window-name constant), for instance in the crossword window's set-up:
//
//     AppliquerPreferences::definirFenetre(Services::NomFenetre2(), {
//         [](int ligne) { auto* w = FntrPlacementMotCroise::instance();
//                         if (ligne < w->MenuPolices->count()) w->MenuPolices->setCurrentIndex(ligne); },
//         [](int ligne) { auto* w = FntrPlacementMotCroise::instance();
//                         if (ligne < w->MenuPoliceListes2->count()) w->MenuPoliceListes2->setCurrentIndex(ligne); },
//         [] { auto* w = FntrPlacementMotCroise::instance(); w->repaint();
//              w->ChampCouleurCases->repaint(); w->ChampCouleurNumHoriz->repaint();
//              w->ChampCouleurNumVert->repaint(); } });
//
// A row is an index into Listes::policesInstallees(), the order in which every
// font pop-up lists the installed fonts. Selecting it must raise the pop-up's
// change handler only when the selection changes (QComboBox::setCurrentIndex
// does exactly that): the handler sets the live font, and for a grid font the
// document's Dirty flag, and repaints its window.
//
// What the apply step does, by mode key (letter case ignored):
//   - Services::NomFenetre1 (Quelvine), NomFenetre2 (crossword), NomFenetre3
//     (mystery word): one pass over the installed fonts selects the grid font's
//     row through choisirPoliceGrille and then the list font's row through
//     choisirPoliceListe; then rafraichir() (the crossword and mystery-word
//     windows repaint themselves and their colour swatches there; the Quelvine
//     window needs none, since it draws with none of the colours);
//   - Services::NomFenetre11 (lists): the lists window (when it exists) selects
//     the list font in its pop-up; when the dialog's grid font changed since
//     the last application from the lists window, the grid font is also
//     selected, through choisirPoliceGrille, in the puzzle window that stands
//     behind the lists window (the window shown or activated before it, found
//     by its title);
//   - any key: rafraichir() of the window registered under it, if any (the
//     word-entry key also serves the anagram window, for instance);
//   - a key under which nothing is registered: nothing beyond the copy.
#include <QString>
#include <functional>

class QWidget;

namespace AppliquerPreferences {

// What the apply step does to one window. Each part may be left empty.
struct Fenetre {
    std::function<void(int ligne)> choisirPoliceGrille;  // row of the grid-font pop-up
    std::function<void(int ligne)> choisirPoliceListe;   // row of the list-font pop-up
    std::function<void()> rafraichir;                    // repaint at once
};

// Registers (or, with an empty Fenetre, removes) the window of a mode key.
// A key equal to an earlier one without regard to letter case replaces it.
void definirFenetre(const QString& cleMode, Fenetre fenetre);
// Sets only the repaint of the window of a mode key, keeping its font parts.
void definirRafraichissement(const QString& cleMode, std::function<void()> rafraichir);
// The window registered under a key equal to cleMode without regard to letter
// case; nullptr when none.
const Fenetre* fenetre(const QString& cleMode);
// Forgets every registration (tests).
void oublierFenetres();

// Brings the windows up to date for Services::FenetreParent, once the staged
// values are live (see above). changerPoliceGrille is the dialog's flag "the
// grid font changed since the last application from the lists window": read,
// and cleared, only under the lists key.
void appliquerAuxFenetres(bool& changerPoliceGrille);

// The visible top-level window at a position counted from the front (0: the
// window shown or activated last), or nullptr. Pop-ups, menus and tooltips
// are not counted.
QWidget* fenetreALaPosition(int position);
// Starts following the order of the windows (done once when the application
// object is created; calling it again does nothing).
void suivreOrdreFenetres();

}  // namespace AppliquerPreferences

// Shows the preferences dialog (built on its first call). The "Préférences..."
// menu handler of a window sets Services::FenetreParent to its own key first,
// or passes the key to the second form, which sets it.
void afficherPreferences();
void afficherPreferences(const QString& cleMode);
