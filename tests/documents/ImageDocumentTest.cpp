// The picture of a Quelvine grid document, opened again from its path.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <sys/stat.h>
#include "app/Services.h"
#include "support/ExemplesDocuments.h"
#include "documents/LectureDocument.h"
#include "quelvine/FenetreReserve.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace exemples;

namespace {
// Saves a grid that names the given picture, then leaves a stale picture in the shared state and
// opens the bytes. What the tests find afterwards in ImageQuVi and ImageAvecFichier is therefore
// the work of the reader.
ResultatLecture ouvrirAvecImage(const QString& chemin, const QString& nom)
{
    etatQuelvine();
    Services::CheminFichierImage = chemin;
    Services::NomImage = nom;
    const QByteArray b = octetsDuType(QStringLiteral("Type2"));
    Services::ImageQuVi = QImage(3, 3, QImage::Format_RGB32);   // the picture of an earlier grid
    Services::ImageAvecFichier = false;
    // No options are passed, unlike in the tests that switch the picture off, so the reader looks
    // for the file.
    return LireDocumentDepuisOctets(b, QStringLiteral("Grille.Kz2"));
}
} // namespace

TEST(ImageDocument, PictureIsOpenedFromItsPath)
{
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("photo.png"));
    // The size differs from the 3 x 3 stale picture, so the check on 20 x 10 can only pass if the
    // file was loaded.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(chemin));
    const ResultatLecture r = ouvrirAvecImage(chemin, QStringLiteral("photo.png"));
    ASSERT_TRUE(r.charge());
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_FALSE(r.imageIntrouvable);
    EXPECT_EQ(Services::ImageQuVi.size(), QSize(20, 10));
    EXPECT_TRUE(Services::ImageAvecFichier);
}

TEST(ImageDocument, MissingPictureIsReportedAndTheGridStillOpens)
{
    QTemporaryDir dir;
    const ResultatLecture r = ouvrirAvecImage(dir.filePath(QStringLiteral("partie.png")), QStringLiteral("partie.png"));
    // A missing picture is no failure of the document: the load succeeds and the problem is
    // reported beside it, in the flag and the message.
    ASSERT_TRUE(r.charge());
    EXPECT_TRUE(r.imageIntrouvable);
    EXPECT_EQ(r.message, QStringLiteral("L'image partie.png est introuvable."));
    EXPECT_EQ(r.explication, S(u"Localisez-la ou sélectionnez-en une nouvelle."));
    EXPECT_TRUE(Services::ImageQuVi.isNull());   // nothing of an earlier grid
    EXPECT_TRUE(Services::ImageAvecFichier);     // the picture button opens to locate it
    // The retained words of the example grid arrived even though the picture did not.
    EXPECT_EQ(Services::NbMotsRetenus, 3);
}

TEST(ImageDocument, OnlyRegularFilesOfReasonableSizeAreOpened)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("tube.png"));
    // Opening a pipe for reading normally blocks until a writer appears, so a reader that tried it
    // would hang the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString gros = dir.filePath(QStringLiteral("gros.png"));
    {
        QFile f(gros);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Gives the file its size without writing the content, one byte over the limit. The block
        // closes the file before it is used.
        ASSERT_TRUE(f.resize(FenetreReserve::kTailleMaxFichierImage + 1));
    }
    const QString faux = dir.filePath(QStringLiteral("faux.png"));
    {
        QFile f(faux);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The name ends in .png but the content is no picture, so the failure comes from decoding
        // and not from the kind or size of the file.
        f.write("ceci n'est pas une image");
    }
    // All four paths exist, hence "ne peut pas être ouverte" in place of "introuvable". The flag
    // imageIntrouvable is set in both situations, so only the message tells them apart.
    for (const QString& chemin : {fifo, gros, faux, dir.path()}) {
        const ResultatLecture r = ouvrirAvecImage(chemin, QStringLiteral("image"));
        ASSERT_TRUE(r.charge());
        EXPECT_TRUE(r.imageIntrouvable);
        EXPECT_EQ(r.message, QStringLiteral("L'image image ne peut pas être ouverte.")) << chemin.toStdString();
        EXPECT_TRUE(Services::ImageQuVi.isNull());
    }
}

TEST(ImageDocument, NoPicturePathMeansNoPicture)
{
    // The path alone decides: with an empty path the leftover name causes no message, the stale
    // picture is dropped and the flag stays false.
    const ResultatLecture r = ouvrirAvecImage(QString(), QStringLiteral("ancienne.png"));
    ASSERT_TRUE(r.charge());
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_TRUE(Services::ImageQuVi.isNull());
    EXPECT_FALSE(Services::ImageAvecFichier);
}
