// A dialog that takes the input is always on the screen: each dialog that the
// user can open from each window (and the lists window, and the program's
// message boxes) opened and cancelled many times, the window manager stopped
// for a moment around some of the openings. Each time the dialog is shown
// once, mapped as the X server says, above its window and active, and a real
// click on its cancel button reaches it and closes it.
#include <gtest/gtest.h>
#include <QWidget>
#include <QCheckBox>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include "anagrams/ui/FntrAnagrammes.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "lists/ui/FntrListes.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "preferences/ui/FntrPreferences.h"
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/FntrPrepImpressionAnag.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrMotForce.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/SeanceFenetres.h"

namespace {

// Records the windows shown and hidden while it watches.
class Compteur : public QObject {
public:
    std::vector<std::pair<const QObject*, QEvent::Type>> vus;
    std::function<void()> auPremierDialogue;  // run once, after the first dialog shown
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(objet);
        if (w && w->isWindow() && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            vus.emplace_back(objet, event->type());
            if (event->type() == QEvent::Show && qobject_cast<QDialog*>(w) && auPremierDialogue) {
                // Once the showing is over: inside the dialog's own event loop
                // when it runs one.
                QTimer::singleShot(0, this, auPremierDialogue);
                auPremierDialogue = nullptr;
            }
        }
        return false;
    }
    int compte(const QObject* fenetre, QEvent::Type type) const
    {
        return static_cast<int>(std::count(vus.begin(), vus.end(), std::make_pair(fenetre, type)));
    }
    bool aMontre() const
    {
        return std::any_of(vus.begin(), vus.end(), [](const auto& v) { return v.second == QEvent::Show; });
    }
};

template <class T>
QWidget* siOuverte()
{
    return T::exists() ? T::instance() : nullptr;
}

// The program's message box on the screen, if any.
QWidget* boiteDeMessage()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            return w;
    return nullptr;
}

QAbstractButton* boutonNomme(QWidget* fenetre, const QString& texte)
{
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>())
        if (b->text() == texte && b->isVisible())
            return b;
    return nullptr;
}

// The pointer away from the last click: xdotool waits for the pointer to
// move, which it never does when a click at the same place (the same
// dialog's button) left it there.
void eloignerPointeur()
{
    bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
}

// A real click at the middle of a widget.
void cliquer(QWidget* w)
{
    eloignerPointeur();
    bureau::cliquer(w, w->rect().center());
}

struct Dialogue {
    const char* nom;
    // What the user does to open it. For a message box, this returns once the
    // box has been answered (it runs its own event loop meanwhile).
    std::function<void()> ouvrir;
    // The dialog, once shown (nullptr before).
    std::function<QWidget*()> fenetre;
    // The button that cancels it.
    std::function<QAbstractButton*(QWidget*)> annuler;
    // After its cancel: the dialog ended, so that the next opening is its
    // first showing again (as in a new run), or the window brought back to
    // where the next opening expects it.
    std::function<void()> finir = [] {};
    bool boiteModale = false;  // runs its own event loop (a message box)
};

struct Fenetre {
    const char* nom;
    // The window on the screen, reached as the user does.
    std::function<QWidget*()> ouvrir;
    std::vector<Dialogue> dialogues;
};

Dialogue preferences(const std::function<FenetrePrincipale*()>& w)
{
    return {"Preferences", [w] { seance::choisir(w(), QStringLiteral("QuelvinePreferences")); },
            [] { return siOuverte<FntrPreferences>(); },
            [](QWidget*) { return static_cast<QAbstractButton*>(FntrPreferences::instance()->BtnAnnulerPrefs); }};
}

Dialogue listes(const std::function<FenetrePrincipale*()>& w)
{
    // A window of its own rather than a dialog, put away by "Annuler".
    return {"Listes", [w] { seance::choisir(w(), QStringLiteral("QuelvineListes")); },
            [] { return siOuverte<FntrListes>(); },
            [](QWidget*) { return static_cast<QAbstractButton*>(FntrListes::instance()->BtnFermer); }};
}

// A question of the program answered by its button `reponse`.
Dialogue question(const char* nom, const std::function<void()>& poser, const QString& reponse)
{
    return {nom, poser, boiteDeMessage,
            [reponse](QWidget* boite) { return boutonNomme(boite, reponse); }, [] {}, true};
}

