// One rule for a letter that Mac OS Roman lacks, the same in every routine
// that turns a word into other forms: the letter forms, the anagrams, the
// blanks, the extraction and the grids. A letter with an equivalent (ẞ SS,
// Ĳ IJ, ǆ dz, Þ TH, full-width ｂ b) is that equivalent everywhere, as the
// save writes it; a letter with none (Greek, Cyrillic) stays itself. No
// routine drops a letter or writes "?" of its own.
#include <gtest/gtest.h>
#include "anagrams/ListeAnagrammes.h"
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "documents/CodecDocument.h"
#include "documents/DonneesDocument.h"
#include "entry/FormesLettres.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "mystery/GrilleMotMystere.h"
#include "mystery/ImpressionMoMy.h"
#include "mystery/TexteMotMystere.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "quelvine/ComposeurQuelvine.h"
#include "support/TestSupport.h"

using namespace Services;

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

int nombreDe(const QString& texte, QChar c) { return static_cast<int>(texte.count(c)); }
int lettres(const QString& texte) { return static_cast<int>(texte.toUcs4().size()); }

struct Mot {
    const char16_t* mot;
    const char16_t* sansAccents;   // mode 0
    const char16_t* majuscules;    // mode 1
    const char16_t* minuscules;    // mode 2
    const char16_t* anagramme;     // sorted
    const char16_t* tirets;        // blanks of mode 1
};

// Words from other languages, from PDFs and from old files, as a user brings them.
const Mot kMots[] = {
    {u"\u0132sselmeer", u"IJSSELMEER", u"IJSSELMEER", u"ijsselmeer", u"eeeijlmrss", u"_ _ _ _ _ _ _ _ _ _ "},
    {u"\uff42\uff41\uff4c\uff4c\uff4f\uff4e", u"BALLON", u"BALLON", u"ballon", u"abllno", u"_ _ _ _ _ _ "},
    {u"\u01c6ungla", u"DZUNGLA", u"DZUNGLA", u"dzungla", u"adglnuz", u"_ _ _ _ _ _ _ "},
    {u"\u00de\u00f3rr", u"THORR", u"TH\u00d3RR", u"th\u00f3rr", u"h\u00f3rrt", u"_ _ _ _ _ "},
    {u"STRA\u1e9eE", u"STRASSE", u"STRASSE", u"strasse", u"aerssst", u"_ _ _ _ _ _ _ "},
    {u"Stra\u00dfe", u"STRASSE", u"STRASSE", u"strasse", u"aerssst", u"_ _ _ _ _ _ _ "},
    {u"\u03a0\u03bb\u03ac\u03c4\u03c9\u03bd", u"\u03a0\u039b\u0386\u03a4\u03a9\u039d", u"\u03a0\u039b\u0386\u03a4\u03a9\u039d",
     u"\u03c0\u03bb\u03ac\u03c4\u03c9\u03bd", u"\u03ac\u03bb\u03bd\u03c0\u03c4\u03c9", u"_ _ _ _ _ _ "},
    {u"\u0421\u043e\u043a\u0440\u0430\u0442", u"\u0421\u041e\u041a\u0420\u0410\u0422", u"\u0421\u041e\u041a\u0420\u0410\u0422",
     u"\u0441\u043e\u043a\u0440\u0430\u0442", u"\u0430\u043a\u043e\u0440\u0441\u0442", u"_ _ _ _ _ _ "},
    {u"caf\u00e9\u2615", u"CAFE", u"CAF\u00c9", u"caf\u00e9", u"ac\u00e9f\u2615", u"_ _ _ _ \u2615 "},
    {u"\u0141\u00f3d\u017a", u"LODZ", u"L\u00d3DZ", u"l\u00f3dz", u"dl\u00f3z", u"_ _ _ _ "},
    {u"Dvo\u0159\u00e1k", u"DVORAK", u"DVOR\u00c1K", u"dvor\u00e1k", u"\u00e1dkorv", u"_ _ _ _ _ _ "},
    {u"\u2068Marie\u2069", u"MARIE", u"MARIE", u"marie", u"aeimr", u"_ _ _ _ _ "},
    // Ω and µ are Mac OS Roman's, their other cases are not: they keep their own.
    {u"\u03a9mega", u"\u03a9MEGA", u"\u03a9MEGA", u"\u03a9mega", u"aegm\u03a9", u"_ _ _ _ _ "},
    {u"\u00b5m", u"\u00b5M", u"\u00b5M", u"\u00b5m", u"m\u00b5", u"_ _ "},
    {u"\u0178ves", u"YVES", u"\u0178VES", u"\u00ffves", u"esv\u00ff", u"_ _ _ _ "},
    {u"C\u0153ur", u"COEUR", u"C\u0152UR", u"c\u0153ur", u"c\u0153ru", u"_ _ _ _ "},
    {u"porte-avions", u"PORTEAVIONS", u"PORTEAVIONS", u"porteavions", u"-aeinooprstv",
     u"_ _ _ _ _ - _ _ _ _ _ _ "},
};
} // namespace

