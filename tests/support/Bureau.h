#pragma once
// Helpers of the desktop tests, which run on a virtual X server with a real
// window manager (scripts/bureau): the windows get frames and close boxes,
// the window manager places them and answers in its own time. The helpers
// act as the window manager or the user does (through xdotool and wmctrl,
// which scripts/setup installs) and read what the X server holds.
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace bureau {

// True when the tests run under scripts/bureau: an X display and a window
// manager whose process number is known. A desktop test starts with
// ASSERT_TRUE(bureau::present()): outside scripts/bureau it fails, never skips.
bool present();

// The longest a desktop test waits for what it expects of the program, the
// window manager or a tool, in milliseconds: a share of its entry's own time
// limit (QUELVINE_DELAI_ENTREE, in seconds, which ctest gives each entry), so
// that on a loaded machine a window slow to appear is waited for, and a wait
// that never ends still fails before the entry's time is up. A minute when
// the test program runs outside ctest.
int delaiAttente();

// Pumps the event loop until the condition holds or `ms` milliseconds have
// passed (delaiAttente() when not given); returns the condition's last value.
// The window manager answers in its own time: a test waits for what it
// expects, never for a fixed time.
bool attendre(const std::function<bool()>& condition, int ms = -1);
// Pumps the event loop for `ms` milliseconds.
void patienter(int ms);

// Asks the window manager for something (an activation, a move, a resize, a
// state) until it is done: `demande` is made, then made again at growing
// intervals (a quarter of a second, doubling up to two seconds) while `fait`
// does not hold, until `ms` milliseconds (delaiAttente() when not given) have
// passed. A window manager that drops a request (a busy or briefly stopped
// one, an activation refused for its time stamp, a move asked before the
// window was managed) is asked again, never waited for in vain. Every desktop
// test that asks the window manager for something goes through it. Returns
// the condition's last value.
bool demander(const std::function<void()>& demande, const std::function<bool()>& fait, int ms = -1);
// The window made active by the program's own request (activateWindow), asked
// again until Qt holds it active and the window manager and the keyboard's
// focus are on it (activeALEcran).
bool activer(QWidget* fenetre, int ms = -1);
// A window of any program, by its X id, made active as a task bar asks for it
// (xdotool windowactivate), asked again until the window manager holds it
// active (_NET_ACTIVE_WINDOW).
bool activerX(const QString& id, int ms = -1);
// The next `n` requests made through demander() are not made, as with a
// window manager that drops them: the tests of the helpers use it.
void perdreDemandes(int n);

// Waits until the window is mapped, framed by the window manager and shown at
// a position that no longer changes (the frame's extents are known).
bool attendreCadre(QWidget* fenetre, int ms = -1);
// The same for an X window of another program, by its id: mapped, framed and
// still.
bool attendreCadreX(const QString& id, int ms = -1);

// The window manager's frame around a window: left, right, top and bottom
// widths, read from _NET_FRAME_EXTENTS. All zero when it has no frame.
struct Bords {
    int gauche = 0, droite = 0, haut = 0, bas = 0;
};
Bords bords(QWidget* fenetre);
// The client area of a window as the X server places it on the screen (what
// the user sees, independent of what Qt believes).
QRect rectangleClient(QWidget* fenetre);

// The window manager's close, as its close box or Alt+F4 sends it: a
// _NET_CLOSE_WINDOW request to the window manager, which then asks the window
// (WM_DELETE_WINDOW). Returns at once; the test then waits for the outcome.
void fermerParLeGestionnaire(QWidget* fenetre);
// The window manager's title-bar buttons ("_NET_WM_ALLOWED_ACTIONS"): whether
// it offers to close, minimise, maximise the window and make it fill the
// screen (openbox draws its maximise button on a window it lets fill the
// screen, even one it does not let maximise).
struct Actions {
    bool fermer = false, reduire = false, agrandir = false, pleinEcran = false;
};
Actions actionsPermises(QWidget* fenetre);

// A real click of the mouse at a point of a widget (local coordinates), through
// the X server, as the user's mouse does. A widget in a scrolling area that
// shows only part of it is scrolled to first (amenerALaVue).
void cliquer(QWidget* widget, const QPoint& point);
// Scrolls every scrolling area that holds the widget until the point of the
// widget (local coordinates) is in view, as the user scrolls to a control.
void amenerALaVue(QWidget* widget, const QPoint& point);
// A real click at a point of the screen.
void cliquerEcran(const QPoint& point);
// Keys typed through the X server to the window that has the focus
// ("alt+F4", "Escape", "Return").
void touches(const QString& suite);

// Stops the window manager (SIGSTOP) and lets it go on (SIGCONT): while it is
// stopped, nothing is framed, placed or activated, as on a busy desktop where
// the window manager answers late.
void suspendreGestionnaire();
void reprendreGestionnaire();

// Is the window mapped on screen (map state viewable, as the X server says)?
bool visibleALEcran(QWidget* fenetre);

// A screenshot of the whole screen, written to the test output folder (its
// name preceded by the screen's size, "1024x768-", on a desktop that
// QUELVINE_ECRAN sizes).
void capture(const QString& nomFichier);

// A panel along the bottom of the screen, `hauteur` pixels high, as a
// desktop's task bar: a dock window that reserves its strip
// (_NET_WM_STRUT), so that the screen's available area ends above it.
// Returns once the program sees the smaller available area (nullptr when it
// does not); the panel goes with its window.
QWidget* poserPanneau(int hauteur = 30);


// Runs a tool (xdotool, wmctrl, xprop) and returns its standard output; a tool
// that is missing or fails fails the current test. A call that does not
// answer (a loaded machine, an X server or window manager slow to answer) is
// stopped and made again, until delaiAttente() has passed.
QString outil(const QString& programme, const QStringList& arguments);
// The same for a question whose answer may be "not yet" (xdotool's search
// fails while no window matches): the tool's output, trimmed, or an empty
// text when it fails or never answers; the test goes on.
QString essayer(const QString& programme, const QStringList& arguments);
}

namespace bureau {
// A real click at the middle of a widget while the window manager answers
// late: it is stopped as the click reaches the widget and goes on `ms`
// milliseconds later; the program handles its events meanwhile.
void cliquerEnRetard(QWidget* widget, int ms = 400);
// The client area's top-left corner of a window, as the X server has it.
QPoint coinClient(QWidget* fenetre);
}

namespace bureau {
// Is the window the one that the window manager holds active
// (_NET_ACTIVE_WINDOW) and the X server's input focus, the one that the
// keyboard goes to?
bool activeALEcran(QWidget* fenetre);
// Does `dessus` stand above `dessous` in the window manager's stacking order
// (_NET_CLIENT_LIST_STACKING, bottom to top)? False when either is not listed.
bool devant(QWidget* dessus, QWidget* dessous);
}
