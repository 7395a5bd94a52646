// Every font pop-up lists each family once by its plain name, in French
// order, and a font name stored with its foundry tag (an earlier preference
// file or document) selects its family.
#include <gtest/gtest.h>
#include <QComboBox>
#include "anagrams/ui/FntrAnagrammes.h"
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/Polices.h"
#include "platform/ui/Dialogs.h"
#include "preferences/ui/FntrPreferences.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/TestSupport.h"

namespace {

// Puts font names with a bracketed tag in the shared settings, creates the windows, and compares
// their font pop-ups with Polices::famillesInstallees(), both for the whole list and for the
// selected line. The names must be set before the windows are first asked for, which SetUp does.
// The last test works without windows and checks the names chosen by default.
QStringList lignes(const QComboBox* menu)
{
    QStringList l;
    for (int i = 0; i < menu->count(); ++i)
        l << menu->itemText(i);
    return l;
}

class MenusPolices : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        Dialogs::setResponder([](const Dialogs::Demande&) { return Dialogs::Reponses{1, {}}; });
        // As an earlier preference file or document may hold them.
        Services::PoliceGrille = Services::PoliceGrillePrefs = QStringLiteral("Nimbus Sans [urw]");
        // The case differs from the installed name as well as the tag: "nimbus roman [UKWN]" has
        // to select "Nimbus Roman", so an exact comparison after cutting the tag would not be
        // enough.
        Services::PoliceTexte = Services::PoliceTextePrefs = QStringLiteral("nimbus roman [UKWN]");
    }
    void TearDown() override
    {
        Listes::fermer();
        // These flags are shared by the process; lowered here, they do not reach the next test.
        Services::Dirty = false;
        Services::NePasQuitter = false;
    }
};

TEST_F(MenusPolices, EveryPopUpListsPlainFamiliesAndSelectsTheStoredOne)
{
    const QStringList familles = Polices::famillesInstallees();
    // Both families must be installed on the machine that runs the test; without them no pop-up
    // could select the expected line, so the test stops here.
    ASSERT_TRUE(familles.contains(QStringLiteral("Nimbus Sans")));
    ASSERT_TRUE(familles.contains(QStringLiteral("Nimbus Roman")));
    const QString grille = QStringLiteral("Nimbus Sans");
    const QString texte = QStringLiteral("Nimbus Roman");

    FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
    FntrPlacementMotCroise* c = FntrPlacementMotCroise::instance();
    FntrPlacementMotMystere* m = FntrPlacementMotMystere::instance();
    FntrPreferences* p = FntrPreferences::instance();
    // Two pop-ups for each of four windows: the grid one follows PoliceGrille, the list one
    // PoliceTexte.
    const struct {
        const char* nom;
        QComboBox* menu;
        QString attendue;
    } cas[] = {
        {"Quelvine, grille", q->MenuPoliceGrille, grille},
        {"Quelvine, listes", q->MenuPoliceListes1, texte},
        {"mots croisés, grille", c->MenuPolices, grille},
        {"mots croisés, listes", c->MenuPoliceListes2, texte},
        {"mot mystère, grille", m->MenuPolices, grille},
        {"mot mystère, listes", m->MenuPoliceListes3, texte},
        {"préférences, grille", p->MenuPolicesGrilles, grille},
        {"préférences, listes", p->MenuPoliceListes, texte},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        // Comparing whole lists checks the order and catches a family listed twice.
        EXPECT_EQ(lignes(k.menu), familles);
        EXPECT_EQ(k.menu->currentText(), k.attendue);
    }
    // The pop-up's choice is the plain name.
    EXPECT_EQ(Services::PoliceGrillePrefs, grille);
}

TEST_F(MenusPolices, ListsAndAnagramWindowsToo)
{
    const QStringList familles = Polices::famillesInstallees();
    FntrListes* l = FntrListes::instance();
    EXPECT_EQ(lignes(l->MenuPoliceTexte), familles);
    // The lists window follows the text font, while the anagram window below follows the grid
    // font.
    EXPECT_EQ(l->MenuPoliceTexte->currentText(), QStringLiteral("Nimbus Roman"));

    FntrAnagrammes* a = FntrAnagrammes::instance();
    EXPECT_EQ(lignes(a->MenuPolices1), familles);
    EXPECT_EQ(a->MenuPolices1->currentText(), QStringLiteral("Nimbus Sans"));
}

TEST_F(MenusPolices, TheDefaultFontsAreNamedWithoutFoundry)
{
    // Emptied first, so the tagged names from SetUp cannot be taken for defaults.
    Services::PoliceGrille.clear();
    Services::PoliceTexte.clear();
    Services::PolicesParDefaut();
    EXPECT_FALSE(Services::PoliceGrille.contains(QLatin1Char('['))) << Services::PoliceGrille.toStdString();
    EXPECT_FALSE(Services::PoliceTexte.contains(QLatin1Char('['))) << Services::PoliceTexte.toStdString();
    // An empty name would pass the two bracket checks above; looking it up among the installed
    // families rules that out.
    EXPECT_TRUE(Polices::famillesInstallees().contains(Services::PoliceGrille));
    EXPECT_TRUE(Polices::famillesInstallees().contains(Services::PoliceTexte));
}

} // namespace
