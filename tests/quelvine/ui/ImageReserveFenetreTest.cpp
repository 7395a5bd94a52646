// The reserve's picture through the Quelvine window and the grid's document:
// a picture that the "Image" button takes opens again with the document, and
// a picture over the pixel limit is refused at once, with a French message,
// on both paths.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "app/Services.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/ImagesTest.h"
#include "support/SeanceFenetres.h"

using namespace Services;

namespace {

class ImageReserveFenetre : public ::testing::Test {
protected:
    void SetUp() override
    {
        seance::demarrer();
        Dialogs::setResponder([this](const Dialogs::Demande& d) {
            if (d.genre == Dialogs::Demande::Genre::Message) {
                messages << d.texte;
                icones << d.icone;
            }
            Dialogs::Reponses r;
            r.bouton = 1;  // "Non": nothing saved on the way
            r.chemin = chemin;
            return r;
        });
        ASSERT_TRUE(dossier.isValid());
    }
    void TearDown() override
    {
        Dialogs::setResponder({});
        seance::demarrer();
    }

    // The Quelvine window of the session's words, with a reserve of 3 x 2
    // cells made by two clicks on the canvas.
    FntrPlacementQuelvine* fenetreAvecReserve()
    {
        FntrEntreeMots* e = seance::entreeAvecMots();
        e->BtnQuelvine->click();
        FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
        q->Canvas1->grab();  // a paint measures the cells
        const int L = LargeurCase;
        EXPECT_GT(L, 0);
        q->Canvas1_MouseUp(OffsetGa + 2 * L + L / 2, OffsetHa + 2 * L + L / 2);
        q->Canvas1_MouseUp(OffsetGa + 4 * L + L / 2, OffsetHa + 3 * L + L / 2);
        EXPECT_EQ(NbCasesReservees, 6);
        EXPECT_TRUE(q->BtnImage->isEnabled());
        return q;
    }
    void choisirImage(FntrPlacementQuelvine* q, const QString& image)
    {
        chemin = image;
        q->BtnImage->click();
    }
    // "Enregistrer sous", then "Ouvrir" of the same document from the window.
    FntrPlacementQuelvine* enregistrerEtRouvrir(FntrPlacementQuelvine* q)
    {
        chemin = dossier.filePath(QStringLiteral("Grille.Kz2"));
        EXPECT_TRUE(seance::choisir(q, QStringLiteral("FichierEnregistrersous")));
        EXPECT_TRUE(QFile::exists(chemin));
        EXPECT_FALSE(Dirty);
        ImageQuVi = QImage();
        EXPECT_TRUE(seance::choisir(q, QStringLiteral("FichierOuvrir")));
        EXPECT_TRUE(FntrPlacementQuelvine::exists());
        return FntrPlacementQuelvine::instance();
    }

