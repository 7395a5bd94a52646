#include <gtest/gtest.h>
#include "entry/FormesLettres.h"
#include "entry/Nettoyage.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include <QStringList>
#include <algorithm>
#include <iostream>

using namespace Services;

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

QString trie(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}
} // namespace

TEST(FormesLettres, LetterFormsOfTheWorkedExamples)
{
    struct Cas {
        const char16_t* mot;
        const char16_t* mode0;
        const char16_t* mode1;
        const char16_t* mode2;
    };
    const Cas cas[] = {
        {u"Cœur", u"COEUR", u"CŒUR", u"cœur"},
        {u"Noël 24", u"NOEL", u"NOËL", u"noël"},
        {u"porte-avions", u"PORTEAVIONS", u"PORTEAVIONS", u"porteavions"},
        {u"l’été", u"LETE", u"LÉTÉ", u"lété"},
        {u"l'été", u"LETE", u"LÉTÉ", u"lété"},
        {u"Ægir", u"AEGIR", u"ÆGIR", u"ægir"},
        {u"pomme de terre", u"POMMEDETERRE", u"POMMEDETERRE", u"pommedeterre"},
        {u"l‘été", u"LETE", u"LÉTÉ", u"lété"},            // every quote is dropped
        {u"a–b—c…", u"ABC", u"ABC", u"abc"},               // dashes and ellipsis too
        {u"Ÿves", u"YVES", u"ŸVES", u"ÿves"},              // a letter outside the fold table
        {u"Ýa", u"YA", u"YA", u"ya"},                      // Ý is not in Mac OS Roman: its base letter
        {u"straße", u"STRASSE", u"STRASSE", u"strasse"},
        {u"123 !?", u"", u"", u""},
        {u"÷+", u"", u"", u""},                             // symbols are no letters
        {u"3×4", u"X", u"X", u"x"},                         // but × is saved as x, a letter
        {u"😀ab", u"AB", u"AB", u"ab"},
        {u"", u"", u"", u""},
    };
    for (const Cas& c : cas) {
        const QString mot = S(c.mot);
        EXPECT_EQ(MettreEnMajuscules(mot, 0), S(c.mode0)) << mot.toStdString();
        EXPECT_EQ(MettreEnMajuscules(mot, 1), S(c.mode1)) << mot.toStdString();
        EXPECT_EQ(MettreEnMajuscules(mot, 2), S(c.mode2)) << mot.toStdString();
        // Any other mode behaves as mode 1.
        EXPECT_EQ(MettreEnMajuscules(mot, 3), S(c.mode1));
        EXPECT_EQ(MettreEnMajuscules(mot, -1), S(c.mode1));
    }
}

TEST(FormesLettres, FoldTableInBothLetterCases)
{
    const QString majuscules = S(u"ÄÅÀÃÂÁÉÊËÈÍÎÏÌÖÕÓÔÒØÜÚÛÙÇÑÆŒ");
    const QString attendu = S(u"AAAAAAEEEEIIIIOOOOOOUUUUCNAEOE");
    ASSERT_EQ(majuscules.size(), 28);
    EXPECT_EQ(MettreEnMajuscules(majuscules, 0), attendu);
    EXPECT_EQ(MettreEnMajuscules(majuscules.toLower(), 0), attendu);
    EXPECT_EQ(MettreEnMajuscules(majuscules.toLower(), 1), majuscules);
    EXPECT_EQ(MettreEnMajuscules(majuscules, 2), majuscules.toLower());
    // Mode 0 writes every Latin letter as A to Z, and drops none.
    EXPECT_EQ(MettreEnMajuscules(S(u"ÝŸÐÞŠŽ€ßĳªẞ"), 0), S(u"YYDTHSZSSIJASS"));
}

TEST(FormesLettres, LetterCountDependsOnTheMode)
{
    EXPECT_EQ(MettreEnMajuscules(S(u"Cœur"), 0).size(), 5);
    EXPECT_EQ(MettreEnMajuscules(S(u"Cœur"), 1).size(), 4);
    EXPECT_EQ(MettreEnMajuscules(S(u"Cœur"), 2).size(), 4);
    for (int mode = 0; mode <= 2; ++mode)
        EXPECT_EQ(MettreEnMajuscules(S(u"éléphant"), mode), MettreEnMajuscules(S(u"ÉLÉPHANT"), mode));
}

