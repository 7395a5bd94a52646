// The lists window driven offscreen, as a user would: opened for each puzzle
// kind, clues edited, zoom, font pop-up, menus, geometry, "Valider".
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "app/Aides.h"
#include "app/Localisation.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "lists/Listes.h"
#include "platform/Polices.h"
#include "lists/ui/FntrListes.h"
#include "lists/ui/PreferencesListes.h"
#include "platform/ui/ListBox.h"
#include "support/TestSupport.h"

namespace {

using Listes::Mode;

QString u(const char16_t* s) { return QString::fromUtf16(s); }

// Adds a row of nine cells, of which these tests rely on two: column 0, the word as typed, and
// column 3, its clue. The grid arrays refer to a row by its position, so the order of the calls
// matters.
void ajouterMot(const QString& mot, const QString& definition)
{
    Services::ListeMots().addRow({mot, QStringLiteral("k"), mot.toUpper(), definition, QString(), QString(),
                                  QString(), QString(), QString()});
}

// Ends the window and the lists, and lets the deferred deletion happen.
void toutFermer()
{
    // Cleared before the close: while it is true, fermerListes keeps the window and its lists, and
    // a window from an earlier test or case would live on.
    Services::NePasQuitter = false;
    FntrListes::fermerListes();
    // A deferred deletion is otherwise carried out only by a running event loop. Sending these
    // events here makes sure the next instance() builds a new window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Lists can exist without a window, since reading them through Listes::lignesEnOrdre fills
    // them; this ends those too.
    Listes::fermer();
}

// Reads one column from top to bottom, so a comparison checks the row order as well as the
// contents.
QStringList colonne(ListBox* l, int c)
{
    QStringList out;
    for (int r = 0; r < l->listCount(); ++r)
        out << l->cell(r, c);
    return out;
}

// Each test starts with four words in the table, no window, and callbacks that record into the
// fields below. A test picks a grid builder, sets Services::FenetreParent to the key of the window
// that opens the lists, then reaches the window.
class FntrListesTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // The expected titles and button texts are written in French, so the language is fixed
        // first.
        Localisation::setResources(QStringLiteral("fr"), {});
        Localisation::setCurrentLanguage(QStringLiteral("fr"));
        testsupport::resetSharedState();
        polices = Listes::policesInstallees();
        // A fatal failure here ends SetUp and skips the test body, so polices[0] and polices[1]
        // can be indexed without a check further on.
        ASSERT_GE(polices.size(), 2) << "the tests need two installed fonts";
        // The live font is the second one, so that choosing index 0 is a visible change.
        Services::PoliceTexte = polices[1];
        Services::FenetreParent.clear();
        toutFermer();
        // The callbacks capture this fixture. TearDown replaces them with empty ones, because each
        // test has its own fixture and a callback left behind would point to a destroyed one.
        for (Mode m : {Mode::Quelvine, Mode::MotsCroises, Mode::MotMystere})
            Listes::definirFenetrePuzzle(m, {[this, m] { imprimables << m; },
                                             [this, m](int i) { policesAppliquees << qMakePair(m, i); }});
        PreferencesListes::definir([this] { ++preferencesOuvertes; });

