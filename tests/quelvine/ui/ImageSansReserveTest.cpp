// « Image » and the reserve of an opened Quelvine grid, through the real
// windows: the button is offered only while the grid has a reserve, takes no
// picture without one, and a picture never takes the grid's place, on the
// screen or on the printed page; a document that names a picture but has no
// reserve (saved so by an earlier version) shows and prints its whole grid.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include "app/Services.h"
#include "documents/Routage.h"
#include "platform/ui/Printing.h"
#include "printing/ui/FntrPrepImpression.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/ExemplesDocuments.h"
#include "support/FixtureFenetres.h"
#include "support/TestSupport.h"

using namespace Services;
using Dialogs::Demande;

namespace {

// The picture's colour: no grid, page or window draws it.
const QColor kMagenta(255, 0, 255);

bool presqueMagenta(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) > 200; }

struct Pixels {
    int sombres = 0;   // the grid's letters and lines
    int magenta = 0;   // the picture
};
Pixels compter(const QImage& image)
{
    Pixels n;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            n.sombres += qGray(p) < 100;
            n.magenta += presqueMagenta(p);
        }
    return n;
}

class ImageSansReserve : public testsupport::FixtureFenetres {
protected:
    ImageSansReserve() : FixtureFenetres(1) {}  // "Non"

    void SetUp() override
    {
        FixtureFenetres::SetUp();
        image = chemin(QStringLiteral("magenta.png"));
        QImage im(40, 30, QImage::Format_RGB32);
        im.fill(kMagenta);
        ASSERT_TRUE(im.save(image));
    }
    void TearDown() override
    {
        Printing::setPdfOutput(QString());
        FixtureFenetres::TearDown();
    }

    // A finished 8 x 6 grid with a letter in every cell but the reserve's,
    // saved as a document of the test's folder and opened as the desktop
    // opens it. `reserve`: columns 7-8 of rows 5-6 are reserved; otherwise
    // they hold letters and the grid has no reserve. `imageNommee`: the
    // document names the magenta picture (beside a reserve or without one).
    FntrPlacementQuelvine* ouvrir(bool reserve, bool imageNommee)
    {
        exemples::etatQuelvine();
        const QString lettres = QStringLiteral("QUELVINEPORTBD");
        int k = 0;
        for (int r = 1; r <= NbCasesVert; ++r)
            for (int c = 1; c <= NbCasesHoriz; ++c) {
                const bool reservee = c >= 7 && r >= 5;
                if (reservee && reserve)
                    continue;
                if (ContenuCase(c, r) <= 0)
                    ContenuCase(c, r) = lettres.at(k++ % lettres.size()).unicode();
            }
        if (!reserve) {
            for (int i = 0; i <= 1; ++i) {
                NumCaseHorizDep(i) = 0;
                NumCaseHorizArr(i) = 0;
                NumCaseVertDep(i) = 0;
                NumCaseVertArr(i) = 0;
            }
            NbCasesReservees = 0;
        }
        NbCasesLibres = 0;
        CheminFichierImage = imageNommee ? image : QString();
        NomImage = imageNommee ? QFileInfo(image).fileName() : QString();
        lignes.clear();
        for (int r = 1; r <= NbCasesVert; ++r) {
            QString ligne;
            for (int c = 1; c <= NbCasesHoriz; ++c)
                if (ContenuCase(c, r) > 32)
                    ligne += QChar(ContenuCase(c, r));
            lignes << ligne;
        }
        const QString doc = chemin(reserve ? QStringLiteral("Avec réserve.Kz2") : QStringLiteral("Sans réserve.Kz2"));
        QFile f(doc);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(exemples::octetsDuType(QStringLiteral("Type2")));
        f.close();
        // The grid without a reserve or picture is kept for a person to open
        // in the program.
        if (!reserve && !imageNommee) {
            QFile::remove(testsupport::outputPath(QStringLiteral("grille-sans-reserve.Kz2")));
            QFile::copy(doc, testsupport::outputPath(QStringLiteral("grille-sans-reserve.Kz2")));
        }

        testsupport::demarrerFenetres();
        Documents::transmettre(Documents::destinationBureau(QFileInfo(doc).fileName()), doc);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(FntrPlacementQuelvine::exists());
        FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
        EXPECT_TRUE(q->isVisible());
        EXPECT_TRUE(q->BtnImprimer->isEnabled() || q->BtnPlacerQV->isEnabled());
        EXPECT_EQ(q->EtatPlacement, 2);
        return q;
    }

    // The canvas as the screen shows it, kept in the test output folder.
    static QImage ecran(FntrPlacementQuelvine* q, const QString& nom)
    {
        const QImage im = q->Canvas1->grab().toImage();
        EXPECT_TRUE(im.save(testsupport::outputPath(nom)));
        return im;
    }

    QString image;
    QStringList lignes;  // the grid's letters, row by row
};

