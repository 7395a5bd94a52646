#pragma once
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

// Where a window stands on the monitors of the desktop. Every rectangle is in
// the desktop's coordinates; the monitors are given by their available areas
// (the panels left out), the primary one first. A window is given by its
// client area (inside the window manager's frame) and the frame's widths
// around it.
namespace PlacementEcrans {

// The monitor a window belongs to: the one that holds the largest part of its
// frame, or, when none holds any of it (the monitor it was left on is gone),
// the one nearest to it. -1 when there is no monitor.
int ecranDeLaFenetre(const QRect& client, const QMargins& cadre, const QList<QRect>& ecrans);

// The client area a window takes when asked for `voulu`. A window wholly on
// the monitors stays as it is. Otherwise it is put wholly on its monitor
// (ecranDeLaFenetre): at most as wide and as tall as that monitor's available
// area holds, moved in just enough to stand inside it, so that a window
// taller than the area stands at its top. `minimum` is the smallest client
// area the window accepts: a smaller `voulu` is first made that large.
QRect placer(const QRect& voulu, const QMargins& cadre, const QList<QRect>& ecrans, QSize minimum = QSize());

// The available areas of the desktop's monitors, the primary first.
QList<QRect> zonesDisponibles();

// The largest client area that the monitor holds with this frame around it.
QSize tailleDisponible(const QRect& ecran, const QMargins& cadre);

}
