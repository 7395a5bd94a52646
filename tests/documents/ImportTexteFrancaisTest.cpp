// Thousands of made-up French texts, in every encoding a plain-text file may
// come in, read back as they were written: every text of a sentence or more
// exactly, and a text of a few words never as letters French does not use.
// The counts of texts read otherwise go to the test output folder.
#include <gtest/gtest.h>
#include <QFile>
#include <QTextStream>
#include <map>
#include "documents/ImportTexte.h"
#include "platform/Encodings.h"
#include "support/ParIconv.h"
#include "support/TestSupport.h"
#include "support/TextesFrancais.h"

using testsupport::CodageTexte;
using testsupport::GenerateurFrancais;
using testsupport::LongueurTexte;

namespace {

// The returned names do two jobs: parIconv receives them as the target encoding, and the report
// rows and failure messages show them. Changing one for readability would change the conversion
// too.
const char* nomIconv(CodageTexte c)
{
    switch (c) {
    case CodageTexte::Utf8: return "UTF-8";
    case CodageTexte::Utf16LE: return "UTF-16LE";
    case CodageTexte::Utf16BE: return "UTF-16BE";
    case CodageTexte::Windows1252: return "WINDOWS-1252";
    case CodageTexte::MacRoman: return "MACINTOSH";
    case CodageTexte::Latin9: return "ISO-8859-15";
    case CodageTexte::Latin1: return "ISO-8859-1";
    }
    return "";
}

const char* nomLongueur(LongueurTexte l)
{
    switch (l) {
    case LongueurTexte::Mot: return "one word";
    case LongueurTexte::QuelquesMots: return "a few words";
    case LongueurTexte::Phrase: return "one sentence";
    case LongueurTexte::Lignes: return "2 to 20 lines";
    }
    return "";
}

// Whether a letter is one French writes: a to z and its accented letters.
bool lettreFrancaise(QChar c)
{
    // Digits, spaces and signs below 0x80 pass as well; the caller asks only about characters for
    // which isLetter() holds.
    if (c.unicode() < 0x80)
        return true;
    // A letter missing from this list, such as ñ, ß or í, marks a reading as not French.
    return QStringView(u"àâäçéèêëîïôöùûüÿœæÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ").contains(c);
}

// Characters that are not letters are skipped, so a reading that turns a letter into a sign still
// passes, and so does an empty one.
bool toutesLettresFrancaises(const QString& t)
{
    for (QChar c : t)
        if (c.isLetter() && !lettreFrancaise(c))
            return false;
    return true;
}

constexpr CodageTexte kCodages[] = {CodageTexte::Windows1252, CodageTexte::MacRoman, CodageTexte::Latin9,
                                    CodageTexte::Latin1,      CodageTexte::Utf8,     CodageTexte::Utf16LE,
                                    CodageTexte::Utf16BE};
constexpr LongueurTexte kLongueurs[] = {LongueurTexte::Mot, LongueurTexte::QuelquesMots, LongueurTexte::Phrase,
                                        LongueurTexte::Lignes};
// 4 lengths × 2 typography settings × 1125 = 9000. The factor 8 in the "all" row below stands for
// 4 × 2 and has to follow the size of kLongueurs.
constexpr int kParCas = 1125;   // 9,000 texts per encoding

} // namespace

