// Font families by their plain names, each once, in French order.
#include <gtest/gtest.h>
#include <QCollator>
#include <QLocale>
#include "platform/Polices.h"

// A trailing bracketed tag is dropped only when a space and a name come before it: "Police[sans
// espace]" and "[urw]" stay whole. Outer spaces go too, and an empty name stays empty.
TEST(Polices, TheFoundryTagIsNotPartOfTheFamily)
{
    const struct {
        const char* nom;
        const char* famille;
    } cas[] = {
        {"Nimbus Sans [urw]", "Nimbus Sans"},
        {"Nimbus Sans [URW ]", "Nimbus Sans"},
        {"Nimbus Sans [UKWN]", "Nimbus Sans"},
        {"  DejaVu Serif  ", "DejaVu Serif"},
        {"Nimbus Sans", "Nimbus Sans"},
        {"Police[sans espace]", "Police[sans espace]"},
        {"[urw]", "[urw]"},
        {"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Polices::familleSimple(QString::fromUtf8(c.nom)), QString::fromUtf8(c.famille)) << c.nom;
    // The comparison ignores case and the tag on either side, but needs the whole name: Narrow is
    // another family.
    EXPECT_TRUE(Polices::memeFamille(QStringLiteral("Nimbus Sans [urw]"), QStringLiteral("nimbus sans")));
    EXPECT_TRUE(Polices::memeFamille(QStringLiteral("C059 [UKWN]"), QStringLiteral("C059 [urw]")));
    EXPECT_FALSE(Polices::memeFamille(QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans Narrow [urw]")));
}

TEST(Polices, EachFamilyOnceInFrenchOrder)
{
    // Twelve names give ten families, the three Nimbus Sans variants merging into one that keeps
    // the capitals of the first. French order files É with E (Écolier before Eden) and Œ as OE
    // (before Oz), ignores case, and compares numbers by value, so 9 precedes 10.
    const QStringList noms = {"Zapf [urw]",  "Nimbus Sans [urw]", "Nimbus Sans [URW ]", "nimbus sans [UKWN]",
                              "Eden",        "Écolier",           "arial",              "Bodoni",
                              "Police 10",   "Police 9",          "Œuvre",              "Oz"};
    EXPECT_EQ(Polices::famillesTriees(noms),
              (QStringList{"arial", "Bodoni", "Écolier", "Eden", "Nimbus Sans", "Œuvre", "Oz", "Police 9",
                           "Police 10", "Zapf"}));
}

TEST(Polices, InstalledFamiliesAreListedOnceByTheirPlainName)
{
    const QStringList familles = Polices::famillesInstallees();
    ASSERT_FALSE(familles.isEmpty());
    QCollator collation{QLocale(QLocale::French, QLocale::France)};
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    collation.setNumericMode(true);
    for (int i = 0; i < familles.size(); ++i) {
        EXPECT_FALSE(familles[i].contains(QLatin1Char('['))) << familles[i].toStdString();
        if (i > 0) {
            // Strictly less, so two neighbours that differ only in case would fail as duplicates,
            // as well as a pair out of order. The collator above has to follow the same rules as
            // the list's own sort.
            EXPECT_LT(collation.compare(familles[i - 1], familles[i]), 0) << familles[i].toStdString();
        }
    }
    // The set-up installs the URW fonts, which Qt names with their foundries.
    EXPECT_EQ(familles.count(QStringLiteral("Nimbus Sans")), 1);
    EXPECT_EQ(familles.count(QStringLiteral("DejaVu Sans")), 1);
}

// The row of a pop-up that a stored name selects.
TEST(Polices, StoredNameFindsTheRowOfItsFamily)
{
    // The rows hold plain names, while a stored name may carry a tag, other capitals or outer
    // spaces: "  Arial " still finds row 0.
    const QStringList familles = {"arial", "DejaVu Sans", "Nimbus Sans", "Nimbus Sans Narrow"};
    const struct {
        const char* nom;
        int ligne;
    } cas[] = {
        {"Nimbus Sans", 2},
        {"Nimbus Sans [urw]", 2},     // stored with its foundry tag
        {"nimbus sans [UKWN]", 2},
        {"  Arial ", 0},
        {"Nimbus Sans Narrow [urw]", 3},
        {"Nimbus", -1},
        {"", -1},
    };
    // A partial name selects nothing: "Nimbus" gives -1 although two rows begin with it, as does
    // an empty name.
    for (const auto& c : cas)
        EXPECT_EQ(Polices::indexFamille(familles, QString::fromUtf8(c.nom)), c.ligne) << c.nom;
    // With no rows at all the answer is again -1, so a caller must test for it before using the
    // index.
    EXPECT_EQ(Polices::indexFamille({}, QStringLiteral("arial")), -1);
}
