// Words cut at a line end: a compound broken at its own hyphen keeps it
// (porte-avions, arc-en-ciel, week-end), a word broken anywhere else is
// joined again (différence). The word list that tells them apart is read
// from the system, and its absence only means fewer hyphens kept.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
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
              (QStringList{S(u"porte-avions"), S(u"passe"), S(u"sous"), S(u"arc-en-ciel"), S(u"est-\u00e0-dire"),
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
