/*
 * Checks the French word list and help texts that the program loads through Localisation, using
 * the real resources where other tests pass a short list of their own. The list is first tested as
 * data, then run through the cleaning chain that depends on its form. Localisation is shared by
 * the whole process, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>
#include "app/Aides.h"
#include "app/Localisation.h"
#include "app/Textes.h"
#include "entry/Nettoyage.h"
#include <QSet>

// The French resources shipped with the program: the full list of useless
// words and the two help texts.
class RessourcesMots : public ::testing::Test {
protected:
    void SetUp() override
    {
        Localisation::reset();
        Localisation::setCurrentLanguage(QStringLiteral("fr"));
    }
    void TearDown() override { Localisation::reset(); }
};

TEST_F(RessourcesMots, ShippedListOfUselessWordsIsTheFullOne)
{
    const QString liste = Services::MotsAEliminer();
    // Splitting on one space turns a doubled, leading or trailing space into an empty entry.
    EXPECT_FALSE(liste.contains(QStringLiteral("  ")));
    EXPECT_EQ(liste, liste.trimmed());
    const QStringList mots = liste.split(QLatin1Char(' '));
    EXPECT_GT(mots.size(), 150);
    for (const char* m : {"le", "la", "les", "de", "des", "une", "qui", "que", "dans", "avec", "est", "sont", "avait",
                          "aura", "aient", "aujourd", "qu", "jusqu", "nous", "leur", "cette", "être", "avoir"})
        EXPECT_TRUE(mots.contains(QString::fromUtf8(m))) << m;
    QSet<QString> vus;
    for (const QString& m : mots) {
        EXPECT_FALSE(m.isEmpty());
        // In the form the chain leaves words in: lower case, through Mac OS Roman.
        EXPECT_EQ(Services::OterMajuscules(m), m) << m.toStdString();
        EXPECT_FALSE(vus.contains(m)) << m.toStdString();
        vus.insert(m);
    }
}

TEST_F(RessourcesMots, ChainRemovesTheShippedWords)
{
    // "aujourd'hui" is too long for the short-word step, so it goes only if the list holds it
    // whole or holds both "aujourd" and "hui".
    EXPECT_EQ(Services::NettoyerTexte(QStringLiteral("Les chats sont dans le jardin de la maison, "
                                                     "car ils y avaient trouvé leur place aujourd'hui.")),
              QStringLiteral("chats jardin maison trouvé place"));
    // Every word of the list, the first one too.
    const QStringList mots = Services::MotsAEliminer().split(QLatin1Char(' '));
    // Upper case proves matching ignores case; the repeated "chat" collapses to one, so any list
    // word that survived would show beside it.
    EXPECT_EQ(Services::NettoyerTexte(mots.join(QStringLiteral(" chat ")).toUpper()), QStringLiteral("chat"));
    // Called directly, so the short-word step cannot hide a missed first entry.
    EXPECT_EQ(Services::OterMotsInutiles(mots.first() + QStringLiteral(" chat")), QStringLiteral("chat"));
}

TEST_F(RessourcesMots, HelpTextsAreShipped)
{
    const QString aide1 = Aides::HelpTAide1();
    const QString aide2 = Aides::HelpTAide2();
    EXPECT_GT(aide1.size(), 400);
    EXPECT_GT(aide2.size(), 400);
    EXPECT_GT(aide1.count(QLatin1Char('\n')), 5);
    EXPECT_GT(aide2.count(QLatin1Char('\n')), 5);
    // A literal backslash-n would mean an escape was never turned into a line feed.
    EXPECT_FALSE(aide1.contains(QStringLiteral("\\n")));
    for (const char* mot : {"Quelvine", "mots croisés", "mot mystère", "anagrammes", "Imprimer"})
        EXPECT_TRUE(aide1.contains(QString::fromUtf8(mot), Qt::CaseInsensitive)) << mot;
    for (const char* mot : {"Recopier", "Extraire", " --> ", "Tri", "indices"})
        EXPECT_TRUE(aide2.contains(QString::fromUtf8(mot))) << mot;
}
