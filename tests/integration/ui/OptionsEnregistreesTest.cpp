// Every control of a puzzle window whose value the puzzle's document stores
// marks the document modified. One table over those controls: the puzzle
// composed in its window and saved, the control changed as a user changes
// it; then « Enregistrer » is enabled, Nouveau asks « Enregistrer les
// modifications ? » (answered "Annuler": nothing goes), and « Enregistrer »
// writes the new value into the document's file.
// (Ticking « Ombre » or « Sans numéros », or choosing a letter form, left
// « Enregistrer » greyed and Nouveau dropped the change without a question.)
#include <gtest/gtest.h>
#include <QColor>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QtTest/QTest>
#include <functional>
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/FenetrePrincipale.h"
#include "crossword/GrilleMCr.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "crossword/ui/NavigationMCr.h"
#include "documents/CodecDocument.h"
#include "entry/ui/FntrEntreeMots.h"
#include "lists/Listes.h"
#include "mystery/ui/FntrMotMystere.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "mystery/ui/NavigationMoMy.h"
#include "platform/Random.h"
#include "platform/Graphics.h"
#include "platform/ui/Printing.h"
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/FixtureFenetres.h"
#include "support/ListeTapee.h"
#include "support/SeanceFenetres.h"

using namespace Services;
using Documents::CorpsDocument;
using Documents::Document;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Selects how composer() builds the puzzle and which extension the saved file gets.
enum class Genre { Quelvine, MotCroise, MotMystere };

// The answer both colour choosers give during these tests. The colour rows look for it in the
// saved file, so it has to differ from the colours a new puzzle starts with, or the change would
// not show.
const QColor kAutreCouleur(12, 130, 77);

// Another installed font than `police`.
int autrePolice(QComboBox* menu)
{
    // Index 0 goes to the last font and any other index goes back to 0: with 5 fonts, 0 gives 4
    // and 3 gives 0. With a single font the result is the index already shown, so the font rows
    // need at least two.
    return menu->currentIndex() == 0 ? menu->count() - 1 : 0;
}

// Another letter form than the one shown.
void autreForme(QComboBox* menu) { menu->setCurrentIndex((menu->currentIndex() + 1) % 3); }

// A text typed into a print-options field, then « Imprimer » (to a PDF).
void taper(QLineEdit* champ, const QString& texte)
{
    // The old text is selected so that the typed keys replace it instead of adding to it. Real key
    // events also make the field report a user's edit (textEdited), which setText() would not.
    champ->selectAll();
    QTest::keyClicks(champ, texte);
}

// One row of the table. The name ends up in the test's name and in the PDF's file name, so it must
// be unique and keep to letters, digits and underscores.
struct Cas {
    const char* nom;
    Genre genre;
    // Runs once the puzzle is saved and unmodified. The PDF path matters to the title rows alone,
    // which have to print; the others ignore it.
    std::function<void(QString pdf)> changer;            // the control, used as a user uses it
    // Gets the document parsed back from the file while the puzzle window is still open, which is
    // why a row may take the live control as the expected value. Rows that expect plain true rely
    // on the control being off in a new puzzle.
    std::function<bool(const Document&)> enregistre;      // the saved file holds the new value
};

// googletest prints a failing parameter through this operator; without it the row would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Cas& c) { return os << c.nom; }

// The window is looked up at each call and never kept: the table is built before composer() opens
// a puzzle window, and its lambdas run much later.
FntrPlacementMotCroise* mc() { return FntrPlacementMotCroise::instance(); }
FntrPlacementMotMystere* mm() { return FntrPlacementMotMystere::instance(); }
FntrPlacementQuelvine* qv() { return FntrPlacementQuelvine::instance(); }

// The crossword's canvas painted, then a click on the first cell that
// starts an across word in « Mots » mode.
void cliquerMotEntier()
{
    // Failures here end this helper only, not the test that called it, so the test looks at
    // HasFailure() right after the change.
    FntrPlacementMotCroise* w = mc();
    // Whole-word mode must be on before the click, as the click is what records the word shown.
    w->BtnMotsEntiers->setChecked(true);
    RecordingGraphics g(w->Canvas1->width(), w->Canvas1->height());
    w->Canvas1_Paint(g);
    // Read after the paint. A side of 0 would send the click to (2, 2) whatever cell was found,
    // hence the check below.
    const int s = w->CoteCaseCanevas;
    ASSERT_GT(s, 0);
    // Rows outside, columns inside: the topmost number wins, then the leftmost. ContenuCase takes
    // the column first, and both indexes start at 1.
    for (int r = 1; r <= NbCasesVert; ++r)
        for (int c = 1; c <= NbCasesHoriz; ++c)
            if (MotsCroises::estNumeroHoriz(ContenuCase(c, r))) {
                // Two pixels inside the cell's top left corner, clear of its border: with a side
                // of 20, column 3 of row 2 is clicked at (42, 22).
                w->Canvas1_MouseUp((c - 1) * s + 2, (r - 1) * s + 2);
                return;
            }
    FAIL() << "no across number in the grid";
}