        // A Quelvine grid, a crossword and a mystery word share one table.
        ajouterMot(QStringLiteral("SOLEIL"), QStringLiteral("Astre"));
        // The words take table rows 0 to 3 in the order added. Their mixed case matters: only a
        // comparison that ignores case gives ARBRE, maison, SOLEIL; by character code SOLEIL would
        // come before maison.
        ajouterMot(QStringLiteral("ARBRE"), QStringLiteral("Végétal"));
        ajouterMot(QStringLiteral("maison"), QStringLiteral("Habitation"));
        ajouterMot(QStringLiteral("lune"), QStringLiteral("Satellite"));
    }
    void TearDown() override
    {
        toutFermer();
        for (Mode m : {Mode::Quelvine, Mode::MotsCroises, Mode::MotMystere})
            Listes::definirFenetrePuzzle(m, {});
        PreferencesListes::definir({});
        Services::FenetreParent.clear();
        Localisation::reset();
    }

    // Places the first three table words. Slots count from 1 and table rows from 0, so slot 1
    // points to row 0, SOLEIL. The two rejected words have no row in this table and are given out
    // of alphabetical order, so the expected list shows the sort.
    void grilleQuelvine()
    {
        for (int i = 1; i <= 3; ++i) {
            Services::MotRetenu(i) = Services::ListeMots().cell(i - 1, 0);
            Services::MotRetenuIndex(i) = i - 1;
        }
        Services::NbMotsRetenus = 3;
        Services::MotRejete(1) = QStringLiteral("poire");
        Services::MotRejete(2) = QStringLiteral("abricot");
        Services::NbMotsRejetes = 2;
    }
    // Across words start at slot 1 and down words at slot 151. Only the row numbers are set: slots
    // 1 and 2 name rows 3 and 0 (lune, SOLEIL), slot 151 names row 2 (maison). After
    // grilleQuelvine, MotRetenu still holds other words, and the lists must show those of the
    // rows.
    void motsCroises()
    {
        Services::MotRetenuIndex(1) = 3;
        Services::MotRetenuIndex(2) = 0;
        Services::MotRetenuIndex(151) = 2;
        Services::NbMotsHoriz = 2;
        Services::NbMotsVert = 1;
    }
    // The second entry is a lone letter, with no row assigned to it. The expected list keeps lune
    // before A, which is the order of the slots and not the alphabetical one.
    void motMystere()
    {
        Services::MotRetenu(1) = QStringLiteral("lune");
        Services::MotRetenuIndex(1) = 3;
        Services::MotRetenu(2) = QStringLiteral("A");
        Services::NbMotsRetenus = 2;
    }

    QStringList polices;
    // Modes in the order their first callback ran; a repeated call adds a second entry, so an
    // exact comparison also catches a call too many.
    QVector<Mode> imprimables;
    // Mode and font index of each call to the second callback.
    QVector<QPair<Mode, int>> policesAppliquees;
    int preferencesOuvertes = 0;
};

TEST_F(FntrListesTest, OpensHiddenAndFilledForEachModeKey)
{
    struct Cas {
        QString cle;
        // Holds a pointer to a member function of the fixture; calling it with *this runs that
        // builder on the current test.
        std::function<void(FntrListesTest&)> modele;
        QStringList gauche;
        QStringList droite;
        QString titre1, titre2;
    };
    // The last two keys name no grid window. Their lists stay empty under the general titles
    // although the arrays are filled, and "Quelvine / Jeu" shows that a key merely starting with a
    // grid's name does not count.
    const QVector<Cas> cas{
        {u(u"QUELVINE"), &FntrListesTest::grilleQuelvine, {"ARBRE", "maison", "SOLEIL"}, {"abricot", "poire"},
         "Mots retenus", u(u"Mots rejetés")},
        {u(u"mots croisés"), &FntrListesTest::motsCroises, {"lune", "SOLEIL"}, {"maison"}, "Mots horizontaux",
         "Mots verticaux"},
        {u(u"Mot mystère"), &FntrListesTest::motMystere, {"lune", "A"}, {}, "Mots retenus", ""},
        {u(u"Quelvine / Jeu"), &FntrListesTest::grilleQuelvine, {}, {}, "Mots 1", "Mots 2"},
        {u(u"Listes"), &FntrListesTest::grilleQuelvine, {}, {}, "Mots 1", "Mots 2"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cle.toStdString());
        // The window is filled for its key when it is created, so the one from the previous case
        // has to go first.
        toutFermer();
        c.modele(*this);
        Services::FenetreParent = c.cle;
        FntrListes* w = FntrListes::instance();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(FntrListes::instance(), w);
        EXPECT_EQ(colonne(w->ListeMotsRetenus, 0), c.gauche);
        EXPECT_EQ(colonne(w->ListeMotsRejetes, 0), c.droite);
        EXPECT_EQ(w->StaticText1->text(), c.titre1);
        EXPECT_EQ(w->StaticText2->text(), c.titre2);
        // The counter uses the plural for every number, so one word reads "1 mots".
        EXPECT_EQ(w->TexteNbMots1->text(), QString::number(c.gauche.size()) + " mots");
        EXPECT_EQ(w->TexteNbMots2->text(), QString::number(c.droite.size()) + " mots");
        EXPECT_EQ(w->windowTitle(), "Listes");
        EXPECT_EQ(w->BtnModifier->text(), "Valider");
        EXPECT_EQ(w->BtnFermer->text(), "Annuler");
        EXPECT_TRUE(w->BtnModifier->isDefault());
        EXPECT_EQ(w->PushButton2->toolTip(), Aides::HelpTListes02());
        EXPECT_EQ(w->MenuPoliceTexte->toolTip(), Aides::HelpTListes01());
        // The user cannot close, minimise or zoom the window.
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(w->contenu()->minimumSize(), QSize(800, 600));
    }
}

