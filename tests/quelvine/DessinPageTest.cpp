/*
 * Checks the printed pages around the grid: title, hidden-word line, and the list of clues in
 * columns. ImprimerPages gets the prepared entries and a callback that draws the grid, so most
 * tests build entries with EntreesImprimees, print to a recording surface, and read back texts,
 * positions and page breaks. The helpers for columns, title, list and text copy are also called
 * directly. Settings and the word table are shared state, filled before each test.
 */
#include <gtest/gtest.h>
#include "app/Services.h"
#include "quelvine/DessinGrille.h"
#include "quelvine/DessinPage.h"
#include "quelvine/DessinServices.h"
#include "printing/VerificationPages.h"
#include "support/TestSupport.h"

using namespace Services;
using Kind = RecordingGraphics::Kind;

namespace {

// The inputs are the number of words, the width and height of the band, the line height and the
// chosen column count, where 0 means automatic. Expected are n columns and r rows in each.
struct CasColonnes {
    const char* nom;
    int nbMots, width, height, ligne, choix;
    int n, r;
};

class Colonnes : public ::testing::TestWithParam<CasColonnes> {};

TEST_P(Colonnes, ColumnCountAndRowsFollowTheRules)
{
    const auto& k = GetParam();
    auto c = DessinPage::CalculerColonnes(k.nbMots, k.width, k.height, k.ligne, k.choix);
    EXPECT_EQ(c.n, k.n) << k.nom;
    EXPECT_EQ(c.r, k.r) << k.nom;
    // The width is shared out only when there are columns; dividing by n = 0 would fail here. Of
    // 536, 36 is taken off, so 3 columns are 500 / 3 cut to 166 wide.
    if (c.n > 0) {
        EXPECT_EQ(c.c, static_cast<int>((k.width - 36) / c.n)) << k.nom;
    }
}

// On 300 with lines of 14, 21 rows fit. 45 words then need 3 columns of 15; 7 words would fit in
// one, but automatic mode gives at least two, so 4 rows. A fixed 3 gives 7 / 3 rounded up, 3 rows.
// With 300 words on a band of 30, the 500 usable holds five columns of at least 90, and the 60
// rows run past the band. On a width of 150 only 114 is usable, yet the minimum of two columns
// wins.
INSTANTIATE_TEST_SUITE_P(
    Regles, Colonnes,
    ::testing::Values(CasColonnes{"auto, all in one column gives two", 7, 536, 300, 14, 0, 2, 4},
                      CasColonnes{"auto, 45 words of 14 on 300", 45, 536, 300, 14, 0, 3, 15},
                      CasColonnes{"fixed 3 with 7 entries", 7, 536, 300, 14, 3, 3, 3},
                      CasColonnes{"no retained word, auto", 0, 536, 300, 14, 0, 0, 0},
                      CasColonnes{"no retained word, fixed", 0, 536, 300, 14, 2, 2, 0},
                      CasColonnes{"not one line fits", 7, 536, 10, 14, 0, 0, 0},
                      CasColonnes{"negative band", 7, 536, -40, 14, 0, 0, 0},
                      CasColonnes{"zero line height", 7, 536, 300, 0, 0, 0, 0},
                      // Columns no narrower than 90: five on this width, the rest on further pages.
                      CasColonnes{"300 words on a short band", 300, 536, 30, 14, 0, 5, 60},
                      CasColonnes{"narrow page keeps two columns", 300, 150, 30, 14, 0, 2, 150}));

class DessinPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        PoliceGrille = QStringLiteral("DejaVu Sans");
        PoliceTexte = QStringLiteral("DejaVu Serif");
        NbCasesHoriz = 10;
        NbCasesVert = 8;
        DessinServices::InitialiserTableau();
        // Index of the table column that supplies the clues; it matches r[3] below, while r[7]
        // holds a different text for the test that switches columns.
        ColonneDefinitions = 3;
        const char* mots[][2] = {{"chat", "animal"}, {"porte", "porte"}, {"arbre", "végétal"}};
        for (auto& m : mots) {
            QStringList r;
            for (int i = 0; i < 9; ++i)
                r << QString();
            r[0] = QString::fromUtf8(m[0]);
            r[3] = QString::fromUtf8(m[1]);
            r[7] = QStringLiteral("anag-") + r[0];
            ListeMots().addRow(r);
        }
        // Kept equal to the number of rows added, since this count is stored apart from the table.
        NbMotsRetenus = 3;
        TitreQuvi = QStringLiteral("Ma grille");
        AnnonceQuVi = QStringLiteral("Quelvine : ");
        Quelvine = QStringLiteral("été");
    }
    // The word table is shared by the tests, so the rows added in SetUp are taken out again.
    void TearDown() override { ListeMots().deleteAllRows(); }
    DessinGrilleQuelvine dessin;
};

