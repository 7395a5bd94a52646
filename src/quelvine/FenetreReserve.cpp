/*
 * Turns two clicks on the grid canvas into one reserved rectangle of cells, and reads the picture
 * meant for a reserve. Clic keeps its progress in the caller's Etat but writes the bounds, the -1
 * cell marks and the cell counts straight into the shared Services state, where ReserveDefinie
 * later checks those same bounds. LireImage tests the file before decoding it, and its status
 * tells a caller which of the two messages fits.
 */
#include "quelvine/FenetreReserve.h"
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <utility>
#include "app/Services.h"

using namespace Services;

namespace FenetreReserve {

namespace {
// Column or row counted from 0 of a coordinate on an axis of cell side s.
int depuis0(int v, int s) { return static_cast<int>(std::floor(static_cast<double>(v) / s)); }
}

Resultat Clic(Etat& e, int x, int y)
{
    const int L = LargeurCase;
    const int H = HauteurCase;
    if (x >= LargeurCadre || y >= HauteurCadre || x < 0 || y < 0 || L <= 0 || H <= 0)
        return Resultat::Ignore;
    if (e.ReservesDefendues)
        return Resultat::Ignore;
    if (!e.Coin1Pose && e.CompteurReserves >= 1)
        return Resultat::Refuse;
    // The first cell is kept in two forms, index 1 counted from 0 and index 0 counted from 1: a
    // click in column 3 stores 2 and 3. The second click uses the form that suits its direction.
    if (!e.Coin1Pose) {
        e.CompteurReserves = 1;
        NumCaseHorizDep(1) = depuis0(x, L);
        NumCaseVertDep(1) = depuis0(y, H);
        NumCaseHorizDep(0) = depuis0(x, L) + 1;
        NumCaseVertDep(0) = depuis0(y, H) + 1;
        e.DessinerCoinReserve = true;
        e.Coin1Pose = true;
        return Resultat::PremierCoin;
    }
    NumCaseHorizArr(1) = depuis0(x, L) + 1;
    NumCaseVertArr(1) = depuis0(y, H) + 1;
    // A first click in row 3 and a second in row 1 give 1 <= 2, so the ends become 3 and 0; the
    // swap and the + 1 below make them rows 1 to 3. A second click in row 3 itself gives 3 > 2 and
    // ends as 3 to 3.
    if (NumCaseVertArr(1) <= NumCaseVertDep(1)) {
        NumCaseVertDep(1) = NumCaseVertDep(0);
        NumCaseVertArr(1) = depuis0(y, H);
    }
    if (NumCaseHorizArr(1) <= NumCaseHorizDep(1)) {
        NumCaseHorizDep(1) = NumCaseHorizDep(0);
        NumCaseHorizArr(1) = depuis0(x, L);
    }
    // CompteurReserves stays at 1, so the next click is refused.
    e.Coin1Pose = false;
    for (int i = 1; i <= e.CompteurReserves; ++i) {
        if (NumCaseHorizArr(i) < NumCaseHorizDep(i))
            std::swap(NumCaseHorizArr(i), NumCaseHorizDep(i));
        if (NumCaseVertArr(i) < NumCaseVertDep(i))
            std::swap(NumCaseVertArr(i), NumCaseVertDep(i));
        NumCaseHorizDep(i) += 1;
        NumCaseVertDep(i) += 1;
        // The click lies inside the frame, so the bounds stay inside the grid.
        for (int c = qMax(1, NumCaseHorizDep(i)); c <= qMin(NumCaseHorizArr(i), NbCasesHoriz); ++c)
            for (int r = qMax(1, NumCaseVertDep(i)); r <= qMin(NumCaseVertArr(i), NbCasesVert); ++r) {
                ContenuCase(c, r) = -1;
                NbCasesReservees += 1;
            }
    }
    NbCasesLibres = NbCasesVert * NbCasesHoriz - NbCasesReservees;
    return Resultat::ReserveFaite;
}

bool ReserveDefinie()
{
    const int c0 = NumCaseHorizDep(1), c1 = NumCaseHorizArr(1);
    const int r0 = NumCaseVertDep(1), r1 = NumCaseVertArr(1);
    return c0 >= 1 && c0 <= c1 && c1 <= NbCasesHoriz && r0 >= 1 && r0 <= r1 && r1 <= NbCasesVert;
}

ImageLue LireImage(const QString& chemin)
{
    ImageLue lue;
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.isFile())
        return lue;
    QImageReader lecteur(chemin);
    lecteur.setAutoTransform(true);
    // The header alone gives the size: nothing is decoded yet.
    const QSize taille = lecteur.size();
    if (!taille.isValid() || taille.isEmpty())
        return lue;
    lue.taille = taille;
    // The product needs 64 bits: 50000 x 50000 is beyond an int. The size is already stored, ready
    // for the refusal message.
    if (static_cast<qint64>(taille.width()) * taille.height() > kPixelsMaxImage) {
        lue.statut = LectureImage::TropGrande;
        return lue;
    }
    if (info.size() > kTailleMaxFichierImage)
        return lue;
    if (taille.width() > kCoteMaxImage || taille.height() > kCoteMaxImage) {
        // 8000 x 2000 becomes 4096 x 1024; a 10000 x 1 strip would get height 0, hence the minimum
        // of 1.
        QSize reduite = taille.scaled(kCoteMaxImage, kCoteMaxImage, Qt::KeepAspectRatio);
        reduite = reduite.expandedTo(QSize(1, 1));
        lecteur.setScaledSize(reduite);
    }
    QImage image = lecteur.read();
    if (image.isNull())
        return lue;
    lue.statut = LectureImage::Lue;
    lue.image = std::move(image);
    return lue;
}

QString MessageImageTropGrande(const QString& nom, QSize taille)
{
    const QLocale fr(QLocale::French, QLocale::France);
    return QStringLiteral("L'image %1 est trop grande (%2 x %3 pixels) : une image de la grille "
                          "ne peut pas dépasser %4 millions de pixels.")
        .arg(nom)
        .arg(fr.toString(taille.width()))
        .arg(fr.toString(taille.height()))
        .arg(kPixelsMaxImage / 1'000'000);
}

QString MessageImageIllisible(const QString& nom)
{
    return QStringLiteral("L'image %1 ne peut pas être ouverte.").arg(nom);
}
}
