/*
 * Holds back input during a long task by filtering the events of the whole application from
 * construction to destruction. poll() pumps the event queue, the filter notes a cancel key in
 * passing, and poll() then returns the flag, which stays set once raised.
 */
#include "platform/ui/CancelKeys.h"
#include <QCoreApplication>
#include <QKeyEvent>

CancelWatcher::CancelWatcher() { QCoreApplication::instance()->installEventFilter(this); }

CancelWatcher::~CancelWatcher() { QCoreApplication::instance()->removeEventFilter(this); }

bool CancelWatcher::poll()
{
    QCoreApplication::processEvents();
    return cancelled_;
}

bool CancelWatcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Escape ||
            (k->key() == Qt::Key_Period && (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))))
            cancelled_ = true;
        // Swallowed whether or not it cancels; paint and timer events take the default branch and
        // go through.
        return true;
    }
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close:
        // No other command may start while the composition runs.
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