FntrPlacementQuelvine* quelvine() { return FntrPlacementQuelvine::instance(); }
FntrPlacementMotCroise* motCroise() { return FntrPlacementMotCroise::instance(); }
FntrPlacementMotMystere* motMystere() { return FntrPlacementMotMystere::instance(); }

std::vector<Fenetre> fenetres()
{
    auto entree = [] { return static_cast<FenetrePrincipale*>(FntrEntreeMots::instance()); };
    return {
        {"Entree",
         [] { return static_cast<QWidget*>(seance::entreeAvecMots()); },
         {
             preferences(entree),
             {"APropos", [entree] { seance::choisir(entree(), QStringLiteral("AProposDe")); },
              [] { return siOuverte<FntrAPropos>(); },
              [](QWidget*) { return static_cast<QAbstractButton*>(FntrAPropos::instance()->PushButton1); }},
             // "Nouveau" with the list not saved: "Annuler" keeps it.
             question("QuestionNouveau", [entree] { seance::choisir(entree(), QStringLiteral("FichierNouveau")); },
                      QStringLiteral("Annuler")),
             // "=" asks before copying the table into the text: "Non".
             question("QuestionRecopier", [] { cliquer(FntrEntreeMots::instance()->BtnEgal); }, QStringLiteral("Non")),
         }},
        {"Quelvine",
         [] { return static_cast<QWidget*>(seance::grilleQuelvine(seance::entreeAvecMots())); },
         {
             {"Impression", [] { cliquer(quelvine()->BtnImprimer); }, [] { return siOuverte<FntrPrepImpression>(); },
              [](QWidget*) { return static_cast<QAbstractButton*>(FntrPrepImpression::instance()->PushButton2); }},
             // Ticking "Forcer" asks for the word; "Annuler" unticks it.
             {"MotForce", [] { cliquer(quelvine()->BtnForcer); }, [] { return siOuverte<FntrMotForce>(); },
              [](QWidget*) { return static_cast<QAbstractButton*>(FntrMotForce::instance()->BtnAnnuler); }},
             preferences(quelvine),
             listes(quelvine),
             question("QuestionNouveau", [] { seance::choisir(quelvine(), QStringLiteral("FichierNouveau")); },
                      QStringLiteral("Annuler")),
             // "Placer" leaves free cells: the hidden-word dialog.
             {"MotACacherPlacer",
              [] {
                  Services::NombreAuHasard.seed(7);
                  cliquer(quelvine()->BtnPlacerQV);
              },
              [] { return siOuverte<FntrMotACacher>(); },
              [](QWidget*) { return static_cast<QAbstractButton*>(FntrMotACacher::instance()->BtnAnnuler); }},
             // The same dialog from its own command, the grid still waiting.
             {"MotACacherMenu", [] { seance::choisir(quelvine(), QStringLiteral("QuelvineMotAcacher")); },
              [] { return siOuverte<FntrMotACacher>(); },
              [](QWidget*) { return static_cast<QAbstractButton*>(FntrMotACacher::instance()->BtnAnnuler); },
              [] {
                  // The grid finished again with random letters, for the next
                  // round, as the user does it: the dialog on the screen first.
                  ASSERT_TRUE(seance::choisir(quelvine(), QStringLiteral("QuelvineMotAcacher")));
                  FntrMotACacher* d = FntrMotACacher::instance();
                  ASSERT_TRUE(bureau::attendreCadre(d));
                  cliquer(d->BtnAleatoire);
                  ASSERT_TRUE(bureau::attendre([d] { return d->BtnAleatoire->isChecked(); }));
                  cliquer(d->BtnValiderMotACacher);
                  ASSERT_TRUE(bureau::attendre([] { return !FntrMotACacher::exists(); }));
                  EXPECT_TRUE(quelvine()->BtnImprimer->isEnabled());
              }},
         }},
        {"MotCroise",
         [] {
             seance::entreeAvecMots()->BtnMotCroise->click();
             Services::NombreAuHasard.seed(3);
             motCroise()->BtnPlacerMCr->click();
             EXPECT_TRUE(motCroise()->BtnImprimer->isEnabled());
             return static_cast<QWidget*>(motCroise());
         },
         {
             {"Impression", [] { cliquer(motCroise()->BtnImprimer); },
              [] { return siOuverte<FntrPrepImpressionMCr>(); },
              [](QWidget*) { return static_cast<QAbstractButton*>(FntrPrepImpressionMCr::instance()->PushButton2); }},
             preferences(motCroise),
             listes(motCroise),
         }},
        {"MotMystere",
         [] {
             seance::entreeAvecMots()->BtnMotMystere->click();
             return static_cast<QWidget*>(motMystere());
         },
         {
             {"Definition", [] { cliquer(motMystere()->BtnDefMotMystere); }, [] { return siOuverte<FntrMotMystere>(); },
              [](QWidget*) { return static_cast<QAbstractButton*>(FntrMotMystere::instance()->BtnAnnuler); },
              [] { FntrMotMystere::fermer(); }},
             // "Imprimer" (its button waits for a grid: its handler is what the
             // button and the menu item run).
             {"Impression", [] { motMystere()->BtnImprimer_Action(); },
              [] { return siOuverte<FntrPrepImpressionMoMy>(); },
              [](QWidget*) { return static_cast<QAbstractButton*>(FntrPrepImpressionMoMy::instance()->PushButton2); },
              [] { delete FntrPrepImpressionMoMy::instance(); }},
             preferences(motMystere),
         }},
        {"Anagrammes",
         [] {
             seance::entreeAvecMots()->BtnAnagrammes->click();
             return static_cast<QWidget*>(FntrAnagrammes::instance());
         },
         {
             {"Impression", [] { cliquer(FntrAnagrammes::instance()->BtnImprimer1); },
              [] { return siOuverte<FntrPrepImpressionAnag>(); },
              [](QWidget*) { return static_cast<QAbstractButton*>(FntrPrepImpressionAnag::instance()->PushButton2); }},
         }},
    };
}

