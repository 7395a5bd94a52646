#pragma once
// What the desktop tests of small screens measure: the available area, a
// window's frame and a widget's place on the screen as the X server and the
// window manager have them.
#include <gtest/gtest.h>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <string>
#include "app/ui/FenetrePrincipale.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/SeanceFenetres.h"

namespace ecran {

// The primary screen's available area (a panel's strip left out).
inline QRect zone() { return QGuiApplication::primaryScreen()->availableGeometry(); }

inline std::string texte(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The window's frame on the screen, as the X server and the window manager have it.
inline QRect cadre(QWidget* w)
{
    const QRect client = bureau::rectangleClient(w);
    const bureau::Bords b = bureau::bords(w);
    return client.adjusted(-b.gauche, -b.haut, b.droite, b.bas);
}

// Where a widget of the window stands on the screen, as the X server has the window.
inline QRect surLEcran(QWidget* widget)
{
    const QPoint coin = bureau::rectangleClient(widget->window()).topLeft();
    return QRect(coin + widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The crossword and mystery-word windows as the user reaches them: the
// words typed and copied, then the word entry's button.
inline FenetrePrincipale* motsCroises()
{
    seance::entreeAvecMots()->BtnMotCroise->click();
    return FntrPlacementMotCroise::instance();
}
inline FenetrePrincipale* motMystere()
{
    seance::entreeAvecMots()->BtnMotMystere->click();
    return FntrPlacementMotMystere::instance();
}

// Catches the mouse on one widget: the click is seen to reach it, and goes no
// further (the button's command is not run, so that every button of a window
// can be clicked in turn).
class Capteur : public QObject {
public:
    bool appuye = false, relache = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            appuye = true;
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            relache = true;
            return true;
        }
        return false;
    }
};

// The fixture of a test on a small screen: a fresh start, every question
// answered "Non", and a 30-pixel panel along the bottom of the screen, as a
// desktop's task bar. `Base` is ::testing::Test or a ::testing::TestWithParam.
template <typename Base = ::testing::Test>
class PetitEcran : public Base {
public:
    void SetUp() override
    {
        ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
        ASSERT_LE(QGuiApplication::primaryScreen()->geometry().height(), 800) << "à lancer sur un petit écran";
        seance::demarrer();
        testsupport::demarrerFenetres();
        seance::repondreNon();
        panneau_ = bureau::poserPanneau(kPanneau);
        ASSERT_TRUE(panneau_);
    }
    void TearDown() override
    {
        testsupport::fermerUneAUne();
        delete panneau_.data();
    }

protected:
    static constexpr int kPanneau = 30;
    QPointer<QWidget> panneau_;
};

} // namespace ecran