TEST_F(DessinPageTest, PuzzleAndAnswerPagesCarryTitleBlanksAndList)
{
    ImpressionReponses = true;
    RecordingGraphics g(523, 770);
    // The numbers are row indices from 0 in print order: arbre, chat, porte, hence the clue
    // végétal before animal.
    const QStringList entrees = DessinPage::EntreesImprimees({2, 0, 1});
    DessinPage::ImprimerPages(g, entrees, [&](int w, int h, Graphics& s, bool l, bool m) {
        dessin.DessinerGrilleAvecLettres(w, h, s, l, m);
        dessin.PlacerImage(s);
    });
    // ImprimerPages must lower the printing flag itself, otherwise later screen drawings would use
    // the print colours.
    EXPECT_FALSE(ImpressionEnCours);
    ASSERT_EQ(g.opsOf(Kind::PageBreak).size(), 1u);
    const QStringList t = g.texts();
    EXPECT_EQ(t.count(QStringLiteral("Ma grille")), 2);
    // The text is the announcement with its own final space, two more spaces, the word, and one
    // space. The blanks already end in a space, so two close this line and only one closes the
    // answer page's.
    EXPECT_TRUE(t.contains(QStringLiteral("Quelvine :   _ _ _  ")));
    EXPECT_TRUE(t.contains(QStringLiteral("Quelvine :   été ")));
    // Print order is the order given, in the clue column.
    const int iVeg = static_cast<int>(t.indexOf(QStringLiteral("végétal ")));
    const int iAni = static_cast<int>(t.indexOf(QStringLiteral("animal ")));
    // indexOf returns -1 for an absent text, which would pass the order check below on its own.
    EXPECT_GE(iVeg, 0);
    EXPECT_LT(iVeg, iAni);
    // The grid frame sits centred under the title band, in the upper half.
    const int cote = qMin(static_cast<int>((523 - 4) / 10), static_cast<int>((385 - 4) / 8));
    // The grid gets the upper half of 770, that is 385. The width allows (523 - 4) / 10 = 51 and
    // the height (385 - 4) / 8 = 47, so the smaller, 47, keeps the cells square. The offset is
    // (523 - 470) x 0.5 = 26.5, cut to 26.
    EXPECT_EQ(LargeurCase, cote);
    EXPECT_EQ(OffsetGa, static_cast<int>((523 - 10 * cote) * 0.5));
}

TEST_F(DessinPageTest, WithoutAnswerPageOnePageOnly)
{
    ImpressionReponses = false;
    RecordingGraphics g(523, 770);
    DessinPage::ImprimerPages(g, DessinPage::EntreesImprimees({0, 1, 2}),
                              [&](int w, int h, Graphics& s, bool l, bool m) { dessin.DessinerGrilleAvecLettres(w, h, s, l, m); });
    // Breaks come between pages, with none after the last, so a single page records none.
    EXPECT_TRUE(g.opsOf(Kind::PageBreak).empty());
}

TEST_F(DessinPageTest, TitleSetsTheBandAndEmptyTitleStillReservesIt)
{
    RecordingGraphics g(523, 770);
    TitreQuvi.clear();
    DessinPage::AfficherTitre(g);
    g.setTextFont(PoliceGrille);
    g.setTextSize(18);
    // The band is two text heights at size 18 in the grid font, cut to a whole number, with or
    // without a title.
    EXPECT_EQ(HauteurImprimee, static_cast<int>(2 * g.textHeight()));
}

TEST_F(DessinPageTest, EmptyHiddenWordLeavesThreeSpaces)
{
    // AfficherTirets called directly still writes its line: the announcement, then the two spaces
    // before and the one after an empty word. Leaving the line out is decided in ImprimerPages, as
    // the next test shows.
    Quelvine.clear();
    RecordingGraphics g(523, 770);
    DessinPage::AfficherTirets(true, g);
    EXPECT_EQ(g.texts(), QStringList{QStringLiteral("Quelvine :    ")});
}

TEST_F(DessinPageTest, WithoutHiddenWordNoAnnouncementLine)
{
    // The free cells were filled with random letters: the hidden word is
    // empty while the announcement typed for an earlier grid is still there.
    Quelvine.clear();
    ImpressionReponses = true;
    RecordingGraphics g(523, 770);
    DessinPage::ImprimerPages(g, DessinPage::EntreesImprimees({0, 1, 2}),
                              [&](int w, int h, Graphics& s, bool l, bool m) { dessin.DessinerGrilleAvecLettres(w, h, s, l, m); });
    for (const QString& t : g.texts())
        EXPECT_FALSE(t.contains(QStringLiteral("Quelvine :"))) << t.toStdString();
    // The clues are still printed on both the puzzle page and the answer page.
    EXPECT_EQ(g.texts().count(QStringLiteral("animal ")), 2);
}

