// The printed anagram pages: column arithmetic, what each page holds, where
// the rows stop.
#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QMap>
#include <cmath>
#include "anagrams/ListeAnagrammes.h"
#include "anagrams/PagesAnagrammes.h"
#include "platform/Graphics.h"
#include "printing/VerificationPages.h"

using namespace Anagrammes;

namespace {

// A recording surface that also notes the italic attribute of each text.
class Enregistreur : public RecordingGraphics {
public:
    using RecordingGraphics::RecordingGraphics;
    // The italic state is read at the moment of drawing, since it may have changed by the time the
    // recorded operations are looked at.
    void drawTextLine(const QString& text, double x, double y) override
    {
        RecordingGraphics::drawTextLine(text, x, y);
        italiques.push_back(italic());
    }
    void nextPage() override
    {
        RecordingGraphics::nextPage();
        // A filler for the page break. textes steps over one entry for each break, so without it
        // the flags of the following pages would be shifted.
        italiques.push_back(false);
    }
    std::vector<bool> italiques;  // one per text and page break, in order
};

// One drawn text with its place, its style and the page it fell on, counted from 1.
struct Texte {
    QString texte;
    double x, y, taille;
    bool gras, italique;
    int page;
};

QVector<Texte> textes(const Enregistreur& g)
{
    QVector<Texte> out;
    int page = 1;
    // Index into italiques. It moves on for texts and page breaks alone, because other recorded
    // operations have no entry there.
    size_t n = 0;
    for (const auto& op : g.ops()) {
        if (op.kind == RecordingGraphics::Kind::PageBreak) {
            ++page;
            ++n;
        } else if (op.kind == RecordingGraphics::Kind::Text) {
            out.push_back({op.text, op.x, op.y, op.size, op.bold, g.italiques[n], page});
            ++n;
        }
    }
    return out;
}

// The first family installed, so that the tests ask for no font by name.
QString police() { return QFontDatabase::families().value(0); }

// Measured on a surface of its own, so that the expected heights do not depend on the state that
// the drawing leaves behind.
double hauteurLigne(double taille)
{
    RecordingGraphics g;
    g.setTextFont(police());
    g.setTextSize(taille);
    return g.textHeight();
}

// Even rows get a clue when definitions is set, odd ones stay without: row 2 is "ana2", "_ _ _ ",
// "def2", "sol2", and row 1 has an empty third cell.
QVector<QStringList> lignes(int n, bool definitions)
{
    QVector<QStringList> l;
    for (int i = 0; i < n; ++i)
        l.push_back({QStringLiteral("ana%1").arg(i), QStringLiteral("_ _ _ "),
                     definitions && i % 2 == 0 ? QStringLiteral("def%1").arg(i) : QString(),
                     QStringLiteral("sol%1").arg(i)});
    return l;
}

}  // namespace

TEST(PagesAnagrammes, ColumnsOfThePage)
{
    struct Cas {
        int largeur;
        bool definitions;
        int u, xTirets, lTirets, xDef, lDef, xSol;
    };
    // The units fit (width - 85) / 3 with clues and / 2 without, held at 0: 595 gives 510 / 3 =
    // 170 or 510 / 2 = 255. The other places follow from u: blanks at u + 30 over u + 20, clue at
    // 2u + 50 over u, solution at u + 50. With u = 170 that is 200, 190, 390, 170 and 220.
    const Cas cas[] = {
        {595, true, 170, 200, 190, 390, 170, 220},
        {595, false, 255, 285, 275, 560, 255, 305},
        {523, true, 146, 176, 166, 342, 146, 196},
        // Narrower than the margins: no negative unit.
        {60, true, 0, 30, 20, 50, 0, 50},
        {0, false, 0, 30, 20, 50, 0, 50},
    };
    for (const Cas& c : cas) {
        const MiseEnPage m = miseEnPage(c.largeur, c.definitions);
        EXPECT_EQ(m.unite, c.u) << c.largeur;
        EXPECT_EQ(m.xAnagramme, 50);
        EXPECT_EQ(m.xTirets, c.xTirets);
        EXPECT_EQ(m.largeurTirets, c.lTirets);
        // Without clues the clue column is not compared, so its figures in those cases are not
        // checked.
        if (c.definitions) {
            EXPECT_EQ(m.xDefinition, c.xDef);
            EXPECT_EQ(m.largeurDefinition, c.lDef);
        }
        EXPECT_EQ(m.xSolution, c.xSol);
    }
}