const std::vector<Cas>& lesCas()
{
    // Each row pairs a user's gesture with a check on the reread document. A new control whose
    // value is stored needs only a row here; the test body stays the same.
    static const std::vector<Cas> cas = {
        // The crossword window.
        {"MotCroise_Ombre", Genre::MotCroise, [](QString) { mc()->BtnOmbreMoCr->click(); },
         [](const Document& d) { return d.corps.OmbrePortee == mc()->BtnOmbreMoCr->isChecked(); }},
        {"MotCroise_SansNumeros", Genre::MotCroise, [](QString) { mc()->BtnSansNumMoCr->click(); },
         [](const Document& d) { return d.corps.SansNumerosMoCr; }},
        {"MotCroise_FormeDesLettres", Genre::MotCroise, [](QString) { autreForme(mc()->BtnAccentsMoCr); },
         [](const Document& d) { return d.page.typeAccents == mc()->BtnAccentsMoCr->currentIndex(); }},
        {"MotCroise_PoliceDesListes", Genre::MotCroise,
         [](QString) { mc()->MenuPoliceListes2->setCurrentIndex(autrePolice(mc()->MenuPoliceListes2)); },
         [](const Document& d) { return d.corps.PoliceTexte == mc()->MenuPoliceListes2->currentText(); }},
        {"MotCroise_CouleurCases", Genre::MotCroise, [](QString) { mc()->ChampCouleurCases_MouseUp(1, 1); },
         [](const Document& d) { return d.corps.CouleurCases == kAutreCouleur; }},
        {"MotCroise_CouleurNumHoriz", Genre::MotCroise, [](QString) { mc()->ChampCouleurNumHoriz_MouseUp(1, 1); },
         [](const Document& d) { return d.corps.CouleurNumHoriz == kAutreCouleur; }},
        {"MotCroise_CouleurNumVert", Genre::MotCroise, [](QString) { mc()->ChampCouleurNumVert_MouseUp(1, 1); },
         [](const Document& d) { return d.corps.CouleurNumVert == kAutreCouleur; }},
        {"MotCroise_MotEntierMontre", Genre::MotCroise, [](QString) { cliquerMotEntier(); },
         [](const Document& d) { return d.corps.CoordMotsEntiers(1, 0) != 0; }},
        {"MotCroise_TitreImprime", Genre::MotCroise,
         [](QString pdf) {
             // The title rows share one order: send printing to a file, open the print options
             // from the puzzle window, type, print, then take the redirection away.
             Printing::setPdfOutput(pdf);
             mc()->BtnImprimer->click();
             taper(FntrPrepImpressionMCr::instance()->ChampTitreMoCr, S("Les animaux"));
             FntrPrepImpressionMCr::instance()->PushButton1->click();
             // Left in place, the path would catch the next print too. TearDown() clears it again
             // in case a step stopped early.
             Printing::setPdfOutput(QString());
         },
         [](const Document& d) { return d.corps.TitreMoCr == S("Les animaux"); }},
        {"MotCroise_TitreColonneImprime", Genre::MotCroise,
         [](QString pdf) {
             Printing::setPdfOutput(pdf);
             mc()->BtnImprimer->click();
             // This field's text is looked up in TitreColMcrV, apart from the puzzle's main title
             // checked by the row above.
             taper(FntrPrepImpressionMCr::instance()->EditField2, S("De haut en bas"));
             FntrPrepImpressionMCr::instance()->PushButton1->click();
             Printing::setPdfOutput(QString());
         },
         [](const Document& d) { return d.corps.TitreColMcrV == S("De haut en bas"); }},

        // The mystery-word window.
        {"MotMystere_Ombre", Genre::MotMystere, [](QString) { mm()->BtnOmbreMoCr->click(); },
         [](const Document& d) { return d.corps.OmbrePortee == mm()->BtnOmbreMoCr->isChecked(); }},
        {"MotMystere_SansNumeros", Genre::MotMystere, [](QString) { mm()->BtnSansNumMoMy->click(); },
         [](const Document& d) { return d.corps.SansNumerosMoMy; }},
        {"MotMystere_FormeDesLettres", Genre::MotMystere, [](QString) { autreForme(mm()->BtnAccentsMoMy); },
         [](const Document& d) { return d.page.typeAccents == mm()->BtnAccentsMoMy->currentIndex(); }},
        {"MotMystere_PoliceDesListes", Genre::MotMystere,
         [](QString) { mm()->MenuPoliceListes3->setCurrentIndex(autrePolice(mm()->MenuPoliceListes3)); },
         [](const Document& d) { return d.corps.PoliceTexte == mm()->MenuPoliceListes3->currentText(); }},
        {"MotMystere_CouleurCases", Genre::MotMystere, [](QString) { mm()->ChampCouleurCases_MouseUp(1, 1); },
         [](const Document& d) { return d.corps.CouleurCases == kAutreCouleur; }},
        {"MotMystere_CouleurMotMystere", Genre::MotMystere,
         [](QString) { mm()->ChampCouleurMotMyst_MouseUp(1, 1); },
         [](const Document& d) { return d.corps.CouleurMotMyst == kAutreCouleur; }},
        {"MotMystere_TitreImprime", Genre::MotMystere,
         [](QString pdf) {
             // Same order as the crossword's title rows, through the mystery word's own options
             // window.
             Printing::setPdfOutput(pdf);
             mm()->BtnImprimer->click();
             taper(FntrPrepImpressionMoMy::instance()->ChampTitreMoMy, S("Le mot du jour"));
             FntrPrepImpressionMoMy::instance()->PushButton1->click();
             Printing::setPdfOutput(QString());
         },
         [](const Document& d) { return d.corps.TitreMoMy == S("Le mot du jour"); }},

        // The Quelvine window.
        {"Quelvine_FormeDesLettres", Genre::Quelvine, [](QString) { autreForme(qv()->BtnAccentsQuVi); },
         [](const Document& d) { return d.page.typeAccents == qv()->BtnAccentsQuVi->currentIndex(); }},
        {"Quelvine_PoliceDesListes", Genre::Quelvine,
         [](QString) { qv()->MenuPoliceListes1->setCurrentIndex(autrePolice(qv()->MenuPoliceListes1)); },
         [](const Document& d) { return d.corps.PoliceTexte == qv()->MenuPoliceListes1->currentText(); }},
        {"Quelvine_Niveau", Genre::Quelvine, [](QString) { qv()->BtnDifficile->click(); },
         [](const Document& d) { return d.corps.TypeDirection == 3; }},
        {"Quelvine_CroisementsPlus", Genre::Quelvine, [](QString) { qv()->BtnCroisementsPlus->click(); },
         [](const Document& d) { return d.corps.CroisementsPlus == qv()->BtnCroisementsPlus->isChecked(); }},
        {"Quelvine_TitreImprime", Genre::Quelvine,
         [](QString pdf) {
             // Same order again, with the options window that the Quelvine grid uses.
             Printing::setPdfOutput(pdf);
             qv()->BtnImprimer->click();
             taper(FntrPrepImpression::instance()->ChampTitreQuVi, S("Les animaux"));
             FntrPrepImpression::instance()->PushButton1->click();
             Printing::setPdfOutput(QString());
         },
         [](const Document& d) { return d.corps.TitreQuvi == S("Les animaux"); }},
    };
    return cas;
}

