/*
 * Prints crosswords into a graphics object that records each drawing operation, then checks the
 * texts, positions, sizes and page breaks it holds. The fixture fills the shared settings and word
 * counts, a test alters some of them, and printing reads them at the time of the call, so changes
 * have to come first. Clue texts come from a callback taking the direction and word number, so
 * clues can be printed without placing words. Expected positions are measured on a second recorder
 * with the same font. The last tests cover the clue text and grid picture made for the clipboard.
 */
#include <gtest/gtest.h>
#include "crossword/GrilleMCr.h"
#include "crossword/ImpressionMCr.h"
#include "crossword/OutilsMCr.h"
#include "platform/Graphics.h"
#include "printing/VerificationPages.h"
#include "support/TestSupport.h"

using namespace MotsCroises;
using Kind = RecordingGraphics::Kind;
using Op = RecordingGraphics::Op;

namespace {
const QString kPolice = QStringLiteral("DejaVu Sans");

SourceDefinitions definitions()
{
    // Gives short clues such as h1 or v3, so that a recorded text shows which direction and word
    // it came from.
    return [](bool horiz, int n) { return QStringLiteral("%1%2").arg(horiz ? QStringLiteral("h") : QStringLiteral("v")).arg(n); };
}

class ImpressionMCr : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        Services::PoliceGrille = kPolice;
        Services::PoliceTexte = kPolice;
        Services::TitreMoCr = QStringLiteral("Titre");
        Services::TitreColMcrH = QStringLiteral("Horizontalement ");
        Services::TitreColMcrV = QStringLiteral("Verticalement ");
        testmcr::grilleVide(11, 11);
        // The counts are set without placing words: the clue lists follow them, while the grid
        // stays empty and takes no room on the page.
        Services::NbMotsHoriz = 3;
        Services::NbMotsVert = 5;
    }
    RecordingGraphics imprimer(ModeLettres mode = {})
    {
        // The mode defaults to no letters asked for. The recorder is returned by value, so two
        // printings in one test can be compared without sharing operations.
        RecordingGraphics g(523, 770);
        ImprimerPagesMCr(g, mode, 0, definitions());
        return g;
    }
    static QStringList textes(const RecordingGraphics& g)
    {
        QStringList s;
        for (const Op& op : g.opsOf(Kind::Text))
            s << op.text;
        return s;
    }
    static const Op* texte(const RecordingGraphics& g, const QString& t)
    {
        // Each call refills this vector, so the pointer returned is good only until the next call.
        // Read what is needed from one result before looking up another text.
        static std::vector<Op> garde;
        garde = g.opsOf(Kind::Text);
        for (const Op& op : garde)
            if (op.text == t)
                return &op;
        // The first text equal to the one asked for wins, and null means that none was printed.
        // Printed words carry a trailing space, which the caller has to include.
        return nullptr;
    }
};
} // namespace

