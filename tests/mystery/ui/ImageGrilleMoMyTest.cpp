// The mystery-word grid picture that "Copier la grille" puts on the
// clipboard holds the whole drawing: the shadow of the longest row included,
// with a margin of background after it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "app/Services.h"
#include "mystery/MoMyTestSupport.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/Random.h"
#include "platform/ui/Clipboard.h"
#include "support/EtatFenetres.h"

using momytest::S;

namespace {

class ImageGrilleMoMy : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::detruireTout();
        testsupport::etatDeDepart();
    }
    void TearDown() override
    {
        testsupport::detruireTout();
        Services::ListeMots().deleteAllRows();
    }
};

// The rightmost letter cell of the grid: its column and a row that holds it.
QPoint derniereCaseLettre()
{
    QPoint p;
    for (int r = 1; r <= Services::NbCasesVert; ++r)
        for (int c = 1; c <= Services::NbCasesHoriz; ++c) {
            const int v = Services::ContenuCase(c, r);
            if (v >= 33 && v <= 254 && c >= p.x())
                p = QPoint(c, r);
        }
    return p;
}

TEST_F(ImageGrilleMoMy, TheCopyHoldsTheShadowOfTheLongestRowAndAMarginAfterIt)
{
    struct Cas {
        const char* nom;
        QStringList mots;
        const char16_t* mystere;
    } cas[] = {
        {"one long row", {S(u"abcdefg")}, u"cww"},
        {"several rows", momytest::motsCourants(), u"jardin"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        testsupport::detruireTout();
        testsupport::etatDeDepart();
        momytest::remplirTable(k.mots);
        platform::plainRandom().seed(11);
        FntrPlacementMotMystere* w = FntrPlacementMotMystere::instance();
        // The word defined in its dialog, which composes the grid.
        QTest::mouseClick(w->BtnDefMotMystere, Qt::LeftButton);
        FntrMotMystere* dialogue = FntrMotMystere::instance();
        dialogue->ChampMotMystere->setText(S(k.mystere));
        QTest::mouseClick(dialogue->BtnValiderMotMystere, Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Services::OmbrePortee = true;
        w->BtnMontrerLettres->setChecked(true);
        w->QuelvineCopierGrille_Action();
        const QImage image = Clipboard::picture().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        const int L = Services::LargeurCase;
        ASSERT_GT(L, 10);
        const QPoint d = derniereCaseLettre();
        ASSERT_GT(d.x(), 0);
        // Right of the last letter cell, eight grey lines fading outward.
        const int bordDroit = Services::OffsetGa + d.x() * L;
        const int milieu = Services::OffsetHa + (d.y() - 1) * L + L / 2;
        ASSERT_LT(bordDroit + 8, image.width());
        for (int k = 1; k <= 8; ++k) {
            const QRgb p = image.pixel(bordDroit + k, milieu);
            const int gris = 118 + 18 * (k - 1);
            EXPECT_EQ(qAlpha(p), 255) << k;
            EXPECT_EQ(qRed(p), gris) << k;
            EXPECT_EQ(qGreen(p), gris) << k;
        }
        // Nothing drawn in the last columns and rows: the picture ends on background.
        for (int y = 0; y < image.height(); ++y) {
            ASSERT_EQ(qAlpha(image.pixel(image.width() - 1, y)), 0) << y;
        }
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(qAlpha(image.pixel(x, image.height() - 1)), 0) << x;
        }
        image.save(testsupport::outputPath(QStringLiteral("momy-copie-ombre-%1.png").arg(&k - cas)));
    }
}

}  // namespace
