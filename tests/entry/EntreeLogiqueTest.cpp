/*
 * Checks the rules of the word entry text and of the nine-column table built from it: finding and
 * inserting the separator, cleaning pasted text, swapping pairs, sorting, random keys and removing
 * rows. Text cases compare whole strings, so blank lines and final line feeds count. Table cases
 * change a small table in place, then read one column back to see the order or the content. Where
 * chance plays a part, a generator with a fixed seed makes each run repeat the last.
 */
#include <gtest/gtest.h>
#include "entry/EntreeLogique.h"
#include "platform/Random.h"
#include "platform/TextTableModel.h"

using namespace EntreeLogique;

namespace {
// Literals hold UTF-8 bytes. Some are cut in two, as in "\x80" "ab", because a hex escape would
// otherwise take the following a and b as further digits.
QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// A 9-column table filled with the given rows.
struct Table : TextTableModel {
    // Rows may be shorter than nine cells: the random key test gives three and still reads column
    // 6 afterwards.
    explicit Table(const QVector<QStringList>& lignes) : TextTableModel(9) { setAllRows(lignes); }
};
QStringList colonne(const TextTableModel& t, int c)
{
    QStringList r;
    for (int i = 0; i < t.rows(); ++i)
        r << t.cell(i, c);
    return r;
}
}  // namespace

// The position is the separator's index plus one, so 0 is free to mean "none". The swap is offered
// from position 4: "ab --> x" gives 3 and no offer, "abc --> x" gives 4 and an offer. The spaces
// belong to the separator, so "chat-->animal" has none.
TEST(EntreeLogique, SeparatorPositionAndSwapOffer)
{
    struct Cas {
        const char* texte;
        int position;
        bool offert;
    } cas[] = {
        {"", 0, false},
        {"chat", 0, false},
        {" --> ", 1, false},
        {"ab --> x", 3, false},
        {"ab --> x\nabcdef --> y", 3, false},  // only the first separator counts
        {"abc --> x", 4, true},
        {"chat-->animal", 0, false},
        {"\xF0\x9F\x98\x80" "ab --> x", 4, true},  // a character outside the BMP counts once
    };
    for (const auto& c : cas) {
        EXPECT_EQ(positionSeparateur(S(c.texte)), c.position) << c.texte;
        EXPECT_EQ(echangeOffert(S(c.texte)), c.offert) << c.texte;
    }
}

// The count is the line feeds plus one: an empty field has 1 line and "a\nb\n" has 3. Only
// etiquetteLignes has a singular; the other two labels keep the plural even for 1.
TEST(EntreeLogique, LineCountsAndLabels)
{
    EXPECT_EQ(lignesDuChamp(QString()), 1);
    EXPECT_EQ(lignesDuChamp(S("une ligne assez longue")), 1);
    EXPECT_EQ(lignesDuChamp(S("a\nb")), 2);
    EXPECT_EQ(lignesDuChamp(S("a\nb\n")), 3);
    EXPECT_EQ(etiquetteLignes(1), S("1 ligne"));
    EXPECT_EQ(etiquetteLignes(2), S("2 lignes"));
    EXPECT_EQ(etiquetteLignesPluriel(1), S("1 lignes"));
    EXPECT_EQ(etiquetteMots(1), S("1 mots"));
    EXPECT_EQ(etiquetteMots(0), S("0 mots"));
}

TEST(EntreeLogique, TabInsertsSeparatorAtTheInsertionPoint)
{
    int pos = -1;
    EXPECT_EQ(insererSeparateur(S("chat"), 4, &pos), S("chat --> "));
    // The new insertion point lies after the five characters of the separator: 4 + 5 = 9.
    EXPECT_EQ(pos, 9);
    EXPECT_EQ(insererSeparateur(QString(), 0, &pos), S(" --> "));
    EXPECT_EQ(pos, 5);
    // The space already before the insertion point stays, hence two spaces before the arrow.
    EXPECT_EQ(insererSeparateur(S("le chat dort"), 3, &pos), S("le  --> chat dort"));
    // Positions count characters: after the emoji is position 1.
    EXPECT_EQ(insererSeparateur(S("\xF0\x9F\x98\x80x"), 1, &pos), S("\xF0\x9F\x98\x80 --> x"));
    // 1 + 5 = 6 in characters, although the emoji takes two UTF-16 units in the QString.
    EXPECT_EQ(pos, 6);
    // A position past the end is the end.
    EXPECT_EQ(insererSeparateur(S("ab"), 99, &pos), S("ab --> "));
}

TEST(EntreeLogique, PastedTextIsNormalised)
{
    EXPECT_EQ(texteColle(S("chat\tanimal\r\nchien\tami")), S("chat --> animal\nchien --> ami"));
    EXPECT_EQ(texteColle(S("un\rdeux\rtrois")), S("un\ndeux\ntrois"));
    EXPECT_EQ(texteColle(S("a\r\n\r\nb")), S("a\n\nb"));  // a CR LF never gives two line ends
    // Only CR followed by LF is a pair; in the reverse order each one ends a line, which leaves a
    // blank line.
    EXPECT_EQ(texteColle(S("a\n\rb")), S("a\n\nb"));
}