TEST(FormesLettres, BlankPatterns)
{
    const struct {
        const char16_t* mot;
        const char16_t* attendu;
    } cas[] = {
        {u"mot", u"_ _ _ "},
        {u"l'été", u"_ ' _ _ _ "},
        {u"l’été", u"_ ’ _ _ _ "},
        {u"Cœur", u"_ _ _ _ "},
        {u"Ægir", u"_ _ _ _ "},
        {u"a-1 b", u"_ - 1   _ "},
        {u"Ýÿ", u"_ _ "},                    // every letter is a blank
        {u"\u2068Ana\u2069", u"_ _ _ "},    // invisible marks take no place
        {u"straße", u"_ _ _ _ _ _ _ "},        // as many as the capitals: STRASSE
        {u"😀a", u"😀 _ "},
        {u"", u""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(MettreEnTirets(S(c.mot)), S(c.attendu)) << S(c.mot).toStdString();
    const QString mot = S(u"Éléphant-de-mer 42");
    const QString motif = MettreEnTirets(mot);
    EXPECT_EQ(motif.size(), 2 * mot.size());
    EXPECT_TRUE(motif.endsWith(QLatin1Char(' ')));
    // Letters of every alphabet are blanks.
    EXPECT_EQ(MettreEnTirets(S(u"Ωж")), S(u"_ _ "));
}

TEST(FormesLettres, SortedAnagrams)
{
    const struct {
        const char16_t* mot;
        const char16_t* attendu;
    } cas[] = {
        {u"chat", u"acht"},
        {u"CHAT", u"acht"},
        {u"porte-avions", u"-aeinooprstv"},
        {u"éléphant", u"aééhlnpt"},
        {u"Été", u"éét"},
        {u"L'Œuf", u"'flœu"},
        {u"a1 b", u" 1ab"},
        {u"zèbre", u"beèrz"},
        {u"😀ab", u"ab😀"},                 // a character outside the basic plane stays whole
        {u"", u""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Anagramme(S(c.mot), 2), S(c.attendu)) << S(c.mot).toStdString();
        EXPECT_EQ(Anagramme(S(c.mot), 0), S(c.attendu));
        EXPECT_EQ(Anagramme(S(c.mot), 7), S(c.attendu));
    }
}

TEST(FormesLettres, ShuffledAnagramsArePermutationsOfTheLowerCasedWord)
{
    Random rnd(7);
    const QString mot = S(u"Porte-Avions d'Été 2");
    const QString lettres = trie(Encodings::withNearestEquivalents(mot).toLower());
    bool different = false;
    for (int i = 0; i < 50; ++i) {
        const QString a = Anagramme(mot, 1, rnd);
        EXPECT_EQ(trie(a), lettres);
        different = different || a != mot.toLower();
    }
    EXPECT_TRUE(different);
    EXPECT_EQ(Anagramme(S(u"aaa"), 1, rnd), S(u"aaa"));
    EXPECT_EQ(Anagramme(QString(), 1, rnd), QString());

    // Two different letters come out in either order.
    bool ab = false, ba = false;
    for (int i = 0; i < 200 && !(ab && ba); ++i) {
        const QString a = Anagramme(S(u"AB"), 1, rnd);
        ab = ab || a == QLatin1String("ab");
        ba = ba || a == QLatin1String("ba");
    }
    EXPECT_TRUE(ab && ba);

    // The same seed gives the same shuffle.
    Random r1(99), r2(99);
    EXPECT_EQ(Anagramme(S(u"anticonstitutionnellement"), 1, r1), Anagramme(S(u"anticonstitutionnellement"), 1, r2));
}

TEST(FormesLettres, ResultsHoldNoQuestionMarkAndBadInputIsHarmless)
{
    Random rnd(3);
    QString controles;
    for (char16_t u = 0; u < 32; ++u)
        controles.append(QChar(u));
    const QString entrees[] = {
        controles,
        S(u"Ωmega"),  // Ω is in Mac OS Roman, its lower case is not
        S(u"שלום مرحبا \u200F"),
        QString(QChar(0xD800)) + S(u"ab") + QChar(0xDC00) + QChar(0xD83D),
        S(u"e\u0301 \uFEFF 👍🏽 İ"),
    };
    for (const QString& e : entrees) {
        for (const QString& r : {MettreEnMajuscules(e, 0), MettreEnMajuscules(e, 1), MettreEnMajuscules(e, 2),
                                 Anagramme(e, 1, rnd), Anagramme(e, 2, rnd), MettreEnTirets(e)})
            EXPECT_FALSE(r.contains(QLatin1Char('?'))) << r.toStdString();
        for (int mode : {0, 1, 2}) {
            for (char32_t c : MettreEnMajuscules(e, mode).toUcs4()) {
                EXPECT_TRUE(EstLettre(c)) << std::hex << unsigned(c);
                // A Latin letter of mode 0 is A to Z.
                if (mode == 0 && c < 0x250) {
                    EXPECT_TRUE(c >= U'A' && c <= U'Z') << std::hex << unsigned(c);
                }
            }
        }
        EXPECT_GE(MettreEnTirets(e).size(), MettreEnMajuscules(e, 1).size());
    }
    // Every letter of another alphabet stays, in its letter case.
    EXPECT_EQ(MettreEnMajuscules(S(u"שלום"), 1), S(u"שלום"));
    EXPECT_EQ(MettreEnMajuscules(S(u"\u0436\u0438\u0437\u043d\u044c"), 1), S(u"\u0416\u0418\u0417\u041d\u042c"));
    EXPECT_EQ(Anagramme(S(u"Ωa"), 2, rnd), S(u"aΩ"));
}

// The comparison form folds the marks of every script and the letter case;
// a word that holds another, or differs by one letter, keeps its own form.
TEST(FormesLettres, ComparableFormFoldsMarksOfEveryScriptAndCase)
{
    const struct {
        const char16_t* a;
        const char16_t* b;
        bool meme;
    } cas[] = {
        {u"Ecole", u"École", true},     {u"ÉCOLE", u"ecole", true},    {u"coeur", u"Cœur", true},
        {u"NOEL", u"Noël", true},       {u"arcenciel", u"Arc-en-ciel", true}, {u"STRASSE", u"straße", true},
        {u"Lodz", u"Łódź", true},       {u"Πλατων", u"Πλάτων", true},  {u"Αθήναι", u"Ἀθῆναι", true},
        {u"ΑΘΗΝΑΙ", u"ἀθῆναι", true},   {u"ежик", u"Ёжик", true},      {u"ЁЖИК", u"ёжик", true},
        {u"ΣΟΦΟΣ", u"σοφός", true},     {u"σοφοσ", u"σοφός", true},    {u"ᾄδω", u"αδω", true},
        {u"ᾄδω", u"ᾀδω", true},         {u"ᾌΔΩ", u"ᾄδω", true},        {u"ζῷον", u"ζωον", true},
        {u"τραγῳδία", u"τραγωδία", true}, {u"Θρᾴκη", u"Θράκη", true},  {u"ᾠδή", u"ωδή", true},
        {u"ᾨΔΗ", u"ᾠδή", true},         {u"ῼΔΗ", u"ῳδη", true},        {u"Ƀƚ", u"ƀȽ", true},         {u"Ὀδυσσεύς", u"οδυσσευς", true}, {u"ΐ", u"ι", true},
        {u"écoles", u"École", false},   {u"Πλάτωνος", u"Πλάτων", false}, {u"Ёжики", u"Ёжик", false},
        {u"ежик", u"ешик", false},      {u"Ecole", u"Ecolo", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FormeComparable(S(c.a)) == FormeComparable(S(c.b)), c.meme)
            << QString::fromUtf16(c.a).toStdString() << " / " << QString::fromUtf16(c.b).toStdString() << ": "
            << FormeComparable(S(c.a)).toStdString() << " / " << FormeComparable(S(c.b)).toStdString();
    EXPECT_EQ(FormeComparable(S(u"Ἀθῆναι")), S(u"αθηναι"));
    EXPECT_EQ(FormeComparable(S(u"ζῷον")), S(u"ζωον"));   // the iota subscript is a mark
    EXPECT_EQ(FormeComparable(S(u"ΣΟΦΟΣ")), S(u"σοφοσ"));
    EXPECT_EQ(FormeComparable(S(u"Ёжик")), S(u"ежик"));
    EXPECT_EQ(FormeComparable(S(u"Cœur")), S(u"coeur"));
    EXPECT_TRUE(FormeComparable(S(u"123 !")).isEmpty());
    EXPECT_TRUE(FormeComparable(QString()).isEmpty());
}

// Over every letter of Unicode (every code point that QChar takes for a
// letter): the letter, its capital, its small letter and its title-case
// letter give one comparison form, and the form of a form is that form.
TEST(FormesLettres, ComparableFormAlikeForEveryLetterAndItsTwins)
{
    auto texte = [](char32_t c) { return QStringView(QChar::fromUcs4(c)).toString(); };
    int lettres = 0;
    QStringList fautes;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (!QChar::isLetter(c))
            continue;
        ++lettres;
        const QString forme = FormeComparable(texte(c));
        bool faute = FormeComparable(forme) != forme;
        for (char32_t jumeau : {QChar::toUpper(c), QChar::toLower(c), QChar::toTitleCase(c)})
            if (jumeau != c && FormeComparable(texte(jumeau)) != forme)
                faute = true;
        if (faute)
            fautes << QStringLiteral("U+%1 %2").arg(uint(c), 4, 16, QLatin1Char('0')).arg(texte(c));
    }
    std::cout << "letters: " << lettres << ", folding apart from a twin or changing again: " << fautes.size()
              << "\n";
    EXPECT_GT(lettres, 100000);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << ": " << fautes.mid(0, 40).join(QStringLiteral(", ")).toStdString();
}
