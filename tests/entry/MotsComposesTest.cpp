// Words cut at a line end: a compound broken at its own hyphen keeps it
// (porte-avions, arc-en-ciel, week-end), a word broken anywhere else is
// joined again (différence). The word list that tells them apart is read
// from the system, and its absence only means fewer hyphens kept.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include "entry/MotsComposes.h"
#include "entry/Nettoyage.h"

using namespace Services;

namespace {
QString S(const char16_t* s) { return QString::fromUtf16(s); }

struct Cas {
    const char16_t* texte;
    const char16_t* joint;  // JoindreCoupures
};

// The cases that hold whatever the word list: a capital, a second half that
// is itself a compound, a soft hyphen, hyphens that end no line.
const Cas kSansListe[] = {
    {u"arc-\nen-ciel", u"arc-en-ciel"},
    {u"c'est-\n\u00e0-dire", u"c'est-\u00e0-dire"},
    {u"l'arc-\r\nen-ciel.", u"l'arc-en-ciel."},
    {u"Saint-\n\u00c9tienne", u"Saint-\u00c9tienne"},
    {u"diff\u00e9-\nrence", u"diff\u00e9rence"},
    {u"diff\u00e9-\r\nrence", u"diff\u00e9rence"},
    {u"porte\u00ad\navions", u"porteavions"},      // a soft hyphen never shows
    {u"porte-", u"porte-"},                          // the very end of the text
    {u"porte-\n", u"porte-\n"},
    {u"porte-\r\n", u"porte-\r\n"},
    {u"porte- \r\n  ", u"porte- \r\n  "},
    {u"porte-\n\navions", u"porte-\n\navions"},      // a paragraph between
};

TEST(MotsComposes, CompoundsKeepTheirHyphenThroughTheSystemsWordList)
{
    ASSERT_GT(MotsComposes::systeme().nombreComposes(), 1000)
        << "the French word list " << kCheminListeFrancaise << " (package wfrench) is missing";
    const Cas cas[] = {
        {u"porte-\navions", u"porte-avions"},
        {u"un porte-\r\navions", u"un porte-avions"},
        {u"un porte-\ravions", u"un porte-avions"},
        {u"PORTE-\navions", u"PORTE-avions"},
        {u"le week-\nend.", u"le week-end."},
        {u"le week- \r\n  end", u"le week-end"},
        {u"arc-en-\nciel", u"arc-en-ciel"},
        {u"contre-\nattaque", u"contre-attaque"},
        {u"porte\u2010\navions", u"porte\u2010avions"},
        // Both forms known: the joined one wins, as for any other word.
        {u"extra-\nterrestre", u"extraterrestre"},
        {u"diff\u00e9-\nrence", u"diff\u00e9rence"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(S(c.texte).toStdString());
        EXPECT_EQ(JoindreCoupures(S(c.texte)).toStdString(), S(c.joint).toStdString());
    }
    for (const Cas& c : kSansListe) {
        SCOPED_TRACE(S(c.texte).toStdString());
        EXPECT_EQ(JoindreCoupures(S(c.texte)).toStdString(), S(c.joint).toStdString());
    }
    // And so the extraction, which "Extraire" turns into rows.
    EXPECT_EQ(MotsExtraits(S(u"Le porte-\navions passe sous l'arc-\nen-ciel, c'est-\n\u00e0-dire un week-\n"
                             u"end de diff\u00e9-\r\nrence."),
                           QString()),
              (QStringList{S(u"porte-avions"), S(u"passe"), S(u"sous"), S(u"arc-en-ciel"), S(u"c'est-\u00e0-dire"),
                           S(u"week-end"), S(u"diff\u00e9rence")}));
}

TEST(MotsComposes, WithoutAWordListOnlyTheListsHyphensAreLost)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // No file there, or a folder in its place.
    for (const QString& chemin : {QDir(dossier.path()).filePath(QStringLiteral("french")), dossier.path()}) {
        SCOPED_TRACE(chemin.toStdString());
        const MotsComposes aucune = MotsComposes::lire(chemin);
        EXPECT_EQ(aucune.nombreComposes(), 0);
        EXPECT_FALSE(aucune.garderTrait(u"porte", u"avions"));
        EXPECT_EQ(JoindreCoupures(S(u"porte-\navions"), aucune), S(u"porteavions"));
        EXPECT_EQ(JoindreCoupures(S(u"week-\r\nend"), aucune), S(u"weekend"));
        for (const Cas& c : kSansListe) {
            SCOPED_TRACE(S(c.texte).toStdString());
            EXPECT_EQ(JoindreCoupures(S(c.texte), aucune).toStdString(), S(c.joint).toStdString());
        }
    }
}

TEST(MotsComposes, ReadsItsListCaseFoldedComposedInUtf8OrLatin1)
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
    // UTF-8 with CR LF line ends, a capitalised entry and one in decomposed form.
    const MotsComposes utf8 = MotsComposes::lire(
        ecrire("utf8", "porte-avions\r\nweek-end\r\nweekend\r\nArri\xC3\xA8re-Pens\xC3\xA9" "e\r\n"
                       "grand-me\xCC\x80re\r\n  \r\nsoleil\r\n"));
    EXPECT_EQ(utf8.nombreComposes(), 4);
    EXPECT_TRUE(utf8.garderTrait(u"porte", u"avions"));
    EXPECT_TRUE(utf8.garderTrait(u"Porte", u"AVIONS"));
    EXPECT_TRUE(utf8.garderTrait(u"arri\u00e8re", u"pens\u00e9e"));
    EXPECT_TRUE(utf8.garderTrait(u"ARRIE\u0300RE", u"PENS\u00c9E"));
    EXPECT_TRUE(utf8.garderTrait(u"grand", u"m\u00e8re"));
    // The joined form is a word of the list too: it is the one kept.
    EXPECT_FALSE(utf8.garderTrait(u"week", u"end"));
    EXPECT_FALSE(utf8.garderTrait(u"porte", u"monnaie"));
    EXPECT_FALSE(utf8.garderTrait(u"", u"avions"));
    EXPECT_EQ(JoindreCoupures(S(u"arri\u00e8re-\npens\u00e9e et week-\nend"), utf8),
              S(u"arri\u00e8re-pens\u00e9e et weekend"));

