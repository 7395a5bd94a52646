// A puzzle with unsaved changes is never lost through a window's control,
// whatever window it is reached from. One table over window x control: a
// puzzle composed in its window, saved, composed again and not saved; then
// the window of the case reached as a user reaches it (the puzzle window
// itself; the play window after « Jouer »; the word entry and the anagrams
// reached from the play window, the grid hidden behind them) and one of its
// controls used (its icons, Nouveau, Ouvrir, Quitter, its close box, Jouer).
// A control that replaces or empties the puzzle asks first,
// « Enregistrer les modifications ? »: "Oui" saves it, as a puzzle of its
// kind, and goes on; "Non" gives it up and goes on; "Annuler", and a "Oui"
// whose save is cancelled, leave the puzzle and its window as they were. A
// control that keeps the puzzle (the play window's icons, the word entry's
// icon of the grid being played) asks nothing. The grid is read back after
// each answer: from the saved file, and from the windows.
#include <gtest/gtest.h>
#include <QVector>
#include <QStringList>
#include <QWidget>
#include <QLineEdit>
#include <QCloseEvent>
#include <algorithm>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include "anagrams/ui/FntrAnagrammes.h"
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "app/Textes.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/CodecDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/Random.h"
#include "platform/ui/ListBox.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrDebug.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/FixtureFenetres.h"
#include "support/ListeTapee.h"
#include "support/SeanceFenetres.h"

using namespace Services;
using Dialogs::Demande;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Where the control is used: the window on the screen, the puzzle held.
enum class Depart {
    Quelvine,         // the Quelvine window
    Jeu,              // the play window, after the Quelvine window's « Jouer »
    EntreeDuJeu,      // the word entry, from the play window's icon
    AnagrammesDuJeu,  // the anagrams, from that word entry
    MotCroise,        // the crossword window
    MotMystere,       // the mystery-word window
};
enum class Controle {
    IconeEntree, IconeQuelvine, IconeMotCroise, IconeMotMystere, IconeAnagrammes,
    Nouveau, Ouvrir, Quitter, CaseFermeture, Jouer, Enregistrer, EnregistrerSous,
};
// What the user sees after the control has gone on.
enum class Suite {
    Entree,         // the word entry, with the list
    NouvelleListe,  // the word entry, emptied
    Quelvine,       // the Quelvine window (a new one, or the one of the grid held)
    MotCroise,      // the crossword window, new
    MotMystere,     // the mystery-word window, new
    Jeu,            // the play window, with its game
    Anagrammes,     // the anagrams window
    Avant,          // the puzzle saved before the changes, opened (« Ouvrir »)
    Accueil,        // the start window
    Quitte,         // the program has quit
};
enum class Reponse { Oui, OuiAnnule, Non, Annuler, Aucune };

struct Ligne {
    Depart depart;
    Controle controle;
    bool demande;  // the control replaces or empties the puzzle: it asks
    Suite suite;
};

