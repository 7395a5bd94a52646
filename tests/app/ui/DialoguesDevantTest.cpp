// Every dialog of the program opens in front of the window it is opened from
// and takes the keyboard, opened as a person opens it: through the button or
// the menu command of that window.
//
// On the offscreen platform a window that is shown becomes active by itself,
// and stacking order is not kept: what a window manager would do with a
// dialog is read from what the program tells it. A modal dialog must be the
// modal widget, the active window and hold the focus, and it must be the
// transient window of the window it was opened from (the window manager keeps
// such a dialog above that window; without it, the dialog may open behind).
// A dialog that is still open behind another window is brought back to the
// front by a second use of its command.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include "anagrams/ui/FntrAnagrammes.h"
#include "app/Services.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "lists/ui/FntrListes.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "preferences/ui/FntrPreferences.h"
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/FntrPrepImpressionAnag.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrMotForce.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/SeanceFenetres.h"

namespace {

// The window a dialog is opened from, brought to the front as the user
// would have it before using its command.
void activer(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000));
}

struct Ouverture {
    QWidget* fenetre = nullptr;  // the window it is opened from
    std::function<void()> commande;  // its button or menu command
    std::function<QWidget*()> dialogue;
    bool modal = true;
};

// Each case builds its window from the word list and says how its dialog opens.
struct CasDialogue {
    const char* nom;
    Ouverture (*preparer)();
};

FntrPlacementQuelvine* quelvine()
{
    FntrEntreeMots* e = seance::entreeAvecMots();
    e->BtnQuelvine->click();
    return FntrPlacementQuelvine::instance();
}

FntrPlacementQuelvine* quelvinePlacee()
{
    return seance::grilleQuelvine(seance::entreeAvecMots());
}

Ouverture optionsQuelvine()
{
    FntrPlacementQuelvine* q = quelvinePlacee();
    return {q, [q] { q->BtnImprimer->click(); }, [] { return FntrPrepImpression::instance(); }};
}

Ouverture optionsQuelvineParLeMenu()
{
    FntrPlacementQuelvine* q = quelvinePlacee();
    return {q, [q] { seance::choisir(q, QStringLiteral("FichierImprimer")); },
            [] { return FntrPrepImpression::instance(); }};
}

Ouverture motForce()
{
    FntrPlacementQuelvine* q = quelvine();
    return {q,
            [q] {
                q->BtnForcer->setChecked(false);
                q->BtnForcer->click();
            },
            [] { return FntrMotForce::instance(); }};
}

Ouverture motACacher()
{
    FntrPlacementQuelvine* q = quelvine();
    return {q,
            [q] {
                Services::NombreAuHasard.seed(7);
                q->BtnPlacerQV->click();
            },
            [] { return FntrMotACacher::instance(); }};
}

Ouverture preferencesQuelvine()
{
    FntrPlacementQuelvine* q = quelvine();
    return {q, [q] { seance::choisir(q, QStringLiteral("QuelvinePreferences")); },
            [] { return FntrPreferences::instance(); }};
}

Ouverture preferencesListes()
{
    FntrPlacementQuelvine* q = quelvinePlacee();
    seance::choisir(q, QStringLiteral("QuelvineListes"));
    FntrListes* l = FntrListes::instance();
    return {l, [l] { seance::choisir(l, QStringLiteral("QuelvinePreferences")); },
            [] { return FntrPreferences::instance(); }};
}

Ouverture preferencesEntree()
{
    FntrEntreeMots* e = seance::entreeAvecMots();
    return {e, [e] { seance::choisir(e, QStringLiteral("QuelvinePreferences")); },
            [] { return FntrPreferences::instance(); }};
}

Ouverture preferencesJeu()
{
    FntrPlacementQuelvine* q = quelvinePlacee();
    seance::choisir(q, QStringLiteral("QuelvineJouer"));
    FntrJeuQuelvine* j = FntrJeuQuelvine::instance();
    return {j, [j] { seance::choisir(j, QStringLiteral("QuelvinePreferences")); },
            [] { return FntrPreferences::instance(); }};
}

Ouverture aPropos()
{
    FntrPlacementQuelvine* q = quelvine();
    Ouverture o{q, [q] { seance::choisir(q, QStringLiteral("AProposDe")); }, [] { return FntrAPropos::instance(); }};
    o.modal = false;
    return o;
}

FntrPlacementMotCroise* motsCroisesComposes()
{
    FntrEntreeMots* e = seance::entreeAvecMots();
    e->BtnMotCroise->click();
    FntrPlacementMotCroise* c = FntrPlacementMotCroise::instance();
    Services::NombreAuHasard.seed(3);
    c->BtnPlacerMCr->click();
    return c;
}