TEST_F(ImpressionMCr, PuzzlePageWithTwoClueColumns)
{
    RecordingGraphics g = imprimer();
    EXPECT_FALSE(Services::ImpressionEnCours);
    EXPECT_TRUE(g.opsOf(Kind::PageBreak).empty());
    // Clues are printed row by row, across then down. After row 3 the across list has run out, and
    // the down clues go on alone.
    EXPECT_EQ(textes(g), (QStringList{"Titre ", "Horizontalement ", "Verticalement ", "1) h1 ", "1) v1 ", "2) h2 ",
                                      "2) v2 ", "3) h3 ", "3) v3 ", "4) v4 ", "5) v5 "}));
    // The title centred, its baseline at one and a half text heights.
    RecordingGraphics m;
    // The title is measured with the font and size it is printed in, so the expected position
    // holds whatever the metrics of the installed font.
    m.setTextFont(kPolice);
    m.setTextSize(18);
    const Op* titre = texte(g, QStringLiteral("Titre "));
    EXPECT_NEAR(titre->x, (523 - m.stringWidth(QStringLiteral("Titre "))) * 0.5, 0.01);
    EXPECT_NEAR(titre->y, 1.5 * m.textHeight(), 0.01);
    EXPECT_EQ(titre->size, 18);
    // The empty grid trims to nothing: the headings lie e below the title band.
    const int bande = static_cast<int>(2 * m.textHeight());
    // The title band of two text heights is taken off the page height first. The longer list has 5
    // clues, and two more rows are allowed for, hence the division by 7. Half the width left
    // beside 36 units is 487 / 2 = 243.
    const ColonnesDefinitions col = CalculerColonnes(523, 770 - bande, 3, 5);
    EXPECT_EQ(col.demiLargeur, (523 - 36) / 2);
    EXPECT_EQ(col.pas, (770 - bande) / 7);
    const Op* entete = texte(g, QStringLiteral("Verticalement "));
    EXPECT_TRUE(entete->bold);
    // The down column starts at 243 + 36 = 279, and the across column at 36.
    EXPECT_EQ(entete->x, col.demiLargeur + 36);
    EXPECT_EQ(entete->y, bande + col.pas);
    const Op* h1 = texte(g, QStringLiteral("1) h1 "));
    EXPECT_FALSE(h1->bold);
    EXPECT_EQ(h1->x, 36);
    // The headings stand one step below the band, so clue n stands n + 1 steps below it: two steps
    // for the first clue, six for the fifth.
    EXPECT_EQ(h1->y, bande + 2 * col.pas);
    EXPECT_EQ(h1->size, 12);
    EXPECT_EQ(texte(g, QStringLiteral("5) v5 "))->y, bande + 6 * col.pas);
}

TEST_F(ImpressionMCr, DownLabelsBySchemeAndWithoutNumbers)
{
    // Under scheme 2 the down labels follow the across ones, so with four across words the first
    // down clue is number 5.
    Services::NbMotsHoriz = 4;
    Services::NumerationMCr = 2;
    QStringList t = textes(imprimer());
    EXPECT_TRUE(t.contains(QStringLiteral("5) v1 ")));
    EXPECT_TRUE(t.contains(QStringLiteral("4) h4 ")));
    Services::NumerationMCr = 3;
    // With 28 down words the letters run past Z: the 26th clue is Z and the 28th is AB.
    Services::NbMotsVert = 28;
    t = textes(imprimer());
    EXPECT_TRUE(t.contains(QStringLiteral("A) v1 ")));
    EXPECT_TRUE(t.contains(QStringLiteral("Z) v26 ")));
    EXPECT_TRUE(t.contains(QStringLiteral("AB) v28 ")));
    // "Sans numéros": no labels, the clues in the shuffled orders.
    Services::NbMotsVert = 2;
    Services::SansNumerosMoCr = true;
    // The order lists are read from index 0 and hold word numbers that start at 1. Orders 3, 1, 2
    // across and 2, 1 down, taken in turn row by row, give h3, v2, h1, v1, h2.
    Services::MotRetenuHasHori.redim(3);
    Services::MotRetenuHasHori(0) = 3;
    Services::MotRetenuHasHori(1) = 1;
    Services::MotRetenuHasHori(2) = 2;
    Services::MotRetenuHasVert.redim(1);
    Services::MotRetenuHasVert(0) = 2;
    Services::MotRetenuHasVert(1) = 1;
    Services::NbMotsHoriz = 3;
    t = textes(imprimer());
    // The first three texts are the title and the two headings, which are skipped here.
    EXPECT_EQ(t.mid(3), (QStringList{"h3 ", "v2 ", "h1 ", "v1 ", "h2 "}));
}