TEST(UneRegleLettres, EveryRoutineKeepsEveryLetterOfTheWord)
{
    for (const Mot& m : kMots) {
        const QString mot = S(m.mot);
        SCOPED_TRACE(mot.toStdString());
        EXPECT_EQ(MettreEnMajuscules(mot, kFormeSansAccents), S(m.sansAccents));
        EXPECT_EQ(MettreEnMajuscules(mot, kFormeMajuscules), S(m.majuscules));
        EXPECT_EQ(MettreEnMajuscules(mot, kFormeMinuscules), S(m.minuscules));
        EXPECT_EQ(Anagramme(mot, kAnagrammeAlphabetique), S(m.anagramme));
        EXPECT_EQ(MettreEnTirets(mot), S(m.tirets));

        // The shuffled anagram holds the same characters.
        Random rnd(5);
        QList<uint> melange = Anagramme(mot, kAnagrammeAleatoire, rnd).toUcs4();
        QList<uint> trie = S(m.anagramme).toUcs4();
        std::sort(melange.begin(), melange.end());
        std::sort(trie.begin(), trie.end());
        EXPECT_EQ(melange, trie);

        // The blanks count the letters of the grid in every letter form, and
        // show no letter of any alphabet.
        for (int mode : {kFormeSansAccents, kFormeMajuscules, kFormeMinuscules}) {
            const QString tirets = MettreEnTirets(mot, mode);
            EXPECT_EQ(nombreDe(tirets, QLatin1Char('_')), lettres(MettreEnMajuscules(mot, mode))) << mode;
            for (char32_t c : tirets.toUcs4())
                EXPECT_FALSE(EstLettre(c)) << mode << " U+" << std::hex << unsigned(c);
        }
        // No "?" that the user did not type, in any form of the row.
        Random r2(6);
        for (const QString& cellule : ConstruireLigneMots(mot, mot, r2))
            EXPECT_FALSE(cellule.contains(QLatin1Char('?'))) << cellule.toStdString();
    }
    // Œ gives two cells in mode 0, and two blanks.
    EXPECT_EQ(MettreEnTirets(S(u"C\u0153ur"), kFormeSansAccents), S(u"_ _ _ _ _ "));
}

TEST(UneRegleLettres, ExtractionKeepsTheLettersOfEveryAlphabet)
{
    const QString prose = S(u"Socrate (\u0421\u043e\u043a\u0440\u0430\u0442) et Platon (\u03a0\u03bb\u03ac\u03c4\u03c9\u03bd)\u202f; "
                            u"\u00de\u00f3rr, \u03a9mega, STRA\u1e9eE et \uff42\uff41\uff4c\uff4c\uff4f\uff4e.");
    EXPECT_EQ(MotsExtraits(prose, QString()),
              (QStringList{S(u"socrate"), S(u"\u0441\u043e\u043a\u0440\u0430\u0442"), S(u"platon"),
                           S(u"\u03c0\u03bb\u03ac\u03c4\u03c9\u03bd"), S(u"th\u00f3rr"), S(u"\u03a9mega"),
                           S(u"strasse"), S(u"ballon")}));

    // The table the extraction builds: the save names the letters it cannot
    // keep (the Cyrillic and Greek ones), and nothing else.
    testsupport::resetSharedState();
    Random rnd(3);
    QVector<QStringList> lignes = LignesParExtraction(prose, QString(), rnd).lignes;
    ListeMots().setAllRows(lignes);
    const QString perdus = Documents::CaracteresSansEquivalent(
        Documents::CapturerEtat(QStringLiteral("Type1"), Documents::PageEntree{QString(), Documents::TriMots::Aucun}));
    for (const char16_t* c : {u"\u0441", u"\u043e", u"\u043a", u"\u0440", u"\u0430", u"\u0442", u"\u03bb", u"\u03ac",
                              u"\u03c4", u"\u03c9", u"\u03bd"})
        EXPECT_TRUE(perdus.contains(S(c))) << perdus.toStdString();
    for (const char16_t* c : {u"\u00de", u"\u00f3", u"\u03a9", u"\u03c0", u"\u1e9e", u"?"})
        EXPECT_FALSE(perdus.contains(S(c))) << perdus.toStdString();
    testsupport::resetSharedState();
}

