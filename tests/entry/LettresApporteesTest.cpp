// Text a user brings in from elsewhere: ligatures copied from a PDF, names
// written with Latin letters that Mac OS Roman lacks. The words keep their
// letters, and every letter form, grid cell, mystery word and imposed word
// holds letters that a document can keep: never "?".
#include <gtest/gtest.h>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "documents/CodecDocument.h"
#include "documents/ImportTexte.h"
#include "entry/EntreeLogique.h"
#include "entry/FormesLettres.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "mystery/GrilleMotMystere.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include "quelvine/ComposeurQuelvine.h"
#include "support/TestSupport.h"

using namespace Services;

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

// The sentence holds four ligatures, one in each of effet, différence, officiel and fin/fleuve,
// between guillemets and after a curly apostrophe. The extraction must therefore open the
// ligatures and still drop the elided L’ and the short words.
const char16_t* const kPdf =
    u"\u00ab L\u2019e\ufb00et de la di\ufb00\u00e9rence est o\ufb03ciel, la \ufb01n du \ufb02euve. \u00bb";

// A grid cell, or a letter of a form, that a document keeps as it is.
void lettreGardee(char32_t c, const std::string& ou)
{
    // The question mark is itself a Mac OS Roman character, so the representability check below
    // would accept it; it has to be refused by name.
    EXPECT_NE(c, U'?') << ou;
    EXPECT_TRUE(Encodings::representableInMacRoman(c)) << ou << " U+" << std::hex << unsigned(c);
    EXPECT_TRUE(EstLettre(c)) << ou << " U+" << std::hex << unsigned(c);
}
} // namespace

TEST(LettresApportees, LigaturesCopiedFromAPdfBecomeTheirLetters)
{
    // "Extraire" on the sentence as a PDF reader copies it.
    EXPECT_EQ(MotsExtraits(S(kPdf)),
              (QStringList{S(u"effet"), S(u"diff\u00e9rence"), S(u"officiel"), S(u"fin"), S(u"fleuve")}));
    // The same words as typed with plain letters: one word each, not two.
    EXPECT_EQ(MotsExtraits(S(kPdf) + S(u" effet fleuve fin")), MotsExtraits(S(kPdf)));

    // Every ligature of the block, wherever text enters.
    const struct {
        // One UTF-16 unit is enough, as the whole range U+FB00 to U+FB06 lies below U+10000.
        char16_t ligature;
        const char* lettres;
    } cas[] = {{0xFB00, "ff"}, {0xFB01, "fi"}, {0xFB02, "fl"}, {0xFB03, "ffi"},
               {0xFB04, "ffl"}, {0xFB05, "st"}, {0xFB06, "st"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lettres);
        // The ligature stands between two letters, so that a cut on either side of it would show.
        // With U+FB03 the three characters of the word become the five of "affie".
        const QString avec = S(u"a") + QChar(c.ligature) + S(u"e");
        const QString sans = QStringLiteral("a%1e").arg(QLatin1String(c.lettres));
        EXPECT_EQ(TexteCompose(avec), sans);
        // Pasted or dropped.
        EXPECT_EQ(EntreeLogique::texteColle(avec), sans);
        // Imported from a UTF-8 file.
        EXPECT_EQ(Documents::TexteDepuisOctets(avec.toUtf8()), sans);
        // Read from a document written on Linux.
        EXPECT_EQ(Documents::DecoderTexte(avec.toUtf8(), Documents::JeuCaracteres::Utf8), sans);
        // "Recopier": the word and its letter forms.
        Random rnd(1);
        // The separator gives the line a clue of its own, so the word column must hold only what
        // stands before it.
        const LignesConstruites l = LignesParRecopie(avec + S(u" --> d\u00e9f"), rnd);
        // An assertion, because the next checks index row 0.
        ASSERT_EQ(l.lignes.size(), 1);
        EXPECT_EQ(l.lignes[0][kColMot], sans);
        EXPECT_EQ(l.lignes[0][kColSansAccents], sans.toUpper());
    }
    // Mac OS Roman has ﬁ and ﬂ as bytes of their own: a document read
    // gives the letters.
    EXPECT_EQ(Documents::DecoderTexte(QByteArray("\xDE" "n \xDF" "euve"), Documents::JeuCaracteres::MacRoman),
              S(u"fin fleuve"));
}

