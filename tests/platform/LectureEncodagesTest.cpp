// Plain text from other systems: which encoding wrote bytes that carry no
// mark of it. ISO-8859-15 is told from Windows-1252 and Mac OS Roman by the
// few bytes it reads otherwise, without taking a text of either for it;
// UTF-16 without its byte-order mark by its zero bytes.
#include <gtest/gtest.h>
#include "platform/Encodings.h"
#include "support/ParIconv.h"

using Encodings::EightBitEncoding;
using Encodings::Utf16ByteOrder;

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

const char* nom(EightBitEncoding e)
{
    switch (e) {
    case EightBitEncoding::Windows1252: return "Windows-1252";
    case EightBitEncoding::MacRoman: return "Mac OS Roman";
    case EightBitEncoding::Latin9: return "ISO-8859-15";
    }
    return "";
}
} // namespace

TEST(LectureEncodages, Latin9HasEveryByteAsGlibcReadsIt)
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray octet(1, static_cast<char>(b));
        const QString c = Encodings::fromLatin9(octet);
        ASSERT_EQ(c.size(), 1) << b;
        EXPECT_EQ(testsupport::parIconv(c, "ISO-8859-15"), octet) << b;
    }
    EXPECT_EQ(Encodings::fromLatin9(QByteArray("\xA4\xA6\xA8\xB4\xB8\xBC\xBD\xBE")),
              S(u"\u20ac\u0160\u0161\u017d\u017e\u0152\u0153\u0178"));
}

TEST(LectureEncodages, Latin9IsToldByItsOwnLetters)
{
    // œ and Œ inside words, € apart from letters, Ÿ in capitals.
    const QByteArray latin9[] = {
        "c\xBDur",
        "\xBDuvre \xBDil",
        "C\xBCUR",
        "\xBCuvre",
        "c\xBDur s\xBDur \xBDuvre b\xBDuf v\xBDu \xE9l\xE8ve",
        "12,50 \xA4",
        "L'HA\xBE-LES-ROSES",
        "\xA6koda, c\xBDur",
    };
    for (const QByteArray& b : latin9)
        EXPECT_STREQ(nom(Encodings::likelyEightBitEncoding(b)), "ISO-8859-15") << b.toHex().constData();
}

TEST(LectureEncodages, WindowsAndMacTextsReadAsTheyAlwaysHave)
{
    // Fractions beside digits, the acute accent as an apostrophe, Mac OS
    // Roman's æ, Ω and º (ISO-8859-15's Ÿ, œ and Œ), and any text with a byte
    // of 0x80 to 0x9F, which ISO-8859-15 lacks: read as likelyMacRoman says.
    const struct {
        QByteArray octets;
        const char* attendu;   // null: whatever likelyMacRoman says
    } cas[] = {
        {"l\xB4\xE9t\xE9", "Windows-1252"},
        {"aujourd\xB4hui", "Windows-1252"},
        {"caf\xE9 \x9C" "uvre", "Windows-1252"},
        {"ch\xE2teau", "Windows-1252"},
        {"plain ASCII text", "Windows-1252"},
        {"", "Windows-1252"},
        {"ch\x89teau", "Mac OS Roman"},
        {"c\xCFur", "Mac OS Roman"},
        {"c\xBE" "cum, L\xBEtitia", "Mac OS Roman"},
        {"FOR\xE6T", "Mac OS Roman"},
        {"\xC7\xCAmaison\xCA\xC8", "Mac OS Roman"},
        {"1\xBD litre", nullptr},
        {"\xBD litre", nullptr},
        {"3\xBC d'heure, \xBE", nullptr},
        {"c\x9C" "ur et 1\xBD litre", nullptr},
        {"c\xBDur \x80", nullptr},
    };
    for (const auto& c : cas) {
        const char* avant = Encodings::likelyMacRoman(c.octets) ? "Mac OS Roman" : "Windows-1252";
        if (c.attendu) {
            ASSERT_STREQ(avant, c.attendu) << c.octets.toHex().constData();
        }
        EXPECT_STREQ(nom(Encodings::likelyEightBitEncoding(c.octets)), avant) << c.octets.toHex().constData();
    }
}

TEST(LectureEncodages, Utf16IsToldByItsZeroBytes)
{
    const struct {
        QByteArray octets;
        Utf16ByteOrder attendu;
    } cas[] = {
        {QByteArray("a\0b\0", 4), Utf16ByteOrder::LittleEndian},
        {QByteArray("a\0", 2), Utf16ByteOrder::None},   // a zero byte that ends the bytes is no evidence
        {QByteArray("\0a", 2), Utf16ByteOrder::BigEndian},
        {QByteArray("\xE9\0l\0\xE8\0v\0e\0", 10), Utf16ByteOrder::LittleEndian},
        {QByteArray("\x03\xA0\x03\xBB\0 \x03\xAC", 8), Utf16ByteOrder::BigEndian},   // Πλ ά
        {QByteArray("a\0b", 3), Utf16ByteOrder::None},                                // an odd count
        {QByteArray("\0\0", 2), Utf16ByteOrder::None},                                // zeros on both sides
        {QByteArray("a\0\0b", 4), Utf16ByteOrder::None},
        {QByteArray("\x3D\xD8" "a\0", 4), Utf16ByteOrder::None},                       // a lone surrogate
        {QByteArray("\x3D\xD8\x0A\xDE \0a\0", 8), Utf16ByteOrder::LittleEndian},      // 😊 a, paired
        {QByteArray("\0 \xDE\x0A", 4), Utf16ByteOrder::None},                         // a lone low surrogate
        {QByteArray("ab"), Utf16ByteOrder::None},
        {QByteArray(100, 'a') + QByteArray(1, '\0') + QByteArray(99, 'b'), Utf16ByteOrder::None},   // a lone zero byte
        {QByteArray(61, 'a') + QByteArray(1, '\0') + QByteArray(2, 'b'), Utf16ByteOrder::LittleEndian},
        {QByteArray("caf\xC3\xA9"), Utf16ByteOrder::None},
        {QByteArray(), Utf16ByteOrder::None},
    };
    for (const auto& c : cas)
        EXPECT_EQ(static_cast<int>(Encodings::likelyUtf16(c.octets)), static_cast<int>(c.attendu))
            << c.octets.toHex().constData();
}
