// The anagram window driven offscreen, as a user would: opened from the word
// table, anagram types switched, rows reshuffled and deleted, the list font
// chosen, the list copied and printed, menus, navigation and closing.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include "anagrams/ListeAnagrammes.h"
#include "anagrams/ui/FntrAnagrammes.h"
#include "anagrams/ui/NavigationAnag.h"
#include "app/Aides.h"
#include "app/Localisation.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "preferences/ui/FntrPreferences.h"
#include "entry/LigneMots.h"
#include "lists/Listes.h"
#include "lists/ui/FntrListes.h"
#include "platform/Random.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Printing.h"
#include "printing/ui/FntrPrepImpressionAnag.h"
#include "support/TestSupport.h"

namespace {

// Turns a zero-terminated UTF-16 literal into a QString. It serves for the expected texts with
// accented letters, where a plain char literal would depend on the encoding.
QString S(const char16_t* s) { return QString::fromUtf16(s); }

// Puts the letters of a word in code order, working on its own copy. Two texts are anagrams
// exactly when their sorted forms match: "chat" gives "acht". Case counts, as capitals sort before
// small letters.
QString trie(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// Reads one column of the list the window shows, top row first. This is the window's own table,
// not Services::ListeMots(). Column 0 holds the anagram, 1 the blanks, 2 the clue and 3 the
// solution.
QStringList colonne(const FntrAnagrammes* w, int c)
{
    QStringList out;
    for (int r = 0; r < w->table().rows(); ++r)
        out << w->table().cell(r, c);
    return out;
}

// Brings the run back to a state with no anagram window, print dialog or lists window. SetUp and
// TearDown call it, and so do tests that need a new window halfway through.
void fermerTout()
{
    // This flag makes close() refuse, so it has to be lowered before the window is asked to close;
    // a test may have left it set.
    Services::NePasQuitter = false;
    if (FntrAnagrammes::exists())
        FntrAnagrammes::instance()->close();
    if (FntrPrepImpressionAnag::exists())
        delete FntrPrepImpressionAnag::instance();
    FntrListes::fermerListes();
    // A deferred deletion waits for the event loop, which a test body does not run. Delivering
    // those events here makes exists() false at once, so that the next instance() builds a new
    // window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Listes::fermer();
}

// The text of one page of a PDF file, laid out as printed.
QString pdfTexte(const QString& pdf, int page)
{
    // First and last page are the same number, so a check on one page cannot be satisfied by text
    // printed on the other.
    return testsupport::texteDuPdf(pdf, {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                         QStringLiteral("-l"), QString::number(page)});
}

class FntrAnagrammesTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // The language is set before a window exists, because the tests compare captions in
        // French. Windows left over are closed before the shared state is reset, so nothing they
        // do on closing lands in the fresh state.
        Localisation::setResources(QStringLiteral("fr"), {});
        Localisation::setCurrentLanguage(QStringLiteral("fr"));
        fermerTout();
        testsupport::resetSharedState();
        polices = Listes::policesInstallees();
        // A fatal failure here skips the test body. The next line reads the first font, and the
        // font test switches to the second.
        ASSERT_GE(polices.size(), 2) << "the tests need two installed fonts";
        Services::PoliceGrille = polices[0];
        // Four different values, so that two mixed-up fields would show. The size is above the 800
        // by 600 minimum of the content area, so the window can take it unchanged.
        Services::LargeurFenetre = 900;
        Services::HauteurFenetre = 700;
        Services::GaucheFenetre = 50;
        Services::SommetFenetre = 60;
        // The shared generator gets a fixed seed, as does the one that makes the rows below, so
        // the shuffles repeat from run to run.
        platform::plainRandom().seed(42);

        Random rnd(5);
        // Word and definition pairs, whose row numbers the tests rely on. A definition that
        // repeats its word, even in another case as with "Lune", counts as no clue and shows
        // empty. That leaves clues in rows 2, 3 and 5. Row 4 brings a hyphen, row 5 an accent, and
        // row 6 is the word whose sorted form is "acht".
        const QVector<QPair<QString, QString>> mots = {
            {QStringLiteral("soleil"), QStringLiteral("soleil")},
            {QStringLiteral("Lune"), QStringLiteral("lune")},
            {QStringLiteral("arbre"), S(u"Végétal ligneux")},
            {QStringLiteral("maison"), QStringLiteral("Habitation")},
            {QStringLiteral("porte-avion"), QStringLiteral("porte-avion")},
            {S(u"étoile"), S(u"Astre de la nuit")},
            {QStringLiteral("chat"), QStringLiteral("chat")},
        };
        for (const auto& m : mots)
            Services::ListeMots().addRow(Services::ConstruireLigneMots(m.first, m.second, rnd));
        // The number of words is kept apart from the table, so it has to be brought into step
        // after rows are added by hand.
        Services::NbMotsEntree = Services::ListeMots().rows();

        NavigationAnag::Routines r;
        // The four navigation routines note their target and report whether it could be shown.
        // With cibleAffichee false the anagram window must stay open.
        r.entreeMots = [this] { cibles << QStringLiteral("entree"); return cibleAffichee; };
        r.quelvine = [this] { cibles << QStringLiteral("quelvine"); return cibleAffichee; };
        r.motCroise = [this] { cibles << QStringLiteral("motcroise"); return cibleAffichee; };
        r.motMystere = [this] { cibles << QStringLiteral("motmystere"); return cibleAffichee; };
        // The flag is written as 0 or 1 after the type, so "Type1/0" is a plain save and "Type1/1"
        // one that asks for a file.
        r.enregistrer = [this](const QString& type, bool demander) {
            enregistrements << QStringLiteral("%1/%2").arg(type).arg(demander);
            return enregistrementReussi;
        };
        r.aPropos = [this] { cibles << QStringLiteral("apropos"); };
        r.preferences = [this] { cibles << QStringLiteral("preferences"); };
        NavigationAnag::setRoutines(r);
        // Answers each dialog at once with the button number in reponse, so no test waits for a
        // click, and keeps the text for the checks on what the user was asked.
        Dialogs::setResponder([this](const Dialogs::Demande& d) {
            questions << d.texte;
            Dialogs::Reponses rep;
            rep.bouton = reponse;
            return rep;
        });
    }
    // The windows go first, because closing the anagram window calls the entreeMots routine. The
    // routines and the responder hold a pointer to this fixture, so they are then replaced before
    // it is destroyed.
    void TearDown() override
    {
        fermerTout();
        NavigationAnag::setRoutines({});
        Dialogs::setResponder({});
        Printing::setPdfOutput(QString());
        Localisation::reset();
    }