TEST_F(ImageSansReserve, ImageIsOfferedOnAnOpenedGridOnlyWithItsReserve)
{
    struct Cas {
        bool reserve;
        bool imageNommee;
    };
    for (const Cas& k : {Cas{false, false}, Cas{false, true}, Cas{true, false}, Cas{true, true}}) {
        FntrPlacementQuelvine* q = ouvrir(k.reserve, k.imageNommee);
        EXPECT_EQ(q->BtnImage->isEnabled(), k.reserve) << "réserve " << k.reserve << ", image " << k.imageNommee;
        // The picture comes with the grid only into its reserve.
        EXPECT_EQ(!ImageQuVi.isNull(), k.reserve && k.imageNommee) << "réserve " << k.reserve;
    }
}

TEST_F(ImageSansReserve, WithoutAReserveImageTakesNoPicture)
{
    FntrPlacementQuelvine* q = ouvrir(false, false);
    const QImage avant = ecran(q, QStringLiteral("image-sans-reserve-avant.png"));
    demandes.clear();
    cheminOuvrir = image;
    q->BtnImage_Action();
    // Nothing asked, nothing taken, nothing to save.
    EXPECT_EQ(nombre(Demande::Genre::OuvrirFichier), 0);
    EXPECT_TRUE(ImageQuVi.isNull());
    EXPECT_TRUE(CheminFichierImage.isEmpty());
    EXPECT_FALSE(Dirty);
    EXPECT_EQ(q->EtatPlacement, 2);
    EXPECT_FALSE(q->BtnImage->isEnabled());
    const Pixels apres = compter(ecran(q, QStringLiteral("image-sans-reserve-apres.png")));
    EXPECT_EQ(apres.magenta, 0);
    EXPECT_EQ(apres.sombres, compter(avant).sombres);
    EXPECT_GT(apres.sombres, 500);
}

TEST_F(ImageSansReserve, APictureChosenForTheReserveLeavesTheGridOnScreen)
{
    FntrPlacementQuelvine* q = ouvrir(true, false);
    const Pixels avant = compter(ecran(q, QStringLiteral("image-reserve-avant.png")));
    ASSERT_TRUE(q->BtnImage->isEnabled());
    cheminOuvrir = image;
    q->BtnImage->click();
    ASSERT_FALSE(ImageQuVi.isNull());
    EXPECT_TRUE(Dirty);
    const Pixels apres = compter(ecran(q, QStringLiteral("image-reserve-apres.png")));
    // The grid is still there, and the picture fills its reserve.
    EXPECT_GT(avant.sombres, 500);
    EXPECT_GE(apres.sombres, avant.sombres * 9 / 10);
    EXPECT_GT(apres.magenta, 100);
}

// An earlier save of a grid without a reserve that names a picture: the grid
// is shown whole, with no stray picture, and printed so.
TEST_F(ImageSansReserve, AStrayPictureOfADocumentNeverReplacesTheGrid)
{
    FntrPlacementQuelvine* q = ouvrir(false, true);
    // No message about a picture that has no place in the grid.
    EXPECT_EQ(nombre(Demande::Genre::Message), 0) << messages().join(QLatin1Char('|')).toStdString();
    const Pixels vu = compter(ecran(q, QStringLiteral("image-egaree-ecran.png")));
    EXPECT_GT(vu.sombres, 500);
    EXPECT_EQ(vu.magenta, 0);

    const QString pdf = testsupport::outputPath(QStringLiteral("image-egaree.pdf"));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    q->BtnImprimer->click();
    FntrPrepImpression* d = FntrPrepImpression::instance();
    ASSERT_TRUE(d->isVisible());
    d->PushButton1->click();
    ASSERT_TRUE(QFile::exists(pdf));

    // Each row of the grid is on both pages, letter after letter.
    for (const char* page : {"1", "2"}) {
        QString texte = testsupport::texteDuPdf(
            pdf, {QStringLiteral("-layout"), QStringLiteral("-f"), QString::fromLatin1(page), QStringLiteral("-l"),
                  QString::fromLatin1(page)});
        QStringList lignesPage;
        for (const QString& l : texte.split(QLatin1Char('\n')))
            lignesPage << QString(l).remove(QLatin1Char(' '));
        for (const QString& rangee : lignes) {
            const bool trouvee =
                std::any_of(lignesPage.begin(), lignesPage.end(), [&](const QString& l) { return l.contains(rangee); });
            EXPECT_TRUE(trouvee) << "page " << page << ", rangée " << rangee.toStdString() << "\n"
                                 << texte.toStdString();
        }
    }
    // And no picture anywhere on the puzzle page, which a person looks at.
    const QString prefixe = testsupport::imagesDuPdf(
        pdf, QStringLiteral("image-egaree-page1"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
         QStringLiteral("1"), QStringLiteral("-singlefile")});
    const QImage page(prefixe + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    const Pixels imprime = compter(page);
    EXPECT_EQ(imprime.magenta, 0);
    EXPECT_GT(imprime.sombres, 500);
}

} // namespace
