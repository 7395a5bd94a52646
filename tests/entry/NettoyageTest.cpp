#include <gtest/gtest.h>
#include "app/Localisation.h"
#include "entry/Nettoyage.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include <QSet>

using namespace Services;

namespace {
const QString kListeDefaut = QStringLiteral("aient ait als auf aujourd aura");

QString S(const char16_t* s) { return QString::fromUtf16(s); }

struct Cas {
    const char16_t* entree;
    const char16_t* attendu;
};

// ---- The routines written literally, as slow replace loops, to compare with.
QString referenceDoubleEspace(QString t)
{
    qsizetype avant;
    do {
        avant = t.size();
        t.replace(QStringLiteral("  "), QStringLiteral(" "));
    } while (t.size() != avant);
    return t.trimmed();
}

QString referenceMotsCourts(QString t)
{
    for (;;) {
        if (t.isEmpty())
            return t;
        QString court;
        bool trouve = false;
        for (const QString& mot : t.split(QLatin1Char(' '))) {
            if (NombreCaracteres(mot) < 3) {
                court = mot;
                trouve = true;
                break;
            }
        }
        if (!trouve)
            return t;
        t = QLatin1Char(' ') + t + QLatin1Char(' ');
        t.replace(QLatin1Char(' ') + court + QLatin1Char(' '), QStringLiteral(" "), Qt::CaseInsensitive);
        t = referenceDoubleEspace(t);
    }
}

// A word with the apostrophe ’ written ' : the two are one.
QString uneApostrophe(QString mot) { return mot.replace(QChar(0x2019), QLatin1Char('\'')); }

QString referenceMotsInutiles(QString t, const QString& liste)
{
    t = QLatin1Char(' ') + t + QLatin1Char(' ');
    for (const QString& mot : liste.split(QLatin1Char(' '))) {
        const QString motif = QLatin1Char(' ') + mot + QLatin1Char(' ');
        while (t.contains(motif, Qt::CaseInsensitive))
            t.replace(motif, QStringLiteral(" "), Qt::CaseInsensitive);
    }
    // A word with apostrophes whose every piece between them is in the list.
    QStringList gardes;
    const QStringList mots = liste.split(QLatin1Char(' '));
    const auto dansLaListe = [&](const QString& m) {
        for (const QString& l : mots)
            if (!m.isEmpty() && QString::compare(uneApostrophe(l), m, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (const QString& mot : t.split(QLatin1Char(' '))) {
        const QString m = uneApostrophe(mot);
        bool inutile = dansLaListe(m);
        if (!inutile && m.contains(QLatin1Char('\''))) {
            inutile = true;
            for (const QString& morceau : m.split(QLatin1Char('\'')))
                inutile = inutile && dansLaListe(morceau);
        }
        if (!inutile)
            gardes << mot;
    }
    return referenceDoubleEspace(gardes.join(QLatin1Char(' ')));
}

QString referenceDoublons(const QString& t)
{
    QStringList gardes;
    for (const QString& mot : t.split(QLatin1Char(' '))) {
        if (mot.isEmpty())
            continue;
        bool deja = false;
        for (const QString& g : gardes)
            deja = deja || QString::compare(uneApostrophe(g), uneApostrophe(mot), Qt::CaseInsensitive) == 0;
        if (!deja)
            gardes.append(mot);
    }
    return gardes.join(QLatin1Char(' '));
}

QString texteAuHasard(Random& rnd, int longueurMax)
{
    // A small alphabet so that words repeat, in several letter cases, with
    // the characters the routines treat specially.
    static const QString alphabet = S(u"aAbBéÉœŒ    \r\t-'’,1\u00A0«");
    QString t;
    const int n = rnd.inRange(0, longueurMax);
    for (int i = 0; i < n; ++i)
        t.append(alphabet[rnd.inRange(0, static_cast<int>(alphabet.size()) - 1)]);
    return t;
}
} // namespace

TEST(Nettoyage, RetoursTabsReplacesOnlyLineFeedsAndTabs)
{
    EXPECT_EQ(OterRetoursTabs(S(u"a\nb\tc\rd\u000Be")), S(u"a b c\rd\u000Be"));
    EXPECT_EQ(OterRetoursTabs(QString()), QString());
}

TEST(Nettoyage, DoubleEspaceCollapsesSpacesOnlyAndTrimsWhiteSpace)
{
    const Cas cas[] = {
        {u"  a   b  ", u"a b"},
        {u"\t a  b \n", u"a b"},
        {u"a\u00A0\u00A0b", u"a\u00A0\u00A0b"},  // a no-break space is no space here
        {u"a\t\tb", u"a\t\tb"},
        {u"", u""},
        {u"     ", u""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(OterDoubleEspace(S(c.entree)), S(c.attendu)) << S(c.entree).toStdString();
}

TEST(Nettoyage, PonctuationKeepsLettersHyphensAndSpacesOnly)
{
    // ASCII, each code between two letters: the letters, the hyphen-minus
    // and the space stay; every other code (punctuation, symbols, digits,
    // controls) becomes a space.
    for (int u = 0; u < 128; ++u) {
        const QString ra = OterPonctuation(S(u"a") + QChar(char16_t(u)) + S(u"b"));
        ASSERT_EQ(ra.size(), 3);
        const bool garde = u == ' ' || u == '-' || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        EXPECT_EQ(ra[1], garde ? QChar(char16_t(u)) : QChar(u' ')) << "code " << u;
    }
    // A hyphen stays between two letters only: at either end of a word it
    // goes, so no extracted word begins or ends with one.
    EXPECT_EQ(OterPonctuation(S(u"-abc a-b- \u2011c\u2011d")), S(u" abc a-b   c\u2011d"));

    // Beyond ASCII, whatever the character, only letters, hyphens and spaces
    // come out.
    QString tous;
    for (char16_t u = 128; u < 0xD800; ++u)
        tous.append(QChar(u));
    for (char32_t c : OterPonctuation(tous).toUcs4())
        EXPECT_TRUE(c == U' ' || EstTrait(c) || EstLettre(c)) << std::hex << unsigned(c);

    const Cas cas[] = {
        {u"l'été, porte-avions ; l’été « 42 »", u"l été  porte-avions   l été       "},
        {u"«\u202fVive\u202f!\u202f»…", u"  Vive     "},
        {u"a\u00a0b\u2007c\u2009d\re\u2028f", u"a b c d e f"},                     // every kind of space
        {u"ouvre\u2011boîte porte\u2010avions", u"ouvre\u2011boîte porte\u2010avions"},  // hyphens join
        {u"cinq—six–sept−huit", u"cinq six sept huit"},             // dashes and minus separate
        {u"‘a’ “b” „c” ‹d›", u" a   b   c   d "},
        {u"œuvre Ægir straße Ÿ ª", u"œuvre Ægir straße Ÿ ª"},  // letters
        {u"l\u02bcété", u"l été"},                                  // a modifier letter is no letter
        {u"por\u00adte\u200bfeuille\ufeff", u"portefeuille"},                       // invisible characters go
        {u"q\u0303ui", u"qui"},                                                      // so does a lone combining mark
        {u"chat😀chien", u"chat chien"},
        {u"", u""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(OterPonctuation(S(c.entree)), S(c.attendu)) << S(c.entree).toStdString();
    // A lone surrogate is no letter.
    EXPECT_EQ(OterPonctuation(S(u"ab") + QChar(0xD800) + S(u"cd")), S(u"ab cd"));
}

TEST(Nettoyage, MotsCourtsRemovesEveryWordUnderThreeCharacters)
{
    const Cas cas[] = {
        {u"a b c", u""},
        {u"le le le", u""},
        {u"Le chat et le Chien", u"chat Chien"},
        {u"Le le LE chat le", u"chat"},
        {u"chat", u"chat"},
        {u"chat chien", u"chat chien"},
        {u"- porte-avions a-t-il", u"porte-avions a-t-il"},
        {u"« chat »", u"chat"},
        {u"«chat»", u"«chat»"},
        {u"chat  chien", u"chat chien"},     // the empty word between two spaces is short
        {u"abc\t", u"abc\t"},                // nothing short: unchanged, not trimmed
        {u"x abc ab\t", u"abc"},             // trimming shortens the last word, which goes too
        {u"x a\r\r a\r\r", u""},             // and so on inwards
        {u"x \r\r\r abc", u"abc"},
        {u"chat\rchien", u"chat\rchien"},    // a carriage return joins words
        {u"😀😀 ab😀", u"ab😀"},               // characters are code points
        {u"", u""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(OterMotsCourts(S(c.entree)), S(c.attendu)) << S(c.entree).toStdString();
}

TEST(Nettoyage, MajusculesLowerCasesAsADocumentKeepsTheWords)
{
    const Cas cas[] = {
        {u"ÉTÉ", u"été"},
        {u"Œuvre ÆGIR", u"œuvre ægir"},
        {u"Chat😀", u"chat😀"},    // no "?": only a save would write one
        {u"ĀB", u"ab"},      // a Latin letter Mac OS Roman lacks: its base letter
        {u"ΔЖ Ωmega", u"δж Ωmega"},  // letters of other alphabets stay; Ω keeps its case in a word kept whole
        {u"Þórr ǅ", u"thórr dz"},   // equivalents: Þ TH, ǅ Dz
        {u"", u""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(OterMajuscules(S(c.entree)), S(c.attendu));
}

TEST(Nettoyage, MotsInutilesRemovesWholeWordsOfTheListInAnyCase)
{
    struct CasListe {
        const char16_t* entree;
        const char16_t* liste;
        const char16_t* attendu;
    };
    const CasListe cas[] = {
        {u"aura auras Aura AURA", u"aient ait als auf aujourd aura", u"auras"},
        {u"aient chat", u"aient ait", u"chat"},           // the first word of the list too
        {u"ait ait ait chien ait", u"ait", u"chien"},      // neighbouring repeats
        {u"  chat  chien ", u"", u"chat chien"},           // empty list: only collapsed
        {u"chat chien", u"ait  aura ", u"chat chien"},     // stray spaces in the list
        {u"aujourd hui", u"aient ait als auf aujourd aura", u"hui"},
        // A word kept whole with its apostrophes goes when each of its
        // pieces is useless, whichever the apostrophe.
        {u"aujourd'hui Quelqu’un presqu’île c'est-à-dire l'", u"aujourd hui quelqu un c l",
         u"presqu’île c'est-à-dire l'"},
        {u"aujourd’hui aujourd'hui", u"aujourd'hui", u""},
        {u"aujourd’hui", u"aient ait als auf aujourd aura", u"aujourd’hui"},
        {u"", u"ait", u""},
    };
    for (const CasListe& c : cas)
        EXPECT_EQ(OterMotsInutiles(S(c.entree), S(c.liste)), S(c.attendu)) << S(c.entree).toStdString();
}

TEST(Nettoyage, DoublonsKeepsFirstOccurrence)
{
    const Cas cas[] = {
        {u"Chat chat CHAT", u"Chat"},
        {u"chat chat chat chat chat", u"chat"},
        {u"chat chien chat dort chien", u"chat chien dort"},
        {u"  chat  chien ", u"chat chien"},
        {u"été ÉTÉ", u"été"},
        {u"chef-d’œuvre CHEF-D'ŒUVRE chef-d'œuvre", u"chef-d’œuvre"},  // either apostrophe
        {u"", u""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(OterDoublons(S(c.entree)), S(c.attendu));
}

TEST(Nettoyage, WorkedExampleStepByStep)
{
    const QString texte = S(u"Le chat et le Chien, amis depuis 10 !\nL'été, le chat dort.");
    QString t = OterDoubleEspace(OterRetoursTabs(texte));
    EXPECT_EQ(t, S(u"Le chat et le Chien, amis depuis 10 ! L'été, le chat dort."));
    t = OterDoubleEspace(OterPonctuation(t));
    EXPECT_EQ(t, S(u"Le chat et le Chien amis depuis L été le chat dort"));
    t = OterMotsCourts(t);
    EXPECT_EQ(t, S(u"chat Chien amis depuis été chat dort"));
    t = OterMajuscules(t);
    EXPECT_EQ(t, S(u"chat chien amis depuis été chat dort"));
    t = OterMotsInutiles(t, kListeDefaut);
    EXPECT_EQ(t, S(u"chat chien amis depuis été chat dort"));
    t = OterDoublons(t);
    EXPECT_EQ(t, S(u"chat chien amis depuis été dort"));

    EXPECT_EQ(NettoyerTexte(texte, kListeDefaut), t);
    EXPECT_EQ(MotsExtraits(texte, kListeDefaut),
              (QStringList{S(u"chat"), S(u"chien"), S(u"amis"), S(u"depuis"), S(u"été"), S(u"dort")}));
}

TEST(Nettoyage, ChainEdgeCases)
{
    const Cas cas[] = {
        {u"", u""},
        {u"a b c", u""},
        {u"le le le", u""},
        {u"L'été", u"été"},
        {u"aujourd'hui", u"aujourd'hui"},          // a word of the list, whole: its pieces are not all useless
        {u"l’été", u"été"},                       // the typographic apostrophe separates as the ASCII one
        {u"« Vive l’été ! », la cloche sonna ! …", u"vive été cloche sonna"},
        {u"enchantée\u00a0!", u"enchantée"},
        {u"porte-avions - a-t-il", u"porte-avions a-t-il"},
        {u"42 A4", u""},
        {u"ÉTÉ", u"été"},
        {u"Chat chat CHAT", u"chat"},
        {u"« chat » «chien»", u"chat chien"},
        {u"chat\rchien", u"chat chien"},          // a carriage return is a space too
        {u"ouvre\u2011boîte e\u0301te\u0301", u"ouvre-boîte été"},
        {u"il aura des auras", u"des auras"},
        {u"Aura, AURA ; aura.", u""},
        {u"#tag #abc", u"tag abc"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NettoyerTexte(S(c.entree), kListeDefaut), S(c.attendu)) << S(c.entree).toStdString();
    EXPECT_TRUE(MotsExtraits(QString(), kListeDefaut).isEmpty());
    EXPECT_TRUE(MotsExtraits(S(u" \t\n ,;. 12 a b"), kListeDefaut).isEmpty());
}

// The fast routines must give what the literal replace loops give.
TEST(Nettoyage, RoutinesMatchLiteralAlgorithmsOnRandomTexts)
{
    Random rnd(1234);
    const QString liste = S(u"ab aa bé ÉÉ aab");
    for (int essai = 0; essai < 4000; ++essai) {
        const QString t = texteAuHasard(rnd, 24);
        ASSERT_EQ(OterDoubleEspace(t), referenceDoubleEspace(t)) << t.toStdString();
        ASSERT_EQ(OterMotsCourts(t), referenceMotsCourts(t)) << t.toStdString();
        const QString simple = OterDoubleEspace(t);
        ASSERT_EQ(OterMotsInutiles(simple, liste), referenceMotsInutiles(simple, liste)) << t.toStdString();
        ASSERT_EQ(OterDoublons(simple), referenceDoublons(simple)) << t.toStdString();
    }
}

TEST(Nettoyage, BadInputNeverBreaksTheChainInvariants)
{
    QString controles;
    for (char16_t u = 0; u < 32; ++u)
        controles.append(QChar(u));
    controles += QChar(127);
    const QString entrees[] = {
        QString(),
        controles + S(u" chat") + controles,
        S(u"😀😀😀 chat😀 👍🏽👍🏽 \U0001F1EB\U0001F1F7"),
        S(u"שלום עולם مرحبا بالعالم \u200Fchat\u200E"),
        QString(QChar(0xD800)) + S(u"abc ") + QChar(0xDC00) + S(u"def ghi") + QChar(0xD83D),
        S(u"e\u0301te\u0301 \uFEFFchat \u00A0\u2028\u2029"),
        QString(3000, QChar(u' ')) + QString(5000, QChar(u'\t')),
    };
    for (const QString& e : entrees) {
        const QString r = NettoyerTexte(e, kListeDefaut);
        EXPECT_FALSE(r.startsWith(QLatin1Char(' ')));
        EXPECT_FALSE(r.endsWith(QLatin1Char(' ')));
        EXPECT_FALSE(r.contains(QStringLiteral("  ")));
        QSet<QString> vus;
        for (const QString& mot : MotsExtraits(e, kListeDefaut)) {
            EXPECT_GE(NombreCaracteres(mot), 3) << mot.toStdString();
            EXPECT_FALSE(vus.contains(mot.toLower()));
            vus.insert(mot.toLower());
            // Letters of every alphabet, and hyphens inside words: never "?".
            for (char32_t cp : mot.toUcs4())
                EXPECT_TRUE(EstLettre(cp) || EstTrait(cp)) << std::hex << unsigned(cp);
            EXPECT_FALSE(EstTrait(mot.front().unicode()) || EstTrait(mot.back().unicode())) << mot.toStdString();
        }
    }
    // Emoji are no letters: they separate words and leave nothing behind.
    EXPECT_EQ(NettoyerTexte(S(u"😀😀😀 chat😀 chat😀"), kListeDefaut), S(u"chat"));
}

TEST(Nettoyage, CountsCodePoints)
{
    EXPECT_EQ(NombreCaracteres(S(u"")), 0);
    EXPECT_EQ(NombreCaracteres(S(u"été")), 3);
    EXPECT_EQ(NombreCaracteres(S(u"a😀")), 2);
    EXPECT_EQ(NombreCaracteres(QString(QChar(0xD800)) + QChar(0xD800)), 2);
    EXPECT_EQ(NombreCaracteres(QString(QChar(0xDC00)) + QChar(0xD800)), 2);
}

TEST(Nettoyage, ChainUsesLocalisedListByDefault)
{
    Localisation::setResources(QStringLiteral("fr"), {{QStringLiteral("Services.MotsAEliminer"), QStringLiteral("zorglub chat")}});
    Localisation::setCurrentLanguage(QStringLiteral("fr"));
    EXPECT_EQ(NettoyerTexte(QStringLiteral("Le chat et le zorglub dorment")), QStringLiteral("dorment"));
    EXPECT_EQ(OterMotsInutiles(QStringLiteral("zorglub chat chien")), QStringLiteral("chien"));
    EXPECT_EQ(MotsExtraits(QStringLiteral("Zorglub, chien !")), QStringList{QStringLiteral("chien")});
    Localisation::reset();
}