    // Opens the window through afficher(), as the program does, and shows it. Tests that look at
    // the state before showing call instance() instead.
    FntrAnagrammes* ouvrir()
    {
        FntrAnagrammes* w = FntrAnagrammes::afficher();
        w->show();
        return w;
    }

    QStringList polices;
    // Names of the routines called, in order. Closing the window by its close box adds "entree"
    // too, so a test clears the list before the step it wants to check.
    QStringList cibles;
    QStringList enregistrements;
    QStringList questions;
    bool cibleAffichee = true;
    // What the save routine reports. False stands for a save dialog that wrote no file, which the
    // quit command treats like a cancel.
    bool enregistrementReussi = false;
    // Button number given to the dialogs; in the save prompt 0 is "Oui", 1 is "Non" and 2 is
    // "Annuler".
    int reponse = 0;
};

TEST_F(FntrAnagrammesTest, OpensWithRandomAnagramsOfTheWordTable)
{
    FntrAnagrammes* w = FntrAnagrammes::instance();
    // 7 is the random type and 8 the alphabetical one; a new window starts with 7.
    EXPECT_EQ(w->TypeAnagramme, 7);
    EXPECT_TRUE(w->VraiesDefinitions);
    EXPECT_TRUE(w->BtnTypeAlea->isChecked());
    EXPECT_FALSE(w->BtnTypeAlpha->isChecked());
    ASSERT_EQ(w->table().rows(), 7);
    QStringList hasard, mots;
    for (int r = 0; r < 7; ++r) {
        // The list must show the random anagrams already stored in the word table, row for row,
        // and not shuffle new ones on opening.
        hasard << Services::ListeMots().cell(r, Services::kColAnagrammeHasard);
        mots << Services::ListeMots().cell(r, Services::kColMot);
    }
    EXPECT_EQ(colonne(w, 0), hasard);
    EXPECT_EQ(colonne(w, 3), mots);
    EXPECT_EQ(colonne(w, 2), QStringList({"", "", S(u"Végétal ligneux"), "Habitation", "",
                                          "Astre de la nuit", ""}));
    // Row 4 is "porte-avion". A letter becomes an underscore and a space, the hyphen stays and
    // gets a space as well, so the text has five blanks, the hyphen, five blanks and a final
    // space.
    EXPECT_EQ(w->table().cell(4, 1), QStringLiteral("_ _ _ _ _ - _ _ _ _ _ "));
    // Clue column shown, blanks column present but unseen.
    EXPECT_EQ(w->largeursColonnes(), QStringLiteral("30%,0%,40%"));
    // A width of 0% in the string goes with a hidden column. The string has three figures for four
    // columns: the solution column has none, but is visible all the same.
    EXPECT_TRUE(w->ListeAnagrammes->isColumnHidden(1));
    EXPECT_FALSE(w->ListeAnagrammes->isColumnHidden(2));
    EXPECT_FALSE(w->ListeAnagrammes->isColumnHidden(3));
    EXPECT_EQ(w->ListeAnagrammes->model()->headerData(2, Qt::Horizontal).toString(), S(u"Définition"));
    // No row selected: the row buttons wait.
    EXPECT_FALSE(w->BtnSupprimer1->isEnabled());
    EXPECT_FALSE(w->BtnMelanger->isEnabled());
    EXPECT_TRUE(w->BtnImprimer1->isEnabled());
    EXPECT_TRUE(w->BtnEntreeMots->isEnabled());
    // Localised captions and tooltips.
    EXPECT_EQ(w->BtnImprimer1->text(), QStringLiteral("Imprimer"));
    EXPECT_EQ(w->BtnSupprimer1->text(), QStringLiteral("Supprimer"));
    EXPECT_EQ(w->BtnSupprimer1->toolTip(), Aides::HelpTEntree04());
    EXPECT_EQ(w->BtnMelanger->text(), S(u"Mélanger"));
    EXPECT_EQ(w->BtnMelanger->toolTip(), Aides::HelpTAnagram01());
    EXPECT_EQ(w->BtnEntreeMots->toolTip(), S(u"Retour au départ (Entrée des mots)"));
    EXPECT_EQ(w->BtnQuelvine->toolTip(), S(u"Création d'un Quelvine"));
    EXPECT_EQ(w->BtnMotCroise->toolTip(), S(u"Création de Mots Croisés"));
    EXPECT_EQ(w->BtnMotMystere->toolTip(), S(u"Création d'un Mot Mystère"));
    EXPECT_EQ(w->MenuPolices1->toolTip(), Aides::HelpTQuVi06());
    EXPECT_EQ(w->GroupBox2->title(), QStringLiteral("Anagrammes"));
    EXPECT_FALSE(w->BtnQuelvine->icon().isNull());
    EXPECT_NE(w->Canvas1->pixmap().isNull(), true);
    EXPECT_TRUE(w->windowTitle().isEmpty());
    // The font pop-up lists the installed fonts and shows the grid font
    // without marking the document changed.
    EXPECT_EQ(w->MenuPolices1->count(), polices.size());
    // SetUp chose the first installed font as the grid font, hence index 0.
    EXPECT_EQ(w->MenuPolices1->currentIndex(), 0);
    EXPECT_FALSE(Services::Dirty);
    // The smallest content area, the menu bar above it.
    EXPECT_EQ(w->contenu()->minimumSize(), QSize(800, 600));
}

