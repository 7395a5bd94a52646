// A game held by the play window ends when the grid it was played on is
// replaced: by a new Quelvine placement, a new or emptied grid, a crossword
// or a mystery word, or a document. Driven through the windows, from the
// word list to the play window and back to the word entry, whose "Jouer"
// would otherwise show the old game over the new grid.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include "app/Services.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/CodecDocument.h"
#include "documents/DonneesDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/Graphics.h"
#include "platform/ui/ListBox.h"
#include "play/PartieJeu.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/ExemplesDocuments.h"
#include "support/SeanceFenetres.h"

using namespace Services;

namespace {

class PartieRemplacee : public ::testing::Test {
public:
    static QByteArray& documentMotsCroises()
    {
        static QByteArray d;
        return d;
    }

protected:
    void SetUp() override
    {
        // A crossword document, made before the session starts from nothing.
        exemples::etatMotCroise();
        documentMotsCroises() = exemples::octetsDuType(QStringLiteral("Type3"));
        seance::demarrer();
        seance::repondreNon(&demandes, &chemin);
    }
    void TearDown() override
    {
        Dialogs::setResponder({});
        seance::demarrer();
    }

    static FntrJeuQuelvine* jeu() { return FntrJeuQuelvine::instance(); }

    // Word entry, Quelvine grid, "Jouer", one word found by its two clicks,
    // then back to the word entry: a game is held with words left to find.
    FntrEntreeMots* partieEnCours()
    {
        FntrEntreeMots* e = seance::entreeAvecMots();
        FntrPlacementQuelvine* q = seance::grilleQuelvine(e);
        motsDeLaPartie = seance::motsPlaces();
        EXPECT_TRUE(seance::choisir(q, QStringLiteral("QuelvineJouer")));
        FntrJeuQuelvine* j = jeu();
        EXPECT_TRUE(j->isVisible());
        EXPECT_EQ(j->EtatPlacement, 2);
        EXPECT_EQ(j->ListeJeuRetenus->listCount(), NbMotsRetenus);
        const auto cellule = [j](int c) { return j->partie.liste().cell(0, c).toInt(); };
        j->AnalyserClic(cellule(Jeu::kColColonneDepart), cellule(Jeu::kColLigneDepart));
        j->AnalyserClic(cellule(Jeu::kColColonneArrivee), cellule(Jeu::kColLigneArrivee));
        EXPECT_EQ(j->partie.NbMotsTrouves, 1);
        j->BtnEntreeMots->click();
        EXPECT_TRUE(e->isVisible());
        EXPECT_TRUE(RetourJeuPossible);
        return e;
    }

    // What the play window shows after the word entry's "Jouer": the words
    // of its list, and whether it paints anything.
    struct Vue {
        QStringList mots;
        bool peint = false;
    };
    static Vue vueDuJeu()
    {
        Vue v;
        if (!FntrJeuQuelvine::exists())
            return v;
        FntrJeuQuelvine* j = jeu();
        for (int r = 0; r < j->partie.liste().rows(); ++r)
            v.mots << j->partie.liste().cell(r, Jeu::kColMot);
        v.mots.sort();
        RecordingGraphics g(720, 672);
        j->Canvas1_Paint(g);
        v.peint = !g.ops().empty();
        return v;
    }