TEST(PagesAnagrammes, PuzzlePageAndAnswerPage)
{
    Enregistreur g(595, 842);
    ParametresPages p{QStringLiteral("Mes anagrammes"), police(), true, true};
    const QVector<QStringList> l = lignes(3, true);
    QVector<int> hauteurs;
    const ResultatPages r = dessinerPages(g, l, p, [&](int y) { hauteurs << y; });
    EXPECT_EQ(r.pages, 2);
    EXPECT_EQ(r.derniereLigne, 2);

    const double h18 = hauteurLigne(18), h12 = hauteurLigne(12);
    // Start and step are cut to whole numbers separately, before they are added. Row k stands at
    // debut + k * pas, a whole number, which is why the heights can be compared exactly below.
    const int debut = static_cast<int>(std::trunc(3 * h18));
    const int pas = static_cast<int>(std::trunc(1.5 * h12));
    const QVector<Texte> t = textes(g);

    // Puzzle page: title, then per row the bold anagram, the blanks and the
    // italic clue where the row has one (rows 0 and 2).
    ASSERT_EQ(t.size(), 1 + 3 + 3 + 2 + 1 + 3 + 3 + 2);
    const Texte& titre = t[0];
    // The title is drawn with a space after it, and that space counts in the width by which it is
    // centred.
    EXPECT_EQ(titre.texte, QStringLiteral("Mes anagrammes "));
    EXPECT_EQ(titre.taille, 18);
    EXPECT_FALSE(titre.gras);
    EXPECT_DOUBLE_EQ(titre.y, 1.5 * h18);
    // The width is measured in the title's own font and size, not bold; any other setting would
    // move the expected x.
    RecordingGraphics mesure;
    mesure.setTextFont(police());
    mesure.setTextSize(18);
    EXPECT_DOUBLE_EQ(titre.x, (595 - mesure.stringWidth(titre.texte)) * 0.5);

    // Each page gives nine texts: the title, three anagrams, three second cells and two clues. So
    // t[1] to t[8] are the rows of the first page, t[9] is the second title and the rest starts at
    // t[10].
    const QVector<Texte> page1(t.begin() + 1, t.begin() + 9);
    const QVector<Texte> attendu1 = {
        {"ana0", 50, double(debut), 12, true, false, 1},
        {"_ _ _ ", 200, double(debut), 12, false, false, 1},
        {"def0", 390, double(debut), 12, false, true, 1},
        {"ana1", 50, double(debut + pas), 12, true, false, 1},
        {"_ _ _ ", 200, double(debut + pas), 12, false, false, 1},
        {"ana2", 50, double(debut + 2 * pas), 12, true, false, 1},
        {"_ _ _ ", 200, double(debut + 2 * pas), 12, false, false, 1},
        {"def2", 390, double(debut + 2 * pas), 12, false, true, 1},
    };
    for (int i = 0; i < attendu1.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page1[i].texte, attendu1[i].texte);
        EXPECT_EQ(page1[i].x, attendu1[i].x);
        EXPECT_EQ(page1[i].y, attendu1[i].y);
        EXPECT_EQ(page1[i].taille, 12);
        EXPECT_EQ(page1[i].gras, attendu1[i].gras);
        EXPECT_EQ(page1[i].italique, attendu1[i].italique);
        EXPECT_EQ(page1[i].page, 1);
    }

    // Answer page: the same title, then the plain anagram, the bold solution
    // at u + 50 and the clue, at the same heights.
    EXPECT_EQ(t[9].texte, QStringLiteral("Mes anagrammes "));
    EXPECT_EQ(t[9].page, 2);
    const QVector<Texte> page2(t.begin() + 10, t.end());
    // Against the puzzle page, bold passes from the anagram to the solution, which stands at 170 +
    // 50 = 220. Row 1 again has two texts, having no clue.
    const QVector<Texte> attendu2 = {
        {"ana0", 50, double(debut), 12, false, false, 2},
        {"sol0", 220, double(debut), 12, true, false, 2},
        {"def0", 390, double(debut), 12, false, true, 2},
        {"ana1", 50, double(debut + pas), 12, false, false, 2},
        {"sol1", 220, double(debut + pas), 12, true, false, 2},
        {"ana2", 50, double(debut + 2 * pas), 12, false, false, 2},
        {"sol2", 220, double(debut + 2 * pas), 12, true, false, 2},
        {"def2", 390, double(debut + 2 * pas), 12, false, true, 2},
    };
    for (int i = 0; i < attendu2.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page2[i].texte, attendu2[i].texte);
        EXPECT_EQ(page2[i].x, attendu2[i].x);
        EXPECT_EQ(page2[i].y, attendu2[i].y);
        EXPECT_EQ(page2[i].gras, attendu2[i].gras);
        EXPECT_EQ(page2[i].italique, attendu2[i].italique);
        EXPECT_EQ(page2[i].page, 2);
    }
    for (const auto& op : g.opsOf(RecordingGraphics::Kind::Text))
        EXPECT_EQ(op.font, police());

    // The running height: 0 and the rows' start on each page, one step per row.
    EXPECT_EQ(hauteurs, QVector<int>({0, debut, debut + pas, debut + 2 * pas, debut + 3 * pas, 0, debut,
                                      debut + pas, debut + 2 * pas, debut + 3 * pas}));
    // The height given back is the one after the last row, where a fourth row would have stood.
    EXPECT_EQ(r.hauteur, debut + 3 * pas);
}

