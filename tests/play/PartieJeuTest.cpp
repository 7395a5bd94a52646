// The game of the play window without the window: list paging, clock,
// mouse-to-cell arithmetic, the two-click machine and the rows of a game.
#include <gtest/gtest.h>
#include <vector>
#include "app/Services.h"
#include "app/Textes.h"
#include "lists/Listes.h"
#include "play/PartieJeu.h"
#include "support/TestSupport.h"

using namespace Jeu;

namespace {

TEST(PagesListeJeu, RowsPerPageAndTopRow)
{
    struct Cas {
        int hauteur, ligne, attendu;
    } cas[] = {{635, 20, 31}, {640, 20, 32}, {19, 20, 0}, {635, 0, 0}, {635, -3, 0}, {485, 20, 24}};
    for (const Cas& c : cas)
        EXPECT_EQ(lignesParPage(c.hauteur, c.ligne), c.attendu) << c.hauteur << " / " << c.ligne;

    struct Page {
        int r, n, haut;
    } pages[] = {{0, 31, 0}, {30, 31, 0}, {31, 31, 31}, {75, 31, 62}, {75, 0, 0}, {4, 1, 4}};
    for (const Page& p : pages)
        EXPECT_EQ(premiereLigneDePage(p.r, p.n), p.haut) << p.r << " / " << p.n;
}

TEST(HorlogeJeu, MinutesAndSecondsWithTwoDigitsAtLeast)
{
    struct Cas {
        qint64 secondes;
        const char* texte;
    } cas[] = {{0, "00:00"},   {1, "00:01"},    {59, "00:59"},   {60, "01:00"},
               {65, "01:05"},  {3599, "59:59"}, {3600, "60:00"}, {5999, "99:59"},
               {6000, "100:00"}, {600000, "10000:00"}};
    for (const Cas& c : cas)
        EXPECT_EQ(texteHorloge(c.secondes), QString::fromLatin1(c.texte)) << c.secondes;
}

TEST(HorlogeJeu, EachTickCountsOneSecond)
{
    PartieQuelvine p;
    QString t;
    for (int i = 0; i < 61; ++i)
        t = p.tic();
    EXPECT_EQ(p.Secondes, 61);
    EXPECT_EQ(t, QStringLiteral("01:01"));
}

TEST(CaseSousPointeur, CellsOfFortyOnePixelsOnASixteenGrid)
{
    // Cells of 41 pixels, frame 656 x 656: the margin is not taken off.
    struct Cas {
        int x, y;
        bool dansLaGrille;
        int colonne, ligne;
    } cas[] = {
        {0, 0, true, 0, 0},     {1, 1, true, 1, 1},       {41, 41, true, 1, 1},   {42, 42, true, 2, 2},
        {655, 655, true, 16, 16}, {656, 10, false, 0, 0}, {10, 656, false, 0, 0}, {700, 700, false, 0, 0},
        {-1, 20, true, 0, 1},   {-41, 20, true, -1, 1},   {-42, -83, true, -1, -2}, {83, 124, true, 3, 4},
    };
    for (const Cas& c : cas) {
        const std::optional<QPoint> p = caseSousPointeur(c.x, c.y, 656, 656, 41, 41);
        ASSERT_EQ(p.has_value(), c.dansLaGrille) << c.x << ", " << c.y;
        if (p) {
            EXPECT_EQ(p->x(), c.colonne) << c.x;
            EXPECT_EQ(p->y(), c.ligne) << c.y;
        }
    }
}

TEST(CaseSousPointeur, NoGridMeasuredYetGivesNoCell)
{
    // A release left of the canvas before any grid was drawn would divide by 0.
    EXPECT_FALSE(caseSousPointeur(-5, -5, 0, 0, 0, 0).has_value());
    EXPECT_FALSE(caseSousPointeur(3, 3, 100, 100, 0, 0).has_value());
}

// ---------------------------------------------------------------- the click machine

QStringList ligneJeu(const char* mot, int c0, int r0, int c1, int r1)
{
    const QString m = QString::fromUtf8(mot);
    return {m, QStringLiteral("déf. ") + m, QString::number(c0), QString::number(r0), QString::number(c1),
            QString::number(r1)};
}

// Four words on a 10 x 10 grid; in list order: arbre, chat, chien, oui.
// chat and chien start on the same cell; oui lies in one cell.
QVector<QStringList> quatreMots()
{
    return {ligneJeu("chien", 1, 1, 1, 5), ligneJeu("oui", 3, 3, 3, 3), ligneJeu("arbre", 6, 6, 2, 2),
            ligneJeu("chat", 1, 1, 4, 1)};
}

QStringList mots(const PartieQuelvine& p)
{
    QStringList out;
    for (int r = 0; r < p.liste().rows(); ++r)
        out << p.liste().cell(r, kColMot);
    return out;
}

class MachineClics : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        Services::Quelvine = QStringLiteral("été");
        partie.charger(quatreMots(), 10, 10);
        partie.NbLignesListe = 31;
    }
    // One click; the selection kept by the list between clicks is the one the
    // previous click left, unless the player picked a row by hand.
    EffetsClic clic(int x, int y)
    {
        EffetsClic e = partie.AnalyserClic(x, y, selection);
        selection = e.selection;
        return e;
    }
    void trouver(int x0, int y0, int x1, int y1)
    {
        ASSERT_GE(clic(x0, y0).selection, 0);
        ASSERT_TRUE(clic(x1, y1).motTrouve);
    }
    PartieQuelvine partie;
    int selection = -1;
};

