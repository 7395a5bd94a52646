// « Extraire » and the apostrophe: a word that the French list holds with
// its apostrophe (chef-d'œuvre, aujourd'hui, presqu'île, c'est-à-dire) is
// offered whole, in the text's own apostrophe; an elided word before an
// apostrophe (l', d', qu', jusqu', lorsqu') goes; no piece of a word (« chef-d »,
// « trompe-l », « entr ») and no word that begins or ends with a hyphen is
// ever offered.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSet>
#include <algorithm>
#include "app/Localisation.h"
#include "app/Textes.h"
#include "entry/MotsComposes.h"
#include "entry/Nettoyage.h"
#include "support/PageApostrophes.h"

using namespace Services;

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// The lines of the system's French word list, as written there.
QStringList lignesDeLaListe()
{
    QFile f(QString::fromLatin1(kCheminListeFrancaise));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A word as the list spells it: lower case, the straight apostrophe, œ and
// æ as two letters.
QString commeLaListe(const QString& mot)
{
    QString c = mot.toLower();
    c.replace(QChar(0x2019), QLatin1Char('\''));
    c.replace(QChar(0x0153), QLatin1String("oe"));
    c.replace(QChar(0x00e6), QLatin1String("ae"));
    return c;
}

// What is wrong with a word offered by « Extraire », or nothing: a hyphen or
// an apostrophe at either end, or a word that the list does not know.
QString defaut(const QString& mot, const QSet<QString>& liste)
{
    const auto bord = [](QChar c) { return EstTrait(c.unicode()) || c == QLatin1Char('\'') || c == QChar(0x2019); };
    if (mot.isEmpty() || bord(mot.front()) || bord(mot.back()))
        return QStringLiteral("bord");
    if (!liste.contains(commeLaListe(mot)))
        return QStringLiteral("inconnu");
    return QString();
}

// The French list's words with an apostrophe, as a text writes them: as the
// list spells them and with œ where it writes "oe"; with ' and with ’; in
// lower case and in capitals.
QStringList ecritures(const QString& mot)
{
    QStringList bases{mot};
    if (mot.contains(QLatin1String("oe")))
        bases << QString(mot).replace(QLatin1String("oe"), QStringLiteral("\u0153"));
    QStringList r;
    for (const QString& b : bases) {
        for (const QString& a : {QStringLiteral("'"), QStringLiteral("\u2019")}) {
            const QString e = QString(b).replace(QLatin1Char('\''), a);
            r << e << e.toUpper();
        }
    }
    return r;
}

class Apostrophes : public ::testing::Test {
protected:
    void SetUp() override
    {
        lignes = lignesDeLaListe();
        ASSERT_GT(lignes.size(), 100000) << kCheminListeFrancaise << " (package wfrench) is missing";
        liste = QSet<QString>(lignes.begin(), lignes.end());
        for (const QString& l : lignes)
            if (l.contains(QLatin1Char('\'')))
                avecApostrophe << l;
        ASSERT_GT(avecApostrophe.size(), 150);
    }
    QStringList lignes;
    QSet<QString> liste;
    QStringList avecApostrophe;
};

} // namespace

