// French typography as it comes from a word processor or a web page: no-break
// spaces, typographic apostrophes and quotes, guillemets, ellipses, dashes,
// non-breaking hyphens and accents written as combining marks. Each text
// gives the words and letter forms of the same text written with plain
// spaces and ASCII punctuation, and nothing of it becomes "?".
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include "app/Services.h"
#include "documents/EcritureDocument.h"
#include "documents/ImportTexte.h"
#include "documents/LectureDocument.h"
#include "entry/FormesLettres.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include "support/ExemplesDocuments.h"
#include "support/TestSupport.h"

using namespace Services;

namespace {
const QString kListeDefaut = QStringLiteral("aient ait als auf aujourd aura");

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// A French paragraph holding every character of the kind, and the same
// paragraph typed with plain spaces and ASCII punctuation.
const char16_t* const kParagraphe =
    u"\u00ab\u202fBonjour\u202f!\u202f\u00bb dit l\u2019enfant \u2014 ravie\u2026 "
    u"Elle a vu le porte\u2011avions et l\u2018\u201couvre\u2010bo\u00eete\u201d\u00a0: "
    u"quelle journe\u0301e\u202f! Les e\u0301le\u0300ves, enchante\u0301es\u00a0; riaient\u2009: "
    u"c\u2019e\u0301tait\u2007formidable \u2013 vraiment, \u00ab\u00a0rivie\u0300re\u00a0\u00bb\u202f?";
const char16_t* const kParagrapheAscii =
    u"\" Bonjour ! \" dit l'enfant - ravie... "
    u"Elle a vu le porte-avions et l'\"ouvre-bo\u00eete\" : "
    u"quelle journ\u00e9e ! Les \u00e9l\u00e8ves, enchant\u00e9es ; riaient : "
    u"c'\u00e9tait formidable - vraiment, \" rivi\u00e8re \" ?";

// The columns of a row that do not draw at random: all but column 7.
QStringList sansHasard(QStringList ligne)
{
    ligne[kColAnagrammeHasard].clear();
    return ligne;
}
// The columns that a row derives from the letters of its word: the length key
// and the three letter forms.
QStringList formes(const QStringList& ligne)
{
    return {ligne[kColCleLongueur], ligne[kColSansAccents], ligne[kColMajuscules], ligne[kColMinuscules]};
}

// Saved in the document's character set, no cell of the row gains a "?".
void sansPointDInterrogation(const QStringList& ligne)
{
    for (int col = 0; col < kNbColonnesMots; ++col)
        EXPECT_EQ(Encodings::toMacRoman(ligne[col]).count('?'), ligne[col].count(QLatin1Char('?')))
            << "colonne " << col << " : " << ligne[col].toStdString();
}
} // namespace