TEST(EntreeLogique, CopyBackWritesWordSeparatorClueAndLineFeed)
{
    // Only columns 0 and 3 reach the text. A clue equal to its word is written all the same.
    const Table t({{"chat", "04", "CHAT", "animal"}, {"cheval", "06", "CHEVAL", "cheval"}});
    EXPECT_EQ(texteDepuisTable(t), S("chat --> animal\ncheval --> cheval\n"));
    EXPECT_EQ(texteDepuisTable(TextTableModel(9)), QString());
}

// A swap cuts at the first separator, so the word moves behind the whole clue, even one that holds
// another separator. Rewriting drops blank lines and ends each line with a line feed. A text of
// one line comes back untouched with reecrit false, even under Toujours, while normalise keeps
// blank lines and only unifies the line ends.
TEST(EntreeLogique, SwappingPairs)
{
    Random r(1);
    struct Cas {
        const char* texte;
        const char* normalise;
        const char* resultat;
        bool reecrit;
    } cas[] = {
        {"chat --> animal\n\ncheval", "chat --> animal\n\ncheval", "animal --> chat\ncheval\n", true},
        {"chat --> animal", "chat --> animal", "chat --> animal", false},
        {"chat --> animal --> f\xC3\xA9lin\nx", "chat --> animal --> f\xC3\xA9lin\nx",
         "animal --> f\xC3\xA9lin --> chat\nx\n", true},
        {"a --> b\rc --> d", "a --> b\nc --> d", "b --> a\nd --> c\n", true},
        {"", "", "", false},
    };
    for (const auto& c : cas) {
        const ResultatEchange e = echangerPaires(S(c.texte), Echange::Toujours, r);
        EXPECT_EQ(e.normalise, S(c.normalise)) << c.texte;
        EXPECT_EQ(e.texte, S(c.resultat)) << c.texte;
        EXPECT_EQ(e.reecrit, c.reecrit) << c.texte;
    }
}

TEST(EntreeLogique, RandomSwapDrawsOncePerLineWithSeparator)
{
    QStringList lignes;
    for (int i = 0; i < 200; ++i)
        lignes << QStringLiteral("mot%1 --> def%1").arg(i);
    lignes.insert(50, QStringLiteral("sans separateur"));
    // Both generators share a seed, so controle replays the draws made inside echangerPaires. One
    // extra draw, for instance on the line without separator, would shift every later expectation.
    Random tirage(42), controle(42);
    const ResultatEchange e = echangerPaires(lignes.join(QLatin1Char('\n')), Echange::AuHasard, tirage);
    // The rewritten text ends with a line feed, which would otherwise add an empty 202nd part.
    const QStringList sortie = e.texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(sortie.size(), 201);
    int echanges = 0;
    // Number of the pair, which falls one behind i after the inserted line: at i = 51, k is 50.
    int k = 0;
    for (int i = 0; i < sortie.size(); ++i) {
        if (i == 50) {
            EXPECT_EQ(sortie[i], QStringLiteral("sans separateur"));
            continue;
        }
        const bool attendu = controle.number() > 0.5;
        const QString a = QStringLiteral("mot%1 --> def%1").arg(k), b = QStringLiteral("def%1 --> mot%1").arg(k);
        EXPECT_EQ(sortie[i], attendu ? b : a);
        echanges += attendu;
        ++k;
    }
    EXPECT_GT(echanges, 60);
    EXPECT_LT(echanges, 140);
}

TEST(EntreeLogique, SortsCompareTheirKeyColumnAsText)
{
    // word, length key, letters A-Z, clue; column 6 random key.
    Table t({
        {"z\xC3\xA8" "bre", "05", "ZEBRE", "", "", "", "B"},
        {"Arbre", "05", "ARBRE", "", "", "", "C"},
        {"\xC3\xA9t\xC3\xA9", "03", "ETE", "", "", "", "A"},
        {"porte-monnaie", "12", "PORTEMONNAIE", "", "", "", "D"},
        {"abricotier", "10", "ABRICOTIER", "", "", "", "E"},
        {"crocodile", "09", "CROCODILE", "", "", "", "F"},
    });
    // The key is the letters column, not the word, so "été" sorts as ETE, between CROCODILE and
    // PORTEMONNAIE.
    trier(t, Tri::Alpha);
    EXPECT_EQ(colonne(t, 2), (QStringList{"ABRICOTIER", "ARBRE", "CROCODILE", "ETE", "PORTEMONNAIE", "ZEBRE"}));
    trier(t, Tri::AlphaInv);
    EXPECT_EQ(colonne(t, 2).first(), QStringLiteral("ZEBRE"));
    // Longest first. Comparing as text works because the lengths are padded to two digits: "09"
    // comes before "10", whereas "9" would come after it.
    trier(t, Tri::Long);
    EXPECT_EQ(colonne(t, 1), (QStringList{"12", "10", "09", "05", "05", "03"}));
    trier(t, Tri::LongInv);
    EXPECT_EQ(colonne(t, 1), (QStringList{"03", "05", "05", "09", "10", "12"}));
    trier(t, Tri::Hasard);
    EXPECT_EQ(colonne(t, 6), (QStringList{"A", "B", "C", "D", "E", "F"}));
}