// Adds to the shared window fixture the canned colour answers, the making of a puzzle of each
// kind, and the reading of the save command's state.
class OptionsEnregistrees : public testsupport::FixtureFenetres, public ::testing::WithParamInterface<Cas> {
protected:
    OptionsEnregistrees() : FixtureFenetres(2, true) {}
    void SetUp() override
    {
        FixtureFenetres::SetUp();
        // Stands in for the colour dialog, which would otherwise wait for a user. A filled
        // optional means a colour was chosen, whatever colour was proposed.
        NavigationMCr::setReponseCouleur([](const QColor&, const QString&) { return std::optional<QColor>(kAutreCouleur); });
        NavigationMoMy::setChoixCouleur([](const QColor&, const QString&) { return std::optional<QColor>(kAutreCouleur); });
    }
    void TearDown() override
    {
        // Empty functions take the canned answers away, so that no later test receives this
        // colour.
        NavigationMCr::setReponseCouleur({});
        NavigationMoMy::setChoixCouleur({});
        Printing::setPdfOutput(QString());
        FixtureFenetres::TearDown();
    }

    // The puzzle composed in its window from a typed list.
    FenetrePrincipale* composer(Genre g)
    {
        FntrEntreeMots* e = testsupport::listeTapee();
        // Both generators are seeded before anything is placed, so each run composes the same grid
        // and a failure can be repeated.
        NombreAuHasard.seed(1234);
        platform::plainRandom().seed(1234);
        if (g == Genre::Quelvine) {
            e->BtnQuelvine->click();
            testsupport::placerGrille(qv());
            return qv();
        }
        if (g == Genre::MotCroise) {
            e->BtnMotCroise->click();
            mc()->BtnPlacerMCr->click();
            return mc();
        }
        // The mystery word is entered and validated in its own dialog before the placing button is
        // used, since the grid is composed around it.
        e->BtnMotMystere->click();
        mm()->BtnDefMotMystere->click();
        FntrMotMystere::instance()->ChampMotMystere->setText(S("AUTOMNE"));
        FntrMotMystere::instance()->BtnValiderMotMystere->click();
        mm()->BtnPlacerMoMy->click();
        return mm();
    }

