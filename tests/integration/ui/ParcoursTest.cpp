// The road of a typical request, driven through the windows as a person would:
// start window, word entry, Quelvine grid, print options, printed pages.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include "app/Services.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "auxiliary/ui/NavigationAccueil.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "printing/ui/FntrPrepImpression.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/TestSupport.h"

namespace {
// Destroys every window, dialogs kept hidden included, so that later tests
// start from new ones.
void fermerFenetres()
{
    testsupport::detruireFenetres();
}
} // namespace

TEST(Parcours, FromTheStartWindowToAPrintedQuelvineGrid)
{
    testsupport::resetSharedState();
    Services::Dirty = false;
    // Answers every dialog at once with button 1 and no text, since a modal dialog would block the
    // run.
    Dialogs::setResponder([](const Dialogs::Demande&) { return Dialogs::Reponses{1, {}}; });

    FntrAccueil_old* accueil = FntrAccueil_old::instance();
    accueil->show();
    accueil->BevelButton1_Action();
    ASSERT_TRUE(FntrEntreeMots::exists());
    FntrEntreeMots* entree = FntrEntreeMots::instance();
    EXPECT_TRUE(entree->isVisible());

    // Three words carry a definition after the arrow and five stand alone, so both forms of line
    // go through the whole road.
    entree->setTexte(QStringLiteral("soleil --> Astre du jour\nnuage --> Il donne la pluie\nmontagne\n"
                                    "riviere\nforet\nprairie\nchemin --> On y marche\nvillage\n"));
    entree->BtnRecopier->click();
    // One row per typed line. "montagne" has 8 letters and the next longest have 7, so the first
    // row shows the sort without a tie.
    ASSERT_EQ(Services::ListeMots().rows(), 8);
    // Longest first.
    EXPECT_EQ(Services::ListeMots().cell(0, 0), QStringLiteral("montagne"));
    ASSERT_TRUE(entree->BtnQuelvine->isEnabled());
    entree->BtnQuelvine->click();

    ASSERT_TRUE(FntrPlacementQuelvine::exists());
    FntrPlacementQuelvine* q = FntrPlacementQuelvine::instance();
    EXPECT_TRUE(q->isVisible());
    EXPECT_EQ(Services::NbMotsEntree, 8);
    // Seeded just before placing, so that each run gets the same grid.
    Services::NombreAuHasard.seed(7);
    q->BtnPlacerQV->click();
    EXPECT_GT(Services::NbMotsRetenus, 0);
    // A word is either placed or rejected, never lost or counted twice: 6 placed would mean 2
    // rejected.
    EXPECT_EQ(Services::NbMotsRetenus + Services::NbMotsRejetes, 8);

    // Free cells left: the hidden-word dialog asks how to fill them.
    if (FntrMotACacher::exists() && FntrMotACacher::instance()->isVisible()) {
        // Depends on the grid: when the words fill it, the dialog does not show and this step is
        // skipped. Otherwise random letters are chosen, then validated.
        FntrMotACacher* d = FntrMotACacher::instance();
        d->BtnAleatoire->click();
        d->BtnValiderMotACacher->click();
    }
    // Cells are numbered from 1, and 0 is an empty cell. None may remain, whether words or the
    // dialog filled them.
    for (int c = 1; c <= Services::NbCasesHoriz; ++c)
        for (int r = 1; r <= Services::NbCasesVert; ++r)
            EXPECT_NE(Services::ContenuCase(c, r), 0) << c << "," << r;

    ASSERT_TRUE(q->BtnImprimer->isEnabled());
    const QString pdf = testsupport::outputPath(QStringLiteral("parcours-quelvine.pdf"));
    // A PDF left by an earlier run would make the existence check below pass without any printing.
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    q->BtnImprimer->click();
    FntrPrepImpression* options = FntrPrepImpression::instance();
    ASSERT_TRUE(options->isVisible());
    options->ChampTitreQuVi->setText(QStringLiteral("Promenade"));
    options->PushButton1->click();
    Printing::setPdfOutput(QString());
    ASSERT_TRUE(QFile::exists(pdf));
    q->grab().save(testsupport::outputPath(QStringLiteral("parcours-quelvine.png")));

    // Three sources must reach the pages: the title typed in the options, a definition from the
    // list, and a word that has no definition.
    const QString texte = testsupport::texteDuPdf(pdf);
    EXPECT_TRUE(texte.contains(QStringLiteral("Promenade")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Astre du jour")));
    EXPECT_TRUE(texte.contains(QStringLiteral("village")));
    // The responder and the modified flag are shared by the whole program, so both are reset
    // before the windows are destroyed.
    Dialogs::setResponder({});
    Services::Dirty = false;
    fermerFenetres();
}
