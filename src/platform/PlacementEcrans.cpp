#include "platform/PlacementEcrans.h"
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace PlacementEcrans {

namespace {
qint64 aire(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// Distance (squared) between a point and the nearest point of a rectangle.
qint64 distance2(const QPoint& p, const QRect& r)
{
    const qint64 dx = p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
    const qint64 dy = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
    return dx * dx + dy * dy;
}
} // namespace

int ecranDeLaFenetre(const QRect& client, const QMargins& cadre, const QList<QRect>& ecrans)
{
    const QRect fenetre = client.marginsAdded(cadre);
    int choisi = -1;
    qint64 meilleure = 0;
    for (int i = 0; i < ecrans.size(); ++i) {
        const qint64 a = aire(fenetre.intersected(ecrans[i]));
        if (a > meilleure) {
            meilleure = a;
            choisi = i;
        }
    }
    if (choisi >= 0)
        return choisi;
    // The monitor is gone: the nearest one to the window's centre (the
    // primary one when they are as near).
    qint64 plusPres = std::numeric_limits<qint64>::max();
    for (int i = 0; i < ecrans.size(); ++i) {
        const qint64 d = distance2(fenetre.center(), ecrans[i]);
        if (d < plusPres) {
            plusPres = d;
            choisi = i;
        }
    }
    return choisi;
}

QList<QRect> zonesDisponibles()
{
    QList<QRect> zones;
    const QScreen* principal = QGuiApplication::primaryScreen();
    if (principal)
        zones << principal->availableGeometry();
    for (const QScreen* ecran : QGuiApplication::screens())
        if (ecran != principal)
            zones << ecran->availableGeometry();
    return zones;
}

QSize tailleDisponible(const QRect& ecran, const QMargins& cadre)
{
    return QSize(std::max(1, ecran.width() - cadre.left() - cadre.right()),
                 std::max(1, ecran.height() - cadre.top() - cadre.bottom()));
}

QRect placer(const QRect& voulu, const QMargins& cadre, const QList<QRect>& ecrans, QSize minimum)
{
    // No smaller than the window accepts.
    QRect fenetre = voulu;
    if (minimum.isValid())
        fenetre.setSize(voulu.size().expandedTo(minimum));
    const int i = ecranDeLaFenetre(fenetre, cadre, ecrans);
    if (i < 0)
        return fenetre;
    // Wholly on the monitors (possibly across two of them): left where it is.
    QRegion reste(fenetre.marginsAdded(cadre));
    for (const QRect& e : ecrans)
        reste -= QRegion(e);
    if (reste.isEmpty())
        return fenetre;

    const QRect ecran = ecrans[i];
    const QSize taille = fenetre.size().boundedTo(tailleDisponible(ecran, cadre));
    // The client area's range of positions that keeps the frame inside.
    const int gaucheMin = ecran.left() + cadre.left();
    const int gaucheMax = ecran.right() + 1 - cadre.right() - taille.width();
    const int sommetMin = ecran.top() + cadre.top();
    const int sommetMax = ecran.bottom() + 1 - cadre.bottom() - taille.height();
    const int gauche = std::clamp(voulu.left(), gaucheMin, std::max(gaucheMin, gaucheMax));
    const int sommet = std::clamp(voulu.top(), sommetMin, std::max(sommetMin, sommetMax));
    return QRect(QPoint(gauche, sommet), taille);
}

} // namespace PlacementEcrans
