// Every window is usable on a small laptop's screen (1024 x 768 and
// 1366 x 768, a 30-pixel panel at the bottom): each main window stands wholly
// in the available area, at its top when it is taller than the area; every
// button can be clicked with the mouse (scrolled to first where the window
// shows part of its content) and every control is brought into view when Tab
// reaches it; the buttons that move between windows do so; the dialogs are
// opened and answered by real clicks as on the large screen; and the size
// the user chose (the shared rectangle) is never replaced by the size a
// window had to take.
//
// The tests named DISABLED_ run on a desktop of their own whose screen has
// the small size, never on the large one: ctest runs each of them, and the
// dialogs' tests, once on each small screen (scripts/bureau with
// QUELVINE_ECRAN=1024x768x24 or 1366x768x24).
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "auxiliary/ui/FntrAide.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/ui/FntrListes.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "play/ui/FntrJeuQuelvine.h"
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

// The part of the window's content that the window shows, on the screen.
QRect vue(FenetrePrincipale* f) { return surLEcran(f->defilement()->viewport()); }

void eloignerPointeur()
{
    bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
}

using ecran::Capteur;

bool dansLaBarre(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<QMenuBar*>(p))
            return true;
    return false;
}

QList<QAbstractButton*> boutons(FenetrePrincipale* f)
{
    QList<QAbstractButton*> liste;
    for (QAbstractButton* b : f->contenu()->findChildren<QAbstractButton*>())
        // (A picture that only shows a state lets the mouse through.)
        if (b->isVisibleTo(f) && b->isEnabled() && !dansLaBarre(b) && !b->testAttribute(Qt::WA_TransparentForMouseEvents))
            liste << b;
    return liste;
}

// A control that keeps Tab for itself (a text that takes tabs, a table that
// moves between its cells).
bool garderTab(QWidget* w)
{
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return !t->tabChangesFocus();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return !t->tabChangesFocus();
    if (auto* v = qobject_cast<QAbstractItemView*>(w))
        return v->tabKeyNavigation();
    return false;
}

struct Fenetre {
    const char* nom;
    std::function<FenetrePrincipale*()> ouvrir;  // as the user reaches it
};

FntrPlacementQuelvine* quelvine() { return seance::grilleQuelvine(seance::entreeAvecMots()); }

std::vector<Fenetre> fenetres()
{
    return {
        {"Entree", [] { return static_cast<FenetrePrincipale*>(seance::entreeAvecMots()); }},
        {"Listes",
         [] {
             seance::choisir(quelvine(), QStringLiteral("QuelvineListes"));
             return static_cast<FenetrePrincipale*>(FntrListes::instance());
         }},
        {"Quelvine", [] { return static_cast<FenetrePrincipale*>(quelvine()); }},
        {"MotCroise", ecran::motsCroises},
        {"MotMystere", ecran::motMystere},
        {"Jeu",
         [] {
             seance::choisir(quelvine(), QStringLiteral("QuelvineJouer"));
             return static_cast<FenetrePrincipale*>(FntrJeuQuelvine::instance());
         }},
    };
}

class PetitEcranBase : public ecran::PetitEcran<> {
public:
    // The window on the screen, wholly in the available area, at its top when
    // its content is taller than the area holds.
    void verifierPlace(FenetrePrincipale* f, const QString& nom)
    {
        ASSERT_TRUE(bureau::attendreCadre(f)) << nom.toStdString() << " : pas encadrée";
        bureau::patienter(300);
        const QRect c = cadre(f);
        EXPECT_TRUE(zone().contains(c)) << nom.toStdString() << " : " << texte(c) << " hors de " << texte(zone());
        // The frame and the menu bar around the content.
        const int autour = f->hauteurBarreMenus(f->width()) + (c.height() - bureau::rectangleClient(f).height());
        // Asked for a content taller than the area holds: at the top.
        if (std::max(Services::HauteurFenetre, f->contenu()->minimumHeight()) + autour > zone().height()) {
            EXPECT_EQ(c.top(), zone().top()) << nom.toStdString() << " : pas en haut de l'écran";
        }
        // A content that cannot be made that small scrolls to what the
        // window does not show.
        if (f->contenu()->minimumHeight() + autour > zone().height()) {
            EXPECT_TRUE(f->defilement()->verticalScrollBar()->isVisible()) << nom.toStdString();
        }
        // The shared rectangle keeps the size the user chose.
        EXPECT_EQ(Services::LargeurFenetre, 1000) << nom.toStdString();
        EXPECT_EQ(Services::HauteurFenetre, 750) << nom.toStdString();
    }