    // The same entry in Latin-1 bytes.
    const MotsComposes latin1 = MotsComposes::lire(ecrire("latin1", "arri\xE8re-pens\xE9" "e\nporte-avions\n"));
    EXPECT_EQ(latin1.nombreComposes(), 2);
    EXPECT_TRUE(latin1.garderTrait(u"arri\u00e8re", u"pens\u00e9e"));
    // A list whose compounds hold other hyphens: the break is at one of them.
    const MotsComposes trois = MotsComposes::lire(ecrire("trois", "arc-en-ciel\narcen-ciel\n"));
    EXPECT_FALSE(trois.garderTrait(u"arc", u"en-ciel"));
    EXPECT_TRUE(trois.garderTrait(u"arc\u2010en", u"ciel"));
}

} // namespace

namespace {

// The lines of the system's French word list, as written there.
QStringList lignesDeLaListe()
{
    QFile f(QString::fromLatin1(kCheminListeFrancaise));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Each hyphen of a compound cut at a line end, and what the join must give:
// the compound whole, or the halves joined where the list holds that form too
// (as for any other word).
struct Coupure {
    QString texte;
    QString attendu;
};
QList<Coupure> coupuresDe(const QString& compose, const QSet<QString>& liste)
{
    QList<Coupure> r;
    // Words of letters, hyphens and apostrophes ("c.-à-d." holds a stop).
    for (QChar c : compose)
        if (!c.isLetter() && c != QLatin1Char('-') && c != QLatin1Char('\'') && c != QChar(0x2019))
            return r;
    for (qsizetype i = compose.indexOf(QLatin1Char('-')); i >= 0; i = compose.indexOf(QLatin1Char('-'), i + 1)) {
        // Only a hyphen between two letters is a break that is joined.
        if (i == 0 || i + 1 >= compose.size() || !compose[i - 1].isLetter() || !compose[i + 1].isLetter())
            continue;
        // As the list spells it.
        const QString soude = QString(compose.left(i) + compose.mid(i + 1))
                                  .replace(QStringLiteral("\u0153"), QStringLiteral("oe"))
                                  .replace(QChar(0x2019), QLatin1Char('\''));
        const QString avant = compose.left(i);
        const QString apres = compose.mid(i + 1);
        r.append({QStringLiteral("Un ") + avant + QStringLiteral("-\n") + apres + QStringLiteral(" ici."),
                  QStringLiteral("Un ") + avant + (liste.contains(soude) ? QString() : QStringLiteral("-")) + apres +
                      QStringLiteral(" ici.")});
    }
    return r;
}

} // namespace

// The list spells œ as "oe" (belle-soeur) and holds compounds with an
// apostrophe (chef-d'oeuvre): every one of them, written with œ and with
// either apostrophe, and cut at any of its hyphens, keeps it.
TEST(MotsComposes, EveryCompoundWithOeOrAnApostropheKeepsItsHyphen)
{
    const QStringList lignes = lignesDeLaListe();
    ASSERT_GT(lignes.size(), 100000) << kCheminListeFrancaise << " (package wfrench) is missing";
    const QSet<QString> liste(lignes.begin(), lignes.end());
    int coupures = 0;
    int fautes = 0;
    // Per kind: œ without an apostrophe, and an apostrophe.
    int coupuresLigature = 0;
    int fautesLigature = 0;
    QStringList exemples;
    for (const QString& ligne : lignes) {
        if (!ligne.contains(QLatin1Char('-')) ||
            !(ligne.contains(QLatin1String("oe")) || ligne.contains(QLatin1Char('\''))))
            continue;
        const bool ligature = !ligne.contains(QLatin1Char('\''));
        QStringList ecritures{QString(ligne).replace(QLatin1String("oe"), QStringLiteral("\u0153"))};
        if (ligne.contains(QLatin1Char('\'')))
            ecritures << QString(ecritures.first()).replace(QLatin1Char('\''), QChar(0x2019));
        for (const QString& e : ecritures) {
            for (const Coupure& c : coupuresDe(e, liste)) {
                ++coupures;
                coupuresLigature += ligature;
                const QString joint = JoindreCoupures(c.texte);
                if (joint != c.attendu) {
                    ++fautes;
                    fautesLigature += ligature;
                    if (exemples.size() < 12)
                        exemples << joint;
                }
            }
        }
    }
    EXPECT_GT(coupures, 100);
    EXPECT_EQ(fautes, 0) << fautes << " of " << coupures << " breaks wrong (with œ only: " << fautesLigature
                         << " of " << coupuresLigature << "), such as: "
                         << exemples.join(QStringLiteral(" | ")).toStdString();
}

// Letter case changes nothing: a word in capitals is cut and joined as it is
// in lower case (a compound of the list keeps its hyphen, any other word is
// joined), over every compound of the list.
TEST(MotsComposes, AWordInCapitalsIsJoinedAsInLowerCase)
{
    const QStringList lignes = lignesDeLaListe();
    ASSERT_GT(lignes.size(), 100000) << kCheminListeFrancaise << " (package wfrench) is missing";
    const QSet<QString> liste(lignes.begin(), lignes.end());
    int coupures = 0;
    int fautes = 0;
    QStringList exemples;
    for (const QString& ligne : lignes) {
        if (!ligne.contains(QLatin1Char('-')) || ligne.toUpper().toLower() != ligne)
            continue;
        for (const Coupure& c : coupuresDe(ligne, liste)) {
            ++coupures;
            const QString majuscules = JoindreCoupures(c.texte.toUpper());
            if (majuscules != c.attendu.toUpper() || JoindreCoupures(c.texte) != c.attendu) {
                ++fautes;
                if (exemples.size() < 12)
                    exemples << majuscules;
            }
        }
    }
    // Words that are no compounds, cut anywhere: joined in capitals too.
    for (qsizetype k = 0; k < lignes.size(); k += 97) {
        const QString& mot = lignes[k];
        if (mot.size() < 6 || mot.contains(QLatin1Char('-')) || mot.contains(QLatin1Char('\'')) ||
            mot.toUpper().toLower() != mot)
            continue;
        const QString coupe = mot.left(3) + QStringLiteral("-\n") + mot.mid(3);
        ++coupures;
        if (JoindreCoupures(coupe.toUpper()) != mot.toUpper() || JoindreCoupures(coupe) != mot) {
            ++fautes;
            if (exemples.size() < 12)
                exemples << JoindreCoupures(coupe.toUpper());
        }
    }
    EXPECT_GT(coupures, 5000);
    EXPECT_EQ(fautes, 0) << fautes << " of " << coupures << " breaks wrong, such as: "
                         << exemples.join(QStringLiteral(" | ")).toStdString();
}

// The cases a reader meets, and the extraction that « Extraire » turns into
// rows: the words keep the text's own spelling.
TEST(MotsComposes, LigaturesApostrophesAndCapitalsAtALineEnd)
{
    ASSERT_GT(MotsComposes::systeme().nombreComposes(), 1000)
        << "the French word list " << kCheminListeFrancaise << " (package wfrench) is missing";
    const Cas cas[] = {
        {u"belle-\ns\u0153ur", u"belle-s\u0153ur"},
        {u"BELLE-\nS\u0152UR", u"BELLE-S\u0152UR"},
        {u"Belle-\ns\u0153ur", u"Belle-s\u0153ur"},
        {u"le Sacr\u00e9-\nC\u0153ur", u"le Sacr\u00e9-C\u0153ur"},
        {u"un sacr\u00e9-\nc\u0153ur", u"un sacr\u00e9-c\u0153ur"},
        {u"un cr\u00e8ve-\r\nc\u0153ur", u"un cr\u00e8ve-c\u0153ur"},
        {u"un belle-\nsoeur", u"un belle-soeur"},
        {u"un chef-\nd'\u0153uvre.", u"un chef-d'\u0153uvre."},
        {u"un chef-\nd\u2019\u0153uvre.", u"un chef-d\u2019\u0153uvre."},
        {u"un chef-\nd'oeuvre", u"un chef-d'oeuvre"},
        {u"en trompe-\nl'\u0153il", u"en trompe-l'\u0153il"},
        {u"en trompe-\nl\u2019\u0153il", u"en trompe-l\u2019\u0153il"},
        {u"des hors-\nd'\u0153uvre", u"des hors-d'\u0153uvre"},
        {u"EN TROMPE-\nL\u2019\u0152IL", u"EN TROMPE-L\u2019\u0152IL"},
        // An elided word before the compound, or the compound ending in one.
        {u"l'arri\u00e8re-\npens\u00e9e", u"l'arri\u00e8re-pens\u00e9e"},
        {u"l\u2019arri\u00e8re-\npens\u00e9e", u"l\u2019arri\u00e8re-pens\u00e9e"},
        {u"d'un porte-\navions", u"d'un porte-avions"},
        {u"qu'un jusqu'au-\nboutiste", u"qu'un jusqu'au-boutiste"},
        {u"jusqu\u2019au-\nboutiste", u"jusqu\u2019au-boutiste"},
        {u"l'ouvre-\nbo\u00eete", u"l'ouvre-bo\u00eete"},
        {u"l'ouvre-\nbo\u00eete'", u"l'ouvre-bo\u00eete'"},
        {u"l'aujour-\nd'hui", u"l'aujourd'hui"},
        // Capitals: the list decides, unless the case is mixed (a name).
        {u"DIFF\u00c9-\nRENCE", u"DIFF\u00c9RENCE"},
        {u"LA DIFF\u00c9-\r\nRENCE.", u"LA DIFF\u00c9RENCE."},
        {u"PORTE-\nAVIONS", u"PORTE-AVIONS"},
        {u"ARC-\nEN-CIEL", u"ARC-EN-CIEL"},
        {u"EXTRA-\nTERRESTRE", u"EXTRATERRESTRE"},
        {u"Jean-\nPierre", u"Jean-Pierre"},
        {u"JEAN-\nPierre", u"JEAN-Pierre"},
        {u"Saint-\n\u00c9tienne", u"Saint-\u00c9tienne"},
        {u"porte-\navions", u"porte-avions"},
        {u"arc-\nen-ciel", u"arc-en-ciel"},
        {u"diff\u00e9-\nrence", u"diff\u00e9rence"},
        {u"Diff\u00e9-\nrence", u"Diff\u00e9rence"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(S(c.texte).toStdString());
        EXPECT_EQ(JoindreCoupures(S(c.texte)).toStdString(), S(c.joint).toStdString());
    }
    EXPECT_EQ(MotsExtraits(S(u"Sa belle-\ns\u0153ur, au Sacr\u00e9-\nC\u0153ur, lit un chef-\nd'\u0153uvre en trompe-\n"
                             u"l'\u0153il : LA DIFF\u00c9-\nRENCE de Jean-\nPierre."),
                           QString())
                  .join(u'|')
                  .toStdString(),
              S(u"belle-s\u0153ur|sacr\u00e9-c\u0153ur|lit|chef-d'\u0153uvre|trompe-l'\u0153il|diff\u00e9rence|jean-pierre")
                  .toStdString());
}

// A list of any spelling: œ and "oe", æ and "ae", both apostrophes.
TEST(MotsComposes, LigaturesAndApostrophesMatchEitherSpelling)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString p = QDir(dossier.path()).filePath(QStringLiteral("liste"));
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("belle-soeur\nbelle-s\xC5\x93ur-bis\ntrompe-l\xE2\x80\x99\xC5\x93il\nex-aequo\nex-\xC3\xA6quo-bis\n"
                "chef-d'oeuvre\nchefd'oeuvre\nsoeur\n");
    }
    const MotsComposes m = MotsComposes::lire(p);
    EXPECT_EQ(m.nombreComposes(), 6);
    EXPECT_TRUE(m.garderTrait(u"belle", u"s\u0153ur"));
    EXPECT_TRUE(m.garderTrait(u"BELLE", u"S\u0152UR"));
    EXPECT_TRUE(m.garderTrait(u"belle", u"soeur"));
    EXPECT_TRUE(m.garderTrait(u"belle-soeur", u"bis"));
    EXPECT_TRUE(m.garderTrait(u"trompe", u"l'oeil"));
    EXPECT_TRUE(m.garderTrait(u"trompe", u"l\u2019\u0153il"));
    EXPECT_TRUE(m.garderTrait(u"ex", u"\u00e6quo"));
    EXPECT_TRUE(m.garderTrait(u"ex", u"\u00c6QUO"));
    EXPECT_TRUE(m.garderTrait(u"ex-aequo", u"bis"));
    // Both forms known: the joined one wins; an unknown compound is joined.
    EXPECT_FALSE(m.garderTrait(u"chef", u"d'\u0153uvre"));
    EXPECT_FALSE(m.garderTrait(u"belle", u"s\u0153urs"));
    EXPECT_EQ(JoindreCoupures(S(u"sa belle-\ns\u0153ur, ex-\n\u00e6quo"), m).toStdString(),
              S(u"sa belle-s\u0153ur, ex-\u00e6quo").toStdString());

    // The list is read in blocks: a line longer than a block, and words on
    // either side of each block's end.
    const QString q = QDir(dossier.path()).filePath(QStringLiteral("longue"));
    {
        QFile f(q);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("porte-avions\r\n" + QByteArray(300000, 'x') + "\r\n");
        for (int i = 0; i < 20000; ++i)
            f.write("arri\xC3\xA8re-pens\xC3\xA9" "e\nweek-end\nweekend\n");
        f.write("belle-soeur");
    }
    const MotsComposes longue = MotsComposes::lire(q);
    EXPECT_EQ(longue.nombreComposes(), 4);
    EXPECT_TRUE(longue.garderTrait(u"porte", u"avions"));
    EXPECT_TRUE(longue.garderTrait(u"arri\u00e8re", u"pens\u00e9e"));
    EXPECT_TRUE(longue.garderTrait(u"belle", u"s\u0153ur"));
    EXPECT_FALSE(longue.garderTrait(u"week", u"end"));
}
