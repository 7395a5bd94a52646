// A plain-text file is read in the encoding it was written in: UTF-8,
// Windows-1252 or Mac OS Roman, whatever its line ends.
#include <gtest/gtest.h>
#include <QStringList>
#include "documents/ImportTexte.h"
#include "platform/Encodings.h"

namespace {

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

enum class Codage { Utf8, Windows1252, MacRoman };

QByteArray encoder(const QString& texte, Codage c)
{
    switch (c) {
    case Codage::Utf8: return Encodings::toUtf8(texte);
    case Codage::Windows1252: return Encodings::toWindows1252(texte);
    case Codage::MacRoman: return Encodings::toMacRoman(texte);
    }
    return {};
}

const char* nom(Codage c)
{
    switch (c) {
    case Codage::Utf8: return "UTF-8";
    case Codage::Windows1252: return "Windows-1252";
    case Codage::MacRoman: return "Mac OS Roman";
    }
    return "";
}

} // namespace

TEST(ImportTexteEncodage, SameFrenchTextInEveryEncodingAndLineEnd)
{
    // Every character of the sentences exists in the three encodings.
    for (const QString& p : phrases()) {
        ASSERT_EQ(Encodings::fromMacRoman(Encodings::toMacRoman(p)), p);
        ASSERT_EQ(Encodings::fromWindows1252(Encodings::toWindows1252(p)), p);
    }
    QStringList textes = phrases();
    textes << phrases().join(QLatin1Char('\n'));
    const char* const finsDeLigne[] = {"\n", "\r\n", "\r"};
    for (Codage codage : {Codage::Utf8, Codage::Windows1252, Codage::MacRoman}) {
        for (const char* fin : finsDeLigne) {
            for (const QString& texte : textes) {
                // Two lines at least, ended as the file ends them.
                const QString attendu = texte + QLatin1Char('\n') + texte + QLatin1Char('\n');
                QByteArray octets = encoder(attendu, codage);
                octets.replace("\n", fin);
                EXPECT_EQ(Documents::TexteDepuisOctets(octets), attendu)
                    << nom(codage) << " / " << QByteArray(fin).toHex().constData() << " / "
                    << texte.toStdString();
            }
        }
    }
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