// Each word of the list with an apostrophe, alone and in a sentence, in every
// writing: a word is offered whole (« chef-d’œuvre », « CHEF-D’ŒUVRE » gives
// « chef-d’œuvre »), an elided word (« l' », « aujourd' ») gives nothing,
// and nothing else is offered than the sentence's own words.
TEST_F(Apostrophes, EveryWordOfTheListWithAnApostropheIsOfferedWholeOrDrops)
{
    // The words of the sentence around it are words of the list.
    const QString avant = S(u"Hier, l\u2019\u00e9l\u00e8ve a lu ");
    const QString apres = S(u" pr\u00e8s de la maison.\n");
    const QStringList autour{S(u"hier"), S(u"\u00e9l\u00e8ve"), S(u"pr\u00e8s"), S(u"maison")};
    int cas = 0;
    int fautes = 0;
    QStringList exemples;
    // The words of the list, as it spells them, that give a piece that is no
    // word, alone: the measure of the fault.
    // With no useless word, and with the list that the program ships in
    // French (which takes "aujourd", "jusqu", "quelqu" and "presqu" away).
    Localisation::reset();
    Localisation::setCurrentLanguage(QStringLiteral("fr"));
    const QString inutilesFr = MotsAEliminer();
    Localisation::reset();
    int nonMots = 0;
    int nonMotsFr = 0;
    QStringList piecesVues;
    for (const QString& mot : avecApostrophe) {
        const bool elide = mot.endsWith(QLatin1Char('\''));
        for (const QString& piece : MotsExtraits(mot, QString())) {
            if (!defaut(piece, liste).isEmpty()) {
                ++nonMots;
                if (piecesVues.size() < 8)
                    piecesVues << mot + QStringLiteral(" → ") + piece;
                break;
            }
        }
        const QStringList fr = MotsExtraits(mot, inutilesFr);
        nonMotsFr += std::any_of(fr.cbegin(), fr.cend(), [&](const QString& p) { return !defaut(p, liste).isEmpty(); });
        for (const QString& e : ecritures(mot)) {
            const QStringList attendu = elide ? QStringList() : QStringList{e.toLower()};
            QStringList attenduPhrase = autour;
            attenduPhrase.insert(2, e.toLower());
            if (elide)
                attenduPhrase = autour;
            const QStringList seul = MotsExtraits(e, QString());
            const QStringList phrase = MotsExtraits(avant + e + apres, QString());
            for (const auto& [obtenu, voulu] : {std::pair{seul, attendu}, std::pair{phrase, attenduPhrase}}) {
                ++cas;
                QString faute = obtenu == voulu ? QString() : QStringLiteral("mots");
                for (const QString& o : obtenu)
                    if (faute.isEmpty() && !defaut(o, liste).isEmpty())
                        faute = defaut(o, liste);
                if (!faute.isEmpty()) {
                    ++fautes;
                    if (exemples.size() < 12)
                        exemples << e + QStringLiteral(" → ") + obtenu.join(u'|');
                }
            }
        }
    }
    EXPECT_EQ(nonMots, 0) << nonMots << " of " << avecApostrophe.size()
                          << " words of the list give a piece that is no word, such as: "
                          << piecesVues.join(QStringLiteral(" ; ")).toStdString();
    EXPECT_EQ(nonMotsFr, 0) << nonMotsFr << " of " << avecApostrophe.size()
                            << " words of the list give a piece that is no word with the list of useless words";
    EXPECT_GT(cas, 1400);
    EXPECT_EQ(fautes, 0) << fautes << " of " << cas << " extractions wrong, such as: "
                         << exemples.join(QStringLiteral(" ; ")).toStdString();
}


// The page through « Extraire », with no useless word, with the list built
// into the program and with the list the program ships in French: exactly
// its words, each compound whole.
TEST_F(Apostrophes, APageOfProseGivesExactlyItsWords)
{
    const QString page = testsupport::pageApostrophes();
    const auto extraits = [&](const QString& inutiles) { return MotsExtraits(page, inutiles).join(u'|'); };
    const auto sauf = [](std::initializer_list<const char16_t*> inutiles) {
        return testsupport::motsDeLaPageSauf(inutiles).join(u'|');
    };
    EXPECT_EQ(extraits(QString()).toStdString(), sauf({}).toStdString());
    // The list built into the program: "aujourd" does not make
    // "aujourd’hui" useless, "hui" being no useless word.
    EXPECT_EQ(extraits(QStringLiteral("aient ait als auf aujourd aura")).toStdString(), sauf({}).toStdString());
    // The list shipped in French holds "aujourd" and "hui", "quelqu" and
    // "un": those words go, as their pieces did.
    Localisation::reset();
    Localisation::setCurrentLanguage(QStringLiteral("fr"));
    EXPECT_EQ(extraits(MotsAEliminer()).toStdString(),
              sauf({u"aujourd\u2019hui", u"aux", u"elle", u"depuis", u"quelqu\u2019un", u"sur", u"pr\u00e8s", u"son",
                    u"que", u"ici"})
                  .toStdString());
    Localisation::reset();
}

