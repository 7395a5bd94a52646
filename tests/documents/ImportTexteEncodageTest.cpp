// A plain-text file is read in the encoding it was written in: UTF-8,
// UTF-16 with or without its byte-order mark, Windows-1252, Mac OS Roman or
// ISO-8859-15, whatever its line ends.
#include <gtest/gtest.h>
#include <QStringList>
#include "documents/ImportTexte.h"
#include "platform/Encodings.h"
#include "support/ParIconv.h"

namespace {
using testsupport::parIconv;

QString S(const char16_t* t) { return QString::fromUtf16(t); }

// French sentences with many accents; each line is tried alone and all of
// them as one text. The second has none of the five bytes that Windows-1252
// lacks once written in Mac OS Roman (no ç, è, ê, ù), so only the letters tell.
const QStringList& phrases()
{
    static const QStringList p = {
        S(u"\u00ab\u00a0Le garçon très âgé a mangé où\u00a0?\u00a0\u00bb L\u2019œuvre du château est là, côte à côte."),
        S(u"Un été à côté du château\u00a0: l\u2019œuvre \u00ab\u00a0âgée\u00a0\u00bb de Noël, à Mâcon."),
        S(u"ÉTÉ À LA PLAGE : ÇA Y EST, LE CŒUR EN FÊTE."),
        S(u"château"),
        S(u"cœur"),
    };
    return p;
}

enum class Codage { Utf8, Windows1252, MacRoman, Latin9, Utf16LE, Utf16BE, Utf16LEBom, Utf16BEBom };
constexpr Codage kCodages[] = {Codage::Utf8,    Codage::Windows1252, Codage::MacRoman,   Codage::Latin9,
                               Codage::Utf16LE, Codage::Utf16BE,     Codage::Utf16LEBom, Codage::Utf16BEBom};

QByteArray encoder(const QString& texte, Codage c)
{
    switch (c) {
    case Codage::Utf8: return Encodings::toUtf8(texte);
    case Codage::Windows1252: return Encodings::toWindows1252(texte);
    case Codage::MacRoman: return Encodings::toMacRoman(texte);
    case Codage::Latin9: return parIconv(texte, "ISO-8859-15");
    case Codage::Utf16LE: return parIconv(texte, "UTF-16LE");
    case Codage::Utf16BE: return parIconv(texte, "UTF-16BE");
    case Codage::Utf16LEBom: return QByteArray("\xFF\xFE") + parIconv(texte, "UTF-16LE");
    case Codage::Utf16BEBom: return QByteArray("\xFE\xFF") + parIconv(texte, "UTF-16BE");
    }
    return {};
}

const char* nom(Codage c)
{
    switch (c) {
    case Codage::Utf8: return "UTF-8";
    case Codage::Windows1252: return "Windows-1252";
    case Codage::MacRoman: return "Mac OS Roman";
    case Codage::Latin9: return "ISO-8859-15";
    case Codage::Utf16LE: return "UTF-16LE";
    case Codage::Utf16BE: return "UTF-16BE";
    case Codage::Utf16LEBom: return "UTF-16LE with BOM";
    case Codage::Utf16BEBom: return "UTF-16BE with BOM";
    }
    return "";
}

// The sentences as a file in that encoding holds them: ISO-8859-15 has no
// curly apostrophe, so its files have the straight one.
QString telQueLEcrit(const QString& texte, Codage c)
{
    return c == Codage::Latin9 ? QString(texte).replace(QChar(0x2019), QLatin1Char('\'')) : texte;
}

} // namespace

TEST(ImportTexteEncodage, SameFrenchTextInEveryEncodingAndLineEnd)
{
    // Every character of the sentences exists in every encoding.
    for (const QString& p : phrases()) {
        ASSERT_EQ(Encodings::fromMacRoman(Encodings::toMacRoman(p)), p);
        ASSERT_EQ(Encodings::fromWindows1252(Encodings::toWindows1252(p)), p);
        for (Codage codage : kCodages)
            ASSERT_FALSE(encoder(telQueLEcrit(p, codage), codage).isNull()) << nom(codage);
    }
    QStringList textes = phrases();
    textes << phrases().join(QLatin1Char('\n'));
    const char* const finsDeLigne[] = {"\n", "\r\n", "\r"};
    for (Codage codage : kCodages) {
        for (const char* fin : finsDeLigne) {
            for (const QString& phrase : textes) {
                const QString texte = telQueLEcrit(phrase, codage);
                // Two lines at least, ended as the file ends them.
                const QString attendu = texte + QLatin1Char('\n') + texte + QLatin1Char('\n');
                const QByteArray octets =
                    encoder(QString(attendu).replace(QLatin1String("\n"), QLatin1String(fin)), codage);
                EXPECT_EQ(Documents::TexteDepuisOctets(octets), attendu)
                    << nom(codage) << " / " << QByteArray(fin).toHex().constData() << " / "
                    << texte.toStdString();
            }
        }
    }
}