// A preparation while the window is on screen refills it in place; "Annuler"
// only hides; a closed window takes its lists with it.
TEST_F(FntrListesTest, PreparationRefillsTheShownWindowAndClosingEndsTheLists)
{
    grilleQuelvine();
    Services::FenetreParent = Services::NomFenetre1();
    FntrListes::afficher();
    FntrListes* w = FntrListes::instance();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ListeMotsRetenus->listCount(), 3);

    motsCroises();
    Services::FenetreParent = Services::NomFenetre2();
    // These three calls make up a preparation. The window is not reached again in between, so the
    // new contents must come from them.
    Services::PreparerListeRejetes();
    Services::PreparerListeRetenus();
    Services::ValiderListeMots();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(colonne(w->ListeMotsRetenus, 0), (QStringList{"lune", "SOLEIL"}));
    EXPECT_EQ(w->StaticText2->text(), "Mots verticaux");
    EXPECT_EQ(w->TexteNbMots2->text(), "1 mots");

    // Written straight into the list's table, row 0 being lune. The edit lives in the window's
    // copy until "Valider".
    w->ListeMotsRetenus->table()->setCell(0, 1, QStringLiteral("édité"));
    w->BtnFermer->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(FntrListes::instance(), w);
    EXPECT_EQ(w->ListeMotsRetenus->cell(0, 1), u(u"édité"));

    // A cancelled save prompt keeps the window and its lists.
    Services::NePasQuitter = true;
    FntrListes::fermerListes();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(FntrListes::exists());
    EXPECT_TRUE(Listes::existe());
    // The refusal ended with that close.
    EXPECT_FALSE(Services::NePasQuitter);

    Services::NePasQuitter = false;
    // With the refusal gone the same call goes through, and the lists end along with the window.
    FntrListes::fermerListes();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FntrListes::exists());
    EXPECT_FALSE(Listes::existe());
    // The next reach (a print, say) fills the lists again: the edit is gone.
    EXPECT_EQ(Listes::lignesEnOrdre(Listes::Cote::Retenus, Listes::Mode::MotsCroises).value(0).definition,
              "Satellite");

    // Lists ended without the window's code close a window that shows them.
    FntrListes::afficher();
    // The reverse of toutFermer: the lists end first, and the visible window must follow through a
    // deferred deletion.
    Listes::fermer();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FntrListes::exists());
}