TEST_F(ImpressionMCr, HiddenWordAndAnswerPage)
{
    Services::QuelvineMoCr = QStringLiteral("abc");
    Services::ImpressionReponses = true;
    // A small crossword so that the grid has letters.
    testmcr::grilleVide(11, 11);
    PlacerMot(QStringLiteral("ABC"), QStringLiteral("abc"), 3, 2, 2, kHorizontal, true, 0);
    // The fixture counts five down words; setting this to zero leaves only across clues beside the
    // one placed word.
    Services::NbMotsVert = 0;
    ModeLettres premieres;
    premieres.premieres = true;
    RecordingGraphics g = imprimer(premieres);
    // The split below relies on this break. Without one, the search would run to the end and count
    // every text as page 1.
    ASSERT_EQ(g.opsOf(Kind::PageBreak).size(), 1u);
    const QStringList t = textes(g);
    const int saut = static_cast<int>(std::find_if(g.ops().begin(), g.ops().end(),
                                                   [](const Op& o) { return o.kind == Kind::PageBreak; }) -
                                      g.ops().begin());
    QStringList page1, page2;
    for (int i = 0; i < static_cast<int>(g.ops().size()); ++i)
        if (g.ops()[static_cast<size_t>(i)].kind == Kind::Text)
            (i < saut ? page1 : page2) << g.ops()[static_cast<size_t>(i)].text;
    // Puzzle page: the first letter only, the blanks line; answer page: every letter, the word.
    EXPECT_EQ(page1.count(QStringLiteral("A")), 1);
    EXPECT_FALSE(page1.contains(QStringLiteral("B")));
    EXPECT_TRUE(page1.contains(QStringLiteral("_ _ _ ")));
    EXPECT_TRUE(page2.contains(QStringLiteral("B")));
    EXPECT_TRUE(page2.contains(QStringLiteral("abc ")));
    // Unlike the lookups above, the filter matches part of an entry, so it finds the labelled clue
    // and shows that both pages print it alike.
    EXPECT_EQ(page1.filter(QStringLiteral("h1")), page2.filter(QStringLiteral("h1")));
    const Op* tirets = texte(g, QStringLiteral("_ _ _ "));
    EXPECT_EQ(tirets->size, 14);
    RecordingGraphics m;
    m.setTextFont(kPolice);
    m.setTextSize(14);
    // The blanks line is centred like the title, but its position is cut to a whole unit.
    EXPECT_EQ(tirets->x, static_cast<int>((523 - m.stringWidth(QStringLiteral("_ _ _ "))) * 0.5));
}

TEST_F(ImpressionMCr, LargeCellsStayBelowTheTitle)
{
    // A small crossword gets large cells; drawn a third of a cell higher on
    // paper, its number row and its cells still start below the title's
    // lowest point.
    Services::TitreMoCr = QStringLiteral("Jeux typiques");
    testmcr::grilleVide(11, 11);
    PlacerMot(QStringLiteral("ABC"), QStringLiteral("abc"), 3, 2, 2, kHorizontal, true, 0);
    PlacerMot(QStringLiteral("AIR"), QStringLiteral("air"), 3, 2, 2, kVertical, true, 0);
    RecordingGraphics g = imprimer();
    RecordingGraphics m;
    m.setTextFont(kPolice);
    m.setTextSize(18);
    const Op* titre = texte(g, QStringLiteral("Jeux typiques "));
    ASSERT_TRUE(titre);
    EXPECT_EQ(titre->size, 18);
    // The recorded y is the baseline, so the descent is added to get the lowest point that letters
    // can reach.
    const double basTitre = titre->y + m.textDescent();
    // Starts above any real position. If nothing were drawn it would keep this value, and the
    // assertion after the loop would stop the test instead of letting it pass.
    double hautGrille = 1e9;
    for (const Op& op : g.ops())
        if (op.kind == Kind::Rect)
            hautGrille = std::min(hautGrille, op.y);
        else if (op.kind == Kind::Polygon)
            hautGrille = std::min(hautGrille, op.polygon.boundingRect().top());
    ASSERT_LT(hautGrille, 1e9);
    EXPECT_GE(hautGrille, basTitre);
    // With cells over 30 units the upward shift is more than 10, so the check above is made on a
    // grid that could really touch the title.
    EXPECT_GT(Services::LargeurCase, 30);  // a third of a cell reaches the title
    const QStringList d = verifpages::defauts(g);
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ImpressionMCr, PuzzlePageNeverShowsAllLetters)
{
    testmcr::grilleVide(11, 11);
    PlacerMot(QStringLiteral("ABC"), QStringLiteral("abc"), 3, 2, 2, kHorizontal, true, 0);
    ModeLettres toutes;
    toutes.toutes = true;
    // Asking for every letter has no effect on the puzzle page: a B alone in a cell would mean
    // that the solution had been printed.
    EXPECT_FALSE(textes(imprimer(toutes)).contains(QStringLiteral("B")));
}