const Ligne kLignes[] = {
    {Depart::Quelvine, Controle::IconeEntree, true, Suite::Entree},
    {Depart::Quelvine, Controle::IconeMotCroise, true, Suite::MotCroise},
    {Depart::Quelvine, Controle::IconeMotMystere, true, Suite::MotMystere},
    {Depart::Quelvine, Controle::Nouveau, true, Suite::NouvelleListe},
    {Depart::Quelvine, Controle::Ouvrir, true, Suite::Avant},
    {Depart::Quelvine, Controle::Quitter, true, Suite::Quitte},
    {Depart::Quelvine, Controle::CaseFermeture, true, Suite::Accueil},
    {Depart::Quelvine, Controle::Jouer, false, Suite::Jeu},

    // (The play window's « Nouveau » is never enabled.)
    {Depart::Jeu, Controle::IconeEntree, false, Suite::Entree},
    {Depart::Jeu, Controle::IconeQuelvine, false, Suite::Quelvine},
    {Depart::Jeu, Controle::Ouvrir, true, Suite::Avant},
    {Depart::Jeu, Controle::Quitter, true, Suite::Quitte},
    {Depart::Jeu, Controle::CaseFermeture, true, Suite::Accueil},

    {Depart::EntreeDuJeu, Controle::IconeQuelvine, false, Suite::Quelvine},
    {Depart::EntreeDuJeu, Controle::IconeMotCroise, true, Suite::MotCroise},
    {Depart::EntreeDuJeu, Controle::IconeMotMystere, true, Suite::MotMystere},
    {Depart::EntreeDuJeu, Controle::Jouer, false, Suite::Jeu},
    {Depart::EntreeDuJeu, Controle::Nouveau, true, Suite::NouvelleListe},
    {Depart::EntreeDuJeu, Controle::Ouvrir, true, Suite::Avant},
    {Depart::EntreeDuJeu, Controle::Quitter, true, Suite::Quitte},
    {Depart::EntreeDuJeu, Controle::CaseFermeture, true, Suite::Accueil},

    {Depart::AnagrammesDuJeu, Controle::IconeEntree, false, Suite::Entree},
    {Depart::AnagrammesDuJeu, Controle::IconeQuelvine, false, Suite::Quelvine},
    {Depart::AnagrammesDuJeu, Controle::IconeMotCroise, true, Suite::MotCroise},
    {Depart::AnagrammesDuJeu, Controle::IconeMotMystere, true, Suite::MotMystere},
    {Depart::AnagrammesDuJeu, Controle::Quitter, true, Suite::Quitte},
    {Depart::AnagrammesDuJeu, Controle::CaseFermeture, false, Suite::Entree},

    {Depart::MotCroise, Controle::IconeEntree, true, Suite::Entree},
    {Depart::MotCroise, Controle::IconeQuelvine, true, Suite::Quelvine},
    {Depart::MotCroise, Controle::IconeMotMystere, true, Suite::MotMystere},
    {Depart::MotCroise, Controle::Nouveau, true, Suite::NouvelleListe},
    {Depart::MotCroise, Controle::Ouvrir, true, Suite::Avant},
    {Depart::MotCroise, Controle::Quitter, true, Suite::Quitte},
    {Depart::MotCroise, Controle::CaseFermeture, true, Suite::Accueil},

    {Depart::MotMystere, Controle::IconeEntree, true, Suite::Entree},
    {Depart::MotMystere, Controle::IconeQuelvine, true, Suite::Quelvine},
    {Depart::MotMystere, Controle::IconeMotCroise, true, Suite::MotCroise},
    {Depart::MotMystere, Controle::Nouveau, true, Suite::NouvelleListe},
    {Depart::MotMystere, Controle::Ouvrir, true, Suite::Avant},
    {Depart::MotMystere, Controle::Quitter, true, Suite::Quitte},
    {Depart::MotMystere, Controle::CaseFermeture, true, Suite::Accueil},
};

struct Cas {
    Ligne ligne;
    Reponse reponse;
    std::string nom;
};

std::ostream& operator<<(std::ostream& os, const Cas& c) { return os << c.nom; }

const char* nom(Depart d)
{
    switch (d) {
    case Depart::Quelvine: return "Quelvine";
    case Depart::Jeu: return "Jeu";
    case Depart::EntreeDuJeu: return "EntreeDuJeu";
    case Depart::AnagrammesDuJeu: return "AnagrammesDuJeu";
    case Depart::MotCroise: return "MotCroise";
    case Depart::MotMystere: return "MotMystere";
    }
    return "";
}

const char* nom(Controle c)
{
    switch (c) {
    case Controle::IconeEntree: return "IconeEntree";
    case Controle::IconeQuelvine: return "IconeQuelvine";
    case Controle::IconeMotCroise: return "IconeMotCroise";
    case Controle::IconeMotMystere: return "IconeMotMystere";
    case Controle::IconeAnagrammes: return "IconeAnagrammes";
    case Controle::Nouveau: return "Nouveau";
    case Controle::Ouvrir: return "Ouvrir";
    case Controle::Quitter: return "Quitter";
    case Controle::CaseFermeture: return "CaseFermeture";
    case Controle::Jouer: return "Jouer";
    case Controle::Enregistrer: return "Enregistrer";
    case Controle::EnregistrerSous: return "EnregistrerSous";
    }
    return "";
}

const char* nom(Reponse r)
{
    switch (r) {
    case Reponse::Oui: return "Oui";
    case Reponse::OuiAnnule: return "OuiAnnule";
    case Reponse::Non: return "Non";
    case Reponse::Annuler: return "Annuler";
    case Reponse::Aucune: return "SansQuestion";
    }
    return "";
}

