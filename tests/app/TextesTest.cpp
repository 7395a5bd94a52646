/*
 * Checks the interface texts at three levels: the defaults built into the code, a resource text
 * that replaces one of them, and the French resources loaded after a reset. Resources and current
 * language are shared by the whole program, so each test sets both and the fixture resets them
 * afterwards.
 */
#include <gtest/gtest.h>
#include "app/Aides.h"
#include "app/Localisation.h"
#include "app/Textes.h"

class TextesTest : public ::testing::Test {
protected:
    void TearDown() override { Localisation::reset(); }
};

TEST_F(TextesTest, DefaultsAreExact)
{
    // An empty resource set leaves only the built-in defaults to answer.
    Localisation::setResources(QStringLiteral("fr"), {});
    Localisation::setCurrentLanguage(QStringLiteral("fr"));
    // The number is joined without a space, so the text must bring its own.
    EXPECT_EQ(QString::number(12) + Services::TexteMots(), QStringLiteral("12 mots"));
    EXPECT_EQ(Services::TexteMot1() + QString::number(7) + Services::TexteMot2(),
              QStringLiteral("Le mot proposé compte 7 lettres"));
    EXPECT_EQ(Services::TxtEntree15().split(QLatin1Char('\r')),
              (QStringList{QStringLiteral("Définitions"), QStringLiteral("Anagrammes aléatoires"),
                           QStringLiteral("Anagrammes alphabétiques")}));
    EXPECT_EQ(Services::NomFenetre12(), QStringLiteral("Quelvine / Jeu"));
    EXPECT_EQ(Aides::HelpTEntree01().count(QLatin1Char('\n')), 4);
    EXPECT_TRUE(Aides::HelpTAide1().isEmpty());
    EXPECT_EQ(Services::MotsAEliminer().split(QLatin1Char(' ')).size(), 6);
}

TEST_F(TextesTest, ResourceTextReplacesDefaultForItsKeyOnly)
{
    // The doubled backslash puts a literal \r in the resource text, which parse turns into a
    // carriage return. The comment and the line without "=" are skipped.
    Localisation::setResources(QStringLiteral("fr"),
                               Localisation::parse("# comment\nServices.NomFenetre11=Lists\\rTwo\nbroken line\n"));
    Localisation::setCurrentLanguage(QStringLiteral("fr"));
    EXPECT_EQ(Services::NomFenetre11(), QStringLiteral("Lists\rTwo"));
    EXPECT_EQ(Services::TxtListes(), QStringLiteral("Listes"));
    EXPECT_EQ(Services::NomFenetre1(), Services::TxtQuvi13());
}

TEST_F(TextesTest, ShippedFrenchResourcesLoad)
{
    Localisation::reset();
    Localisation::setCurrentLanguage(QStringLiteral("fr"));
    EXPECT_EQ(Services::TxtEntree2(), QStringLiteral("Supprimer"));
    EXPECT_EQ(Services::TxtEntree2(QStringLiteral("xx")), QStringLiteral("Supprimer"));
}
