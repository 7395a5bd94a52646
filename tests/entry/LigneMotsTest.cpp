/*
 * Checks how text becomes rows of the word table, from one word up to a whole text. A line is
 * split into word and clue, words that are too short are left out, and each remaining word is
 * built into a row of nine columns. Copying keeps the lines in order and counts them all, blank
 * ones included, while extraction counts the distinct words it keeps. That count, not the number
 * of rows, is what the gate to the grids looks at. Rows are then ordered by a length key compared
 * as text, which is why the key is padded with zeros.
 */
#include <gtest/gtest.h>
#include "entry/LigneMots.h"
#include "platform/Random.h"
#include <algorithm>

using namespace Services;

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

// Takes its own copy, so the caller's string keeps its order.
QString trie(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

QStringList motsDe(const QVector<QStringList>& lignes)
{
    QStringList mots;
    for (const QStringList& l : lignes)
        mots.append(l[kColMot]);
    return mots;
}

// The sort is stable: rows with equal keys stay in the order they were entered, which the expected
// lists below rely on.
void trierPlusLonguesDAbord(QVector<QStringList>& lignes)
{
    std::stable_sort(lignes.begin(), lignes.end(), PlusLongueDAbord);
}

// None of these words occurs in the texts extracted below, so whatever is missing from the results
// was dropped for another reason.
const QString kListeDefaut = QStringLiteral("aient ait als auf aujourd aura");
} // namespace

TEST(LigneMots, RowOfAWordWithItsClue)
{
    Random rnd(5);
    const QStringList l = ConstruireLigneMots(S(u"chat"), S(u"animal domestique"), rnd);
    ASSERT_EQ(l.size(), 9);
    EXPECT_EQ(l[0], S(u"chat"));
    EXPECT_EQ(l[1], S(u"04"));
    EXPECT_EQ(l[2], S(u"CHAT"));
    EXPECT_EQ(l[3], S(u"animal domestique"));
    EXPECT_EQ(l[4], S(u"CHAT"));
    EXPECT_EQ(l[5], S(u"chat"));
    EXPECT_EQ(l[6], QString());
    // Column 7 may hold the letters in any order, so they are sorted before the comparison; column
    // 8 must already be in order.
    EXPECT_EQ(trie(l[7]), S(u"acht"));
    EXPECT_EQ(l[8], S(u"acht"));

    // The œ is two letters in column 2, giving nine, but one in column 4, giving eight. The key is
    // 08, so it follows column 4.
    const QStringList c = ConstruireLigneMots(S(u"Cœur d'Été"), S(u"Cœur d'Été"), rnd);
    EXPECT_EQ(c[0], S(u"Cœur d'Été"));
    EXPECT_EQ(c[2], S(u"COEURDETE"));
    EXPECT_EQ(c[4], S(u"CŒURDÉTÉ"));
    EXPECT_EQ(c[5], S(u"cœurdété"));
    EXPECT_EQ(c[1], S(u"08"));
    // The space and apostrophe are kept here. The order is alphabetical, not by code: é and œ come
    // before r, though their codes are higher.
    EXPECT_EQ(c[8], S(u" 'cdééœrtu"));
}