TEST(Typographie, ExtractionGivesTheWordsOfThePlainText)
{
    const struct {
        const char16_t* typo;
        const char16_t* ascii;
        QStringList mots;
    } cas[] = {
        {u"\u00ab\u202fVive l\u2019\u00e9t\u00e9\u202f!\u202f\u00bb, la cloche sonna\u202f! \u2026",
         u"\" Vive l'\u00e9t\u00e9 ! \", la cloche sonna ! ...",
         {S(u"vive"), S(u"\u00e9t\u00e9"), S(u"cloche"), S(u"sonna")}},
        {u"Je suis enchant\u00e9e\u00a0!", u"Je suis enchant\u00e9e !", {S(u"suis"), S(u"enchant\u00e9e")}},
        {u"Le porte\u2011avions et l\u2019ouvre\u2010bo\u00eete", u"Le porte-avions et l'ouvre-bo\u00eete",
         {S(u"porte-avions"), S(u"ouvre-bo\u00eete")}},
        {u"La rivie\u0300re coule\u2009; cinq \u2014 six \u2013 sept",
         u"La rivi\u00e8re coule ; cinq - six - sept",
         {S(u"rivi\u00e8re"), S(u"coule"), S(u"cinq"), S(u"six"), S(u"sept")}},
        {u"\u201cChat\u201d \u2018chien\u2019 \u00abcheval\u00bb \u2039poney\u203a chat\u2007noir",
         u"\"Chat\" 'chien' \"cheval\" \"poney\" chat noir",
         {S(u"chat"), S(u"chien"), S(u"cheval"), S(u"poney"), S(u"noir")}},
        {kParagraphe, kParagrapheAscii,
         {S(u"bonjour"), S(u"dit"), S(u"enfant"), S(u"ravie"), S(u"elle"), S(u"porte-avions"),
          S(u"ouvre-bo\u00eete"), S(u"quelle"), S(u"journ\u00e9e"), S(u"les"), S(u"\u00e9l\u00e8ves"),
          S(u"enchant\u00e9es"), S(u"riaient"), S(u"\u00e9tait"), S(u"formidable"), S(u"vraiment"),
          S(u"rivi\u00e8re")}},
    };
    for (const auto& c : cas) {
        const QString typo = S(c.typo), ascii = S(c.ascii);
        SCOPED_TRACE(typo.toStdString());
        EXPECT_EQ(MotsExtraits(typo, kListeDefaut), c.mots);
        EXPECT_EQ(MotsExtraits(ascii, kListeDefaut), c.mots);

        // The rows: the same word, the same letter forms and sort keys.
        Random r1(5), r2(5);
        const LignesConstruites lt = LignesParExtraction(typo, kListeDefaut, r1);
        const LignesConstruites la = LignesParExtraction(ascii, kListeDefaut, r2);
        ASSERT_EQ(lt.lignes.size(), la.lignes.size());
        EXPECT_EQ(lt.compte, la.compte);
        for (qsizetype i = 0; i < lt.lignes.size(); ++i) {
            EXPECT_EQ(sansHasard(lt.lignes[i]), sansHasard(la.lignes[i]));
            sansPointDInterrogation(lt.lignes[i]);
        }
    }
}

TEST(Typographie, CopiedLinesGiveTheLetterFormsOfThePlainText)
{
    const struct {
        const char16_t* typo;
        const char16_t* ascii;
        const char16_t* sansAccents;
        const char16_t* cle;
    } cas[] = {
        {u"porte\u202favions", u"porte avions", u"PORTEAVIONS", u"11"},
        {u"ouvre\u2011bo\u00eete", u"ouvre-bo\u00eete", u"OUVREBOITE", u"10"},
        {u"ouvre\u2010bo\u00eete", u"ouvre-bo\u00eete", u"OUVREBOITE", u"10"},
        {u"rivie\u0300re", u"rivi\u00e8re", u"RIVIERE", u"07"},
        {u"cinq \u2014 six", u"cinq - six", u"CINQSIX", u"07"},
        {u"deux\u2013trois", u"deux-trois", u"DEUXTROIS", u"09"},
        {u"l\u2019\u00e9t\u00e9", u"l'\u00e9t\u00e9", u"LETE", u"04"},
        {u"\u00ab\u00a0maison\u00a0\u00bb", u"\" maison \"", u"MAISON", u"06"},
        {u"\u201cpomme\u201d\u2009de\u2007terre\u2026", u"\"pomme\" de terre...", u"POMMEDETERRE", u"12"},
        {u"moins\u2212un", u"moins-un", u"MOINSUN", u"07"},
        {kParagraphe, kParagrapheAscii, nullptr, nullptr},
    };
    for (const auto& c : cas) {
        const QString typo = S(c.typo), ascii = S(c.ascii);
        SCOPED_TRACE(typo.toStdString());
        Random r1(3), r2(3);
        const LignesConstruites lt = LignesParRecopie(typo + S(u" --> d\u00e9finition\u202f!"), r1);
        const LignesConstruites la = LignesParRecopie(ascii + S(u" --> d\u00e9finition !"), r2);
        ASSERT_EQ(lt.lignes.size(), 1);
        ASSERT_EQ(la.lignes.size(), 1);
        const QStringList& t = lt.lignes[0];
        EXPECT_EQ(formes(t), formes(la.lignes[0]));
        if (c.sansAccents) {
            EXPECT_EQ(t[kColSansAccents], S(c.sansAccents));
            EXPECT_EQ(t[kColCleLongueur], S(c.cle));
        }
        // The word and the clue are kept as typed, in composed form.
        EXPECT_EQ(t[kColMot], TexteCompose(typo));
        EXPECT_EQ(t[kColDefinition], S(u"d\u00e9finition\u202f!"));
        sansPointDInterrogation(t);
    }
    // A decomposed accent is one letter everywhere, the word itself included.
    Random r1(3), r2(3);
    EXPECT_EQ(sansHasard(LignesParRecopie(S(u"rivie\u0300re"), r1).lignes[0]),
              sansHasard(LignesParRecopie(S(u"rivi\u00e8re"), r2).lignes[0]));
}