// Reversing an ascending sort would give quatre, deux, un for the equal keys; the descending sort
// must keep their table order too.
TEST(EntreeLogique, EqualKeysKeepTheirOrder)
{
    Table t({{"un", "04"}, {"deux", "04"}, {"trois", "05"}, {"quatre", "04"}});
    trier(t, Tri::Long);
    EXPECT_EQ(colonne(t, 0), (QStringList{"trois", "un", "deux", "quatre"}));
}

TEST(EntreeLogique, RandomKeysAreThreeCapitals)
{
    Random r(7);
    Table t(QVector<QStringList>(500, QStringList{"mot", "03", "MOT"}));
    tirerClesHasard(t, r);
    QSet<QChar> lettres;
    for (int i = 0; i < t.rows(); ++i) {
        const QString k = t.cell(i, 6);
        ASSERT_EQ(k.size(), 3);
        for (QChar c : k) {
            ASSERT_GE(c, QLatin1Char('A'));
            ASSERT_LE(c, QLatin1Char('Z'));
            lettres.insert(c);
        }
        EXPECT_EQ(t.cell(i, 0), QStringLiteral("mot"));
    }
    // 500 rows of three letters make 1500 draws, enough for each of the 26 capitals to turn up.
    EXPECT_EQ(lettres.size(), 26);
    const QString avant = t.cell(0, 6) + t.cell(1, 6) + t.cell(2, 6);
    // The same generator carries on, so a second call must replace the existing keys with new
    // ones.
    tirerClesHasard(t, r);
    EXPECT_NE(t.cell(0, 6) + t.cell(1, 6) + t.cell(2, 6), avant);
}

// Values on both sides of each limit: removal is open from 6 to 400 inclusive, the table from 4,
// and still at 401.
TEST(EntreeLogique, Gates)
{
    struct Cas {
        int n;
        bool suppression, table;
    } cas[] = {{0, false, false}, {3, false, false}, {4, false, true}, {5, false, true},
               {6, true, true},   {400, true, true},  {401, false, true}};
    for (const auto& c : cas) {
        EXPECT_EQ(porteSuppression(c.n), c.suppression) << c.n;
        EXPECT_EQ(porteTable(c.n), c.table) << c.n;
    }
}

TEST(EntreeLogique, LetterTotalAndRowRemoval)
{
    Table t({{"chat", "04", "CHAT"},
                                {"\xC3\xA9l\xC3\xA9phant", "08", "ELEPHANT"},
                                {"c\xC5\x93ur", "04", "COEUR"},
                                {"porte-monnaie", "12", "PORTEMONNAIE"}});
    // 4 + 8 + 5 + 12: the letters column is measured. Adding up the length keys would give 28, as
    // "cœur" has key 04 but five letters in COEUR.
    EXPECT_EQ(totalLettres(t), 29);
    Table u({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}});
    // Indexes refer to the table before the call, in any order; 99 and -1 are skipped and not
    // counted. Rows 2, 3 and 4 go, leaving a, b and f.
    EXPECT_EQ(supprimerLignes(u, {4, 2, 3, 99, -1}), 3);
    EXPECT_EQ(colonne(u, 0), (QStringList{"a", "b", "f"}));
    EXPECT_EQ(supprimerLignes(u, {}), 0);
    EXPECT_EQ(u.rows(), 3);
}

TEST(EntreeLogique, ClueColumnsAndWidths)
{
    EXPECT_EQ(colonneDefinitions(0), 3);
    EXPECT_EQ(colonneDefinitions(1), 7);
    EXPECT_EQ(colonneDefinitions(2), 8);
    // A choice outside the three clue sets gives column 0.
    EXPECT_EQ(colonneDefinitions(-1), 0);
    // One entry per column, nine in all: the chosen clue column gets 70% and the other clue
    // columns 0%.
    EXPECT_EQ(largeursColonnes(3), S("30%,32,0%,70%,0%,0%,0%,0%,0%"));
    EXPECT_EQ(largeursColonnes(7), S("30%,32,0%,0%,0%,0%,0%,70%,0%"));
    EXPECT_EQ(largeursColonnes(8), S("30%,32,0%,0%,0%,0%,0%,0%,70%"));
}