TEST_F(FntrAnagrammesTest, TakesTheSharedRectangleWithoutWritingItBack)
{
    FntrAnagrammes* w = ouvrir();
    // The shared rectangle's size is the content area's.
    EXPECT_EQ(w->width(), 900);
    // The height without the menu bar, which is why hauteurContenu() is compared and not height().
    EXPECT_EQ(w->hauteurContenu(), 700);
    EXPECT_EQ(w->geometry().x(), 50);
    EXPECT_EQ(w->geometry().y(), 60);
    EXPECT_EQ(Services::LargeurFenetre, 900);
    EXPECT_EQ(Services::HauteurFenetre, 700);
    EXPECT_EQ(Services::GaucheFenetre, 50);
    EXPECT_EQ(Services::SommetFenetre, 60);
    // Another main window stored another rectangle: the next activation takes it.
    Services::LargeurFenetre = 1000;
    Services::HauteurFenetre = 750;
    Services::GaucheFenetre = 20;
    Services::SommetFenetre = 30;
    // Activation reads the shared rectangle again, so the main windows can follow one another in
    // the same place.
    w->Activate();
    EXPECT_EQ(w->width(), 1000);
    EXPECT_EQ(w->geometry().x(), 20);
    // The window system shows the window there; then the user's own move and
    // resize are stored.
    QApplication::processEvents();
    // Moves the window and keeps its size. The shared left and top must follow while the width
    // stays at the 1000 taken on activation.
    w->setGeometry(QRect(QPoint(70, 80), w->size()));
    EXPECT_EQ(Services::GaucheFenetre, 70);
    EXPECT_EQ(Services::SommetFenetre, 80);
    EXPECT_EQ(Services::LargeurFenetre, 1000);
    w->redimensionnerContenu(850, 650);
    EXPECT_EQ(Services::LargeurFenetre, 850);
    EXPECT_EQ(Services::HauteurFenetre, 650);
    EXPECT_EQ(Services::GaucheFenetre, 70);
    // Anchoring: the list grows with the window, the bottom buttons follow the
    // bottom edge, the group box stays.
    const QWidget* c = w->contenu();
    EXPECT_EQ(w->ListeAnagrammes->x(), 217);
    EXPECT_EQ(w->ListeAnagrammes->y(), 20);
    // QRect::right() is the last pixel inside, hence the extra 1. In a content area 850 wide the
    // list's last pixel is 826, and 850 - 826 - 1 leaves a margin of 23. The bottom margin is
    // worked out the same way: 650 - 591 - 1 = 58.
    EXPECT_EQ(c->width() - w->ListeAnagrammes->geometry().right() - 1, 23);
    EXPECT_EQ(c->height() - w->ListeAnagrammes->geometry().bottom() - 1, 58);
    // Distances are taken from the bottom edge to the top of the buttons, so these checks hold at
    // another height, while the group box below is compared by its fixed position.
    EXPECT_EQ(c->height() - w->BtnQuelvine->y(), 68);
    EXPECT_EQ(c->height() - w->BtnImprimer1->y(), 113);
    EXPECT_EQ(w->GroupBox2->geometry(), QRect(20, 239, 172, 114));
    EXPECT_EQ(w->BtnMelanger->geometry(), QRect(74, 404, 118, 20));
}