    // Every button of the window: scrolled to, inside the window's view and
    // the available area, and reached by a real click at its middle.
    void cliquerChaqueBouton(FenetrePrincipale* f, const QString& nom)
    {
        const QList<QAbstractButton*> liste = boutons(f);
        EXPECT_FALSE(liste.isEmpty()) << nom.toStdString();
        for (QAbstractButton* b : liste) {
            const std::string quoi = nom.toStdString() + " : « " + b->text().toStdString() + " » (" +
                                     b->objectName().toStdString() + ")";
            Capteur capteur;
            b->installEventFilter(&capteur);
            eloignerPointeur();
            bureau::amenerALaVue(b, b->rect().center());
            const QRect r = surLEcran(b);
            EXPECT_TRUE(vue(f).contains(r.center())) << quoi << " hors de la vue " << texte(vue(f));
            EXPECT_TRUE(zone().contains(r.center())) << quoi << " hors de l'écran " << texte(r);
            bureau::cliquer(b, b->rect().center());
            EXPECT_TRUE(bureau::attendre([&] { return capteur.relache; })) << quoi << " : le clic n'arrive pas";
            b->removeEventFilter(&capteur);
            b->setDown(false);
        }
    }

    // Sees the Tab key's release reach any widget of the program.
    struct RelacheTab : QObject {
        bool vue = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
                vue = true;
            return false;
        }
    };

    // Tab from each control of the window to the next brings the next one
    // into the window's view.
    void parcourirAuClavier(FenetrePrincipale* f, const QString& nom)
    {
        QList<QPointer<QWidget>> chaine;
        for (QWidget* w = f->nextInFocusChain(); w && w != f; w = w->nextInFocusChain())
            if (w->window() == f && w->isVisibleTo(f) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                !dansLaBarre(w) && f->contenu()->isAncestorOf(w))
                chaine << w;
        // (A window of one control has nothing to go to.)
        if (chaine.size() < 2)
            return;
        ASSERT_TRUE(bureau::activer(f)) << nom.toStdString();
        int vus = 0;
        for (const QPointer<QWidget>& depart : chaine) {
            if (!depart || garderTab(depart))
                continue;
            depart->setFocus(Qt::TabFocusReason);
            // The key's release has reached the program: its press, handled
            // before it, has moved the focus on, or never will.
            RelacheTab tab;
            qApp->installEventFilter(&tab);
            bureau::touches(QStringLiteral("Tab"));
            const bool arrivee = bureau::attendre([&] { return tab.vue; });
            qApp->removeEventFilter(&tab);
            EXPECT_TRUE(arrivee) << nom.toStdString() << " : la touche Tab n'arrive pas";
            if (!arrivee || QApplication::focusWidget() == depart.data())
                continue;
            QWidget* suivant = QApplication::focusWidget();
            if (!suivant || !f->contenu()->isAncestorOf(suivant))
                continue;
            bureau::patienter(20);
            const QRect r = surLEcran(suivant);
            ++vus;
            EXPECT_TRUE(vue(f).intersects(r)) << nom.toStdString() << " : " << suivant->metaObject()->className()
                                              << " " << suivant->objectName().toStdString() << " hors de la vue";
        }
        EXPECT_GT(vus, chaine.size() / 2) << nom.toStdString();
    }
};

class PetitEcranSurPlace : public PetitEcranBase, public ::testing::WithParamInterface<size_t> {};
class PetitEcranNavigation : public PetitEcranBase {};

} // namespace

TEST_P(PetitEcranSurPlace, DISABLED_ChaqueFenetreTientEtChaqueBoutonSeClique)
{
    const Fenetre d = fenetres().at(GetParam());
    FenetrePrincipale* f = d.ouvrir();
    ASSERT_TRUE(f);
    const QString nom = QLatin1String(d.nom);
    verifierPlace(f, nom);
    bureau::capture(QStringLiteral("petit-ecran-%1.png").arg(nom));
    cliquerChaqueBouton(f, nom);
    parcourirAuClavier(f, nom);
    // Scrolled to the end: the last part of the content, then captured.
    f->defilement()->verticalScrollBar()->setValue(f->defilement()->verticalScrollBar()->maximum());
    bureau::patienter(200);
    bureau::capture(QStringLiteral("petit-ecran-%1-fin.png").arg(nom));
}