// One case a dialog of one window, so that each is a short test of its own;
// a dialog opened from the state the one before it leaves (the hidden-word
// command, from the grid that "Placer" left waiting) stays in its case.
struct Cas {
    size_t fenetre;
    std::vector<size_t> dialogues;
};

std::vector<Cas> cas()
{
    std::vector<Cas> tous;
    const std::vector<Fenetre> f = fenetres();
    for (size_t i = 0; i < f.size(); ++i)
        for (size_t j = 0; j < f[i].dialogues.size(); ++j) {
            if (j > 0 && std::string(f[i].dialogues[j].nom) == "MotACacherMenu")
                tous.back().dialogues.push_back(j);
            else
                tous.push_back({i, {j}});
        }
    return tous;
}

class DialoguesALEcran : public ::testing::TestWithParam<Cas> {
public:
    void SetUp() override
    {
        ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
        seance::demarrer();
        seance::repondreNon();
        Services::GaucheFenetre = 300;
        Services::SommetFenetre = 180;
        Services::LargeurFenetre = 1000;
        Services::HauteurFenetre = 750;
    }
    void TearDown() override
    {
        bureau::reprendreGestionnaire();
        seance::demarrer();
    }
};

// When the window manager answers late: never, while the dialog opens, or
// while the click on its cancel button closes it.
enum class Retard { Aucun, AOuverture, AAnnulation };