std::vector<Cas> tousLesCas()
{
    std::vector<Cas> v;
    for (const Ligne& l : kLignes) {
        const std::vector<Reponse> reponses = l.demande
                                                  ? std::vector<Reponse>{Reponse::Oui, Reponse::OuiAnnule,
                                                                         Reponse::Non, Reponse::Annuler}
                                                  : std::vector<Reponse>{Reponse::Aucune};
        for (const Reponse r : reponses)
            v.push_back({l, r, std::string(nom(l.depart)) + "_" + nom(l.controle) + "_" + nom(r)});
    }
    return v;
}

// The puzzle's kind.
enum class Genre { Quelvine, MotCroise, MotMystere };

Genre genreDe(Depart d)
{
    if (d == Depart::MotCroise)
        return Genre::MotCroise;
    if (d == Depart::MotMystere)
        return Genre::MotMystere;
    return Genre::Quelvine;
}

QString extension(Genre g)
{
    return g == Genre::Quelvine ? S(".Kz2") : g == Genre::MotCroise ? S(".Kz3") : S(".Kz4");
}

Documents::Genre genreDocument(Genre g)
{
    return g == Genre::Quelvine ? Documents::Genre::Quelvine
           : g == Genre::MotCroise ? Documents::Genre::MotCroise
                                   : Documents::Genre::MotMystere;
}

FenetrePrincipale* fenetreDuPuzzle(Genre g)
{
    if (g == Genre::Quelvine)
        return FntrPlacementQuelvine::exists() ? FntrPlacementQuelvine::instance() : nullptr;
    if (g == Genre::MotCroise)
        return FntrPlacementMotCroise::exists() ? FntrPlacementMotCroise::instance() : nullptr;
    return FntrPlacementMotMystere::exists() ? FntrPlacementMotMystere::instance() : nullptr;
}

bool montree(bool existe, QWidget* w) { return existe && w->isVisible(); }

// A grid as the shared state or a document holds it.
struct Grille {
    int largeur = 0, hauteur = 0;
    QVector<int> cases;
    QStringList mots;
    QString motMystere;
    bool operator==(const Grille& o) const
    {
        return largeur == o.largeur && hauteur == o.hauteur && cases == o.cases && mots == o.mots &&
               motMystere == o.motMystere;
    }
    bool operator!=(const Grille& o) const { return !(*this == o); }
    bool vide() const
    {
        return std::none_of(cases.begin(), cases.end(), [](int c) { return c > 32; });
    }
};

template <class Cases, class Mots>
Grille grilleDe(int largeur, int hauteur, const Cases& cases, const Mots& mots, int nbMots, const QString& motMystere)
{
    Grille g;
    g.largeur = largeur;
    g.hauteur = hauteur;
    for (int r = 1; r <= hauteur; ++r)
        for (int c = 1; c <= largeur; ++c)
            g.cases << cases(c, r);
    for (int i = 1; i <= nbMots; ++i)
        g.mots << mots(i);
    g.motMystere = motMystere;
    return g;
}

Grille grilleCourante()
{
    return grilleDe(NbCasesHoriz, NbCasesVert, ContenuCase, MotRetenu, NbMotsRetenus, MotMystere);
}

std::string texte(const Grille& g)
{
    QString t = QStringLiteral("%1 x %2, %3 mots, « %4 »\n").arg(g.largeur).arg(g.hauteur).arg(g.mots.size()).arg(g.motMystere);
    for (int r = 0; r < g.hauteur; ++r) {
        for (int c = 0; c < g.largeur; ++c) {
            const int v = g.cases.value(r * g.largeur + c);
            t += v > 32 && v < kPremierCodeNumero ? QString(QChar(v)) : QStringLiteral(".");
        }
        t += QLatin1Char('\n');
    }
    return t.toStdString();
}

// An unsaved puzzle, reached as the user reaches it, and the controls used on it.
void PrintTo(const Grille& g, std::ostream* os) { *os << texte(g); }

class FixturePuzzleNonEnregistre : public testsupport::FixtureFenetres {
protected:
    FixturePuzzleNonEnregistre() : FixtureFenetres(2, true) {}

    void SetUp() override
    {
        FixtureFenetres::SetUp();
        setFinBoucle([this] { ++fins; });
    }
    void TearDown() override
    {
        setFinBoucle({});
        FixtureFenetres::TearDown();
    }