TEST(LigneMots, LengthKeysCountTheLettersOfColumnFour)
{
    Random rnd(1);
    // Only letters count: "a-b" gives 02, "123" gives 00, and porte-monnaie gives 5 + 7 = 12.
    const struct {
        const char16_t* mot;
        const char16_t* cle;
    } cas[] = {
        {u"chat", u"04"},
        {u"éléphant", u"08"},
        {u"porte-monnaie", u"12"},
        {u"pomme de terre", u"12"},
        {u"abcdefghijklmnopqrstuvwxy", u"25"},
        {u"123", u"00"},
        {u"a-b", u"02"},
        {u"Cœur", u"04"},
        {u"abcdefghi", u"09"},
        {u"abcdefghij", u"10"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ConstruireLigneMots(S(c.mot), S(c.mot), rnd)[kColCleLongueur], S(c.cle)) << S(c.mot).toStdString();
    // Keys are padded to two digits; a third digit is kept, not cut.
    EXPECT_EQ(CleLongueur(0), S(u"00"));
    EXPECT_EQ(CleLongueur(9), S(u"09"));
    EXPECT_EQ(CleLongueur(10), S(u"10"));
    EXPECT_EQ(CleLongueur(100), S(u"100"));
}

TEST(LigneMots, SplittingALine)
{
    // The separator is an arrow with one space on each side, and the first one splits the line.
    // Any further space stays with its part, so two spaces before the arrow leave "chat ". Without
    // a separator the whole line is both word and clue.
    const struct {
        const char16_t* ligne;
        const char16_t* mot;
        const char16_t* definition;
        bool separateur;
    } cas[] = {
        {u"chat --> animal domestique", u"chat", u"animal domestique", true},
        {u"abc --> x --> y", u"abc", u"x --> y", true},
        {u"chat-->animal", u"chat-->animal", u"chat-->animal", false},
        {u"chat  --> animal", u"chat ", u"animal", true},
        {u"chat -->  animal ", u"chat", u" animal ", true},
        {u" --> définition", u"", u"définition", true},
        {u"chat --> ", u"chat", u"", true},
        {u"éléphant", u"éléphant", u"éléphant", false},
        {u"", u"", u"", false},
    };
    for (const auto& c : cas) {
        const MotEtDefinition md = DecouperLigne(S(c.ligne));
        EXPECT_EQ(md.mot, S(c.mot)) << S(c.ligne).toStdString();
        EXPECT_EQ(md.definition, S(c.definition)) << S(c.ligne).toStdString();
        EXPECT_EQ(md.avecSeparateur, c.separateur);
    }
    // At least three characters are needed, letters or not. The emoji is two UTF-16 units but
    // counts once, so "a😀" is too short, while a hyphen or a final space counts.
    EXPECT_FALSE(MotAssezLong(S(u"ab")));
    EXPECT_FALSE(MotAssezLong(S(u"a😀")));
    EXPECT_TRUE(MotAssezLong(S(u"a-b")));
    EXPECT_TRUE(MotAssezLong(S(u"ab ")));
}

TEST(LigneMots, LinesOfTheText)
{
    // Empty text has no line at all, but three line feeds make four empty ones, and a final line
    // feed adds one. A lone carriage return does not split.
    EXPECT_EQ(LignesDuTexte(QString()).size(), 0);
    EXPECT_EQ(LignesDuTexte(S(u"\n\n\n")), QStringList(4, QString()));
    EXPECT_EQ(LignesDuTexte(S(u"chat\nchien\ncheval\n")).size(), 4);
    EXPECT_EQ(LignesDuTexte(S(u"chat\rchien")).size(), 1);
}

TEST(LigneMots, CopyingLines)
{
    Random rnd(2);
    LignesConstruites r = LignesParRecopie(S(u"chat --> animal\n\nab\ncheval"), rnd);
    // All four lines count, though the blank one and "ab" give no row.
    EXPECT_EQ(r.compte, 4);
    ASSERT_EQ(r.lignes.size(), 2);
    EXPECT_EQ(r.lignes[0][kColDefinition], S(u"animal"));
    EXPECT_EQ(r.lignes[1][kColDefinition], S(u"cheval"));
    trierPlusLonguesDAbord(r.lignes);
    EXPECT_EQ(motsDe(r.lignes), (QStringList{S(u"cheval"), S(u"chat")}));
    EXPECT_TRUE(CompteOuvreLesGrilles(r.compte));

    // The length of the clue does not matter: "ab" is too short and the second word is empty, so
    // two lines give no row.
    r = LignesParRecopie(S(u"ab --> une longue définition\n --> seul"), rnd);
    EXPECT_EQ(r.compte, 2);
    EXPECT_TRUE(r.lignes.isEmpty());

    r = LignesParRecopie(QString(), rnd);
    EXPECT_EQ(r.compte, 0);
    EXPECT_TRUE(r.lignes.isEmpty());

    r = LignesParRecopie(S(u"\n\n\n"), rnd);
    EXPECT_EQ(r.compte, 4);
    EXPECT_TRUE(r.lignes.isEmpty());
    // Four blank lines open the grids with an empty table, because the gate sees the count only.
    EXPECT_TRUE(CompteOuvreLesGrilles(r.compte));

    r = LignesParRecopie(S(u"un\ndeux\ntrois\nquatre\ncinq"), rnd);
    EXPECT_EQ(r.compte, 5);
    EXPECT_EQ(r.lignes.size(), 4);
}

TEST(LigneMots, CountGate)
{
    // Both ends are included: 4 and 400 open the grids, 3 and 401 do not.
    const struct {
        int compte;
        bool ouvre;
    } cas[] = {{0, false}, {1, false}, {3, false}, {4, true}, {400, true}, {401, false}};
    for (const auto& c : cas)
        EXPECT_EQ(CompteOuvreLesGrilles(c.compte), c.ouvre) << c.compte;

    Random rnd(4);
    QString texte;
    for (int i = 0; i < 401; ++i)
        texte += QStringLiteral("motnumero%1\n").arg(i);
    // The last line feed would otherwise count as a 402nd, empty line.
    texte.chop(1);
    const LignesConstruites r = LignesParRecopie(texte, rnd);
    EXPECT_EQ(r.compte, 401);
    // Copying sets no limit of its own; turning away 401 lines is left to the gate.
    EXPECT_EQ(r.lignes.size(), 401);
}

TEST(LigneMots, LengthOrderComparesKeysAsText)
{
    Random rnd(6);
    QVector<QStringList> lignes;
    for (const char16_t* mot : {u"abcdefghi", u"chat", u"abcdefghij", u"chien", u"lion"})
        lignes.append(ConstruireLigneMots(S(mot), S(mot), rnd));
    trierPlusLonguesDAbord(lignes);
    // The keys are 10, 09, 05, 04 and 04. The padding puts 09 below 10, and chat stays ahead of
    // lion because it was entered first.
    EXPECT_EQ(motsDe(lignes), (QStringList{S(u"abcdefghij"), S(u"abcdefghi"), S(u"chien"), S(u"chat"), S(u"lion")}));
    // Keys of three digits compare as text: 100 letters sort below 99.
    const QStringList cent{QString(), S(u"100")}, quatreVingtDixNeuf{QString(), S(u"99")};
    EXPECT_TRUE(PlusLongueDAbord(quatreVingtDixNeuf, cent));
}

TEST(LigneMots, ExtractingWordsFromProse)
{
    Random rnd(8);
    LignesConstruites r = LignesParExtraction(S(u"Le chat et le Chien, amis depuis 10 !\nL'été, le chat dort."), kListeDefaut, rnd);
    // The six are distinct words in order of first appearance: the second chat adds nothing, Chien
    // is put in small letters, and L' is cut from été.
    EXPECT_EQ(r.compte, 6);
    EXPECT_EQ(motsDe(r.lignes), (QStringList{S(u"chat"), S(u"chien"), S(u"amis"), S(u"depuis"), S(u"été"), S(u"dort")}));
    for (const QStringList& l : r.lignes) {
        EXPECT_EQ(l[kColDefinition], l[kColMot]);
        EXPECT_EQ(l[kColCleHasard], QString());
    }
    EXPECT_EQ(r.lignes[4][kColSansAccents], S(u"ETE"));
    EXPECT_EQ(r.lignes[4][kColCleLongueur], S(u"03"));

    r = LignesParExtraction(S(u"a b, 12 ; le le"), kListeDefaut, rnd);
    EXPECT_EQ(r.compte, 0);
    EXPECT_TRUE(r.lignes.isEmpty());

    // Every extracted word becomes a row; a run of hyphens is no word, as no
    // extracted word begins or ends with a hyphen.
    r = LignesParExtraction(S(u"--- chat"), kListeDefaut, rnd);
    ASSERT_EQ(r.compte, 1);
    EXPECT_EQ(r.lignes[0][kColMot], S(u"chat"));
}

TEST(LigneMots, BadInputMakesRowsWithoutCrashing)
{
    Random rnd(9);
    QString controles;
    // The line feed is left out because it would cut the line; the carriage return stays in.
    for (char16_t u = 1; u < 32; ++u)
        if (u != u'\n')
            controles.append(QChar(u));
    // Five lines: control characters with a null in the clue, emoji, Hebrew, unpaired surrogates
    // on both sides of the arrow, and a text direction mark.
    const QString texte = controles + S(u" --> ") + QChar(0) + S(u"x\n😀😀😀 --> emoji\nשלום --> עולם\n")
        + QChar(0xD800) + S(u"ab --> ") + QChar(0xDC00) + S(u"\n\u202Eabc");
    const LignesConstruites r = LignesParRecopie(texte, rnd);
    EXPECT_EQ(r.compte, 5);
    EXPECT_EQ(r.lignes.size(), 5);
    for (const QStringList& l : r.lignes) {
        ASSERT_EQ(l.size(), kNbColonnesMots);
        // The key is compared with the letters actually kept, so the check holds for any input: a
        // word without letters has an empty column and the key 00, yet keeps its row.
        EXPECT_EQ(l[kColCleLongueur], CleLongueur(static_cast<int>(l[kColMajuscules].size())));
    }
    EXPECT_EQ(r.lignes[1][kColMajuscules], QString());   // emoji are no letters
    EXPECT_EQ(r.lignes[1][kColSansAccents], QString());
}