// Compounds with an apostrophe cut at a line end, at their hyphen or inside
// a half, in either apostrophe and in capitals: offered whole.
TEST_F(Apostrophes, CompoundsCutAtALineEndAreOfferedWhole)
{
    const struct {
        const char16_t* texte;
        const char16_t* mots;
    } cas[] = {
        {u"un chef-\nd\u2019\u0153uvre", u"chef-d\u2019\u0153uvre"},
        {u"un chef-d\u2019\u0153u-\nvre", u"chef-d\u2019\u0153uvre"},
        {u"un CHEF-\r\nD\u2019\u0152UVRE", u"chef-d\u2019\u0153uvre"},
        {u"le trompe-\nl'\u0153il", u"trompe-l'\u0153il"},
        {u"aujour-\nd\u2019hui", u"aujourd\u2019hui"},
        {u"l'aujour-\nd'hui", u"aujourd'hui"},
        {u"c\u2019est-\n\u00e0-dire", u"c\u2019est-\u00e0-dire"},
        {u"C'EST-\u00c0-\nDIRE", u"c'est-\u00e0-dire"},
        {u"la presqu\u2019\u00ee-\nle", u"presqu\u2019\u00eele"},
        {u"un jusqu\u2019au-\nboutiste", u"jusqu\u2019au-boutiste"},
        {u"des pieds-\nd\u2019alouette", u"des|pieds-d\u2019alouette"},
        {u"un bec-\nd'\u00e2ne", u"bec-d'\u00e2ne"},
        {u"quelqu\u2019un d\u2019au-\ntre", u"quelqu\u2019un|autre"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(S(c.texte).toStdString());
        EXPECT_EQ(MotsExtraits(S(c.texte), QString()).join(u'|').toStdString(), S(c.mots).toStdString());
    }
}

// Elided words, inversions, imperatives and stray hyphens: no word that
// begins or ends with a hyphen or an apostrophe, no piece of a word.
TEST_F(Apostrophes, ElidedWordsAndStrayHyphensLeaveNoPiece)
{
    const struct {
        const char16_t* texte;
        const char16_t* mots;
    } cas[] = {
        {u"l\u2019\u00e9cole et l'\u00e9t\u00e9", u"\u00e9cole|\u00e9t\u00e9"},
        {u"jusqu\u2019ici, lorsqu'il vient, puisqu\u2019elle rit, quoiqu'on dise", u"ici|vient|elle|rit|dise"},
        {u"JUSQU\u2019ICI", u"ici"},
        {u"s\u2019amuser, n\u2019importe, m\u2019\u00e9crire, t\u2019aimer, c\u2019\u00e9tait, j\u2019arrive",
         u"amuser|importe|\u00e9crire|aimer|\u00e9tait|arrive"},
        {u"Va-t\u2019en\u00a0! Va-t'en vite.", u"vite"},
        {u"Que pense -t-il ? Que dira -T-ELLE ?", u"que|pense|dira|elle"},
        {u"Viendra-t-il ? a-t-on dit", u"viendra-t-il|a-t-on|dit"},
        {u"un chef-d\u2019\u00e9quipe", u"chef|\u00e9quipe"},
        {u"entr\u2019ouvert", u"ouvert"},
        {u"au pr\u00e9-\n- et post-", u"pr\u00e9|post"},
        {u"midi -personne- chat", u"midi|personne|chat"},
        {u"aujourd' l' d'", u""},
        {u"' chat ' \u2019chien\u2019 ''", u"chat|chien"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(S(c.texte).toStdString());
        EXPECT_EQ(MotsExtraits(S(c.texte), QString()).join(u'|').toStdString(), S(c.mots).toStdString());
    }
}

// The worst case of the join, halves of hundreds of elided words each
// (« l'l'l'…l- » on one line, « l'l'…l » on the next), at a moderate size:
// it ends, and gives the right text. Its time is measured in
// bench/bench_mots_composes.cpp.
TEST_F(Apostrophes, HalvesOfHundredsOfApostrophesAreJoined)
{
    for (const QString& a : {QStringLiteral("'"), QStringLiteral("\u2019")}) {
        QString moitie;
        for (int i = 0; i < 300; ++i)
            moitie += QStringLiteral("l") + a;
        moitie += QStringLiteral("l");
        const QString texte = moitie + QStringLiteral("-\n") + moitie + QStringLiteral("\n") + S(u"un chef-\nd") + a +
                              S(u"\u0153uvre");
        EXPECT_EQ(JoindreCoupures(texte), moitie + moitie + QStringLiteral("\nun chef-d") + a + S(u"\u0153uvre"));
        EXPECT_EQ(MotsExtraits(texte, QString()), QStringList{QStringLiteral("chef-d") + a + S(u"\u0153uvre")});

        // A compound at the cut of such halves is still found: only the
        // ends of the halves are looked up, and those are its own.
        const QString longue = moitie + a + QStringLiteral("chef-\nd") + a + S(u"\u0153uvre") + a + moitie;
        EXPECT_EQ(JoindreCoupures(longue), moitie + a + QStringLiteral("chef-d") + a + S(u"\u0153uvre") + a + moitie);
        EXPECT_EQ(MotsExtraits(longue, QString()), QStringList{QStringLiteral("chef-d") + a + S(u"\u0153uvre")});
        EXPECT_TRUE(MotsComposes::systeme().garderTrait(moitie + a + QStringLiteral("TROMPE"),
                                                        QStringLiteral("L") + a + S(u"\u0152IL") + a + moitie));
        EXPECT_FALSE(MotsComposes::systeme().garderTrait(moitie + a + QStringLiteral("diff\u00e9"),
                                                         QStringLiteral("rence") + a + moitie));
    }
}

// Apostrophes alone: the words of the list keep theirs, in the text's own
// apostrophe; every other one becomes a space, the elided word before it
// too; hyphens left at an edge go. Without a word list, no apostrophe stays
// and no piece is left either.
TEST_F(Apostrophes, PonctuationKeepsTheApostrophesOfTheListsWordsOnly)
{
    const MotsComposes& systeme = MotsComposes::systeme();
    ASSERT_GT(systeme.nombreApostrophes(), 150);
    const MotsComposes aucune;
    const struct {
        const char16_t* texte;
        const char16_t* avecListe;
        const char16_t* sansListe;
    } cas[] = {
        {u"chef-d\u2019\u0153uvre", u"chef-d\u2019\u0153uvre", u"chef \u0153uvre"},
        {u"l'aujourd'hui", u"aujourd'hui", u"aujourd hui"},
        {u"AUJOURD\u2019HUI", u"AUJOURD\u2019HUI", u"AUJOURD HUI"},
        {u"jusqu\u2019ici", u"ici", u"ici"},
        {u"c'est-\u00e0-dire", u"c'est-\u00e0-dire", u"est-\u00e0-dire"},
        {u"va-t\u2019en", u"va en", u"va en"},
        {u"-t-il -T-ON", u"il ON", u"il ON"},
        {u"va-t- vite", u"va vite", u"va vite"},
        {u"dell'anno teacher's", u"dell anno teacher s", u"dell anno teacher s"},
        {u"aujourd' 'chat'", u"chat", u"aujourd chat"},
        {u"chef-d\u2019\u0153uvre'", u"chef-d\u2019\u0153uvre", u"chef \u0153uvre"},
        {u"quelqu\u2019un d\u2019eux", u"quelqu\u2019un eux", u"un eux"},
        {u"l\u2019\u00e9t\u00e9, l'\u00e9cole", u"\u00e9t\u00e9 \u00e9cole", u"\u00e9t\u00e9 \u00e9cole"},
        {u"a''b -'- '", u"b", u"b"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(S(c.texte).toStdString());
        const QString avec = OterPonctuation(S(c.texte), systeme);
        const QString sans = OterPonctuation(S(c.texte), aucune);
        // Character for character: a space for each one that goes.
        EXPECT_EQ(avec.size(), S(c.texte).size());
        EXPECT_EQ(OterDoubleEspace(avec).toStdString(), S(c.avecListe).toStdString());
        EXPECT_EQ(OterDoubleEspace(sans).toStdString(), S(c.sansListe).toStdString());
    }
    // The chain with a list given: none, the system's.
    EXPECT_EQ(NettoyerTexte(S(u"Un chef-d\u2019\u0153uvre, l\u2019aujourd\u2019hui."), QString(), aucune),
              S(u"chef \u0153uvre aujourd hui"));
    EXPECT_EQ(NettoyerTexte(S(u"Un chef-\nd\u2019\u0153uvre, l\u2019aujourd\u2019hui."), QString(), systeme),
              S(u"chef-d\u2019\u0153uvre aujourd\u2019hui"));
}

// Texts made at random of elided words, pieces of compounds, hyphens,
// apostrophes and line ends: no word offered begins or ends with a hyphen or
// an apostrophe, and every apostrophe of a word offered is one of a word of
// the list.
TEST_F(Apostrophes, NoWordOfARandomTextBeginsOrEndsWithAHyphenOrAnApostrophe)
{
    QStringList cles;
    for (const QString& m : avecApostrophe)
        if (!m.endsWith(QLatin1Char('\'')))
            cles << m;
    const QStringList morceaux{
        S(u"l'"), S(u"d\u2019"), S(u"chef-"), S(u"d'"), S(u"\u0153uvre"), S(u"aujourd"), S(u"hui"), S(u"-"), S(u"'"),
        S(u"\u2019"), S(u" "), S(u"\n"), S(u"t"), S(u"-t-"), S(u"il"), S(u"qu"), S(u"est-\u00e0-dire"), S(u"c'"),
        S(u"trompe-l\u2019\u0153il"), S(u"PRESQU'\u00ceLE"), S(u"\u00e9cole"), S(u"jusqu"), S(u"entr"), S(u"va"),
        S(u"porte-"), S(u"avions"), S(u"\u00a0"), S(u"\u2014")};
    quint64 graine = 12345;
    const auto tirage = [&](int n) {
        graine = graine * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((graine >> 33) % static_cast<quint64>(n));
    };
    int mots = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        QString texte;
        const int n = 1 + tirage(14);
        for (int i = 0; i < n; ++i)
            texte += morceaux[tirage(static_cast<int>(morceaux.size()))];
        for (const QString& mot : MotsExtraits(texte, QString())) {
            ++mots;
            const auto bord = [](QChar c) {
                return EstTrait(c.unicode()) || c == QLatin1Char('\'') || c == QChar(0x2019);
            };
            ASSERT_FALSE(bord(mot.front()) || bord(mot.back()))
                << mot.toStdString() << " from " << texte.toStdString();
            const QString cle = commeLaListe(mot);
            if (cle.contains(QLatin1Char('\'')))
                ASSERT_TRUE(std::any_of(cles.cbegin(), cles.cend(), [&](const QString& k) { return cle.contains(k); }))
                    << mot.toStdString() << " from " << texte.toStdString();
        }
    }
    EXPECT_GT(mots, 3000);
}

// A list of any spelling: either apostrophe, capitals, œ or "oe", UTF-8 or
// Latin-1; its words with an apostrophe are looked up in any of them.
TEST(ApostrophesListe, WordsWithAnApostropheOfAListOfAnySpelling)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const auto ecrire = [&](const char* nom, const QByteArray& octets) {
        const QString p = QDir(dossier.path()).filePath(QString::fromLatin1(nom));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return p;
    };
    const MotsComposes utf8 = MotsComposes::lire(
        ecrire("utf8", "aujourd\xE2\x80\x99hui\r\nPresqu'\xC3\xAEle\r\nl'\r\nchef-d'oeuvre\r\nsoleil\r\n"));
    const MotsComposes latin1 = MotsComposes::lire(ecrire("latin1", "aujourd'hui\nPresqu'\xEEle\nl'\nchef-d'oeuvre\n"));
    for (const MotsComposes* m : {&utf8, &latin1}) {
        EXPECT_EQ(m->nombreApostrophes(), 4);
        EXPECT_EQ(m->nombreComposes(), 1);
        EXPECT_TRUE(m->connaitAvecApostrophe(u"aujourd'hui"));
        EXPECT_TRUE(m->connaitAvecApostrophe(u"AUJOURD\u2019HUI"));
        EXPECT_TRUE(m->connaitAvecApostrophe(u"presqu\u2019\u00eele"));
        EXPECT_TRUE(m->connaitAvecApostrophe(u"Chef-D\u2019\u0152uvre"));
        EXPECT_TRUE(m->connaitAvecApostrophe(u"l'"));   // the extraction looks up words ending with a letter
        EXPECT_FALSE(m->connaitAvecApostrophe(u"soleil"));
        EXPECT_TRUE(m->connaitElision(u"L"));
        EXPECT_FALSE(m->connaitElision(u"aujourd"));
        EXPECT_TRUE(m->commenceUnMot(u"CHEF"));
        EXPECT_TRUE(m->commenceUnMot(u"presqu"));
        EXPECT_FALSE(m->commenceUnMot(u"l"));
        EXPECT_EQ(OterDoubleEspace(OterPonctuation(S(u"L'AUJOURD\u2019HUI d'un chef-d'\u0153uvre, presqu'\u00eele"), *m)),
                  S(u"AUJOURD\u2019HUI un chef-d'\u0153uvre presqu'\u00eele"));
    }
    // The longest word bounds the spans looked up: a longer text is none.
    EXPECT_EQ(utf8.longueurMaxApostrophes(), qsizetype(sizeof("chef-d'oeuvre") - 1));
    EXPECT_FALSE(utf8.connaitAvecApostrophe(u"aujourd'huiaujourd'hui"));
    const MotsComposes aucune;
    EXPECT_EQ(aucune.longueurMaxApostrophes(), 0);
    EXPECT_FALSE(aucune.connaitAvecApostrophe(u"aujourd'hui"));
    EXPECT_FALSE(aucune.connaitElision(u"l"));
    EXPECT_FALSE(aucune.commenceUnMot(u"chef"));
}
