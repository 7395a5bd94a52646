// Words that start on one cell, played through the play window: CHAT,
// CHEVAL and CRAYON share their C, and whichever of them the player traces
// from that C is counted at once.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <vector>
#include "app/Services.h"
#include "app/Textes.h"
#include "platform/ui/ListBox.h"
#include "play/DessinJeu.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/TestSupport.h"

using namespace Services;

namespace {

enum MotC { Chat = 0, Cheval = 1, Crayon = 2 };

struct Mot {
    const char* mot;
    int c1, r1;  // cell of its last letter; all three start on (1, 1)
};
const Mot kMots[] = {{"chat", 4, 1}, {"cheval", 1, 6}, {"crayon", 6, 6}};

class MotsDUneMemeCase : public ::testing::Test {
protected:
    void SetUp() override { testsupport::detruireTout(); }
    void TearDown() override
    {
        testsupport::detruireTout();
        ListeMots().deleteAllRows();
    }
    // The crafted grid, its words recorded in the given order, loaded for play.
    static FntrJeuQuelvine* jouer(const QList<int>& ordre)
    {
        exemples::etatQuelvineTroisMotsDUnC(ordre);
        PoliceGrille = QStringLiteral("DejaVu Sans");
        PoliceTexte = QStringLiteral("DejaVu Serif");
        FntrJeuQuelvine::jouer();
        FntrJeuQuelvine* f = FntrJeuQuelvine::instance();
        f->Canvas1->grab();  // measures the grid
        return f;
    }
    static QPoint centre(int colonne, int ligne)
    {
        const int L = LargeurCase;
        return QPoint(OffsetGa + (colonne - 1) * L + L / 2, OffsetHa + (ligne - 1) * L + L / 2);
    }
    static void cliquer(int colonne, int ligne)
    {
        QTest::mouseClick(FntrJeuQuelvine::instance()->Canvas1, Qt::LeftButton, Qt::NoModifier,
                          centre(colonne, ligne));
    }
    static QStringList restants()
    {
        QStringList out;
        const auto& l = FntrJeuQuelvine::instance()->partie.liste();
        for (int r = 0; r < l.rows(); ++r)
            out << l.cell(r, Jeu::kColMot);
        return out;
    }
};

// Each case: the order in which the grid records the words, and the order in
// which the player traces them from the shared C.
struct Cas {
    QList<int> placement;
    std::vector<int> recherche;
};

class MotsDUneMemeCaseOrdres : public MotsDUneMemeCase, public ::testing::WithParamInterface<Cas> {};

TEST_P(MotsDUneMemeCaseOrdres, EachWordTracedFromTheSharedCellCountsAtOnce)
{
    const Cas& k = GetParam();
    FntrJeuQuelvine* f = jouer(k.placement);
    ASSERT_EQ(restants(), (QStringList{"chat", "cheval", "crayon"}));
    ASSERT_GT(LargeurCase, 4);
    QStringList attendus = restants();
    int trouves = 0;
    for (int i : k.recherche) {
        const Mot& m = kMots[i];
        SCOPED_TRACE(m.mot);
        cliquer(1, 1);
        ASSERT_TRUE(f->partie.PremiereLettreTrouvee);
        if (trouves < 2) {
            EXPECT_EQ(f->StaticText3->text(), QStringLiteral("Cliquer sur la dernière lettre du mot"));
        }
        cliquer(m.c1, m.r1);
        ++trouves;
        ASSERT_EQ(f->partie.NbMotsTrouves, trouves);
        attendus.removeOne(QString::fromUtf8(m.mot));
        EXPECT_EQ(restants(), attendus);
        EXPECT_EQ(f->ListeJeuRetenus->listCount(), 3 - trouves);
        EXPECT_EQ(f->ListeJeuRetenus->listIndex(), -1);
        EXPECT_EQ(f->partie.CoordMotTrouve(trouves, 0), 1);
        EXPECT_EQ(f->partie.CoordMotTrouve(trouves, 1), 1);
        EXPECT_EQ(f->partie.CoordMotTrouve(trouves, 2), m.c1);
        EXPECT_EQ(f->partie.CoordMotTrouve(trouves, 3), m.r1);
        // The word is stroked on the grid in the colour of its direction.
        f->Canvas1->grab();
        ASSERT_EQ(f->dessin.LignesVect->count(), trouves);
        const Jeu::Trait* t = f->dessin.LignesVect->itemAs<Jeu::Trait>(trouves - 1);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->couleur.rgb(), Jeu::DessinJeu::couleurDirection(m.c1 - 1, m.r1 - 1).rgb());
        EXPECT_EQ(t->debut, Jeu::DessinJeu::centreCase(1, 1));
        EXPECT_EQ(t->fin, Jeu::DessinJeu::centreCase(m.c1, m.r1));
    }
    // The three words found: the game is won.
    EXPECT_EQ(f->StaticText1->text(), QStringLiteral("Bravo! "));
    EXPECT_TRUE(f->partie.DernierMotTrouve);
    EXPECT_EQ(f->StaticText3->text(), Quelvine);
    EXPECT_FALSE(f->horlogeEnMarche());
}