    // "Placer" again with another seed: another puzzle of the same words.
    static void composer(Genre g, int graine)
    {
        NombreAuHasard.seed(graine);
        platform::plainRandom().seed(graine);
        switch (g) {
        case Genre::Quelvine: {
            FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
            q->BtnPlacerQV->click();
            if (FntrMotACacher::exists() && FntrMotACacher::instance()->isVisible()) {
                FntrMotACacher::instance()->BtnAleatoire->click();
                FntrMotACacher::instance()->BtnValiderMotACacher->click();
            }
            if (FntrDebug::exists())
                FntrDebug::instance()->close();
            EXPECT_TRUE(q->BtnImprimer->isEnabled());
            break;
        }
        case Genre::MotCroise:
            FntrPlacementMotCroise::instance()->BtnPlacerMCr->click();
            EXPECT_TRUE(FntrPlacementMotCroise::instance()->BtnImprimer->isEnabled());
            break;
        case Genre::MotMystere:
            FntrPlacementMotMystere::instance()->BtnPlacerMoMy->click();
            EXPECT_TRUE(FntrPlacementMotMystere::instance()->BtnImprimer->isEnabled());
            break;
        }
    }

    // The puzzle of the case: composed in its window from a typed list,
    // saved as "Avant", composed again and left unsaved; then the window of
    // the case reached as the user reaches it.
    FenetrePrincipale* preparer(Depart d)
    {
        const Genre g = genreDe(d);
        FntrEntreeMots* e = testsupport::listeTapee();
        if (g == Genre::Quelvine) {
            e->BtnQuelvine->click();
        } else if (g == Genre::MotCroise) {
            e->BtnMotCroise->click();
        } else {
            e->BtnMotMystere->click();
            FntrPlacementMotMystere* m = FntrPlacementMotMystere::instance();
            m->BtnDefMotMystere->click();
            FntrMotMystere* dm = FntrMotMystere::instance();
            dm->ChampMotMystere->setText(S("AUTOMNE"));
            dm->BtnValiderMotMystere->click();
        }
        composer(g, 1234);
        FenetrePrincipale* w = fenetreDuPuzzle(g);
        EXPECT_TRUE(w && w->isVisible());
        avant = chemin(S("Avant") + extension(g));
        cheminSauver = avant;
        EXPECT_TRUE(seance::choisir(w, S("FichierEnregistrersous")));
        EXPECT_TRUE(QFile::exists(avant));
        grilleAvant = grilleCourante();
        composer(g, 98765);
        EXPECT_TRUE(Dirty);
        grilleNonEnregistree = grilleCourante();
        EXPECT_NE(grilleNonEnregistree, grilleAvant) << texte(grilleAvant);
        EXPECT_FALSE(grilleNonEnregistree.vide());

        if (d == Depart::Jeu || d == Depart::EntreeDuJeu || d == Depart::AnagrammesDuJeu) {
            EXPECT_TRUE(seance::choisir(w, S("QuelvineJouer")));
            w = FntrJeuQuelvine::instance();
            EXPECT_TRUE(w->isVisible());
            motsDuJeu = FntrJeuQuelvine::instance()->ListeJeuRetenus->listCount();
            EXPECT_GT(motsDuJeu, 0);
        }
        if (d == Depart::EntreeDuJeu || d == Depart::AnagrammesDuJeu) {
            FntrJeuQuelvine::instance()->BtnEntreeMots->click();
            w = FntrEntreeMots::instance();
            EXPECT_TRUE(w->isVisible());
        }
        if (d == Depart::AnagrammesDuJeu) {
            // (The word entry's anagrams button is hidden in this version:
            // the window is reached through the button's command.)
            FntrEntreeMots::instance()->BtnAnagrammes_Action();
            EXPECT_TRUE(FntrAnagrammes::exists());
            w = FntrAnagrammes::instance();
            EXPECT_TRUE(w->isVisible());
        }
        EXPECT_TRUE(ModificationsNonEnregistrees());
        EXPECT_EQ(grilleCourante(), grilleNonEnregistree);
        return w;
    }