TEST_F(ImpressionMCr, WrappedCluesAreSetApartAlikeInEachColumn)
{
    Services::TronquerLigne = false;
    Services::NbMotsHoriz = 1;
    Services::NbMotsVert = 3;
    const QString longue = QStringLiteral("une définition très longue qui ne tient pas sur une seule ligne de la "
                                          "colonne et qui continue encore bien plus loin que prévu");
    RecordingGraphics g(523, 770);
    ImprimerPagesMCr(g, {}, 0, [&](bool horiz, int n) { return horiz ? longue : QStringLiteral("v%1").arg(n); });
    std::vector<double> yH, yV;
    for (const Op& op : g.opsOf(Kind::Text)) {
        // Lines of a wrapped clue keep the column's x, so each printed line of the across clue is
        // collected here. The bold test leaves out the heading, which has the same x.
        if (op.x == 36 && !op.bold)
            yH.push_back(op.y);
        else if (op.text.startsWith(QLatin1Char('2')) || op.text.startsWith(QLatin1Char('3')) ||
                 op.text.startsWith(QStringLiteral("1) v")))
            yV.push_back(op.y);
    }
    ASSERT_GE(yH.size(), 3u);  // the across clue took several lines
    ASSERT_EQ(yV.size(), 3u);
    RecordingGraphics m;
    m.setTextFont(kPolice);
    m.setTextSize(12);
    const double th = m.textHeight();
    // Each column goes down on its own: the down clues beside the long across
    // one keep the same gap between them, a blank of at least half a line
    // (they followed the across clue's height, and wrapped clues had no gap).
    EXPECT_DOUBLE_EQ(yV[1] - yV[0], yV[2] - yV[1]);
    // The height and the half line are each rounded up. A text height of 13.5 would ask for 14 + 7
    // = 21 units between clues.
    EXPECT_GE(yV[1] - yV[0], std::ceil(th) + std::ceil(th / 2));
    // The across clue's lines follow one another one line apart.
    for (size_t i = 1; i < yH.size(); ++i)
        EXPECT_DOUBLE_EQ(yH[i] - yH[i - 1], th);
    // Truncated clues stay on one line each, at the same pitch as the
    // wrapped ones.
    Services::TronquerLigne = true;
    RecordingGraphics g3(523, 770);
    ImprimerPagesMCr(g3, {}, 0, [&](bool horiz, int n) { return horiz ? longue : QStringLiteral("v%1").arg(n); });
    std::vector<double> yT;
    for (const Op& op : g3.opsOf(Kind::Text))
        if (op.text.startsWith(QStringLiteral("1) v")) || op.text.startsWith(QStringLiteral("2) v")) ||
            op.text.startsWith(QStringLiteral("3) v")))
            yT.push_back(op.y);
    ASSERT_EQ(yT.size(), 3u);
    EXPECT_DOUBLE_EQ(yT[1] - yT[0], yV[1] - yV[0]);
    RecordingGraphics g2(523, 770);
    ImprimerPagesMCr(g2, {}, 0, [&](bool, int) { return longue; });
    // One title, two headings and one text for each of the four clues. A long clue that still
    // wrapped would add to the count.
    EXPECT_EQ(g2.opsOf(Kind::Text).size(), 1u + 2u + 4u);
}

// Many words, as a 29 x 29 grid holds them (76 across and 74 down): the
// rows keep at least one line between baselines, on as many pages as needed.
struct CasNombreux {
    const char* nom;
    bool tronquer;
    int longueur;  // characters of each clue
    int nbH, nbV;
};
// GoogleTest finds this function by argument type and prints the case name in its messages instead
// of the raw bytes of the structure.
void PrintTo(const CasNombreux& c, std::ostream* os) { *os << c.nom; }

// Adds the parameter to the existing fixture, so these cases start from the same settings and only
// override the counts and truncation.
class DefinitionsNombreuses : public ImpressionMCr, public ::testing::WithParamInterface<CasNombreux> {};

