#pragma once
#include <QList>
#include <QMargins>
#include <QRect>

class QWidget;

// The monitors of the desktop and the window manager's frames, as the
// placement of the windows needs them (see platform/PlacementEcrans.h).
namespace Ecrans {

// The available area (panels left out) of every monitor, the primary first.
QList<QRect> zonesDisponibles();

// The frame the window manager puts around this window: read from the window
// once it is framed; before that, the frame last seen around a window of the
// program, or a frame of the usual size when none has been seen yet.
// `propre` (when given) tells whether the frame is the window's own.
QMargins cadre(const QWidget* fenetre, bool* propre = nullptr);

// The client area the window takes when asked for `voulu` on today's
// monitors: PlacementEcrans::placer with this window's frame and minimum size.
QRect placer(const QWidget* fenetre, const QRect& voulu);

// The largest client area the monitor of a window asked to stand at `voulu`
// holds, with the window's frame around it.
QSize tailleDisponible(const QWidget* fenetre, const QRect& voulu);

}
