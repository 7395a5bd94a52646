// Closing a window from the window manager (its close box, Alt+F4) as a user
// does on a desktop: unsaved work is never dropped without the save question,
// and an "Annuler" answered to a quit does not block the close boxes after it.
#include <gtest/gtest.h>
#include <QStringList>
#include <QLineEdit>
#include <QFileInfo>
#include <QTemporaryDir>
#include "anagrams/ui/FntrAnagrammes.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/ReponsesDialogues.h"
#include "support/SeanceFenetres.h"

namespace {

enum class Fenetre { Entree, Quelvine, MotCroise, MotMystere, Jeu, Anagrammes };

const char* nom(Fenetre f)
{
    switch (f) {
    case Fenetre::Entree: return "Entree";
    case Fenetre::Quelvine: return "Quelvine";
    case Fenetre::MotCroise: return "MotCroise";
    case Fenetre::MotMystere: return "MotMystere";
    case Fenetre::Jeu: return "Jeu";
    case Fenetre::Anagrammes: return "Anagrammes";
    }
    return "";
}

bool existe(Fenetre f)
{
    switch (f) {
    case Fenetre::Entree: return FntrEntreeMots::exists();
    case Fenetre::Quelvine: return FntrPlacementQuelvine::exists();
    case Fenetre::MotCroise: return FntrPlacementMotCroise::exists();
    case Fenetre::MotMystere: return FntrPlacementMotMystere::exists();
    case Fenetre::Jeu: return FntrJeuQuelvine::exists();
    case Fenetre::Anagrammes: return FntrAnagrammes::exists();
    }
    return false;
}

// The window of that kind on the screen, with work that is not saved, reached
// through the windows as a user reaches it.
FenetrePrincipale* ouvrirAvecTravail(Fenetre f)
{
    FntrEntreeMots* e = seance::entreeAvecMots();
    FenetrePrincipale* w = e;
    switch (f) {
    case Fenetre::Entree:
        break;
    case Fenetre::Quelvine:
        w = seance::grilleQuelvine(e);
        break;
    case Fenetre::Jeu:
        seance::grilleQuelvine(e);
        EXPECT_TRUE(seance::choisir(FntrPlacementQuelvine::instance(), QStringLiteral("QuelvineJouer")));
        w = FntrJeuQuelvine::instance();
        break;
    case Fenetre::MotCroise: {
        e->BtnMotCroise->click();
        auto* m = FntrPlacementMotCroise::instance();
        Services::NombreAuHasard.seed(3);
        m->BtnPlacerMCr->click();
        EXPECT_TRUE(m->BtnImprimer->isEnabled());
        w = m;
        break;
    }
    case Fenetre::MotMystere: {
        e->BtnMotMystere->click();
        auto* m = FntrPlacementMotMystere::instance();
        m->BtnDefMotMystere->click();
        FntrMotMystere* d = FntrMotMystere::instance();
        d->ChampMotMystere->setText(QStringLiteral("rue"));
        d->BtnValiderMotMystere->click();
        w = m;
        break;
    }
    case Fenetre::Anagrammes:
        e->BtnAnagrammes->click();
        w = FntrAnagrammes::instance();
        Services::Dirty = true;
        break;
    }
    EXPECT_TRUE(Services::Dirty) << "pas de travail non enregistré";
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(bureau::attendreCadre(w));
    return w;
}

struct Cas {
    Fenetre fenetre;
    int bouton;   // 0 "Oui", 1 "Non", 2 "Annuler"
    bool clavier; // Alt+F4 typed, rather than the window manager's close request
};

std::string nomCas(const ::testing::TestParamInfo<Cas>& i)
{
    static const char* boutons[] = {"Oui", "Non", "Annuler"};
    return std::string(nom(i.param.fenetre)) + boutons[i.param.bouton] + (i.param.clavier ? "AltF4" : "");
}

class FermetureParLeGestionnaire : public ::testing::TestWithParam<Cas>, public testsupport::ReponsesDialogues {
public:
    FermetureParLeGestionnaire() : ReponsesDialogues(2) {}
    void SetUp() override
    {
        ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
        seance::demarrer();
        testsupport::demarrerFenetres();
        ASSERT_TRUE(dossier.isValid());
        repondreAuxDialogues();
    }
    void TearDown() override { testsupport::fermerUneAUne(); }
    QTemporaryDir dossier;
};

TEST_P(FermetureParLeGestionnaire, LeTravailNonEnregistreEstDemande)
{
    const Cas c = GetParam();
    FenetrePrincipale* w = ouvrirAvecTravail(c.fenetre);
    bouton = c.bouton;
    cheminSauver = dossier.filePath(QStringLiteral("travail"));
    demandes.clear();
    if (c.clavier) {
        ASSERT_TRUE(bureau::activer(w));
        bureau::touches(QStringLiteral("alt+F4"));
    } else {
        bureau::fermerParLeGestionnaire(w);
    }
    if (c.fenetre == Fenetre::Anagrammes) {
        // Its close box drops nothing: the word-entry window, which keeps the
        // list and its unsaved changes, comes back without a question.
        ASSERT_TRUE(bureau::attendre([&] { return !FntrAnagrammes::exists(); }));
        EXPECT_TRUE(questions().isEmpty());
        EXPECT_TRUE(FntrEntreeMots::instance()->isVisible());
        EXPECT_GT(Services::ListeMots().rows(), 3);
        EXPECT_TRUE(Services::ModificationsNonEnregistrees());
        return;
    }
    ASSERT_TRUE(bureau::attendre([&] { return !questions().isEmpty(); })) << "aucune question";
    EXPECT_EQ(questions(), QStringList{QStringLiteral("Enregistrer les modifications ?")});
    if (c.bouton == 2) {
        bureau::patienter(300);
        EXPECT_TRUE(existe(c.fenetre));
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(Services::Dirty);
        EXPECT_FALSE(FntrAccueil_old::exists());
        // The refusal ended with that close.
        EXPECT_FALSE(Services::NePasQuitter);
        bureau::capture(QStringLiteral("fermeture-annuler-%1.png").arg(QLatin1String(nom(c.fenetre))));
        return;
    }
    ASSERT_TRUE(bureau::attendre([&] { return !existe(c.fenetre); })) << "la fenêtre reste";
    EXPECT_TRUE(bureau::attendre([] { return FntrAccueil_old::exists() && FntrAccueil_old::instance()->isVisible(); }))
        << "la fenêtre d'accueil n'est pas revenue";
    QStringList ecrits = QDir(dossier.path()).entryList(QDir::Files);
    if (c.bouton == 0) {
        ASSERT_EQ(ecrits.size(), 1);
        EXPECT_GT(QFileInfo(dossier.filePath(ecrits.first())).size(), 10);
        EXPECT_FALSE(Services::ModificationsNonEnregistrees());
    } else {
        EXPECT_TRUE(ecrits.isEmpty());
        // The puzzle given up is no longer asked about at the quit.
        if (c.fenetre != Fenetre::Entree) {
            EXPECT_FALSE(Services::Dirty);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fenetres, FermetureParLeGestionnaire,
    ::testing::Values(Cas{Fenetre::Entree, 0, false}, Cas{Fenetre::Entree, 1, false}, Cas{Fenetre::Entree, 2, false},
                      Cas{Fenetre::Quelvine, 0, false}, Cas{Fenetre::Quelvine, 1, false},
                      Cas{Fenetre::Quelvine, 2, false}, Cas{Fenetre::MotCroise, 0, false},
                      Cas{Fenetre::MotCroise, 1, false}, Cas{Fenetre::MotCroise, 2, false},
                      Cas{Fenetre::MotMystere, 0, false}, Cas{Fenetre::MotMystere, 1, false},
                      Cas{Fenetre::MotMystere, 2, false}, Cas{Fenetre::Jeu, 0, false}, Cas{Fenetre::Jeu, 1, false},
                      Cas{Fenetre::Jeu, 2, false}, Cas{Fenetre::Anagrammes, 1, false},
                      // A real Alt+F4 typed on the keyboard.
                      Cas{Fenetre::MotCroise, 2, true}, Cas{Fenetre::Quelvine, 1, true}),
    nomCas);

// After "Annuler" at a quit prompt, the close box of the window asks again
// and closes it, as it did before the quit.
TEST_F(FermetureParLeGestionnaire, UneCaseDeFermetureMarcheApresUnQuitterAnnule)
{
    FenetrePrincipale* w = ouvrirAvecTravail(Fenetre::Quelvine);
    bouton = 2;
    EXPECT_TRUE(seance::choisir(w, QStringLiteral("FileQuit")));
    EXPECT_EQ(questions().size(), 1);
    ASSERT_TRUE(FntrPlacementQuelvine::exists());
    EXPECT_FALSE(Services::NePasQuitter);
    bouton = 1;
    bureau::fermerParLeGestionnaire(w);
    ASSERT_TRUE(bureau::attendre([] { return !FntrPlacementQuelvine::exists(); })) << "la case de fermeture ne fait rien";
    EXPECT_EQ(questions().size(), 2);
    EXPECT_TRUE(bureau::attendre([] { return FntrAccueil_old::exists() && FntrAccueil_old::instance()->isVisible(); }));
}

} // namespace