TEST(UneRegleLettres, ExtractionJoinsWordsCutAtALineEnd)
{
    const struct {
        const char16_t* texte;
        QStringList mots;
    } cas[] = {
        {u"La di\ufb00\u00e9-\nrence", {S(u"diff\u00e9rence")}},
        {u"Saint-\n\u00c9tienne", {S(u"saint-\u00e9tienne")}},
        {u"la di\ufb00\u00e9- \r\n   rence", {S(u"diff\u00e9rence")}},
        {u"la di\ufb00\u00e9\u2010\rrence", {S(u"diff\u00e9rence")}},
        {u"la di\ufb00\u00e9\u00ad\nrence", {S(u"diff\u00e9rence")}},       // soft hyphen
        {u"Jean-\nPaul \u00e9tait l\u00e0", {S(u"jean-paul"), S(u"\u00e9tait")}},
        // Not a cut word: a hyphen alone, a number, a paragraph between.
        {u"mot -\nsuite", {S(u"mot"), S(u"suite")}},
        {u"2010-\n2011 ann\u00e9e", {S(u"ann\u00e9e")}},
        {u"chat-\n\nchien", {S(u"chat"), S(u"chien")}},
        // No word begins or ends with a hyphen.
        {u"pr\u00e9- et post-op\u00e9ratoire", {S(u"pr\u00e9"), S(u"post-op\u00e9ratoire")}},
        {u"--abc-- -x- a-b-c \u2011d\u00e9j\u00e0\u2011", {S(u"abc"), S(u"a-b-c"), S(u"d\u00e9j\u00e0")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(S(c.texte).toStdString());
        const QStringList mots = MotsExtraits(S(c.texte), QString());
        EXPECT_EQ(mots, c.mots);
        for (const QString& m : mots) {
            EXPECT_FALSE(EstTrait(m.front().unicode())) << m.toStdString();
            EXPECT_FALSE(EstTrait(m.back().unicode())) << m.toStdString();
        }
    }
}

TEST(UneRegleLettres, ExtractionCountsCharactersAfterEveryDecomposition)
{
    // U+FC61 decomposes to a space and two marks: the word falls in two
    // one-letter pieces, which are too short.
    EXPECT_EQ(MotsExtraits(S(u"\u6161\ufc61\u6161 mot"), QString()), QStringList{S(u"mot")});
    // ǆ is two letters: "ǆa" is a word of three.
    EXPECT_EQ(MotsExtraits(S(u"\u01c6a xy"), QString()), QStringList{S(u"dza")});
    for (const QString& m : MotsExtraits(S(u"\u6161\ufc61 \ufc61\u6161\ufc61 ab\ufc61cd \u01c6\u01c6"), QString())) {
        EXPECT_GE(NombreCaracteres(m), 3) << m.toStdString();
        EXPECT_FALSE(m.contains(QLatin1Char('?')));
        EXPECT_FALSE(m.contains(QLatin1Char(' ')));
    }
}

namespace {
class GrillesUneRegle : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetSharedState(); }
    void TearDown() override { testsupport::resetSharedState(); }

    static void remplirTable(const QStringList& mots)
    {
        Random rnd(7);
        QVector<QStringList> lignes;
        for (const QString& m : mots)
            lignes.push_back(ConstruireLigneMots(m, m, rnd));
        ListeMots().setAllRows(lignes);
        NbMotsEntree = static_cast<int>(lignes.size());
    }
    static void choisirForme(int forme)
    {
        TypeAccents = forme;
        NumColonne = forme == 0 ? kColSansAccents : forme == 1 ? kColMajuscules : kColMinuscules;
    }
    // The letters down the mystery column, top to bottom.
    static QString colonneMystere()
    {
        QString s;
        for (int y = 1; y <= NbCasesVert; ++y) {
            const char32_t c = static_cast<char32_t>(ContenuCase(NumColMotMyst, y));
            s.append(QStringView(QChar::fromUcs4(c)));
        }
        return s;
    }
};
} // namespace

