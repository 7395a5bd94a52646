// Plain-text files in the languages of the Latin script, saved in one of the
// 8-bit encodings (Windows-1252, ISO-8859-1, ISO-8859-15, Mac OS Roman), read
// as they were written; every accented word of the system's French list too,
// alone or in a short sentence; and UTF-8 files in other scripts read as
// UTF-8, however short. The counts go to the test output folder.
#include <gtest/gtest.h>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include "documents/ImportTexte.h"
#include "support/ParIconv.h"
#include "support/TestSupport.h"
#include "support/TextesLatins.h"

using testsupport::FormeTexte;
using testsupport::GenerateurLatin;
using testsupport::LangueLatine;
using testsupport::ecrireRapport;
using testsupport::horsAscii;
using testsupport::parIconv;

namespace {

constexpr const char* kCodages[] = {"WINDOWS-1252", "ISO-8859-1", "ISO-8859-15", "MACINTOSH"};
constexpr FormeTexte kFormes[] = {FormeTexte::Ligne, FormeTexte::CinqLignes, FormeTexte::CinquanteLignes,
                                  FormeTexte::VingtMots, FormeTexte::CinqMots};
constexpr int kParForme = 100;

} // namespace

// Lines, passages of five and fifty lines, lists of twenty and five words,
// each in every encoding that holds all its characters (a text without a
// byte above 0x7F there is left out: any reading is right): at most 2 % read
// otherwise per language and encoding, 1 % for French.
TEST(ImportTexteLangues, LatinScriptTextsReadAsWritten)
{
    int nombre = 0;
    const LangueLatine* langues = testsupport::languesLatines(&nombre);
    QString rapport;
    QTextStream out(&rapport);
    out << "Texts read otherwise than written (misread of texts with a byte above 0x7F)\nlanguage";
    for (const char* codage : kCodages)
        out << '\t' << codage;
    out << '\n';
    for (int l = 0; l < nombre; ++l) {
        const LangueLatine& langue = langues[l];
        if (!testsupport::listeInstallee(langue)) {
            ADD_FAILURE() << langue.liste << " is missing: scripts/setup installs it";
            continue;
        }
        out << langue.nom;
        for (int c = 0; c < 4; ++c) {
            int fautes = 0, total = 0, montres = 0;
            for (FormeTexte forme : kFormes) {
                for (int i = 0; i < kParForme; ++i) {
                    GenerateurLatin g(langue, static_cast<std::uint64_t>(i) * 977 + l * 31 + c * 7 +
                                                  static_cast<int>(forme));
                    const QString texte = g.texte(forme);
                    const QByteArray octets = parIconv(texte, kCodages[c]);
                    if (octets.isNull() || !horsAscii(octets))
                        continue;
                    ++total;
                    const QString lu = Documents::TexteDepuisOctets(octets);
                    if (lu == texte)
                        continue;
                    ++fautes;
                    if (montres++ < 3) {
                        // Where the reading first differs.
                        qsizetype k = 0;
                        while (k < texte.size() && k < lu.size() && texte[k] == lu[k])
                            ++k;
                        const qsizetype d = std::max<qsizetype>(0, k - 40);
                        std::printf("%s, %s: ...%s\n  read ...%s\n", langue.nom, kCodages[c],
                                    texte.mid(d, 80).toUtf8().constData(), lu.mid(d, 80).toUtf8().constData());
                    }
                }
            }
            out << '\t' << fautes << " of " << total;
            const double limite = l == 0 ? 0.01 : 0.02;
            EXPECT_LE(fautes, static_cast<int>(total * limite)) << langue.nom << ", " << kCodages[c];
        }
        out << '\n';
    }
    out.flush();
    ecrireRapport("lecture-langues-latines.tsv", rapport);
}