    // The control, used as the user uses it.
    static void utiliser(FenetrePrincipale* w, Depart d, Controle c)
    {
        QAbstractButton* bouton = nullptr;
        auto* q = qobject_cast<FntrPlacementQuelvine*>(w);
        auto* mc = qobject_cast<FntrPlacementMotCroise*>(w);
        auto* mm = qobject_cast<FntrPlacementMotMystere*>(w);
        auto* j = qobject_cast<FntrJeuQuelvine*>(w);
        auto* e = qobject_cast<FntrEntreeMots*>(w);
        auto* a = qobject_cast<FntrAnagrammes*>(w);
        switch (c) {
        case Controle::IconeEntree:
            bouton = q ? q->BtnEntreeMots
                     : mc ? mc->BtnEntreeMots
                     : mm ? mm->BtnEntreeMots
                     : j ? j->BtnEntreeMots
                         : static_cast<QAbstractButton*>(a ? a->BtnEntreeMots : nullptr);
            break;
        case Controle::IconeQuelvine:
            bouton = mc ? mc->BtnQuelvine
                     : mm ? mm->BtnQuelvine
                     : j ? j->BtnQuelvine1
                     : e ? e->BtnQuelvine
                         : static_cast<QAbstractButton*>(a ? a->BtnQuelvine : nullptr);
            break;
        case Controle::IconeMotCroise:
            bouton = q ? q->BtnMotCroise
                     : mm ? mm->BtnMotCroiseQuVi
                     : e ? e->BtnMotCroise
                         : static_cast<QAbstractButton*>(a ? a->BtnMotCroise : nullptr);
            break;
        case Controle::IconeMotMystere:
            bouton = q ? q->BtnMotMystere
                     : mc ? mc->BtnMotMystereQuVi
                     : e ? e->BtnMotMystere
                         : static_cast<QAbstractButton*>(a ? a->BtnMotMystere : nullptr);
            break;
        case Controle::IconeAnagrammes:
            bouton = e ? e->BtnAnagrammes : nullptr;
            break;
        case Controle::Nouveau:
            ASSERT_TRUE(seance::choisir(w, S("FichierNouveau"))) << nom(d);
            return;
        case Controle::Ouvrir:
            ASSERT_TRUE(seance::choisir(w, S("FichierOuvrir"))) << nom(d);
            return;
        case Controle::Quitter:
            ASSERT_TRUE(seance::choisir(w, S("FileQuit"))) << nom(d);
            return;
        case Controle::Jouer:
            ASSERT_TRUE(seance::choisir(w, S("QuelvineJouer"))) << nom(d);
            return;
        case Controle::Enregistrer:
            ASSERT_TRUE(seance::choisir(w, S("FichierEnregistrer"))) << nom(d);
            return;
        case Controle::EnregistrerSous:
            ASSERT_TRUE(seance::choisir(w, S("FichierEnregistrersous"))) << nom(d);
            return;
        case Controle::CaseFermeture: {
            // As the window manager sends it (the close box, Alt+F4).
            QCloseEvent fermeture;
            QSpontaneKeyEvent::setSpontaneous(&fermeture);
            QApplication::instance()->notify(w, &fermeture);
            return;
        }
        }
        ASSERT_TRUE(bouton) << nom(d) << " / " << nom(c);
        ASSERT_TRUE(bouton->isVisible() && bouton->isEnabled()) << nom(d) << " / " << nom(c);
        bouton->click();
    }