TEST_F(FntrListesTest, EditedClueAndChosenFontAreCommittedByValider)
{
    grilleQuelvine();
    Services::FenetreParent = Services::NomFenetre1();
    Services::PreparerListeRejetes();
    Services::PreparerListeRetenus();
    Services::ValiderListeMots();
    // The preparation above may already have called the callback; from here on, only calls made by
    // "Valider" are counted.
    imprimables.clear();
    FntrListes::afficher();
    FntrListes* w = FntrListes::instance();

    // Only the clue column can be edited, through the view.
    QAbstractItemModel* m = w->ListeMotsRetenus->model();
    EXPECT_TRUE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(w->ListeMotsRejetes->model()->flags(w->ListeMotsRejetes->model()->index(0, 0)) &
                 Qt::ItemIsEditable);
    // The clue is typed through the view's own editor, so the path from key press to stored cell
    // is covered, unlike the direct setCell used in other tests.
    w->ListeMotsRetenus->setCurrentIndex(m->index(0, 1));
    w->ListeMotsRetenus->edit(m->index(0, 1));
    auto* editeur = w->ListeMotsRetenus->findChild<QLineEdit*>();
    ASSERT_TRUE(editeur);
    QTest::keyClick(editeur, Qt::Key_End);  // the editor opens with its text selected
    QTest::keyClicks(editeur, QStringLiteral(" feuillu"));
    QTest::keyClick(editeur, Qt::Key_Return);
    QApplication::processEvents();  // the edit is committed from the event loop
    EXPECT_EQ(w->ListeMotsRetenus->cell(0, 1), u(u"Végétal feuillu"));
    // List row 0 is ARBRE because the list is sorted, while ARBRE is row 1 of the shared table;
    // "Valider" has to write back through that mapping.
    EXPECT_EQ(Services::ListeMots().cell(1, 3), u(u"Végétal"));  // not before "Valider"

    // Choosing a font shows both lists in it and leaves the live font alone.
    w->MenuPoliceTexte->setCurrentIndex(0);
    EXPECT_EQ(w->PoliceTemp, polices[0]);
    EXPECT_EQ(w->NumIndexPolice, 0);
    EXPECT_EQ(Services::PoliceTexte, polices[1]);
    EXPECT_EQ(w->ListeMotsRejetes->font().family(), QFont(polices[0]).family());

    // Reset so that the true value checked below can only come from "Valider".
    Services::Dirty = false;
    w->BtnModifier->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Services::ListeMots().cell(1, 3), u(u"Végétal feuillu"));
    // Slot 1 was filled with SOLEIL; by now the retained words follow the order of the list.
    EXPECT_EQ(Services::MotRetenu(1), "ARBRE");
    EXPECT_EQ(Services::PoliceTexte, polices[0]);
    EXPECT_TRUE(Services::Dirty);
    EXPECT_EQ(imprimables, (QVector<Mode>{Mode::Quelvine}));
    EXPECT_EQ(policesAppliquees, (QVector<QPair<Mode, int>>{qMakePair(Mode::Quelvine, 0)}));

    // Return presses "Valider" once the window is shown again.
    FntrListes::afficher();
    Services::Dirty = false;
    // Escape, which closes an ordinary dialog, must leave this window open.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Services::Dirty);
}

TEST_F(FntrListesTest, FontPopUpListsInstalledFontsAndSelectsTheLiveOne)
{
    // The live font is matched without regard to case, and PoliceTemp then takes the menu's
    // spelling.
    Services::PoliceTexte = polices[1].toUpper();
    FntrListes* w = FntrListes::instance();
    EXPECT_EQ(w->MenuPoliceTexte->count(), polices.size());
    EXPECT_EQ(w->MenuPoliceTexte->currentIndex(), Polices::indexFamille(polices, polices[1]));
    EXPECT_EQ(w->PoliceTemp, w->MenuPoliceTexte->currentText());
    toutFermer();

    // With no live font, the first installed one is chosen and also written to the shared setting.
    Services::PoliceTexte.clear();
    w = FntrListes::instance();
    EXPECT_EQ(Services::PoliceTexte, polices[0]);
    EXPECT_EQ(w->PoliceTemp, polices[0]);
    EXPECT_EQ(w->NumIndexPolice, 0);
    toutFermer();

    // An unknown font selects nothing and leaves PoliceTemp empty, yet NumIndexPolice is 0, so
    // that index alone does not tell whether a font was found.
    Services::PoliceTexte = QStringLiteral("Police qui n'existe pas");
    w = FntrListes::instance();
    EXPECT_EQ(w->MenuPoliceTexte->currentIndex(), -1);
    EXPECT_TRUE(w->PoliceTemp.isEmpty());
    EXPECT_EQ(w->NumIndexPolice, 0);

    // Activation selects the live font again after another choice.
    Services::PoliceTexte = polices[1];
    w->MenuPoliceTexte->setCurrentIndex(0);
    w->Activate();
    EXPECT_EQ(w->PoliceTemp, w->MenuPoliceTexte->itemText(Polices::indexFamille(polices, polices[1])));
}

