// The one rule by which the reserve's picture is read, by the "Image" button
// and by the document reader alike.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "quelvine/FenetreReserve.h"
#include "support/ImagesTest.h"
#include "support/TestSupport.h"

using FenetreReserve::LectureImage;

namespace {

// One picture file and what LireImage must report for it. The file is made on demand by a
// function, since its path depends on the temporary folder of the running test.
struct CasImage {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* nom;
    // Writes the file in the folder and returns its path.
    QString (*fichier)(const QString& dossier);
    LectureImage statut;
    // Left as {} it is an invalid QSize, the value expected when no header can be read.
    QSize taille;     // from the header
    QSize decodee;    // of the image read (Lue only)
};

QString petite(const QString& d)
{
    const QString c = d + QStringLiteral("/petite.png");
    QImage i(20, 10, QImage::Format_RGB32);
    i.fill(Qt::red);
    i.save(c);
    return c;
}
// Too long for the 4096 side limit: the width drops from 9000 to 4096 and the height follows, 20 x
// 4096 / 9000 = 9.1, read as 9.
QString longue(const QString& d)
{
    const QString c = d + QStringLiteral("/longue.png");
    imagestest::ecrirePngNoir(c, 9000, 20, true);
    return c;
}
// The same reduction led by the height: 30 x 4096 / 12000 = 10.2, read as 10.
QString haute(const QString& d)
{
    const QString c = d + QStringLiteral("/haute.png");
    imagestest::ecrirePngNoir(c, 30, 12000, true);
    return c;
}
// In proportion the height would be 4096 / 60000, less than one pixel; it must be kept at 1, or
// the reduced picture would be empty.
QString filiforme(const QString& d)
{
    const QString c = d + QStringLiteral("/fil.png");
    imagestest::ecrirePngNoir(c, 60000, 1, false);
    return c;
}
// 20000 x 20000 is 400 million pixels, over the limit of 64 million. The size is still reported,
// because it comes from the header.
QString enorme(const QString& d)
{
    const QString c = d + QStringLiteral("/enorme.png");
    imagestest::ecrirePngNoir(c, 20000, 20000, false);
    return c;
}
// Has the extension of a picture but not its content, so the name alone must not decide.
QString texte(const QString& d)
{
    const QString c = d + QStringLiteral("/texte.png");
    QFile f(c);
    if (f.open(QIODevice::WriteOnly))
        f.write("ceci n'est pas une image");
    return c;
}
// Gives a path without creating the file.
QString absente(const QString& d) { return d + QStringLiteral("/absente.jpg"); }
// Gives the folder itself: a path that exists but is no file.
QString dossier(const QString& d) { return d; }

class ImageReserve : public ::testing::TestWithParam<CasImage> {};

TEST_P(ImageReserve, ReadByOneRule)
{
    // Deletes the folder and its files when it goes out of scope, so it must outlive the call to
    // LireImage.
    QTemporaryDir d;
    const CasImage& k = GetParam();
    const QString chemin = k.fichier(d.path());
    const FenetreReserve::ImageLue lue = FenetreReserve::LireImage(chemin);
    EXPECT_EQ(lue.statut, k.statut);
    EXPECT_EQ(lue.taille, k.taille);
    // A null QImage reports a size of 0 x 0, while a default QSize is -1 x -1; the mapping lets {}
    // in the table stand for no image.
    EXPECT_EQ(lue.image.isNull() ? QSize() : lue.image.size(), k.decodee);
    // A refusal never decodes anything (how long it takes: bench/).
    EXPECT_EQ(lue.image.isNull(), k.statut != LectureImage::Lue);
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, ImageReserve,
    ::testing::Values(CasImage{"Petite", petite, LectureImage::Lue, {20, 10}, {20, 10}},
                      CasImage{"Longue", longue, LectureImage::Lue, {9000, 20}, {4096, 9}},
                      CasImage{"Haute", haute, LectureImage::Lue, {30, 12000}, {10, 4096}},
                      CasImage{"Filiforme", filiforme, LectureImage::Lue, {60000, 1}, {4096, 1}},
                      CasImage{"Enorme", enorme, LectureImage::TropGrande, {20000, 20000}, {}},
                      CasImage{"Texte", texte, LectureImage::Illisible, {}, {}},
                      CasImage{"Absente", absente, LectureImage::Illisible, {}, {}},
                      CasImage{"Dossier", dossier, LectureImage::Illisible, {}, {}}),
    [](const ::testing::TestParamInfo<CasImage>& i) { return std::string(i.param.nom); });

TEST(ImageReserveMessage, NamesThePictureItsSizeAndTheLimit)
{
    const QString m = FenetreReserve::MessageImageTropGrande(QStringLiteral("vue.png"), QSize(20000, 15000));
    EXPECT_TRUE(m.startsWith(QStringLiteral("L'image vue.png est trop grande")));
    EXPECT_TRUE(m.contains(QStringLiteral("64 millions de pixels")));
    EXPECT_TRUE(m.contains(QStringLiteral("pixels")));
    // The digit grouping of the French locale uses a special space, so the expected text is built
    // with QLocale rather than typed by hand.
    const QString l = QLocale(QLocale::French, QLocale::France).toString(20000);
    EXPECT_TRUE(m.contains(l + QStringLiteral(" x ") + QLocale(QLocale::French, QLocale::France).toString(15000)));
}

} // namespace