TEST_F(MachineClics, LoadSortsTheWordsAndResetsTheGame)
{
    EXPECT_EQ(mots(partie), (QStringList{"arbre", "chat", "chien", "oui"}));
    EXPECT_EQ(partie.compteurInitial(), QStringLiteral("4 mots à trouver"));
    EXPECT_FALSE(partie.PremiereLettreTrouvee);
    EXPECT_FALSE(partie.DernierMotTrouve);
    EXPECT_EQ(partie.NbMotsTrouves, 0);
}

TEST_F(MachineClics, SortFollowsFrenchOrderWithoutLetterCase)
{
    partie.charger({ligneJeu("Zèbre", 1, 1, 1, 1), ligneJeu("été", 1, 2, 1, 2), ligneJeu("Arbre", 1, 3, 1, 3),
                    ligneJeu("école", 1, 4, 1, 4), ligneJeu("arbre", 1, 5, 1, 5)},
                   10, 10);
    // Equal words keep their order.
    EXPECT_EQ(mots(partie), (QStringList{"Arbre", "arbre", "école", "été", "Zèbre"}));
    EXPECT_EQ(partie.liste().cell(0, kColLigneDepart), QStringLiteral("3"));
}

TEST_F(MachineClics, SequencesOfClicks)
{
    struct Etape {
        int x, y;
        int selectionAttendue;  // -1: none
        bool trouve;
    };
    struct Cas {
        const char* nom;
        std::vector<Etape> etapes;
        QStringList restants;
        bool attendDerniereLettre;
    } cas[] = {
        {"a first click where no word starts", {{5, 5, -1, false}}, {"arbre", "chat", "chien", "oui"}, false},
        {"last letter first, then first letter: read backwards", {{2, 2, 0, false}, {6, 6, -1, true}},
         {"chat", "chien", "oui"}, false},
        {"a last letter alone waits for the first", {{4, 1, 1, false}}, {"arbre", "chat", "chien", "oui"}, true},
        {"backwards, then the other word of the shared cell backwards too",
         {{1, 5, 2, false}, {1, 1, -1, true}, {4, 1, 1, false}, {1, 1, -1, true}}, {"arbre", "oui"}, false},
        {"a last letter then another word's first letter finds nothing", {{2, 2, 0, false}, {1, 1, -1, false}},
         {"arbre", "chat", "chien", "oui"}, false},
        {"first then last letter", {{6, 6, 0, false}, {2, 2, -1, true}}, {"chat", "chien", "oui"}, false},
        {"two words on one cell: the later one is the candidate", {{1, 1, 2, false}}, {"arbre", "chat", "chien", "oui"},
         true},
        {"the last letter of the other word of the shared cell finds that word",
         {{1, 1, 2, false}, {4, 1, -1, true}}, {"arbre", "chien", "oui"}, false},
        {"either word of the shared cell, one after the other",
         {{1, 1, 2, false}, {4, 1, -1, true}, {1, 1, 1, false}, {1, 5, -1, true}}, {"arbre", "oui"}, false},
        {"a last letter of a word starting elsewhere drops the candidate", {{1, 1, 2, false}, {2, 2, -1, false}},
         {"arbre", "chat", "chien", "oui"}, false},
        {"the shared cell again after the later word is found",
         {{1, 1, 2, false}, {1, 5, -1, true}, {1, 1, 1, false}, {4, 1, -1, true}}, {"arbre", "oui"}, false},
        {"a second click on another word's first letter starts nothing",
         {{6, 6, 0, false}, {1, 1, -1, false}, {5, 5, -1, false}}, {"arbre", "chat", "chien", "oui"}, false},
        {"a word in one cell is found by clicking it twice", {{3, 3, 3, false}, {3, 3, -1, true}},
         {"arbre", "chat", "chien"}, false},
        {"a release left of the grid drops the pending letter", {{6, 6, 0, false}, {0, 6, -1, false}},
         {"arbre", "chat", "chien", "oui"}, false},
        {"a release above the grid matches nothing", {{0, -3, -1, false}}, {"arbre", "chat", "chien", "oui"}, false},
        {"a cell beyond the grid matches nothing", {{11, 1, -1, false}, {1, 11, -1, false}},
         {"arbre", "chat", "chien", "oui"}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SetUp();
        selection = -1;
        for (const Etape& e : c.etapes) {
            const EffetsClic r = clic(e.x, e.y);
            EXPECT_EQ(r.selection, e.selectionAttendue) << e.x << ", " << e.y;
            EXPECT_EQ(r.motTrouve, e.trouve) << e.x << ", " << e.y;
            EXPECT_EQ(r.redessiner, e.trouve);
        }
        EXPECT_EQ(mots(partie), c.restants);
        EXPECT_EQ(partie.PremiereLettreTrouvee, c.attendDerniereLettre);
    }
}

TEST_F(MachineClics, ARowPickedByHandBetweenTheClicksIsTheCandidate)
{
    // chien is the candidate of the shared cell; the player picks "chat" in
    // the list, whose last letter then finds it: the two clicks are chat's
    // two ends.
    ASSERT_EQ(clic(1, 1).selection, 2);
    selection = 1;
    const EffetsClic e = clic(4, 1);
    EXPECT_TRUE(e.motTrouve);
    EXPECT_EQ(mots(partie), (QStringList{"arbre", "chien", "oui"}));
    // Recorded from the candidate's own first letter.
    EXPECT_EQ(partie.CoordMotTrouve(1, 0), 1);
    EXPECT_EQ(partie.CoordMotTrouve(1, 1), 1);
}

TEST_F(MachineClics, ARowPickedByHandCountsOnlyFromItsOtherEnd)
{
    // arbre's first letter, then "chat" picked in the list and chat's last
    // letter: the two clicks are the ends of two different words.
    ASSERT_EQ(clic(6, 6).selection, 0);
    selection = 1;
    EffetsClic e = clic(4, 1);
    EXPECT_FALSE(e.motTrouve);
    EXPECT_EQ(e.selection, -1);
    EXPECT_EQ(partie.NbMotsTrouves, 0);
    // chat's last letter, then "chat" picked again and the same cell.
    ASSERT_GE(clic(4, 1).selection, 0);
    selection = 1;
    e = clic(4, 1);
    EXPECT_FALSE(e.motTrouve);
    EXPECT_EQ(mots(partie), (QStringList{"arbre", "chat", "chien", "oui"}));
}

TEST_F(MachineClics, LastLetterOfAnotherWordStartingOnTheFirstCellFindsThatWord)
{
    ASSERT_EQ(clic(1, 1).selection, 2);  // chien is the candidate
    const EffetsClic e = clic(4, 1);     // chat's last letter
    EXPECT_TRUE(e.motTrouve);
    EXPECT_TRUE(e.redessiner);
    EXPECT_EQ(partie.NbMotsTrouves, 1);
    EXPECT_EQ(partie.CoordMotTrouve(1, 0), 1);
    EXPECT_EQ(partie.CoordMotTrouve(1, 1), 1);
    EXPECT_EQ(partie.CoordMotTrouve(1, 2), 4);
    EXPECT_EQ(partie.CoordMotTrouve(1, 3), 1);
    EXPECT_EQ(mots(partie), (QStringList{"arbre", "chien", "oui"}));
    EXPECT_EQ(e.compteur, QStringLiteral("Encore 3 mots à trouver"));
    EXPECT_EQ(e.indication, Services::TxtJeuQuVi6());
}

// A word is read either way it is written: RADAR clicked from its last letter
// to its first, or any word from its end, is found and recorded with its own
// first and last letters, as when it is clicked the usual way.
TEST_F(MachineClics, AWordClickedFromItsLastLetterIsFound)
{
    struct Cas {
        const char* mot;
        int c0, r0, c1, r1;  // where the word runs, first letter to last
    } cas[] = {
        {"radar", 2, 7, 6, 7},   // across
        {"radar", 9, 2, 9, 6},   // down
        {"maison", 8, 8, 3, 3},  // diagonally up and left
        {"été", 4, 9, 2, 9},     // right to left
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.mot);
        partie.charger({ligneJeu(k.mot, k.c0, k.r0, k.c1, k.r1), ligneJeu("chien", 1, 1, 1, 5)}, 10, 10);
        selection = -1;
        const EffetsClic premier = clic(k.c1, k.r1);
        ASSERT_EQ(premier.selection, 1);
        EXPECT_TRUE(partie.PremiereLettreTrouvee);
        const EffetsClic second = clic(k.c0, k.r0);
        EXPECT_TRUE(second.motTrouve);
        EXPECT_TRUE(second.redessiner);
        EXPECT_EQ(mots(partie), QStringList{"chien"});
        ASSERT_EQ(partie.NbMotsTrouves, 1);
        EXPECT_EQ(partie.CoordMotTrouve(1, 0), k.c0);
        EXPECT_EQ(partie.CoordMotTrouve(1, 1), k.r0);
        EXPECT_EQ(partie.CoordMotTrouve(1, 2), k.c1);
        EXPECT_EQ(partie.CoordMotTrouve(1, 3), k.r1);
        EXPECT_EQ(second.compteur, QStringLiteral("Encore 1 mot à trouver"));
    }
    // A word whose last letter is another word's first letter: the word that
    // starts there is the candidate, and either is found by the second click.
    partie.charger({ligneJeu("radar", 2, 7, 6, 7), ligneJeu("rue", 6, 7, 6, 9)}, 10, 10);
    selection = -1;
    ASSERT_EQ(clic(6, 7).selection, 1);  // rue starts there
    EXPECT_TRUE(clic(2, 7).motTrouve);   // radar, read backwards
    EXPECT_EQ(mots(partie), QStringList{"rue"});
}

