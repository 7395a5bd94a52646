// Windows stay where they are put: going from the word entry to a puzzle
// window and back, with real clicks on the navigation buttons while the
// window manager answers late, leaves both windows and the shared rectangle
// where they were, to the pixel.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QPointer>
#include <functional>
#include "app/ui/FenetrePuzzle.h"
#include "app/Services.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/Bureau.h"
#include "support/SeanceFenetres.h"

namespace {

// Where the tests put the shared rectangle: well inside the 1600 x 1200
// screen, away from every edge, so that no window manager has a reason to
// move a window of that size.
constexpr int kGauche = 300;
constexpr int kSommet = 180;
constexpr int kLargeur = 1000;
constexpr int kHauteur = 750;

// A puzzle window reached from the word entry by one of its buttons, and its
// own button back to the word entry.
struct Destination {
    const char* nom;
    std::function<QAbstractButton*(FntrEntreeMots*)> aller;
    std::function<bool()> existe;
    std::function<FenetrePrincipale*()> fenetre;
    std::function<QAbstractButton*()> retour;
};

template <class F>
Destination destination(const char* nom, std::function<QAbstractButton*(FntrEntreeMots*)> aller)
{
    return {nom, std::move(aller), [] { return F::exists(); }, [] { return F::instance(); },
            [] { return F::instance()->BtnEntreeMots; }};
}

std::vector<Destination> destinations()
{
    return {
        destination<FntrPlacementQuelvine>("Quelvine", [](FntrEntreeMots* e) { return e->BtnQuelvine; }),
        destination<FntrPlacementMotCroise>("MotCroise", [](FntrEntreeMots* e) { return e->BtnMotCroise; }),
        destination<FntrPlacementMotMystere>("MotMystere", [](FntrEntreeMots* e) { return e->BtnMotMystere; }),
    };
}

class AllerRetour : public ::testing::TestWithParam<int> {};

std::string texte(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()).toStdString(); }

bool visibleEtEncadree(QWidget* w) { return w && w->isVisible() && bureau::attendreCadre(w); }

// Both the window on the X server and the shared rectangle at the start.
void verifierAuDepart(QWidget* fenetre, const QString& etape)
{
    const QPoint depart(kGauche, kSommet);
    // Late events of the window manager come in now if they come at all.
    bureau::patienter(300);
    EXPECT_EQ(texte(bureau::coinClient(fenetre)), texte(depart)) << etape.toStdString() << " : fenêtre déplacée";
    EXPECT_EQ(texte(QPoint(Services::GaucheFenetre, Services::SommetFenetre)), texte(depart))
        << etape.toStdString() << " : rectangle partagé déplacé";
    EXPECT_EQ(Services::LargeurFenetre, kLargeur) << etape.toStdString();
    EXPECT_EQ(Services::HauteurFenetre, kHauteur) << etape.toStdString();
}
} // namespace

TEST_P(AllerRetour, LesDeuxFenetresRestentOuEllesSont)
{
    ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
    const Destination d = destinations().at(static_cast<size_t>(GetParam()));
    seance::demarrer();
    seance::repondreNon();
    Services::GaucheFenetre = kGauche;
    Services::SommetFenetre = kSommet;
    Services::LargeurFenetre = kLargeur;
    Services::HauteurFenetre = kHauteur;
    FntrEntreeMots* e = seance::entreeAvecMots();
    ASSERT_TRUE(visibleEtEncadree(e));
    verifierAuDepart(e, QStringLiteral("ouverture"));

    for (int tour = 1; tour <= 3; ++tour) {
        const QString aller = QStringLiteral("%1, aller %2").arg(QLatin1String(d.nom)).arg(tour);
        bureau::cliquerEnRetard(d.aller(e));
        ASSERT_TRUE(bureau::attendre([&] { return d.existe() && d.fenetre()->isVisible(); })) << aller.toStdString();
        QPointer<FenetrePrincipale> puzzle = d.fenetre();
        ASSERT_TRUE(visibleEtEncadree(puzzle)) << aller.toStdString();
        EXPECT_FALSE(e->isVisible()) << aller.toStdString();
        verifierAuDepart(puzzle, aller);
        if (tour == 1)
            bureau::capture(QStringLiteral("positions-%1.png").arg(QLatin1String(d.nom)));

        const QString retour = QStringLiteral("%1, retour %2").arg(QLatin1String(d.nom)).arg(tour);
        bureau::cliquerEnRetard(d.retour());
        ASSERT_TRUE(bureau::attendre([&] { return e->isVisible() && (!puzzle || !puzzle->isVisible()); }))
            << retour.toStdString();
        ASSERT_TRUE(visibleEtEncadree(e)) << retour.toStdString();
        verifierAuDepart(e, retour);
    }
    bureau::capture(QStringLiteral("positions-%1-retour.png").arg(QLatin1String(d.nom)));
}

