// The 8-bit encoders and the characters of French typography: what Mac OS
// Roman has is written as its own byte, what it lacks as its nearest
// equivalent, never as "?"; accents written as combining marks are composed.
#include <gtest/gtest.h>
#include "platform/Encodings.h"

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }
QByteArray B(const char* s) { return QByteArray(s); }
} // namespace

TEST(Encodages, TypographyHasItsOwnMacRomanBytes)
{
    const struct {
        char16_t c;
        unsigned char octet;
    } cas[] = {
        {0x2019, 0xD5}, {0x2018, 0xD4}, {0x201C, 0xD2}, {0x201D, 0xD3}, {0x00AB, 0xC7}, {0x00BB, 0xC8},
        {0x2026, 0xC9}, {0x2013, 0xD0}, {0x2014, 0xD1}, {0x00A0, 0xCA}, {0x2039, 0xDC}, {0x203A, 0xDD},
        {0x201A, 0xE2}, {0x201E, 0xE3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.c));
        EXPECT_TRUE(Encodings::representableInMacRoman(c.c));
        EXPECT_EQ(Encodings::toMacRoman(QString(QChar(c.c))), QByteArray(1, static_cast<char>(c.octet)));
        EXPECT_EQ(Encodings::fromMacRoman(QByteArray(1, static_cast<char>(c.octet))), QString(QChar(c.c)));
    }
}

TEST(Encodages, MissingTypographyIsWrittenAsItsNearestEquivalent)
{
    const struct {
        char16_t c;
        QByteArray macRoman;
        QByteArray windows1252;
    } cas[] = {
        {0x202F, B("\xCA"), B("\xA0")},   // narrow no-break space: the no-break space
        {0x2007, B("\xCA"), B("\xA0")},   // figure space
        {0x2009, B(" "), B(" ")},         // thin space
        {0x200A, B(" "), B(" ")},         // hair space
        {0x2002, B(" "), B(" ")},         // en space
        {0x2003, B(" "), B(" ")},         // em space
        {0x205F, B(" "), B(" ")},
        {0x3000, B(" "), B(" ")},
        {0x2010, B("-"), B("-")},         // hyphen
        {0x2011, B("-"), B("-")},         // non-breaking hyphen
        {0x2212, B("-"), B("-")},         // minus sign
        {0x2043, B("-"), B("-")},
        {0x2012, B("\xD0"), B("\x96")},   // figure dash: the en dash
        {0x2015, B("\xD1"), B("\x97")},   // horizontal bar: the em dash
        {0x201B, B("\xD4"), B("\x91")},
        {0x201F, B("\xD2"), B("\x93")},
        {0x02BC, B("\xD5"), B("\x92")},   // modifier letter apostrophe
        {0x2032, B("'"), B("'")},
        {0x2033, B("\""), B("\"")},
        {0x200B, B(""), B("")},           // invisible characters are left out
        {0x2060, B(""), B("")},
        {0xFEFF, B(""), B("")},
        {0x00AD, B(""), B("\xAD")},       // Windows-1252 has the soft hyphen
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.c));
        const QString texte = S(u"a") + QChar(c.c) + S(u"b");
        EXPECT_FALSE(Encodings::nearestEquivalent(c.c).isNull());
        EXPECT_EQ(Encodings::toMacRoman(texte), B("a") + c.macRoman + B("b"));
        EXPECT_EQ(Encodings::toWindows1252(texte), B("a") + c.windows1252 + B("b"));
        // The letter rule keeps the equivalent itself, which is what the
        // save writes.
        const QString garde = Encodings::withNearestEquivalents(texte);
        EXPECT_EQ(garde, Encodings::fromMacRoman(B("a") + c.macRoman + B("b")));
        EXPECT_EQ(Encodings::toMacRoman(garde), Encodings::toMacRoman(texte));
        EXPECT_FALSE(garde.contains(QLatin1Char('?')));
    }
    // A French text of the kind comes back with no "?".
    const QString phrase = S(u"\u00ab\u202fEnchant\u00e9e\u202f!\u202f\u00bb, dit l\u2019ouvre\u2011bo\u00eete "
                             u"\u2014 cinq\u2009\u2013\u2009six\u2026");
    const QString attendu =
        S(u"\u00ab\u00a0Enchant\u00e9e\u00a0!\u00a0\u00bb, dit l\u2019ouvre-bo\u00eete \u2014 cinq \u2013 six\u2026");
    EXPECT_EQ(Encodings::withNearestEquivalents(phrase), attendu);
    EXPECT_EQ(Encodings::toMacRoman(phrase), Encodings::toMacRoman(attendu));
    EXPECT_EQ(Encodings::fromMacRoman(Encodings::toMacRoman(phrase)), attendu);
}

TEST(Encodages, CombiningAccentsAreComposed)
{
    EXPECT_EQ(Encodings::toMacRoman(S(u"rivie\u0300re")), B("rivi\x8Fre"));
    EXPECT_EQ(Encodings::toMacRoman(S(u"E\u0301te\u0301")), B("\x83t\x8E"));
    EXPECT_EQ(Encodings::toWindows1252(S(u"c\u0327a")), B("\xE7" "a"));
    EXPECT_EQ(Encodings::withNearestEquivalents(S(u"e\u0301le\u0300ve")), S(u"\u00e9l\u00e8ve"));
    EXPECT_EQ(Encodings::toMacRoman(S(u"e\u0301le\u0300ve")), B("\x8El\x8Fve"));
}

TEST(Encodages, CharactersWithoutEquivalentStillBecomeTheSubstitute)
{
    EXPECT_TRUE(Encodings::nearestEquivalent(0x4E2D).isNull());
    EXPECT_TRUE(Encodings::nearestEquivalent(U'a').isNull());
    EXPECT_EQ(Encodings::toMacRoman(S(u"a\u4e2d\u03b2b")), B("a??b"));
    EXPECT_EQ(Encodings::toMacRoman(S(u"a\u4e2db"), '_'), B("a_b"));
    // A Latin letter is written as its base letter, and a combining mark
    // with no composed letter is left out.
    EXPECT_EQ(Encodings::toMacRoman(S(u"a\u0100b")), B("aAb"));
    EXPECT_EQ(Encodings::toMacRoman(S(u"q\u0303")), B("q"));
}