// Every word of the system's French list that holds a letter outside ASCII,
// alone in a file, as listed and in capitals, in each 8-bit encoding that
// holds it.
TEST(ImportTexteLangues, EveryAccentedFrenchWordReadsAsWritten)
{
    QFile f(QStringLiteral("/usr/share/dict/french"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "/usr/share/dict/french is missing: scripts/setup installs it";
    const QStringList mots = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const char* const codages[] = {"WINDOWS-1252", "ISO-8859-15", "MACINTOSH"};
    int total = 0, fautes = 0;
    QString rapport;
    QTextStream out(&rapport);
    for (const QString& mot : mots) {
        if (!horsAscii(mot.toUtf8()))
            continue;
        for (const QString& forme : {mot, mot.toUpper()}) {
            for (const char* codage : codages) {
                const QByteArray octets = parIconv(forme, codage);
                if (octets.isNull())
                    continue;
                ++total;
                const QString lu = Documents::TexteDepuisOctets(octets);
                if (lu != forme) {
                    ++fautes;
                    out << codage << '\t' << forme << '\t' << lu << '\n';
                }
            }
        }
    }
    out << "French words read otherwise: " << fautes << " of " << total << '\n';
    out.flush();
    ecrireRapport("lecture-mots-francais.tsv", rapport);
    EXPECT_EQ(fautes, 0);
}

TEST(ImportTexteLangues, ShortTextsReadAsWritten)
{
    const struct {
        const char* texte;
        const char* codage;
    } cas[] = {
        {"Allô maman", "MACINTOSH"},
        {"allô", "MACINTOSH"},
        {"Un ïambe", "WINDOWS-1252"},
        {"ïambe", "WINDOWS-1252"},
        {"Il fait 20 °C.", "MACINTOSH"},
        {"Il fait 20 °C.", "WINDOWS-1252"},
        {"maelström", "WINDOWS-1252"},
        {"BOULÊ", "WINDOWS-1252"},
        {"Le satî et le shintô.", "MACINTOSH"},
        {"Mädchen\nschön\nGröße\nStraße\n", "WINDOWS-1252"},
        {"Mädchen\nschön\nGröße\nStraße\n", "MACINTOSH"},
        {"Mädchen\nschön\nGröße\nStraße\n", "ISO-8859-1"},
        {"Bogotá\nLima\nQuito\n", "WINDOWS-1252"},
        {"la rue : die Straße", "WINDOWS-1252"},
        {"la rue : die Straße", "MACINTOSH"},
        {"más", "WINDOWS-1252"},
        {"limón", "WINDOWS-1252"},
        {"não", "WINDOWS-1252"},
        {"Malmö", "WINDOWS-1252"},
        {"Straße", "MACINTOSH"},
        {"niño", "MACINTOSH"},
        {"niño", "WINDOWS-1252"},
        {"¿Qué tal?", "MACINTOSH"},
        {"¡Hola!", "WINDOWS-1252"},
        {"col·lecció", "WINDOWS-1252"},
        {"Århus", "MACINTOSH"},
        {"Ørsted", "WINDOWS-1252"},
        {"Æble", "ISO-8859-15"},
    };
    for (const auto& c : cas) {
        const QString texte = QString::fromUtf8(c.texte);
        const QByteArray octets = parIconv(texte, c.codage);
        ASSERT_FALSE(octets.isNull()) << c.codage << ": " << c.texte;
        EXPECT_EQ(Documents::TexteDepuisOctets(octets), texte) << c.codage << ": " << c.texte;
    }
}

// Valid UTF-8 holding letters of another script is UTF-8, even a word of
// two letters: short words of several scripts, and lists made of them.
TEST(ImportTexteLangues, Utf8InOtherScriptsIsUtf8)
{
    const char* mots[] = {
        "юг",  "юг\n", "да",  "ум",  "сон", "луг", "Юг",  "ЮГ",  "ёж",  "яд",  "эй",  "шум",   // Cyrillic
        "γη",  "ως",   "και", "Ζεύς", "ΓΗ",                                                      // Greek
        "հայ", "ես",   "մեկ",                                                                  // Armenian
        "ცა",  "და",   "მზე",                                                                  // Georgian
        "日本", "中",  "水",  "あい", "カナ",                                                   // CJK
        "של",  "אב",   "יום",                                                                  // Hebrew
        "من",  "في",   "بيت",                                                                  // Arabic
        "ไก่", "กา",                                                                           // Thai
        "पर",  "और",                                                                           // Devanagari
    };
    for (const char* m : mots) {
        const QString texte = QString::fromUtf8(m);
        EXPECT_EQ(Documents::TexteDepuisOctets(texte.toUtf8()), texte) << m;
    }
    // Lists of one to six words of two or three letters drawn from a block.
    const struct {
        char32_t debut, fin;
    } blocs[] = {{0x0430, 0x044F}, {0x0410, 0x042F}, {0x03B1, 0x03C9}, {0x0561, 0x0586}, {0x10D0, 0x10F0},
                 {0x4E00, 0x4FFF}, {0x05D0, 0x05EA}, {0x0627, 0x064A}, {0x3041, 0x3096}};
    std::uint64_t etat = 12345;
    const auto tirage = [&](int n) {
        etat = etat * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((etat >> 33) % static_cast<std::uint64_t>(n));
    };
    int fautes = 0, total = 0;
    for (const auto& bloc : blocs) {
        for (int i = 0; i < 3000; ++i) {
            QString texte;
            const int n = 1 + tirage(6);
            for (int k = 0; k < n; ++k) {
                const int lettres = 2 + tirage(2);
                for (int j = 0; j < lettres; ++j) {
                    const char32_t cp = bloc.debut + static_cast<char32_t>(tirage(static_cast<int>(bloc.fin - bloc.debut + 1)));
                    texte += QString::fromUcs4(&cp, 1);
                }
                texte += QLatin1Char(tirage(2) == 0 ? '\n' : ' ');
            }
            ++total;
            const QString lu = Documents::TexteDepuisOctets(texte.toUtf8());
            if (lu != texte && fautes++ < 10)
                ADD_FAILURE() << texte.toStdString() << " read " << lu.toStdString();
        }
    }
    std::printf("UTF-8 lists in other scripts read otherwise: %d of %d\n", fautes, total);
    EXPECT_EQ(fautes, 0);
}