TEST(ImportTexteEncodage, Utf16WithoutItsMarkIsToldByItsZeroBytes)
{
    // Texts of other alphabets too, whose letters have no zero byte: their
    // spaces and line ends have one.
    const QString textes[] = {
        S(u"\u00e9l\u00e8ve"),
        S(u"a"),
        S(u"chat\n"),
        S(u"\u03a0\u03bb\u03ac\u03c4\u03c9\u03bd \u03ba\u03b1\u03b9 \u03a3\u03c9\u03ba\u03c1\u03ac\u03c4\u03b7\u03c2\n"),
        S(u"\u0421\u043e\u043a\u0440\u0430\u0442 \u2014 caf\u00e9 \u2615\n"),
        S(u"\u00c9L\u00c8VE\tC\u0152UR\n\u4e00 \u0100\n"),   // a few characters with a zero byte of their own
    };
    for (const QString& t : textes) {
        for (Codage codage : {Codage::Utf16LE, Codage::Utf16BE}) {
            const QByteArray octets = encoder(t, codage);
            EXPECT_EQ(Documents::TexteDepuisOctets(octets), t) << nom(codage) << " / " << t.toStdString();
        }
    }
    // Bytes without any zero byte stay 8-bit text or UTF-8.
    EXPECT_EQ(Documents::TexteDepuisOctets(QByteArray("\xE9l\xE8ve")), S(u"\u00e9l\u00e8ve"));
    EXPECT_EQ(Documents::TexteDepuisOctets(QByteArray("ab")), S(u"ab"));
}