TEST_P(DefinitionsNombreuses, RowsAtLeastOneLineApartOnFurtherPagesHeadedAsTheFirst)
{
    const auto& k = GetParam();
    Services::TronquerLigne = k.tronquer;
    Services::NbMotsHoriz = k.nbH;
    Services::NbMotsVert = k.nbV;
    Services::ImpressionReponses = true;
    auto source = [&](bool horiz, int n) {
        // The direction and number come first, so they survive truncation. Words are then added
        // until the length is reached, which may pass it slightly: for 30 characters, h1 ends at
        // 30 and h10 at 31.
        QString t = QStringLiteral("%1%2").arg(horiz ? QLatin1Char('h') : QLatin1Char('v')).arg(n);
        while (t.size() < k.longueur)
            t += QStringLiteral(" indice");
        return t;
    };
    RecordingGraphics g(523, 770);
    ImprimerPagesMCr(g, {}, 0, source);
    const QStringList d = verifpages::defauts(g);
    EXPECT_TRUE(d.isEmpty()) << k.nom << "\n" << d.join(QLatin1Char('\n')).toStdString();

    RecordingGraphics m;
    m.setTextFont(kPolice);
    m.setTextSize(12);
    const double th = m.textHeight();
    const auto pages = verifpages::textesParPage(g);
    ASSERT_GE(pages.size(), 2u);
    // Each page: the title, the two headings, then clues.
    for (size_t p = 0; p < pages.size(); ++p) {
        // Asking for entry 0 this way gives an empty string on a page without texts, so the check
        // fails with its message instead of reading out of range.
        EXPECT_EQ(pages[p].value(0), QStringLiteral("Titre ")) << k.nom << " page " << p + 1;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Horizontalement "))) << k.nom << " page " << p + 1;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Verticalement "))) << k.nom << " page " << p + 1;
    }
    // Every clue once on the puzzle pages, once on the answer pages.
    const QString tout = g.texts().join(QLatin1Char('\n'));
    // The bracket before and the space after the number keep h1 from also matching h10 or h11. Two
    // matches mean one on the puzzle pages and one on the answer pages.
    for (int n = 1; n <= k.nbH; ++n)
        EXPECT_EQ(tout.count(QStringLiteral(") h%1 ").arg(n)), 2) << k.nom << " h" << n;
    for (int n = 1; n <= k.nbV; ++n)
        EXPECT_EQ(tout.count(QStringLiteral(") v%1 ").arg(n)), 2) << k.nom << " v" << n;
    // Baselines of the across column, page by page, at least a line apart.
    std::vector<double> ys;
    for (const Op& op : g.ops()) {
        if (op.kind == Kind::PageBreak) {
            // Baselines start again from the top on a new page, so they are compared only within a
            // page.
            ys.clear();
            continue;
        }
        // Keeps just the clue lines of the across column: the heading there is bold, and the title
        // has another size.
        if (op.kind != Kind::Text || op.x != 36 || op.bold || op.size != 12)
            continue;
        if (!ys.empty()) {
            EXPECT_GE(op.y - ys.back(), th - 1e-9) << k.nom << " " << op.text.toStdString();
        }
        ys.push_back(op.y);
    }
}

// The cases cover truncated and wrapped clues, 150 words in both directions, which is the most
// that can be stored, and columns of very unequal length.
INSTANTIATE_TEST_SUITE_P(Tables, DefinitionsNombreuses,
                         ::testing::Values(CasNombreux{"76 et 74 tronquées", true, 30, 76, 74},
                                           CasNombreux{"76 et 74 longues", false, 200, 76, 74},
                                           CasNombreux{"150 et 150 longues", false, 300, 150, 150},
                                           CasNombreux{"150 et 3 tronquées", true, 80, 150, 3}));

