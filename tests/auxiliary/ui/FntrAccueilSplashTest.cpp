/*
 * Checks the splash window: its form, version line and place, and what happens when its timer runs
 * out. instance() returns the open window or builds and shows a new one; closing it makes exists()
 * false at once, while the object itself is deleted later. When the timer acts, the splash closes
 * and asks the word-entry hook to take over; if the hook answers false, FntrAccueil_old is shown
 * instead. The fixture supplies that hook, counts its calls and chooses its answer.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include "app/Localisation.h"
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "app/ui/Images.h"
#include "auxiliary/ui/Canevas.h"
#include "auxiliary/ui/FntrAccueil.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "auxiliary/ui/NavigationAux.h"
#include "support/TestSupport.h"

namespace {

// A window that deletes itself on closing only posts a request for it, which normally waits for
// the event loop. Sending these requests by hand destroys the closed windows now, so pointers to
// them must not be used after this call.
void detruireFenetresFermees()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Splash : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        Services::NomVersion = QStringLiteral("3.3.1");
        Images::setChargeur({});
        // The answer is read from the field at each call, so a test can still change it after
        // SetUp. The lambda points to the fixture and has to be removed in TearDown.
        Auxiliaire::setMontrerEntreeMots([this] {
            ++passages;
            return entreeMotsDisponible;
        });
    }
    void TearDown() override
    {
        // exists() guards the call because instance() would open a new splash, with a running
        // timer, just to close it.
        if (FntrAccueil::exists())
            FntrAccueil::instance()->close();
        if (FntrAccueil_old::exists())
            FntrAccueil_old::instance()->close();
        // The closed windows are destroyed while the test's own state is still in place, so none
        // of them lives on into the next test.
        detruireFenetresFermees();
        Auxiliaire::setMontrerEntreeMots({});
        Images::setChargeur({});
        Localisation::reset();
        testsupport::resetSharedState();
    }
    // Number of times the splash has tried to hand over to word entry.
    int passages = 0;
    bool entreeMotsDisponible = true;
};

} // namespace

TEST_F(Splash, FormAsDesigned)
{
    // The form alone, before the window's open event.
    FntrAccueil forme;
    EXPECT_EQ(forme.Timer1->interval(), 1000);
    EXPECT_TRUE(forme.Timer1->isActive());
    EXPECT_FALSE(forme.Timer1->isSingleShot());
    // This form is a local variable, so Qt must not delete it on closing.
    forme.setAttribute(Qt::WA_DeleteOnClose, false);

    FntrAccueil* w = FntrAccueil::instance();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Accueil_2"));
    EXPECT_EQ(w->size(), QSize(492, 500));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    for (Qt::WindowType bouton : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowFullscreenButtonHint})
        EXPECT_FALSE(w->windowFlags() & bouton);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(254, 247, 201));
    EXPECT_TRUE(w->isVisible());

    EXPECT_EQ(w->StaticText8->geometry(), QRect(20, 450, 452, 30));
    EXPECT_EQ(w->Canvas2->geometry(), QRect(20, 20, 452, 167));
    EXPECT_EQ(w->Canvas1->geometry(), QRect(94, 208, 304, 230));
    // QRect::right() is the last column inside, 94 + 304 - 1 = 397, hence the + 1. The right
    // margin is 492 - 398 = 94, equal to the left one.
    EXPECT_EQ(w->Canvas1->geometry().right() + 1, 398);   // centred in the 492 window
    EXPECT_EQ(w->StaticText8->palette().color(QPalette::WindowText), QColor(0, 0, 1));
    EXPECT_EQ(w->StaticText8->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(w->StaticText8->textFormat(), Qt::PlainText);
    EXPECT_FALSE(w->StaticText8->wordWrap());
    EXPECT_FALSE(w->Canvas2->backdrop().isNull());
    EXPECT_FALSE(w->Canvas1->backdrop().isNull());
    // The casts give the list one element type, as the three pointers have different classes.
    for (QWidget* c : {static_cast<QWidget*>(w->Canvas1), static_cast<QWidget*>(w->Canvas2),
                       static_cast<QWidget*>(w->StaticText8)})
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus);
    // The window's open event set the period.
    EXPECT_EQ(w->Timer1->interval(), 1500);
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_FALSE(w->Timer1->isSingleShot());
}

TEST_F(Splash, VersionLine)
{
    Localisation::setCurrentLanguage(QStringLiteral("fr"));
    Localisation::setResources(QStringLiteral("fr"), {});
    EXPECT_EQ(FntrAccueil::instance()->StaticText8->text(), QStringLiteral("Version 3.3.1"));
    // The version line is made when the window is built; closing this one lets the next instance()
    // read the new prefix.
    FntrAccueil::instance()->close();
    // A prefix without a trailing space runs into the version.
    Localisation::setResources(QStringLiteral("fr"), {{QStringLiteral("Services.VersionOS"), QStringLiteral("v")}});
    EXPECT_EQ(FntrAccueil::instance()->StaticText8->text(), QStringLiteral("v3.3.1"));
}

TEST_F(Splash, Placement)
{
    Services::GaucheFenetre = 140;
    Services::SommetFenetre = 115;
    Services::LargeurFenetre = 1000;
    Services::HauteurFenetre = 750;
    FntrAccueil* w = FntrAccueil::instance();
    // The 492 x 500 window is centred in the rectangle and lowered by 20: (1000 - 492) / 2 = 254
    // and (750 - 500) / 2 = 125, which gives 394, 260.
    EXPECT_EQ(w->geometry().topLeft(), QPoint(140 + 254, 115 + 125 + 20));
    w->close();

    // With this flag set the shared rectangle no longer counts and the window is centred on the
    // screen.
    Services::DemarrageApplication = true;
    w = FntrAccueil::instance();
    const QSize ecran = QGuiApplication::screens().first()->geometry().size();
    EXPECT_EQ(w->geometry().topLeft(), Services::PositionCentreeEcran(ecran, QSize(492, 500)));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Splash, OneWindowWhileOpenANewOneAfterClose)
{
    FntrAccueil* w = FntrAccueil::instance();
    EXPECT_EQ(FntrAccueil::instance(), w);
    EXPECT_TRUE(FntrAccueil::exists());
    // The open-document event closes it at once: gone, its timer with it.
    w->close();
    EXPECT_FALSE(FntrAccueil::exists());
    // Reading w is still possible because the deletion is pending; the timer must already be
    // stopped, or it could act for a closed window.
    EXPECT_FALSE(w->Timer1->isActive());
    // A plain close hands nothing over: the hook is not called and BoutonFermeturePresse stays
    // false.
    EXPECT_EQ(passages, 0);
    EXPECT_FALSE(Services::BoutonFermeturePresse);
    detruireFenetresFermees();
    FntrAccueil* nouvelle = FntrAccueil::instance();
    EXPECT_TRUE(nouvelle->isVisible());
    EXPECT_TRUE(nouvelle->Timer1->isActive());
}

TEST_F(Splash, MouseChangesNothing)
{
    FntrAccueil* w = FntrAccueil::instance();
    EXPECT_FALSE(w->Event_MouseDown(10, 10));
    // Clicks and keys go to the window and to each of its controls, since a control could react on
    // its own.
    for (QWidget* cible : {static_cast<QWidget*>(w), static_cast<QWidget*>(w->Canvas1),
                           static_cast<QWidget*>(w->Canvas2), static_cast<QWidget*>(w->StaticText8)}) {
        QTest::mouseClick(cible, Qt::LeftButton);
        QTest::mouseDClick(cible, Qt::LeftButton);
        QTest::keyClick(cible, Qt::Key_Escape);
        QTest::keyClick(cible, Qt::Key_Return);
    }
    EXPECT_TRUE(FntrAccueil::exists());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(passages, 0);
}

TEST_F(Splash, TimerHandsOverToWordEntry)
{
    FntrAccueil* w = FntrAccueil::instance();
    // Calling the timer's action directly avoids waiting for the period to pass.
    w->Timer1_Action();
    EXPECT_FALSE(FntrAccueil::exists());
    EXPECT_FALSE(w->isVisible());
    // Set on the timer's path only; after a plain close it remains false.
    EXPECT_TRUE(Services::BoutonFermeturePresse);
    EXPECT_EQ(passages, 1);
    // The hook answered true, so the fallback window must not appear as well.
    EXPECT_FALSE(FntrAccueil_old::exists());
}

TEST_F(Splash, WithoutWordEntryTheStartWindowComesBack)
{
    entreeMotsDisponible = false;
    FntrAccueil::instance()->Timer1_Action();
    EXPECT_FALSE(FntrAccueil::exists());
    // The hook is still asked once; its refusal is what brings up FntrAccueil_old.
    EXPECT_EQ(passages, 1);
    ASSERT_TRUE(FntrAccueil_old::exists());
    EXPECT_TRUE(FntrAccueil_old::instance()->isVisible());
}

TEST_F(Splash, LeftOpenItGoesAfterOneAndAHalfSeconds)
{
    FntrAccueil* w = FntrAccueil::instance();
    // The timer that ends the splash runs with the period of one and a half
    // seconds; nothing has been handed over yet.
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 1500);
    EXPECT_TRUE(FntrAccueil::exists());
    EXPECT_EQ(passages, 0);
    // Left alone, it goes (the limit only ends a wait that would never end).
    QTRY_VERIFY_WITH_TIMEOUT(!FntrAccueil::exists(), 120000);
    // The timer repeats, so a count of one also shows that closing stopped it. The wait above runs
    // the event loop, which may delete the window, so w is not used from there on.
    EXPECT_EQ(passages, 1);
    EXPECT_TRUE(Services::BoutonFermeturePresse);
}

TEST_F(Splash, OpensWithoutPictures)
{
    Images::setChargeur([](const QString&) { return QImage(); });
    FntrAccueil* w = FntrAccueil::instance();
    EXPECT_TRUE(w->Canvas1->backdrop().isNull());
    EXPECT_TRUE(w->Canvas2->backdrop().isNull());
    // Missing pictures must not keep the timer from running, or the splash would never go away.
    EXPECT_TRUE(w->Timer1->isActive());
    // grab() paints the window, so this also runs the drawing of both empty canvases.
    EXPECT_FALSE(w->grab().isNull());
}

TEST_F(Splash, Screenshot)
{
    FntrAccueil* w = FntrAccueil::instance();
    const QImage image = w->grab().toImage();
    // The image is in device pixels; dividing by the ratio gives the window's own size on any
    // screen scale.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(492, 500));
    EXPECT_TRUE(image.save(testsupport::outputPath(QStringLiteral("splash.png"))));
}