// The definitions are the words in capitals. As the comparison ignores case, no row has a real
// clue, so the clue column loses its width and is hidden.
TEST_F(FntrAnagrammesTest, WithoutCluesTheClueColumnGoes)
{
    Services::ListeMots().deleteAllRows();
    Random rnd(1);
    for (const char* m : {"alpha", "beta", "gamma", "delta"})
        Services::ListeMots().addRow(Services::ConstruireLigneMots(QString::fromLatin1(m), QString::fromLatin1(m).toUpper(), rnd));
    Services::NbMotsEntree = 4;
    FntrAnagrammes* w = FntrAnagrammes::instance();
    EXPECT_FALSE(w->VraiesDefinitions);
    EXPECT_EQ(w->largeursColonnes(), QStringLiteral("50%,0%,0%"));
    EXPECT_TRUE(w->ListeAnagrammes->isColumnHidden(2));
    EXPECT_EQ(colonne(w, 2), QStringList({"", "", "", ""}));
}

// With no rows there is no clue to find, so the layout is the one without clues. Switching type on
// the empty table must work too and leave the list empty.
TEST_F(FntrAnagrammesTest, EmptyWordTableGivesAnEmptyList)
{
    Services::ListeMots().deleteAllRows();
    Services::NbMotsEntree = 0;
    FntrAnagrammes* w = ouvrir();
    EXPECT_EQ(w->table().rows(), 0);
    EXPECT_FALSE(w->VraiesDefinitions);
    EXPECT_EQ(w->largeursColonnes(), QStringLiteral("50%,0%,0%"));
    EXPECT_FALSE(w->BtnSupprimer1->isEnabled());
    EXPECT_FALSE(w->BtnMelanger->isEnabled());
    w->BtnTypeAlpha->click();
    EXPECT_EQ(w->table().rows(), 0);
}

// Choosing a type fills the list again from the word table, so changes made in the list are lost:
// the deleted row comes back and the reshuffled one returns to its stored anagram.
TEST_F(FntrAnagrammesTest, SwitchingTypesRebuildsFromTheWordTable)
{
    FntrAnagrammes* w = ouvrir();
    // Rows deleted and anagrams reshuffled live in the list only.
    w->ListeAnagrammes->setSelected(0, true);
    w->BtnMelanger->click();
    w->ListeAnagrammes->setListIndex(2);
    w->BtnSupprimer1->click();
    // Row 0 was selected and then setListIndex(2) called; six rows left out of seven shows that
    // this replaced the selection instead of adding to it.
    ASSERT_EQ(w->table().rows(), 6);

    w->BtnTypeAlpha->click();
    EXPECT_EQ(w->TypeAnagramme, 8);
    ASSERT_EQ(w->table().rows(), 7);
    // The last row is "chat", whose letters in order are a, c, h, t.
    EXPECT_EQ(w->table().cell(6, 0), QStringLiteral("acht"));
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(w->table().cell(r, 0), Services::ListeMots().cell(r, Services::kColAnagrammeAlphabetique));
    EXPECT_TRUE(w->VraiesDefinitions);
    EXPECT_EQ(w->largeursColonnes(), QStringLiteral("30%,0%,40%"));

    w->BtnTypeAlea->click();
    EXPECT_EQ(w->TypeAnagramme, 7);
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(w->table().cell(r, 0), Services::ListeMots().cell(r, Services::kColAnagrammeHasard));
    // The word table was never touched, nor the changed flag.
    EXPECT_EQ(Services::ListeMots().rows(), 7);
    EXPECT_FALSE(Services::Dirty);
}

// Deleting needs a selected row. Reshuffling needs a selected row and the random type as well,
// since an alphabetical anagram has one fixed order.
TEST_F(FntrAnagrammesTest, SelectionEnablesTheRowButtons)
{
    FntrAnagrammes* w = ouvrir();
    w->ListeAnagrammes->setSelected(1, true);
    EXPECT_TRUE(w->BtnSupprimer1->isEnabled());
    EXPECT_TRUE(w->BtnMelanger->isEnabled());
    // Index -1 clears the selection, and both buttons must follow.
    w->ListeAnagrammes->setListIndex(-1);
    EXPECT_FALSE(w->BtnSupprimer1->isEnabled());
    EXPECT_FALSE(w->BtnMelanger->isEnabled());
    // Alphabetical anagrams are not reshuffled.
    w->BtnTypeAlpha->click();
    EXPECT_FALSE(w->BtnSupprimer1->isEnabled());
    w->ListeAnagrammes->setSelected(3, true);
    EXPECT_TRUE(w->BtnSupprimer1->isEnabled());
    EXPECT_FALSE(w->BtnMelanger->isEnabled());
}

TEST_F(FntrAnagrammesTest, ReshuffleChangesTheSelectedRowsOnly)
{
    FntrAnagrammes* w = ouvrir();
    const QStringList avant = colonne(w, 0);
    w->ListeAnagrammes->setSelected(1, true);
    w->ListeAnagrammes->setSelected(3, true);
    bool change = false;
    // A shuffle may give back the order it started from, so up to five clicks are allowed before
    // the test calls row 3, "maison", unchanged.
    for (int essai = 0; essai < 5 && !change; ++essai) {
        w->BtnMelanger->click();
        change = w->table().cell(3, 0) != avant[3];
    }
    EXPECT_TRUE(change);
    const QStringList apres = colonne(w, 0);
    for (int r = 0; r < 7; ++r) {
        // The same sorted letters before and after show that a reshuffle neither loses nor adds a
        // letter. Rows other than 1 and 3 must also keep their exact order.
        EXPECT_EQ(trie(apres[r]), trie(avant[r])) << r;
        if (r != 1 && r != 3) {
            EXPECT_EQ(apres[r], avant[r]) << r;
        }
    }
    // The selection stays; the word table keeps its anagrams.
    EXPECT_EQ(w->ListeAnagrammes->selectedRows(), QVector<int>({1, 3}));
    EXPECT_TRUE(w->BtnMelanger->isEnabled());
    EXPECT_EQ(Services::ListeMots().cell(3, Services::kColAnagrammeHasard), avant[3]);
    EXPECT_FALSE(Services::Dirty);
}