TEST_F(FntrListesTest, ZoomButtonsStopAt12And30)
{
    FntrListes* w = FntrListes::instance();
    // Captures w by reference because w is later pointed at new windows, whose size must then be
    // read.
    auto taille = [&w] { return w->ListeMotsRetenus->font().pixelSize(); };
    EXPECT_EQ(taille(), 12);
    // Each click adds 2, so nine clicks go from 12 to 30.
    for (int i = 0; i < 9; ++i)
        w->PushButton2->click();
    EXPECT_EQ(Services::TaillePoliceListe, 30);
    EXPECT_EQ(taille(), 30);
    EXPECT_EQ(w->ListeMotsRejetes->font().pixelSize(), 30);
    // The tenth click takes the shared size to 32 while the lists stay at 30, and the button goes
    // off. The next click the other way only returns to 30; the one after that shows 28.
    w->PushButton2->click();
    EXPECT_EQ(Services::TaillePoliceListe, 32);
    EXPECT_EQ(taille(), 30);
    EXPECT_FALSE(w->PushButton2->isEnabled());
    w->PushButton1->click();
    EXPECT_EQ(Services::TaillePoliceListe, 30);
    EXPECT_TRUE(w->PushButton2->isEnabled());
    w->PushButton1->click();
    EXPECT_EQ(taille(), 28);

    // The size outlives the window; a new window starts with both buttons on.
    toutFermer();
    Services::TaillePoliceListe = 12;
    w = FntrListes::instance();
    // The same overshoot at the lower end: the shared size becomes 10 while the lists stay at 12.
    w->PushButton1->click();
    EXPECT_EQ(Services::TaillePoliceListe, 10);
    EXPECT_EQ(taille(), 12);
    EXPECT_FALSE(w->PushButton1->isEnabled());
    w->PushButton2->click();
    EXPECT_EQ(Services::TaillePoliceListe, 12);
    EXPECT_TRUE(w->PushButton1->isEnabled());
    toutFermer();
    // A new window takes the shared size as it stands, so here the lists do show 10 and both
    // buttons are on.
    Services::TaillePoliceListe = 10;
    w = FntrListes::instance();
    EXPECT_EQ(taille(), 10);
    EXPECT_TRUE(w->PushButton1->isEnabled() && w->PushButton2->isEnabled());
}