// One opening of a dialog from its window, checked from its showing to its
// cancel; a dialog that the user could not close is closed by the test, so
// that the next openings are still looked at.
void ouvrirEtAnnuler(const Dialogue& d, QWidget* w, Retard retard, const std::string& etape, bool capture,
                     const QString& nomCapture)
{
    bool suspendu = false;
    auto relacher = [&] {
        if (suspendu) {
            suspendu = false;
            bureau::patienter(400);
            bureau::reprendreGestionnaire();
        }
    };
    bool commence = false, fini = false;
    Compteur compteur;
    auto verifier = [&] {
        commence = true;
        relacher();
        QPointer<QWidget> dialogue;
        const bool visible = bureau::attendre([&] {
            if (!dialogue && compteur.aMontre())
                dialogue = d.fenetre();
            return dialogue && bureau::visibleALEcran(dialogue);
        });
        qApp->removeEventFilter(&compteur);
        // Shown once: a dialog hidden and shown again while the window
        // manager maps it may be left off the screen, holding the input.
        EXPECT_EQ(compteur.compte(dialogue, QEvent::Show), 1) << etape;
        EXPECT_EQ(compteur.compte(dialogue, QEvent::Hide), 0) << etape;
        EXPECT_TRUE(visible) << etape << " : la boîte tient la main sans être à l'écran";
        if (!visible) {
            // Freed as the user would have to: the next openings are still looked at.
            if (auto* boite = qobject_cast<QDialog*>(dialogue.data()); boite && d.boiteModale)
                boite->done(QDialog::Rejected);
            else if (dialogue)
                dialogue->hide();
            fini = true;
            return;
        }
        bureau::attendreCadre(dialogue);
        // Wholly in the screen's available area, its title bar and frame included.
        if (dialogue) {
            const bureau::Bords b = bureau::bords(dialogue);
            const QRect cadre = bureau::rectangleClient(dialogue).adjusted(-b.gauche, -b.haut, b.droite, b.bas);
            const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
            EXPECT_TRUE(zone.contains(cadre)) << etape << " : la boîte déborde de l'écran (" << cadre.x() << ", "
                                              << cadre.y() << ") " << cadre.width() << " x " << cadre.height();
        }
        // In front of the window it came from, and the keyboard goes to it.
        EXPECT_TRUE(bureau::attendre([&] { return dialogue && bureau::devant(dialogue, w); }))
            << etape << " : la boîte est derrière sa fenêtre";
        EXPECT_TRUE(bureau::attendre(
            [&] { return dialogue && bureau::activeALEcran(dialogue) && QApplication::activeWindow() == dialogue; }))
            << etape << " : la boîte n'est pas active";
        if (capture) {
            bureau::patienter(200);
            bureau::capture(nomCapture);
        }
        QAbstractButton* annuler = dialogue ? d.annuler(dialogue) : nullptr;
        EXPECT_TRUE(annuler) << etape;
        if (annuler && retard == Retard::AAnnulation) {
            eloignerPointeur();
            bureau::cliquerEnRetard(annuler, 400);
        } else if (annuler) {
            cliquer(annuler);
        }
        const bool ferme = bureau::attendre([&] { return !dialogue || !dialogue->isVisible(); });
        EXPECT_TRUE(ferme) << etape << " : le clic n'atteint pas la boîte";
        if (!ferme && dialogue && d.boiteModale)
            qobject_cast<QDialog*>(dialogue.data())->done(QDialog::Rejected);
        EXPECT_TRUE(bureau::attendre([&] { return !dialogue || !bureau::visibleALEcran(dialogue); })) << etape;
        fini = true;
    };
    if (d.boiteModale)
        compteur.auPremierDialogue = verifier;
    if (retard == Retard::AOuverture) {
        bureau::suspendreGestionnaire();
        suspendu = true;
    }
    // The program's questions asked by real message boxes, until answered.
    if (d.boiteModale)
        Dialogs::setResponder({});
    qApp->installEventFilter(&compteur);
    d.ouvrir();
    if (!commence)
        relacher();
    if (d.boiteModale)
        EXPECT_TRUE(bureau::attendre([&] { return fini; })) << etape << " : aucune boîte";
    else
        verifier();
    qApp->removeEventFilter(&compteur);
    compteur.auPremierDialogue = nullptr;
    seance::repondreNon();
    bureau::reprendreGestionnaire();
    if (fini)
        d.finir();
    // Nothing holds the input afterwards, and the keyboard is back in the window.
    EXPECT_TRUE(bureau::attendre([] { return QApplication::activeModalWidget() == nullptr; })) << etape;
    EXPECT_TRUE(bureau::attendre([&] { return bureau::activeALEcran(w) && QApplication::activeWindow() == w; }))
        << etape << " : la fenêtre ne reprend pas la main";
}

