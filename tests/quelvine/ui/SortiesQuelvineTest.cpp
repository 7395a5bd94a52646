// What the Quelvine window hands on after "Placer": the grid of the size its
// menus show, the words copied with their clues, and the answer page with its
// word lines and hidden-word marks.
#include "quelvine/ui/QuelvineFixture.h"
#include "crossword/OutilsMCr.h"
#include "quelvine/DessinGrille.h"

using namespace Services;

namespace {

class SortiesQuelvine : public QuelvineFixture {
protected:
    void vingtMots()
    {
        mots({QStringLiteral("chat"), QStringLiteral("porte"), QStringLiteral("arbre"), QStringLiteral("pomme"),
              QStringLiteral("lune"), QStringLiteral("soleil"), QStringLiteral("route"), QStringLiteral("étoile"),
              QStringLiteral("nuage"), QStringLiteral("île"), QStringLiteral("maison"), QStringLiteral("jardin"),
              QStringLiteral("fleur"), QStringLiteral("rivière"), QStringLiteral("pierre"), QStringLiteral("vent"),
              QStringLiteral("neige"), QStringLiteral("forêt"), QStringLiteral("plage"), QStringLiteral("sable")});
    }
    // Chooses a size row by its text, as the user does.
    static void choisirTaille(QComboBox* menu, int cases)
    {
        const int row = menu->findText(QString::number(cases));
        ASSERT_GE(row, 0) << cases;
        menu->setCurrentIndex(row);
    }
    // The hidden-word dialog that ends the run: random letters in the free cells.
    static void remplirAuHasard()
    {
        ASSERT_TRUE(FntrMotACacher::exists());
        auto* d = FntrMotACacher::instance();
        d->BtnAleatoire->click();
        d->BtnValiderMotACacher->click();
    }
};

// The grid composed is the one the size menus show: every cell of it, and
// none beyond, takes part in the placement and the fill.
struct CasTaille {
    int largeur;
    int hauteur;
};

class TaillePlacer : public SortiesQuelvine, public ::testing::WithParamInterface<CasTaille> {};

TEST_P(TaillePlacer, PlacerComposesOnTheGridTheMenusShow)
{
    const auto [W, H] = GetParam();
    // Enough words to fill the largest grid.
    mots(testmcr::motsFrancais(150, 5));
    Voir10Etapes = false;
    auto* w = fenetre();
    choisirTaille(w->MenuCasesHoriz, W);
    choisirTaille(w->MenuCasesVert, H);
    if (HasFatalFailure())
        return;
    // Words reach the last column and the last row in some run: a word's
    // extreme cells are its ends.
    bool derniereColonne = false, dernierRang = false;
    for (std::uint64_t graine = 1; graine <= 4; ++graine) {
        NombreAuHasard.seed(graine);
        w->BtnPlacerQV->click();
        if (FntrMotACacher::exists() && FntrMotACacher::instance()->isVisible())
            FntrMotACacher::instance()->BtnAnnuler->click();
        const QString ou = QStringLiteral("%1 x %2, graine %3").arg(W).arg(H).arg(graine);
        EXPECT_EQ(w->MenuCasesHoriz->currentText(), QString::number(NbCasesHoriz)) << ou.toStdString();
        EXPECT_EQ(w->MenuCasesVert->currentText(), QString::number(NbCasesVert)) << ou.toStdString();
        ASSERT_EQ(NbCasesHoriz, W);
        ASSERT_EQ(NbCasesVert, H);
        // The free cells the placement counted are those of the whole grid.
        int zeros = 0, lettres = 0;
        for (int c = 1; c <= W; ++c)
            for (int r = 1; r <= H; ++r) {
                zeros += ContenuCase(c, r) == 0;
                lettres += ContenuCase(c, r) > 0;
            }
        EXPECT_EQ(zeros, NbCasesLibres) << ou.toStdString();
        EXPECT_EQ(zeros + lettres, W * H) << ou.toStdString();
        for (int r = 0; r <= H + 1; ++r)
            EXPECT_EQ(ContenuCase(W + 1, r), -1) << ou.toStdString() << " rang " << r;
        for (int c = 0; c <= W + 1; ++c)
            EXPECT_EQ(ContenuCase(c, H + 1), -1) << ou.toStdString() << " colonne " << c;
        for (int n = 1; n <= NbMotsRetenus; ++n)
            for (int k : {0, 2}) {
                EXPECT_GE(CoordMot(n, k), 1);
                EXPECT_LE(CoordMot(n, k), W);
                EXPECT_GE(CoordMot(n, k + 1), 1);
                EXPECT_LE(CoordMot(n, k + 1), H);
                derniereColonne = derniereColonne || CoordMot(n, k) == W;
                dernierRang = dernierRang || CoordMot(n, k + 1) == H;
            }
    }
    EXPECT_TRUE(derniereColonne);
    EXPECT_TRUE(dernierRang);
    // A last run filled with random letters covers every cell of the grid.
    w->BtnPlacerQV->click();
    remplirAuHasard();
    for (int c = 1; c <= W; ++c)
        for (int r = 1; r <= H; ++r)
            EXPECT_GE(ContenuCase(c, r), 'A') << c << "," << r;
}

INSTANTIATE_TEST_SUITE_P(Tailles, TaillePlacer,
                         ::testing::Values(CasTaille{12, 9}, CasTaille{6, 7}, CasTaille{30, 30}, CasTaille{17, 25}));

// The window as it opens, without touching the menus: the start-up size.
TEST_F(SortiesQuelvine, PlacerOnTheOpeningSize)
{
    vingtMots();
    Voir10Etapes = false;
    MenuQuViH = 14;
    MenuQuViV = 11;
    auto* w = fenetre();
    EXPECT_EQ(w->MenuCasesHoriz->currentText(), QStringLiteral("14"));
    EXPECT_EQ(w->MenuCasesVert->currentText(), QStringLiteral("11"));
    w->BtnPlacerQV->click();
    remplirAuHasard();
    EXPECT_EQ(NbCasesHoriz, 14);
    EXPECT_EQ(NbCasesVert, 11);
    for (int c = 1; c <= 14; ++c)
        for (int r = 1; r <= 11; ++r)
            EXPECT_GE(ContenuCase(c, r), 'A') << c << "," << r;
    EXPECT_EQ(ContenuCase(15, 1), -1);
    EXPECT_EQ(ContenuCase(1, 12), -1);
}

// "Copier les mots" copies the clues (column 3 of the word table) whatever
// column the printed list shows: clues, random or sorted anagrams.
class CopieMots : public SortiesQuelvine, public ::testing::WithParamInterface<int> {};

TEST_P(CopieMots, CopiedWordsAreTheCluesWhateverThePrintedColumn)
{
    vingtMots();
    Voir10Etapes = false;
    ColonneDefinitions = GetParam();
    auto* w = fenetre();
    NombreAuHasard.seed(3);
    w->BtnPlacerQV->click();
    remplirAuHasard();
    // Random letters leave no hidden word; the announcement is the print options'.
    AnnonceQuVi = QStringLiteral("Quelvine : ");
    ASSERT_GT(NbMotsRetenus, 3);
    Clipboard::setText(QString());
    w->QuelvineCopierTexte_Action();
    // Announcement, empty line, one clue per retained word in the lists'
    // order, each ended by a line end.
    QString attendu = QStringLiteral("Quelvine :   \n\n");
    for (int k = 1; k <= NbMotsRetenus; ++k)
        attendu += QStringLiteral("déf. ") + MotRetenu(k) + QLatin1Char('\n');
    EXPECT_EQ(Clipboard::text().toStdString(), attendu.toStdString()) << "colonne " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Colonnes, CopieMots, ::testing::Values(3, 7, 8));

// Printing through the window: the puzzle page's grid has neither word lines
// nor hidden-word marks, the answer page's has both.
TEST_F(SortiesQuelvine, AnswerPageDrawsWordLinesAndHiddenWordMarks)
{
    mots({QStringLiteral("chat"), QStringLiteral("porte"), QStringLiteral("arbre"), QStringLiteral("pomme")});
    auto* w = fenetre();
    grilleRemplie(8, 7);
    preparerListes();
    ASSERT_EQ(NbMotsRetenus, 3);
    w->BtnLignes->setChecked(false);
    w->BtnMontrerQV->setChecked(false);
    TitreQuvi = QStringLiteral("Grille");
    AnnonceQuVi = QStringLiteral("Quelvine : ");
    auto compter = [](const std::shared_ptr<Shapes::Group>& groupe) {
        return groupe ? groupe->count() : -1;
    };

    // Puzzle page alone: the last grid drawn is the puzzle page's.
    ImpressionReponses = false;
    Printing::setPdfOutput(testsupport::outputPath(QStringLiteral("quelvine-enonce-seul.pdf")));
    w->ImprimerPageQV();
    EXPECT_EQ(compter(w->dessin.LignesVect), 0);
    EXPECT_EQ(compter(w->dessin.QuelvineVect), 0);

    // With the answer page: its grid is drawn last, with a line and a ring for
    // each word and a square on each letter of the hidden word.
    ImpressionReponses = true;
    Printing::setPdfOutput(testsupport::outputPath(QStringLiteral("quelvine-enonce-et-reponses.pdf")));
    w->ImprimerPageQV();
    EXPECT_EQ(compter(w->dessin.LignesVect), 2 * 3);
    EXPECT_EQ(compter(w->dessin.QuelvineVect), 3);
    Printing::setPdfOutput(QString());
}

} // namespace
