#pragma once
#include <algorithm>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>
#include "platform/ui/AnchoredLayout.h"

class QAction;
class QScrollArea;

// One implicit instance per window class, created on first use: the class
// derives from InstanceUnique<itself>. instance() builds the window and then
// runs its Open() event; exists() tells whether it is alive (closing a window
// destroys it).
// Dynamic property set on a window once its close has been accepted.
inline constexpr const char* kProprieteFermee = "quelvineFermee";

template <class T>
class InstanceUnique {
public:
    static T* instance()
    {
        if (!exists()) {
            T* w = new T();
            instance_ = w;
            w->Open();
        }
        return instance_.data();
    }
    // A window that was closed is gone, even before its deferred deletion.
    static bool exists() { return !instance_.isNull() && !instance_->property(kProprieteFermee).toBool(); }

private:
    static inline QPointer<T> instance_;
};

// Base of the main windows (word entry, puzzles, anagrams, play, lists): the
// menu bar built from Menu_Fr with handlers registered by item name, the
// enabling pass before a menu opens or a shortcut fires, the window events,
// the shared window rectangle, and absolute placement of the controls.
//
// The menu bar sits above the content area: the sizes that the controls are
// laid out for, the minimum size and the shared rectangle's width and height
// are those of the content area, and the window is taller by the bar's height.
//
// A window always fits the available area of its monitor: where that area is
// smaller than the window's content (a small laptop screen), the window takes
// what the area holds and its content scrolls, so that every control can be
// reached with the mouse and with Tab. Where the area holds the window,
// nothing of this shows.
class FenetrePrincipale : public QMainWindow {
    Q_OBJECT
public:
    // designSize: the size of the content area for which the controls'
    // positions are given.
    explicit FenetrePrincipale(QSize designSize, QWidget* parent = nullptr);
    ~FenetrePrincipale() override;

    // Window events, for derived windows to fill in.
    virtual void Open() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void Moved() {}
    virtual void Resized() {}
    // Return true to stop the close (appQuitting: the application is quitting).
    virtual bool CancelClose(bool appQuitting) { return false; }
    // The user closes the window from its title bar (close box, Alt+F4, the
    // window manager's close): asked before CancelClose, with an earlier
    // "Annuler" already forgotten. A window that would drop unsaved work asks
    // about it here; false keeps the window open.
    virtual bool DemanderAvantFermer() { return true; }
    virtual void Close() {}
    virtual void EnableMenuItems() {}

    // Menus.
    void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
    bool hasMenuHandler(const QString& itemName) const { return handlers_.contains(itemName); }
    QAction* menuItem(const QString& itemName) const;
    // Any element of the bar by name: items, separators and the menus' own
    // actions (menuItem only knows the items that can be chosen).
    QAction* element(const QString& name) const;
    // The enabling pass: auto-enable rule, then EnableMenuItems().
    void updateMenus();
    // Carries out a menu item as if chosen (runs the enabling pass first and
    // does nothing when the item ends up disabled). Returns true when handled.
    bool chooseMenu(const QString& itemName);

    // Shared rectangle: applies Services' window rectangle to this window
    // (with Services::PremiereOuvertureFenetre set meanwhile). Its width and
    // height are those of the content area, its left and top those of the
    // client area (inside the window manager's frame). Moves that follow
    // until the window stands there are the window manager's, not stored.
    // A window that cannot take the rectangle (smaller than its minimum size,
    // larger than its monitor's available area, off the monitors) takes the
    // nearest it can on a monitor (the one it was left on when it is still
    // there) and leaves the shared rectangle as it is.
    void appliquerRectanglePartage();
    // The other way: stores this window's rectangle as the shared one, so
    // that the next window opens where this one was, at its size. A size or a
    // corner that the window only took because it could not take the shared
    // one is not stored.
    void enregistrerRectangle();
    // True while the window keeps the size it took in place of the shared
    // rectangle's (which it could not take), or while the window manager is
    // still framing and fitting it: that size is not the user's.
    bool tailleImposee() const
    {
        return cadreSuppose_.has_value() || (tailleImposee_ && tailleContenu() == *tailleImposee_);
    }