    static bool enregistrerActif(FenetrePrincipale* w)
    {
        // The menus are refreshed first; otherwise the item could still show the state it had
        // before the last change.
        w->updateMenus();
        return w->menuItem(S("FichierEnregistrer"))->isEnabled();
    }
};

TEST_P(OptionsEnregistrees, AChangeTheDocumentStoresCanBeSavedAndIsAskedAboutBeforeItGoes)
{
    const Cas& k = GetParam();
    FenetrePrincipale* w = composer(k.genre);
    ASSERT_TRUE(w && w->isVisible());
    const char* ext = k.genre == Genre::Quelvine ? ".Kz2" : k.genre == Genre::MotCroise ? ".Kz3" : ".Kz4";
    const QString fichier = chemin(S("Puzzle") + QString::fromLatin1(ext));
    cheminSauver = fichier;
    // The first save goes through the command that asks for a name, answered by cheminSauver. The
    // puzzle then has a file of its own, which the plain save further down rewrites.
    ASSERT_TRUE(seance::choisir(w, S("FichierEnregistrersous")));
    ASSERT_TRUE(QFile::exists(fichier));
    // The starting point must be unmodified with the save command greyed, or the checks after the
    // change would pass without the control having done anything.
    ASSERT_FALSE(Dirty);
    ASSERT_FALSE(enregistrerActif(w));

    // Each row prints to a PDF named after it, so rows do not overwrite one another's output.
    k.changer(testsupport::outputPath(S("options-enregistrees-%1.pdf").arg(QString::fromLatin1(k.nom))));
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(Dirty);
    EXPECT_TRUE(enregistrerActif(w));

    // Nouveau asks; "Annuler" keeps the puzzle and its change.
    demandes.clear();
    // Index of the third button, "Annuler", after "Oui" (0) and "Non" (1).
    bouton = 2;
    seance::choisir(w, S("FichierNouveau"));
    // Comparing the whole list proves that the question came once and that no other came with it.
    EXPECT_EQ(questions(), QStringList{MsgEnregistrer()});
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Dirty);

    // « Enregistrer » writes the change into the puzzle's file.
    demandes.clear();
    ASSERT_TRUE(seance::choisir(w, S("FichierEnregistrer")));
    EXPECT_FALSE(Dirty);
    EXPECT_FALSE(enregistrerActif(w));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is parsed from disk, so a value that changed only in memory fails the row's check.
    const Documents::ResultatAnalyse a = Documents::AnalyserDocument(f.readAll());
    ASSERT_TRUE(a.ok());
    EXPECT_TRUE(k.enregistre(a.document));
}

INSTANTIATE_TEST_SUITE_P(Controles, OptionsEnregistrees, ::testing::ValuesIn(lesCas()),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

// Controls whose values no document stores leave it as saved.
TEST_F(OptionsEnregistrees, ADisplayChoiceNoDocumentStoresLeavesTheDocumentSaved)
{
    // The counterpart of the table: these controls must not raise the flag, or the user would be
    // asked to save a puzzle that has not changed.
    FenetrePrincipale* w = composer(Genre::MotCroise);
    cheminSauver = chemin(S("Puzzle.Kz3"));
    ASSERT_TRUE(seance::choisir(w, S("FichierEnregistrersous")));
    ASSERT_FALSE(Dirty);
    mc()->BtnPremLettre->click();
    mc()->BtnAucuneLettre->click();
    // Next entry, wrapping at the end: with 10 entries, index 9 goes to 0.
    mc()->MenuCasesHoriz->setCurrentIndex((mc()->MenuCasesHoriz->currentIndex() + 1) % mc()->MenuCasesHoriz->count());
    // The same value chosen again changes nothing either.
    mc()->BtnOmbreMoCr->setChecked(OmbrePortee);
    // Qt sends no change signal when a control is given the value it already has, so the flag
    // should stay down.
    mc()->BtnAccentsMoCr->setCurrentIndex(TypeAccents);
    EXPECT_FALSE(Dirty);
    EXPECT_FALSE(enregistrerActif(w));
}

} // namespace