TEST(ImportTexteEncodage, MacRomanIsRecognisedWithoutGuessingOtherText)
{
    using Encodings::likelyMacRoman;
    const struct {
        QByteArray octets;
        bool macRoman;
    } cas[] = {
        {"ch\x89teau", true},                      // château
        {"L\x8Et\x8E", true},                      // Lété
        {"gar\x8Don", true},                       // a byte Windows-1252 lacks
        {"tr\x8Fs", true},
        {"\x90tre", true},
        {"o\x9D", true},
        {"c\xCFur", true},                          // cœur
        {"ch\xE2teau", false},                     // Windows-1252 château
        {"caf\xE9 \x9C" "uvre", false},            // café œuvre
        {"\xC9T\xC9 \xC0 LA PLAGE", false},        // ÉTÉ À LA PLAGE
        {"\xAB\xA0maison\xA0\xBB", false},         // « maison » in Windows-1252
        {"\xC7\xCAmaison\xCA\xC8", true},          // « maison » in Mac OS Roman
        {"plain ASCII text", false},
        {"", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(likelyMacRoman(c.octets), c.macRoman) << c.octets.toHex().constData();
}

TEST(ImportTexteEncodage, LongTextsAreReadWhole)
{
    // A megabyte of Mac OS Roman prose that only its letters tell from
    // Windows-1252: read whole, no character lost.
    const QString ligne = phrases()[1] + QLatin1Char('\n');
    QString texte;
    while (texte.size() < 1024 * 1024)
        texte += ligne;
    const QString lu = Documents::TexteDepuisOctets(Encodings::toMacRoman(texte));
    EXPECT_EQ(lu.size(), texte.size());
    EXPECT_TRUE(lu == texte);
}

TEST(ImportTexteEncodage, EightBitTextsReadAsTheFrenchTheyHold)
{
    // Texts whose few bytes above 0x7F fit more than one encoding: the
    // reading that is French wins.
    const struct {
        const char* texte;   // UTF-8
        const char* codage;  // as iconv names it
    } cas[] = {
        {"Il dit « mot » et part.", "MACINTOSH"},          // not "Ç mot È"
        {"Il dit «\u00a0mot\u00a0» et part.", "MACINTOSH"},
        {"Il dit “mot” et part.", "WINDOWS-1252"},          // not "ìmotî"
        {"Il dit “mot” et part.", "MACINTOSH"},
        {"Il paie 12 € par mois.", "MACINTOSH"},             // not "12 Û"
        {"Il paie 12 € par mois.", "WINDOWS-1252"},
        {"Il paie 12 € par mois.", "ISO-8859-15"},
        {"Œdipe part demain.", "MACINTOSH"},                 // not "Îdipe"
        {"Le jeu Quelvine™ pour tous.", "WINDOWS-1252"},     // not "Quelvineô"
        {"Le jeu Quelvine™ pour tous.", "MACINTOSH"},
        {"Prenez ½ litre de lait.", "ISO-8859-1"},           // not "Ω" nor "œ"
        {"Prenez 1½ litre de lait.", "ISO-8859-1"},
        {"Le signe ¤ des monnaies.", "ISO-8859-1"},          // not "€"
        {"Le cœur de l'œuvre.", "ISO-8859-15"},
        {"Mon cœur, l’œuvre.", "MACINTOSH"},
        {"L’âge de l’île.", "MACINTOSH"},                    // valid UTF-8 bytes, read as Armenian
        {"l’âge", "MACINTOSH"},
        {"d’ère", "MACINTOSH"},
        {"L’ÂGE — MŒURS…", "MACINTOSH"},
        {"CANOË", "WINDOWS-1252"},                           // not "CANOÀ"
        {"Ère nouvelle.", "MACINTOSH"},                      // not "ére"
    };
    for (const auto& c : cas) {
        const QString texte = QString::fromUtf8(c.texte);
        const QByteArray octets = parIconv(texte, c.codage);
        ASSERT_FALSE(octets.isNull()) << c.codage << ": " << c.texte;
        EXPECT_EQ(Documents::TexteDepuisOctets(octets), texte) << c.codage << ": " << c.texte;
    }
}

TEST(ImportTexteEncodage, ZeroBytesThatEndAFileAreDropped)
{
    const auto le = [](const char* t) { return parIconv(QString::fromUtf8(t), "UTF-16LE"); };
    const auto be = [](const char* t) { return parIconv(QString::fromUtf8(t), "UTF-16BE"); };
    const struct {
        QByteArray octets;
        const char* attendu;
    } cas[] = {
        {QByteArray("chat\nchien\nlapin\nsouris\nz\xC3\xA8" "bre\n\0", 32), "chat\nchien\nlapin\nsouris\nzèbre\n"},
        {QByteArray("chat\nz\xE8" "bre\n\0", 12), "chat\nzèbre\n"},          // Windows-1252
        {QByteArray("chat\n\0\0\0", 8), "chat\n"},
        {QByteArray("ab\0", 3), "ab"},
        {QByteArray("\0", 1), ""},
        // UTF-16 without its mark still reads as UTF-16, with or without an
        // end of zeros after it.
        {le("chat\n"), "chat\n"},
        {be("chat\n"), "chat\n"},
        {le("chat\n") + QByteArray(2, '\0'), "chat\n"},
        {be("chat\n") + QByteArray(2, '\0'), "chat\n"},
        {le("chat\n") + QByteArray(1, '\0'), "chat\n"},
        {le("a"), "a"},
        {le("élève"), "élève"},
        {QByteArray("\xFF\xFE") + le("chat") + QByteArray(2, '\0'), "chat"},
        {QByteArray("\xFE\xFF") + be("chat") + QByteArray(4, '\0'), "chat"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Documents::TexteDepuisOctets(c.octets), QString::fromUtf8(c.attendu)) << c.octets.toHex().constData();
}

// Lists of Greek, Cyrillic or other words saved in UTF-8 (a teacher's
// vocabulary for another language, or a French list with a few such words)
// read as they were written: the weighing of 8-bit readings never takes
// valid UTF-8 letters of another script for French.
TEST(ImportTexteEncodage, Utf8InOtherScriptsReadsAsWritten)
{
    const char* textes[] = {
        "Πλάτων\nἈθῆναι\nΣωκράτης\n",
        "Πλάτων --> philosophe grec\nΑθήναι --> la capitale\n",
        "Ёжик\nежик\nМосква\nкошка\n",
        "Ёжик --> le hérisson\nкошка --> le chat, l’animal\n",
        "Le mot grec λόγος veut dire « parole » ; l’été, en russe, se dit лето.\n",
        "Ծառ\nשלום\nمرحبا\n日本語\nΩμέγα\n",
        "λ\n",
        "ж",
    };
    for (const char* t : textes) {
        const QString texte = QString::fromUtf8(t);
        EXPECT_EQ(Documents::TexteDepuisOctets(Encodings::toUtf8(texte)), texte) << t;
    }
}
