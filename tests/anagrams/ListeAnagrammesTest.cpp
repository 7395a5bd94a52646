// The anagram list: built from the word table, reshuffled, rows deleted, and
// copied as text.
#include <gtest/gtest.h>
#include <QFont>
#include <algorithm>
#include "anagrams/ListeAnagrammes.h"
#include "entry/LigneMots.h"
#include "platform/Random.h"

using namespace Anagrammes;

namespace {
// Reads up to the terminating zero, so it also takes the char16_t pointers held in the tables of
// cases, where QStringLiteral would need a literal.
QString S(const char16_t* s) { return QString::fromUtf16(s); }

// Puts the letters in order, so that two texts compare equal exactly when they hold the same
// letters the same number of times: "chat" and "tach" both give "acht". The copy is sorted, not
// the caller's text.
QString trie(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// A word table filled as the word-entry window fills it.
void remplir(TextTableModel& table, const QVector<QPair<QString, QString>>& mots)
{
    // The fixed seed gives the same random anagrams on each run; one generator serves all the rows
    // in turn.
    Random rnd(7);
    for (const auto& m : mots)
        table.addRow(Services::ConstruireLigneMots(m.first, m.second, rnd));
}

QStringList colonne(const QVector<QStringList>& lignes, int c)
{
    // value(c) gives an empty text for a row that is too short, so a missing cell shows up as a
    // failed comparison and not as an index out of range.
    QStringList out;
    for (const QStringList& l : lignes)
        out << l.value(c);
    return out;
}
}  // namespace

TEST(ListeAnagrammes, OneRowPerWordInTableOrderWithCluesOnlyWhereTheyDiffer)
{
    TextTableModel table(Services::kNbColonnesMots);
    remplir(table, {{QStringLiteral("chat"), QStringLiteral("chat")},
                    {QStringLiteral("Lune"), QStringLiteral("lune")},
                    {QStringLiteral("arbre"), S(u"Végétal ligneux")}});
    // A generator apart from the one in remplir, with another seed. The equality with the table's
    // cell below thus shows that the anagram was read from the table and not drawn again.
    Random rnd(1);
    const ListeConstruite l = construireListe(table, 3, kTypeAleatoire, rnd);
    // Stops the test here on a wrong count, since the loop below indexes three rows.
    ASSERT_EQ(l.lignes.size(), 3);
    EXPECT_TRUE(l.vraiesDefinitions);
    EXPECT_EQ(colonne(l.lignes, kColSolution), QStringList({"chat", "Lune", "arbre"}));
    EXPECT_EQ(colonne(l.lignes, kColDefinition), QStringList({"", "", S(u"Végétal ligneux")}));
    // Each letter gives an underscore and a space, the last one too: four letters make eight
    // characters.
    EXPECT_EQ(colonne(l.lignes, kColTirets), QStringList({"_ _ _ _ ", "_ _ _ _ ", "_ _ _ _ _ "}));
    // The anagram is the word table's random anagram.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(l.lignes[r][kColAnagramme], table.cell(r, Services::kColAnagrammeHasard));
        // The anagram is in small letters even where the word has a capital: "Lune" must be
        // lowered before both sides sort to "elnu".
        EXPECT_EQ(trie(l.lignes[r][kColAnagramme]), trie(l.lignes[r][kColSolution].toLower()));
    }
}