TEST(LettresApportees, LettersOfOtherAlphabetsKeepTheirCells)
{
    // The Cyrillic о looks like a Latin o but has its own capital, U+041E. Comparing code points
    // shows that it was not swapped for its Latin lookalike.
    const QString mot = S(u"Mosc\u043e\u0432 \u03b1\u03b2");
    EXPECT_EQ(MettreEnMajuscules(mot, kFormeSansAccents), S(u"MOSC\u041e\u0412\u0391\u0392"));
    EXPECT_EQ(MettreEnMajuscules(mot, kFormeMajuscules), S(u"MOSC\u041e\u0412\u0391\u0392"));
    EXPECT_EQ(MettreEnMajuscules(mot, kFormeMinuscules), S(u"mosc\u043e\u0432\u03b1\u03b2"));
    Random rnd(2);
    // Four Latin, two Cyrillic and two Greek letters make 8; the space has no cell and is not
    // counted.
    EXPECT_EQ(ConstruireLigneMots(mot, mot, rnd)[kColCleLongueur], QStringLiteral("08"));
}

TEST(LettresApportees, LatinLettersMacRomanLacksAreTheirBaseLetters)
{
    // The accented forms lose only the marks Mac OS Roman lacks. In Łódź it has ó, so capitals
    // give LÓDZ, while Ł and ź fall back to L and Z; without accents the word is LODZ.
    const struct {
        const char16_t* mot;
        const char16_t* sansAccents;
        const char16_t* majuscules;
        const char16_t* minuscules;
    } cas[] = {
        {u"\u0141\u00f3d\u017a", u"LODZ", u"L\u00d3DZ", u"l\u00f3dz"},
        {u"\u014csaka", u"OSAKA", u"OSAKA", u"osaka"},
        {u"Nguy\u1ec5n", u"NGUYEN", u"NGUYEN", u"nguyen"},
        {u"Dvo\u0159\u00e1k", u"DVORAK", u"DVOR\u00c1K", u"dvor\u00e1k"},
        {u"Erdo\u011fan", u"ERDOGAN", u"ERDOGAN", u"erdogan"},
        {u"\u0111\u0110 \u0127\u0126 \u0167\u0166 \u0140 \u014b \u00f0", u"DDHHTTLND", nullptr, nullptr},
        {u"\u0130stanbul", u"ISTANBUL", u"ISTANBUL", u"istanbul"},
        {u"\u0160koda \u017dele\u017ea", u"SKODAZELEZA", u"SKODAZELEZA", u"skodazeleza"},
    };
    for (const auto& c : cas) {
        const QString mot = S(c.mot);
        SCOPED_TRACE(mot.toStdString());
        EXPECT_EQ(MettreEnMajuscules(mot, kFormeSansAccents), S(c.sansAccents));
        // The two accented forms are null together, so one test guards both. Such a row still goes
        // through the letter checks below.
        if (c.majuscules) {
            EXPECT_EQ(MettreEnMajuscules(mot, kFormeMajuscules), S(c.majuscules));
            EXPECT_EQ(MettreEnMajuscules(mot, kFormeMinuscules), S(c.minuscules));
        }
        // Whole code points are checked, not UTF-16 units, so that a letter outside the basic
        // plane would not be seen as two halves.
        for (int mode : {0, 1, 2})
            for (char32_t l : MettreEnMajuscules(mot, mode).toUcs4())
                lettreGardee(l, "forme " + std::to_string(mode));
        // The row "Recopier" builds: the length key counts the letters.
        Random rnd(2);
        const QStringList ligne = ConstruireLigneMots(mot, mot, rnd);
        // toInt drops the zero padding: the key "04" of Łódź equals the four letters of LODZ.
        EXPECT_EQ(ligne[kColCleLongueur].toInt(), MettreEnMajuscules(mot, kFormeSansAccents).size());
        EXPECT_FALSE(ligne[kColSansAccents].contains(QLatin1Char('?')));
        EXPECT_FALSE(ligne[kColMajuscules].contains(QLatin1Char('?')));
        EXPECT_FALSE(ligne[kColMinuscules].contains(QLatin1Char('?')));
    }
}

namespace {
// The grid code reads and writes globals, such as the word table, the letter form and the cells.
// They are reset on both sides of each test so that no result depends on the order of the tests.
class GrillesLettresApportees : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
    void TearDown() override { testsupport::resetSharedState(); }