// A word counts only when the two clicks are its two ends, from either end:
// never the same cell twice, a part of it, or the ends of two words.
TEST_F(MachineClics, AWordCountsOnlyWhenItsTwoEndsAreClicked)
{
    // On a 12 x 12 grid: CARTABLE across, RADAR down, NIVEAU diagonally,
    // LUNE across and EAU down from LUNE's last letter.
    const QVector<QStringList> grille = {ligneJeu("cartable", 1, 1, 8, 1), ligneJeu("radar", 10, 1, 10, 5),
                                         ligneJeu("niveau", 1, 3, 6, 8),    ligneJeu("lune", 1, 10, 4, 10),
                                         ligneJeu("eau", 4, 10, 4, 12)};
    struct Cas {
        const char* nom;
        std::vector<QPoint> clics;  // the last two clicks are the pair that counts or not
        const char* trouve;         // the word found by the last click, or nullptr
    } cas[] = {
        {"the last letter of CARTABLE twice", {{8, 1}, {8, 1}}, nullptr},
        {"the last letter of RADAR twice", {{10, 5}, {10, 5}}, nullptr},
        {"the first letter of RADAR twice", {{10, 1}, {10, 1}}, nullptr},
        {"the last letter of NIVEAU twice", {{6, 8}, {6, 8}}, nullptr},
        {"the first letter of CARTABLE twice", {{1, 1}, {1, 1}}, nullptr},
        {"the shared E of LUNE and EAU twice", {{4, 10}, {4, 10}}, nullptr},
        {"the last letter of EAU twice", {{4, 12}, {4, 12}}, nullptr},
        {"RADAR from its first letter", {{10, 1}, {10, 5}}, "radar"},
        {"RADAR from its last letter", {{10, 5}, {10, 1}}, "radar"},
        {"CARTABLE from its first letter", {{1, 1}, {8, 1}}, "cartable"},
        {"CARTABLE from its last letter", {{8, 1}, {1, 1}}, "cartable"},
        {"NIVEAU from its last letter", {{6, 8}, {1, 3}}, "niveau"},
        {"CARTABLE's first letter to its middle", {{1, 1}, {5, 1}}, nullptr},
        {"CARTABLE's last letter to its middle", {{8, 1}, {3, 1}}, nullptr},
        {"RADAR's last letter to its middle", {{10, 5}, {10, 3}}, nullptr},
        {"NIVEAU's last letter to its second", {{6, 8}, {2, 4}}, nullptr},
        {"CARTABLE's first letter, RADAR's last", {{1, 1}, {10, 5}}, nullptr},
        {"CARTABLE's last letter, RADAR's last", {{8, 1}, {10, 5}}, nullptr},
        {"NIVEAU's last letter, CARTABLE's first", {{6, 8}, {1, 1}}, nullptr},
        {"EAU's last letter, LUNE's first", {{4, 12}, {1, 10}}, nullptr},
        // EAU starts where LUNE ends: that cell starts either word.
        {"from the shared E to EAU's last letter", {{4, 10}, {4, 12}}, "eau"},
        {"from the shared E to LUNE's first letter", {{4, 10}, {1, 10}}, "lune"},
        {"LUNE from its first letter", {{1, 10}, {4, 10}}, "lune"},
        {"EAU from its last letter", {{4, 12}, {4, 10}}, "eau"},
        // A miss drops the pending letter: the next two clicks are a new pair.
        {"the same cell twice, then the whole word", {{8, 1}, {8, 1}, {8, 1}, {1, 1}}, "cartable"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        partie.charger(grille, 12, 12);
        selection = -1;
        EffetsClic e;
        for (const QPoint& p : c.clics)
            e = clic(p.x(), p.y());
        QStringList restants = {"cartable", "eau", "lune", "niveau", "radar"};
        if (c.trouve) {
            restants.removeOne(QString::fromUtf8(c.trouve));
            EXPECT_TRUE(e.motTrouve);
            EXPECT_EQ(partie.NbMotsTrouves, 1);
            EXPECT_EQ(e.compteur, QStringLiteral("Encore 4 mots à trouver"));
        } else {
            EXPECT_FALSE(e.motTrouve);
            EXPECT_FALSE(e.redessiner);
            EXPECT_FALSE(e.compteur.has_value());
            EXPECT_EQ(partie.NbMotsTrouves, 0);
            EXPECT_EQ(e.selection, -1);
        }
        EXPECT_FALSE(partie.PremiereLettreTrouvee);
        EXPECT_EQ(mots(partie), restants);
    }
}

TEST_F(MachineClics, AMissAsksForAFirstLetterAgain)
{
    // While the hints show, a second click that finds nothing brings back the
    // first-letter hint, since the next click is again a first click.
    ASSERT_EQ(clic(6, 6).indication, Services::TxtJeuQuVi7());
    EffetsClic e = clic(5, 5);
    EXPECT_FALSE(e.motTrouve);
    EXPECT_EQ(e.selection, -1);
    EXPECT_EQ(e.indication, Services::TxtJeuQuVi6());
    EXPECT_FALSE(e.compteur.has_value());
    EXPECT_FALSE(partie.PremiereLettreTrouvee);
    // A first click that hits no word changes no label.
    e = clic(5, 5);
    EXPECT_FALSE(e.indication.has_value());
    // Once the hints have stopped (two words found), a miss leaves the label empty.
    trouver(6, 6, 2, 2);
    trouver(3, 3, 3, 3);
    ASSERT_EQ(clic(1, 1).indication, QString());
    e = clic(5, 5);
    EXPECT_FALSE(e.motTrouve);
    EXPECT_FALSE(e.indication.has_value());
}

TEST_F(MachineClics, HintsAndCountsOverAWholeGame)
{
    const QString premiere = Services::TxtJeuQuVi6();
    const QString derniere = Services::TxtJeuQuVi7();
    struct Etape {
        int x, y;
        std::optional<QString> indication;
        std::optional<QString> compteur;
    } etapes[] = {
        {6, 6, derniere, std::nullopt},
        {2, 2, premiere, QStringLiteral("Encore 3 mots à trouver")},
        {1, 1, derniere, std::nullopt},
        {1, 5, premiere, QStringLiteral("Encore 2 mots à trouver")},
        // From the third word on the hint stays empty.
        {3, 3, QString(), std::nullopt},
        {3, 3, QString(), QStringLiteral("Encore 1 mot à trouver")},
        {1, 1, QString(), std::nullopt},
        // The last word: "Bravo! " and the quelvine in place of the hint.
        {4, 1, QStringLiteral("été"), QStringLiteral("Bravo! ")},
    };
    int n = 0;
    for (const Etape& e : etapes) {
        SCOPED_TRACE(++n);
        const EffetsClic r = clic(e.x, e.y);
        EXPECT_EQ(r.indication, e.indication);
        EXPECT_EQ(r.compteur, e.compteur);
        EXPECT_EQ(r.finDePartie, n == 8);
    }
    EXPECT_TRUE(partie.DernierMotTrouve);
    EXPECT_EQ(partie.NbMotsTrouves, 4);
    EXPECT_EQ(partie.liste().rows(), 0);
    // Later clicks change nothing.
    for (int x = 0; x <= 10; ++x) {
        const EffetsClic r = clic(x, x);
        EXPECT_FALSE(r.motTrouve);
        EXPECT_FALSE(r.indication.has_value());
        EXPECT_FALSE(r.compteur.has_value());
    }
    EXPECT_EQ(partie.NbMotsTrouves, 4);
    EXPECT_TRUE(partie.DernierMotTrouve);
}

TEST_F(MachineClics, AGridFilledWithLettersEndsWithAnEmptyHint)
{
    Services::Quelvine.clear();
    partie.charger({ligneJeu("oui", 3, 3, 3, 3)}, 10, 10);
    clic(3, 3);
    const EffetsClic e = clic(3, 3);
    EXPECT_TRUE(e.finDePartie);
    EXPECT_EQ(e.indication, QString());
}

TEST_F(MachineClics, FoundWordsAreRecordedInTheOrderFound)
{
    trouver(6, 6, 2, 2);
    trouver(3, 3, 3, 3);
    const int attendu[3][4] = {{0, 0, 0, 0}, {6, 6, 2, 2}, {3, 3, 3, 3}};
    for (int k = 0; k <= 2; ++k)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(partie.CoordMotTrouve(k, j), attendu[k][j]) << k << ", " << j;

    // A new game resets the counters but leaves the array as it was.
    partie.Secondes = 42;
    partie.PremiereLettreTrouvee = true;
    partie.charger(quatreMots(), 10, 10);
    EXPECT_EQ(partie.NbMotsTrouves, 0);
    EXPECT_EQ(partie.Secondes, 0);
    EXPECT_FALSE(partie.PremiereLettreTrouvee);
    EXPECT_EQ(partie.CoordMotTrouve(2, 0), 3);
    trouver(1, 1, 1, 5);
    EXPECT_EQ(partie.CoordMotTrouve(1, 3), 5);
}

TEST_F(MachineClics, ADamagedRowMatchesNoClick)
{
    partie.charger({ligneJeu("zéro", 0, 0, 0, 0), {QStringLiteral("x"), QString(), QStringLiteral("abc"),
                                                   QStringLiteral("1"), QStringLiteral("2"), QString()}},
                   10, 10);
    EXPECT_EQ(clic(0, 0).selection, -1);
    EXPECT_EQ(clic(1, 1).selection, -1);
    EXPECT_FALSE(partie.PremiereLettreTrouvee);
}

TEST_F(MachineClics, TheListIsPagedToTheCandidatesPage)
{
    QVector<QStringList> lignes;
    for (int i = 0; i < 80; ++i)
        lignes << ligneJeu(QStringLiteral("mot%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(), i % 10 + 1,
                           i / 10 + 1, i % 10 + 1, i / 10 + 1);
    partie.charger(lignes, 10, 10);
    struct Cas {
        int rang, haut;
    } cas[] = {{30, 0}, {31, 31}, {75, 62}, {0, 0}, {62, 62}};
    for (const Cas& c : cas) {
        partie.PremiereLettreTrouvee = false;
        const EffetsClic e = partie.AnalyserClic(c.rang % 10 + 1, c.rang / 10 + 1, -1);
        ASSERT_EQ(e.selection, c.rang);
        EXPECT_EQ(e.premiereLigneVisible, c.haut) << c.rang;
    }
    partie.NbLignesListe = 0;
    partie.PremiereLettreTrouvee = false;
    EXPECT_EQ(partie.AnalyserClic(6, 8, -1).premiereLigneVisible, 0);
}

TEST_F(MachineClics, AGameWithoutWordsNeverEnds)
{
    partie.charger({}, 10, 10);
    EXPECT_EQ(partie.compteurInitial(), QStringLiteral("0 mots à trouver"));
    for (int x = -1; x <= 11; ++x)
        EXPECT_FALSE(clic(x, x).motTrouve);
    EXPECT_FALSE(partie.DernierMotTrouve);
}

TEST_F(MachineClics, AtMostThreeHundredWords)
{
    QVector<QStringList> lignes;
    for (int i = 0; i < 320; ++i)
        lignes << ligneJeu("m", 1, 1, 1, 1);
    partie.charger(lignes, 10, 10);
    EXPECT_EQ(partie.liste().rows(), kMaxMotsJeu);
    for (int i = 0; i < kMaxMotsJeu; ++i)
        trouver(1, 1, 1, 1);
    EXPECT_TRUE(partie.DernierMotTrouve);
    EXPECT_EQ(partie.NbMotsTrouves, kMaxMotsJeu);
}

// ---------------------------------------------------------------- rows of a game

class LignesDuJeu : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        Listes::fermer();
        using namespace Services;
        ListeMots().deleteAllRows();
        for (const char* m : {"porte", "chat", "lune"})
            ListeMots().addRow({QString::fromUtf8(m), {}, {}, QStringLiteral("table ") + QString::fromUtf8(m)});
        NbCasesHoriz = NbCasesVert = 10;
        NbMotsRetenus = 2;
        MotRetenu(1) = QStringLiteral("lune");
        MotRetenuIndex(1) = 2;
        MotRetenu(2) = QStringLiteral("porte");
        MotRetenuIndex(2) = 0;
        const int coord[2][4] = {{1, 1, 4, 1}, {9, 2, 9, 6}};
        for (int n = 1; n <= 2; ++n)
            for (int j = 0; j < 4; ++j)
                CoordMot(n, j) = coord[n - 1][j];
    }
    void TearDown() override
    {
        Listes::fermer();
        Services::ListeMots().deleteAllRows();
    }
};

