/*
 * Answers each named picture through one path: image() looks in a cache shared by the whole
 * program, then asks the installed loader, or charger() when none is installed. Replacing the
 * loader also empties the cache, so a picture from the former loader is not served afterwards.
 * Neither shared object has a lock, so calls must stay on one thread.
 */
#include "app/ui/Images.h"
#include <QHash>

namespace Images {

namespace {

Chargeur& chargeurInstalle()
{
    static Chargeur c;
    return c;
}

QHash<QString, QImage>& cache()
{
    static QHash<QString, QImage> c;
    return c;
}

// One picture: the cached one once a load succeeded, else a new attempt.
QImage image(const QString& nomRessource)
{
    // constFind adds nothing for an unknown name, where operator[] on the hash would insert a null
    // picture.
    auto it = cache().constFind(nomRessource);
    if (it != cache().constEnd() && !it->isNull())
        return *it;
    QImage img = chargeurInstalle() ? chargeurInstalle()(nomRessource) : charger(nomRessource);
    if (img.isNull())
        cache().remove(nomRessource);
    else
        cache().insert(nomRessource, img);
    return img;
}

} // namespace

QImage charger(const QString& nomRessource)
{
    // Every picture is a PNG file in the resources; a bare name stands for it.
    QString fichier = nomRessource;
    // "Image2" becomes ":/pictures/Image2.png", while "Logo3L2.png", which has a dot, keeps its
    // name.
    if (!fichier.contains(QLatin1Char('.')))
        fichier += QStringLiteral(".png");
    return QImage(QStringLiteral(":/pictures/") + fichier);
}

QImage Logo3L2() { return image(QStringLiteral("Logo3L2.png")); }
QImage Logo3V1() { return image(QStringLiteral("Logo3V1.png")); }
QImage Logo3L1() { return image(QStringLiteral("Logo3L1.png")); }
QImage BtnCache2() { return image(QStringLiteral("BtnCache2.png")); }
QImage BtnCroise2() { return image(QStringLiteral("BtnCroise2.png")); }
QImage BtnEntree2() { return image(QStringLiteral("BtnEntree2.png")); }
QImage BtnMystere2() { return image(QStringLiteral("BtnMystere2.png")); }
QImage Image2() { return image(QStringLiteral("Image2")); }
QImage FenEntr() { return image(QStringLiteral("FenEntr")); }
QImage Quelvin() { return image(QStringLiteral("Quelvin")); }

void setChargeur(Chargeur c)
{
    chargeurInstalle() = std::move(c);
    cache().clear();
}

void oublier()
{
    cache().clear();
}

} // namespace Images
