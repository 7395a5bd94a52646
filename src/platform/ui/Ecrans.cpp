#include "platform/ui/Ecrans.h"
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include "platform/PlacementEcrans.h"

namespace Ecrans {

namespace {
// A title bar and thin borders, as most window managers draw them: a guess
// used only until a frame has been seen. A guess too large leaves a few
// pixels free below the window, never a part of it out of reach.
constexpr QMargins kCadreHabituel(4, 30, 4, 6);

QMargins& dernierCadreVu()
{
    static QMargins cadre = kCadreHabituel;
    return cadre;
}

// The frame of a window the window manager has framed, if it has.
bool cadreConnu(const QWidget* fenetre, QMargins* cadre)
{
    if (!fenetre || !fenetre->isWindow() || !fenetre->isVisible() || !fenetre->windowHandle())
        return false;
    const QMargins m = fenetre->windowHandle()->frameMargins();
    if (m.isNull())
        return false;
    *cadre = m;
    dernierCadreVu() = m;
    return true;
}
} // namespace

QList<QRect> zonesDisponibles()
{
    QList<QRect> zones;
    // Qt's offscreen platform draws windows for no one to see: its one
    // screen is a fixed size of its own, which holds no window to fit, and
    // windows keep the places and sizes they are given there.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return zones;
    return PlacementEcrans::zonesDisponibles();
}

QMargins cadre(const QWidget* fenetre, bool* propre)
{
    QMargins m;
    const bool sien = cadreConnu(fenetre, &m);
    if (propre)
        *propre = sien;
    if (sien)
        return m;
    // A window without a frame of its own yet gets the frame of another.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != fenetre && cadreConnu(w, &m))
            return m;
    return dernierCadreVu();
}

QRect placer(const QWidget* fenetre, const QRect& voulu)
{
    return PlacementEcrans::placer(voulu, cadre(fenetre), zonesDisponibles(),
                                   fenetre ? fenetre->minimumSize() : QSize());
}

QSize tailleDisponible(const QWidget* fenetre, const QRect& voulu)
{
    const QList<QRect> zones = zonesDisponibles();
    const QMargins m = cadre(fenetre);
    const int i = PlacementEcrans::ecranDeLaFenetre(voulu, m, zones);
    if (i < 0)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return PlacementEcrans::tailleDisponible(zones[i], m);
}

} // namespace Ecrans