TEST_F(FntrListesTest, MenuBarOffersOnlyPreferences)
{
    grilleQuelvine();
    Services::FenetreParent = Services::NomFenetre1();
    FntrListes::afficher();
    FntrListes* w = FntrListes::instance();
    w->updateMenus();
    EXPECT_TRUE(w->QuelvinePreferences()->isEnabled());
    for (QAction* a : {w->FichierImprimer(), w->QuelvineListes(), w->QuelvineCopierTexte(), w->FichierEnregistrer()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_EQ(w->QuViMenu()->text(), "Quelvine");
    EXPECT_TRUE(w->UntitledMenu9()->isSeparator());
    // On macOS, Qt uses these roles to move the entries into the application menu.
    EXPECT_EQ(w->FileQuit()->menuRole(), QAction::QuitRole);
    EXPECT_EQ(w->QuelvinePreferences()->menuRole(), QAction::PreferencesRole);

    w->chooseMenu(QStringLiteral("QuelvinePreferences"));
    EXPECT_EQ(preferencesOuvertes, 1);
    EXPECT_EQ(Services::FenetreParent, "Listes");
    EXPECT_TRUE(w->isVisible());
    // The key is now "Listes", under which a newly created window would be empty; the window
    // already open must keep its words.
    EXPECT_EQ(w->ListeMotsRetenus->listCount(), 3);

    // Under the key "Listes", "Valider" still commits the clue into the grid
    // whose words the lists hold, and the key stays.
    w->ListeMotsRetenus->table()->setCell(0, 1, QStringLiteral("gardé"));
    w->BtnModifier->click();
    EXPECT_EQ(Services::ListeMots().cell(1, 3), u(u"gardé"));
    EXPECT_EQ(imprimables, (QVector<Mode>{Mode::Quelvine}));
    EXPECT_EQ(Services::FenetreParent, "Listes");
    EXPECT_TRUE(Services::Dirty);
}

TEST_F(FntrListesTest, ListsShareTheWidthAndTheWindowTakesTheSharedRectangle)
{
    // Margins of 20 on both sides and a gap of 40 leave (1000 - 80) / 2 = 460 for each list, and
    // the right one starts at 20 + 460 + 40 = 520.
    Services::LargeurFenetre = 1000;
    Services::HauteurFenetre = 750;
    Services::GaucheFenetre = 30;
    Services::SommetFenetre = 40;
    FntrListes::afficher();
    FntrListes* w = FntrListes::instance();
    EXPECT_EQ(w->tailleContenu(), QSize(1000, 750));
    EXPECT_EQ(w->ListeMotsRetenus->geometry().x(), 20);
    EXPECT_EQ(w->ListeMotsRetenus->width(), 460);
    EXPECT_EQ(w->ListeMotsRejetes->geometry(), QRect(520, 41, 460, w->ListeMotsRetenus->height()));
    EXPECT_EQ(w->StaticText2->x(), 520);
    EXPECT_EQ(w->TexteNbMots2->x(), 520);
    EXPECT_EQ(w->MenuPoliceTexte->x(), 308);

    w->resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(w->ListeMotsRejetes->width(), 360);
    EXPECT_EQ(w->ListeMotsRejetes->x(), 420);
    // The pop-up moves by half the change in width: 200 less takes it from 308 to 208.
    EXPECT_EQ(w->MenuPoliceTexte->x(), 208);
    // Bottom controls follow the height; the user's resize is shared.
    EXPECT_EQ(w->TexteNbMots2->geometry().bottom(), w->ListeMotsRejetes->geometry().bottom() + 32);
    EXPECT_EQ(Services::LargeurFenetre, 800);
    EXPECT_EQ(Services::HauteurFenetre, 600);
    // An odd width leaves 721 to share; the half is rounded down and the lists stay at 360.
    w->resize(801, 600);
    QApplication::processEvents();
    EXPECT_EQ(w->ListeMotsRetenus->width(), 360);

    // Another main window moved the shared rectangle: activation applies it.
    Services::LargeurFenetre = 900;
    Services::HauteurFenetre = 700;
    w->Activate();
    EXPECT_EQ(w->tailleContenu(), QSize(900, 700));
    EXPECT_EQ(w->ListeMotsRejetes->width(), 410);
}

TEST_F(FntrListesTest, FocusShowsOneSelectionAtATime)
{
    grilleQuelvine();
    Services::FenetreParent = Services::NomFenetre1();
    FntrListes::afficher();
    FntrListes* w = FntrListes::instance();
    w->ListeMotsRetenus->setListIndex(1);
    w->ListeMotsRejetes->setListIndex(0);
    // The handlers are called directly, so the result does not depend on the platform giving
    // focus. Each clears the other list's selection and keeps its own.
    w->ListeMotsRetenus_GotFocus();
    EXPECT_EQ(w->ListeMotsRejetes->listIndex(), -1);
    EXPECT_EQ(w->ListeMotsRetenus->listIndex(), 1);
    w->ListeMotsRejetes->setListIndex(1);
    w->ListeMotsRejetes_GotFocus();
    EXPECT_EQ(w->ListeMotsRetenus->listIndex(), -1);
    EXPECT_EQ(w->ListeMotsRejetes->listIndex(), 1);
    w->ListeMotsRejetes_GotFocus();  // nothing selected on the left: no change
    EXPECT_EQ(w->ListeMotsRejetes->listIndex(), 1);
}

TEST_F(FntrListesTest, Screenshot)
{
    grilleQuelvine();
    Services::FenetreParent = Services::NomFenetre1();
    Services::PreparerListeRejetes();
    Services::PreparerListeRetenus();
    Services::ValiderListeMots();
    FntrListes::afficher();
    FntrListes* w = FntrListes::instance();
    w->ListeMotsRetenus->setListIndex(1);
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    const QString chemin = testsupport::outputPath(QStringLiteral("fntr_listes.png"));
    ASSERT_TRUE(w->grab().save(chemin));
    // Reading the file back shows that a valid image was written; its appearance is not compared
    // with anything.
    EXPECT_FALSE(QImage(chemin).isNull());
}

}  // namespace
