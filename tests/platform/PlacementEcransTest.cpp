// Where a window stands on the desktop's monitors: left where it is when it
// is wholly on them, otherwise fitted onto the monitor it was left on (when
// that monitor is still there) or the nearest one, never bigger than that
// monitor's available area and at its top when it is taller.
#include <gtest/gtest.h>
#include <QString>
#include "platform/PlacementEcrans.h"

namespace {

std::string texte(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// A frame as openbox draws it: thin borders, a title bar, a bottom handle.
const QMargins kCadre(1, 23, 1, 5);

// A laptop of 1366 x 768 with a 30-pixel panel at the bottom, and a second
// monitor of 1920 x 1080 on its right, its top level with the laptop's.
const QRect kPortable(0, 0, 1366, 738);
const QRect kSecond(1366, 0, 1920, 1080);

} // namespace

TEST(PlacementEcrans, ChaqueCasTrouveSaPlace)
{
    struct Cas {
        const char* nom;
        QList<QRect> ecrans;
        QRect voulu;
        QSize minimum;
        QRect attendu;
    };
    const Cas cas[] = {
        // Wholly on a monitor that holds it: nothing changes.
        {"tient", {QRect(0, 0, 1600, 1200)}, QRect(300, 180, 1000, 769), {}, QRect(300, 180, 1000, 769)},
        {"tient au bord", {QRect(0, 0, 1600, 1200)}, QRect(1, 23, 1598, 1172), {}, QRect(1, 23, 1598, 1172)},
        // Taller than the available area: as tall as the area holds, at its top.
        {"trop haute", {kPortable}, QRect(12, 49, 1000, 769), {}, QRect(12, 23, 1000, 738 - 28)},
        {"trop haute et large", {QRect(0, 0, 1024, 738)}, QRect(12, 49, 1000, 769), QSize(1000, 769),
         QRect(12, 23, 1000, 738 - 28)},
        {"trop large", {QRect(0, 0, 1024, 738)}, QRect(12, 10, 1200, 600), {}, QRect(1, 23, 1022, 600)},
        // A little off an edge: moved in, its size kept.
        {"debord a droite", {kPortable}, QRect(500, 100, 1000, 600), {}, QRect(1366 - 1 - 1000, 100, 1000, 600)},
        {"debord en haut", {kPortable}, QRect(100, 5, 800, 600), {}, QRect(100, 23, 800, 600)},
        {"debord a gauche", {kPortable}, QRect(-300, 100, 800, 600), {}, QRect(1, 100, 800, 600)},
        // Smaller than its minimum: the minimum, where the area holds it.
        {"minimum", {kPortable}, QRect(100, 50, 850, 649), QSize(1000, 769), QRect(100, 23, 1000, 710)},
        {"minimum qui tient", {QRect(0, 0, 1600, 1200)}, QRect(100, 50, 850, 649), QSize(1000, 769),
         QRect(100, 50, 1000, 769)},
        // Left on the second monitor, which is still there: it stays there.
        {"second moniteur", {kPortable, kSecond}, QRect(2000, 100, 1000, 769), {}, QRect(2000, 100, 1000, 769)},
        {"second moniteur, debord", {kPortable, kSecond}, QRect(2900, 500, 1000, 769), {},
         QRect(1366 + 1920 - 1 - 1000, 1080 - 5 - 769, 1000, 769)},
        // Across both monitors, wholly on them: it stays.
        {"a cheval", {kPortable, kSecond}, QRect(1000, 100, 800, 500), {}, QRect(1000, 100, 800, 500)},
        // Across, mostly on the second, and below the laptop's area: onto the second.
        {"a cheval en bas", {kPortable, kSecond}, QRect(1200, 600, 800, 400), {}, QRect(1367, 600, 800, 400)},
        // The second monitor is gone: wholly back on the laptop's screen.
        {"moniteur parti", {kPortable}, QRect(2000, 100, 1000, 600), {}, QRect(1366 - 1 - 1000, 100, 1000, 600)},
        {"moniteur parti, trop haute", {kPortable}, QRect(2000, 100, 1000, 769), {},
         QRect(1366 - 1 - 1000, 23, 1000, 710)},
        {"moniteur parti loin", {kPortable}, QRect(-5000, -4000, 400, 300), {}, QRect(1, 23, 400, 300)},
        // Left on the second, now the nearest of two others.
        {"le plus proche", {QRect(0, 0, 1000, 700), QRect(0, 700, 1000, 700)}, QRect(3000, 1300, 400, 300), {},
         QRect(1000 - 1 - 400, 1400 - 5 - 300, 400, 300)},
        // No monitor known: left as asked.
        {"sans moniteur", {}, QRect(5000, 5000, 1000, 769), {}, QRect(5000, 5000, 1000, 769)},
    };
    for (const Cas& c : cas) {
        const QRect r = PlacementEcrans::placer(c.voulu, kCadre, c.ecrans, c.minimum);
        EXPECT_EQ(texte(r), texte(c.attendu)) << c.nom;
        if (!c.ecrans.isEmpty()) {
            // Wholly on one monitor, or on the monitors as it stood.
            bool dedans = r == c.voulu;
            for (const QRect& e : c.ecrans)
                dedans = dedans || e.contains(r.marginsAdded(kCadre));
            EXPECT_TRUE(dedans) << c.nom;
        }
    }
}

TEST(PlacementEcrans, LeMoniteurDeLaFenetre)
{
    const QList<QRect> deux = {kPortable, kSecond};
    EXPECT_EQ(PlacementEcrans::ecranDeLaFenetre(QRect(100, 100, 500, 400), kCadre, deux), 0);
    EXPECT_EQ(PlacementEcrans::ecranDeLaFenetre(QRect(2000, 100, 500, 400), kCadre, deux), 1);
    // Across: the monitor holding the larger part.
    EXPECT_EQ(PlacementEcrans::ecranDeLaFenetre(QRect(1000, 100, 500, 400), kCadre, deux), 0);
    EXPECT_EQ(PlacementEcrans::ecranDeLaFenetre(QRect(1200, 100, 500, 400), kCadre, deux), 1);
    // On none: the nearest.
    EXPECT_EQ(PlacementEcrans::ecranDeLaFenetre(QRect(100, 2000, 500, 400), kCadre, deux), 0);
    EXPECT_EQ(PlacementEcrans::ecranDeLaFenetre(QRect(4000, 2000, 500, 400), kCadre, deux), 1);
    EXPECT_EQ(PlacementEcrans::ecranDeLaFenetre(QRect(100, 2000, 500, 400), kCadre, {}), -1);
    EXPECT_EQ(PlacementEcrans::tailleDisponible(kPortable, kCadre), QSize(1364, 710));
}