INSTANTIATE_TEST_SUITE_P(Fenetres, PetitEcranSurPlace, ::testing::Range<size_t>(0, fenetres().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(fenetres().at(i.param).nom); });

// The navigation buttons do their work on the small screen: a real click on
// each puzzle button of the word entry (scrolled to) shows that window, in
// the available area, and its own button brings the word entry back; the
// lists window's "Annuler" puts it away. The shared rectangle stays as it was.
TEST_F(PetitEcranNavigation, DISABLED_LesBoutonsDeNavigationFontLeurTravail)
{
    FntrEntreeMots* e = seance::entreeAvecMots();
    verifierPlace(e, QStringLiteral("Entree"));
    struct Aller {
        const char* nom;
        QAbstractButton* bouton;
        std::function<FenetrePrincipale*()> fenetre;
        std::function<bool()> existe;
        std::function<QAbstractButton*()> retour;
    };
    const Aller allers[] = {
        {"Quelvine", e->BtnQuelvine, [] { return FntrPlacementQuelvine::instance(); },
         [] { return FntrPlacementQuelvine::exists(); }, [] { return FntrPlacementQuelvine::instance()->BtnEntreeMots; }},
        {"MotCroise", e->BtnMotCroise, [] { return FntrPlacementMotCroise::instance(); },
         [] { return FntrPlacementMotCroise::exists(); }, [] { return FntrPlacementMotCroise::instance()->BtnEntreeMots; }},
        {"MotMystere", e->BtnMotMystere, [] { return FntrPlacementMotMystere::instance(); },
         [] { return FntrPlacementMotMystere::exists(); },
         [] { return FntrPlacementMotMystere::instance()->BtnEntreeMots; }},
    };
    for (const Aller& a : allers) {
        eloignerPointeur();
        bureau::cliquer(a.bouton, a.bouton->rect().center());
        ASSERT_TRUE(bureau::attendre([&] { return a.existe() && a.fenetre()->isVisible(); })) << a.nom;
        verifierPlace(a.fenetre(), QLatin1String(a.nom));
        QAbstractButton* retour = a.retour();
        eloignerPointeur();
        bureau::cliquer(retour, retour->rect().center());
        ASSERT_TRUE(bureau::attendre([&] { return e->isVisible(); })) << a.nom << " : retour";
        verifierPlace(e, QStringLiteral("Entree"));
    }

    // The lists window: "Annuler", wherever it lies in the window, puts it away.
    FntrPlacementQuelvine* q = seance::grilleQuelvine(e);
    ASSERT_TRUE(seance::choisir(q, QStringLiteral("QuelvineListes")));
    FntrListes* l = FntrListes::instance();
    verifierPlace(l, QStringLiteral("Listes"));
    eloignerPointeur();
    bureau::cliquer(l->BtnFermer, l->BtnFermer->rect().center());
    EXPECT_TRUE(bureau::attendre([&] { return !FntrListes::exists() || !l->isVisible(); })) << "« Annuler » des listes";
}

// The help window, taller than the small screen's available area, is as tall
// as the area holds, wholly on it; its "Fermer" is reached and closes it.
TEST_F(PetitEcranNavigation, DISABLED_LAideTientALEcranEtSeFerme)
{
    FntrEntreeMots* e = seance::entreeAvecMots();
    verifierPlace(e, QStringLiteral("Entree"));
    bool vue = false;
    QTimer::singleShot(0, [&] {
        FntrAide* a = FntrAide::instance();
        vue = bureau::attendreCadre(a);
        bureau::patienter(300);
        const QRect c = cadre(a);
        EXPECT_TRUE(zone().contains(c)) << texte(c) << " hors de " << texte(zone());
        bureau::capture(QStringLiteral("petit-ecran-Aide.png"));
        eloignerPointeur();
        bureau::cliquer(a->PushButton9, a->PushButton9->rect().center());
        if (!bureau::attendre([&] { return !a->isVisible(); })) {
            ADD_FAILURE() << "« Fermer » n'atteint pas l'aide";
            a->hide();
        }
    });
    // The modal help runs until it is closed.
    e->MenuAide_Action();
    EXPECT_TRUE(vue) << "l'aide n'est pas à l'écran";
}

