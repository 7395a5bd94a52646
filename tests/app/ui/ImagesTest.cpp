/*
 * Checks the pictures that Images hands out: their presence and size in the real resources, then
 * how often the loader is asked for them. One table, kImages, ties each accessor to its resource
 * name and size. The loader is shared by the whole process, so a test that installs its own puts
 * the empty one back.
 */
#include <gtest/gtest.h>
#include "app/ui/Images.h"

namespace {
struct Cas {
    QImage (*accesseur)();
    const char* nom;
    QSize taille;
};
const Cas kImages[] = {
    {&Images::Logo3L2, "Logo3L2.png", {452, 157}},
    {&Images::Logo3V1, "Logo3V1.png", {43, 133}},
    {&Images::Logo3L1, "Logo3L1.png", {140, 44}},
    {&Images::BtnCache2, "BtnCache2.png", {48, 48}},
    {&Images::BtnCroise2, "BtnCroise2.png", {48, 48}},
    {&Images::BtnEntree2, "BtnEntree2.png", {48, 48}},
    {&Images::BtnMystere2, "BtnMystere2.png", {48, 48}},
    {&Images::Image2, "Image2", {304, 230}},
    {&Images::FenEntr, "FenEntr", {156, 156}},
    {&Images::Quelvin, "Quelvin", {156, 156}},
};
} // namespace

TEST(Images, EveryPictureIsInTheResourcesAtItsSize)
{
    Images::setChargeur({});
    for (const Cas& c : kImages) {
        const QImage img = c.accesseur();
        ASSERT_FALSE(img.isNull()) << c.nom;
        EXPECT_EQ(img.size(), c.taille) << c.nom;
        EXPECT_EQ(Images::charger(QString::fromLatin1(c.nom)).size(), c.taille) << c.nom;
    }
}

TEST(Images, EachResourceIsLoadedOnceUnderItsName)
{
    QStringList demandes;
    // The lambda refers to a local list, so it must be replaced before the test returns.
    Images::setChargeur([&](const QString& nom) {
        demandes << nom;
        return QImage(4, 4, QImage::Format_RGB32);
    });
    for (const Cas& c : kImages) {
        c.accesseur();
        // The second call must reuse the kept picture: ten requests are expected, not twenty.
        c.accesseur();
    }
    QStringList attendues;
    for (const Cas& c : kImages)
        attendues << QString::fromLatin1(c.nom);
    EXPECT_EQ(demandes, attendues);
    Images::setChargeur({});
}

TEST(Images, FailedLoadIsTriedAgainAtTheNextUse)
{
    int demandes = 0;
    bool disponible = false;
    Images::setChargeur([&](const QString&) {
        ++demandes;
        return disponible ? QImage(8, 8, QImage::Format_RGB32) : QImage();
    });
    EXPECT_TRUE(Images::FenEntr().isNull());
    EXPECT_TRUE(Images::FenEntr().isNull());
    EXPECT_EQ(demandes, 2);
    disponible = true;
    EXPECT_FALSE(Images::FenEntr().isNull());
    EXPECT_FALSE(Images::FenEntr().isNull());
    // Two failures make 2 requests, the first success a third; the last call finds the picture
    // kept.
    EXPECT_EQ(demandes, 3);
    Images::setChargeur({});
}
