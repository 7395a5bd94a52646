// On a real desktop, as a teacher goes from one week's grid to the next: a
// Quelvine grid placed, Ctrl+N in its window (its unsaved grid given up with
// "Non"), next week's words typed and copied, then the word entry's Quelvine
// button clicked with the mouse. The window comes on an empty grid of its
// size, with nothing to print or save; the last week's grid is gone.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include "app/Services.h"
#include "app/ui/FenetrePuzzle.h"
#include "entry/ui/FntrEntreeMots.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/ReponsesDialogues.h"
#include "support/SeanceBureau.h"
#include "support/SeanceFenetres.h"

namespace {

class ListeRemplaceeBureau : public bureau::SeanceBureau {};

} // namespace

TEST_F(ListeRemplaceeBureau, AfterNouveauTheQuelvineButtonOpensAnEmptyGrid)
{
    FntrPlacementQuelvine* q = seance::grilleQuelvine(seance::entreeAvecMots());
    ASSERT_TRUE(bureau::attendreCadre(q));
    const QString taille = q->MenuCasesHoriz->currentText() + QLatin1Char('x') + q->MenuCasesVert->currentText();
    ASSERT_TRUE(bureau::attendre([q] { return bureau::activeALEcran(q); }));

    // Ctrl+N, as the keyboard sends it; the question is answered "Non".
    bureau::touches(QStringLiteral("ctrl+n"));
    ASSERT_TRUE(bureau::attendre([this] { return !questions().isEmpty(); })) << "nothing asked";
    EXPECT_EQ(questions(), QStringList{QString::fromUtf8("Enregistrer les modifications ?")});
    FntrEntreeMots* e = FntrEntreeMots::instance();
    ASSERT_TRUE(bureau::attendreCadre(e));
    EXPECT_TRUE(e->texte().isEmpty());

    e->setTexte(QStringLiteral("cahier --> On y écrit\ncrayon --> Il dessine\nregle --> Elle trace\n"
                               "gomme --> Elle efface\ncartable --> Sac d'école\ntableau --> Au mur\n"));
    e->BtnRecopier->click();
    ASSERT_TRUE(e->BtnQuelvine->isEnabled());
    demandes.clear();
    bureau::cliquer(e->BtnQuelvine, e->BtnQuelvine->rect().center());
    ASSERT_TRUE(bureau::attendre([] {
        return FntrPlacementQuelvine::exists() && FntrPlacementQuelvine::instance()->isVisible();
    })) << "no Quelvine window";
    FntrPlacementQuelvine* v = FntrPlacementQuelvine::instance();
    ASSERT_TRUE(bureau::attendreCadre(v));
    EXPECT_EQ(v->EtatPlacement, 0);
    EXPECT_EQ(Services::NbMotsRetenus, 0);
    EXPECT_FALSE(v->BtnImprimer->isEnabled());
    EXPECT_TRUE(v->BtnPlacerQV->isEnabled());
    EXPECT_EQ(v->MenuCasesHoriz->currentText() + QLatin1Char('x') + v->MenuCasesVert->currentText(), taille);
    // Ctrl+P and Ctrl+S, as the keyboard sends them: nothing to print or save.
    ASSERT_TRUE(bureau::attendre([v] { return bureau::activeALEcran(v); }));
    bureau::touches(QStringLiteral("ctrl+p"));
    bureau::touches(QStringLiteral("ctrl+s"));
    bureau::patienter(300);
    EXPECT_TRUE(demandes.empty());
    EXPECT_EQ(FenetrePuzzle::puzzleTenu(), v);
    bureau::capture(QStringLiteral("liste-remplacee-grille-vide.png"));
}
