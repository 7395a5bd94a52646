// A dialog that takes the input is always on the screen: each dialog of the
// mystery-word window opened and cancelled many times, the window manager
// stopped for a moment around some of the openings; each time the dialog is
// mapped as the X server says, and a real click on its cancel button reaches
// it and closes it.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <functional>
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "preferences/ui/FntrPreferences.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"
#include "support/Bureau.h"
#include "support/SeanceFenetres.h"

namespace {

// Counts the dialogs shown and hidden while it watches.
class Compteur : public QObject {
public:
    int montres = 0, caches = 0;
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(objet);
        if (w && w->isWindow() && qobject_cast<QDialog*>(w)) {
            if (event->type() == QEvent::Show)
                ++montres;
            else if (event->type() == QEvent::Hide)
                ++caches;
        }
        return false;
    }
};

struct Dialogue {
    const char* nom;
    // What the user does to open it from the mystery-word window.
    std::function<void(FntrPlacementMotMystere*)> ouvrir;
    std::function<QWidget*()> fenetre;
    std::function<QAbstractButton*()> annuler;
    // After its cancel: the dialog ended, so that the next opening is its
    // first showing again (as in a new run), or nothing.
    std::function<void()> finir;
};

std::vector<Dialogue> dialogues()
{
    return {
        {"definition", [](FntrPlacementMotMystere* w) { bureau::cliquer(w->BtnDefMotMystere, w->BtnDefMotMystere->rect().center()); },
         [] { return FntrMotMystere::instance(); }, [] { return FntrMotMystere::instance()->BtnAnnuler; },
         [] { FntrMotMystere::fermer(); }},
        // "Imprimer" (its button waits for a grid: its handler is what the
        // button and the menu item run).
        {"impression", [](FntrPlacementMotMystere* w) { w->BtnImprimer_Action(); },
         [] { return FntrPrepImpressionMoMy::instance(); }, [] { return FntrPrepImpressionMoMy::instance()->PushButton2; },
         [] { delete FntrPrepImpressionMoMy::instance(); }},
        {"preferences", [](FntrPlacementMotMystere* w) { seance::choisir(w, QStringLiteral("QuelvinePreferences")); },
         [] { return FntrPreferences::instance(); }, [] { return FntrPreferences::instance()->BtnAnnulerPrefs; }, [] {}},
    };
}
} // namespace

TEST(DialoguesALEcran, ChaqueOuvertureEstVisibleEtRepond)
{
    ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
    seance::demarrer();
    seance::repondreNon();
    Services::GaucheFenetre = 300;
    Services::SommetFenetre = 180;
    Services::LargeurFenetre = 1000;
    Services::HauteurFenetre = 750;
    FntrEntreeMots* e = seance::entreeAvecMots();
    e->BtnMotMystere->click();
    ASSERT_TRUE(FntrPlacementMotMystere::exists());
    FntrPlacementMotMystere* w = FntrPlacementMotMystere::instance();
    ASSERT_TRUE(bureau::attendreCadre(w));

    constexpr int kTours = 40;
    int ouvertures = 0;
    for (int tour = 0; tour < kTours; ++tour) {
        for (const Dialogue& d : dialogues()) {
            const std::string etape = std::string(d.nom) + " " + std::to_string(tour);
            // One opening in three meets a window manager that answers late.
            const bool enRetard = tour % 3 == 0;
            if (enRetard)
                bureau::suspendreGestionnaire();
            Compteur compteur;
            qApp->installEventFilter(&compteur);
            d.ouvrir(w);
            if (enRetard) {
                bureau::patienter(400);
                bureau::reprendreGestionnaire();
            }
            QPointer<QWidget> dialogue;
            const bool visible = bureau::attendre([&] {
                if (!dialogue && compteur.montres > 0)
                    dialogue = d.fenetre();
                return dialogue && bureau::visibleALEcran(dialogue);
            });
            qApp->removeEventFilter(&compteur);
            // Shown once: a dialog hidden and shown again while the window
            // manager maps it may be left off the screen, holding the input.
            EXPECT_EQ(compteur.montres, 1) << etape;
            EXPECT_EQ(compteur.caches, 0) << etape;
            EXPECT_TRUE(visible) << etape << " : la boîte tient la main sans être à l'écran";
            if (!visible) {
                // Freed as the user would have to: the next openings are still looked at.
                if (dialogue)
                    dialogue->hide();
                continue;
            }
            bureau::attendreCadre(dialogue);
            if (tour == 1) {
                bureau::patienter(200);
                bureau::capture(QStringLiteral("dialogue-%1.png").arg(QLatin1String(d.nom)));
            }
            QAbstractButton* annuler = d.annuler();
            bureau::cliquer(annuler, annuler->rect().center());
            EXPECT_TRUE(bureau::attendre([&] { return !dialogue || !dialogue->isVisible(); }))
                << etape << " : le clic n'atteint pas la boîte";
            EXPECT_TRUE(bureau::attendre([&] { return !dialogue || !bureau::visibleALEcran(dialogue); })) << etape;
            d.finir();
            ++ouvertures;
        }
    }
    EXPECT_EQ(ouvertures, kTours * static_cast<int>(dialogues().size()));
    // The window itself answers afterwards.
    EXPECT_TRUE(bureau::attendre([&] { return QApplication::activeModalWidget() == nullptr; }));
}
