// The anagram print-options dialog: opened from the anagram window's print
// button, its title field and answer box, print and cancel.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "anagrams/ui/FntrAnagrammes.h"
#include "anagrams/ui/NavigationAnag.h"
#include "app/Localisation.h"
#include "app/Services.h"
#include "entry/LigneMots.h"
#include "platform/Random.h"
#include "platform/ui/Printing.h"
#include "printing/ui/FntrPrepImpressionAnag.h"
#include "support/TestSupport.h"

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

void fermerTout()
{
    Services::NePasQuitter = false;
    if (FntrAnagrammes::exists())
        FntrAnagrammes::instance()->close();
    // The dialog lives for the whole run; each test starts a new run of it.
    if (FntrPrepImpressionAnag::exists())
        delete FntrPrepImpressionAnag::instance();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class FntrPrepImpressionAnagTest : public ::testing::Test {
public:
    void SetUp() override
    {
        Localisation::setResources(QStringLiteral("fr"), {});
        Localisation::setCurrentLanguage(QStringLiteral("fr"));
        fermerTout();
        testsupport::resetSharedState();
        Services::LargeurFenetre = 1000;
        Services::HauteurFenetre = 750;
        Services::GaucheFenetre = 100;
        Services::SommetFenetre = 50;
        Random rnd(3);
        for (const char* m : {"soleil", "lune", "arbre", "maison"})
            Services::ListeMots().addRow(Services::ConstruireLigneMots(QString::fromLatin1(m), QString(), rnd));
        Services::NbMotsEntree = 4;
        NavigationAnag::Routines r;
        r.entreeMots = [] { return true; };
        NavigationAnag::setRoutines(r);
        pdf = testsupport::outputPath(QStringLiteral("anagrammes-dialogue.pdf"));
        QFile::remove(pdf);
        Printing::setPdfOutput(pdf);
        fenetre = FntrAnagrammes::afficher();
    }
    void TearDown() override
    {
        fermerTout();
        NavigationAnag::setRoutines({});
        Printing::setPdfOutput(QString());
        Localisation::reset();
    }

    FntrPrepImpressionAnag* imprimer()
    {
        fenetre->BtnImprimer1->click();
        EXPECT_TRUE(FntrPrepImpressionAnag::exists());
        return FntrPrepImpressionAnag::instance();
    }

    QString pdf;
    FntrAnagrammes* fenetre = nullptr;
};

TEST_F(FntrPrepImpressionAnagTest, FirstShowing)
{
    Services::NomFichierOuvert = QStringLiteral("Mes mots");
    Services::ImpressionReponses = false;
    FntrPrepImpressionAnag* d = imprimer();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Imprimer les anagrammes"));
    EXPECT_EQ(d->size(), QSize(432, 220));
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    // Placed over the shared rectangle, 20 pixels below its centre.
    EXPECT_EQ(d->geometry().topLeft(), QPoint(384, 335));
    EXPECT_EQ(d->PushButton1->text(), QStringLiteral("Imprimer"));
    EXPECT_TRUE(d->PushButton1->isDefault());
    EXPECT_EQ(d->PushButton2->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(d->StaticText1->text(), QStringLiteral("Titre de la grille :"));
    EXPECT_EQ(d->BtnImprimerReponse->text(), S(u"Imprimer aussi la réponse"));
    EXPECT_TRUE(d->BtnImprimerReponse->isChecked());
    EXPECT_TRUE(Services::ImpressionReponses);
    EXPECT_EQ(d->ChampTitreAnag->text(), QStringLiteral("Mes mots"));
    // A later change of the rectangle does not move it at the next showing.
    d->PushButton2->click();
    Services::GaucheFenetre = 0;
    EXPECT_EQ(imprimer(), d);
    EXPECT_EQ(d->geometry().topLeft(), QPoint(384, 335));
    d->PushButton2->click();
}

TEST_F(FntrPrepImpressionAnagTest, PrintStoresTheTitleHidesAndPrintsBothPages)
{
    FntrPrepImpressionAnag* d = imprimer();
    d->ChampTitreAnag->setText(QStringLiteral("  Devinettes "));
    d->PushButton1->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Services::TitreAnag, QStringLiteral("  Devinettes "));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(testsupport::pagesDuPdf(pdf), 2);
    EXPECT_TRUE(testsupport::texteDuPdf(pdf).contains(QStringLiteral("Devinettes")));
    EXPECT_FALSE(Services::Dirty);
    // The title is offered again at the next showing while the same list is
    // open; once another document is open, its name is.
    EXPECT_EQ(imprimer()->ChampTitreAnag->text(), QStringLiteral("  Devinettes "));
    d->PushButton2->click();
    Services::NomFichierOuvert = QStringLiteral("Autre");
    EXPECT_EQ(imprimer()->ChampTitreAnag->text(), QStringLiteral("Autre"));
    d->PushButton2->click();
}

TEST_F(FntrPrepImpressionAnagTest, TheAnswerBoxDecidesTheAnswerPage)
{
    FntrPrepImpressionAnag* d = imprimer();
    d->BtnImprimerReponse->click();
    // The choice becomes the setting when "Imprimer" is pressed.
    EXPECT_TRUE(Services::ImpressionReponses);
    d->PushButton1->click();
    EXPECT_FALSE(Services::ImpressionReponses);
    EXPECT_EQ(testsupport::pagesDuPdf(pdf), 1);
    // Another dialog set the shared setting since: the box shows it, and the
    // print follows it.
    Services::ImpressionReponses = true;
    d = imprimer();
    EXPECT_TRUE(d->BtnImprimerReponse->isChecked());
    QFile::remove(pdf);
    d->PushButton1->click();
    EXPECT_EQ(testsupport::pagesDuPdf(pdf), 2);
}

TEST_F(FntrPrepImpressionAnagTest, CancelHidesAndGivesTheTitleBack)
{
    Services::TitreAnag = QStringLiteral("Ancien");
    FntrPrepImpressionAnag* d = imprimer();
    EXPECT_EQ(d->ChampTitreAnag->text(), QStringLiteral("Ancien"));
    d->ChampTitreAnag->setText(QStringLiteral("Nouveau"));
    d->BtnImprimerReponse->click();
    d->PushButton2->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Services::TitreAnag, QStringLiteral("Ancien"));
    // The unticked box changed nothing.
    EXPECT_TRUE(Services::ImpressionReponses);
    EXPECT_FALSE(QFile::exists(pdf));
    // "Annuler" gave the field back the title it showed; the next showing
    // offers it, and the box as the setting is.
    EXPECT_EQ(imprimer()->ChampTitreAnag->text(), QStringLiteral("Ancien"));
    EXPECT_TRUE(d->BtnImprimerReponse->isChecked());
}

TEST_F(FntrPrepImpressionAnagTest, KeysReturnPrintsEscapeDoesNothing)
{
    FntrPrepImpressionAnag* d = imprimer();
    QTest::keyClick(d->ChampTitreAnag, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    d->close();
    EXPECT_TRUE(d->isVisible());
    d->PushButton2->setFocus();
    QTest::keyClick(d->PushButton2, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(FntrPrepImpressionAnagTest, Screenshot)
{
    Services::NomFichierOuvert = QStringLiteral("Mes mots");
    FntrPrepImpressionAnag* d = imprimer();
    QApplication::processEvents();
    EXPECT_TRUE(d->grab().save(testsupport::outputPath(QStringLiteral("FntrPrepImpressionAnag.png"))));
    d->PushButton2->click();
}

}  // namespace