TEST(Typographie, LetterFormsHoldLettersOnly)
{
    // Each of these characters between two letters: the letter forms are
    // those of the two letters alone, in every mode.
    const char16_t autres[] = {u' ', 0x00A0, 0x202F, 0x2007, 0x2009, 0x2002, 0x3000, u'-', 0x2010, 0x2011,
                               0x2012, 0x2013, 0x2014, 0x2015, 0x2212, u'\'', 0x2019, 0x2018, 0x201C,
                               0x201D, 0x201E, 0x00AB, 0x00BB, 0x2039, 0x203A, 0x2026, 0x02BC, 0x00AD,
                               0x200B, 0xFEFF, 0x00F7, 0x20AC, 0x2022, u'!', u'7'};
    for (char16_t a : autres) {
        const QString mot = S(u"\u00e9") + QChar(a) + S(u"t\u00e9");
        SCOPED_TRACE(std::to_string(a));
        EXPECT_EQ(MettreEnMajuscules(mot, kFormeSansAccents), S(u"ETE"));
        EXPECT_EQ(MettreEnMajuscules(mot, kFormeMajuscules), S(u"\u00c9T\u00c9"));
        EXPECT_EQ(MettreEnMajuscules(mot, kFormeMinuscules), S(u"\u00e9t\u00e9"));
    }
    // × is saved as the letter x, and reopens as one: it is that letter here too.
    EXPECT_EQ(MettreEnMajuscules(S(u"\u00e9\u00d7t\u00e9"), kFormeMajuscules), S(u"\u00c9XT\u00c9"));
    // Accents written as combining marks are the composed letters.
    EXPECT_EQ(MettreEnMajuscules(S(u"C\u0327a\u0300 et la\u0300"), kFormeMajuscules), S(u"\u00c7\u00c0ETL\u00c0"));
    EXPECT_EQ(MettreEnTirets(S(u"e\u0301te\u0301")), S(u"_ _ _ "));
    EXPECT_EQ(Anagramme(S(u"e\u0301te\u0301"), kAnagrammeAlphabetique), S(u"\u00e9\u00e9t"));
}

TEST(Typographie, AnagramsKeepTheirSpacesAndHyphensWithoutQuestionMarks)
{
    // Spaces and hyphens take part in an anagram; the typographic ones
    // come out as their nearest Mac OS Roman equivalents.
    EXPECT_EQ(Anagramme(S(u"a\u202fb\u2011c"), kAnagrammeAlphabetique), S(u"-abc\u00a0"));
    Random rnd(1);
    const QString hasard = Anagramme(S(u"porte\u202favions"), kAnagrammeAleatoire, rnd);
    EXPECT_FALSE(hasard.contains(QLatin1Char('?'))) << hasard.toStdString();
    EXPECT_TRUE(hasard.contains(QChar(0x00A0)));
}