Ouverture optionsMotsCroises()
{
    FntrPlacementMotCroise* c = motsCroisesComposes();
    return {c, [c] { c->BtnImprimer->click(); }, [] { return FntrPrepImpressionMCr::instance(); }};
}

Ouverture preferencesMotsCroises()
{
    FntrPlacementMotCroise* c = motsCroisesComposes();
    return {c, [c] { seance::choisir(c, QStringLiteral("QuelvinePreferences")); },
            [] { return FntrPreferences::instance(); }};
}

FntrPlacementMotMystere* motMystere()
{
    FntrEntreeMots* e = seance::entreeAvecMots();
    e->BtnMotMystere->click();
    return FntrPlacementMotMystere::instance();
}

Ouverture definitionMotMystere()
{
    FntrPlacementMotMystere* m = motMystere();
    return {m, [m] { m->BtnDefMotMystere->click(); }, [] { return FntrMotMystere::instance(); }};
}

Ouverture optionsMotMystere()
{
    FntrPlacementMotMystere* m = motMystere();
    m->BtnDefMotMystere->click();
    FntrMotMystere* d = FntrMotMystere::instance();
    d->ChampMotMystere->setText(QStringLiteral("lune"));
    d->BtnValiderMotMystere->click();
    return {m, [m] { m->BtnImprimer->click(); }, [] { return FntrPrepImpressionMoMy::instance(); }};
}

Ouverture optionsAnagrammes()
{
    seance::entreeAvecMots();
    FntrAnagrammes* a = FntrAnagrammes::afficher();
    return {a, [a] { a->BtnImprimer1->click(); }, [] { return FntrPrepImpressionAnag::instance(); }};
}

class DialoguesDevant : public seance::Seance<::testing::TestWithParam<CasDialogue>> {
protected:
    // The dialog is in front of its window with the keyboard.
    static void verifierDevant(const Ouverture& o, QWidget* d)
    {
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->isVisible());
        // Activation arrives as an event. (QWindow::isActive() alone would
        // also hold for a dialog whose transient parent keeps the focus.)
        EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }, 2000));
        EXPECT_EQ(QApplication::activeWindow(), d);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus->window(), d) << focus->metaObject()->className();
        if (o.modal) {
            EXPECT_EQ(QApplication::activeModalWidget(), d);
            ASSERT_TRUE(d->windowHandle());
            EXPECT_EQ(d->windowHandle()->transientParent(), o.fenetre->windowHandle());
        }
    }
};

TEST_P(DialoguesDevant, OpensInFrontOfItsWindowWithTheFocus)
{
    const Ouverture o = GetParam().preparer();
    ASSERT_TRUE(o.fenetre);
    activer(o.fenetre);
    o.commande();
    verifierDevant(o, o.dialogue());
}

TEST_P(DialoguesDevant, ComesBackToTheFrontWhenItWasLeftBehind)
{
    const Ouverture o = GetParam().preparer();
    activer(o.fenetre);
    o.commande();
    QWidget* d = o.dialogue();
    ASSERT_TRUE(d && d->isVisible());
    // The window in front again, the dialog still open behind it (what a
    // window manager may do with a dialog that is not kept above its window).
    o.fenetre->raise();
    o.fenetre->activateWindow();
    (void)QTest::qWaitFor([&o] { return QApplication::activeWindow() == o.fenetre; }, 500);
    o.commande();
    verifierDevant(o, o.dialogue());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogues, DialoguesDevant,
    ::testing::Values(CasDialogue{"OptionsQuelvine", optionsQuelvine},
                      CasDialogue{"OptionsQuelvineParLeMenu", optionsQuelvineParLeMenu},
                      CasDialogue{"MotForce", motForce}, CasDialogue{"MotACacher", motACacher},
                      CasDialogue{"PreferencesQuelvine", preferencesQuelvine},
                      CasDialogue{"PreferencesListes", preferencesListes},
                      CasDialogue{"PreferencesEntree", preferencesEntree},
                      CasDialogue{"PreferencesJeu", preferencesJeu}, CasDialogue{"APropos", aPropos},
                      CasDialogue{"OptionsMotsCroises", optionsMotsCroises},
                      CasDialogue{"PreferencesMotsCroises", preferencesMotsCroises},
                      CasDialogue{"DefinitionMotMystere", definitionMotMystere},
                      CasDialogue{"OptionsMotMystere", optionsMotMystere},
                      CasDialogue{"OptionsAnagrammes", optionsAnagrammes}),
    [](const ::testing::TestParamInfo<CasDialogue>& i) { return std::string(i.param.nom); });

} // namespace