TEST_F(FntrAnagrammesTest, DeletingSelectedRows)
{
    FntrAnagrammes* w = ouvrir();
    const QStringList mots = colonne(w, 3);
    // Rows with neighbours and a gap catch a deletion that lets the numbers shift. Removing 1,
    // then 2 from the shortened list would take "maison" in place of "arbre", and 5 would then be
    // past the end. The rows kept must be 0, 3, 4 and 6.
    for (int r : {1, 2, 5})
        w->ListeAnagrammes->setSelected(r, true);
    w->BtnSupprimer1->click();
    EXPECT_EQ(colonne(w, 3), QStringList({mots[0], mots[3], mots[4], mots[6]}));
    EXPECT_FALSE(w->BtnSupprimer1->isEnabled());
    // Deleting here shortens the puzzle, not the user's word list: the word table, its count and
    // the changed flag keep their values.
    EXPECT_EQ(Services::ListeMots().rows(), 7);
    EXPECT_EQ(Services::NbMotsEntree, 7);
    EXPECT_FALSE(Services::Dirty);
    // "maison" is among the rows left and has a real clue, so the clue column still has a use.
    EXPECT_TRUE(w->VraiesDefinitions);
    // The solution column stays italic.
    EXPECT_TRUE(w->table().data(w->table().index(0, 3), Qt::FontRole).value<QFont>().italic());
    // Every row.
    for (int r = 0; r < 4; ++r)
        w->ListeAnagrammes->setSelected(r, true);
    w->BtnSupprimer1->click();
    EXPECT_EQ(w->table().rows(), 0);
}

TEST_F(FntrAnagrammesTest, FontChoice)
{
    FntrAnagrammes* w = ouvrir();
    // A QFont is sized in pixels or in points, and the unit not in use reads -1. Keeping both
    // values shows that a new family changes neither the size nor its unit.
    const int taille = w->ListeAnagrammes->font().pixelSize();
    const int tailleP = w->ListeAnagrammes->font().pointSize();
    w->choisirPolice(1);
    // The choice goes to the shared grid font, not just to this list, which is why it marks the
    // document changed.
    EXPECT_EQ(Services::PoliceGrille, polices[1]);
    EXPECT_TRUE(Services::Dirty);
    EXPECT_EQ(w->ListeAnagrammes->font().families().value(0), polices[1]);
    EXPECT_EQ(w->ListeAnagrammes->font().pixelSize(), taille);
    EXPECT_EQ(w->ListeAnagrammes->font().pointSize(), tailleP);
    EXPECT_EQ(w->largeursColonnes(), QStringLiteral("30%,0%,40%"));
    // The font already in use, chosen again, still marks the document changed.
    Services::Dirty = false;
    w->choisirPolice(1);
    EXPECT_TRUE(Services::Dirty);
}

TEST_F(FntrAnagrammesTest, FontPopUpOpenSteps)
{
    // One opening of the window: the grid font stored before, the one stored after, and the row
    // the pop-up must show.
    struct Cas {
        QString police;
        QString apres;
        int ligne;
    };
    const QStringList p = Listes::policesInstallees();
    const Cas cas[] = {
        {QString(), p[0], 0},                                             // empty: the first font
        {p[1].toUpper(), p[1].toUpper(), static_cast<int>(p.lastIndexOf(p[1]))},  // letter case ignored
        {QStringLiteral("Police Inexistante"), QStringLiteral("Police Inexistante"), -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.police.toStdString());
        Services::PoliceGrille = c.police;
        // Cleared before each opening: even when an empty font name is replaced by the first font,
        // the user has changed nothing, so the flag must stay down.
        Services::Dirty = false;
        FntrAnagrammes* w = FntrAnagrammes::instance();
        EXPECT_EQ(Services::PoliceGrille, c.apres);
        EXPECT_EQ(w->MenuPolices1->currentIndex(), c.ligne);
        EXPECT_FALSE(Services::Dirty);
        // The window must be gone before the next case, or instance() would return the same one
        // and the opening steps would not run again.
        fermerTout();
    }
}