TEST(PagesAnagrammes, WithoutCluesOrAnswers)
{
    // The height callback is left out here; dessinerPages can be called without it.
    Enregistreur g(595, 842);
    ParametresPages p{QString(), police(), false, false};
    const ResultatPages r = dessinerPages(g, lignes(2, false), p);
    EXPECT_EQ(r.pages, 1);
    EXPECT_TRUE(g.opsOf(RecordingGraphics::Kind::PageBreak).empty());
    const QVector<Texte> t = textes(g);
    // An empty title is a single space; blanks at u + 30 with u = 255.
    ASSERT_EQ(t.size(), 5);
    // The five texts are the title, then anagram and blanks for each of the two rows, so the
    // blanks are t[2] and t[4].
    EXPECT_EQ(t[0].texte, QStringLiteral(" "));
    EXPECT_EQ(t[2].x, 285);
    EXPECT_EQ(t[4].x, 285);
    for (const Texte& x : t)
        EXPECT_FALSE(x.italique);
}

TEST(PagesAnagrammes, RowsGoOnOverFurtherPages)
{
    const double h18 = hauteurLigne(18), h12 = hauteurLigne(12);
    const int debut = static_cast<int>(std::trunc(3 * h18));
    const int pas = static_cast<int>(std::trunc(1.5 * h12));
    RecordingGraphics m;
    m.setTextFont(police());
    m.setTextSize(12);
    // Bold, as the anagrams of the puzzle pages are drawn; the descent is taken for that style.
    m.setBold(true);
    const double descente = m.textDescent();
    struct Cas {
        int hauteurPage;
        int parPage;  // rows on each page
    };
    // Rows are placed by their baseline, the fourth at debut + 3 * pas. In the first case that is
    // the very bottom of the page, so its descent would hang below and three rows stay. The second
    // page is taller by the descent rounded up, and the fourth row fits.
    const Cas cas[] = {
        {debut + 3 * pas, 3},                                   // a fourth row would end below the page
        {debut + 3 * pas + static_cast<int>(std::ceil(descente)), 4},  // its lines end on the page: it stays
        {1, 1},                                                 // the first row of a page, whatever the height
        {100000, 10},                                           // every row on one page
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.hauteurPage);
        Enregistreur g(595, c.hauteurPage);
        ParametresPages p{QStringLiteral("T"), police(), false, true};
        const ResultatPages r = dessinerPages(g, lignes(10, false), p);
        EXPECT_EQ(r.derniereLigne, 9);
        // Division rounded up: with 4 rows a page, (10 + 3) / 4 = 3 pages holding 4, 4 and 2 rows.
        const int pagesParJeu = (10 + c.parPage - 1) / c.parPage;
        // The answers take as many pages as the puzzle and come after all of the puzzle pages.
        EXPECT_EQ(r.pages, 2 * pagesParJeu);
        // Every page has the title; the answer pages hold the rows of the
        // puzzle pages, at the same heights.
        QMap<int, QStringList> anagrammes, solutions;
        QMap<int, QList<double>> yAnagrammes, ySolutions;
        for (const Texte& t : textes(g)) {
            if (t.texte == QStringLiteral("T "))
                continue;
            // The anagrams are printed again on the answer pages, so the page number is needed to
            // keep those of the puzzle alone.
            if (t.page <= pagesParJeu && t.texte.startsWith(QLatin1String("ana"))) {
                anagrammes[t.page] << t.texte;
                yAnagrammes[t.page] << t.y;
            } else if (t.texte.startsWith(QLatin1String("sol"))) {
                // Taking off the puzzle pages numbers the answer pages from 1 too, so both maps
                // can be compared page by page.
                solutions[t.page - pagesParJeu] << t.texte;
                ySolutions[t.page - pagesParJeu] << t.y;
            }
        }
        QStringList toutes;
        for (int pg = 1; pg <= pagesParJeu; ++pg) {
            SCOPED_TRACE(pg);
            // The last page holds what is left over: with 4 rows a page, page 3 has 10 - 2 * 4 =
            // 2.
            const int attendu = std::min(c.parPage, 10 - (pg - 1) * c.parPage);
            EXPECT_EQ(anagrammes[pg].size(), attendu);
            EXPECT_EQ(yAnagrammes[pg], ySolutions[pg]);
            for (const QString& a : anagrammes[pg])
                toutes << a;
            QStringList attenduesSol;
            // mid(3) drops "ana" and keeps the row number, so "ana7" calls for "sol7" in the same
            // position on the answer page.
            for (const QString& a : anagrammes[pg])
                attenduesSol << QStringLiteral("sol") + a.mid(3);
            EXPECT_EQ(solutions[pg], attenduesSol);
        }
        QStringList dix;
        for (int i = 0; i < 10; ++i)
            dix << QStringLiteral("ana%1").arg(i);
        // The pages put end to end must give the ten rows in order, so none is lost, repeated or
        // moved at a page break.
        EXPECT_EQ(toutes, dix);
        EXPECT_EQ(g.texts().count(QStringLiteral("T ")), 2 * pagesParJeu);
    }
}