    // Nine of the twelve words hold a letter Mac OS Roman lacks. Tromsø, whose ø it has, and the
    // plain chat and maison are mixed in with them.
    static QStringList mots()
    {
        return {S(u"\u0141\u00f3d\u017a"), S(u"\u014csaka"), S(u"Nguy\u1ec5n"), S(u"Dvo\u0159\u00e1k"),
                S(u"Erdo\u011fan"), S(u"Wroc\u0142aw"), S(u"Ko\u0161ice"), S(u"Pozna\u0144"), S(u"Troms\u00f8"),
                S(u"\u0218tef\u0103nescu"), S(u"chat"), S(u"maison")};
    }
    // Each word serves as its own clue. The table and NbMotsEntree are set together, since the
    // count has to agree with the rows.
    static void remplirTable()
    {
        Random rnd(7);
        QVector<QStringList> lignes;
        for (const QString& m : mots())
            lignes.push_back(ConstruireLigneMots(m, m, rnd));
        ListeMots().setAllRows(lignes);
        NbMotsEntree = static_cast<int>(lignes.size());
    }
    // Coordinates start at 1 and include the last column and row. Values from 1 to 999 are read as
    // the code points of letters and the others are passed over: an Ł left in the grid would be
    // 321, and so be caught.
    static void verifierCases(const std::string& quoi)
    {
        int lettres = 0;
        for (int x = 1; x <= NbCasesHoriz; ++x)
            for (int y = 1; y <= NbCasesVert; ++y) {
                const int v = ContenuCase(x, y);
                if (v > 0 && v < 1000) {
                    ++lettres;
                    lettreGardee(static_cast<char32_t>(v), quoi + " case " + std::to_string(x) + "," +
                                                               std::to_string(y));
                }
            }
        // Without this, a grid with no letters would pass, as the loop would have checked nothing.
        EXPECT_GT(lettres, 0) << quoi;
    }
};
} // namespace

TEST_F(GrillesLettresApportees, QuelvineGridAndImposedWordInEveryLetterForm)
{
    for (int forme : {0, 1, 2}) {
        SCOPED_TRACE(forme);
        // SetUp runs once for the whole test, not once per form, so each pass has to clear the
        // grid and table the previous one left.
        testsupport::resetSharedState();
        TypeAccents = forme;
        // The column has to follow the letter form chosen above, so that words are taken from the
        // table in the same form as the imposed word.
        NumColonne = forme == 0 ? kColSansAccents : forme == 1 ? kColMajuscules : kColMinuscules;
        TypeDirection = 2;
        CroisementsPlus = true;
        NbTentatives = 5;
        NbCasesHoriz = NbCasesVert = 16;
        InitialiserTableau();
        NbCasesReservees = 0;
        // With no cell reserved, all 256 cells of the 16 by 16 grid are free.
        NbCasesLibres = 16 * 16;
        remplirTable();
        // The imposed word is one of these names.
        MotACacher = S(u"Dvo\u0159\u00e1k \u0141\u00f3d\u017a");
        // The test prepares the capitals of the imposed word itself, in the form used for the
        // grid.
        MotACacherMaj = MettreEnMajuscules(MotACacher, forme);
        for (char32_t l : MotACacherMaj.toUcs4())
            lettreGardee(l, "mot impos\xC3\xA9");
        // Six letters of Dvořák and four of Łódź; the space between them is dropped in every form.
        EXPECT_EQ(MotACacherMaj.size(), 10);
        // A fixed seed makes the same grid on each run, so a failure can be reproduced.
        Random hasard(3);
        quelvine::ComposeurQuelvine c(hasard);
        const quelvine::ResultatComposition res = c.ComposerQuelvine();
        // The checks that follow mean nothing without a composed grid, so the test stops here if
        // there is none.
        ASSERT_TRUE(res.composee);
        ASSERT_GT(NbMotsRetenus, 0);
        verifierCases("Quelvine");
        for (char32_t l : QuelvineMaj.toUcs4())
            lettreGardee(l, "quelvine");
    }
}

TEST_F(GrillesLettresApportees, MysteryWordAndItsGrid)
{
    for (int forme : {0, 1, 2}) {
        SCOPED_TRACE(forme);
        testsupport::resetSharedState();
        TypeAccents = forme;
        NumColonne = forme == 0 ? kColSansAccents : forme == 1 ? kColMajuscules : kColMinuscules;
        remplirTable();
        // Only the word as typed is given. MotMystereMaj is left to the composition, and its four
        // letters are checked after the call.
        MotMystere = S(u"\u0141\u00f3d\u017a");
        Random rnd(4);
        MoMy::TravailMoMy travail;
        MoMy::ComposerGrilleMoMy(travail, rnd);
        EXPECT_EQ(MotMystereMaj.size(), 4);
        for (char32_t l : MotMystereMaj.toUcs4())
            lettreGardee(l, "mot myst\xC3\xA8re");
        verifierCases("mot myst\xC3\xA8re");
    }
}
