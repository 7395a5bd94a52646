#pragma once
// The play window "Quelvine / Jeu": a placed or opened Quelvine grid played
// with the mouse. The player clicks the first and then the last letter of
// each word of the list; a counter and a clock run, and the quelvine is
// revealed once every word has been found.
//
// Entering play mode (every caller reaches the window through these, never
// through a reference kept from an earlier step):
//   - FntrJeuQuelvine::jouer(): the Quelvine window's "Jouer": a new game from
//     the grid of the shared state, then the window shown;
//   - FntrJeuQuelvine::reprendre(): the "Jouer" of the word-entry, crossword
//     and mystery-word windows: the window shown with the game it holds
//     (a new, empty window when none is open);
//   - FntrJeuQuelvine::jouerDocument(): the document reader and the importer,
//     for a Quelvine grid read while Services::Jouer is true: the window
//     shown, a new game from the grid just read, the grid repainted;
//   - FntrJeuQuelvine::jouerAuDemarrage(): a Quelvine grid opened from the
//     desktop with the start-up choice 12 (Services::lancerJeuAuDemarrage).
// Each sets Services::Jouer to true; the callers hide their own windows.
//
// A game is played on the shared grid, which other windows replace: a new or
// emptied Quelvine grid, a placement, a crossword or mystery-word composition,
// a document read. Each of them first calls FntrJeuQuelvine::terminerPartie(),
// so that no window ever resumes a game over a grid it was not made from.
#include <QWidget>
#include "app/ui/FenetrePrincipale.h"
#include "play/DessinJeu.h"
#include "play/PartieJeu.h"

class Canevas;
class ListBox;
class QLabel;
class QTimer;
class QToolButton;
class FntrJeuQuelvine;

// The grid canvas: paints through the window's paint handler and passes the
// mouse to the window. It takes no keyboard focus.
class CanevasJeu : public QWidget {
    Q_OBJECT
public:
    CanevasJeu(FntrJeuQuelvine* fenetre, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FntrJeuQuelvine* fenetre_;
};

class FntrJeuQuelvine : public FenetrePrincipale, public InstanceUnique<FntrJeuQuelvine> {
    Q_OBJECT
public:
    FntrJeuQuelvine();
    ~FntrJeuQuelvine() override;

    // Design size and smallest size of the window.
    static constexpr int kLargeur = 1000;
    static constexpr int kHauteur = 750;
    static constexpr int kLargeurMin = 800;
    static constexpr int kHauteurMin = 600;
    // Default row height of the word list, in pixels.
    static constexpr int kHauteurLigneListe = 20;

    // Entries into play mode (see above).
    static void jouer();
    static void reprendre();
    static void jouerDocument();
    static void jouerAuDemarrage();
    // Ends the game held by the play window, if any: the shared grid is about
    // to be replaced. The word list is emptied, the clock stopped and reset,
    // the canvas paints nothing, and the word entry no longer offers to go
    // back to a game (Services::RetourJeuPossible). Creates no window.
    // autrePuzzle: a crossword or a mystery word takes the grid; the Quelvine
    // window that "Jouer" left hidden, which would show that grid as its own,
    // closes too (it comes back with a new grid).
    static void terminerPartie(bool autrePuzzle = false);

    // Controls, in the order of the form.
    Canevas* Canvas2 = nullptr;           // logo
    QToolButton* BtnEntreeMots = nullptr; // back to the word entry
    CanevasJeu* Canvas1 = nullptr;        // the grid
    QLabel* StaticText1 = nullptr;        // words still to find
    ListBox* ListeJeuRetenus = nullptr;   // clues of the words still to find
    QLabel* StaticText2 = nullptr;        // the clock
    QTimer* Timer1 = nullptr;             // one tick a second while a game is played
    QLabel* StaticText3 = nullptr;        // hint, and the quelvine at the end
    QToolButton* BtnQuelvine1 = nullptr;  // to the Quelvine window

    // 2 once a game has been loaded: the canvas paints only then. The callers
    // that load a game set it right after ImporterJeuRetenus.
    int EtatPlacement = 0;
    // The game: words still to find (the list's rows), found words, flags,
    // counters and clock.
    Jeu::PartieQuelvine partie;
    // The drawing of the grid and of the game's layer.
    Jeu::DessinJeu dessin;

    // Window events.
    void Open() override;
    void Activate() override;
    bool CancelClose(bool appQuitting) override;
    bool DemanderAvantFermer() override;
    void Close() override;
    void EnableMenuItems() override;

    // Control handlers.
    void BtnEntreeMots_Action();
    void BtnEntreeMots_Open();
    void Canvas1_Paint(Graphics& g);
    void Canvas1_MouseUp(int x, int y);
    bool Canvas1_MouseDown(int x, int y);
    void StaticText1_Open();
    void ListeJeuRetenus_Open();
    void Timer1_Action();
    void BtnQuelvine1_Action();
    void BtnQuelvine1_Open();

    // Menu handlers (each returns false). The about box's is registered by
    // the about box itself.
    bool QuelvinePreferences_Action();
    bool FichierOuvrir_Action();
    bool FichierNouveau_Action();
    bool FileQuit_Action();

    // Methods of the window.
    // Loads the placed grid of the shared state as a new game: list, counters,
    // flags, labels; starts the clock from 0. Sets neither EtatPlacement nor
    // the clock label, and shows nothing.
    void ImporterJeuRetenus();
    // One click on the grid cell (column, row), counted from 1.
    void AnalyserClic(int x, int y);
    // The clock runs.
    bool horlogeEnMarche() const;

private:
    void creerControles();
    void ouvrirControles();
    // The save question before New or Open when anything is unsaved; true
    // to go on.
    bool demanderAvantRemplacer();
    void appliquer(const Jeu::EffetsClic& e);
};
