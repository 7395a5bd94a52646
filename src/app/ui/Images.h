#pragma once
// The program's fixed pictures (logos, the illustration and the icons of the
// navigation buttons), loaded from the resources on first use and kept for
// the rest of the run. A load that gives no picture is not remembered: the
// next call tries again.
#include <QImage>
#include <QString>
#include <functional>

namespace Images {
QImage Logo3L2();      // wide logo (452 x 157)
QImage Logo3V1();      // upright logo strip (43 x 133)
QImage Logo3L1();      // small wide logo (140 x 44)
QImage BtnCache2();    // navigation icon of the Quelvine window (48 x 48)
QImage BtnCroise2();   // navigation icon of the crossword window
QImage BtnEntree2();   // navigation icon of the word-entry window
QImage BtnMystere2();  // navigation icon of the mystery-word window
QImage Image2();       // illustration (304 x 230)
QImage FenEntr();      // icon of the start window's new-list button (156 x 156)
QImage Quelvin();      // icon of the start window's open button (156 x 156)

// The picture of a resource name as the table of pictures gives it
// ("Logo3L2.png", or a bare name such as "Image2").
QImage charger(const QString& nomRessource);

// Tests: replaces the loader (empty function: the resources again) and
// forgets every picture loaded so far.
using Chargeur = std::function<QImage(const QString& nomRessource)>;
void setChargeur(Chargeur chargeur);
void oublier();
}