    // Content area, below the menu bar.
    QSize tailleContenu() const { return QSize(width(), hauteurContenu()); }
    int hauteurContenu() const { return height() - hauteurBarreMenus(width()); }
    // Resizes the window so that its content area measures largeur x hauteur.
    void redimensionnerContenu(int largeur, int hauteur);
    // The smallest content area the user can make without scrolling; the
    // window itself is never made larger than its monitor's available area.
    void fixerTailleMinimale(int largeur, int hauteur);
    // Height of the menu bar above the content area in a window this wide (0
    // where the platform shows the menu bar outside the window).
    int hauteurBarreMenus(int largeur) const;

    // Surface on which controls are placed, and their placement.
    QWidget* contenu() const { return contenu_; }
    // The scrolling area that holds the content.
    QScrollArea* defilement() const { return defilement_; }
    AnchoredLayout* disposition() const { return layout_; }
    void place(QWidget* control, int x, int y, int w, int h, int locks = AnchoredLayout::Left | AnchoredLayout::Top)
    {
        // A control that reaches into the bottom bar ends as far above the
        // bar as it ended above the bottom.
        if (hauteurBas_ > 0 && y + h > debutBas_)
            h = std::max(0, h - hauteurBas_);
        layout_->place(control, x, y, w, h, locks);
    }
    // Keeps the bottom of the content, from the design row `debut` down, in a
    // bar of its own below the scrolling area: the controls placed there
    // (placeEnBas) stay whole on the screen, and no scroll bar lies over
    // them, whatever part of the rest has to scroll. Called before any
    // control is placed.
    void reserverBarreDuBas(int debut);
    // Places a control in the bottom bar, at (x, y, w, h) of the design size.
    void placeEnBas(QWidget* control, int x, int y, int w, int h,
                    int locks = AnchoredLayout::Left | AnchoredLayout::Bottom);
    // The bottom bar, or nullptr for a window without one.
    QWidget* barreDuBas() const { return barreBas_; }

    // The frontmost main window, if any.
    static FenetrePrincipale* active();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildMenuBar();
    bool dispatch(const QString& itemName);
    // The window's minimum size: the content's, cut to what the available
    // area of the monitor of a window standing at `client` holds.
    void adapterTailleMinimale(const QRect& client);
    QWidget* contenu_;
    QScrollArea* defilement_;
    QSize designSize_;
    QWidget* barreBas_ = nullptr;
    AnchoredLayout* layoutBas_ = nullptr;
    int debutBas_ = 0;
    int hauteurBas_ = 0;
    QSize minimumContenu_;
    AnchoredLayout* layout_;
    QHash<QString, std::function<bool()>> handlers_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QAction*> elements_;
    bool closingForQuit_ = false;
    // Where the shared rectangle has put the window, until it stands there.
    std::optional<QPoint> placementAttendu_;
    // The content size and the corner the window took in place of the shared
    // rectangle's, while it keeps them: they are not the user's.
    std::optional<QSize> tailleImposee_;
    std::optional<QPoint> coinImpose_;
    // The frame the placement supposed, before the window manager had framed
    // the window; checked against the real one once it is known.
    std::optional<QMargins> cadreSuppose_;
    // The content size the placement gave the window.
    QSize tailleAppliquee_;
    // The content sizes the program gave the window since it was shown.
    QList<QSize> taillesDonnees_;
    void donnerTaille(const QSize& contenu);
    int verificationsCadre_ = 0;
    void verifierCadre();
    friend bool quitterApplication();
};

// Quits the application: asks every open main window's CancelClose(true) (which
// answer with Services::NePasQuitter, so a caller starting a new command clears
// it first) and
// stops when one answers true; otherwise closes the windows and ends the
// event loop. Returns false when the quit was stopped; the refusal ends with
// it (Services::NePasQuitter cleared), so that the close boxes work again.
bool quitterApplication();
// Hook run just before the event loop ends (the application object writes the
// preference files there).
void setAvantQuitter(std::function<void()> hook);
// Tests: while set, this runs in place of ending the event loop, so that a
// test sees the application quit and goes on running.
void setFinBoucle(std::function<void()> fin);
