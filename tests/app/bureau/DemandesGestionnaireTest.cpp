// A desktop test that asks the window manager for something asks again until
// it is done. Two plain windows on the desktop; a request dropped on its way
// (bureau::perdreDemandes, as a busy window manager that loses it) is really
// lost, asked once: the window stays as it was. Through bureau::demander the
// activation, the move and the resize are done all the same, and so is an
// activation asked while the window manager is stopped for a moment.
#include <gtest/gtest.h>
#include <QPoint>
#include <QWidget>
#include <memory>
#include "support/Bureau.h"
#include "support/TestSupport.h"

namespace {

QString idDe(QWidget* w) { return QString::number(static_cast<qulonglong>(w->winId())); }

class DemandesGestionnaire : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
        for (int i = 0; i < 2; ++i) {
            fenetres[i] = std::make_unique<QWidget>();
            fenetres[i]->setWindowTitle(QStringLiteral("Demande %1").arg(i + 1));
            fenetres[i]->setGeometry(100 + 300 * i, 100, 260, 200);
            fenetres[i]->show();
            ASSERT_TRUE(bureau::attendreCadre(fenetres[i].get()));
        }
        ASSERT_TRUE(bureau::activer(b()));
    }
    void TearDown() override
    {
        bureau::perdreDemandes(0);
        bureau::reprendreGestionnaire();
        for (auto& f : fenetres)
            f.reset();
    }
    QWidget* a() const { return fenetres[0].get(); }
    QWidget* b() const { return fenetres[1].get(); }
    std::unique_ptr<QWidget> fenetres[2];
};

TEST_F(DemandesGestionnaire, UneActivationPerdueEstDemandeeDeNouveau)
{
    QWidget* w = a();
    auto active = [w] { return w->isActiveWindow() && bureau::activeALEcran(w); };
    // Asked once and lost, as the old tests asked: the window never comes.
    bureau::perdreDemandes(1);
    EXPECT_FALSE(bureau::demander([w] { w->activateWindow(); }, active, 0));
    EXPECT_FALSE(bureau::attendre(active, 2000)) << "la demande perdue a abouti";
    // Two lost, then asked again: active.
    bureau::perdreDemandes(2);
    EXPECT_TRUE(bureau::activer(w));
    EXPECT_TRUE(bureau::activeALEcran(w));
}

TEST_F(DemandesGestionnaire, UneActivationParLeGestionnaireEstDemandeeDeNouveau)
{
    const QString id = idDe(a());
    bureau::perdreDemandes(2);
    EXPECT_TRUE(bureau::activerX(id));
    EXPECT_TRUE(bureau::attendre([this] { return a()->isActiveWindow(); }));
}

TEST_F(DemandesGestionnaire, UnDeplacementEtUnRedimensionnementPerdusSontDemandesDeNouveau)
{
    QWidget* w = a();
    const QPoint cible = bureau::coinClient(w) + QPoint(37, 23);
    bureau::perdreDemandes(1);
    EXPECT_TRUE(bureau::demander(
        [&] {
            bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), idDe(w), QString::number(cible.x()),
                                                      QString::number(cible.y())});
        },
        [&] { return bureau::attendre([&] { return bureau::coinClient(w) == cible; }, 300); }))
        << "coin " << bureau::coinClient(w).x() << ", " << bureau::coinClient(w).y();

    bureau::perdreDemandes(1);
    EXPECT_TRUE(bureau::demander(
        [&] {
            bureau::outil(QStringLiteral("xdotool"),
                          {QStringLiteral("windowsize"), idDe(w), QStringLiteral("311"), QStringLiteral("222")});
        },
        [&] { return bureau::rectangleClient(w).size() == QSize(311, 222); }));
}

// The window manager stopped while the request is made, and going on a
// moment later: the activation is done once it answers.
TEST_F(DemandesGestionnaire, UneActivationDemandeeAuGestionnaireArreteAboutit)
{
    QWidget* w = a();
    bureau::suspendreGestionnaire();
    bool repris = false;
    EXPECT_TRUE(bureau::demander(
        [&] {
            w->activateWindow();
            if (!repris) {
                // Given back a moment after the first request.
                bureau::patienter(600);
                bureau::reprendreGestionnaire();
                repris = true;
            }
        },
        [w] { return w->isActiveWindow() && bureau::activeALEcran(w); }));
}

} // namespace