TEST(ImportTexteFrancais, GeneratedFrenchTextsReadAsWritten)
{
    QString rapport;
    QTextStream out(&rapport);
    out << "Texts read otherwise than written, of " << kParCas << " per case\n";
    out << "encoding\tlength\twithout typography\twith typography\n";
    for (CodageTexte codage : kCodages) {
        int total = 0;
        for (LongueurTexte longueur : kLongueurs) {
            // Index 0 counts texts without typography, index 1 those with it, in the order of the
            // two report columns.
            int fautes[2] = {0, 0};
            for (int typo = 0; typo < 2; ++typo) {
                for (int i = 0; i < kParCas; ++i) {
                    // The seed comes from the loop values alone, so a given case has the same seed
                    // on every run.
                    GenerateurFrancais g(static_cast<std::uint64_t>(i) * 131 + static_cast<int>(codage) * 7 +
                                         static_cast<int>(longueur) * 3 + typo);
                    const auto t = g.texte(codage, longueur, typo == 1);
                    const QByteArray octets = testsupport::parIconv(t.texte, nomIconv(codage));
                    // ASSERT leaves the test at once, before the report is written; the softer
                    // checks below let the counting go on.
                    ASSERT_FALSE(octets.isNull()) << nomIconv(codage) << ": " << t.texte.toStdString();
                    const QString lu = Documents::TexteDepuisOctets(octets);
                    if (lu == t.texte)
                        continue;
                    ++fautes[typo];
                    // One word or a few may fit several encodings, so a wrong reading is tolerated
                    // if all its letters are French: é read as è is counted but passes, é read as
                    // ñ fails. Longer texts get no such allowance.
                    const bool court = longueur == LongueurTexte::Mot || longueur == LongueurTexte::QuelquesMots;
                    if (court) {
                        EXPECT_TRUE(toutesLettresFrancaises(lu))
                            << nomIconv(codage) << ": " << t.texte.toStdString() << " read " << lu.toStdString();
                    } else {
                        // Both texts are cut to 300 characters, so a difference further on fails
                        // the test without showing in the message.
                        ADD_FAILURE() << nomIconv(codage) << ", " << nomLongueur(longueur) << ": "
                                      << t.texte.left(300).toStdString() << "\nread "
                                      << lu.left(300).toStdString();
                    }
                }
            }
            total += fautes[0] + fautes[1];
            out << nomIconv(codage) << '\t' << nomLongueur(longueur) << '\t' << fautes[0] << '\t' << fautes[1]
                << '\n';
        }
        out << nomIconv(codage) << "\tall\t" << total << " of " << 8 * kParCas << '\n';
    }
    out.flush();
    QFile f(testsupport::outputPath(QStringLiteral("lecture-textes-francais.tsv")));
    // If the file cannot be opened the test still goes on, and the report is only printed.
    if (f.open(QIODevice::WriteOnly))
        f.write(rapport.toUtf8());
    std::printf("%s", rapport.toUtf8().constData());
}

TEST(ImportTexteFrancais, ListsEndedByZeroBytesReadAsTheirWords)
{
    // Word lists, one word a line, that a program closed with one or more
    // zero bytes; UTF-8 and Windows-1252 alike.
    int fautes[2] = {0, 0}, enUtf16[2] = {0, 0};
    for (int i = 0; i < 2000; ++i) {
        // k chooses the encoding, 0 for UTF-8 and 1 for Windows-1252, and indexes both counters.
        for (int k = 0; k < 2; ++k) {
            GenerateurFrancais g(static_cast<std::uint64_t>(i) * 17 + k);
            const auto t = g.texte(k == 0 ? CodageTexte::Utf8 : CodageTexte::Windows1252,
                                   LongueurTexte::QuelquesMots, false);
            // Each space becomes a line end and one more closes the list: "chat chien" gives
            // "chat\nchien\n".
            const QString liste = t.texte.split(QLatin1Char(' ')).join(QLatin1Char('\n')) + QLatin1Char('\n');
            QByteArray octets = testsupport::parIconv(liste, k == 0 ? "UTF-8" : "WINDOWS-1252");
            // With an even total the last two bytes are 0A 00, which is a line feed in UTF-16LE:
            // "chat\n" has five bytes and the zero makes six. Such a list can pass for UTF-16
            // without its mark.
            octets.append(QByteArray(1, '\0'));
            const QString lu = Documents::TexteDepuisOctets(octets);
            // This is only counted and printed; the test fails on the text read, not on this
            // answer.
            if (Encodings::likelyUtf16(octets) != Encodings::Utf16ByteOrder::None)
                ++enUtf16[k];
            if (lu != liste) {
                ++fautes[k];
                EXPECT_EQ(lu, liste) << octets.toHex().constData();
            }
        }
    }
    std::printf("Lists ended by zero bytes: read as UTF-16: UTF-8 %d of 2000, Windows-1252 %d of 2000; "
                "read otherwise than their words: UTF-8 %d, Windows-1252 %d\n",
                enUtf16[0], enUtf16[1], fautes[0], fautes[1]);
}

TEST(ImportTexteFrancais, TheListOfTheReport)
{
    // The length is explicit because a plain C string would stop before the final zero: 5 + 6 + 6
    // + 7 + 7 bytes of lines, plus one, make 32. The literal is split after \xA8 because the b of
    // "bre" would otherwise be taken as another hexadecimal digit.
    const QByteArray octets("chat\nchien\nlapin\nsouris\nz\xC3\xA8" "bre\n\0", 32);
    EXPECT_EQ(Documents::TexteDepuisOctets(octets), QString::fromUtf8("chat\nchien\nlapin\nsouris\nzèbre\n"));
}
