// The title bars as each window's form gives them, on a desktop with a
// window manager: which buttons it offers, and what a close box that the
// window manager adds anyway does (the window's cancel or quit, never nothing).
#include <gtest/gtest.h>
#include <QStringList>
#include <QWidget>
#include <QCheckBox>
#include <QProcess>
#include <functional>
#include "app/ui/CentrerFenetre.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "auxiliary/ui/FntrAide.h"
#include "preferences/ui/FntrPreferences.h"
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/FntrPrepImpressionAnag.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"
#include "quelvine/ui/FntrMotForce.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/SeanceFenetres.h"

namespace {

// The functions that the window asks the window manager for (_MOTIF_WM_HINTS,
// which most window managers follow): minimise 0x8, maximise 0x10, close 0x20.
long fonctionsDemandees(QWidget* w)
{
    const QString sortie = bureau::outil(QStringLiteral("xprop"), {QStringLiteral("-id"),
                                                                   QString::number(w->winId()),
                                                                   QStringLiteral("_MOTIF_WM_HINTS")});
    const QStringList n = sortie.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    if (n.size() < 2)
        return -1;
    bool ok = false;
    const long drapeaux = n[0].trimmed().toLong(&ok, 16);
    const long fonctions = n[1].trimmed().toLong(&ok, 16);
    // Without the functions flag every function is allowed.
    return (drapeaux & 1) ? fonctions : 0x3e;
}

struct Cas {
    const char* nom;
    std::function<QWidget*()> ouvrir;  // shows the window as the program does
    bool boutons;                      // close, minimise and maximise (a main window) or none
    // What its close box has done, once it has done it (nullptr: the window
    // manager's own buttons cannot all be taken away, only asked for).
    std::function<bool(QWidget*)> fermee;
    bool gestionnaireSuit = true;      // the window manager offers no minimise/maximise either
};

bool cachee(QWidget* w) { return !w->isVisible(); }

std::vector<Cas> lesCas()
{
    return {
        {"Entree", [] { return static_cast<QWidget*>(seance::entreeAvecMots()); }, true, nullptr},
        {"Quelvine", [] { return static_cast<QWidget*>(seance::grilleQuelvine(seance::entreeAvecMots())); }, true,
         nullptr},
        {"Accueil", [] { return static_cast<QWidget*>(FntrAccueil_old::instance()); }, false, nullptr},
        {"Listes",
         [] {
             seance::grilleQuelvine(seance::entreeAvecMots());
             seance::choisir(FntrPlacementQuelvine::instance(), QStringLiteral("QuelvineListes"));
             return static_cast<QWidget*>(FntrListes::instance());
         },
         false, [](QWidget* w) { return FntrListes::exists() && cachee(w); }, false},
        {"APropos",
         [] {
             QWidget* d = FntrAPropos::instance();
             d->show();
             return d;
         },
         false, cachee},
        {"Aide",
         [] {
             QWidget* d = FntrAide::instance();
             d->show();
             return d;
         },
         false, cachee},
        {"Preferences",
         [] {
             seance::choisir(seance::entreeAvecMots(), QStringLiteral("QuelvinePreferences"));
             return static_cast<QWidget*>(FntrPreferences::instance());
         },
         false, cachee},
        {"MotACacher",
         [] {
             auto* q = seance::grilleQuelvine(seance::entreeAvecMots());
             Services::MontrerDialogue(FntrMotACacher::instance(), q);
             return static_cast<QWidget*>(FntrMotACacher::instance());
         },
         false,
         [](QWidget*) {
             // "Annuler": the dialog gone, the grid waiting for a new hidden word.
             return !FntrMotACacher::exists() && !FntrPlacementQuelvine::instance()->BtnImprimer->isEnabled();
         }},
        {"MotForce",
         [] {
             auto* q = seance::grilleQuelvine(seance::entreeAvecMots());
             q->BtnForcer->click();
             return static_cast<QWidget*>(FntrMotForce::instance());
         },
         false,
         [](QWidget* w) {
             // "Annuler": the box unticked.
             return cachee(w) && !FntrPlacementQuelvine::instance()->BtnForcer->isChecked();
         }},
        {"ImpressionQuelvine",
         [] {
             seance::grilleQuelvine(seance::entreeAvecMots())->BtnImprimer->click();
             return static_cast<QWidget*>(FntrPrepImpression::instance());
         },
         false, cachee},
        {"ImpressionMotCroise",
         [] {
             seance::entreeAvecMots()->BtnMotCroise->click();
             auto* m = FntrPlacementMotCroise::instance();
             m->BtnPlacerMCr->click();
             m->BtnImprimer->click();
             return static_cast<QWidget*>(FntrPrepImpressionMCr::instance());
         },
         false, cachee},
        {"ImpressionAnagrammes",
         [] {
             QWidget* d = FntrPrepImpressionAnag::instance();
             d->show();
             return d;
         },
         false, cachee},
        {"ImpressionMotMystere",
         [] {
             QWidget* d = FntrPrepImpressionMoMy::instance();
             d->show();
             return d;
         },
         false, cachee},
        {"MotMystere",
         [] {
             seance::entreeAvecMots()->BtnMotMystere->click();
             FntrPlacementMotMystere::instance()->BtnDefMotMystere->click();
             return static_cast<QWidget*>(FntrMotMystere::instance());
         },
         false, cachee},
        {"MotsFantomes",
         [] {
             QWidget* d = FntrDebug::instance();
             d->show();
             return d;
         },
         false, cachee},
    };
}

class BarresDeTitre : public ::testing::TestWithParam<size_t> {
public:
    void SetUp() override
    {
        ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
        seance::demarrer();
        testsupport::demarrerFenetres();
        seance::repondreNon();
    }
    void TearDown() override { testsupport::fermerUneAUne(); }
};

TEST_P(BarresDeTitre, CommeLeFormulaireLesDecrit)
{
    const Cas c = lesCas().at(GetParam());
    QWidget* w = c.ouvrir();
    ASSERT_TRUE(w);
    ASSERT_TRUE(bureau::attendreCadre(w)) << "pas encadrée";
    const bureau::Actions a = bureau::actionsPermises(w);
    const long demandees = fonctionsDemandees(w);
    bureau::capture(QStringLiteral("barre-de-titre-%1.png").arg(QLatin1String(c.nom)));
    if (c.boutons) {
        EXPECT_TRUE(a.fermer && a.reduire && a.agrandir);
        return;
    }
    // The window asks for no close, minimise or maximise function...
    EXPECT_EQ(demandees & 0x38, 0) << std::hex << demandees;
    // ...and the window manager offers none of the last two.
    if (c.gestionnaireSuit) {
        EXPECT_FALSE(a.reduire) << "bouton de réduction";
        EXPECT_FALSE(a.agrandir) << "bouton d'agrandissement";
    }
    if (!a.fermer || !c.fermee)
        return;
    // The close box that the window manager adds does the window's cancel.
    bureau::fermerParLeGestionnaire(w);
    EXPECT_TRUE(bureau::attendre([&] { return c.fermee(w); })) << "la case de fermeture ne fait rien";
}

INSTANTIATE_TEST_SUITE_P(Fenetres, BarresDeTitre, ::testing::Range<size_t>(0, lesCas().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(lesCas().at(i.param).nom); });

// The start window's close box quits, as its "Quitter" button does.
TEST_F(BarresDeTitre, LaCaseDeFermetureDeLAccueilQuitte)
{
    bool fini = false;
    setFinBoucle([&] { fini = true; });
    FntrAccueil_old* a = FntrAccueil_old::instance();
    ASSERT_TRUE(bureau::attendreCadre(a));
    bureau::fermerParLeGestionnaire(a);
    EXPECT_TRUE(bureau::attendre([&] { return fini; }));
    setFinBoucle({});
}

} // namespace