// The copy has one line per row: anagram, blanks and clue, parted by tabs and ended by a newline.
// The solution column is left out, so the text can be handed out as a puzzle.
TEST_F(FntrAnagrammesTest, CopyTheListAsText)
{
    FntrAnagrammes* w = ouvrir();
    FntrListes::afficher();
    ASSERT_TRUE(FntrListes::exists());
    w->activateWindow();
    QString attendu;
    for (int r = 0; r < 7; ++r)
        attendu += w->table().cell(r, 0) + QLatin1Char('\t') + w->table().cell(r, 1) + QLatin1Char('\t') +
                   w->table().cell(r, 2) + QLatin1Char('\n');
    // chooseMenu returns false here although the command runs, so the clipboard is what proves
    // that the copy was made.
    EXPECT_TRUE(w->chooseMenu(QStringLiteral("QuelvineCopierTexte")) == false);
    EXPECT_EQ(Clipboard::text(), attendu);
    // Row 0 is "soleil", which has six blanks and no clue; the empty clue still keeps its tab, so
    // the columns line up when pasted.
    EXPECT_TRUE(attendu.startsWith(w->table().cell(0, 0) + QStringLiteral("\t_ _ _ _ _ _ \t\n")));
    // The lists window was closed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FntrListes::exists());

    // After deletions, the remaining rows; after deleting all, the empty text.
    for (int r = 0; r < 7; ++r)
        w->ListeAnagrammes->setSelected(r, r != 2);
    w->BtnSupprimer1->click();
    w->QuelvineCopierTexte_Action();
    // Row 2 is the one left. Splitting the first copy at the newlines takes them away, so one is
    // put back for the comparison.
    EXPECT_EQ(Clipboard::text(), attendu.split(QLatin1Char('\n'))[2] + QLatin1Char('\n'));
    w->ListeAnagrammes->setSelected(0, true);
    w->BtnSupprimer1->click();
    // A text put there first shows that copying an empty list replaces the clipboard's content
    // instead of leaving it alone.
    Clipboard::setText(QStringLiteral("avant"));
    w->QuelvineCopierTexte_Action();
    EXPECT_EQ(Clipboard::text(), QString());
}

TEST_F(FntrAnagrammesTest, CopyShortcut)
{
    FntrAnagrammes* w = ouvrir();
    // The clipboard outlives a test, so it is emptied first; a copy left by another test could
    // otherwise pass for this one.
    Clipboard::setText(QString());
    QTest::keyClick(w->ListeAnagrammes, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(Clipboard::text().startsWith(w->table().cell(0, 0) + QLatin1Char('\t')));
    // "Copier la grille" (Ctrl+G) does nothing here.
    Clipboard::setText(QStringLiteral("x"));
    QTest::keyClick(w->ListeAnagrammes, Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("QuelvineCopierGrille")));
    EXPECT_EQ(Clipboard::text(), QStringLiteral("x"));
}

TEST_F(FntrAnagrammesTest, MenuEnabling)
{
    FntrAnagrammes* w = ouvrir();
    // The items take their state when updateMenus() runs, so it is called again after the changed
    // flag is set.
    w->updateMenus();
    for (QAction* a : {w->FileQuit(), w->QuelvinePreferences(), w->AProposDe(), w->QuelvineCopierTexte()}) {
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
    for (QAction* a : {w->QuelvineCopierGrille(), w->QuelvineJouer(), w->QuelvineListes(), w->FichierImprimer(),
                       w->FichierNouveau(), w->FichierOuvrir(), w->QuelvineMotAcacher(), w->EditUndo(),
                       w->FichierEnregistrer(), w->FichierEnregistrersous()}) {
        // An assertion, because the next line uses the pointer: a missing item ends the test
        // instead of crashing it.
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    // Saving the word list is offered while it has unsaved changes.
    Services::Dirty = true;
    w->updateMenus();
    EXPECT_TRUE(w->FichierEnregistrer()->isEnabled());
    EXPECT_TRUE(w->FichierEnregistrersous()->isEnabled());
    EXPECT_TRUE(w->FileMenu() != nullptr && w->UntitledMenu5() != nullptr && w->QuViMenu() != nullptr);
    EXPECT_EQ(w->QuViMenu(), w->QuViMenu());
}

TEST_F(FntrAnagrammesTest, MenuCommands)
{
    FntrAnagrammes* w = ouvrir();
    // Starts from another window's name, so that the check below proves the command wrote
    // "Entrée". The preferences are opened as if from the word-entry window.
    Services::FenetreParent = QStringLiteral("Quelvine");
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("QuelvinePreferences")));
    EXPECT_EQ(Services::FenetreParent, S(u"Entrée"));
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("AProposDe")));
    EXPECT_EQ(cibles, QStringList({"preferences", "apropos"}));
    // The save items are enabled only while there are unsaved changes; without this flag the two
    // commands below would not reach the save routine.
    Services::Dirty = true;
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("FichierEnregistrer")));
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("FichierEnregistrersous")));
    EXPECT_EQ(enregistrements, QStringList({"Type1/0", "Type1/1"}));
    // Items without a handler here run nothing.
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("FichierOuvrir")));
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("QuelvineJouer")));
    EXPECT_EQ(cibles.size(), 2);
    EXPECT_TRUE(FntrAnagrammes::exists());
}

TEST_F(FntrAnagrammesTest, AboutShowsTheAboutBox)
{
    FntrAnagrammes* w = ouvrir();
    // Leaves out the aPropos routine that SetUp had given. With none set, the window opens the
    // real box itself.
    NavigationAnag::Routines r;
    r.entreeMots = [] { return true; };
    NavigationAnag::setRoutines(r);
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("AProposDe")));
    ASSERT_TRUE(FntrAPropos::exists());
    FntrAPropos* boite = FntrAPropos::instance();
    EXPECT_TRUE(boite->isVisible());
    boite->hide();
    // Twice: the same box.
    w->chooseMenu(QStringLiteral("AProposDe"));
    EXPECT_EQ(FntrAPropos::instance(), boite);
    // Other tests expect to build the box themselves.
    delete boite;
}