TEST(ListeAnagrammes, WhetherTheListHasClues)
{
    struct Cas {
        const char16_t* mot;
        const char16_t* definition;
        bool differe;
    };
    const Cas cas[] = {
        {u"chat", u"chat", false},
        {u"Été", u"été", false},          // letter case only, accents too
        {u"chat", u"chat ", true},        // nothing is trimmed
        {u"chat", u"", true},             // an empty clue differs
        {u"chat", u"félin", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(S(c.mot).toStdString() + " / " + S(c.definition).toStdString());
        // The rule is checked twice: directly, then through a table of one word, where the flag of
        // the whole list comes down to that single row.
        EXPECT_EQ(definitionDiffere(S(c.mot), S(c.definition)), c.differe);
        TextTableModel table(Services::kNbColonnesMots);
        remplir(table, {{S(c.mot), S(c.definition)}});
        Random rnd(1);
        const ListeConstruite l = construireListe(table, 1, kTypeAleatoire, rnd);
        // For the empty clue the cell is empty either way, so the flag above is what tells that
        // case from a clue equal to its word.
        EXPECT_EQ(l.vraiesDefinitions, c.differe);
        // A clue cell holds the clue only when it differs (an empty clue stays empty).
        EXPECT_EQ(l.lignes[0][kColDefinition], c.differe ? S(c.definition) : QString());
    }
}

TEST(ListeAnagrammes, AlphabeticalAnagramsAndBlanks)
{
    TextTableModel table(Services::kNbColonnesMots);
    remplir(table, {{QStringLiteral("tach"), QStringLiteral("tach")},
                    {QStringLiteral("porte-avion"), QStringLiteral("x")},
                    {QStringLiteral("aaaa"), QStringLiteral("aaaa")}});
    Random rnd(1);
    const ListeConstruite l = construireListe(table, 3, kTypeAlphabetique, rnd);
    // The sort goes by character code, which puts the hyphen of "porte-avion" before the letters.
    // The blanks below follow the word instead: five underscores, the hyphen in its place, five
    // underscores.
    EXPECT_EQ(colonne(l.lignes, kColAnagramme), QStringList({"acht", "-aeinooprtv", "aaaa"}));
    EXPECT_EQ(l.lignes[1][kColTirets], QStringLiteral("_ _ _ _ _ - _ _ _ _ _ "));
    EXPECT_EQ(l.lignes[0][kColTirets], QStringLiteral("_ _ _ _ "));
}

TEST(ListeAnagrammes, CountHeldWithinTheTable)
{
    TextTableModel table(Services::kNbColonnesMots);
    remplir(table, {{QStringLiteral("un"), QString()}, {QStringLiteral("deux"), QString()}});
    // The number asked for is held between 0 and the table's two rows: 5 gives 2, and -3 gives 0.
    const struct {
        int nb;
        int lignes;
    } cas[] = {{0, 0}, {1, 1}, {2, 2}, {5, 2}, {-3, 0}};
    for (const auto& c : cas) {
        Random rnd(1);
        const ListeConstruite l = construireListe(table, c.nb, kTypeAleatoire, rnd);
        EXPECT_EQ(l.lignes.size(), c.lignes) << c.nb;
        // Both words have an empty clue, which counts as differing. The flag is still false for a
        // list of no rows, so it depends on the rows listed and not on the whole table.
        if (c.lignes == 0) {
            EXPECT_FALSE(l.vraiesDefinitions);
        }
    }
    // An empty table gives an empty list without clues.
    TextTableModel vide(Services::kNbColonnesMots);
    Random rnd(1);
    EXPECT_TRUE(construireListe(vide, 4, kTypeAleatoire, rnd).lignes.isEmpty());
}

TEST(ListeAnagrammes, MissingAnagramCellIsComputedFromTheWord)
{
    // A table made without its anagram columns.
    TextTableModel table(Services::kNbColonnesMots);
    // The word stands in cells 0 and 3 with two empty cells between them, and no anagram is given,
    // so both kinds of list have to make their own.
    table.addRow({QStringLiteral("Chat"), {}, {}, QStringLiteral("Chat")});
    Random a(3), b(3);
    EXPECT_EQ(construireListe(table, 1, kTypeAlphabetique, a).lignes[0][kColAnagramme], QStringLiteral("acht"));
    const QString hasard = construireListe(table, 1, kTypeAleatoire, b).lignes[0][kColAnagramme];
    // The order of a random anagram depends on the draw, so its letters alone are compared. They
    // come out in small letters although the word is "Chat".
    EXPECT_EQ(trie(hasard), trie(QStringLiteral("chat")));
}

TEST(ListeAnagrammes, ReshuffleChangesOnlyTheListedRows)
{
    TableAnagrammes liste;
    for (const char* m : {"abcdefgh", "ijklmnop", "qrstuvwx", "zzzz", "yzabcdef"})
        liste.addRow({QString::fromLatin1(m), QStringLiteral("t"), QStringLiteral("d"), QString::fromLatin1(m)});
    // Copy taken before the shuffle, against which each cell is compared afterwards.
    const QVector<QStringList> avant = liste.allRows();
    // Of the five numbers asked for, 9 and -1 lie outside rows 0 to 4 and 1 is given twice, which
    // leaves rows 1 and 3. Row 3 is counted although "zzzz" has no other order.
    Random rnd(11);
    // Rows outside the list and repeated rows are ignored.
    EXPECT_EQ(melangerLignes(liste, {3, 1, 1, 9, -1}, rnd), 2);
    for (int r = 0; r < liste.rows(); ++r) {
        // The loop starts after the anagram, the first column: blanks, clue and solution must stay
        // as they were in each row, the shuffled ones included.
        for (int c = kColTirets; c < kNbColonnes; ++c)
            EXPECT_EQ(liste.cell(r, c), avant[r][c]);
        EXPECT_EQ(trie(liste.cell(r, kColAnagramme)), trie(avant[r][kColAnagramme]));
        if (r != 1) {
            EXPECT_EQ(liste.cell(r, kColAnagramme), avant[r][kColAnagramme]) << r;
        }
    }
    // Eight distinct letters: a new order (with this seed).
    EXPECT_NE(liste.cell(1, kColAnagramme), avant[1][kColAnagramme]);
    // Letters all alike keep their anagram.
    EXPECT_EQ(liste.cell(3, kColAnagramme), QStringLiteral("zzzz"));
}

TEST(ListeAnagrammes, DeletingKeepsTheOtherRowsInOrder)
{
    TableAnagrammes liste;
    for (int i = 0; i < 7; ++i)
        liste.addRow({QString::number(i), {}, {}, QString::number(i)});
    // The numbers mean the rows as they stood before the call. Rows 1, 2 and 5 go, the repeated 2
    // and the absent 40 count for nothing, hence 3. Deleting upwards without allowing for the
    // shift would take "3" in place of "2".
    EXPECT_EQ(supprimerLignes(liste, {5, 1, 2, 2, 40}), 3);
    EXPECT_EQ(colonne(liste.allRows(), kColSolution), QStringList({"0", "3", "4", "6"}));
    EXPECT_EQ(supprimerLignes(liste, {0, 1, 2, 3}), 4);
    EXPECT_EQ(liste.rows(), 0);
    EXPECT_EQ(supprimerLignes(liste, {0}), 0);
}

// A line holds the anagram and the blanks, then the clue when asked for, parted by tabs and closed
// by a line feed. The solution is not copied.
TEST(ListeAnagrammes, CopiedText)
{
    const QVector<QStringList> lignes = {{"tach", "_ _ _ _ ", "", "chat"},
                                         {"neul", "_ _ _ _ ", S(u"Satellite"), "lune"}};
    struct Cas {
        QVector<QStringList> lignes;
        bool definitions;
        QString texte;
    };
    const Cas cas[] = {
        {lignes, false, QStringLiteral("tach\t_ _ _ _ \nneul\t_ _ _ _ \n")},
        // An empty clue still gives its field: the line ends with a tab.
        {lignes, true, QStringLiteral("tach\t_ _ _ _ \t\nneul\t_ _ _ _ \tSatellite\n")},
        {{}, true, QString()},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(texteCopie(c.lignes, c.definitions), c.texte);
}

TEST(ListeAnagrammes, ColumnWidthsAndHeadings)
{
    // The first text has no share for the solution; the complete one adds it, and its four shares
    // then make 100: 30 + 0 + 40 + 30 with clues, 50 + 0 + 0 + 50 without.
    EXPECT_EQ(largeursColonnes(true), QStringLiteral("30%,0%,40%"));
    EXPECT_EQ(largeursColonnes(false), QStringLiteral("50%,0%,0%"));
    EXPECT_EQ(largeursCompletes(true), QStringLiteral("30%,0%,40%,30%"));
    EXPECT_EQ(largeursCompletes(false), QStringLiteral("50%,0%,0%,50%"));
    TableAnagrammes t;
    EXPECT_EQ(t.columns(), 4);
    QStringList h;
    for (int c = 0; c < 4; ++c)
        h << t.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(h, QStringList({"Anagramme", " ", S(u"Définition"), "Solution"}));
}

TEST(ListeAnagrammes, OnlyTheSolutionColumnIsItalicAndKeepsTheViewsFont)
{
    TableAnagrammes t;
    t.addRow({"a", "b", "c", "d"});
    QFont vue(QStringLiteral("DejaVu Serif"));
    vue.setPixelSize(17);
    for (int c = 0; c < 4; ++c) {
        const QVariant v = t.data(t.index(0, c), Qt::FontRole);
        // An invalid value leaves the view to draw the cell in its own font.
        if (c != kColSolution) {
            EXPECT_FALSE(v.isValid()) << c;
            continue;
        }
        // resolve takes from the view's font each attribute that the cell's font does not set
        // itself. Family and size therefore come through as long as the model sets nothing but the
        // italic.
        const QFont f = v.value<QFont>().resolve(vue);
        EXPECT_TRUE(f.italic());
        EXPECT_EQ(f.family(), vue.family());
        EXPECT_EQ(f.pixelSize(), 17);
    }
}
