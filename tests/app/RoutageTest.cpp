/*
 * Checks how a file's name decides between the reader (Lecteur) and the importer (Importateur),
 * and that a path is then handed to the chosen side. Both rules test the same pair, the first two
 * of the name's last three characters, but they fall back to opposite sides when the pair is not
 * the one they look for. The last test works through two shared hooks, an observer and a dialog
 * responder.
 */
#include <gtest/gtest.h>
#include <QList>
#include "documents/Routage.h"
#include "platform/ui/Dialogs.h"

using Documents::Destination;

TEST(Routage, StartWindowAndOpenCommandsRule)
{
    // Kz in either letter case means the reader; the other pairs tried here mean the importer.
    // With "Kz" and an emoji, the last three characters give "Kz", while the last three UTF-16
    // units would begin at "z", since the emoji takes two.
    const struct {
        QString nom;
        Destination attendue;
    } cas[] = {
        {"liste.Kz1", Destination::Lecteur},
        {"grille.Kz2", Destination::Lecteur},
        {"croise.KZ3", Destination::Lecteur},
        {"mystere.kz4", Destination::Lecteur},
        {"x.kZ1", Destination::Lecteur},
        {"ancien.Kv1", Destination::Importateur},
        {"ancien.kv4", Destination::Importateur},
        {"texte.txt", Destination::Importateur},
        {"sans pointKzX", Destination::Lecteur},     // only the pair before the last character counts
        {"Kz", Destination::Lecteur},                // two characters: compared whole
        {"kZ", Destination::Lecteur},
        {"z", Destination::Importateur},
        {"", Destination::Importateur},
        {"docKz", Destination::Importateur},         // pair "cK"
        {QString::fromUtf8("Kz\xF0\x9F\x98\x80"), Destination::Lecteur},  // characters, not UTF-16 units
        {QString::fromUtf8("éété.Kz1"), Destination::Lecteur},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Documents::destinationOuverture(c.nom), c.attendue) << c.nom.toStdString();
}

TEST(Routage, DesktopOpenDocumentRule)
{
    // Here Kv is the pair looked for and the reader is the fallback, so "" and "notes.txt" go the
    // opposite way from the table above.
    const struct {
        QString nom;
        Destination attendue;
    } cas[] = {
        {"ancien.Kv2", Destination::Importateur},
        {"ancien.kV3", Destination::Importateur},
        {"Kv", Destination::Importateur},
        {"grille.Kz2", Destination::Lecteur},
        {"notes.txt", Destination::Lecteur},         // plain text goes to the reader
        {"bizarre.Kv", Destination::Lecteur},        // last three ".Kv": pair ".K"
        {"", Destination::Lecteur},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Documents::destinationBureau(c.nom), c.attendue) << c.nom.toStdString();
}

TEST(Routage, PairIsTakenFromTheLastThreeCharacters)
{
    EXPECT_EQ(Documents::paireTestee(QStringLiteral("abc.Kz1")), QStringLiteral("Kz"));
    // A name shorter than three characters is returned whole.
    EXPECT_EQ(Documents::paireTestee(QStringLiteral("ab")), QStringLiteral("ab"));
    EXPECT_EQ(Documents::paireTestee(QStringLiteral("a")), QStringLiteral("a"));
    EXPECT_EQ(Documents::paireTestee(QString()), QString());
}

TEST(Routage, TransmitCallsExactlyOneEntryPoint)
{
    QList<std::pair<Destination, QString>> appels;
    // The lambda holds the local list by reference, so it must be removed before the test returns.
    // Removing it ahead of the ASSERT covers an early return too.
    Documents::setObservateur([&](Destination d, const QString& chemin) { appels.append({d, chemin}); });
    Documents::transmettre(Destination::Importateur, QStringLiteral("/a/b.Kv1"));
    Documents::transmettre(Destination::Lecteur, QStringLiteral("/a/c.Kz1"));
    Documents::setObservateur({});
    ASSERT_EQ(appels.size(), 2);
    EXPECT_EQ(appels[0].first, Destination::Importateur);
    EXPECT_EQ(appels[0].second, QStringLiteral("/a/b.Kv1"));
    EXPECT_EQ(appels[1].first, Destination::Lecteur);
    // Without an observer the entry points run: a missing file is reported,
    // and nothing else happens.
    QStringList messages;
    Dialogs::setResponder([&](const Dialogs::Demande& d) {
        messages << d.texte;
        return Dialogs::Reponses{};
    });
    EXPECT_NO_FATAL_FAILURE(Documents::transmettre(Destination::Lecteur, QStringLiteral("/nowhere.Kz1")));
    // Cleared before the ASSERT for the same reason: the responder refers to the local messages.
    Dialogs::setResponder({});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("introuvable"))) << messages.first().toStdString();
}