    // What the user sees once the control has gone on.
    void verifierSuite(const Ligne& l)
    {
        const Genre g = genreDe(l.depart);
        switch (l.suite) {
        case Suite::Entree:
            EXPECT_TRUE(montree(FntrEntreeMots::exists(), FntrEntreeMots::instance()));
            EXPECT_GT(ListeMots().rows(), 0);
            break;
        case Suite::NouvelleListe:
            EXPECT_TRUE(montree(FntrEntreeMots::exists(), FntrEntreeMots::instance()));
            EXPECT_EQ(ListeMots().rows(), 0);
            EXPECT_FALSE(ModificationsNonEnregistrees());
            break;
        case Suite::Quelvine:
            EXPECT_TRUE(montree(FntrPlacementQuelvine::exists(), FntrPlacementQuelvine::instance()));
            break;
        case Suite::MotCroise:
            EXPECT_TRUE(montree(FntrPlacementMotCroise::exists(), FntrPlacementMotCroise::instance()));
            EXPECT_FALSE(FntrPlacementMotCroise::instance()->BtnImprimer->isEnabled()) << "a new crossword";
            break;
        case Suite::MotMystere:
            EXPECT_TRUE(montree(FntrPlacementMotMystere::exists(), FntrPlacementMotMystere::instance()));
            EXPECT_FALSE(FntrPlacementMotMystere::instance()->BtnImprimer->isEnabled()) << "a new puzzle";
            break;
        case Suite::Jeu:
            EXPECT_TRUE(montree(FntrJeuQuelvine::exists(), FntrJeuQuelvine::instance()));
            // The game of the grid: the one left, or a new one.
            if (motsDuJeu > 0) {
                EXPECT_EQ(FntrJeuQuelvine::instance()->ListeJeuRetenus->listCount(), motsDuJeu);
            } else {
                EXPECT_GT(FntrJeuQuelvine::instance()->ListeJeuRetenus->listCount(), 0);
            }
            break;
        case Suite::Anagrammes:
            EXPECT_TRUE(montree(FntrAnagrammes::exists(), FntrAnagrammes::instance()));
            break;
        case Suite::Avant: {
            // The document chosen in the open dialog, on the screen.
            QWidget* w = l.depart == Depart::Jeu ? static_cast<QWidget*>(FntrJeuQuelvine::instance())
                                                 : fenetreDuPuzzle(g);
            EXPECT_TRUE(w && w->isVisible());
            EXPECT_EQ(grilleCourante(), grilleAvant) << texte(grilleCourante());
            break;
        }
        case Suite::Accueil:
            EXPECT_TRUE(montree(FntrAccueil_old::exists(), FntrAccueil_old::instance()));
            break;
        case Suite::Quitte:
            EXPECT_EQ(fins, 1);
            break;
        }
        if (l.suite != Suite::Quitte) {
            EXPECT_EQ(fins, 0);
        }
    }

    QString avant;
    Grille grilleAvant, grilleNonEnregistree;
    int motsDuJeu = 0;
    int fins = 0;
};

class PuzzleNonEnregistre : public FixturePuzzleNonEnregistre, public ::testing::WithParamInterface<Cas> {};

// Which windows are on the screen.
QString fenetresMontrees()
{
    QStringList n;
    auto noter = [&n](const char* nom, bool existe, auto instance) {
        if (existe)
            n << QString::fromLatin1(nom) + (instance()->isVisible() ? S("+") : S("-"));
    };
    noter("Entree", FntrEntreeMots::exists(), [] { return FntrEntreeMots::instance(); });
    noter("Quelvine", FntrPlacementQuelvine::exists(), [] { return FntrPlacementQuelvine::instance(); });
    noter("MotCroise", FntrPlacementMotCroise::exists(), [] { return FntrPlacementMotCroise::instance(); });
    noter("MotMystere", FntrPlacementMotMystere::exists(), [] { return FntrPlacementMotMystere::instance(); });
    noter("Jeu", FntrJeuQuelvine::exists(), [] { return FntrJeuQuelvine::instance(); });
    noter("Anagrammes", FntrAnagrammes::exists(), [] { return FntrAnagrammes::instance(); });
    noter("Accueil", FntrAccueil_old::exists(), [] { return FntrAccueil_old::instance(); });
    return n.join(u' ');
}