TEST(PagesAnagrammes, EmptyListPrintsTheTitlesAlone)
{
    Enregistreur g(595, 842);
    ParametresPages p{QStringLiteral("Titre"), police(), true, true};
    const ResultatPages r = dessinerPages(g, {}, p);
    // The last row is an index, 9 for ten rows above, so -1 stands for no row printed.
    EXPECT_EQ(r.derniereLigne, -1);
    EXPECT_EQ(r.pages, 2);
    EXPECT_EQ(g.texts(), QStringList({"Titre ", "Titre "}));
}

TEST(PagesAnagrammes, LongCellsHoldInTheirColumnsWithoutOverlap)
{
    Enregistreur g(595, 842);
    // Two hundred underscores, each with its space: 400 characters, far wider than the 190 of the
    // blanks' column.
    const QString longue = QString(QStringLiteral("_ ")).repeated(200);
    const QString definition = QStringLiteral("une définition beaucoup trop longue pour tenir dans sa colonne "
                                              "de la page imprimée, vraiment beaucoup trop longue");
    const QString anagramme = QStringLiteral("anagrammeinterminableinterminableinterminable");
    const QString solution = QStringLiteral("solutioninterminableinterminableinterminable");
    ParametresPages p{QStringLiteral("T"), police(), true, true};
    // The short second row follows the long one, so it must find its place below all the lines
    // that the long cells took.
    dessinerPages(g, {{anagramme, longue, definition, solution}, {QStringLiteral("abc"), QStringLiteral("_ _ _ "),
                                                                   QString(), QStringLiteral("cab")}},
                  p);
    // An empty list means that the page check found nothing wrong; otherwise its entries are shown
    // one to a line.
    const QStringList d = verifpages::defauts(g);
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
    const MiseEnPage m = miseEnPage(595, true);
    QString anagramme1, tirets, solution2, anagramme2;
    // Each text is assigned to its column by its x. The exact comparison works because every
    // continued line of a cell starts at the column's own x. The anagram has the same x on both
    // pages, and there bold tells the puzzle page from the answer page.
    for (const auto& op : g.opsOf(RecordingGraphics::Kind::Text)) {
        const double droite = verifpages::boiteTexte(op).right();
        if (op.x == m.xTirets) {
            tirets += op.text;
            EXPECT_LE(droite, m.xTirets + m.largeurTirets + 1e-6);
        } else if (op.x == m.xDefinition) {
            // The clue is cut to its column, as before.
            EXPECT_NE(op.text, definition);
            EXPECT_LE(droite, m.xDefinition + m.largeurDefinition + 1e-6);
        } else if (op.x == m.xSolution) {
            solution2 += op.text;
            // A gap of 10 is kept before the next column. With a width of 595 the solution ends by
            // 380, the bold anagram by 190 and the plain one, which has the solution beside it, by
            // 210.
            EXPECT_LE(droite, m.xDefinition - 10 + 1e-6);
        } else if (op.x == m.xAnagramme && op.bold) {
            anagramme1 += op.text;
            EXPECT_LE(droite, m.xTirets - 10 + 1e-6);
        } else if (op.x == m.xAnagramme) {
            anagramme2 += op.text;
            EXPECT_LE(droite, m.xSolution - 10 + 1e-6);
        }
    }
    // Nothing of the anagram, its blanks or its solution is lost.
    EXPECT_EQ(anagramme1, anagramme + QStringLiteral("abc"));
    EXPECT_EQ(anagramme2, anagramme + QStringLiteral("abc"));
    EXPECT_EQ(solution2, solution + QStringLiteral("cab"));
    // Spaces are left out on both sides, since those at the line breaks need not be drawn. What
    // counts is the 200 underscores of the long cell and the 3 of the short one.
    EXPECT_EQ(tirets.remove(QLatin1Char(' ')), longue.left(400).remove(QLatin1Char(' ')) + QStringLiteral("___"));
}