namespace {
// The start window has a fixed size: the window manager shows no maximise
// button on it (nor offers to maximise it), while its close box stays.
TEST_F(BarresDeTitre, LAccueilNeSAgranditPas)
{
    FntrAccueil_old* a = FntrAccueil_old::instance();
    ASSERT_TRUE(bureau::attendreCadre(a));
    const bureau::Actions actions = bureau::actionsPermises(a);
    EXPECT_FALSE(actions.agrandir) << "agrandissement offert";
    EXPECT_FALSE(actions.pleinEcran) << "bouton d'agrandissement (plein écran offert)";
    EXPECT_FALSE(actions.reduire) << "bouton de réduction";
    EXPECT_TRUE(actions.fermer);
    EXPECT_EQ(fonctionsDemandees(a) & 0x10, 0) << std::hex << fonctionsDemandees(a);
    const QSize avant = a->size();
    // Asked all the same (a double click on its title bar, a key of the
    // window manager): it keeps its size.
    bureau::outil(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"),
                                             QString::number(static_cast<qulonglong>(a->winId())), QStringLiteral("-b"),
                                             QStringLiteral("add,maximized_vert,maximized_horz")});
    bureau::patienter(500);
    EXPECT_EQ(bureau::rectangleClient(a).size(), avant);
    bureau::capture(QStringLiteral("barre-de-titre-Accueil-fixe.png"));
}
} // namespace