TEST_P(PuzzleNonEnregistre, APuzzleWithUnsavedChangesIsAskedAboutBeforeAnyControlReplacesIt)
{
    const Cas& k = GetParam();
    const Ligne& l = k.ligne;
    const Genre g = genreDe(l.depart);
    QPointer<FenetrePrincipale> w = preparer(l.depart);
    ASSERT_TRUE(w);
    ASSERT_FALSE(HasFailure());
    const QString fenetres = fenetresMontrees();
    const QString titre = fenetreDuPuzzle(g)->windowTitle();
    const bool retourJeu = RetourJeuPossible;

    const QString sauve = chemin(S("Sauve") + extension(g));
    demandes.clear();
    cheminOuvrir = avant;
    cheminSauver.clear();
    switch (k.reponse) {
    case Reponse::Oui: bouton = 0; cheminSauver = sauve; break;
    case Reponse::OuiAnnule: bouton = 0; break;
    case Reponse::Non: bouton = 1; break;
    case Reponse::Annuler:
    case Reponse::Aucune: bouton = 2; break;
    }

    utiliser(w, l.depart, l.controle);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The question, once, when the control replaces or empties the puzzle.
    if (l.demande) {
        ASSERT_EQ(questions(), QStringList{MsgEnregistrer()});
        EXPECT_EQ(demandesDu(Demande::Genre::Question).front().boutons,
                  (QStringList{TxtOui(), TxtNon(), TxtAnnuler()}));
    } else {
        EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    EXPECT_EQ(nombre(Demande::Genre::EnregistrerFichier),
              k.reponse == Reponse::Oui || k.reponse == Reponse::OuiAnnule ? 1 : 0);

    switch (k.reponse) {
    case Reponse::Oui: {
        // The file holds the puzzle, as a puzzle of its kind: it opens on it.
        QFile f(sauve);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const Documents::ResultatAnalyse a = Documents::AnalyserDocument(f.readAll());
        ASSERT_TRUE(a.ok());
        EXPECT_EQ(a.document.genre, genreDocument(g)) << a.document.typeFichier.toStdString();
        const Documents::CorpsDocument& c = a.document.corps;
        EXPECT_EQ(grilleDe(c.NbCasesHoriz, c.NbCasesVert, c.ContenuCase, c.MotRetenu, c.NbMotsRetenus,
                           c.MotMystere),
                  grilleNonEnregistree);
        verifierSuite(l);
        break;
    }
    case Reponse::Non:
        EXPECT_FALSE(QFile::exists(sauve));
        verifierSuite(l);
        // The puzzle given up is gone where the control replaced it.
        if (l.suite == Suite::Entree) {
            EXPECT_FALSE(fenetreDuPuzzle(g)) << fenetresMontrees().toStdString();
        }
        if (l.suite == Suite::MotCroise || l.suite == Suite::MotMystere ||
            (l.suite == Suite::Quelvine && g != Genre::Quelvine)) {
            // Another puzzle's window, on a grid of its own.
            EXPECT_FALSE(fenetreDuPuzzle(g)) << fenetresMontrees().toStdString();
            EXPECT_NE(grilleCourante(), grilleNonEnregistree);
        }
        break;
    case Reponse::OuiAnnule:
    case Reponse::Annuler:
        // Everything as it was: the window on the screen, the puzzle, its
        // window and its unsaved changes, the game.
        EXPECT_FALSE(QFile::exists(sauve));
        EXPECT_EQ(nombre(Demande::Genre::OuvrirFichier), 0);
        EXPECT_EQ(fins, 0);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(fenetresMontrees(), fenetres);
        EXPECT_EQ(grilleCourante(), grilleNonEnregistree) << texte(grilleCourante());
        ASSERT_TRUE(fenetreDuPuzzle(g));
        EXPECT_EQ(fenetreDuPuzzle(g)->windowTitle(), titre);
        EXPECT_TRUE(Dirty);
        EXPECT_EQ(RetourJeuPossible, retourJeu);
        if (FntrJeuQuelvine::exists()) {
            EXPECT_EQ(FntrJeuQuelvine::instance()->ListeJeuRetenus->listCount(), motsDuJeu);
        }
        break;
    case Reponse::Aucune:
        // The control keeps the puzzle: it is still there, unsaved, and its
        // window shows it when it comes back.
        verifierSuite(l);
        EXPECT_EQ(grilleCourante(), grilleNonEnregistree);
        EXPECT_TRUE(fenetreDuPuzzle(g));
        EXPECT_TRUE(ModificationsNonEnregistrees());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(FenetresEtControles, PuzzleNonEnregistre, ::testing::ValuesIn(tousLesCas()),
                         [](const ::testing::TestParamInfo<Cas>& i) { return i.param.nom; });

// « Enregistrer » and « Enregistrer sous » of the windows in front of a grid
// held by a hidden window (the word entry and the anagrams reached from the
// play window): the file written holds the grid, as a Quelvine grid, so that
// nothing is left unsaved once it is written, and a later control that
// replaces the grid loses nothing. « Enregistrer » writes the grid's own file
// again (the grid was saved there, then placed again); « Enregistrer sous »
// asks for a grid's name, and a save dialog cancelled writes nothing: the
// grid stays unsaved, and the next control that would replace it asks.
// (A save of the word list alone marked the grid saved: the crossword icon
// then replaced it without a question.)
struct CasEnregistrement {
    Depart depart;
    Controle controle;
    bool enregistre;  // the save dialog gets a name, or is cancelled
    std::string nom;
};

std::ostream& operator<<(std::ostream& os, const CasEnregistrement& c) { return os << c.nom; }

std::vector<CasEnregistrement> casEnregistrement()
{
    std::vector<CasEnregistrement> v;
    for (const Depart d : {Depart::EntreeDuJeu, Depart::AnagrammesDuJeu})
        for (const Controle c : {Controle::Enregistrer, Controle::EnregistrerSous})
            for (const bool e : {true, false})
                if (e || c == Controle::EnregistrerSous)
                    v.push_back({d, c, e, std::string(nom(d)) + "_" + nom(c) + (e ? "_Enregistre" : "_Annule")});
    return v;
}

class EnregistrementDuPuzzleTenu : public FixturePuzzleNonEnregistre,
                                   public ::testing::WithParamInterface<CasEnregistrement> {};

TEST_P(EnregistrementDuPuzzleTenu, TheSaveOfAWindowInFrontOfAHeldGridWritesTheGrid)
{
    const CasEnregistrement& k = GetParam();
    QPointer<FenetrePrincipale> w = preparer(k.depart);
    ASSERT_TRUE(w);
    ASSERT_FALSE(HasFailure());
    const QString sauve = k.controle == Controle::Enregistrer ? avant : chemin(S("Sauve.Kz2"));
    demandes.clear();
    cheminSauver = k.enregistre ? sauve : QString();
    bouton = 2;

    utiliser(w, k.depart, k.controle);
    EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    const std::vector<Dialogs::Demande> dialogues = demandesDu(Demande::Genre::EnregistrerFichier);
    if (k.controle == Controle::Enregistrer) {
        EXPECT_TRUE(dialogues.empty());
    } else {
        ASSERT_EQ(dialogues.size(), 1u);
        // The dialog offers a grid, not a word list.
        EXPECT_TRUE(dialogues.front().nomPropose.endsWith(S(".Kz2"))) << dialogues.front().nomPropose.toStdString();
    }
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(grilleCourante(), grilleNonEnregistree);

    const auto grilleDuFichier = [](const QString& fichier, Documents::Genre& genre) {
        QFile f(fichier);
        if (!f.open(QIODevice::ReadOnly))
            return Grille{};
        const Documents::ResultatAnalyse a = Documents::AnalyserDocument(f.readAll());
        if (!a.ok())
            return Grille{};
        genre = a.document.genre;
        const Documents::CorpsDocument& c = a.document.corps;
        return grilleDe(c.NbCasesHoriz, c.NbCasesVert, c.ContenuCase, c.MotRetenu, c.NbMotsRetenus, c.MotMystere);
    };
    if (k.enregistre) {
        Documents::Genre genre{};
        EXPECT_EQ(grilleDuFichier(sauve, genre), grilleNonEnregistree);
        EXPECT_EQ(genre, Documents::Genre::Quelvine);
        EXPECT_FALSE(ModificationsNonEnregistrees());
    } else {
        EXPECT_FALSE(QFile::exists(sauve));
        EXPECT_TRUE(Dirty);
        // The grid's own file holds it as it was saved.
        Documents::Genre genre{};
        EXPECT_EQ(grilleDuFichier(avant, genre), grilleAvant);
    }

    // Then another puzzle's icon.
    demandes.clear();
    cheminSauver.clear();
    utiliser(w, k.depart, Controle::IconeMotCroise);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (k.enregistre) {
        // Nothing unsaved: the crossword window opens on a new puzzle, and
        // the grid is in its file.
        EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
        EXPECT_TRUE(montree(FntrPlacementMotCroise::exists(), FntrPlacementMotCroise::instance()));
        Documents::Genre genre{};
        EXPECT_EQ(grilleDuFichier(sauve, genre), grilleNonEnregistree);
    } else {
        // The grid is still unsaved: the question, and "Annuler" keeps it.
        EXPECT_EQ(questions(), QStringList{MsgEnregistrer()});
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(FntrPlacementMotCroise::exists());
        EXPECT_TRUE(FntrPlacementQuelvine::exists());
        EXPECT_EQ(grilleCourante(), grilleNonEnregistree) << texte(grilleCourante());
        EXPECT_TRUE(Dirty);
    }
}

INSTANTIATE_TEST_SUITE_P(FenetresDevantLaGrille, EnregistrementDuPuzzleTenu, ::testing::ValuesIn(casEnregistrement()),
                         [](const ::testing::TestParamInfo<CasEnregistrement>& i) { return i.param.nom; });

} // namespace