TEST_F(GrillesUneRegle, MysteryGridAndItsBlanksHoldEveryLetter)
{
    const struct {
        const char16_t* motMystere;
        const char16_t* colonne[3];   // modes 0, 1, 2
    } cas[] = {
        {u"STRA\u1e9eE", {u"STRASSE", u"STRASSE", u"strasse"}},
        {u"\u0141\u00f3d\u017a", {u"LODZ", u"L\u00d3DZ", u"l\u00f3dz"}},
        {u"Dvo\u0159\u00e1k", {u"DVORAK", u"DVOR\u00c1K", u"dvor\u00e1k"}},
        {u"\u2068Marie\u2069", {u"MARIE", u"MARIE", u"marie"}},
        {u"C\u0153ur", {u"COEUR", u"C\u0152UR", u"c\u0153ur"}},
        {u"\u03a0\u03bb\u03ac\u03c4\u03c9\u03bd",
         {u"\u03a0\u039b\u0386\u03a4\u03a9\u039d", u"\u03a0\u039b\u0386\u03a4\u03a9\u039d", u"\u03c0\u03bb\u03ac\u03c4\u03c9\u03bd"}},
        {u"\u0421\u043e\u043a\u0440\u0430\u0442",
         {u"\u0421\u041e\u041a\u0420\u0410\u0422", u"\u0421\u041e\u041a\u0420\u0410\u0422", u"\u0441\u043e\u043a\u0440\u0430\u0442"}},
    };
    for (const auto& c : cas) {
        for (int forme : {0, 1, 2}) {
            SCOPED_TRACE(S(c.motMystere).toStdString() + " forme " + std::to_string(forme));
            testsupport::resetSharedState();
            choisirForme(forme);
            PoliceGrille = QStringLiteral("DejaVu Sans");
            remplirTable({S(u"maison"), S(u"rivi\u00e8re"), S(u"tortue"), S(u"sardine"), S(u"cerise")});
            MotMystere = S(c.motMystere);
            Random rnd(4);
            MoMy::TravailMoMy travail;
            MoMy::ComposerGrilleMoMy(travail, rnd);
            EXPECT_EQ(colonneMystere(), S(c.colonne[forme]));

            // The blanks of the copied text and of the printed page: one per
            // letter of the grid's column, and no letter shown.
            Random r2(1);
            const QString copie = MoMy::TexteIndicesMoMy([](int i) { return MotRetenu(i); }, r2);
            const QString tirets = copie.section(QLatin1Char('\n'), 0, 0);
            EXPECT_EQ(tirets, QString(QStringLiteral("_ ")).repeated(NbCasesVert));
            RecordingGraphics g(523, 770);
            HauteurImprimee = 300;
            MoMy::AfficherTiretsMoMy(true, g);
            ASSERT_EQ(g.opsOf(RecordingGraphics::Kind::Text).size(), 1u);
            EXPECT_EQ(g.opsOf(RecordingGraphics::Kind::Text)[0].text, tirets + QLatin1Char(' '));
        }
    }
}