struct CasListeLongue {
    const char* nom;
    bool tronquer;
    int longueur;  // characters of each entry
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of a dump
// of the struct's bytes. It has to stay in the same namespace as the struct.
void PrintTo(const CasListeLongue& c, std::ostream* os) { *os << c.nom; }

class ListeLongue : public DessinPageTest, public ::testing::WithParamInterface<CasListeLongue> {};

TEST_P(ListeLongue, GoesOnOverFurtherPagesHeadedByTheTitle)
{
    const auto& k = GetParam();
    TronquerLigne = k.tronquer;
    ImpressionReponses = true;
    QStringList entrees;
    for (int i = 0; i < 300; ++i) {
        QString e = QStringLiteral("e%1").arg(i);
        // Words are added until the length is reached, so an entry can pass it by up to three
        // characters: for 8, "e7" grows to 6 and then 10.
        while (e.size() < k.longueur)
            e += QStringLiteral(" mot");
        entrees << e + QLatin1Char(' ');
    }
    NbMotsRetenus = 300;
    for (int n = 1; n <= 300; ++n) {
        // Each word is five cells long and horizontal, with columns from 1..6 to 5..10 and rows
        // 1..8, so it stays inside the 10 x 8 grid. Word 1 runs from (2, 2) to (6, 2).
        CoordMot(n, 0) = 1 + n % 6;
        CoordMot(n, 1) = 1 + n % 8;
        CoordMot(n, 2) = 5 + n % 6;
        CoordMot(n, 3) = 1 + n % 8;
    }
    RecordingGraphics g(523, 770);
    DessinPage::ImprimerPages(g, entrees,
                              [&](int w, int h, Graphics& s, bool l, bool m) { dessin.DessinerGrilleAvecLettres(w, h, s, l, m); });
    const QStringList d = verifpages::defauts(g);
    EXPECT_TRUE(d.isEmpty()) << k.nom << "\n" << d.join(QLatin1Char('\n')).toStdString();
    const auto pages = verifpages::textesParPage(g);
    // A short list with answers takes two pages, so more than two proves that the list went on.
    ASSERT_GT(pages.size(), 2u) << k.nom;
    // Every page starts with the title; every entry is printed once on the
    // puzzle pages and once on the answer pages.
    for (const QStringList& p : pages)
        EXPECT_EQ(p.value(0), QStringLiteral("Ma grille")) << k.nom;
    const QString tout = g.texts().join(QLatin1Char('\n'));
    // The space after the number keeps "e1 " from also matching e10 or e100.
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(tout.count(QStringLiteral("e%1 ").arg(i)), 2) << k.nom << " e" << i;
    // The list's lines are at least one text height apart.
    g.setTextFont(PoliceTexte);
    g.setTextSize(12);
    const double th = g.textHeight();
    std::vector<double> ys;
    for (const auto& op : g.ops()) {
        if (op.kind == Kind::PageBreak)
            break;
        // Only the first page is read, and only texts at x = 36, where the first column of the
        // list begins; other columns would repeat the same heights.
        if (op.kind == Kind::Text && op.x == 36)
            ys.push_back(op.y);
    }
    for (size_t i = 1; i < ys.size(); ++i)
        EXPECT_GE(ys[i] - ys[i - 1], th) << k.nom;
}

INSTANTIATE_TEST_SUITE_P(Modes, ListeLongue,
                         ::testing::Values(CasListeLongue{"tronquées", true, 40},
                                           CasListeLongue{"longues", false, 150},
                                           CasListeLongue{"courtes", false, 8}));

TEST_F(DessinPageTest, LongTitleAndAnnouncementShrinkThenWrapInsideThePage)
{
    // The 200 characters contain no space, so the title can only be wrapped by cutting inside it.
    TitreQuvi = QStringLiteral("Titre").repeated(40);
    AnnonceQuVi = QStringLiteral("Une annonce bien longue ").repeated(8);
    RecordingGraphics g(523, 770);
    DessinPage::ImprimerPages(g, DessinPage::EntreesImprimees({0, 1, 2}),
                              [&](int w, int h, Graphics& s, bool l, bool m) { dessin.DessinerGrilleAvecLettres(w, h, s, l, m); });
    const QStringList d = verifpages::defauts(g);
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
    // Nothing of the title is lost: the lines drawn before the grid, put
    // together, give it back, at the smallest size.
    QString titre;
    // The title is drawn before anything else, so its lines are the run of texts ahead of the
    // first operation of another kind. Joined without a separator they must equal the title, which
    // rules out added hyphens and dropped characters.
    for (const auto& op : g.ops()) {
        if (op.kind != Kind::Text)
            break;
        titre += op.text;
        EXPECT_EQ(op.size, TextePage::kTailleMinimale);
    }
    EXPECT_EQ(titre, TitreQuvi);
    // The announcement too, in several lines of one smaller size.
    QStringList annonce;
    for (const auto& op : g.opsOf(Kind::Text))
        if (op.text.contains(QStringLiteral("annonce")) || op.text.contains(QStringLiteral("_ _")))
            annonce << op.text;
    EXPECT_GE(annonce.size(), 2);
    // The grid starts below the wrapped title.
    double basTitre = 0;
    for (const auto& b : verifpages::boites(g))
        if (b.texte.startsWith(QStringLiteral("Titre")))
            basTitre = std::max(basTitre, b.rect.bottom());
    double hautGrille = 1e9;
    // A recorded line keeps its end y in h and may be drawn upwards, so both ends are compared to
    // find the top of the grid.
    for (const auto& op : g.ops())
        if (op.kind == Kind::Line)
            hautGrille = std::min({hautGrille, op.y, op.h});
    EXPECT_GT(hautGrille, basTitre);
}

TEST_F(DessinPageTest, EntriesFollowTheChosenColumnAndCapitals)
{
    // Column 7 holds "anag-chat" for row 0. The entry is put in capitals and given the closing
    // space that every printed entry carries; an unknown row is left with that space alone.
    ColonneDefinitions = 7;
    ImpressionListeMajuscules = true;
    EXPECT_EQ(DessinPage::EntreesImprimees({0}), QStringList{QStringLiteral("ANAG-CHAT ")});
    // A row the table does not have gives an empty entry, not a crash.
    EXPECT_EQ(DessinPage::EntreesImprimees({99}), QStringList{QStringLiteral(" ")});
}

TEST_F(DessinPageTest, TruncatedListSpreadsRowsOverTheBand)
{
    TronquerLigne = true;
    NbColonnesAImprimer = 1;
    HauteurImprimee = 100;
    RecordingGraphics g(523, 770);
    DessinPage::AfficherMotsRetenus(523, 300, g, {QStringLiteral("a "), QStringLiteral("b "), QStringLiteral("c ")});
    auto t = g.opsOf(Kind::Text);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].x, 36);
    // In truncated mode the rows share out the whole height of the band instead of following each
    // other at the line height.
    EXPECT_EQ(t[1].y - t[0].y, 100);  // 300 / 3 rows
}

