// The Quelvine window prints and copies the placed words of its grid,
// whatever window was visited before: the play window, the preferences opened
// from the play window or from the lists window. Driven through the windows;
// the printed page goes to a PDF that a person can look at.
#include <gtest/gtest.h>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include "app/Services.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Printing.h"
#include "play/ui/FntrJeuQuelvine.h"
#include "preferences/ui/FntrPreferences.h"
#include "printing/ui/FntrPrepImpression.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "quelvine/ui/NavigationQuelvine.h"
#include "support/SeanceFenetres.h"

using namespace Services;

namespace {

// The clues of the placed words: what the printed list and the copy hold.
QStringList definitionsPlacees()
{
    QStringList d;
    for (int i = 1; i <= NbMotsRetenus; ++i)
        d << ListeMots().cell(MotRetenuIndex(i), 3);
    return d;
}

void fermerPreferences()
{
    ASSERT_TRUE(FntrPreferences::exists());
    FntrPreferences* p = FntrPreferences::instance();
    EXPECT_TRUE(p->isVisible());
    p->BtnAnnulerPrefs->click();
}

// Each visit starts and ends in the Quelvine window.
struct Visite {
    const char* nom;
    std::function<void(FntrPlacementQuelvine*)> visiter;
};

void aucune(FntrPlacementQuelvine*) {}

void jeu(FntrPlacementQuelvine* q)
{
    ASSERT_TRUE(seance::choisir(q, QStringLiteral("QuelvineJouer")));
    FntrJeuQuelvine::instance()->BtnQuelvine1->click();
    EXPECT_TRUE(q->isVisible());
}

void preferencesDuJeu(FntrPlacementQuelvine* q)
{
    ASSERT_TRUE(seance::choisir(q, QStringLiteral("QuelvineJouer")));
    FntrJeuQuelvine* j = FntrJeuQuelvine::instance();
    ASSERT_TRUE(seance::choisir(j, QStringLiteral("QuelvinePreferences")));
    fermerPreferences();
    j->BtnQuelvine1->click();
    EXPECT_TRUE(q->isVisible());
}

void preferencesDesListes(FntrPlacementQuelvine* q)
{
    ASSERT_TRUE(seance::choisir(q, QStringLiteral("QuelvineListes")));
    ASSERT_TRUE(FntrListes::exists());
    FntrListes* l = FntrListes::instance();
    ASSERT_TRUE(seance::choisir(l, QStringLiteral("QuelvinePreferences")));
    fermerPreferences();
    l->BtnFermer->click();
    q->show();
    q->activateWindow();
}

void copieEtJeu(FntrPlacementQuelvine* q)
{
    // "Copier les mots" ends the lists; the play window comes next.
    ASSERT_TRUE(seance::choisir(q, QStringLiteral("QuelvineCopierTexte")));
    jeu(q);
}

class MotsImprimes : public seance::Seance<::testing::TestWithParam<Visite>> {
protected:
    void TearDown() override
    {
        Printing::setPdfOutput(QString());
        Seance::TearDown();
    }
};

TEST_P(MotsImprimes, PrintAndCopyHoldThePlacedWordsAfterTheVisit)
{
    FntrEntreeMots* e = seance::entreeAvecMots();
    FntrPlacementQuelvine* q = seance::grilleQuelvine(e);
    const QStringList definitions = definitionsPlacees();
    ASSERT_FALSE(definitions.isEmpty());

    GetParam().visiter(q);
    ASSERT_EQ(definitionsPlacees(), definitions);

    // "Copier les mots", twice: the first ends the lists, the second fills
    // them again.
    for (int fois = 0; fois < 2; ++fois) {
        Clipboard::setText(QString());
        ASSERT_TRUE(seance::choisir(q, QStringLiteral("QuelvineCopierTexte")));
        const QString copie = Clipboard::text();
        for (const QString& d : definitions)
            EXPECT_TRUE(copie.contains(d)) << fois << " " << d.toStdString() << "\n" << copie.toStdString();
    }

    // The printed page, through the print options.
    const QString pdf = testsupport::outputPath(QStringLiteral("mots-imprimes-%1.pdf").arg(GetParam().nom));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    q->BtnImprimer->click();
    FntrPrepImpression* options = FntrPrepImpression::instance();
    ASSERT_TRUE(options->isVisible());
    options->ChampTitreQuVi->setText(QStringLiteral("Après une visite"));
    options->PushButton1->click();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(NavigationQuelvine::lignesMotsRetenus().size(), NbMotsRetenus);
    const QString texte = testsupport::texteDuPdf(pdf, {QStringLiteral("-layout")}).simplified();
    for (const QString& d : definitions)
        EXPECT_TRUE(texte.contains(d.simplified(), Qt::CaseInsensitive)) << d.toStdString();

    // "Listes" shows the placed words.
    ASSERT_TRUE(seance::choisir(q, QStringLiteral("QuelvineListes")));
    EXPECT_EQ(FntrListes::instance()->ListeMotsRetenus->listCount(), NbMotsRetenus);
}

INSTANTIATE_TEST_SUITE_P(
    Visites, MotsImprimes,
    ::testing::Values(Visite{"Aucune", aucune}, Visite{"Jeu", jeu}, Visite{"PreferencesDuJeu", preferencesDuJeu},
                      Visite{"PreferencesDesListes", preferencesDesListes}, Visite{"CopieEtJeu", copieEtJeu}),
    [](const ::testing::TestParamInfo<Visite>& i) { return std::string(i.param.nom); });

} // namespace