namespace {
// The user's drag of the window's bottom-right corner (the grip of the
// window manager's frame) by `dx`, `dy`, with the mouse.
void tirerLeCoinBasDroit(QWidget* w, int dx, int dy)
{
    const QRect c = cadre(w);
    const QPoint depart(c.right() - 2, c.bottom() - 1);
    auto xdotool = [](const QStringList& a) { bureau::outil(QStringLiteral("xdotool"), a); };
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(depart.x()),
             QString::number(depart.y())});
    bureau::patienter(100);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    bureau::patienter(100);
    // In a few steps, as a hand moves.
    for (int i = 1; i <= 4; ++i) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(depart.x() + dx * i / 4),
                 QString::number(depart.y() + dy * i / 4)});
        bureau::patienter(60);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

std::string texte(const QPoint& p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()).toStdString(); }
} // namespace

// The word entry, fitted at the top of the small screen (the shared corner,
// where start-up puts it, would leave its bottom off the screen), is made
// smaller by its bottom-right corner: its top-left corner stays where it is,
// when the window is activated again and when it comes back from a puzzle
// window, and the puzzle window opens there too.
TEST_F(PetitEcranNavigation, DISABLED_LeCoinHautGaucheResteQuandOnTireLeCoinBasDroit)
{
    const QPoint demarrage = Services::PositionRectangleDemarrage(zone().size(), QSize(1000, 750));
    Services::GaucheFenetre = demarrage.x();
    Services::SommetFenetre = demarrage.y();
    FntrEntreeMots* e = seance::entreeAvecMots();
    verifierPlace(e, QStringLiteral("Entree"));
    const QPoint coin = bureau::coinClient(e);
    ASSERT_NE(coin.y(), demarrage.y()) << "la fenêtre tient au coin de démarrage : rien à ajuster";
    const QSize avant = e->tailleContenu();

    tirerLeCoinBasDroit(e, -120, -90);
    ASSERT_TRUE(bureau::attendre([&] { return e->tailleContenu() != avant; })) << "pas redimensionnée";
    bureau::patienter(300);
    const QSize choisie = e->tailleContenu();
    EXPECT_EQ(texte(bureau::coinClient(e)), texte(coin)) << "pendant le redimensionnement";
    EXPECT_EQ(QSize(Services::LargeurFenetre, Services::HauteurFenetre), choisie);

    // Activated again, after the start window has been in front.
    FntrAccueil_old* accueil = FntrAccueil_old::instance();
    ASSERT_TRUE(bureau::attendreCadre(accueil));
    ASSERT_TRUE(bureau::demander(
        [&] {
            bureau::outil(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"),
                                                     QString::number(static_cast<qulonglong>(e->winId()))});
        },
        [&] { return e->isActiveWindow(); }))
        << "pas réactivée";
    bureau::patienter(300);
    EXPECT_EQ(texte(bureau::coinClient(e)), texte(coin)) << "à la réactivation";
    EXPECT_EQ(e->tailleContenu(), choisie);
    bureau::capture(QStringLiteral("petit-ecran-coin-bas-droit.png"));

    // To a puzzle window and back: the puzzle window, taller than the area,
    // at its top (as far left as its larger width lets it), the word entry
    // where the user left it.
    eloignerPointeur();
    bureau::cliquer(e->BtnMotMystere, e->BtnMotMystere->rect().center());
    ASSERT_TRUE(bureau::attendre([] { return FntrPlacementMotMystere::exists() && FntrPlacementMotMystere::instance()->isVisible(); }));
    FntrPlacementMotMystere* m = FntrPlacementMotMystere::instance();
    ASSERT_TRUE(bureau::attendreCadre(m));
    bureau::patienter(300);
    EXPECT_EQ(cadre(m).top(), zone().top()) << "la fenêtre du mot mystère";
    EXPECT_LE(bureau::coinClient(m).x(), coin.x()) << "la fenêtre du mot mystère";
    EXPECT_TRUE(zone().contains(cadre(m))) << texte(cadre(m));
    eloignerPointeur();
    bureau::cliquer(m->BtnEntreeMots, m->BtnEntreeMots->rect().center());
    ASSERT_TRUE(bureau::attendre([&] { return e->isVisible(); }));
    ASSERT_TRUE(bureau::attendreCadre(e));
    bureau::patienter(300);
    EXPECT_EQ(texte(bureau::coinClient(e)), texte(coin)) << "au retour";
    EXPECT_EQ(e->tailleContenu(), choisie);
}
