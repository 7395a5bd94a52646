#include "app/ui/RetourClavier.h"
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include "app/ui/FenetrePrincipale.h"

namespace Services {

namespace {

// The widget window of a window of the window system.
QWidget* widgetDe(QWindow* fenetre)
{
    if (!fenetre)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == fenetre)
            return w;
    return nullptr;
}

// The window an event's receiver belongs to: a widget's window, or the
// widget window of a window of the window system.
QWidget* fenetreDe(QObject* objet)
{
    if (objet->isWidgetType())
        return static_cast<QWidget*>(objet)->window();
    if (objet->isWindowType())
        return widgetDe(static_cast<QWindow*>(objet));
    return nullptr;
}

// Whether the window holds the keyboard, as the program or the window system
// sees it.
bool tientLeClavier(QWidget* fenetre)
{
    if (QApplication::activeWindow() == fenetre)
        return true;
    QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus == fenetre->windowHandle();
}

// The window a dialog was opened from, still on the screen: its transient
// parent as the window manager knows it, or its parent's window, climbing
// past those hidden meanwhile (the print options behind the printer
// dialog); else the main window last active.
QWidget* proprietaireDe(QWidget* dialogue)
{
    QWidget* p = dialogue;
    for (int garde = 0; p && garde < 16; ++garde) {
        QWidget* suivant = nullptr;
        if (QWindow* h = p->windowHandle())
            suivant = widgetDe(h->transientParent());
        if (!suivant && p->parentWidget())
            suivant = p->parentWidget()->window();
        if (!suivant || suivant == p)
            break;
        if (suivant != dialogue && suivant->isVisible())
            return suivant;
        p = suivant;
    }
    QWidget* active = FenetrePrincipale::active();
    return active && active != dialogue && active->isVisible() ? active : nullptr;
}

// How long the window manager is given to put the keyboard back itself.
constexpr int kDelaiRetour = 150;

class RetourClavier : public QObject {
public:
    RetourClavier()
    {
        // Once the window system puts the keyboard in another window, the
        // keys it sends no longer go to the dialog gone.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (focus && parti_ && focus != parti_->windowHandle() && focus->isVisible())
                parti_.clear();
        });
    }

    bool eventFilter(QObject* objet, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Hide:
            if (!event->spontaneous() && objet->isWidgetType())
                quandCache(static_cast<QWidget*>(objet));
            break;
        case QEvent::Show:
            if (objet == parti_)
                parti_.clear();
            // A window shown (a dialog opened right after the one gone, modal
            // or not) takes the keyboard from the window manager itself.
            if (objet->isWidgetType() && static_cast<QWidget*>(objet)->isWindow())
                ++fenetresMontrees_;
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return renvoyer(objet, static_cast<QKeyEvent*>(event));
        default:
            break;
        }
        return false;
    }

private:
    // The window that takes the keyboard now: the modal dialog that replaced
    // the one gone, or the window the one gone was opened from.
    QWidget* cible() const
    {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale && modale != parti_ && modale->isVisible())
            return modale;
        return proprietaire_ && proprietaire_ != parti_ && proprietaire_->isVisible() ? proprietaire_.data()
                                                                                        : nullptr;
    }

    void quandCache(QWidget* w)
    {
        if (!w->isWindow() || !qobject_cast<QDialog*>(w) || !tientLeClavier(w))
            return;
        QWidget* proprietaire = proprietaireDe(w);
        if (!proprietaire)
            return;
        parti_ = w;
        proprietaire_ = proprietaire;
        QWidget* c = cible();
        if (!c)
            return;
        // The program's own idea of the active window is left to the window
        // system: set here ahead of it, it made the next dialog's activation
        // by the window manager go unheard on a loaded machine (the dialog
        // on the screen, the keyboard nowhere). A key that still reaches the
        // dialog gone makes the window active itself (renvoyer).
        // Most window managers give the keyboard back to the window a
        // dialog came from when the dialog goes. Where, a moment later, none
        // has, and no window of the program was shown meanwhile (a dialog
        // opened right after this one, which the window manager activates
        // itself), the window is asked to be the active one on the screen,
        // where the next keys go. Asked sooner, the request could reach the
        // window manager after such a dialog and take the keyboard from it.
        QPointer<QWidget> qui = c;
        const quint64 montrees = fenetresMontrees_;
        QTimer::singleShot(kDelaiRetour, this, [this, qui, montrees] {
            if (!qui || !qui->isVisible() || fenetresMontrees_ != montrees)
                return;
            QWidget* modale = QApplication::activeModalWidget();
            if (modale && modale != qui)
                return;
            if (QGuiApplication::focusWindow() == nullptr)
                qui->activateWindow();
        });
    }

    // A key the window system sends to the dialog gone goes to the window
    // that takes the keyboard now, where its focus is.
    bool renvoyer(QObject* objet, QKeyEvent* k)
    {
        if (!parti_ || !k->spontaneous() || parti_->isVisible() || fenetreDe(objet) != parti_)
            return false;
        QWidget* c = cible();
        if (!c)
            return false;
        if (QApplication::activeWindow() != c)
            QApplication::setActiveWindow(c);
        QWidget* f = c->focusWidget();
        QKeyEvent copie(k->type(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                        k->nativeModifiers(), k->text(), k->isAutoRepeat(), k->count(), k->device());
        copie.setTimestamp(k->timestamp());
        copie.setAccepted(k->isAccepted());
        QCoreApplication::sendEvent(f ? f : c, &copie);
        k->setAccepted(copie.isAccepted());
        return true;
    }

    QPointer<QWidget> parti_;        // the dialog hidden while it held the keyboard
    QPointer<QWidget> proprietaire_; // the window it was opened from
    quint64 fenetresMontrees_ = 0;    // the windows shown so far
};

} // namespace

void installerRetourClavier()
{
    static RetourClavier* retour = [] {
        auto* r = new RetourClavier;
        qApp->installEventFilter(r);
        return r;
    }();
    Q_UNUSED(retour);
}

} // namespace Services