TEST_F(FntrAnagrammesTest, PreferencesInTheWordEntryMode)
{
    FntrAnagrammes* w = ouvrir();
    NavigationAnag::Routines r;
    r.entreeMots = [] { return true; };
    NavigationAnag::setRoutines(r);
    // The preferences window is shared. It is deleted at the end only if this test made it, so one
    // that was already there stays.
    const bool existait = FntrPreferences::exists();
    Services::FenetreParent = QStringLiteral("Quelvine");
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("QuelvinePreferences")));
    EXPECT_EQ(Services::FenetreParent, S(u"Entrée"));
    ASSERT_TRUE(FntrPreferences::exists());
    FntrPreferences::instance()->hide();
    if (!existait)
        delete FntrPreferences::instance();
}

TEST_F(FntrAnagrammesTest, QuitWithoutChangesAsksNothing)
{
    FntrAnagrammes* w = ouvrir();
    Services::Dirty = false;
    EXPECT_FALSE(w->FileQuit_Action());
    EXPECT_TRUE(questions.isEmpty());
}

// Each case sets the button pressed and the result of the save, then quits from the menu. The
// window may go after "Non", or after "Oui" with a file written. In the two other cases it must
// stay.
TEST_F(FntrAnagrammesTest, QuitWithChangesGoesThroughTheSavePrompt)
{
    struct Cas {
        int bouton;          // 0 Oui, 1 Non, 2 Annuler
        bool sauvegarde;     // the save dialog wrote a file
        bool quitte;
        QStringList enregistrements;
    };
    const Cas cas[] = {
        {2, false, false, {}},
        {1, false, true, {}},
        {0, true, true, {"Type1/1"}},
        // "Oui" whose save did not happen counts as "Annuler".
        {0, false, false, {"Type1/1"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bouton);
        fermerTout();
        questions.clear();
        enregistrements.clear();
        FntrAnagrammes* w = ouvrir();
        // Deleting a row marks this window: if it survives the refused quit it has six rows, where
        // one built again from the word table would have seven.
        w->ListeAnagrammes->setSelected(0, true);
        w->BtnSupprimer1->click();
        Services::Dirty = true;
        reponse = c.bouton;
        enregistrementReussi = c.sauvegarde;
        // Emptied just before quitting, so that an "entree" found afterwards can come only from
        // the quit itself.
        cibles.clear();
        w->chooseMenu(QStringLiteral("FileQuit"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(questions, QStringList({Services::MsgEnregistrer()}));
        EXPECT_EQ(enregistrements, c.enregistrements);
        EXPECT_EQ(FntrAnagrammes::exists(), !c.quitte);
        if (!c.quitte) {
            // The window stays as it was, and the next quit asks again.
            EXPECT_EQ(FntrAnagrammes::instance(), w);
            EXPECT_EQ(w->table().rows(), 6);
            // The refusal ended with that quit: the close box works again.
            EXPECT_FALSE(Services::NePasQuitter);
            EXPECT_TRUE(Services::Dirty);
            // "Non" lets the second quit through without a save, which makes two questions in all
            // for this case.
            reponse = 1;
            w->chooseMenu(QStringLiteral("FileQuit"));
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(questions.size(), 2);
            EXPECT_FALSE(FntrAnagrammes::exists());
        }
        // Quitting brings back no other window.
        EXPECT_FALSE(cibles.contains(QStringLiteral("entree")));
    }
}

// A close is refused while NePasQuitter is set, and a refusal has no side effect: the window stays
// visible and no other is called.
TEST_F(FntrAnagrammesTest, CloseBox)
{
    FntrAnagrammes* w = ouvrir();
    // The type is changed so that the random type found in the next window shows that nothing was
    // carried over from this one.
    w->BtnTypeAlpha->click();
    Services::NePasQuitter = true;
    w->close();
    EXPECT_TRUE(FntrAnagrammes::exists());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(cibles.isEmpty());
    Services::NePasQuitter = false;
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FntrAnagrammes::exists());
    // The hidden word-entry window comes back.
    EXPECT_EQ(cibles, QStringList({"entree"}));
    // A new window: random anagrams again, its controls as created.
    FntrAnagrammes* n = FntrAnagrammes::instance();
    EXPECT_EQ(n->TypeAnagramme, 7);
    EXPECT_TRUE(n->BtnTypeAlea->isChecked());
}

TEST_F(FntrAnagrammesTest, NavigationButtons)
{
    struct Cas {
        // A pointer to the member, not to a button: each case opens its own window, so the button
        // can be looked up only once that window exists.
        QToolButton* FntrAnagrammes::*bouton;
        QString cible;
    };
    const Cas cas[] = {
        {&FntrAnagrammes::BtnEntreeMots, QStringLiteral("entree")},
        {&FntrAnagrammes::BtnQuelvine, QStringLiteral("quelvine")},
        {&FntrAnagrammes::BtnMotCroise, QStringLiteral("motcroise")},
        {&FntrAnagrammes::BtnMotMystere, QStringLiteral("motmystere")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cible.toStdString());
        cibles.clear();
        FntrAnagrammes* w = ouvrir();
        w->setGeometry(QRect(QPoint(110, 120), w->size()));
        w->redimensionnerContenu(880, 660);
        // Wiped so that the values checked after the click can come only from the leaving window,
        // which hands its place and size to the next one.
        Services::LargeurFenetre = Services::HauteurFenetre = Services::GaucheFenetre = Services::SommetFenetre = 0;
        Services::Dirty = true;
        // Even a refusal left by an earlier prompt does not keep the window.
        Services::NePasQuitter = true;
        (w->*c.bouton)->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(cibles, QStringList({c.cible}));
        EXPECT_FALSE(FntrAnagrammes::exists());
        EXPECT_EQ(Services::LargeurFenetre, 880);
        EXPECT_EQ(Services::HauteurFenetre, 660);
        EXPECT_EQ(Services::GaucheFenetre, 110);
        EXPECT_EQ(Services::SommetFenetre, 120);
        // Going to another window is not quitting: the unsaved changes stay marked and no question
        // is asked.
        EXPECT_TRUE(Services::Dirty);
        EXPECT_TRUE(questions.isEmpty());
        // Lowered again for the next case, as leaving by a button went through without clearing
        // it.
        Services::NePasQuitter = false;
    }
    // A target that cannot be shown leaves the anagram window open.
    cibleAffichee = false;
    FntrAnagrammes* w = ouvrir();
    w->BtnQuelvine->click();
    EXPECT_TRUE(FntrAnagrammes::exists());
    EXPECT_TRUE(w->isVisible());
}

// Prints straight to a PDF through ImprimerPageAnag(), without the options dialog, so the title
// and the answer setting are placed in Services by hand.
TEST_F(FntrAnagrammesTest, PrintsThePuzzleAndAnswerPages)
{
    FntrAnagrammes* w = ouvrir();
    const QString pdf = testsupport::outputPath(QStringLiteral("anagrammes.pdf"));
    QFile::remove(pdf);
    Printing::setPdfOutput(pdf);
    Services::TitreAnag = QStringLiteral("Anagrammes du jour");
    Services::ImpressionReponses = true;
    w->ImprimerPageAnag();
    // The flag covers the printing itself and must be down again when the call returns.
    EXPECT_FALSE(Services::ImpressionEnCours);
    EXPECT_GT(Services::HauteurImprimee, 0);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(testsupport::pagesDuPdf(pdf), 2);

    const QString page1 = pdfTexte(pdf, 1);
    const QString page2 = pdfTexte(pdf, 2);
    EXPECT_TRUE(page1.contains(QStringLiteral("Anagrammes du jour"))) << page1.toStdString();
    EXPECT_TRUE(page2.contains(QStringLiteral("Anagrammes du jour")));
    EXPECT_TRUE(page1.contains(w->table().cell(2, 0)));
    EXPECT_TRUE(page1.contains(S(u"Végétal ligneux")));
    // pdftotext joins the underscores of the blanks.
    EXPECT_TRUE(page1.contains(QStringLiteral("_____-_____")));
    // The solutions appear on the answer page only.
    EXPECT_FALSE(page1.contains(QStringLiteral("maison")));
    EXPECT_TRUE(page2.contains(QStringLiteral("maison")));
    EXPECT_TRUE(page2.contains(QStringLiteral("porte-avion")));

    // Turns page 1 into a picture, which also shows that the page can be drawn. With -singlefile
    // the name gets no page number, so the file is the base name plus ".png".
    const QString base =
        testsupport::imagesDuPdf(pdf, QStringLiteral("anagrammes-page1"),
                                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                  QStringLiteral("-singlefile")});
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".png")));

    // Without the answer page: one page.
    QFile::remove(pdf);
    Services::ImpressionReponses = false;
    w->ImprimerPageAnag();
    EXPECT_EQ(testsupport::pagesDuPdf(pdf), 1);
}

// A file in a folder that does not exist: nothing is made, and the window
// says why.
TEST_F(FntrAnagrammesTest, PrinterThatCannotOpenPrintsNothing)
{
    FntrAnagrammes* w = ouvrir();
    Printing::setPdfOutput(QStringLiteral("/dossier/inexistant/anagrammes.pdf"));
    questions.clear();
    w->ImprimerPageAnag();
    EXPECT_EQ(questions,
              QStringList{S(u"Le fichier « anagrammes.pdf » n'a pas pu être écrit : le dossier n'existe pas.")});
    // The printing flag must come down after a failed start as well, not only after a finished
    // print.
    EXPECT_FALSE(Services::ImpressionEnCours);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/dossier/inexistant/anagrammes.pdf")));
}

// Saves a picture of the window with one row selected. The test itself checks only that the file
// could be written; the look is left to the eye.
TEST_F(FntrAnagrammesTest, Screenshot)
{
    FntrAnagrammes* w = ouvrir();
    w->ListeAnagrammes->setSelected(2, true);
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(testsupport::outputPath(QStringLiteral("FntrAnagrammes.png"))));
}

}  // namespace