TEST(Typographie, SavedListHoldsNoQuestionMark)
{
    testsupport::resetSharedState();
    const QString texte = S(u"porte\u202favions --> Navire\u202f!\nouvre\u2011bo\u00eete --> Outil \u2014 cuisine\n"
                            u"rivie\u0300re --> Cours d\u2019eau\n\u00ab\u00a0maison\u00a0\u00bb --> Abri\u2026\n"
                            u"e\u0301le\u0300ve --> \u00c9colier\n");
    Random rnd(11);
    const LignesConstruites construites = LignesParRecopie(texte, rnd);
    ASSERT_EQ(construites.lignes.size(), 5);
    Services::ListeMots().setAllRows(construites.lignes);

    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("Typographie.Kz1"));
    const Documents::ResultatEcriture e = Documents::EcrireDocument(chemin, QStringLiteral("Type1"),
                                                                    Documents::PageEntree{texte, Documents::TriMots::Long});
    ASSERT_TRUE(e.ecrit) << e.message.toStdString();

    Services::ListeMots().deleteAllRows();
    const Documents::ResultatLecture r = Services::OuvrirFichierQuVi(chemin);
    ASSERT_TRUE(r.charge()) << r.message.toStdString();
    EXPECT_FALSE(r.texteChamp.contains(QLatin1Char('?'))) << r.texteChamp.toStdString();
    // The narrow no-break space comes back as the no-break space, the
    // non-breaking hyphen as the hyphen, the accents composed.
    EXPECT_EQ(r.texteChamp.section(QLatin1Char('\n'), 0, 2),
              S(u"porte\u00a0avions --> Navire\u00a0!\nouvre-bo\u00eete --> Outil \u2014 cuisine\n"
                u"rivi\u00e8re --> Cours d\u2019eau"));
    const QVector<QStringList> lues = Services::ListeMots().allRows();
    ASSERT_EQ(lues.size(), 5);
    for (qsizetype i = 0; i < lues.size(); ++i) {
        SCOPED_TRACE(lues[i][kColMot].toStdString());
        for (const QString& cellule : lues[i])
            EXPECT_FALSE(cellule.contains(QLatin1Char('?'))) << cellule.toStdString();
        EXPECT_EQ(formes(lues[i]), formes(construites.lignes[i]));
    }
    EXPECT_EQ(lues[0][kColMot], S(u"porte\u00a0avions"));
    EXPECT_EQ(lues[1][kColMot], S(u"ouvre-bo\u00eete"));
    EXPECT_EQ(lues[2][kColMot], S(u"rivi\u00e8re"));
    testsupport::resetSharedState();
}

TEST(Typographie, DocumentsInUtf8EnterComposed)
{
    // A list written on Linux ("Lux", UTF-8) with its accents as combining
    // marks: the text and the rows are read composed, with no "?".
    const QByteArray texte = S(u"rivie\u0300re --> cours d\u2019eau\ne\u0301le\u0300ve").toUtf8();
    const QByteArray ligne = S(u"e\u0301le\u0300ve\t06\tELEVE\te\u0301colier\tE\u0301LE\u0300VE\te\u0301le\u0300ve"
                               u"\te\u0301ve\u0300le\tee\u0300e\u0301lv").toUtf8();
    exemples::Octets o;
    o.raw("***QuVi***").i16(331).p("Lux").p("Type1").i16(static_cast<int>(texte.size())).raw(texte);
    o.i16(1).p(ligne);
    o.b(false).b(false).b(false).b(true).b(false).b(false).i16(1);
    testsupport::resetSharedState();
    const Documents::ResultatLecture r =
        Documents::LireDocumentDepuisOctets(o.data(), QStringLiteral("x.Kz1"), Documents::OptionsLecture{false});
    ASSERT_TRUE(r.charge()) << r.message.toStdString() << r.explication.toStdString();
    EXPECT_EQ(r.texteChamp, S(u"rivi\u00e8re --> cours d\u2019eau\n\u00e9l\u00e8ve"));
    ASSERT_EQ(Services::ListeMots().rows(), 1);
    EXPECT_EQ(Services::ListeMots().allRows()[0],
              (QStringList{S(u"\u00e9l\u00e8ve"), S(u"06"), S(u"ELEVE"), S(u"\u00e9colier"), S(u"\u00c9L\u00c8VE"),
                           S(u"\u00e9l\u00e8ve"), QString(), S(u"\u00e9v\u00e8le"), S(u"e\u00e8\u00e9lv")}));
    testsupport::resetSharedState();
}

TEST(Typographie, ImportedTextEntersComposed)
{
    // A plain-text file in UTF-8 (with or without its mark) or UTF-16 whose
    // accents are combining marks.
    const QString decompose = S(u"La rivie\u0300re\u202f! E\u0301te\u0301 \u2014 l\u2019e\u0301cole");
    const QString compose = S(u"La rivi\u00e8re\u202f! \u00c9t\u00e9 \u2014 l\u2019\u00e9cole");
    QByteArray utf16("\xFF\xFE");
    for (QChar c : decompose)
        utf16.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    for (const QByteArray& octets : {decompose.toUtf8(), QByteArray("\xEF\xBB\xBF") + decompose.toUtf8(), utf16})
        EXPECT_EQ(Documents::TexteDepuisOctets(octets), compose);
}
