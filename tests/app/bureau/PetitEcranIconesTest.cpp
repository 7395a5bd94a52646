// The puzzle windows on a laptop's screen (1366 x 768 and 1024 x 768, a
// 30-pixel panel at the bottom): each window, frame included, lies wholly in
// the available area when it opens, once maximised, restored and made
// smaller by the window manager; its four 48-pixel icons at the bottom stay
// whole in the window and on the screen, a real click reaches each of them,
// and no scroll bar lies over them, whatever part of the grid area scrolls.
//
// The tests are named DISABLED_: ctest runs them once on each small screen
// (scripts/bureau with QUELVINE_ECRAN=1024x768x24 or 1366x768x24).
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <functional>
#include "app/ui/FenetrePrincipale.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/Bureau.h"
#include "support/EcranBureau.h"
#include "support/EtatFenetres.h"
#include "support/SeanceFenetres.h"

namespace {

using ecran::cadre;
using ecran::surLEcran;
using ecran::texte;
using ecran::zone;

using ecran::Capteur;

struct Cas {
    const char* nom;
    std::function<FenetrePrincipale*()> ouvrir;
};

const Cas kCas[] = {
    {"Quelvine", [] { return static_cast<FenetrePrincipale*>(seance::grilleQuelvine(seance::entreeAvecMots())); }},
    {"MotCroise", ecran::motsCroises},
    {"MotMystere", ecran::motMystere},
};

class PetitEcranIcones : public ecran::PetitEcran<::testing::TestWithParam<size_t>> {
protected:
    // A request to the window manager (wmctrl -r), asked again until `fait` holds.
    static bool gestionnaire(FenetrePrincipale* f, const QStringList& arguments, const std::function<bool()>& fait,
                             int ms = -1)
    {
        return bureau::demander(
            [f, arguments] {
                bureau::outil(QStringLiteral("wmctrl"), QStringList{QStringLiteral("-i"), QStringLiteral("-r"),
                                                                    QString::number(f->winId())} +
                                                            arguments);
            },
            fait, ms);
    }

    // The window in the available area, its icons whole, on the screen and
    // clicked for real, no scroll bar over them; then a screenshot.
    void verifier(FenetrePrincipale* f, const std::string& quand)
    {
        bureau::patienter(300);
        ASSERT_TRUE(bureau::attendre([f] { return zone().contains(cadre(f)); }))
            << quand << " : " << texte(cadre(f)) << " hors de " << texte(zone());
        QWidget* barre = f->barreDuBas();
        ASSERT_TRUE(barre) << quand;
        const QList<QToolButton*> icones = barre->findChildren<QToolButton*>();
        ASSERT_EQ(icones.size(), 4) << quand;
        const QRect client = bureau::rectangleClient(f);
        QList<QRect> barres;
        for (QScrollBar* s : {f->defilement()->horizontalScrollBar(), f->defilement()->verticalScrollBar()})
            if (s->isVisible())
                barres << surLEcran(s);
        for (QToolButton* b : icones) {
            const std::string quoi = quand + " : " + b->toolTip().left(30).toStdString();
            const QRect r = surLEcran(b);
            EXPECT_EQ(b->size(), QSize(48, 48)) << quoi;
            EXPECT_TRUE(b->isVisible()) << quoi;
            EXPECT_FALSE(f->defilement()->isAncestorOf(b)) << quoi << " : dans la zone qui défile";
            EXPECT_TRUE(client.contains(r)) << quoi << " : " << texte(r) << " hors de la fenêtre " << texte(client);
            EXPECT_TRUE(zone().contains(r)) << quoi << " : " << texte(r) << " hors de l'écran " << texte(zone());
            for (const QRect& s : barres)
                EXPECT_FALSE(s.intersects(r)) << quoi << " : une barre de défilement " << texte(s) << " dessus";
            if (b->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;   // the window's own icon, shown pressed
            Capteur capteur;
            b->installEventFilter(&capteur);
            bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"),
                                                      QStringLiteral("0")});
            bureau::cliquerEcran(r.center());
            EXPECT_TRUE(bureau::attendre([&] { return capteur.relache; })) << quoi << " : le clic n'arrive pas";
            b->removeEventFilter(&capteur);
            b->setDown(false);
        }
    }
};

} // namespace

TEST_P(PetitEcranIcones, DISABLED_LaFenetreTientEtSesIconesRestentEntieres)
{
    const Cas& c = kCas[GetParam()];
    const QString nom = QLatin1String(c.nom);
    FenetrePrincipale* f = c.ouvrir();
    ASSERT_TRUE(f);
    ASSERT_TRUE(bureau::attendreCadre(f));
    verifier(f, std::string(c.nom) + " à l'ouverture");
    bureau::capture(QStringLiteral("icones-%1-ouverture.png").arg(nom));

    const QRect avant = cadre(f);
    ASSERT_TRUE(gestionnaire(f, {QStringLiteral("-b"), QStringLiteral("add,maximized_vert,maximized_horz")},
                             [f] { return f->isMaximized(); }))
        << "pas agrandie";
    verifier(f, std::string(c.nom) + " agrandie");
    bureau::capture(QStringLiteral("icones-%1-agrandie.png").arg(nom));

    ASSERT_TRUE(gestionnaire(f, {QStringLiteral("-b"), QStringLiteral("remove,maximized_vert,maximized_horz")},
                             [f] { return !f->isMaximized(); }))
        << "pas rétablie";
    verifier(f, std::string(c.nom) + " rétablie");
    EXPECT_LE(cadre(f).height(), avant.height() + 1);

    // Made as small as the window manager lets it be: the grid area scrolls
    // what it cannot show, the icons stay whole below it.
    const QRect z = zone();
    // (The window stops at its minimum size, the available area's at most:
    // its frame may keep its size, hence no assertion.)
    gestionnaire(f,
                 {QStringLiteral("-e"), QStringLiteral("0,%1,%2,%3,%4")
                                            .arg(z.x() + 20)
                                            .arg(z.y() + 20)
                                            .arg(std::min(700, z.width() - 60))
                                            .arg(std::min(500, z.height() - 80))},
                 [f, &avant] { return cadre(f) != avant; }, 3000);
    bureau::patienter(500);
    verifier(f, std::string(c.nom) + " rétrécie");
    bureau::capture(QStringLiteral("icones-%1-retrecie.png").arg(nom));
}

INSTANTIATE_TEST_SUITE_P(Fenetres, PetitEcranIcones, ::testing::Range<size_t>(0, std::size(kCas)),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(kCas[i.param].nom); });