TEST_F(DessinPageTest, FewerEntriesThanRetainedWordsPrintsWhatExists)
{
    // The retained count says 10 but one entry is passed, so the list must stop at the entries it
    // was given and not index past them.
    NbMotsRetenus = 10;
    RecordingGraphics g(523, 770);
    DessinPage::AfficherMotsRetenus(523, 300, g, {QStringLiteral("a ")});
    EXPECT_EQ(g.texts(), QStringList{QStringLiteral("a ")});
}

TEST_F(DessinPageTest, TextCopyHasAnnouncementEmptyLineAndClues)
{
    // The copy keeps the given row order and puts one clue on a line. Its first line lacks the
    // extra closing space of the printed one, and with nothing set only the two separating spaces
    // remain, followed by the empty line.
    EXPECT_EQ(DessinPage::TexteCopie({1, 0, 2}),
              QStringLiteral("Quelvine :   _ _ _ \n\nporte\nanimal\nvégétal\n"));
    NbMotsRetenus = 0;
    Quelvine.clear();
    AnnonceQuVi.clear();
    EXPECT_EQ(DessinPage::TexteCopie({}), QStringLiteral("  \n\n"));
}

TEST(DessinServicesTest, BlanksAndLetterForms)
{
    // Each letter becomes an underscore and a space; an apostrophe stays visible, followed by a
    // space too.
    EXPECT_EQ(DessinServices::MettreEnTirets(QStringLiteral("abc")), QStringLiteral("_ _ _ "));
    EXPECT_EQ(DessinServices::MettreEnTirets(QStringLiteral("l'été")), QStringLiteral("_ ' _ _ _ "));
    // The second argument picks the form: 0 gives capitals with œ split into OE, 1 gives capitals
    // that keep Œ, and 2 leaves the case alone and removes the hyphens.
    EXPECT_EQ(DessinServices::MettreEnMajuscules(QStringLiteral("cœur"), 0), QStringLiteral("COEUR"));
    EXPECT_EQ(DessinServices::MettreEnMajuscules(QStringLiteral("cœur"), 1), QStringLiteral("CŒUR"));
    EXPECT_EQ(DessinServices::MettreEnMajuscules(QStringLiteral("arc-en-ciel"), 2), QStringLiteral("arcenciel"));
}
}