TEST_F(GrillesUneRegle, AnagramListAndMysteryCluesHoldNoQuestionMark)
{
    remplirTable({S(u"\u0421\u043e\u043a\u0440\u0430\u0442"), S(u"caf\u00e9\u2615"), S(u"STRA\u1e9eE"),
                  S(u"maison"), S(u"\u00de\u00f3rr")});
    Random rnd(2);
    const Anagrammes::ListeConstruite liste =
        Anagrammes::construireListe(ListeMots(), NbMotsEntree, Anagrammes::kTypeAlphabetique, rnd);
    ASSERT_EQ(liste.lignes.size(), 5);
    const QStringList attendues{S(u"\u0430\u043a\u043e\u0440\u0441\u0442"), S(u"ac\u00e9f\u2615"), S(u"aerssst"),
                                S(u"aimnos"), S(u"h\u00f3rrt")};
    for (int i = 0; i < 5; ++i) {
        const QStringList& l = liste.lignes[i];
        EXPECT_EQ(l[Anagrammes::kColAnagramme], attendues[i]);
        // As many blanks as the anagram has letters.
        int lettresAnagramme = 0;
        for (char32_t c : l[Anagrammes::kColAnagramme].toUcs4())
            lettresAnagramme += EstLettre(c) ? 1 : 0;
        EXPECT_EQ(nombreDe(l[Anagrammes::kColTirets], QLatin1Char('_')), lettresAnagramme) << i;
    }
    // "Mélanger" keeps the letters.
    TextTableModel table(Anagrammes::kNbColonnes);
    table.setAllRows(liste.lignes);
    Anagrammes::melangerLignes(table, {0, 1, 2, 3, 4}, rnd);
    for (int i = 0; i < 5; ++i) {
        QList<uint> a = table.cell(i, Anagrammes::kColAnagramme).toUcs4(), b = attendues[i].toUcs4();
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << i;
    }

    // The mystery word's clues, the anagrams of its words, printed without numbers.
    choisirForme(1);
    MotMystere = S(u"SAC");
    ColonneDefinitions = kColAnagrammeAlphabetique;
    SansNumerosMoMy = true;
    MoMy::TravailMoMy travail;
    Random r3(9);
    MoMy::ComposerGrilleMoMy(travail, r3);
    Random r4(1);
    const QString indices = MoMy::TexteIndicesMoMy(
        [](int i) {
            return MotRetenu(i).size() > 1 ? ListeMots().cell(MotRetenuIndex(i), ColonneDefinitions) : MotRetenu(i);
        },
        r4);
    EXPECT_FALSE(indices.contains(QLatin1Char('?'))) << indices.toStdString();
}

TEST_F(GrillesUneRegle, AGreekOrCyrillicLetterHasItsCellAndNoCellHoldsAQuestionMark)
{
    const QStringList mots{S(u"\u03a0\u03bb\u03ac\u03c4\u03c9\u03bd"), S(u"\u0421\u043e\u043a\u0440\u0430\u0442"),
                           S(u"STRA\u1e9eE"), S(u"\u0132sselmeer"), S(u"maison"), S(u"jardin"), S(u"tortue"),
                           S(u"cerise")};
    for (int forme : {0, 1, 2}) {
        SCOPED_TRACE(forme);
        testsupport::resetSharedState();
        choisirForme(forme);
        TypeDirection = 2;
        CroisementsPlus = true;
        NbTentatives = 5;
        NbCasesHoriz = NbCasesVert = 14;
        InitialiserTableau();
        NbCasesReservees = 0;
        NbCasesLibres = 14 * 14;
        remplirTable(mots);
        Random hasard(3);
        quelvine::ComposeurQuelvine c(hasard);
        ASSERT_TRUE(c.ComposerQuelvine().composee);
        // Every placed word's letters are in its cells, each letter whole.
        int grecs = 0;
        for (int x = 1; x <= NbCasesHoriz; ++x)
            for (int y = 1; y <= NbCasesVert; ++y) {
                const int v = ContenuCase(x, y);
                EXPECT_NE(v, int(U'?')) << x << "," << y;
                if (v >= 0x370 && v <= 0x4FF)
                    ++grecs;
                if (v > 0) {
                    EXPECT_TRUE(EstLettre(static_cast<char32_t>(v))) << x << "," << y << " " << v;
                }
            }
        bool placeGrecOuCyrillique = false;
        for (int i = 1; i <= NbMotsRetenus; ++i)
            placeGrecOuCyrillique = placeGrecOuCyrillique || MotRetenu(i) == mots[0] || MotRetenu(i) == mots[1];
        if (placeGrecOuCyrillique) {
            EXPECT_GE(grecs, 6);
        }
    }
}
