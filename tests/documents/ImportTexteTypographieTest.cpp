// Plain text as a word processor types it: the apostrophe ’, the quotes of
// each language (“ ” ‘ ’ „ « » ‹ ›), dashes and the ellipsis, alone or beside
// accented letters, saved in Windows-1252 or Mac OS Roman and read as it was
// written. The material: prose of our own in twelve languages
// (tests/donnees/prose), the system's word lists with their apostrophes as
// ’, and the cases that word processors made go wrong. The counts go to the
// test output folder.
#include <gtest/gtest.h>
#include <initializer_list>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <string>
#include "documents/ImportTexte.h"
#include "support/ParIconv.h"
#include "support/TestSupport.h"

using testsupport::ecrireRapport;
using testsupport::horsAscii;
using testsupport::parIconv;

namespace {

constexpr const char* kCodages[] = {"WINDOWS-1252", "MACINTOSH"};

QStringList lignes(const QString& chemin, bool latin1 = false)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return (latin1 ? QString::fromLatin1(b) : QString::fromUtf8(b)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Counts the texts read otherwise than written, in one encoding, showing the
// first few.
struct Compte {
    int total = 0, fautes = 0;
    void lire(const QString& texte, const char* codage, const char* quoi)
    {
        const QByteArray octets = parIconv(texte, codage);
        if (octets.isNull() || !horsAscii(octets))
            return;
        ++total;
        const QString lu = Documents::TexteDepuisOctets(octets);
        if (lu == texte)
            return;
        if (++fautes <= 3) {
            qsizetype k = 0;
            while (k < texte.size() && k < lu.size() && texte[k] == lu[k])
                ++k;
            const qsizetype d = std::max<qsizetype>(0, k - 30);
            std::printf("%s, %s: ...%s\n  read ...%s\n", quoi, codage,
                        QString(texte.mid(d, 70)).replace(QLatin1Char('\n'), QChar(0xB6)).toUtf8().constData(),
                        QString(lu.mid(d, 70)).replace(QLatin1Char('\n'), QChar(0xB6)).toUtf8().constData());
        }
    }
};

} // namespace

// Each line of the prose alone, and passages of five lines: at most 1 % read
// otherwise per language and encoding.
TEST(ImportTexteTypographie, ProseOfAWordProcessorReadsAsWritten)
{
    const QDir dossier(QStringLiteral(QUELVINE_SOURCE_DIR "/tests/donnees/prose"));
    const QStringList fichiers = dossier.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    ASSERT_EQ(fichiers.size(), 12) << dossier.path().toStdString();
    QString rapport;
    QTextStream out(&rapport);
    out << "Prose read otherwise than written (of the texts with a byte above 0x7F)\nlanguage\tlines\t";
    for (const char* codage : kCodages)
        out << codage << '\t';
    out << '\n';
    for (const QString& fichier : fichiers) {
        const QStringList l = lignes(dossier.filePath(fichier));
        ASSERT_GE(l.size(), 300) << fichier.toStdString();
        const QByteArray langue = fichier.chopped(4).toUtf8();
        out << langue.constData() << '\t' << l.size();
        for (const char* codage : kCodages) {
            Compte c;
            for (const QString& ligne : l)
                c.lire(ligne, codage, langue.constData());
            for (qsizetype i = 0; i + 5 <= l.size(); i += 5)
                c.lire(l.mid(i, 5).join(QLatin1Char('\n')) + QLatin1Char('\n'), codage, langue.constData());
            out << '\t' << c.fautes << " of " << c.total;
            EXPECT_LE(c.fautes, c.total / 100) << langue.constData() << ", " << codage;
        }
        out << '\n';
    }
    out.flush();
    ecrireRapport("lecture-prose-typographique.tsv", rapport);
}

// Lists of the system's word lists, their apostrophes typed as ’: lists of
// five and of twenty words (one in three drawn from the words that hold an
// apostrophe, one list in eight in capitals), and each word that holds an
// apostrophe alone, as listed and in capitals. At most 1 % read otherwise
// per list and encoding.
TEST(ImportTexteTypographie, WordListsWithTypographicApostrophesReadAsWritten)
{
    const struct {
        const char* nom;
        const char* chemin;
        bool latin1;
    } listes[] = {
        {"english (US)", "/usr/share/dict/american-english", false},
        {"english (GB)", "/usr/share/dict/british-english", false},
        {"français", "/usr/share/dict/french", false},
        {"italiano", "/usr/share/dict/italian", false},
        {"català", "/usr/share/dict/catalan", false},
        {"Nederlands", "/usr/share/dict/dutch", false},
        {"dansk", "/usr/share/dict/danish", false},
        {"Deutsch", "/usr/share/dict/ngerman", false},
        {"español", "/usr/share/dict/spanish", false},
        {"português", "/usr/share/dict/portuguese", false},
        {"svenska", "/usr/share/dict/swedish", false},
        {"norsk", "/usr/share/dict/bokmaal", true},
    };
    QString rapport;
    QTextStream out(&rapport);
    out << "Word lists read otherwise than written\nlist\t";
    for (const char* codage : kCodages)
        out << codage << '\t';
    out << '\n';
    for (const auto& liste : listes) {
        QStringList mots, apostrophes;
        for (const QString& ligne : lignes(QString::fromUtf8(liste.chemin), liste.latin1)) {
            const QString m = ligne.trimmed();
            bool bon = !m.isEmpty() && m.front().isLetter();
            for (QChar c : m)
                bon = bon && (c.isLetter() || c == u'-' || c == u'\'' || c == QChar(0x00B7));
            if (!bon)
                continue;
            mots << QString(m).replace(QLatin1Char('\''), QChar(0x2019));
            if (m.contains(QLatin1Char('\'')))
                apostrophes << mots.back();
        }
        if (mots.isEmpty()) {
            ADD_FAILURE() << liste.chemin << " is missing: scripts/setup installs it";
            continue;
        }
        out << liste.nom;
        std::uint64_t etat = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(mots.size());
        const auto tirage = [&](qsizetype n) {
            etat ^= etat << 13;
            etat ^= etat >> 7;
            etat ^= etat << 17;
            return static_cast<qsizetype>(etat % static_cast<std::uint64_t>(n));
        };
        for (const char* codage : kCodages) {
            Compte c;
            for (int i = 0; i < 200; ++i) {
                for (int n : {5, 20}) {
                    QStringList l;
                    for (int k = 0; k < n; ++k)
                        l << (!apostrophes.isEmpty() && tirage(3) == 0 ? apostrophes[tirage(apostrophes.size())]
                                                                       : mots[tirage(mots.size())]);
                    QString t = l.join(QLatin1Char('\n')) + QLatin1Char('\n');
                    if (tirage(8) == 0)
                        t = t.toUpper();
                    c.lire(t, codage, liste.nom);
                }
            }
            // Each word with an apostrophe alone: all of them, or 1,500 drawn.
            const qsizetype seuls = std::min<qsizetype>(apostrophes.size(), 1500);
            for (qsizetype i = 0; i < seuls; ++i) {
                const QString& m = apostrophes[seuls == apostrophes.size() ? i : tirage(apostrophes.size())];
                c.lire(m, codage, liste.nom);
                c.lire(m.toUpper(), codage, liste.nom);
            }
            out << '\t' << c.fautes << " of " << c.total;
            EXPECT_LE(c.fautes, c.total / 100) << liste.nom << ", " << codage;
        }
        out << '\n';
    }
    out.flush();
    ecrireRapport("lecture-listes-apostrophes.tsv", rapport);
}

// Every word of the French list that holds an apostrophe, typed with ’,
// alone, as listed and in capitals: none read otherwise.
TEST(ImportTexteTypographie, EveryFrenchWordWithAnApostropheReadsAsWritten)
{
    int total = 0;
    for (const QString& m : lignes(QStringLiteral("/usr/share/dict/french"))) {
        if (!m.contains(QLatin1Char('\'')))
            continue;
        const QString mot = QString(m).replace(QLatin1Char('\''), QChar(0x2019));
        for (const QString& forme : {mot, mot.toUpper()}) {
            for (const char* codage : kCodages) {
                const QByteArray octets = parIconv(forme, codage);
                ASSERT_FALSE(octets.isNull()) << codage << ": " << forme.toStdString();
                ++total;
                EXPECT_EQ(Documents::TexteDepuisOctets(octets), forme) << codage;
            }
        }
    }
    EXPECT_GT(total, 600) << "/usr/share/dict/french is missing: scripts/setup installs it";
}

namespace {
struct Cas {
    const char* texte;   // lines ended by \n
    const char* codage;  // as iconv names it
};

// The text written in the encoding, with the line ends of its system, reads
// as written.
void lireCommeEcrit(const Cas& c)
{
    const QString texte = QString::fromUtf8(c.texte);
    const bool mac = qstrcmp(c.codage, "MACINTOSH") == 0;
    const QString fichier = QString(texte).replace(QLatin1Char('\n'), mac ? QStringLiteral("\r") : QStringLiteral("\r\n"));
    const QByteArray octets = parIconv(fichier, c.codage);
    ASSERT_FALSE(octets.isNull()) << c.codage << ": " << c.texte;
    EXPECT_EQ(Documents::TexteDepuisOctets(octets), texte) << c.codage << ": " << c.texte;
}

void lireCommeEcrits(std::initializer_list<Cas> cas)
{
    for (const Cas& c : cas)
        lireCommeEcrit(c);
}
} // namespace

// Texts whose only characters above 0x7F are the signs of a word processor,
// and the readings that went wrong before.
TEST(ImportTexteTypographie, TextsThatWentWrongReadAsWritten)
{
    const Cas cas[] = {
        {"Don’t forget: it’s the teacher’s list.", "WINDOWS-1252"},
        {"aujourd’hui", "WINDOWS-1252"},
        {"jusqu’ici", "WINDOWS-1252"},
        {"quelqu’un", "WINDOWS-1252"},
        {"dell’anno", "WINDOWS-1252"},
        {"foto’s", "WINDOWS-1252"},
        {"Het is ‘mooi’ weer.", "WINDOWS-1252"},
        {"Hij zei: “Kom je?”", "WINDOWS-1252"},
        {"Er sagte: „Komm!“", "WINDOWS-1252"},
        {"Wait – what…", "WINDOWS-1252"},
        {"AUJOURD’HUI", "MACINTOSH"},
        {"O’NEILL", "MACINTOSH"},
        {"aujourd’hui", "MACINTOSH"},
        {"Don’t forget: it’s the teacher’s list.", "MACINTOSH"},
        {"NOM\u00a0: Dupont", "MACINTOSH"},
        {"ATTENTION\u00a0: danger", "MACINTOSH"},
        {"OK\u00a0!", "MACINTOSH"},
        {"Brontë", "MACINTOSH"},
        {"Košice", "WINDOWS-1252"},
        {"Škoda", "WINDOWS-1252"},
        {"l’ús", "MACINTOSH"},
        {"—¡Eso no vale, que me has empujado!", "MACINTOSH"},
        {"The tickets cost just €45 each way.", "ISO-8859-15"},
        {"De opvang kost € 2,40 per ochtend.", "ISO-8859-15"},
        {"1K = 1024, 1M = 1048576, …", "MACINTOSH"},
        {"%s: runde %lu av %lu (%s) …", "MACINTOSH"},
        {"Dies kann eine Weile dauern …", "MACINTOSH"},
        {"< %s … %s > ?", "MACINTOSH"},
        {"wait [pid …]", "MACINTOSH"},
        {"Bruk: %s [STRENG] … eller: %s VALG", "MACINTOSH"},
        {"character value in \\x{…} sequence is too large", "MACINTOSH"},
        {"O servidor non é un servidor proxy SOCKSv4.", "WINDOWS-1252"},
        {"[OPTION…]", "MACINTOSH"},
        {"APPID [FILE…]", "MACINTOSH"},
        {"[ARGUMENTY…]", "MACINTOSH"},
        {"[ARGUMENTY…]", "WINDOWS-1252"},
        {"-U, --uid aid,…", "MACINTOSH"},
        {"head [FLAGGA]… [FIL]…", "MACINTOSH"},
    };
    for (const Cas& c : cas)
        lireCommeEcrit(c);
    // The same texts as a file holds them: with the line ends of their
    // system, blank lines, trailing spaces, another line before or after.
    for (const auto& c : cas) {
        const QString texte = QString::fromUtf8(c.texte);
        const bool mac = qstrcmp(c.codage, "MACINTOSH") == 0;
        QStringList variantes;
        for (int k : {1, 2, 4, 10})
            variantes << texte + QString(QLatin1Char('\n')).repeated(k);
        for (int k : {1, 7, 21, 63})
            variantes << texte + QString(k, QLatin1Char(' '));
        for (const char* ligne : {"la classe de madame Martin", "the list of words", "MAISON"})
            variantes << texte + QLatin1Char('\n') + QString::fromUtf8(ligne) + QLatin1Char('\n')
                      << QString::fromUtf8(ligne) + QLatin1Char('\n') + texte + QLatin1Char('\n');
        for (const QString& v : variantes) {
            const QString fichier = QString(v).replace(QLatin1Char('\n'), mac ? QStringLiteral("\r") : QStringLiteral("\r\n"));
            EXPECT_EQ(Documents::TexteDepuisOctets(parIconv(fichier, c.codage)), v)
                << c.codage << ": " << QString(fichier).replace(QLatin1Char('\r'), QChar(0xB6)).toStdString();
        }
    }
}

// Texts where a byte reads as a letter in one encoding and as a sign in the
// other (0x92: ’ or í, 0xD5: Õ or ’, 0x9A: š or ö), and where the letters
// around it tell neither language nor reading apart: the words that each
// reading makes decide, those of a language against those of none
// (« neamhbhailí » against « neamhbhail’ », « Lorenz’ » against « Lorenzí »).
TEST(ImportTexteTypographie, TheWordsOfEachReadingDecide)
{
    lireCommeEcrits({
        {"%s: rogha neamhbhailí", "MACINTOSH"},
        {"Formatu de data desconocíu", "MACINTOSH"},
        {"Requírese un ID de repositorio", "MACINTOSH"},
        {"Conjunto de ícones", "MACINTOSH"},
        {"Prijíma sa EULA", "MACINTOSH"},
        {"Telepítve", "MACINTOSH"},
        {"lusíadas", "MACINTOSH"},
        {"hipocresía\nestepa\nmirza\nalabastrina\npebre\n", "MACINTOSH"},
        {"badilazo\nmareosa\natravesía\nminorista\nmagia\n", "MACINTOSH"},
        {"K’TJES", "MACINTOSH"},
        {"V’INGEGNIATE", "MACINTOSH"},
        {"Lorenz’", "WINDOWS-1252"},
        {"Fritz’", "WINDOWS-1252"},
        {"k’tje", "WINDOWS-1252"},
        {"K’ai-Sjek", "WINDOWS-1252"},
        {"GdkImage yeo e swanetšego go bontšhwa", "WINDOWS-1252"},
        {"Aberdinšajr", "WINDOWS-1252"},
        {"Kraljevina Švedska", "WINDOWS-1252"},
    });
}

// The dotless ı is a letter of Turkish and the Turkic languages, not a sign
// of mathematics; the capital I stays apart from it and from i in the model,
// so that Estonian õ is not taken for ı, nor a Mac OS Roman … after a word in
// capitals for É.
TEST(ImportTexteTypographie, TheDotlessIIsALetter)
{
    lireCommeEcrits({
        {"Adım Artımı", "MACINTOSH"},
        {"DNS hatası: NXDOMAIN", "MACINTOSH"},
        {"Belgedeki saife sayısı.", "MACINTOSH"},
        {"Bastırıcı tesbitleri", "MACINTOSH"},
        {"viga failist %s sõna lugemisel", "WINDOWS-1252"},
        {"viga failist %s sõna lugemisel", "ISO-8859-1"},
        {"Strateegia\n3D-graafika\nEsiletõstetud\nFotograafia\n", "WINDOWS-1252"},
        {"Bruk: %s [VALG] … [FIL [PREFIKS]]", "MACINTOSH"},
        {"EINGABEDATEI…               Eingabedateien", "MACINTOSH"},
        {"Uporabne IZBIRE FILTRA, kadar je FILTER »sed«:", "MACINTOSH"},
        {"Mothaladi wa XML o hlalosago UI e kopantšwego", "WINDOWS-1252"},
    });
}

// A line whose other words begin with a capital as often as with a small
// letter is a name, and its first word begins with one too: Sardinian
// « Ìsula de Man » in Mac OS Roman is not « ísula de Man », Crimean Tatar
// « Çifte Çertme » is not « «ifte «ertme », Occitan « Òlt e Garona » is not
// Mac OS Roman « “lt e Garona »; a word whose case breaks begins no name
// (« »license«-Anteil », not « ÈlicenseÇ-Anteil »).
TEST(ImportTexteTypographie, ALineOfNamesBeginsWithACapital)
{
    lireCommeEcrits({
        {"Ìsulas Gilbert", "MACINTOSH"},
        {"Ìsulas Marshall", "MACINTOSH"},
        {"Ìsulas Mariannas Setentrionales", "MACINTOSH"},
        {"Ìsula Bouvet", "MACINTOSH"},
        {"Ìsula de Man", "MACINTOSH"},
        {"Ìsulas Turks e Caicos", "MACINTOSH"},
        {"Çifte Çertme Mesafesi", "WINDOWS-1252"},
        {"Çifte Çertme Mesafesi", "ISO-8859-1"},
        {"Òlt e Garona", "WINDOWS-1252"},
        {"Òlt e Garona", "ISO-8859-1"},
        {"»license«-Anteil der Copyright-Datei", "MACINTOSH"},
    });
}

// ú begins words before n (Czech « únor », Asturian « únicu »), and œ before
// n only in « œnologie »: Mac OS Roman « února » is not « œnora ».
TEST(ImportTexteTypographie, UBeginsWordsBeforeN)
{
    lireCommeEcrits({
        {"únor", "MACINTOSH"},
        {"února", "MACINTOSH"},
        {"dub\nsrp\npro\núno\nled\n", "MACINTOSH"},
        {"Completu, pero nun ye l'únicu", "MACINTOSH"},
        {"œnologie", "WINDOWS-1252"},
        {"Un cours d’œnologie pour les œnophiles.", "WINDOWS-1252"},
    });
}

// The apostrophe of a word cut short in Windows-1252 stays one, the word
// alone too: Dutch « m’n » and « z’n » (mijn, zijn) are not Mac OS Roman
// « mín », Swedish « vet’nte » (vet inte) is not « vetínte ». An Irish
// « mín » in a sentence, and « sín » alone, stay Mac OS Roman.
TEST(ImportTexteTypographie, AWordCutShortKeepsItsApostrophe)
{
    lireCommeEcrits({
        {"m’n", "WINDOWS-1252"},
        {"z’n", "WINDOWS-1252"},
        {"M’n", "WINDOWS-1252"},
        {"Ik doe m’n best.", "WINDOWS-1252"},
        {"Jag vet’nte, sa Sara. Jag har fiollektion klockan tre.", "WINDOWS-1252"},
        {"vet’nte", "WINDOWS-1252"},
        {"tá sé mín", "MACINTOSH"},
        {"sín", "MACINTOSH"},
    });
}

// The dash that opens a line of dialogue before a word of one capital
// letter, the sentence going on in small letters: Mac OS Roman « —A seis
// euros » is not Windows-1252 « ÑA seis euros ». A word in capitals that
// begins with Ñ stays one, alone or inside a line.
TEST(ImportTexteTypographie, ADashOpensALineOfDialogue)
{
    lireCommeEcrits({
        {"—A seis euros el kilo, y son de esta madrugada.", "MACINTOSH"},
        {"—¿Cuánto cuestan?\n—A seis euros el kilo.\n", "MACINTOSH"},
        {"—O no, según se mire.", "MACINTOSH"},
        {"—A seis euros el kilo, y son de esta madrugada.\n—O no, dijo la tendera.\n", "MACINTOSH"},
        {"—O no.\n—A ver.\n—Y bien.\n", "MACINTOSH"},
        {"ÑU", "WINDOWS-1252"},
        {"ÑANDU\nÑU\nÑAME\n", "WINDOWS-1252"},
        {"el grupo ÑU toca hoy", "WINDOWS-1252"},
        {"la sigla ÁREA es nueva", "WINDOWS-1252"},
    });
}

// Š and Ž begin words in the Slavic and Baltic languages, and no word begins
// with « ée » or « éi »: Windows-1252 « Žemyn » is not Mac OS Roman « éemyn ».
TEST(ImportTexteTypographie, SAndZBeginWords)
{
    lireCommeEcrits({
        {"Žemyn", "WINDOWS-1252"},
        {"Žymimas pasenusiu", "WINDOWS-1252"},
        {"Želite li prihvatiti ovaj potpis?", "WINDOWS-1252"},
        {"Žiadne odkazy na alkohol", "WINDOWS-1252"},
        {"Žabljak", "WINDOWS-1252"},
    });
}

// A language that the tables write whole has a model of its own even with
// little material: Northern Sotho writes š and no other letter above 0x7F.
TEST(ImportTexteTypographie, NorthernSothoKeepsItsS)
{
    lireCommeEcrits({
        {"Dintlha tša fonto", "WINDOWS-1252"},
        {"E diragatša tlhaelelo", "WINDOWS-1252"},
        {"E kgontšha dinotlelo tša lerungwana", "WINDOWS-1252"},
        {"Arola Leswao leo le Bontšhago mo o lego", "WINDOWS-1252"},
    });
}

// The lines without a byte above 0x7F tell the language of a short text but
// weigh less than those that the readings differ in: an English line beside
// « Allô maman » does not make it English « All™ maman ».
TEST(ImportTexteTypographie, LinesThatReadAlikeWeighLess)
{
    lireCommeEcrits({
        {"Allô maman\nthe list of words\n", "MACINTOSH"},
        {"the list of words\nAllô maman\n", "MACINTOSH"},
        {"mökki\nöisin\nvesi\nvoi\nmökki\n", "MACINTOSH"},
        {"Huesca\nHuila\nHunan\nHuíla\nHwanghae setentrionale\n", "MACINTOSH"},
        {"Agudam\nAgudaš\nAguri\nAgustafa\nAgusu\n", "ISO-8859-15"},
    });
}

// 8-bit text whose bytes happen to make valid UTF-8 in Latin letters reads
// as 8-bit where the list of words knows the 8-bit words and none of the
// UTF-8 ones: Windows-1252 « Å’ER » is not UTF-8 « ŒER », « SOUFFLÉ’S » not
// « SOUFFLɒS ». UTF-8 text of languages that the list does not know stays
// UTF-8, even where its 8-bit reading cuts known words out of it (« są »
// read « sÄ… », « določiti » read « doloƒçiti »).
TEST(ImportTexteTypographie, EightBitTextThatMakesValidUtf8)
{
    lireCommeEcrits({
        {"Å’ER", "WINDOWS-1252"},
        {"Å’ERNES", "WINDOWS-1252"},
        {"SOUFFLÉ’S", "WINDOWS-1252"},
        {"FABERGÉ’S", "WINDOWS-1252"},
        {"SOUFFLÉ’S\nFABERGÉ’S\nMENU\nDESSERT\n", "WINDOWS-1252"},
        {"ŒUVRE", "UTF-8"},
        {"CŒUR", "UTF-8"},
        {"pliki są identyczne", "UTF-8"},
        {"Nelze zjistit stav sítě:", "UTF-8"},
        {"Krū", "UTF-8"},
        {"se sme določiti le, kadar delamo s polji", "UTF-8"},
        {"%s: con số sai: %s", "UTF-8"},
        {"Հայաստան", "UTF-8"},
        {"Ւ", "UTF-8"},
        {"Քանի՞ տարեկան ես", "UTF-8"},
    });
}

// Bytes that one encoding reads as a sign and another as a letter, read as
// written: an em or en dash glued between two words (Windows-1252 0x97 and
// 0x96 are Mac OS Roman ó and ñ, Mac OS Roman 0xD1 and 0xD0 Windows-1252 Ñ
// and Ð), Mac OS Roman í alone (Windows-1252 ’), Mac OS Roman ’ before an
// accented letter (bytes that may make valid UTF-8: « l’índex » makes
// Armenian Ւ, « d’òste » the unassigned U+0558), Finnish and Swedish quotes
// ”…” (Windows-1252 ” is Mac OS Roman î, Mac OS Roman ” Windows-1252 Ó).
// Valid UTF-8 in capitals stays UTF-8: its 8-bit reading is no real text
// (« WYJÅšCIU », « Má»šI »). And what reads right already stays so: Mac OS
// Roman « niño », « caña », a dash between spaces, the apostrophes of words
// cut short.
TEST(ImportTexteTypographie, SignsAndLettersThatOneEncodingReadsAsTheOthers)
{
    const struct {
        const char* octets;
        const char* texte;   // as written, in UTF-8
    } cas[] = {
        // Dashes glued between words.
        {"The node\x97pool is full.", "The node—pool is full."},
        {"directory\x97stack index", "directory—stack index"},
        {"fehlt\x96nach", "fehlt–nach"},
        {"Der Zug fehlt\x96nach Berlin.", "Der Zug fehlt–nach Berlin."},
        {"command\x96option required", "command–option required"},
        {"Number\xD1of pixels around the content pages.", "Number—of pixels around the content pages."},
        {"User\xD0signal 1", "User–signal 1"},
        {"node\x97pool", "node—pool"},
        {"must\x97" "be elementary", "must—be elementary"},
        {"a\x97notation name", "a—notation name"},
        {"Los\x97paquetes siguientes deben desinstalarse:", "Los—paquetes siguientes deben desinstalarse:"},
        {"unable\x96to open", "unable–to open"},
        {"Zu\x96viele Argumente", "Zu–viele Argumente"},
        {"-l\x97" "een lijst met opdrachten tonen", "-l—een lijst met opdrachten tonen"},
        {"-p\x96print the directory stack", "-p–print the directory stack"},
        {"Ci\x97si deve accertare", "Ci—si deve accertare"},
        {"Ricostruisci\x97tutti gli oggetti", "Ricostruisci—tutti gli oggetti"},
        {"nom\x97" "d'objet :", "nom—d'objet :"},
        {"No\x96s'ha pogut crear el monitor de xarxa:", "No–s'ha pogut crear el monitor de xarxa:"},
        {"Couldn't\x97recognize the image file format", "Couldn't—recognize the image file format"},
        {"uccidere\x96un determinato componente", "uccidere–un determinato componente"},
        {"la\x96referencia C++ no es un puntero", "la–referencia C++ no es un puntero"},
        {"Impossibile\x96" "aprire il file .lib:", "Impossibile–aprire il file .lib:"},
        {"AVISO: usando\x96" "algoritmo de resumen experimental", "AVISO: usando–algoritmo de resumen experimental"},
        {"Authentication\x97is required to change software", "Authentication—is required to change software"},
        {"Syntaxfehler\x97in Prozess-ID-Liste", "Syntaxfehler—in Prozess-ID-Liste"},
        {"Aanmeldingscontrole\x96is vereist", "Aanmeldingscontrole–is vereist"},
        {"no\x96se puede leer la cabecera del programa", "no–se puede leer la cabecera del programa"},
        {"the\x96" "argument to should be a single character", "the–argument to should be a single character"},
        {"Die\x96" "auf dem Reiter des Kinds angezeigte Beschriftung", "Die–auf dem Reiter des Kinds angezeigte Beschriftung"},
        {"\xE8\x96" "diventato pendente!", "è–diventato pendente!"},
        {"Convertire\xD1" "a PS livello 1", "Convertire—a PS livello 1"},
        {"stampa\xD1i termini della bisezione", "stampa—i termini della bisezione"},
        {"Conectar\x96" "a um cont\xEAiner local", "Conectar–a um contêiner local"},
        {"A\xD0string used for identifying the server", "A–string used for identifying the server"},
        {"no\x97s\x92ha pogut establir el mode", "no—s’ha pogut establir el mode"},
        {"Impossible\x97" "d\x92initialiser une session", "Impossible—d’initialiser une session"},
        {"Error: can\x92t\x96monitor a non-message-bus connection", "Error: can’t–monitor a non-message-bus connection"},
        {"Pin: release\x97n=trixie", "Pin: release—n=trixie"},
        {"version, type \x91" "enable -n\x97test\x92.", "version, type ‘enable -n—test’."},
        {"fundamentele\x97" "blokgrootte (voor blokaantallen)", "fundamentele—blokgrootte (voor blokaantallen)"},
        {"certificado\x97X.509 codificado com DER/PEM", "certificado—X.509 codificado com DER/PEM"},
        {"Notizinhalte\x96" "als Zeichenkette", "Notizinhalte–als Zeichenkette"},
        {"falha\x96" "ao inicializar PAM", "falha–ao inicializar PAM"},
        // An en dash after a consonant, or before a consonant that ends the
        // word alone, where Mac OS Roman ñ stands in no word.
        {"Soubor\x96s", "Soubor–s"},
        {"Seznam\x96s", "Seznam–s"},
        {"w\x96obiekcie", "w–obiekcie"},
        {"s\x96medzerami", "s–medzerami"},
        {"N\x96no", "N–no"},
        {"Copia\x96l", "Copia–l"},
        {"Impossible\x96" "d", "Impossible–d"},
        {"Pasek\x96z kartami", "Pasek–z kartami"},
        {"Imposta\x96se", "Imposta–se"},
        {"Kreni\x96s kraja od .", "Kreni–s kraja od ."},
        // A dash before a capital that begins a word, before a consonant
        // elided before the next word, or before an address.
        {"O\x96Meu Computador", "O–Meu Computador"},
        {"Nivell\x97" "d'alerta", "Nivell—d'alerta"},
        {"Posjeti\x97https://www.mapbox.com", "Posjeti—https://www.mapbox.com"},
        // Dashes between words beside other letters above 0x7F, which tell
        // the encoding alone.
        {"o\x96uso de UTF est\xE1 desativado pelo aplicativo", "o–uso de UTF está desativado pelo aplicativo"},
        {"i\x96nastavi vo\x9Enju ravno", "i–nastavi vožnju ravno"},
        {"O\x97protocolo \" \" \xE9 desconhecido", "O—protocolo \" \" é desconhecido"},
        // A Mac OS Roman dash before an accented letter, which makes valid UTF-8.
        {"non\xD1\x8F possibile analizzare questa", "non—è possibile analizzare questa"},
        {"Quando\xD0\x8E apresentada a barra de rolamento", "Quando–é apresentada a barra de rolamento"},
        {"-i, --input=MODUS\xD0\x8Andert die Pufferung", "-i, --input=MODUS–ändert die Pufferung"},
        {"Positionnement\xD1\x88 impossible", "Positionnement—à impossible"},
        // A Windows-1252 dash after È, which makes valid UTF-8 (Ȗ).
        {"\xC8\x96" "stata inviata una estensione", "È–stata inviata una estensione"},
        // Mac OS Roman í, the only byte above 0x7F.
        {"\x92tem", "ítem"},
        {"\x92tems", "ítems"},
        {"\x92" "dem.", "ídem."},
        {"Filip\x92 (Dvorak, Baybayin)", "Filipí (Dvorak, Baybayin)"},
        {"psan\x92", "psaní"},
        {"upravuj\x92", "upravují"},
        {"Nekonzistentn\x92", "Nekonzistentní"},
        {"pohlav\x92", "pohlaví"},
        {"Ekvivalentn\x92 k", "Ekvivalentní k"},
        // Inside a word, before letters that no apostrophe stands before.
        {"as\x92ncronos", "asíncronos"},
        {"Operace zam\x92tnuta", "Operace zamítnuta"},
        {"T\x92rdhreach aisiompaithe", "Tírdhreach aisiompaithe"},
        {"ugrof\x92nske jazyky", "ugrofínske jazyky"},
        {"Vrstva pr\x92stupnosti", "Vrstva prístupnosti"},
        {"hl\x92" "dat", "hlídat"},
        {"sd\x92leno", "sdíleno"},
        {"riala\x92onn", "rialaíonn"},
        {"f\x92se", "físe"},
        {"XSL FO f\x92la", "XSL FO fíla"},
        {"nekompatibiln\x92ho", "nekompatibilního"},
        {"okenn\x92ho", "okenního"},
        {"chialla\x92onn", "chiallaíonn"},
        {"nerozum\x92te", "nerozumíte"},
        // Before an s that ends the word, where the other reading makes a
        // word that the lists know.
        {"coincid\x92s", "coincidís"},
        {"acarn\x92s", "acarnís"},
        // Ending a word as Czech, Slovak and Irish words end.
        {"uzamknut\x92", "uzamknutí"},
        {"zakryt\x92", "zakrytí"},
        {"Seznam velikost\x92 ikon", "Seznam velikostí ikon"},
        {"Zajist\x92", "Zajistí"},
        {"soukrom\x92", "soukromí"},
        {"sekvenci\x92 znakov", "sekvencií znakov"},
        {"aicm\x92", "aicmí"},
        {"Cuir rith na blaoisce ar fionra\x92.", "Cuir rith na blaoisce ar fionraí."},
        // ... before a consonant that no ending of an apostrophe begins with,
        {"kliknut\x92mi", "kliknutími"},
        {"ind\x92quelo", "indíquelo"},
        {"exclu\x92vel", "excluível"},
        {"hiarcheangla\x92tear", "hiarcheanglaítear"},
        // in the Irish nouns in -ín after a consonant,
        {"Straith\x92n", "Straithín"},
        {"fleisc\x92n", "fleiscín"},
        // after a consonant alone, before two that begin no word,
        {"Treoir m\x92" "dhleathach", "Treoir mídhleathach"},
        // at the start of a word that no language cuts short, with no quote
        // to close,
        {"-n \x92" "dem.", "-n ídem."},
        {"\x92" "cono", "ícono"},
        // in the Slovak verbs in -íte,
        {"zist\x92te", "zistíte"},
        // and ending words where no apostrophe ends them.
        {"Iba dospel\x92", "Iba dospelí"},
        // A word of its own: Irish « í », where an apostrophe alone is none.
        {"\x92\n", "í\n"},
        {"Dl\x92", "Dlí"},
        {"Dl\x92 Rialtais", "Dlí Rialtais"},
        {"neamhbhai\x92", "neamhbhaií"},
        {"chomhshu\x92", "chomhshuí"},
        {"malau\x92", "malauí"},
        {"poibl\x92", "poiblí"},
        {"nabit\x92", "nabití"},
        {"Nenahrad\x92", "Nenahradí"},
        {"odchoz\x92", "odchozí"},
        {"nechyb\x92", "nechybí"},
        {"obmedz\x92", "obmedzí"},
        {"Gurmukh\x92", "Gurmukhí"},
        {"Filip\x92 (QWERTY, Baybayin)", "Filipí (QWERTY, Baybayin)"},
        {"Velikost oblast\x92 mimo alokaci widgetu, kde kreslit", "Velikost oblastí mimo alokaci widgetu, kde kreslit"},
        {"tvor\x92", "tvorí"},
        {"kategori\x92", "kategorií"},
        {"achoimre theachtaireachta\x92", "achoimre theachtaireachtaí"},
        {"okol\x92", "okolí"},
        {"Mail\x92", "Mailí"},
        {"Afgain\x92", "Afgainí"},
        // ... and where other bytes 0x92 stand inside words too,
        {"odeb\x92raj\x92", "odebírají"},
        {"p\x92" "bl\x92ne an jabfhreastala\x92", "píblíne an jabfhreastalaí"},
        // A word of one consonant standing apart from the other words of its
        // line, where no language elides one.
        {"nuair a stopann s\x92.", "nuair a stopann sí."},
        {"Tiene OIDs: s\x92", "Tiene OIDs: sí"},
        {": : : m\x92-eagar:", ": : : mí-eagar:"},
        {"no es as\x92", "no es así"},
        {"y as\x92 en adelante", "y así en adelante"},
        // Endings that no apostrophe sets apart: Spanish -ía, -ías, -ída,
        // Czech and Slovak -ím, -ít, -íte.
        {"sin anomal\x92" "as", "sin anomalías"},
        {"Cada dos d\x92" "as", "Cada dos días"},
        {"el d\x92" "a del mes (p. ej., 01)", "el día del mes (p. ej., 01)"},
        {"prove\x92" "da", "proveída"},
        {"transakc\x92m", "transakcím"},
        {"Dokument ent\x92t XML", "Dokument entít XML"},
        {"sm\x92te", "smíte"},
        // Irish words after f, ph, mh and the prefix dí-.
        {"sruth f\x92se MJPEG", "sruth físe MJPEG"},
        {"ph\x92opa", "phíopa"},
        {"mh\x92r", "mhír"},
        {"D\x92" "chumasaithe", "Díchumasaithe"},
        // Czech and Slovak endings of words in small letters, three
        // consonants after a consonant alone, Irish « mír », a shortcut's
        // underscore after the byte, and a capital inside a name in camel
        // case or after the Irish t-.
        {"naraz\x92", "narazí"},
        {"kaz\x92", "kazí"},
        {"najet\x92", "najetí"},
        {"nevmest\x92", "nevmestí"},
        {"bal\x92", "balí"},
        {"prad\x92", "pradí"},
        {"m\x92stnosti", "místnosti"},
        {"M\x92r anaithnid", "Mír anaithnid"},
        {"t\x92r", "tír"},
        {"Tosa\x92_ocht:", "Tosaí_ocht:"},
        {"Disco R\x92_gido", "Disco Rí_gido"},
        {"DirF\x92sica", "DirFísica"},
        {"Tipo Desvio EndVirtl EndF\x92s", "Tipo Desvio EndVirtl EndFís"},
        {"An tS\x92n", "An tSín"},
        // A word of one consonant before a sign, Portuguese « aí » at the end
        // of its phrase, Irish -eacht, « líníocht » and « arís ».
        {"L\x92:", "Lí:"},
        {"de valor a\x92.", "de valor aí."},
        {"eis\x92nteacht OpenOffice.org", "eisínteacht OpenOffice.org"},
        {"l\x92n\x92ocht Macintosh Quickdraw/PICT", "líníocht Macintosh Quickdraw/PICT"},
        {"Tosaigh tasc ar\x92s sa tulra.", "Tosaigh tasc arís sa tulra."},
        {"av\x92s", "avís"},
        {"a\x92", "aí"},
        {"b\x92\n", "bí\n"},
        {"R\x92", "Rí"},
        {"m\x92" "dias", "mídias"},
        {"As\x92", "Así"},
        {"s\x92nithe", "sínithe"},
        // Irish -each, a word of one consonant before two consonants and
        // another byte, and the endings -saí, -guí.
        {"ind\x92reach", "indíreach"},
        {"p\x92" "bl\x92" "ne", "píblíne"},
        {"Tosa\x92", "Tosaí"},
        {"Kirgu\x92", "Kirguí"},
        {"ugrof\x92nske", "ugrofínske"},
        // Mac OS Roman ’ before an accented letter.
        {"l\xD5\x92ndex", "l’índex"},
        {"No es pot llegir l\xD5\x92ndex", "No es pot llegir l’índex"},
        {"d\xD5\x98ste", "d’òste"},
        // The same elisions before words that the lists of words do not
        // know, in Catalan, Asturian and Italian.
        {"d\xD5\x92ndices", "d’índices"},
        {"l\xD5\x92tem", "l’ítem"},
        {"seleccioneu un rang d\xD5\x92tems", "seleccioneu un rang d’ítems"},
        {"dell\xD5\x93ndice", "dell’ìndice"},
        // Finnish and Swedish quotes.
        {"\x94" "eject\x94", "”eject”"},
        {"puuttuva \x94msgid_plural\x94-rivi", "puuttuva ”msgid_plural”-rivi"},
        {": Kunde inte kasta \x94stash\x94-post", ": Kunde inte kasta ”stash”-post"},
        {"odotettiin \xD3" "APSR\xD3, \xD3" "CPSR\xD3 tai \xD3SPSR\xD3", "odotettiin ”APSR”, ”CPSR” tai ”SPSR”"},
        {"\xD3N\xD3", "”N”"},
        {"\xD3LSL\xD3 tai \xD3" "ASR\xD3 vaadittu", "”LSL” tai ”ASR” vaadittu"},
        {"\x94scalar list\x94 tar inte argument", "”scalar list” tar inte argument"},
        // Valid UTF-8 in capitals.
        {"WYJ\xC5\x9A" "CIU", "WYJŚCIU"},
        {"WYPISYWANIA NA STANDARDOWYM WYJ\xC5\x9A" "CIU", "WYPISYWANIA NA STANDARDOWYM WYJŚCIU"},
        {"M\xE1\xBB\x9AI", "MỚI"},
        {"ALTINDAKI KILAVUZ SAYFALARI I\xC5\x9ELENIYOR...", "ALTINDAKI KILAVUZ SAYFALARI IŞLENIYOR..."},
        // Valid UTF-8 of a script that glues Latin letters to its words.
        {"\xE3\x82\xB8\xE3\x82\xA7\xE3\x83\x8D\xE3\x83\xAA\xE3\x83\x83\xE3\x82\xAFX.25", "ジェネリックX.25"},
        {"c\xE0\xA9\xAB \xE0\xA8\xB2\xE0\xA8\xBF\xE0\xA8\xAB\xE0\xA8\xBC\xE0\xA8\xBE\xE0\xA8\xAB\xE0\xA8\xBE",
         "c੫ ਲਿਫ਼ਾਫਾ"},
        // Valid UTF-8 of Russian, Ukrainian, Bulgarian and Serbian words
        // typed with one Latin letter that looks like theirs, as a wrong
        // keyboard layout or a list of names holds them: never the Mac OS
        // Roman « —à—Ça–± », « —Ço », « —Åa–∂–∞ ».
        {"штaб", "штaб"},
        {"тo", "тo"},
        {"сaжа", "сaжа"},
        {"оcьмушка", "оcьмушка"},
        {"оперa", "оперa"},
        {"вiдказавши", "вiдказавши"},
        {"згaгу", "згaгу"},
        {"гидшалa", "гидшалa"},
        {"пpоперящ", "пpоперящ"},
        {"Џоpић", "Џоpић"},
        {"штоштa", "штоштa"},
        {"шћућоpити", "шћућоpити"},
        // What reads right already.
        {"el ni\x96o", "el niño"},
        {"la ca\x96" "a", "la caña"},
        {"ni\x96o", "niño"},
        {"A connexi\x97n ye zarrada", "A connexión ye zarrada"},
        {"Desinstal\x97se dafechu", "Desinstalóse dafechu"},
        {"La\x96vaz", "Lañvaz"},
        {"ha\x96v", "hañv"},
        {"S\x96t", "Sñt"},
        {"da\x96s", "dañs"},
        {"Paquetes fra\x96" "aos", "Paquetes frañaos"},
        {"XPInstall innleggjaram\x97tul", "XPInstall innleggjaramótul"},
        {"le temps \x97 ou presque", "le temps — ou presque"},
        {"Lorem \xD1 ipsum", "Lorem — ipsum"},
        {"m\x92n", "m’n"},
        {"Ik doe m\x92n best.", "Ik doe m’n best."},
        {"Jag vet\x92nte, sa Sara. Jag har fiollektion klockan tre.",
         "Jag vet’nte, sa Sara. Jag har fiollektion klockan tre."},
        {"l\x92" "arbre", "l’arbre"},
        {"Hvem vil ha det siste stykket? Ingen? Da tar\x92n Jonas det, sa Kristian.",
         "Hvem vil ha det siste stykket? Ingen? Da tar’n Jonas det, sa Kristian."},
        {"\x92s avonds", "’s avonds"},
        {"rock-\x92n-roll", "rock-’n-roll"},
        {"und ich hab\x92 mich riesig gefreut.", "und ich hab’ mich riesig gefreut."},
        {"Marx\x92", "Marx’"},
        {"goin\x92", "goin’"},
        {"Moritz\x92 Schuss", "Moritz’ Schuss"},
        {"Jeg vet\x92kke hvor den er.", "Jeg vet’kke hvor den er."},
        {"Bordeaux\x92sta", "Bordeaux’sta"},
        {"baby\x92tje", "baby’tje"},
        {"show\x92lla", "show’lla"},
        {"URL an alc\x92hwez", "URL an alc’hwez"},
        {"Diaz\x92", "Diaz’"},
        {"Zidane\x92s", "Zidane’s"},
        {"taxi\x92s", "taxi’s"},
        {"c\x92ho fame", "c’ho fame"},
        {"int\x92rest", "int’rest"},
        {"diff\x92rent", "diff’rent"},
        {"glitt\x92ring", "glitt’ring"},
        {"Bordeaux\x92ssakin", "Bordeaux’ssakin"},
        {"Grimm\x92sche", "Grimm’sche"},
        {"Ankara\x92" "daki", "Ankara’daki"},
        {"Kan\x92ru komma hit en sekund, William?", "Kan’ru komma hit en sekund, William?"},
        {"D\x92Souza", "D’Souza"},
        {"l\x92route", "l’route"},
        {"N\x92" "Djamena", "N’Djamena"},
        {"aujourd\x92", "aujourd’"},
        {"AUJOURD\x92", "AUJOURD’"},
        {"th\x92", "th’"},
        {"piu\x92", "piu’"},
        {"rock\x92n", "rock’n"},
        {"teacsa \x92na ruith", "teacsa ’na ruith"},
        {"Nithean \x92gan solar", "Nithean ’gan solar"},
        {"Hast du \x92ne Frage?", "Hast du ’ne Frage?"},
        {"\x92phone me later", "’phone me later"},
        {"say \x92" "cheese\x92 now", "say ’cheese’ now"},
        {"l\x92onnipotenza", "l’onnipotenza"},
        {"Paris\x92te", "Paris’te"},
        {"Hawai\x92i", "Hawai’i"},
        {"f\x92r instance", "f’r instance"},
        {"to f\x92" "erne", "to f’erne"},
        {"f\x92je", "f’je"},
        {"cd\x92tje", "cd’tje"},
        {"tv\x92loos", "tv’loos"},
        {"dh\x92" "fhalbh", "dh’fhalbh"},
        {"Jeg ska\x92 bare se ferdig kampen.", "Jeg ska’ bare se ferdig kampen."},
        {"Fra\x92 Angelico", "Fra’ Angelico"},
        {"Ol Cemet\x92", "Ol Cemet’"},
        {"Boaz\x92", "Boaz’"},
        {"Yilmaz\x92", "Yilmaz’"},
        {"d\x92r", "d’r"},
        {"c\x92mon guys", "c’mon guys"},
        {"le p\x92tit chat", "le p’tit chat"},
        {"d\x92la confiture", "d’la confiture"},
        {"AUJOURD\x92HUI", "AUJOURD’HUI"},
        {"my ex\x92s car", "my ex’s car"},
        {"the ad\x92s message", "the ad’s message"},
        {"It\x92s my ex\x92s.", "It’s my ex’s."},
        {"rock\x92n\x92roll", "rock’n’roll"},
        {"dell\x92 anno", "dell’ anno"},
        // Spoken French and English, where a vowel dropped before a
        // consonant leaves the apostrophe.
        {"j\x92viens", "j’viens"},
        {"chat\nj\x92viens\nchien\n", "chat\nj’viens\nchien\n"},
        {"p\x92tit\nj\x92suis\nm\x92sieur\n", "p’tit\nj’suis\nm’sieur\n"},
        {"t\x92vois", "t’vois"},
        {"c\x92mon", "c’mon"},
        {"quell\x92", "quell’"},
        {"Dis-lui qu\x92il vienne.", "Dis-lui qu’il vienne."},
        {"citta\x92", "citta’"},
        {"qualita\x92", "qualita’"},
        {"ce qu\x92" "a dit", "ce qu’a dit"},
        {"jusqu\x92" "a", "jusqu’a"},
        {"que l\x92on", "que l’on"},
        {"l\x92 homme", "l’ homme"},
        {"d\x92 un", "d’ un"},
        {"s\x92", "s’"},
        {"as\x92", "as’"},
        {"lil\x92", "lil’"},
        {"She said \x91" "cosa\x92 twice.", "She said ‘cosa’ twice."},
        {"\x91" "Elsa\x92 \x91" "Rosa\x92", "‘Elsa’ ‘Rosa’"},
        {"I\x92m fine", "I’m fine"},
        {"don\x92t", "don’t"},
        {"is\x92t", "is’t"},
        {"olla \x92" "always\x92, \x92never\x92 tai \x92html\x92.", "olla ’always’, ’never’ tai ’html’."},
        {"Lan\xD5" "s", "Lan’s"},
        {"\xC5\x92" "ER", "Å’ER"},
        {"\x94n\x94", "înî"},
        {"\xD0\xA2\xD0\xB0g\xD0\xB0\xD0\xBB\xD0\xBEg\xD1\x87\xD0\xB0", "Таgалоgча"},
        {"la versione del protocollo di gpg-agent non \xC3\xA8 gestita\nNinh Thu\xE1\xBA\xADn\n"
         "\xC3\x88 richiesto specificare un'azione corretta",
         "la versione del protocollo di gpg-agent non è gestita\nNinh Thuận\nÈ richiesto specificare un'azione corretta"},

        // Names, place names and words that the lists of words do not hold.
        // Mac OS Roman ñ and ó, the only bytes above 0x7F, in a word alone
        // or alone on its line: a letter where the languages write it, not
        // a dash glued inside one word.
        {"Trevi\x96o", "Treviño"},
        {"Pati\x96o", "Patiño"},
        {"Polit\x97nico", "Politónico"},
        {"Mong\x97lach", "Mongólach"},
        {"biol\x97gia", "biológia"},
        {"Petr\x97polis", "Petrópolis"},
        {"Ram\x97n", "Ramón"},
        // Words of the dictionaries, their plurals and their other forms,
        // whose letters Windows-1252 would read as a dash glued between words.
        {"symbi\x97za", "symbióza"},
        {"virtu\x97zny", "virtuózny"},
        {"abafa\x96" "as", "abafañas"},
        {"Lista\nsymbi\x97za\nslovo", "Lista\nsymbióza\nslovo"},
        {"Pati\x96o\nTrevi\x96o\nPetr\x97polis\nGarcia\nLopez", "Patiño\nTreviño\nPetrópolis\nGarcia\nLopez"},
        {"Garcia\nLopez\nPati\x96o\nMartinez\nSanchez", "Garcia\nLopez\nPatiño\nMartinez\nSanchez"},
        // Basque, Faroese and Polish words and names, and their forms.
        {"Larra\x96" "aga", "Larrañaga"},
        {"A\x96orga", "Añorga"},
        {"Be\x96" "at", "Beñat"},
        {"armi\x96ondar", "armiñondar"},
        {"Larra\x96" "agaren", "Larrañagaren"},
        {"snj\x97uglan", "snjóuglan"},
        {"pers\x97nleysum", "persónleysum"},
        {"zwr\x97" "cenie", "zwrócenie"},
        {"wskaz\x97wek", "wskazówek"},
        {"Lista\nLarra\x96" "aga\nsnj\x97uglan\nzam\x97wienia\nslowo", "Lista\nLarrañaga\nsnjóuglan\nzamówienia\nslowo"},
        // Hungarian forms that the dictionary's entries take (« metódus »);
        // guard: a word of capitals before a small ó is no word of it, but
        // a dash glued to a word (Finnish « UNI—ja », not « UNIója »).
        {"met\x97" "dusa", "metódusa"},
        {"met\x97" "dusokat", "metódusokat"},
        {"UNI\x97ja", "UNI—ja"},
        // A Windows-1252 Ò that begins a word, which Mac OS Roman reads as a
        // “ that nothing closes on its line; guards: quotations closed by
        // ” and by the German “, and one that goes on to the next line.
        {"\xD2gmhios", "Ògmhios"},
        {"\xD2XIDS", "ÒXIDS"},
        {"Il a dit \x93" "bonjour\x94 \xE0 tous", "Il a dit “bonjour” à tous"},
        {"Sie sagte \x84Hallo\x93 und ging", "Sie sagte „Hallo“ und ging"},
        {"de opdracht \x93vi", "de opdracht “vi"},
        {"mearachd UTF-16: tha ionadair \x93osal a dh\x93th air an deireadh",
         "mearachd UTF-16: tha ionadair ìosal a dhìth air an deireadh"},
        // A Mac OS Roman Ç that begins a word, which Windows-1252 reads as the
        // low ‚ of a German quotation that nothing closes on its line;
        // guard: one closed by ‘.
        {"Yn Phobblaght \x82heck", "Yn Phobblaght Çheck"},
        {"Hejmara \x82ipayan", "Hejmara Çipayan"},
        {"Er sagte \x82ja\x91 und ging", "Er sagte ‚ja‘ und ging"},
        // The Scottish Gaelic « a’ » and « b’ » after a dash glued to the
        // word before them; guard: the Irish « bí » in Mac OS Roman.
        {"Mearachd\x97" "a\x92 fosgladh", "Mearachd—a’ fosgladh"},
        {"Cha\x96" "b\x92 urrainn dhuinn na luachan a-mach a nasgadh",
         "Cha–b’ urrainn dhuinn na luachan a-mach a nasgadh"},
        {"N\x87 b\x92 buartha", "Ná bí buartha"},
        // The German quotes »…« in Mac OS Roman, which Windows-1252 reads as
        // È and Ç; guard: a Windows-1252 È that begins a word in capitals.
        {"\xC8$TMPDIR\xC7, \xC8$TEMP\xC7 oder \xC8$TMP\xC7 gesetzt ist.", "»$TMPDIR«, »$TEMP« oder »$TMP« gesetzt ist."},
        {"RSA-Signaturvarianten sind \xC8ssh-rsa\xC7 (SHA1-Signaturen,", "RSA-Signaturvarianten sind »ssh-rsa« (SHA1-Signaturen,"},
        {"\xC8IDERS", "ÈIDERS"},
        // The Icelandic « í » alone between two words, in Mac OS Roman; guard:
        // the quotes ‘ ’ that a catalogue leaves empty.
        {"Vista \x92 m\x9Appu:", "Vista í möppu:"},
        {"server \x91 \x92 is older than us", "server ‘ ’ is older than us"},
        // A Windows-1252 Ç that begins a word, which Mac OS Roman reads as a
        // « that no » closes on its line; guard: a quotation closed by ».
        {"Hejmara \xC7ipayan", "Hejmara Çipayan"},
        {"\xC7ykar", "Çykar"},
        {"Il dit \xC7" "bonjour\xC8 \x88 tous", "Il dit «bonjour» à tous"},
        // A number in quotes “…”, which Mac OS Roman reads as ì and î.
        {"If you don't know what to answer, enter \x93" "0\x94.", "If you don't know what to answer, enter “0”."},
        // Guards: a number in the other quotes, and in Mac OS Roman's.
        {"enter \x91" "0\x92", "enter ‘0’"},
        {"entrez \xC7" "0\xC8", "entrez «0»"},
        {"entrez \xD2" "0\xD3", "entrez “0”"},
        // The Kurdish « û » (and) alone between two words, in Mac OS Roman.
        {"Saint Kitts \x9E Nevis", "Saint Kitts û Nevis"},
        {"Bonaire, Sint Eustatius \x9E Saba", "Bonaire, Sint Eustatius û Saba"},
        // Swedish words in Mac OS Roman, whose ö Windows-1252 reads as š:
        // of the list, and forms of the dictionary.
        {"gr\x9At", "gröt"},
        {"havregrynsgr\x9At", "havregrynsgröt"},
        {"jordn\x9Atsolja", "jordnötsolja"},
        {"avl\x9Anade", "avlönade"},
        {"Ljuster\x9A", "Ljusterö"},
        {"Lista\nblomsterkr\x9Ant\ngr\x9At\nord", "Lista\nblomsterkrönt\ngröt\nord"},
        // A word of the dictionaries inside a line, where Mac OS Roman's ñ or
        // ó is the text's only byte above 0x7F.
        {"una ventana dise\x96" "ada para", "una ventana diseñada para"},
        {"contiene nuevos componentes en su arquitectura dise\x96" "ados originariamente",
         "contiene nuevos componentes en su arquitectura diseñados originariamente"},
        {"estruturas de cristais fot\x97nicos.", "estruturas de cristais fotónicos."},
        {"Umbral anaer\x97" "bico", "Umbral anaeróbico"},
        // Guards: dashes glued between two words, alone or in a line.
        {"must\x97" "be", "must—be"},
        {"unable\x96to", "unable–to"},
        {"Paris\x96Lyon", "Paris–Lyon"},
        {"Shell\x97options:", "Shell—options:"},
        {"Session\x97type", "Session—type"},
        {"Opmaken\x97voor:", "Opmaken—voor:"},
        {"Carpeta\x96ilegible:", "Carpeta–ilegible:"},
        {"Karbi\x96" "amri", "Karbi–amri"},
        {"Usuari\x96inexistent.", "Usuari–inexistent."},
        {"Dieser Wert ist nicht\x97" "ohne Folgen f\xFCr die Ausgabe", "Dieser Wert ist nicht—ohne Folgen für die Ausgabe"},
        // The Windows-1252 ’ inside a name or a word alone: the ayin of
        // Arabic names, the soft sign of Russian ones, the article elided
        // after a word, a word in single quotes.
        {"Sha\x92" "ban", "Sha’ban"},
        {"principia\x92l", "principia’l"},
        {"Oblast\x92", "Oblast’"},
        {"ol cemet\x92", "ol cemet’"},
        {"\x91" "eyuan\x92", "‘eyuan’"},
        // Guards: Mac OS Roman í ending the words of Czech, Slovak and
        // Catalan.
        {"oblast\x92", "oblastí"},
        {"najet\x92", "najetí"},
        {"stolet\x92", "století"},
        {"smet\x92", "smetí"},
        {"Plat\x92", "Platí"},
        // The Irish b’, d’ and m’ elided before a vowel, and b’ before fh,
        // in a word that ends as the Irish nouns and participles do.
        {"b\x92uruithe", "b’uruithe"},
        {"m\x92intleacht", "m’intleacht"},
        {"d\x92iamhaireacht", "d’iamhaireacht"},
        {"b\x92" "aimseach", "b’aimseach"},
        {"b\x92" "fhalaireacht", "b’fhalaireacht"},
        {"fabhtach\nm\x92" "ansmacht\ndon", "fabhtach\nm’ansmacht\ndon"},
        // The Irish b’, d’ and m’ of the words of the dictionaries, where
        // Mac OS Roman í makes none of their words, alone and in a list.
        {"m\x92orlaigh", "m’orlaigh"},
        {"b\x92onagaire", "b’onagaire"},
        {"d\x92oideachas", "d’oideachas"},
        {"d\x92" "fhiosaithe", "d’fhiosaithe"},
        {"m\x92" "fheabhsuithe", "m’fheabhsuithe"},
        {"fhasc\nd\x92oibreodh\nguairigh\namfaibiacha\nmeasta", "fhasc\nd’oibreodh\nguairigh\namfaibiacha\nmeasta"},
        // The Scottish Gaelic dh’ of its dictionary's words; guards: the
        // Irish words in dhí-.
        {"dh\x92obadh", "dh’obadh"},
        {"a dh\x92obraicheas", "a dh’obraicheas"},
        {"dh\x92ollanaich", "dh’ollanaich"},
        {"dh\x92obh", "dhíobh"},
        {"N\x92 dh\x92olfaidh s\x8E", "Ní dhíolfaidh sé"},
        // The elided words of Occitan and Breton before a long word, the
        // Breton c’h and the Catalan pronouns joined by a hyphen.
        {"qu\x92" "ambicionariam", "qu’ambicionariam"},
        {"t\x92" "abafayjod", "t’abafayjod"},
        {"P\x92" "abretajonfed", "P’abretajonfed"},
        {"ac\x92halesejec\x92h", "ac’halesejec’h"},
        {"Abraham\x92ls-les", "Abraham’ls-les"},
        {"Agapit\x92ns-en", "Agapit’ns-en"},
        {"adlakaenemp\nP\x92" "abourzhjonjes\nadstrolljonan\nadvrezhonekaento",
         "adlakaenemp\nP’abourzhjonjes\nadstrolljonan\nadvrezhonekaento"},
        // A Catalan name before the pronoun ’l or ’n, of the dictionaries.
        {"Abakan\x92l", "Abakan’l"},
        {"Adroer\x92n", "Adroer’n"},
        // The Turkish endings after a name, and any ending after a word of
        // capitals.
        {"Cem\x92siz", "Cem’siz"},
        {"Tunus\x92lu", "Tunus’lu"},
        {"Siirt\x92liler", "Siirt’liler"},
        {"DBus\x92" "a", "DBus’a"},
        {"Profil DBus\x92" "a kaydedilemiyor", "Profil DBus’a kaydedilemiyor"},
        {"Demirel\x92" "ce", "Demirel’ce"},
        // The Polish endings after a name in a silent e.
        {"Morse\x92" "a", "Morse’a"},
        {"Readline\x92" "a", "Readline’a"},
        {"autoSetupRemote\x92" "a", "autoSetupRemote’a"},
        // The Turkish endings after the English words of computing, and
        // after a word of one or two letters.
        {"git\x92ten", "git’ten"},
        {"diff\x92teki", "diff’teki"},
        {"nomacro\x92" "dan", "nomacro’dan"},
        {"large object\x92ler kaydediliyor", "large object’ler kaydediliyor"},
        {"R\x92" "deki", "R’deki"},
        {"sp\x92nin", "sp’nin"},
        // The Turkish dative and accusative of one vowel and the locative
        // -te after two consonants, -le after a word of computing, and the
        // plural before a possessive.
        {"short\x92" "a", "short’a"},
        {"umask\x92" "a", "umask’a"},
        {"found\x92" "a", "found’a"},
        {"sarkan nesneleri .git/lost-found\x92" "a yaz", "sarkan nesneleri .git/lost-found’a yaz"},
        {"list\x92te", "list’te"},
        {"diff\x92te", "diff’te"},
        {"pdesc\x92le", "pdesc’le"},
        {"manpath\x92lerini", "manpath’lerini"},
        {"log\x92" "a", "log’a"},
        {"quad\x92" "a", "quad’a"},
        {"hash\x92lenemedi", "hash’lenemedi"},
        {"tail\x92lanamayan", "tail’lanamayan"},
        {"Tibet\x92lileri", "Tibet’lileri"},
        // After a name that begins with a Turkish capital.
        {"\xC7" "elik\x92le", "Çelik’le"},
        {"\xD6mer\x92in", "Ömer’in"},
        // Guards: Mac OS Roman í before -a and -u after a vowel and a
        // consonant in the words of Spanish, Asturian and Galician that the
        // dictionaries miss, after -nd in a long one, and before -te and -la
        // in Czech and Faroese.
        {"concejal\x92" "a", "concejalía"},
        {"Mensaxer\x92" "a", "Mensaxería"},
        {"Elementu desconoc\x92u", "Elementu desconocíu"},
        {"Invert\x92u", "Invertíu"},
        {"merchand\x92" "a", "merchandía"},
        {"golos\x92" "a", "golosía"},
        {"s\x92lexs", "sílexs"},
        {"vid\x92te", "vidíte"},
        {"samansetingarf\x92la", "samansetingarfíla"},
        // The Aragonese « d’a » and « d’as » between two words; guards: the
        // Spanish « día » after an article, a number, a preposition or a
        // verb.
        {"capitero d\x92" "a ringlera", "capitero d’a ringlera"},
        {"No forzar as restriccions de nombre d\x92" "as claus", "No forzar as restriccions de nombre d’as claus"},
        {"Buenos d\x92" "as a todos", "Buenos días a todos"},
        {"Pasaron varios d\x92" "as sin noticias", "Pasaron varios días sin noticias"},
        {"La fecha del d\x92" "a siguiente", "La fecha del día siguiente"},
        {"Mostrar d\x92" "a completo", "Mostrar día completo"},
        // After a word with a capital; guards: a Spanish word that praises
        // the day, and « del » in a name.
        {"Nombres d\x92" "a interficie y sinyal", "Nombres d’a interficie y sinyal"},
        {"Feliz d\x92" "a para todos", "Feliz día para todos"},
        {"Hermoso d\x92" "a de sol", "Hermoso día de sol"},
        {"Nombres del d\x92" "a", "Nombres del día"},
        // The ’ that closes a quote opened by a grave accent; guards: Mac OS
        // Roman í inside such a quote, closed by '.
        {"atau `until\x92loop", "atau `until’loop"},
        {"`until\x92 loop", "`until’ loop"},
        {"Use `todav\x92" "a' aqu\x92", "Use `todavía' aquí"},
        {"`aqu\x92'", "`aquí'"},
        // The ’ of a name before -an (an ayin or a hamza); guards: the
        // Spanish verbs in -ían.
        {"Kana\x92" "an", "Kana’an"},
        {"Dil\x92" "an", "Dil’an"},
        {"Ten\x92" "an", "Tenían"},
        {"Cantar\x92" "an", "Cantarían"},
        // The Scottish Gaelic « a’ » before a lenited word or a verbal
        // noun; guard: the Portuguese « aí ».
        {"Mearachd a\x92 fosgladh", "Mearachd a’ fosgladh"},
        {"Toglaich cluich/stad a\x92 mheadhain", "Toglaich cluich/stad a’ mheadhain"},
        {"Cuir a\x92 chumhachd dheth", "Cuir a’ chumhachd dheth"},
        {"Est\x87 a\x92 fora", "Está aí fora"},
        // An elided article before the standard streams; guard: Czech í
        // before -stn- and -stk-.
        {"d\x92stdin", "d’stdin"},
        {"l\x92stdin", "l’stdin"},
        {"m\x92stnosti", "místnosti"},
        {"l\x92stkem", "lístkem"},
        // Guards: Mac OS Roman í after a vowel, before Czech and Slovak
        // endings, and the Catalan and Occitan -ís.
        {"Sua\x92li", "Suaíli"},
        {"Adela\x92" "da", "Adelaída"},
        {"Kol\x92nu", "Kolínu"},
        {"Hovor\x92te", "Hovoríte"},
        {"Sent\x92s", "Sentís"},
        {"Macor\x92s", "Macorís"},
        // Guards: the Galician « aínda », the Irish name « Síle », the
        // Faroese and Icelandic words in -íl-, and the words of the
        // dictionaries with í before a Turkish ending.
        {"A\x92nda", "Aínda"},
        {"S\x92le", "Síle"},
        {"stillingarf\x92la", "stillingarfíla"},
        {"tes\x92lu", "tesílu"},
        {"sendib\x92lar", "sendibílar"},
        {"pyram\x92" "da", "pyramída"},
        {"vlastn\x92" "ci", "vlastníci"},
        {"hv\x92tur", "hvítur"},
        {"Kratochv\x92la", "Kratochvíla"},
        {"bledol\x92" "ca", "bledolíca"},
        {"fungaic\x92" "de", "fungaicíde"},
        {"Pose\x92" "a", "Poseía"},
        // Guards: Mac OS Roman í before ho in Czech, and in the Irish words
        // of a consonant and í before o.
        {"testovac\x92ho", "testovacího"},
        {"b\x92onn", "bíonn"},
        {"r\x92omhaire", "ríomhaire"},
        // Guards: Mac OS Roman í in the same endings after a consonant alone.
        {"d\x92" "fhostaithe", "dífhostaithe"},
        // No language elides a word r; Gaelic elides one before the silent
        // fh with a space between them.
        {"r\x92" "anse", "ríanse"},
        {"Cha d\x92 fhuair sinn freagairt HTTP on phrogsaidh", "Cha d’ fhuair sinn freagairt HTTP on phrogsaidh"},
        {"s\x92nithe", "sínithe"},
        // The Catalan pronoun ’ls after a word, alone or before another one.
        {"Aden\x92ls", "Aden’ls"},
        {"Acest\x92ls-els", "Acest’ls-els"},
        {"Albert-ne\nAlfaguara-vos-ho\nAlboi-vos\nAargau-les-en\nAdjutori\x92ls-hi",
         "Albert-ne\nAlfaguara-vos-ho\nAlboi-vos\nAargau-les-en\nAdjutori’ls-hi"},
        // A Mac OS Roman word of the dictionaries with a capital inside it,
        // after the Irish prefix h or at the end of a form.
        {"hI\x97nacha", "hIónacha"},
        {"hEast\x97naigh", "hEastónaigh"},
        {"fabhtach haife ndruileanna gcinsireacht\nhI\x97nacha\ndon bhfornoichte gcarracha",
         "fabhtach haife ndruileanna gcinsireacht\nhIónacha\ndon bhfornoichte gcarracha"},
        {"Zabru\x96" "eiroZ", "ZabruñeiroZ"},
        // Guards: a dash glued before a capital, between two names.
        {"Casanare\x96O", "Casanare–O"},
        {"Pedro\x97Maria", "Pedro—Maria"},
        // A Mac OS Roman word of the dictionaries with an apostrophe typed '
        // inside it: the Breton c'h and elided d', n', t'.
        {"t'abatiela\x96joc'h", "t'abatielañjoc'h"},
        {"abredi\x96jec'h", "abrediñjec'h"},
        {"adurzhjodjen adsuraentit adurzhiitfes adreizherigan\nt'abatiela\x96joc'h\nadarmeadigfes abretafenfes",
         "adurzhjodjen adsuraentit adurzhiitfes adreizherigan\nt'abatielañjoc'h\nadarmeadigfes abretafenfes"},
        // Guards: a dash glued after a word with an apostrophe.
        {"l'homme\x96" "femme", "l'homme–femme"},
        {"d'abord\x97Paris", "d'abord—Paris"},
        // A dash glued before an Irish word that the eclipsis or n-, t-
        // begins, and beside the parts of a word joined by hyphens
        // (Portuguese pronouns after a verb, prefixes), alone and in a line.
        {"eilifleog\x97gcorracaithe", "eilifleog—gcorracaithe"},
        {"chogair\x97ndeachtaithe", "chogair—ndeachtaithe"},
        {"bogfaimid\x97mbruachbhaile", "bogfaimid—mbruachbhaile"},
        {"t-angstram\x97" "bprioslach", "t-angstram—bprioslach"},
        {"chlapshoilse\x96nGaelach", "chlapshoilse–nGaelach"},
        {"athscinnfimis\x97gcnapadh", "athscinnfimis—gcnapadh"},
        {"chantail\x97n-iomasaigh", "chantail—n-iomasaigh"},
        {"eilite\x97t-icneoman", "eilite—t-icneoman"},
        {"bhriosclaigh chantail\x97n-iomasaigh dreachfaidh gheata",
         "bhriosclaigh chantail—n-iomasaigh dreachfaidh gheata"},
        {"abagualaram-me\x96" "ex-abalizarmo-la", "abagualaram-me–ex-abalizarmo-la"},
        {"inabster-lhes-ei\x96" "antiabonado", "inabster-lhes-ei–antiabonado"},
        {"triacatar-nos-iam\x97" "ab-rogai-o", "triacatar-nos-iam—ab-rogai-o"},
        {"anteabala-lhe\x96" "antiabalizante", "anteabala-lhe–antiabalizante"},
        {"biacartara abagualaram-me\x96" "ex-abalizarmo-la reabalizavam-te",
         "biacartara abagualaram-me–ex-abalizarmo-la reabalizavam-te"},
        // Guards: Mac OS Roman ó and ñ before a hyphen and a name, and
        // between the parts of a name joined by hyphens.
        {"Ram\x97n-Cajal", "Ramón-Cajal"},
        {"Provansa-Alpe-Azurna\x96lev", "Provansa-Alpe-Azurna–lev"},
        // The Windows-1252 ’ closing a name in -ai.
        {"Daantanai\x92", "Daantanai’"},
        // Guard: Mac OS Roman í after -ai in small letters.
        {"neamhbhai\x92", "neamhbhaií"},
        // The Windows-1252 ’ closing a name of four letters in -ra.
        {"Lara\x92", "Lara’"},
        {"Nora\x92", "Nora’"},
        // Guards: Mac OS Roman í after -ra in a longer name or in small
        // letters.
        {"Fionra\x92", "Fionraí"},
        {"fora\x92", "foraí"},
        // An en dash between a vowel and a consonant where Mac OS Roman ñ
        // makes no word of the dictionaries: before a consonant that the
        // Breton nasal never comes before, or after a syllable or a short
        // word, before one that the Tatar ng does not come before.
        {"hi\x96ha", "hi–ha"},
        {"Le\x96nom", "Le–nom"},
        {"bu\x96model", "bu–model"},
        {"datuma\x96ni", "datuma–ni"},
        {"uoverensstemmende\x96tag", "uoverensstemmende–tag"},
        {"ki\x96je", "ki–je"},
        {"Ni\x96" "bilo", "Ni–bilo"},
        {"Za\x96stran", "Za–stran"},
        {"No\x96" "fue", "No–fue"},
        {"ta\x96" "boyut", "ta–boyut"},
        // Guards: Breton words of the dictionaries, and the Tatar ng before
        // l, r and k.
        {"pla\x96son", "plañson"},
        {"Douja\x96s", "Doujañs"},
        {"Ar ba\x96sek bras", "Ar bañsek bras"},
        {"Ki\x96lek", "Kiñlek"},
        {"So\x96ra:", "Soñra:"},
        {"Isla\x96ser", "Islañser"},
        {"Yazu ki\x96lege", "Yazu kiñlege"},
        {"a\x96lap", "añlap"},
        {"Ai\x96harbe", "Aiñharbe"},
        // An en dash after y, where no word writes ñ.
        {"Egy\x96olyan", "Egy–olyan"},
        {"Ny\x96ordbok", "Ny–ordbok"},
        {"esittely\x96" "ei", "esittely–ei"},
        // An em dash before a final x, q or h, after a vowel before a final
        // v, and between a and a vowel, where Mac OS Roman ó makes no word
        // of the dictionaries.
        {"m\x97x", "m—x"},
        {"Chyba\x97v", "Chyba—v"},
        {"Najdi\x97v", "Najdi—v"},
        {"tha\x97" "am", "tha—am"},
        {"poga\x97" "ar", "poga—ar"},
        // Guards: the words of the dictionaries.
        {"n\x97v", "nóv"},
        {"ca\x97is", "caóis"},
        {"La\x97s", "Laós"},
        {"Crist\x97v\x8Bo", "Cristóvão"},
        // An em dash after a or o that follows a consonant, before a short
        // ending that no word of the dictionaries ends in so.
        {"Activa\x97l", "Activa—l"},
        {"Xarxa\x97" "d", "Xarxa—d"},
        {"Fila\x97r", "Fila—r"},
        // Guards: -aós, -aól, -aók, -aón, -oór.
        {"Ara\x97s", "Araós"},
        {"kutya\x97l", "kutyaól"},
        {"maha\x97k", "mahaók"},
        {"fla\x97n", "flaón"},
        {"Cso\x97r", "Csoór"},
        // A few more short words beside a dash: « ei » before it, « av »,
        // « ut », « ve » after it.
        {"ei\x97ole", "ei—ole"},
        {"Borttagning\x97" "av", "Borttagning—av"},
        {"Klipp\x97ut", "Klipp—ut"},
        {"Kaynaklar\x97ve", "Kaynaklar—ve"},
        // Guards: the endings -ñez, -óza, -óni, -óir and the beginning zañ-.
        {"Bia\x96" "ez", "Biañez"},
        {"celul\x97za", "celulóza"},
        {"ringit\x97ni", "ringitóni"},
        {"drochnasc\x97ir", "drochnascóir"},
        {"Za\x96" "artu", "Zañartu"},
        // « gu », « ud », « uz » after a dash; « ga », « ki », « pa » before
        // an em dash.
        {"Cuir\x97gu dol (0)", "Cuir—gu dol (0)"},
        {"Fuld\x97ud", "Fuld—ud"},
        {"Iet\x97uz", "Iet—uz"},
        {"ki\x97je", "ki—je"},
        {"Pa\x97kreisi", "Pa—kreisi"},
        {"Ga\x97verder", "Ga—verder"},
        // Guards: -ógu, and ñ after ga and pa.
        {"dial\x97gu", "dialógu"},
        {"pa\x96" "al", "pañal"},
        {"ga\x96" "a", "gaña"},
        // « era », « non », « vai », « xa » before a dash.
        {"Vai\x96indietro", "Vai–indietro"},
        {"Xa\x96" "existe", "Xa–existe"},
        {"era\x96" "esperado", "era–esperado"},
        {"Non\x97se", "Non—se"},
        // Guards: ñ after ya and ali, the words of the dictionaries.
        {"Ya\x96" "a", "Yaña"},
        {"ali\x96" "amento", "aliñamento"},
        {"non\x97" "da", "nonóda"},
        // The Danish and Norwegian « og », « af », the Hungarian « az » and
        // the Finnish « ja » beside a dash; the Czech « jsou » after one; a
        // word of one vowel before an em dash and a name; the Slovenian
        // « za », « ni » before one; a name of code in camel case.
        {"og\x97stereo", "og—stereo"},
        {"af\x97pakken", "af—pakken"},
        {"Emulering\x97" "af", "Emulering—af"},
        {"processer\x97og", "processer—og"},
        {"Az\x97update", "Az—update"},
        {"palvelimeen\x97ja", "palvelimeen—ja"},
        {"Za\x97stran", "Za—stran"},
        {"ni\x97" "bilo", "ni—bilo"},
        {"Toto\x96jsou", "Toto–jsou"},
        {"O\x97" "ctwm", "O—ctwm"},
        {"O\x97ttyrec", "O—ttyrec"},
        {"CameraRecorder\x97" "est", "CameraRecorder—est"},
        {"LayoutMirroring\x97" "est", "LayoutMirroring—est"},
        // Guards: the words of the dictionaries that begin with a vowel
        // and ó.
        {"e\x97lico", "eólico"},
        {"a\x97rtico", "aórtico"},
        {"MiCanci\x97n", "MiCanción"},
        // A Mac OS Roman dash between a word of capitals and a name, where
        // Windows-1252 reads a capital Ð or Ñ; guard: Ñ inside a word of
        // capitals.
        {"GNU\xD0Gettext", "GNU–Gettext"},
        {"K\xD0" "Big", "K–Big"},
        {"A\xD0Qt", "A–Qt"},
        {"ESPA\xD1" "A", "ESPAÑA"},
        // A Windows-1252 À that Mac OS Roman reads as a ¿ that no ? closes;
        // guards: a question, and an unclosed ¡.
        {"\xC0rainn nach eil ann", "Àrainn nach eil ann"},
        {"\xC0" "Desea continuar?", "¿Desea continuar?"},
        {": \xC1" "autentifikazio errorea", ": ¡autentifikazio errorea"},
        // The soft sign of Russian written in Latin letters, as the atlases
        // and the scholars write it, in Windows-1252: at the end of a word,
        // before a consonant and before a vowel, alone, in a list and in a
        // line (once read as Mac OS Roman « Tjumení », « kalítsiya »,
        // « Tatíjana »).
        {"Tjumen\x92", "Tjumen’"},
        {"Sevastopol\x92", "Sevastopol’"},
        {"Zabajkal\x92", "Zabajkal’"},
        {"Igor\x92", "Igor’"},
        {"loshad\x92", "loshad’"},
        {"proshtampovat\x92", "proshtampovat’"},
        {"kal\x92tsiya", "kal’tsiya"},
        {"Leopol\x92" "dovich", "Leopol’dovich"},
        {"Gor\x92kij", "Gor’kij"},
        {"Tat\x92jana", "Tat’jana"},
        {"Natal\x92ya", "Natal’ya"},
        {"zapolnyat\x92sya", "zapolnyat’sya"},
        {"Astrahan\x92\nTjumen\x92\nGomel\x92\nMoskva", "Astrahan’\nTjumen’\nGomel’\nMoskva"},
        {"proshtampovat\x92 zavorachivat\x92 isklyuchitel\x92nee kal\x92tsiya elektropayal\x92nikov",
         "proshtampovat’ zavorachivat’ isklyuchitel’nee kal’tsiya elektropayal’nikov"},
        // Guards: the same shapes in Mac OS Roman, words of the dictionaries
        // (Czech « skrytí », « reaktivností », Slovak « sporí », Portuguese
        // « multimídia », Catalan « sacrílegament » after r, before l, where
        // the soft sign does not stand), Irish and Faroese words in í after a
        // vowel or f (« neamhbhaií », « postkassafíla »), and the same
        // Russian words written on a Mac.
        {"skryt\x92", "skrytí"},
        {"reaktivnost\x92", "reaktivností"},
        {"spor\x92", "sporí"},
        {"Multim\x92" "dia", "Multimídia"},
        {"sacr\x92legament", "sacrílegament"},
        {"neamhbhai\x92", "neamhbhaií"},
        {"postkassaf\x92la", "postkassafíla"},
        {"Tjumen\xD5", "Tjumen’"},
        {"kal\xD5tsiya", "kal’tsiya"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Documents::TexteDepuisOctets(QByteArray(c.octets)).toStdString(), c.texte);
    }
}

// A long text is weighed as a whole, every line of it: a Windows-1252 text
// whose only bytes above 0x7F are dashes glued between words and ’ reads so
// past 4 KiB as below (once read as Mac OS Roman « packageómanager »), and
// the same text written on a Mac stays Mac OS Roman.
TEST(ImportTexteTypographie, LongTextsReadAsTheirShortLines)
{
    const struct {
        const char* octets;
        const char* texte;
    } lignes[] = {
        {"The package\x97manager keeps a list of the files it installed.",
         "The package—manager keeps a list of the files it installed."},
        {"It won\x92t remove a file\x96that another package owns.",
         "It won’t remove a file–that another package owns."},
        {"Run the command again with the option\x97to see what it does.",
         "Run the command again with the option—to see what it does."},
        {"The package\xD1manager keeps a list of the files it installed.",
         "The package—manager keeps a list of the files it installed."},
        {"It won\xD5t remove a file\xD0that another package owns.",
         "It won’t remove a file–that another package owns."},
        {"Run the command again with the option\xD1to see what it does.",
         "Run the command again with the option—to see what it does."},
    };
    for (const qsizetype taille : {3000, 4200, 5000, 20000, 300000}) {
        for (int page = 0; page < 2; ++page) {
            QByteArray octets;
            std::string texte;
            for (int k = 0; octets.size() < taille; ++k) {
                octets += QByteArray(lignes[page * 3 + k % 3].octets) + '\n';
                texte += std::string(lignes[page * 3 + k % 3].texte) + '\n';
            }
            const std::string lu = Documents::TexteDepuisOctets(octets).toStdString();
            // Where the readings part, not the whole text.
            const size_t ecart = std::mismatch(lu.begin(), lu.end(), texte.begin(), texte.end()).first - lu.begin();
            EXPECT_EQ(lu.substr(ecart < 40 ? 0 : ecart - 40, 80), texte.substr(ecart < 40 ? 0 : ecart - 40, 80))
                << (page == 0 ? "Windows-1252, " : "Mac OS Roman, ") << octets.size() << " bytes";
        }
    }
}