    QStringList demandes;
    QString chemin;
    QStringList motsDeLaPartie;
};

TEST_F(PartieRemplacee, WithTheSameGridJouerResumesTheGame)
{
    FntrEntreeMots* e = partieEnCours();
    EXPECT_TRUE(seance::choisir(e, QStringLiteral("QuelvineJouer")));
    EXPECT_TRUE(jeu()->isVisible());
    const Vue v = vueDuJeu();
    EXPECT_EQ(v.mots.size(), motsDeLaPartie.size() - 1);
    EXPECT_TRUE(v.peint);
    EXPECT_EQ(jeu()->partie.NbMotsTrouves, 1);
}

// Each way of replacing the grid, from the word entry back to the word entry.
struct Remplacement {
    const char* nom;
    std::function<void(FntrEntreeMots*, const QString& dossier, QString& chemin)> remplacer;
};

void quelvineNouvellePlacement(FntrEntreeMots* e, const QString&, QString&)
{
    FntrPlacementQuelvine* q = seance::grilleQuelvine(e, 99);
    q->BtnEntreeMots->click();
}

void quelvineNouvelleTaille(FntrEntreeMots* e, const QString&, QString&)
{
    e->BtnQuelvine->click();
    FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
    q->MenuCasesHoriz->setCurrentIndex(q->MenuCasesHoriz->currentIndex() == 4 ? 5 : 4);
    q->BtnEntreeMots->click();
}

void motsCroises(FntrEntreeMots* e, const QString&, QString&)
{
    e->BtnMotCroise->click();
    FntrPlacementMotCroise* c = FntrPlacementMotCroise::instance();
    NombreAuHasard.seed(3);
    c->BtnPlacerMCr->click();
    EXPECT_GT(NbMotsHoriz + NbMotsVert, 0);
    c->BtnEntreeMots->click();
}

void motMystere(FntrEntreeMots* e, const QString&, QString&)
{
    e->BtnMotMystere->click();
    FntrPlacementMotMystere* m = FntrPlacementMotMystere::instance();
    m->BtnEntreeMots->click();
}

void documentMotsCroises(FntrEntreeMots* e, const QString& dossier, QString& chemin)
{
    // A crossword document on the disk, opened from the word entry.
    chemin = dossier + QStringLiteral("/Grille.Kz3");
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(PartieRemplacee::documentMotsCroises());
    f.close();
    seance::choisir(e, QStringLiteral("FichierOuvrir"));
    ASSERT_TRUE(FntrPlacementMotCroise::exists());
    FntrPlacementMotCroise::instance()->BtnEntreeMots->click();
}

class PartieRemplaceeCas : public PartieRemplacee, public ::testing::WithParamInterface<Remplacement> {};

TEST_P(PartieRemplaceeCas, TheHeldGameEndsAndIsNeverDrawnOverTheNewGrid)
{
    FntrEntreeMots* e = partieEnCours();
    QTemporaryDir dossier;
    GetParam().remplacer(e, dossier.path(), chemin);
    ASSERT_TRUE(e->isVisible());

    // The word entry no longer offers the game...
    EXPECT_FALSE(RetourJeuPossible);
    EXPECT_FALSE(seance::choisir(e, QStringLiteral("QuelvineJouer")));
    // ...and the play window, reached anyway, holds no game and paints nothing.
    e->QuelvineJouer_Action();
    const Vue v = vueDuJeu();
    EXPECT_TRUE(v.mots.isEmpty()) << v.mots.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(v.peint);
    if (FntrJeuQuelvine::exists()) {
        EXPECT_NE(jeu()->EtatPlacement, 2);
        EXPECT_FALSE(jeu()->horlogeEnMarche());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grilles, PartieRemplaceeCas,
    ::testing::Values(Remplacement{"NouvellePlacement", quelvineNouvellePlacement},
                      Remplacement{"NouvelleTaille", quelvineNouvelleTaille},
                      Remplacement{"MotsCroises", motsCroises}, Remplacement{"MotMystere", motMystere},
                      Remplacement{"DocumentMotsCroises", documentMotsCroises}),
    [](const ::testing::TestParamInfo<Remplacement>& i) { return std::string(i.param.nom); });

// The Quelvine window that "Jouer" left hidden does not come back showing
// the crossword or the mystery word as its grid: it comes back new.
TEST_F(PartieRemplacee, TheQuelvineWindowLeftHiddenComesBackWithANewGrid)
{
    struct Cas {
        const char* nom;
        std::function<QToolButton*(FntrEntreeMots*)> autrePuzzle;  // returns its Quelvine button
    };
    const Cas cas[] = {
        {"MotsCroises",
         [](FntrEntreeMots* e) {
             e->BtnMotCroise->click();
             FntrPlacementMotCroise* c = FntrPlacementMotCroise::instance();
             NombreAuHasard.seed(3);
             c->BtnPlacerMCr->click();
             return c->BtnQuelvine;
         }},
        {"MotMystere",
         [](FntrEntreeMots* e) {
             e->BtnMotMystere->click();
             return FntrPlacementMotMystere::instance()->BtnQuelvine;
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        seance::demarrer();
        seance::repondreNon(&demandes, &chemin);
        FntrEntreeMots* e = partieEnCours();
        c.autrePuzzle(e)->click();
        ASSERT_TRUE(FntrPlacementQuelvine::exists());
        FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
        EXPECT_TRUE(q->isVisible());
        EXPECT_EQ(q->EtatPlacement, 0);
        EXPECT_FALSE(q->BtnImprimer->isEnabled());
        EXPECT_FALSE(seance::choisir(q, QStringLiteral("FichierImprimer")));
        EXPECT_FALSE(seance::choisir(q, QStringLiteral("QuelvineJouer")));
        for (int col = 1; col <= NbCasesHoriz; ++col)
            for (int r = 1; r <= NbCasesVert; ++r)
                ASSERT_EQ(ContenuCase(col, r), 0) << col << "," << r;
        q->grab().save(testsupport::outputPath(QStringLiteral("quelvine-apres-%1.png").arg(c.nom)));
    }
}

TEST_F(PartieRemplacee, AfterANewPlacementJouerPlaysTheNewGrid)
{
    FntrEntreeMots* e = partieEnCours();
    FntrPlacementQuelvine* q = seance::grilleQuelvine(e, 99);
    const QStringList nouveaux = seance::motsPlaces();
    ASSERT_TRUE(seance::choisir(q, QStringLiteral("QuelvineJouer")));
    const Vue v = vueDuJeu();
    EXPECT_EQ(v.mots, nouveaux);
    EXPECT_TRUE(v.peint);
    EXPECT_EQ(jeu()->partie.NbMotsTrouves, 0);
    EXPECT_TRUE(jeu()->horlogeEnMarche());
}

} // namespace
