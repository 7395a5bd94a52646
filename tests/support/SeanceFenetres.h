#pragma once
// A session driven through the real windows, as a person drives it: words
// typed into the word entry, a Quelvine grid placed from its window, the
// puzzle windows reached by their navigation buttons. Each step asserts what
// it needs, so that a failure points at the step.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include "app/Services.h"
#include "documents/ui/ChargementDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "platform/ui/Dialogs.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/TestSupport.h"

namespace seance {

// Twelve words with clues, the shortest of four letters.
inline QString texteMots()
{
    return QStringLiteral(
        "soleil --> Astre du jour\nnuage --> Il donne la pluie\nmontagne --> Relief\nriviere --> Cours d'eau\n"
        "foret --> Beaucoup d'arbres\nprairie --> Herbe\nchemin --> On y marche\nvillage --> Petite commune\n"
        "jardin --> Potager\nfleur --> Elle pousse\nrocher --> Pierre\nlune --> Satellite\n");
}

// A fresh start: shared state at its start-up values, no lists, no window.
inline void demarrer()
{
    testsupport::detruireTout();
    testsupport::etatDeDepart();
    Services::Dirty = false;
    Services::NePasQuitter = false;
    // Opening documents goes through the reader, as at start-up.
    Documents::inscrireChargement();
}

// Every question answered "Non" (no save before moving on), every file
// dialog answered with `chemin`; the texts asked are kept in `demandes`.
inline void repondreNon(QStringList* demandes = nullptr, const QString* chemin = nullptr)
{
    Dialogs::setResponder([demandes, chemin](const Dialogs::Demande& d) {
        if (demandes)
            *demandes << d.texte;
        Dialogs::Reponses r;
        r.bouton = 1;
        if (chemin)
            r.chemin = *chemin;
        return r;
    });
}

// The fixture of a test that drives a session: a fresh start with every
// question answered "Non" before it, and a fresh start after it. `Base` is
// ::testing::Test or a ::testing::TestWithParam.
template <typename Base = ::testing::Test>
class Seance : public Base {
protected:
    void SetUp() override
    {
        demarrer();
        repondreNon();
    }
    void TearDown() override
    {
        Dialogs::setResponder({});
        demarrer();
    }
};

// The word entry with the words copied into its table ("Recopier").
inline FntrEntreeMots* entreeAvecMots(const QString& texte = texteMots())
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    FntrEntreeMots::montrer();
    e->setTexte(texte);
    e->BtnRecopier->click();
    EXPECT_GT(Services::ListeMots().rows(), 3);
    return e;
}

// "Placer" in the Quelvine window with a fixed seed; free cells left over
// are filled with random letters through the hidden-word dialog.
inline void placer(FntrPlacementQuelvine* q, std::uint64_t graine = 7)
{
    Services::NombreAuHasard.seed(graine);
    q->BtnPlacerQV->click();
    if (FntrMotACacher::exists() && FntrMotACacher::instance()->isVisible()) {
        FntrMotACacher* d = FntrMotACacher::instance();
        d->BtnAleatoire->click();
        d->BtnValiderMotACacher->click();
    }
    EXPECT_GT(Services::NbMotsRetenus, 0);
    EXPECT_TRUE(q->BtnImprimer->isEnabled());
}

// The Quelvine window from the word entry's button, with a placed grid.
inline FntrPlacementQuelvine* grilleQuelvine(FntrEntreeMots* e, std::uint64_t graine = 7)
{
    EXPECT_TRUE(e->BtnQuelvine->isEnabled());
    e->BtnQuelvine->click();
    EXPECT_TRUE(FntrPlacementQuelvine::exists());
    FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
    EXPECT_TRUE(q->isVisible());
    placer(q, graine);
    return q;
}

// Chooses a menu item as a person does: the enabling pass first, then the
// item's command. False when the item is disabled (then nothing runs).
inline bool choisir(FenetrePrincipale* w, const QString& nom)
{
    w->updateMenus();
    QAction* a = w->menuItem(nom);
    if (!a || !a->isEnabled() || !a->isVisible())
        return false;
    w->chooseMenu(nom);
    return true;
}

// The words placed in the current grid, as sorted text.
inline QStringList motsPlaces()
{
    QStringList mots;
    for (int i = 1; i <= Services::NbMotsRetenus; ++i)
        mots << Services::MotRetenu(i);
    mots.sort();
    return mots;
}

} // namespace seance