TEST_P(DialoguesALEcran, ChaqueOuvertureEstVisibleEtRepond)
{
    const Fenetre f = fenetres().at(GetParam().fenetre);
    QWidget* w = f.ouvrir();
    ASSERT_TRUE(w && w->isVisible());
    ASSERT_TRUE(bureau::attendreCadre(w));

    // Twelve rounds; fewer where the tests run again on other screens
    // (QUELVINE_TOURS_DIALOGUES), each round still opening every dialog.
    bool ok = false;
    const int demandes = qEnvironmentVariableIntValue("QUELVINE_TOURS_DIALOGUES", &ok);
    const int kTours = ok && demandes > 0 ? demandes : 12;
    for (int tour = 0; tour < kTours; ++tour) {
        for (const size_t j : GetParam().dialogues) {
            const Dialogue& d = f.dialogues.at(j);
            const std::string etape = std::string(d.nom) + " " + std::to_string(tour);
            SCOPED_TRACE(etape);
            // One opening in four meets a window manager that answers late,
            // one cancel in four too.
            const Retard retard = tour % 4 == 0   ? Retard::AOuverture
                                  : tour % 4 == 2 ? Retard::AAnnulation
                                                  : Retard::Aucun;
            ouvrirEtAnnuler(d, w, retard, etape, tour == 1,
                            QStringLiteral("dialogue-%1-%2.png").arg(QLatin1String(f.nom), QLatin1String(d.nom)));
            ASSERT_FALSE(HasFatalFailure()) << etape;
        }
    }
    // The window itself answers afterwards.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(bureau::attendre([&] { return bureau::activeALEcran(w); })) << "la fenêtre n'a plus la main";
}

// A dialog opened again at once after its cancel, while the window manager
// has not yet handled the cancel (stopped for a moment): once it answers, the
// dialog shown again is active on the screen and in the program, the keyboard
// in it; not left on the screen with the keyboard nowhere.
TEST_F(DialoguesALEcran, UneBoiteRouverteAussitotApresSonAnnulationPrendLeClavier)
{
    for (const char* nomFenetre : {"Entree", "Quelvine"}) {
        SCOPED_TRACE(nomFenetre);
        const std::vector<Fenetre> toutes = fenetres();
        const auto f = std::find_if(toutes.begin(), toutes.end(), [&](const Fenetre& x) { return std::string(x.nom) == nomFenetre; });
        ASSERT_NE(f, toutes.end());
        const auto d = std::find_if(f->dialogues.begin(), f->dialogues.end(),
                                    [](const Dialogue& x) { return std::string(x.nom) == "Preferences"; });
        ASSERT_NE(d, f->dialogues.end());
        QWidget* w = f->ouvrir();
        ASSERT_TRUE(w && bureau::attendreCadre(w));
        d->ouvrir();
        for (int tour = 0; tour < 4; ++tour) {
            SCOPED_TRACE(tour);
            QPointer<QWidget> dialogue;
            ASSERT_TRUE(bureau::attendre([&] {
                dialogue = d->fenetre();
                return dialogue && bureau::visibleALEcran(dialogue) && bureau::activeALEcran(dialogue) &&
                       QApplication::activeWindow() == dialogue;
            })) << "la boîte n'est pas active";
            bureau::suspendreGestionnaire();
            d->annuler(dialogue)->click();
            ASSERT_TRUE(bureau::attendre([&] { return !dialogue || !dialogue->isVisible(); }));
            d->ouvrir();
            bureau::patienter(300);
            bureau::reprendreGestionnaire();
        }
        QPointer<QWidget> dialogue;
        EXPECT_TRUE(bureau::attendre([&] {
            dialogue = d->fenetre();
            return dialogue && bureau::activeALEcran(dialogue) && QApplication::activeWindow() == dialogue;
        })) << "la boîte n'est pas active";
        if (dialogue)
            cliquer(d->annuler(dialogue));
        EXPECT_TRUE(bureau::attendre([&] { return !dialogue || !dialogue->isVisible(); }));
        d->finir();
    }
}

INSTANTIATE_TEST_SUITE_P(Fenetres, DialoguesALEcran, ::testing::ValuesIn(cas()),
                         [](const ::testing::TestParamInfo<Cas>& i) {
                             const Fenetre f = fenetres().at(i.param.fenetre);
                             std::string nom = f.nom;
                             for (const size_t j : i.param.dialogues)
                                 nom += std::string("_") + f.dialogues.at(j).nom;
                             return nom;
                         });

} // namespace