TEST_F(LignesDuJeu, RecentDocumentsReadTheSharedArrays)
{
    Services::VersionFichier = 331;
    const QVector<QStringList> l = lignesDuJeu();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], (QStringList{"lune", "table lune", "1", "1", "4", "1"}));
    EXPECT_EQ(l[1], (QStringList{"porte", "table porte", "9", "2", "9", "6"}));
}

TEST_F(LignesDuJeu, ARowOutsideTheWordTableGivesNoClue)
{
    Services::VersionFichier = 200;
    Services::MotRetenuIndex(1) = 7;
    EXPECT_EQ(lignesDuJeu()[0].value(kColDefinition), QString());
    Services::MotRetenuIndex(1) = -1;
    EXPECT_EQ(lignesDuJeu()[0].value(kColDefinition), QString());
}

TEST_F(LignesDuJeu, EarlierVersionsReadThePreparedRetainedList)
{
    Services::VersionFichier = 120;
    Services::FenetreParent = Services::NomFenetre1();
    Services::PreparerListeRetenus();
    // A clue edited in the lists shows which source was read.
    Listes::listes().retenus().lignes().setCell(1, Listes::kColDefinition, QStringLiteral("revue"));
    const QVector<QStringList> l = lignesDuJeu();
    ASSERT_EQ(l.size(), 2);
    // The lists hold the words sorted: lune, porte.
    EXPECT_EQ(l[0], (QStringList{"lune", "table lune", "1", "1", "4", "1"}));
    EXPECT_EQ(l[1], (QStringList{"porte", "revue", "9", "2", "9", "6"}));
}

TEST_F(LignesDuJeu, WithoutUsableListsTheSharedArraysKeepTheGame)
{
    // No document read yet, lists closed since the grid was made: the game
    // still has its words and cells.
    Services::VersionFichier = 0;
    EXPECT_EQ(lignesDuJeu().size(), 2);
    EXPECT_FALSE(Listes::existe());
    // Lists filled without the cells (as the lists window alone fills them).
    Services::FenetreParent = Services::NomFenetre1();
    Listes::remplirRetenus(false);
    const QVector<QStringList> l = lignesDuJeu();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[1], (QStringList{"porte", "table porte", "9", "2", "9", "6"}));
}

TEST_F(LignesDuJeu, CountIsBoundedByTheRecords)
{
    Services::VersionFichier = 331;
    Services::NbMotsRetenus = 500;
    EXPECT_EQ(lignesDuJeu().size(), kMaxMotsJeu);
    Services::NbMotsRetenus = -4;
    EXPECT_TRUE(lignesDuJeu().empty());
}

}  // namespace