TEST_F(ImpressionMCr, LongHeadingsStayInTheirColumns)
{
    Services::TitreColMcrH = QStringLiteral("Définitions des mots horizontaux de la grille ").repeated(3);
    Services::TitreColMcrV = QStringLiteral("Verticalement ");
    RecordingGraphics g = imprimer();
    const QStringList d = verifpages::defauts(g);
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
    // The across heading ends before the down column; all of it is printed.
    const ColonnesDefinitions col = CalculerColonnes(523, 500, 3, 5);
    QString entete;
    for (const Op& op : g.opsOf(Kind::Text))
        if (op.bold && op.x == 36) {
            entete += op.text + QLatin1Char(' ');
            EXPECT_LE(verifpages::boiteTexte(op).right(), col.demiLargeur + 36 - 10 + 1e-6) << op.text.toStdString();
        }
    // The lines are joined with single spaces and both sides are reduced to the same spacing, so
    // wrapping makes no difference but a lost word would.
    EXPECT_EQ(entete.simplified(), Services::TitreColMcrH.simplified());
    // The first clue row comes below the heading's last line.
    double basEntete = 0, hautH1 = 0;
    for (const auto& b : verifpages::boites(g)) {
        if (b.texte.contains(QStringLiteral("horizontaux")))
            basEntete = std::max(basEntete, b.rect.bottom());
        if (b.texte == QStringLiteral("1) h1 "))
            hautH1 = b.rect.top();
    }
    EXPECT_GT(hautH1, basEntete);
}

TEST(ColonnesMCr, ArithmeticIsGuarded)
{
    // A width of 10 is less than the 36 units taken off, so the half width stops at 0 and the text
    // width at 1. The step is still 5 / (3 + 2) = 1.
    ColonnesDefinitions c = CalculerColonnes(10, 5, 3, 0);
    EXPECT_EQ(c.demiLargeur, 0);
    EXPECT_EQ(c.pas, 1);
    EXPECT_EQ(c.largeurTexte, 1);
    // A negative height, as when grid and title use up the page, gives a step of 0 and not a
    // negative one.
    c = CalculerColonnes(500, -40, 0, 0);
    EXPECT_EQ(c.pas, 0);
    EXPECT_EQ(c.nbLignes, 0);
}

TEST_F(ImpressionMCr, ClueTextOfTheClipboard)
{
    Services::QuelvineMoCr = QStringLiteral("abc");
    Services::NbMotsHoriz = 2;
    Services::NbMotsVert = 3;
    // Columns are parted by a tab. Row 3 has no across clue but keeps its tab, so the down clue
    // stays in the second column.
    EXPECT_EQ(TexteDefinitionsMCr(definitions(), QStringLiteral("\n")),
              QStringLiteral("\n_ _ _\nHorizontalement \tVerticalement \n\n"
                             "1) h1\t1) v1\n2) h2\t2) v2\n\t3) v3\n"));
    Services::QuelvineMoCr.clear();
    Services::NbMotsHoriz = 0;
    Services::NbMotsVert = 0;
    // Without a hidden word its lines are left out, while the headings remain even with no clues.
    // The line separator is the one passed in.
    EXPECT_EQ(TexteDefinitionsMCr(definitions(), QStringLiteral("\r\n")),
              QStringLiteral("Horizontalement \tVerticalement \r\n\r\n"));
}

TEST_F(ImpressionMCr, GridPictureOfTheClipboard)
{
    // A page whose width and half height give cells of 20 units to a 12 x 10 grid.
    Services::FormatDePage.layout =
        QPageLayout(QPageSize(QSizeF(244, 408), QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    testmcr::grilleVide(12, 10);
    // Eleven letters from column 2 of row 10 reach column 12, so the last column and last row are
    // both in use and trimming could not shrink the grid.
    PlacerMot(QStringLiteral("ABCDEFGHIJK"), QStringLiteral("x"), 11, 2, 10, kHorizontal, true, 0);
    Services::OmbrePortee = true;
    QImage image = ImageGrilleMCr(ModeLettres{}, 0);
    EXPECT_EQ(Services::LargeurCase, 20);
    // Cells of 20 take 240 by 200, the margins add 4 each way, and the shadow adds 8 more.
    EXPECT_EQ(image.size(), QSize(252, 212));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);          // white made transparent
    // Past the margin of 2 and one cell across, nine cells down, plus half a cell: the centre of
    // cell (2, 10), where the first letter was placed.
    EXPECT_EQ(QColor(image.pixel(2 + 20 + 10, 2 + 9 * 20 + 10)), Services::CouleurCases);
    Services::OmbrePortee = false;
    EXPECT_EQ(ImageGrilleMCr(ModeLettres{}, 0).size(), QSize(244, 204));
}