INSTANTIATE_TEST_SUITE_P(Bureau, AllerRetour, ::testing::Range(0, 3), [](const auto& info) {
    return std::string(destinations().at(static_cast<size_t>(info.param)).nom);
});

// A size the user gives the word-entry window (850 x 649, which it accepts)
// is kept: each puzzle window, which cannot be made that small, opens at its
// own minimum size without storing it, and the word entry comes back at the
// user's size, which the shared rectangle (and so the preference file) holds
// throughout.
TEST(TailleChoisie, LaSaisieGardeLaTailleQueLUtilisateurLuiDonne)
{
    ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
    seance::demarrer();
    seance::repondreNon();
    Services::GaucheFenetre = kGauche;
    Services::SommetFenetre = kSommet;
    Services::LargeurFenetre = kLargeur;
    Services::HauteurFenetre = kHauteur;
    FntrEntreeMots* e = seance::entreeAvecMots();
    ASSERT_TRUE(visibleEtEncadree(e));
    const QSize choisie(850, 649);
    // The user's resize, through the window manager.
    ASSERT_TRUE(bureau::demander(
        [&] {
            bureau::outil(QStringLiteral("xdotool"),
                          {QStringLiteral("windowsize"), QString::number(static_cast<qulonglong>(e->winId())),
                           QString::number(choisie.width()),
                           QString::number(choisie.height() + e->hauteurBarreMenus(choisie.width()))});
        },
        [&] { return e->tailleContenu() == choisie; }))
        << e->width() << " x " << e->height();
    bureau::patienter(300);
    ASSERT_EQ(QSize(Services::LargeurFenetre, Services::HauteurFenetre), choisie);

    for (const Destination& d : destinations()) {
        bureau::cliquer(d.aller(e), d.aller(e)->rect().center());
        ASSERT_TRUE(bureau::attendre([&] { return d.existe() && d.fenetre()->isVisible(); })) << d.nom;
        QPointer<FenetrePrincipale> puzzle = d.fenetre();
        ASSERT_TRUE(visibleEtEncadree(puzzle)) << d.nom;
        bureau::patienter(300);
        // Its own minimum size, on the screen as in the window.
        EXPECT_EQ(puzzle->tailleContenu(), QSize(1000, kHauteurMinimalePuzzle)) << d.nom;
        EXPECT_EQ(bureau::rectangleClient(puzzle).size(), puzzle->size()) << d.nom;
        EXPECT_EQ(QSize(Services::LargeurFenetre, Services::HauteurFenetre), choisie) << d.nom << " : à l'aller";

        bureau::cliquer(d.retour(), d.retour()->rect().center());
        ASSERT_TRUE(bureau::attendre([&] { return e->isVisible() && (!puzzle || !puzzle->isVisible()); })) << d.nom;
        ASSERT_TRUE(visibleEtEncadree(e)) << d.nom;
        bureau::patienter(300);
        EXPECT_EQ(e->tailleContenu(), choisie) << d.nom;
        EXPECT_EQ(bureau::rectangleClient(e).size(), e->size()) << d.nom;
        EXPECT_EQ(QSize(Services::LargeurFenetre, Services::HauteurFenetre), choisie) << d.nom << " : au retour";
    }
    bureau::capture(QStringLiteral("taille-choisie.png"));
}