    QTemporaryDir dossier;
    QString chemin;
    QStringList messages;
    QList<Dialogs::Icone> icones;
};

TEST_F(ImageReserveFenetre, ALargePhotoChosenWithTheButtonOpensAgainWithItsDocument)
{
    // 8000 x 6000 in colour: decoded whole, it would take 192 MB, more than
    // the image library allows in one piece.
    const QString photo = dossier.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(imagestest::ecrirePngNoir(photo, 8000, 6000, true));
    FntrPlacementQuelvine* q = fenetreAvecReserve();
    choisirImage(q, photo);
    ASSERT_FALSE(ImageQuVi.isNull());
    EXPECT_LE(std::max(ImageQuVi.width(), ImageQuVi.height()), 4096);
    EXPECT_EQ(NomImage, QStringLiteral("photo.png"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    seance::placer(q);
    messages.clear();  // the placement's own verification message

    FntrPlacementQuelvine* r = enregistrerEtRouvrir(q);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(ImageQuVi.isNull());
    EXPECT_LE(std::max(ImageQuVi.width(), ImageQuVi.height()), 4096);
    EXPECT_TRUE(ImageAvecFichier);
    EXPECT_EQ(NomImage, QStringLiteral("photo.png"));
    EXPECT_TRUE(r->isVisible());
    r->grab().save(testsupport::outputPath(QStringLiteral("image-reserve-rouverte.png")));
}

TEST_F(ImageReserveFenetre, AHugePictureIsRefusedAtOnceByTheButton)
{
    const QString bonne = dossier.filePath(QStringLiteral("bonne.png"));
    QImage petite(30, 20, QImage::Format_RGB32);
    petite.fill(Qt::red);
    ASSERT_TRUE(petite.save(bonne));
    const QString enorme = dossier.filePath(QStringLiteral("enorme.png"));
    ASSERT_TRUE(imagestest::ecrirePngNoir(enorme, 20000, 20000, false));
    ASSERT_LT(QFileInfo(enorme).size(), 2 * 1024 * 1024);

    FntrPlacementQuelvine* q = fenetreAvecReserve();
    choisirImage(q, bonne);
    ASSERT_FALSE(ImageQuVi.isNull());
    Dirty = false;

    choisirImage(q, enorme);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("L'image enorme.png est trop grande"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("pixels")));
    // The grid keeps the picture it had.
    EXPECT_EQ(ImageQuVi.size(), QSize(30, 20));
    EXPECT_EQ(NomImage, QStringLiteral("bonne.png"));
    EXPECT_FALSE(Dirty);
}

TEST_F(ImageReserveFenetre, AnUnreadablePictureLeavesTheGridItsPictureAndSaysWhy)
{
    const QString bonne = dossier.filePath(QStringLiteral("bonne.png"));
    QImage petite(30, 20, QImage::Format_RGB32);
    petite.fill(Qt::red);
    ASSERT_TRUE(petite.save(bonne));
    QFile lu(bonne);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    const QByteArray png = lu.readAll();

    // Files that the "Image" button may be given and that hold no picture.
    const struct {
        const char* nom;
        QByteArray contenu;
    } cas[] = {
        {"texte.png", QByteArrayLiteral("ceci n'est pas une image\n")},
        {"vide.png", QByteArray()},
        {"coupee.png", png.left(png.size() / 2)},
        {"entete.png", png.left(33)},  // the header alone: a size, no pixels
        {"abimee.png", png.left(40) + QByteArray(png.size() - 40, '\xAB')},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        seance::demarrer();
        messages.clear();
        icones.clear();
        const QString fichier = dossier.filePath(QString::fromLatin1(c.nom));
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(c.contenu), c.contenu.size());
        f.close();

        FntrPlacementQuelvine* q = fenetreAvecReserve();
        choisirImage(q, bonne);
        ASSERT_EQ(ImageQuVi.size(), QSize(30, 20));
        const QString cheminBonne = CheminFichierImage;
        Dirty = false;
        messages.clear();

        choisirImage(q, fichier);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("L'image %1 ne peut pas être ouverte.").arg(QString::fromLatin1(c.nom)));
        EXPECT_EQ(icones[0], Dialogs::Icone::Attention);
        // The grid keeps the picture it had, under its own name and path.
        EXPECT_EQ(ImageQuVi.size(), QSize(30, 20));
        EXPECT_EQ(NomImage, QStringLiteral("bonne.png"));
        EXPECT_EQ(CheminFichierImage, cheminBonne);
        EXPECT_FALSE(Dirty);
    }
}

TEST_F(ImageReserveFenetre, AHugePictureNamedByADocumentIsRefusedAtOnceWhenItOpens)
{
    // A grid saved with its picture, whose file was replaced since by a huge
    // one under the same name.
    const QString image = dossier.filePath(QStringLiteral("vue.png"));
    QImage petite(30, 20, QImage::Format_RGB32);
    petite.fill(Qt::red);
    ASSERT_TRUE(petite.save(image));
    FntrPlacementQuelvine* q = fenetreAvecReserve();
    choisirImage(q, image);
    seance::placer(q);
    messages.clear();  // the placement's own verification message
    ASSERT_TRUE(QFile::remove(image));
    ASSERT_TRUE(imagestest::ecrirePngNoir(image, 20000, 20000, false));

    FntrPlacementQuelvine* r = enregistrerEtRouvrir(q);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("L'image vue.png est trop grande"))) << messages[0].toStdString();
    // The grid itself opens, without its picture, and "Image" lets the user
    // choose another.
    EXPECT_TRUE(ImageQuVi.isNull());
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(r->BtnImage->isEnabled());
    EXPECT_GT(NbMotsRetenus, 0);
}

} // namespace