INSTANTIATE_TEST_SUITE_P(
    Ordres, MotsDUneMemeCaseOrdres,
    ::testing::Values(Cas{{Chat, Cheval, Crayon}, {Chat, Cheval, Crayon}},
                      Cas{{Chat, Cheval, Crayon}, {Chat, Crayon, Cheval}},
                      Cas{{Crayon, Cheval, Chat}, {Cheval, Chat, Crayon}},
                      Cas{{Cheval, Chat, Crayon}, {Cheval, Crayon, Chat}},
                      Cas{{Crayon, Chat, Cheval}, {Crayon, Chat, Cheval}},
                      Cas{{Cheval, Crayon, Chat}, {Crayon, Cheval, Chat}}),
    [](const ::testing::TestParamInfo<Cas>& i) { return std::to_string(i.index); });

TEST_F(MotsDUneMemeCase, ClickingCThenTCountsChatFirst)
{
    FntrJeuQuelvine* f = jouer({Chat, Cheval, Crayon});
    cliquer(1, 1);
    cliquer(4, 1);
    EXPECT_EQ(f->partie.NbMotsTrouves, 1);
    EXPECT_EQ(restants(), (QStringList{"cheval", "crayon"}));
    EXPECT_EQ(f->StaticText1->text(), QStringLiteral("Encore 2 mots à trouver"));
    EXPECT_EQ(f->StaticText3->text(), QStringLiteral("Cliquer sur la première lettre d'un mot"));
    EXPECT_TRUE(f->grab().save(testsupport::outputPath(QStringLiteral("jeu-chat-depuis-le-c.png"))));
}

TEST_F(MotsDUneMemeCase, AMissedLastLetterAsksForAFirstLetterAgain)
{
    FntrJeuQuelvine* f = jouer({Chat, Cheval, Crayon});
    cliquer(1, 1);
    ASSERT_EQ(f->StaticText3->text(), QStringLiteral("Cliquer sur la dernière lettre du mot"));
    // A free cell, the end of no word: nothing is counted and the next click
    // is a first click again, which the hint now asks for.
    cliquer(3, 2);
    EXPECT_EQ(f->partie.NbMotsTrouves, 0);
    EXPECT_FALSE(f->partie.PremiereLettreTrouvee);
    EXPECT_EQ(f->ListeJeuRetenus->listIndex(), -1);
    EXPECT_EQ(f->StaticText3->text(), QStringLiteral("Cliquer sur la première lettre d'un mot"));
    EXPECT_EQ(restants(), (QStringList{"chat", "cheval", "crayon"}));
    // The end of a word clicked first reads it backwards: its first letter
    // then finds it.
    cliquer(4, 1);
    EXPECT_TRUE(f->partie.PremiereLettreTrouvee);
    cliquer(1, 1);
    EXPECT_EQ(restants(), (QStringList{"cheval", "crayon"}));
    cliquer(1, 1);
    EXPECT_TRUE(f->partie.PremiereLettreTrouvee);
    cliquer(6, 6);
    EXPECT_EQ(restants(), (QStringList{"cheval"}));
}

}  // namespace
