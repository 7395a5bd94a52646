#include "app/ui/CentrerFenetre.h"
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "platform/ui/Ecrans.h"

namespace Services {

void CentrerFenetreDialogue(QWidget* fenetre)
{
    if (!fenetre)
        return;
    // Positions are the client area's (inside the window manager's frame),
    // as the shared rectangle's are: setGeometry places the client area
    // whether or not the window has been framed yet, where move() would
    // place a frame whose size is not known before.
    // Where that position would leave a part of the dialog off the
    // monitors (the shared rectangle partly off them, a small screen), the
    // dialog is moved in until it stands wholly on one.
    const QSize taille = fenetre->size();
    if (DemarrageApplication) {
        const QList<QScreen*> ecrans = QGuiApplication::screens();
        const QSize ecran = ecrans.isEmpty() ? QSize() : ecrans.first()->geometry().size();
        fenetre->setGeometry(Ecrans::placer(fenetre, QRect(PositionCentreeEcran(ecran, taille), taille)));
        fenetre->show();
    } else {
        fenetre->setGeometry(Ecrans::placer(fenetre, QRect(PositionDansRectanglePartage(taille), taille)));
    }
}

void MontrerDialogue(QWidget* dialogue, QWidget* proprietaire)
{
    if (!dialogue)
        return;
    if (!proprietaire)
        proprietaire = QApplication::activeWindow();
    if (proprietaire)
        proprietaire = proprietaire->window();
    // A modal dialog of no parent is otherwise free to open under the window
    // that asked for it, which then looks frozen. A modeless one (the about
    // box) stays free, so that the window it came from can close without
    // taking it along.
    const bool modal = dialogue->windowModality() != Qt::NonModal || dialogue->testAttribute(Qt::WA_ShowModal);
    // The window system reads the transient parent when the dialog is
    // mapped: it is set before the one showing. A dialog already on the
    // screen is never hidden and shown again to change it: the window
    // manager could leave it unmapped while it holds the input.
    if (modal && proprietaire && proprietaire != dialogue && !dialogue->isVisible()) {
        dialogue->winId();
        proprietaire->winId();
        QWindow* d = dialogue->windowHandle();
        if (d && d->transientParent() != proprietaire->windowHandle())
            d->setTransientParent(proprietaire->windowHandle());
    }
    if (!dialogue->isVisible())
        dialogue->show();
    dialogue->raise();
    dialogue->activateWindow();
    QWidget* focus = dialogue->focusWidget();
    if (!focus || !focus->isVisible() || !focus->isEnabled()) {
        // The first control of the focus chain that takes the keyboard.
        for (QWidget* w = dialogue->nextInFocusChain(); w && w != dialogue; w = w->nextInFocusChain()) {
            if (w->window() == dialogue && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                focus = w;
                break;
            }
        }
    }
    if (focus && focus->window() == dialogue)
        focus->setFocus(Qt::ActiveWindowFocusReason);
    else
        dialogue->setFocus(Qt::ActiveWindowFocusReason);
}

}
