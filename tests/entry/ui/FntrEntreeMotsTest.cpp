// The word-entry window driven as a user drives it: keys, clicks, selections
// and menu commands, on the offscreen platform.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include "app/Services.h"
#include "app/ui/Images.h"
#include "documents/Routage.h"
#include "entry/EntreeLogique.h"
#include "entry/ui/FntrEntreeMots.h"
#include "entry/ui/Navigation.h"
#include "platform/Random.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/ReponsesDialogues.h"
#include "support/TestSupport.h"

namespace {
// The literals passed here are UTF-8 bytes. Where a letter that is also a hex digit follows an
// escape, the literal is cut in two, as in "\xC3\xA9" "a", because a hex escape would otherwise
// take in that letter.
QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// Each test gets one entry window over state shared by the whole program: the table and flags in
// Services, the request log in Navigation, the clipboard. The base class answers the dialogs:
// bouton picks the button by index, cheminOuvrir and cheminSauver give the file paths, and
// demandes records what was asked.
class EntreeMots : public ::testing::Test, protected testsupport::ReponsesDialogues {
protected:
    EntreeMots() : ReponsesDialogues(0) {}

    void SetUp() override
    {
        // The shared state is reset and the observers and dialog answers are in place before the
        // window is created at the end, so that nothing done while opening meets leftovers of
        // another test or an unanswered dialog.
        testsupport::resetSharedState();
        Services::GaucheFenetre = 40;
        Services::SommetFenetre = 30;
        Navigation::oublierDemandes();
        // The other windows are not opened: the requests are only recorded.
        Navigation::setObservateur([](Navigation::Cible) {});
        // A fixed seed makes the draws taken from this generator the same on each run, so a test
        // with random keys or swaps gives a repeatable result.
        platform::plainRandom().seed(12345);
        repondreAuxDialogues();
        w = FntrEntreeMots::instance();
        QApplication::processEvents();
    }
    // The order matters. The flags are cleared first, because unsaved changes would raise a
    // question and NePasQuitter would hold the window open. The observers and the responder go
    // last, because closing the window can still send a navigation request.
    void TearDown() override
    {
        Services::Dirty = false;
        Services::NePasQuitter = false;
        // Some tests close the window themselves, and instance() would create a new one if none
        // existed, so exists() is asked first.
        if (FntrEntreeMots::exists())
            FntrEntreeMots::instance()->close();
        // A closed window is only destroyed when its deferred delete is delivered. Without this
        // the next test could be handed the old window by instance().
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Dialogs::setResponder({});
        Navigation::setObservateur({});
        Documents::setObservateur({});
    }

    // The text typed (or set) into the field.
    void texte(const QString& t) { w->ChampTexte->setPlainText(t); }
    // A click on a disabled button does nothing, so the state is checked first to give a clear
    // failure. The assertion leaves only this helper; the test goes on. The click lands 8 pixels
    // from the left edge, at mid-height, on the start of the control and not on the empty part of
    // a wide one.
    void clic(QAbstractButton* b)
    {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // Reads the shared table and not the list widget. Column 0 holds the word as typed, 1 its
    // length in two digits, 2 the capitals, 3 the clue, 6 the random sort key, 7 a shuffled
    // anagram and 8 the letters in alphabetical order.
    QStringList colonne(int c) const
    {
        QStringList r;
        for (int i = 0; i < Services::ListeMots().rows(); ++i)
            r << Services::ListeMots().cell(i, c);
        return r;
    }
    int lignes() const { return Services::ListeMots().rows(); }
    // Fills the table with n rows built from distinct words.
    void tableDe(int n)
    {
        // The text is set and then built through the action itself, which works even when a
        // selection has disabled the button. With n from 4 to 400 the puzzle buttons end up open;
        // outside that range they end up closed.
        QStringList l;
        for (int i = 0; i < n; ++i) {
            QString mot = QStringLiteral("mot");
            // Writes i in base 26 with the letters a to z, lowest digit first, so no two rows
            // share a word: 0 gives mota, 26 gives motab and 27 gives motbb. Digits are avoided in
            // the word and kept for the clue.
            for (int k = i; ; k /= 26) {
                mot += QChar(u'a' + k % 26);
                if (k < 26)
                    break;
            }
            l << mot + QStringLiteral(" --> d\u00e9finition ") + QString::number(i);
        }
        texte(l.join(QLatin1Char('\n')));
        w->BtnRecopier_Action();
    }
    void selectionner(std::initializer_list<int> rangs)
    {
        // setSelected() adds to the selection, so it is emptied first and the rows given are the
        // only ones selected at the end.
        w->ListeMots->setListIndex(-1);
        for (int r : rangs)
            w->ListeMots->setSelected(r, true);
    }
    bool actif(const char* item)
    {
        // The menu states are computed on demand. Without this call isEnabled() would give the
        // state left by the last update.
        w->updateMenus();
        return w->menuItem(QString::fromLatin1(item))->isEnabled();
    }
    // Enabled states of the controls, by name.
    QString etats(std::initializer_list<QWidget*> controles)
    {
        // One character per control, in the order given, so that a single comparison checks a
        // whole group and a failure shows which control differs.
        QString s;
        for (QWidget* c : controles)
            s += c->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // The order is Quelvine, crossword, mystery word, anagrams. The tests expect 1111 or 0000,
    // since the rules open and close the four buttons together.
    QString puzzles() { return etats({w->BtnQuelvine, w->BtnMotCroise, w->BtnMotMystere, w->BtnAnagrammes}); }
    QString tri()
    {
        return etats({w->GroupBox1, w->BtnAlpha, w->BtnAlphaInv, w->BtnHasard, w->BtnLong, w->BtnLongInv});
    }

    // The window deletes itself after it is closed, so this pointer is no longer valid from then
    // on. A test that goes on after a close must take instance() again.
    FntrEntreeMots* w = nullptr;
};

// Left, top, width and height in pixels, for a content area of 1000 by 750. The name is the object
// name by which the control is looked up.
struct Place {
    const char* nom;
    int x, y, l, h;
};
// Design geometry of the 26 controls, in the window's content.
const Place kPlaces[] = {
    {"ChampTexte", 20, 44, 288, 594},     {"ListeMots", 450, 44, 530, 653},     {"ChampNbMots", 450, 704, 54, 22},
    {"ChampNbMotsTexte", 240, 658, 53, 18}, {"BtnQuelvine", 80, 688, 48, 48},   {"BtnMotCroise", 140, 688, 48, 48},
    {"BtnMotMystere", 200, 688, 48, 48},  {"BtnEgal", 320, 288, 118, 20},       {"GroupBox1", 320, 511, 118, 186},
    {"BtnAlpha", 326, 536, 80, 20},       {"BtnAlphaInv", 326, 568, 80, 20},    {"BtnLong", 326, 600, 101, 20},
    {"BtnLongInv", 326, 632, 101, 20},    {"BtnHasard", 326, 664, 101, 20},     {"BtnSupprimer", 320, 224, 118, 20},
    {"BtnInverser", 20, 656, 90, 20},     {"BtnBrasser", 122, 656, 90, 20},     {"StaticText1", 20, 14, 288, 18},
    {"StaticText2", 450, 13, 106, 20},    {"BtnRecopier", 320, 160, 118, 20},   {"BtnExtraire", 320, 192, 118, 20},
    {"Canvas1", 358, 20, 43, 133},        {"BtnAnagrammes", 260, 688, 48, 48},  {"MenuDefinitions", 779, 12, 201, 20},
    {"BtnMelanger1", 320, 256, 118, 20},  {"BevelButton1", 20, 688, 48, 48},
};

// Maps the corner through the parents up to the content area, so a control nested in another one
// is still measured from the same origin. An unknown name gives an empty rectangle, which then
// fails the comparison instead of crashing the test.
QRect dansContenu(FntrEntreeMots* w, const char* nom)
{
    auto* c = w->findChild<QWidget*>(QString::fromLatin1(nom));
    if (!c)
        return {};
    return QRect(c->mapTo(w->contenu(), QPoint(0, 0)), c->size());
}
}  // namespace

// --- The form ----------------------------------------------------------------

TEST_F(EntreeMots, FormPlacesTheTwentySixControls)
{
    // The content area at the design size.
    w->resize(1000, 750 + w->menuBar()->height());
    // The resize reaches the content area and its controls through events, so they are processed
    // before anything is measured.
    QApplication::processEvents();
    ASSERT_EQ(w->contenu()->size(), QSize(1000, 750));
    for (const Place& p : kPlaces) {
        const QRect r = dansContenu(w, p.nom);
        // The two counts are as wide as a large count needs, from the edge
        // they are aligned to.
        if (qstrcmp(p.nom, "ChampNbMots") == 0) {
            // This count keeps its top left corner and may grow to the right, so 54 pixels is only
            // the least width.
            EXPECT_EQ(r.topLeft(), QPoint(p.x, p.y));
            EXPECT_GE(r.width(), p.l);
            EXPECT_EQ(r.height(), p.h);
        } else if (qstrcmp(p.nom, "ChampNbMotsTexte") == 0) {
            // QRect::right() is the last pixel inside the rectangle, hence the minus one: 240 + 53
            // - 1 = 292. This count keeps its right edge and grows to the left.
            EXPECT_EQ(r.right(), p.x + p.l - 1);
            EXPECT_EQ(r.top(), p.y);
            EXPECT_GE(r.width(), p.l);
            // Growing to the left, the count must stop short of the random swap button, whose last
            // pixel column is 122 + 90 - 1 = 211.
            EXPECT_GT(r.left(), dansContenu(w, "BtnBrasser").right());
            EXPECT_EQ(r.height(), p.h);
        } else {
            EXPECT_EQ(r, QRect(p.x, p.y, p.l, p.h)) << p.nom;
        }
    }
    // Guards the table itself: a control dropped from it would otherwise simply go unchecked.
    EXPECT_EQ(std::size(kPlaces), 26u);
    // The smallest content area, the menu bar above it.
    EXPECT_EQ(w->minimumSize(), QSize(800, 600 + w->menuBar()->height()));
    // A window that has only been opened carries no title. Starting a new list is what sets "Sans
    // titre".
    EXPECT_TRUE(w->windowTitle().isEmpty());
}

TEST_F(EntreeMots, FormInitialStatesCaptionsAndTooltips)
{
    // Enabled on a new window: the text field, the table, the four labels,
    // the canvas and the entry window's own button; everything else disabled.
    for (QWidget* c : {static_cast<QWidget*>(w->ChampTexte), static_cast<QWidget*>(w->ListeMots),
                       static_cast<QWidget*>(w->ChampNbMots), static_cast<QWidget*>(w->ChampNbMotsTexte),
                       static_cast<QWidget*>(w->StaticText1), static_cast<QWidget*>(w->StaticText2),
                       static_cast<QWidget*>(w->Canvas1), static_cast<QWidget*>(w->BevelButton1)})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    for (QWidget* c : {static_cast<QWidget*>(w->BtnQuelvine), static_cast<QWidget*>(w->BtnMotCroise),
                       static_cast<QWidget*>(w->BtnMotMystere), static_cast<QWidget*>(w->BtnEgal),
                       static_cast<QWidget*>(w->GroupBox1), static_cast<QWidget*>(w->BtnAlpha),
                       static_cast<QWidget*>(w->BtnAlphaInv), static_cast<QWidget*>(w->BtnLong),
                       static_cast<QWidget*>(w->BtnLongInv), static_cast<QWidget*>(w->BtnHasard),
                       static_cast<QWidget*>(w->BtnSupprimer), static_cast<QWidget*>(w->BtnInverser),
                       static_cast<QWidget*>(w->BtnBrasser), static_cast<QWidget*>(w->BtnRecopier),
                       static_cast<QWidget*>(w->BtnExtraire), static_cast<QWidget*>(w->BtnAnagrammes),
                       static_cast<QWidget*>(w->MenuDefinitions), static_cast<QWidget*>(w->BtnMelanger1)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w->BtnAnagrammes->isHidden());
    EXPECT_TRUE(w->BevelButton1->isVisible());
    // Enabling the anagram button does not show it.
    w->BtnAnagrammes->setEnabled(true);
    EXPECT_TRUE(w->BtnAnagrammes->isHidden());

    // Long to short is the sort of a new window. Building the table selects it again, and this
    // runs a sort only if another choice was checked before.
    EXPECT_TRUE(w->BtnLong->isChecked());
    for (auto* r : {w->BtnAlpha, w->BtnAlphaInv, w->BtnLongInv, w->BtnHasard})
        EXPECT_FALSE(r->isChecked());

    struct Texte {
        QWidget* c;
        const char* texte;
    } textes[] = {
        {w->BtnEgal, "<- Copier"},   {w->BtnAlpha, "A-Z"},           {w->BtnAlphaInv, "Z-A"},
        {w->BtnLong, "Long-court"},  {w->BtnLongInv, "Court-long"},  {w->BtnHasard, "Hasard"},
        {w->BtnSupprimer, "Supprimer"}, {w->BtnInverser, "Echanger"}, {w->BtnBrasser, "Ech. al\xC3\xA9" "a"},
        {w->BtnRecopier, "Recopier"}, {w->BtnExtraire, "Extraire"},   {w->BtnMelanger1, "M\xC3\xA9langer"},
    };
    for (const auto& t : textes)
        EXPECT_EQ(qobject_cast<QAbstractButton*>(t.c)->text(), S(t.texte)) << t.texte;
    EXPECT_EQ(w->GroupBox1->title(), S("Tri"));
    EXPECT_EQ(w->StaticText1->text(), S("Texte ou mots \xC3\xA0 placer"));
    EXPECT_EQ(w->StaticText2->text(), S("Mots \xC3\xA0 placer"));
    EXPECT_EQ(w->ChampNbMots->text(), QString());
    EXPECT_EQ(w->ChampNbMotsTexte->text(), QString());
    // The three entries stand for table columns 3, 7 and 8, in that order. The first is current,
    // so ColonneDefinitions starts at 3.
    ASSERT_EQ(w->MenuDefinitions->count(), 3);
    EXPECT_EQ(w->MenuDefinitions->itemText(0), S("D\xC3\xA9" "finitions"));
    EXPECT_EQ(w->MenuDefinitions->itemText(1), S("Anagrammes al\xC3\xA9" "atoires"));
    EXPECT_EQ(w->MenuDefinitions->itemText(2), S("Anagrammes alphab\xC3\xA9tiques"));
    EXPECT_EQ(w->MenuDefinitions->currentIndex(), 0);
    EXPECT_EQ(Services::ColonneDefinitions, 3);

    EXPECT_TRUE(w->ChampTexte->toolTip().startsWith(S("Compl\xC3\xA9tez ce champ\n")));
    EXPECT_EQ(w->ListeMots->toolTip(), S("Les mots retenus dans l'ordre o\xC3\xB9 ils seront utilis\xC3\xA9s dans les grilles"));
    EXPECT_EQ(w->BtnQuelvine->toolTip(), S("Cr\xC3\xA9" "ation d'un Quelvine"));
    EXPECT_EQ(w->BtnMotCroise->toolTip(), S("Cr\xC3\xA9" "ation de Mots Crois\xC3\xA9s"));
    EXPECT_EQ(w->BtnMotMystere->toolTip(), S("Cr\xC3\xA9" "ation d'un Mot Myst\xC3\xA8re"));
    EXPECT_EQ(w->BtnAnagrammes->toolTip(), S("Cr\xC3\xA9" "ation d'anagrammes"));
    // For these controls only the presence of a tooltip is fixed, not its wording, so the texts
    // can be reworded without touching the test.
    EXPECT_FALSE(w->BtnExtraire->toolTip().isEmpty());
    EXPECT_FALSE(w->MenuDefinitions->toolTip().isEmpty());
    EXPECT_FALSE(w->BtnRecopier->toolTip().isEmpty());
    EXPECT_FALSE(w->BtnEgal->toolTip().isEmpty());
    EXPECT_FALSE(w->GroupBox1->toolTip().isEmpty());
    EXPECT_TRUE(w->BtnAlpha->toolTip().isEmpty());
    EXPECT_TRUE(w->BtnMelanger1->toolTip().isEmpty());
}

TEST_F(EntreeMots, FormFontsColoursAndPictures)
{
    // pixelSize() gives -1 for a font set in points, so these lines also require that the sizes
    // are set in pixels and do not vary with the screen's resolution.
    EXPECT_EQ(w->ChampTexte->font().pixelSize(), 12);
    EXPECT_EQ(w->ListeMots->font().pixelSize(), 12);
    EXPECT_EQ(w->ChampNbMots->font().pixelSize(), 10);
    EXPECT_EQ(w->ChampNbMotsTexte->font().pixelSize(), 10);
    EXPECT_EQ(w->BtnEgal->font().pixelSize(), 12);
    EXPECT_EQ(w->ChampTexte->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(w->ChampTexte->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(w->BtnQuelvine->palette().color(QPalette::Button), QColor(254, 247, 201));
    EXPECT_EQ(w->BtnMotCroise->palette().color(QPalette::Button), QColor(254, 247, 201));
    EXPECT_EQ(w->BtnAnagrammes->palette().color(QPalette::Button), QColor(254, 247, 201));
    EXPECT_EQ(w->BtnMotMystere->palette().color(QPalette::Button), QColor(254, 234, 15));
    // The alignment is a set of flags that may also hold a vertical part, so the horizontal flag
    // is tested with a mask and not by equality.
    EXPECT_TRUE(w->ChampNbMotsTexte->alignment() & Qt::AlignRight);
    EXPECT_TRUE(w->StaticText1->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(w->ChampTexte->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(w->ListeMots->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(w->ListeMots->dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_TRUE(w->ListeMots->isHeaderHidden());
    // Without a focus policy these buttons leave the keyboard focus where it was when they are
    // clicked.
    for (auto* b : {w->BtnQuelvine, w->BtnMotCroise, w->BtnMotMystere, w->BtnAnagrammes, w->BevelButton1})
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(w->BtnAnagrammes->icon().isNull());
    // The navigation icons and the logo.
    for (auto* b : {w->BevelButton1, w->BtnQuelvine, w->BtnMotCroise, w->BtnMotMystere})
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    // Two null pictures would compare as equal, so the next line makes sure that a picture was
    // really loaded.
    EXPECT_EQ(w->Canvas1->fond(), Images::Logo3V1());
    EXPECT_FALSE(w->Canvas1->fond().isNull());

    // The entry window's own button stays pressed and does nothing.
    EXPECT_TRUE(w->BevelButton1->isChecked());
    // An ordinary checkable button would be released by this click. Here it must stay checked and
    // send no navigation request.
    QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
    EXPECT_TRUE(w->BevelButton1->isChecked());
    EXPECT_EQ(Navigation::nombreDeDemandes(), 0);
}

TEST_F(EntreeMots, ResizingKeepsTheAnchors)
{
    // The reference is measured on the window and not taken from kPlaces, because the two counts
    // may be wider than their design size.
    w->redimensionnerContenu(1000, 750);
    QApplication::processEvents();
    std::map<std::string, QRect> avant;
    for (const Place& p : kPlaces)
        avant[p.nom] = dansContenu(w, p.nom);
    // The content grows by 200 in width and 150 in height. The expected moves below are made of
    // these two numbers.
    w->redimensionnerContenu(1200, 900);
    QApplication::processEvents();
    // Outside an activation, the window's own resize stores the new content size in the shared
    // rectangle, which the other windows use too.
    EXPECT_EQ(Services::LargeurFenetre, 1200);
    EXPECT_EQ(Services::HauteurFenetre, 900);
    // Measures again at each call, so the same lambda serves after the second resize as well.
    auto apres = [&](const char* n) { return dansContenu(w, n); };
    // adjusted() moves only the right and bottom edges, so the table grows from 530 by 653 to 730
    // by 803 with its corner in place. translated(), used below, moves a control without changing
    // its size.
    EXPECT_EQ(apres("ListeMots"), avant["ListeMots"].adjusted(0, 0, 200, 150));
    EXPECT_EQ(apres("ChampTexte"), avant["ChampTexte"].adjusted(0, 0, 0, 150));
    EXPECT_EQ(apres("MenuDefinitions"), avant["MenuDefinitions"].translated(200, 0));
    for (const char* bas : {"ChampNbMots", "ChampNbMotsTexte", "BtnQuelvine", "BtnMotCroise", "BtnMotMystere",
                            "BtnAnagrammes", "BevelButton1", "GroupBox1", "BtnAlpha", "BtnAlphaInv", "BtnLong",
                            "BtnLongInv", "BtnHasard", "BtnInverser", "BtnBrasser"})
        EXPECT_EQ(apres(bas), avant[bas].translated(0, 150)) << bas;
    for (const char* fixe : {"BtnEgal", "BtnSupprimer", "BtnRecopier", "BtnExtraire", "BtnMelanger1", "StaticText1",
                             "StaticText2", "Canvas1"})
        EXPECT_EQ(apres(fixe), avant[fixe]) << fixe;

    // The minimum size: the table shrinks both ways, the pop-up follows the right edge.
    w->resize(500, 400);
    // The request of 500 by 400 is held at the minimum, a content area of 800 by 600. Against the
    // reference of 1000 by 750 that is -200 and -150.
    QApplication::processEvents();
    EXPECT_EQ(w->contenu()->size(), QSize(800, 600));
    EXPECT_EQ(apres("ListeMots"), avant["ListeMots"].adjusted(0, 0, -200, -150));
    EXPECT_EQ(apres("MenuDefinitions"), avant["MenuDefinitions"].translated(-200, 0));
    EXPECT_EQ(apres("BtnQuelvine"), avant["BtnQuelvine"].translated(0, -150));
}

TEST_F(EntreeMots, SharedRectangleIsAppliedOnActivationWithoutBeingOverwritten)
{
    EXPECT_EQ(w->contenu()->size(), QSize(1000, 750));
    // The four values are changed behind the window's back, as another window would do, and
    // Activate() must take them over. If the resulting move and resize events were stored, an
    // intermediate rectangle could replace them.
    Services::LargeurFenetre = 1100;
    Services::HauteurFenetre = 820;
    Services::GaucheFenetre = 60;
    Services::SommetFenetre = 70;
    w->Activate();
    EXPECT_EQ(w->tailleContenu(), QSize(1100, 820));
    EXPECT_EQ(w->geometry().topLeft(), QPoint(60, 70));
    EXPECT_EQ(Services::LargeurFenetre, 1100);
    EXPECT_EQ(Services::GaucheFenetre, 60);
    EXPECT_FALSE(Services::PremiereOuvertureFenetre);
    EXPECT_TRUE(Services::BoutonFermeturePresse);
    // While the rectangle is being applied, the window's own events store nothing.
    Services::PremiereOuvertureFenetre = true;
    // With the flag raised by hand, the resize to 900 by 700 must leave the shared width at 1100.
    w->resize(900, 700);
    EXPECT_EQ(Services::LargeurFenetre, 1100);
    // Activate() lowers this flag when it has finished. As the test raised it by hand, it must
    // lower it too.
    Services::PremiereOuvertureFenetre = false;
}

TEST_F(EntreeMots, OpenEmptiesUndoAndFocusesTheField)
{
    EXPECT_FALSE(w->annulationPossible());
    EXPECT_TRUE(w->ChampTexte->hasFocus());
    EXPECT_TRUE(w->TabulateursVisibles);
    EXPECT_TRUE(Services::BoutonFermeturePresse);
    EXPECT_TRUE(w->isVisible());
}

// --- The text field ------------------------------------------------------------

TEST_F(EntreeMots, TypingWithTabInsertsTheSeparator)
{
    // The keys go to the field as a user would type them, so the Tab handling and the text change
    // rules run together. Setting the text in one go would skip the first.
    w->ChampTexte->setFocus();
    QTest::keyClicks(w->ChampTexte, QStringLiteral("chat"));
    QTest::keyClick(w->ChampTexte, Qt::Key_Tab);
    // The cursor stands after the inserted separator: four letters of chat plus the five
    // characters of " --> ". The Tab was used by the field, so the focus did not move to the next
    // control.
    EXPECT_EQ(w->ChampTexte->textCursor().position(), 9);
    EXPECT_TRUE(w->ChampTexte->hasFocus());
    QTest::keyClicks(w->ChampTexte, QStringLiteral("animal"));
    EXPECT_EQ(w->texte(), S("chat --> animal"));
    // The label uses the singular for one line while typing. The Return further down makes it two
    // lines at once.
    EXPECT_EQ(w->ChampNbMotsTexte->text(), S("1 ligne"));
    EXPECT_TRUE(w->BtnRecopier->isEnabled());
    EXPECT_TRUE(w->BtnBrasser->isEnabled());
    EXPECT_TRUE(w->BtnInverser->isEnabled());
    EXPECT_TRUE(Services::Dirty);
    QTest::keyClick(w->ChampTexte, Qt::Key_Return);
    QTest::keyClicks(w->ChampTexte, QStringLiteral("chien"));
    EXPECT_EQ(w->ChampNbMotsTexte->text(), S("2 lignes"));
}

TEST_F(EntreeMots, TabBeforeASelectionKeepsTheSelectedText)
{
    texte(S("le chat dort"));
    QTextCursor c = w->ChampTexte->textCursor();
    // Selects characters 3 to 6, the word chat. textCursor() gives a copy, so it has to be set
    // back on the field to take effect.
    c.setPosition(3);
    c.setPosition(7, QTextCursor::KeepAnchor);
    w->ChampTexte->setTextCursor(c);
    QTest::keyClick(w->ChampTexte, Qt::Key_Tab);
    // The separator goes in at the start of the selection and brings its own space, hence two
    // spaces after "le". A plain insertion would have replaced chat.
    EXPECT_EQ(w->texte(), S("le  --> chat dort"));
    EXPECT_FALSE(w->ChampTexte->textCursor().hasSelection());
}

TEST_F(EntreeMots, TabInAnEmptyField)
{
    QTest::keyClick(w->ChampTexte, Qt::Key_Tab);
    EXPECT_EQ(w->texte(), S(" --> "));
    EXPECT_EQ(w->ChampTexte->textCursor().position(), 5);
    // The separator alone is five characters, enough for the first three buttons. The two swap
    // buttons stay off because no word stands before it.
    EXPECT_EQ(etats({w->BtnRecopier, w->BtnExtraire, w->BtnEgal, w->BtnBrasser, w->BtnInverser}), S("11100"));
}

TEST_F(EntreeMots, TextChangeRules)
{
    // The cases run in order on one window and each starts from the state left by the one before,
    // so their order matters. A text of four characters or more enables the first three buttons.
    // The swap buttons also need at least three characters before the first separator: "abc --> x"
    // has them, "ab --> x" does not, and a longer word on the second line does not help. The label
    // counts line feeds plus one.
    struct Cas {
        const char* texte;
        const char* boutons;  // Recopier, Extraire, Egal, Brasser, Inverser
        const char* etiquette;
    } cas[] = {
        {"abc", "00000", ""},  // fewer than 4 characters: nothing changes
        {"ab --> x", "11100", "1 ligne"},
        {"abc --> x", "11111", "1 ligne"},
        {"ab --> x\nabcd --> y", "11100", "2 lignes"},
        {"un mot\n", "11100", "2 lignes"},
        {"abc", "11100", "2 lignes"},  // deleting down to 3 characters keeps the last state
    };
    for (const auto& c : cas) {
        texte(S(c.texte));
        EXPECT_EQ(etats({w->BtnRecopier, w->BtnExtraire, w->BtnEgal, w->BtnBrasser, w->BtnInverser}), S(c.boutons))
            << c.texte;
        EXPECT_EQ(w->ChampNbMotsTexte->text(), S(c.etiquette)) << c.texte;
    }
}

TEST_F(EntreeMots, TypingMarksChangesOnTheFirstRunToo)
{
    // The second pass types after the text of the first. The flag is lowered before each pass, so
    // each one has to raise it again by itself.
    for (const bool premier : {true, false}) {
        Services::PremierDemarrage = premier;
        Services::Dirty = false;
        QTest::keyClicks(w->ChampTexte, QStringLiteral("bonjour"));
        EXPECT_TRUE(w->BtnRecopier->isEnabled());
        EXPECT_TRUE(Services::Dirty) << premier;
    }
}

TEST_F(EntreeMots, PasteReplacesTheWholeText)
{
    texte(S("ancien texte"));
    Clipboard::setText(S("chat\tanimal\r\nchien\tami"));
    // With the cursor at the end, a paste that only inserted would leave "ancien texte" in front,
    // so the comparison shows a true replacement. Tabs become separators and CR LF becomes a line
    // feed.
    w->ChampTexte->moveCursor(QTextCursor::End);
    QTest::keyClick(w->ChampTexte, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->texte(), S("chat --> animal\nchien --> ami"));

    // Lines ending with CR alone; the table holding the focus.
    Clipboard::setText(S("un\rdeux\rtrois"));
    // The paste command writes to the text field whichever control has the focus.
    w->ListeMots->setFocus();
    EXPECT_TRUE(w->chooseMenu(QStringLiteral("EditionColler")));
    EXPECT_EQ(w->texte(), S("un\ndeux\ntrois"));

    // Shift+Insert and every other paste of the field go the same way.
    Clipboard::setText(S("a\tb"));
    w->ChampTexte->setFocus();
    QTest::keyClick(w->ChampTexte, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w->texte(), S("a --> b"));

    // A clipboard without text changes nothing.
    Clipboard::setText(QString());
    // With an empty clipboard the command is still treated as handled, and the text is kept and
    // not wiped.
    EXPECT_TRUE(w->EditionColler_Action());
    EXPECT_EQ(w->texte(), S("a --> b"));
}

TEST_F(EntreeMots, ContextMenuUndoAndPasteRunTheWindowsCommands)
{
    // Opens the field's context menu through a real event and gives back the action with that
    // object name, which does not depend on the displayed language. The result is null when no
    // menu opened or the action is absent, so the callers assert it before use.
    auto menuContextuel = [this](const char* nom) -> QAction* {
        const QPoint p(5, 5);
        QContextMenuEvent ev(QContextMenuEvent::Mouse, p, w->ChampTexte->viewport()->mapToGlobal(p));
        QApplication::sendEvent(w->ChampTexte->viewport(), &ev);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == QString::fromLatin1(nom))
                return a;
        return nullptr;
    };
    // Triggering an action from code does not close its menu. The menu is closed by hand, or it
    // would still be the active one at the next opening.
    auto fermer = [] {
        if (QWidget* p = QApplication::activePopupWidget())
            p->close();
    };
    texte(S("ancien texte"));
    Clipboard::setText(S("x\ty"));
    // Qt's own paste action would insert at the cursor. Here it must run the window's command,
    // which replaces the text and turns the tab into a separator.
    QAction* coller = menuContextuel("edit-paste");
    ASSERT_TRUE(coller);
    coller->trigger();
    fermer();
    EXPECT_EQ(w->texte(), S("x --> y"));

    // The text the paste replaced can be taken back.
    QAction* annuler = menuContextuel("edit-undo");
    ASSERT_TRUE(annuler);
    EXPECT_TRUE(annuler->isEnabled());
    annuler->trigger();
    fermer();
    EXPECT_EQ(w->texte(), S("ancien texte"));
    // The menu is opened again, because the state of the undo action belongs to the menu as it was
    // built: one paste was taken back and nothing is left.
    annuler = menuContextuel("edit-undo");
    ASSERT_TRUE(annuler);
    EXPECT_FALSE(annuler->isEnabled());
    fermer();
    texte(S("chat --> animal\nchien --> ami"));
    w->BtnInverser_Action();
    annuler = menuContextuel("edit-undo");
    ASSERT_TRUE(annuler);
    EXPECT_TRUE(annuler->isEnabled());
    annuler->trigger();
    fermer();
    EXPECT_EQ(w->texte(), S("chat --> animal\nchien --> ami"));
    EXPECT_FALSE(w->annulationPossible());
}

TEST_F(EntreeMots, TypingIsUndoneThroughTheWindowsUndo)
{
    // Ctrl+Z reaches the window's Annuler, which takes the typing back; the
    // redo key has no command behind it and changes nothing.
    QTest::keyClicks(w->ChampTexte, QStringLiteral("abcdef"));
    // The six letters were typed in one run, and Qt joins such a run into one undo step. A single
    // Ctrl+Z therefore empties the field and leaves nothing further to undo.
    EXPECT_TRUE(actif("EditUndo"));
    QTest::keyClick(w->ChampTexte, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->texte(), QString());
    QTest::keyClick(w->ChampTexte, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->texte(), QString());
    EXPECT_FALSE(actif("EditUndo"));
}

// --- Building the table --------------------------------------------------------

TEST_F(EntreeMots, RecopierBuildsOneRowPerLine)
{
    // Four lines give two rows: the empty line and the two-letter word are left out. The rows come
    // out longest first, cheval with 6 letters before chat with 4, and a line without separator
    // takes the word itself as its clue.
    texte(S("chat --> animal\n\nab\ncheval"));
    clic(w->BtnRecopier);
    EXPECT_EQ(colonne(0), (QStringList{S("cheval"), S("chat")}));
    EXPECT_EQ(colonne(3), (QStringList{S("cheval"), S("animal")}));
    EXPECT_EQ(colonne(1), (QStringList{S("06"), S("04")}));
    EXPECT_EQ(colonne(2), (QStringList{S("CHEVAL"), S("CHAT")}));
    EXPECT_EQ(colonne(8), (QStringList{S("acehlv"), S("acht")}));
    EXPECT_EQ(colonne(6), (QStringList{QString(), QString()}));
    // The anagrams are drawn at random, so only their length is checked: 6 for the first row and 4
    // for the other.
    for (const QString& a : colonne(7))
        EXPECT_EQ(a.size(), a == colonne(7).first() ? 6 : 4);
    EXPECT_EQ(w->ChampNbMots->text(), S("2 mots"));
    // Four lines of text open the puzzle buttons (a table that is not empty).
    EXPECT_EQ(puzzles(), S("1111"));
    EXPECT_TRUE(w->BtnEgal->isEnabled());
    EXPECT_TRUE(w->MenuDefinitions->isEnabled());
    EXPECT_EQ(tri(), S("111111"));
    EXPECT_TRUE(w->BtnLong->isChecked());
    EXPECT_TRUE(Services::Dirty);
    EXPECT_EQ(w->texte(), S("chat --> animal\n\nab\ncheval"));
}

TEST_F(EntreeMots, RecopierGateCountsTextLines)
{
    struct Cas {
        int lignes;
        const char* puzzles;
        bool menu;
    } cas[] = {{3, "0000", false}, {4, "1111", true}, {400, "1111", true}, {401, "0000", false}};
    // The puzzle buttons open from 4 to 400 lines of text. The same window goes through the four
    // cases, so the buttons are seen both to open and to close again. The words repeat after 20
    // lines and still give one row per line: this command keeps duplicates.
    for (const auto& c : cas) {
        QStringList l;
        for (int i = 0; i < c.lignes; ++i)
            l << QStringLiteral("mot") + QString(i % 20 + 1, QLatin1Char('x'));
        texte(l.join(QLatin1Char('\n')));
        w->BtnRecopier_Action();
        EXPECT_EQ(lignes(), c.lignes);
        EXPECT_EQ(puzzles(), S(c.puzzles)) << c.lignes;
        EXPECT_EQ(w->MenuDefinitions->isEnabled(), c.menu) << c.lignes;
        // Copying back does not depend on this gate: it is enabled for 3 lines and for 401 as
        // well.
        EXPECT_TRUE(w->BtnEgal->isEnabled()) << c.lignes;
        EXPECT_EQ(w->ChampNbMots->text(), QString::number(c.lignes) + S(" mots"));
    }
}

TEST_F(EntreeMots, RecopierWithAlreadySelectedLongKeepsFlagsOutsideTheGate)
{
    // Three lines stay under the gate of four, and the long to short choice is already checked. So
    // neither the gate nor a sort touches the two flags. They are set after the text, because
    // setting a text marks a change itself.
    texte(S("chat\nchien\ncheval"));
    Services::Dirty = false;
    Services::RetourJeuPossible = true;
    w->RecopierChampTexte();
    EXPECT_EQ(lignes(), 3);
    EXPECT_FALSE(Services::Dirty);
    EXPECT_TRUE(Services::RetourJeuPossible);

    // From "Hasard", selecting "Long-court" runs its sort and marks the change.
    w->BtnHasard->setChecked(true);
    Services::Dirty = false;
    Services::RetourJeuPossible = true;
    w->RecopierChampTexte();
    EXPECT_TRUE(w->BtnLong->isChecked());
    // Selecting long to short again is a real change of choice this time, so its sort runs: 6, 5
    // and 4 letters. It is this sort that marks the change and gives up the return to the game.
    EXPECT_EQ(colonne(0), (QStringList{S("cheval"), S("chien"), S("chat")}));
    EXPECT_TRUE(Services::Dirty);
    EXPECT_FALSE(Services::RetourJeuPossible);
}

TEST_F(EntreeMots, RecopierOnAnEmptyTextKeepsTheTable)
{
    texte(S("alpha\nbeta\ngamma\ndelta\nepsilon"));
    w->BtnRecopier_Action();
    ASSERT_EQ(lignes(), 5);
    w->NouveauFichier();  // disables the sort group and the copy-back button
    tableDe(5);
    texte(QString());
    w->NouveauFichier();
    texte(QString());
    // Puts one recognisable row into the shared table directly, without the window's commands, so
    // that the label and the row can only have survived if the command left them alone.
    Services::ListeMots().setAllRows({{"garde", "05", "GARDE"}});
    w->ChampNbMots->setText(S("1 mots"));
    w->BtnRecopier_Action();
    // An empty text is not treated as an empty list: the rows and the count stay, and only the
    // buttons are updated.
    EXPECT_EQ(lignes(), 1);
    EXPECT_EQ(w->ChampNbMots->text(), S("1 mots"));
    EXPECT_EQ(puzzles(), S("0000"));
    // The action still enables the sort group and the copy-back button.
    EXPECT_EQ(tri(), S("111111"));
    EXPECT_TRUE(w->BtnEgal->isEnabled());
}

TEST_F(EntreeMots, NoPuzzleFromAnEmptyTable)
{
    // Four lines would satisfy the line count, but each word has only two letters and gives no
    // row. The row count has to be looked at as well, or an empty table would open the puzzles.
    texte(S("ab\ncd\nef\ngh"));
    w->BtnRecopier_Action();
    EXPECT_EQ(lignes(), 0);
    EXPECT_EQ(w->ChampNbMots->text(), S("0 mots"));
    EXPECT_EQ(puzzles(), S("0000"));
    EXPECT_TRUE(Services::Dirty);
    // Even a button enabled by some other rule opens nothing.
    w->BtnQuelvine->setEnabled(true);
    // The actions are called directly, which bypasses the disabled state. Each has to check the
    // empty table itself before it stores a count, hides the window or sends a request.
    w->BtnQuelvine_Action();
    w->BtnAnagrammes_Action();
    EXPECT_EQ(Navigation::nombreDeDemandes(), 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Services::NbMotsEntree, 0);
}

TEST_F(EntreeMots, ExtraireCleansProse)
{
    texte(S("Le chat, le chat et la souris.\nUn porte-monnaie vide ; l'avion vole 12 fois."));
    clic(w->BtnExtraire);
    // Extraction takes single words out of prose. Punctuation and numbers go, the elided article
    // is cut from avion, the hyphen in porte-monnaie is kept, and chat, found twice, gives one
    // row.
    QStringList mots = colonne(0);
    EXPECT_TRUE(mots.contains(S("chat")));
    EXPECT_TRUE(mots.contains(S("porte-monnaie")));
    EXPECT_TRUE(mots.contains(S("avion")));
    EXPECT_FALSE(mots.contains(S("12")));
    EXPECT_EQ(mots.count(S("chat")), 1);
    // There is no separator to read here, so each word serves as its own clue.
    EXPECT_EQ(colonne(0), colonne(3));
    EXPECT_EQ(colonne(0).first(), S("porte-monnaie"));
    EXPECT_EQ(w->ChampNbMots->text(), QString::number(mots.size()) + S(" mots"));
    EXPECT_EQ(w->texte(), S("Le chat, le chat et la souris.\nUn porte-monnaie vide ; l'avion vole 12 fois."));
}

TEST_F(EntreeMots, ExtraireGateLeavesTheCluePopUpAlone)
{
    texte(S("chat chien cheval\nchat"));
    // The pop-up is enabled by hand to show that extraction leaves it as it is. Recopier, in
    // contrast, disables it when the text has fewer than four lines.
    w->MenuDefinitions->setEnabled(true);
    Services::Dirty = false;
    w->BtnExtraire_Action();
    // Four words are found but chat comes twice, so three rows remain. That is one too few for the
    // puzzle buttons, and the change is not marked.
    EXPECT_EQ(lignes(), 3);
    EXPECT_EQ(puzzles(), S("0000"));
    EXPECT_TRUE(w->MenuDefinitions->isEnabled());
    EXPECT_TRUE(w->BtnEgal->isEnabled());
    EXPECT_EQ(tri(), S("111111"));
    EXPECT_FALSE(Services::Dirty);

    texte(S("chat chien cheval lapin"));
    w->BtnExtraire_Action();
    // The text is a single line, yet the buttons open: extraction counts the words it kept, four
    // here, where Recopier counts lines of text.
    EXPECT_EQ(puzzles(), S("1111"));
    EXPECT_TRUE(Services::Dirty);

    // Nothing left after cleaning: the table stays.
    texte(S("a b, 12 ; de la"));
    w->BtnExtraire_Action();
    // As with an empty text in Recopier, a result without words does not replace the table. The
    // four rows of the step before are still there.
    EXPECT_EQ(lignes(), 4);
    EXPECT_EQ(w->ChampNbMots->text(), S("4 mots"));
}

// --- Selection and cell rules --------------------------------------------------

TEST_F(EntreeMots, SelectionRules)
{
    // Two rules are crossed here. The row count alone, four or more, decides the sort group, the
    // puzzle buttons and the pop-up. The presence of a selection decides the others: Supprimer is
    // on with one, and Recopier, Extraire and Egal are on without one.
    struct Cas {
        int lignes;
        bool selection;
        const char* groupe;     // sort group, puzzle buttons, MenuDefinitions
        const char* edition;    // Supprimer, Recopier, Extraire, Egal
    } cas[] = {{4, true, "1", "1000"}, {3, true, "0", "1000"}, {2, false, "0", "0111"}, {4, false, "1", "0111"}};
    for (const auto& c : cas) {
        tableDe(c.lignes);
        if (c.selection)
            selectionner({0});
        else {
            // A row is selected first so that clearing it is a real change of selection. Clearing
            // an already empty selection might run no rule at all.
            selectionner({0});
            w->ListeMots->setListIndex(-1);
        }
        const QString g = S(c.groupe);
        // One expected digit stands for the whole group and is repeated to the length of the
        // string: six sort controls, four puzzle buttons.
        EXPECT_EQ(tri(), g.repeated(6)) << c.lignes << c.selection;
        EXPECT_EQ(puzzles(), g.repeated(4)) << c.lignes << c.selection;
        EXPECT_EQ(etats({w->MenuDefinitions}), g);
        EXPECT_EQ(etats({w->BtnSupprimer, w->BtnRecopier, w->BtnExtraire, w->BtnEgal}), S(c.edition))
            << c.lignes << c.selection;
    }
    // The selection rule has no upper bound.
    tableDe(450);
    EXPECT_EQ(puzzles(), S("0000"));
    // Building from 450 lines closes the buttons, and selecting a row opens them again, since here
    // only the lower bound of four counts.
    selectionner({10});
    EXPECT_EQ(puzzles(), S("1111"));
}

TEST_F(EntreeMots, ShuffleButtonFollowsTheClueColumn)
{
    tableDe(5);
    // Shuffling needs both a selected row and column 7, the shuffled anagrams, as the current
    // clue. Each step below changes one of the two conditions.
    selectionner({1});
    EXPECT_FALSE(w->BtnMelanger1->isEnabled());
    w->MenuDefinitions->setCurrentIndex(1);
    EXPECT_EQ(Services::ColonneDefinitions, 7);
    EXPECT_TRUE(w->BtnMelanger1->isEnabled());
    w->MenuDefinitions->setCurrentIndex(2);
    EXPECT_EQ(Services::ColonneDefinitions, 8);
    EXPECT_FALSE(w->BtnMelanger1->isEnabled());
    w->MenuDefinitions->setCurrentIndex(1);
    // A new selection while column 7 is shown enables the button directly, without the pop-up
    // being touched again.
    selectionner({2, 3});
    EXPECT_TRUE(w->BtnMelanger1->isEnabled());
    // Without selection the pop-up leaves the button alone.
    w->ListeMots->setListIndex(-1);
    EXPECT_FALSE(w->BtnMelanger1->isEnabled());
    w->MenuDefinitions->setCurrentIndex(0);
    EXPECT_EQ(Services::ColonneDefinitions, 3);
    EXPECT_FALSE(w->BtnMelanger1->isEnabled());
}

TEST_F(EntreeMots, ClueColumnIsShownInTheTable)
{
    tableDe(4);
    w->ListeMots->resize(530, 653);
    struct Cas {
        int ligne, colonne;
    } cas[] = {{1, 7}, {2, 8}, {0, 3}};
    for (const auto& c : cas) {
        w->MenuDefinitions->setCurrentIndex(c.ligne);
        for (int col = 0; col < 9; ++col)
            EXPECT_EQ(w->ListeMots->isColumnHidden(col), !(col == 0 || col == 1 || col == c.colonne)) << col;
    }
}

TEST_F(EntreeMots, CellActionEnablesTheSortGroupByRowCount)
{
    tableDe(3);
    w->NouveauFichier();
    tableDe(3);
    // Building from three lines leaves Egal enabled. The cell action applies its own rule, four
    // rows or more, and turns it off together with the sort group.
    w->ListeMots_CellAction(0, 0);
    EXPECT_EQ(tri(), S("000000"));
    EXPECT_FALSE(w->BtnEgal->isEnabled());
    tableDe(4);
    // The group is disabled by hand so that the expected 1s can only come from the cell action.
    w->GroupBox1->setEnabled(false);
    w->ListeMots_CellAction(0, 0);
    EXPECT_EQ(tri(), S("111111"));
}

// --- Sorting -------------------------------------------------------------------

TEST_F(EntreeMots, SortRadios)
{
    // The words are chosen for their accents and lengths: été must sort between crocodile and
    // porte-monnaie and not after z, where its character code would put it.
    texte(S("z\xC3\xA8" "bre\nArbre\n\xC3\xA9t\xC3\xA9\nporte-monnaie\ncrocodile"));
    w->BtnRecopier_Action();
    struct Cas {
        BoutonRadio* radio;
        // zèbre and Arbre both have five letters and keep the order left by the Z-A case just
        // before. Rearranging the cases may therefore change what the two length sorts give for
        // them.
        QStringList ordre;
    } cas[] = {
        {w->BtnAlpha, {S("Arbre"), S("crocodile"), S("\xC3\xA9t\xC3\xA9"), S("porte-monnaie"), S("z\xC3\xA8" "bre")}},
        {w->BtnAlphaInv, {S("z\xC3\xA8" "bre"), S("porte-monnaie"), S("\xC3\xA9t\xC3\xA9"), S("crocodile"), S("Arbre")}},
        {w->BtnLongInv, {S("\xC3\xA9t\xC3\xA9"), S("z\xC3\xA8" "bre"), S("Arbre"), S("crocodile"), S("porte-monnaie")}},
        {w->BtnLong, {S("porte-monnaie"), S("crocodile"), S("z\xC3\xA8" "bre"), S("Arbre"), S("\xC3\xA9t\xC3\xA9")}},
    };
    for (const auto& c : cas) {
        // Both flags are set to the opposite of what a sort leaves, before each click, so that no
        // case can pass on the result of the one before.
        Services::Dirty = false;
        Services::RetourJeuPossible = true;
        clic(c.radio);
        EXPECT_TRUE(c.radio->isChecked());
        EXPECT_EQ(colonne(0), c.ordre) << c.radio->objectName().toStdString();
        EXPECT_TRUE(Services::Dirty);
        EXPECT_FALSE(Services::RetourJeuPossible);
    }
}

TEST_F(EntreeMots, HasardDrawsFreshKeysEachTime)
{
    tableDe(30);
    clic(w->BtnHasard);
    // Each row gets a key of three characters and the table is sorted on it. Since the keys have
    // one width, comparing them as text is enough to check the order.
    const QStringList cles = colonne(6);
    for (const QString& k : cles)
        EXPECT_EQ(k.size(), 3);
    EXPECT_TRUE(std::is_sorted(cles.begin(), cles.end()));
    const QStringList ordre = colonne(0);
    // Choosing it again draws again.
    clic(w->BtnHasard);
    // The radio is already checked at the second click, so the draw has to follow the click and
    // not only a change of state.
    EXPECT_NE(colonne(6), cles);
    EXPECT_NE(colonne(0), ordre);
    EXPECT_EQ(lignes(), 30);
}

TEST_F(EntreeMots, HasardWhileADocumentLoadsKeepsTheOrder)
{
    tableDe(10);
    const QStringList ordre = colonne(0);
    // Restoring a saved choice checks a radio, and this must not shuffle the rows just read. The
    // flag holds back one sort only: the handler lowers it again, as checked below.
    Services::OuvertureFichier = true;
    Services::Dirty = false;
    w->BtnHasard->setChecked(true);
    EXPECT_EQ(colonne(0), ordre);
    EXPECT_FALSE(Services::OuvertureFichier);
    EXPECT_FALSE(Services::Dirty);
    // The empty keys show that nothing was drawn at all, and not merely that the order came out
    // the same.
    EXPECT_EQ(colonne(6), QStringList(10, QString()));
}

TEST_F(EntreeMots, StoredSortChoiceIsRestoredWithoutSorting)
{
    texte(S("chat\nchien\ncheval\nsouris"));
    w->BtnRecopier_Action();
    // Brings chat, the shortest word, above the longer ones. No length sort gives this order, so a
    // sort run by mistake would show.
    Services::ListeMots().moveRow(3, 0);
    const QStringList ordre = colonne(0);
    Services::Dirty = false;
    // The third argument stands for the random choice and the first for A-Z. The random one is
    // tried because sorting by it would visibly draw new keys.
    w->restaurerBoutonsTri(false, false, true, false, false);
    EXPECT_TRUE(w->BtnHasard->isChecked());
    EXPECT_FALSE(w->BtnLong->isChecked());
    w->restaurerBoutonsTri(true, false, false, false, false);
    EXPECT_TRUE(w->BtnAlpha->isChecked());
    EXPECT_EQ(colonne(0), ordre);
    EXPECT_FALSE(Services::Dirty);
    // The next choice by the user sorts as usual.
    clic(w->BtnHasard);
    // A key of three characters shows that this click did sort, so the restoring calls left no
    // block behind.
    EXPECT_EQ(colonne(6).first().size(), 3);
}

TEST_F(EntreeMots, SortingAnEmptyTableStillMarksTheChange)
{
    Services::Dirty = false;
    Services::RetourJeuPossible = true;
    // Called directly, because the sort buttons are disabled while there is no table. The flags
    // are set whatever the number of rows.
    w->BtnAlpha_Action();
    EXPECT_TRUE(Services::Dirty);
    EXPECT_FALSE(Services::RetourJeuPossible);
}

TEST_F(EntreeMots, DraggingARowReordersTheTable)
{
    tableDe(5);
    const QStringList avant = colonne(0);
    Services::Dirty = false;
    // The row is moved through the shared table itself and no mouse drag is simulated. A move
    // alone is not counted as an unsaved change.
    Services::ListeMots().moveRow(3, 0);
    EXPECT_EQ(colonne(0).first(), avant[3]);
    EXPECT_FALSE(Services::Dirty);
}

// --- Editing -------------------------------------------------------------------

TEST_F(EntreeMots, DeletingSelectedRows)
{
    tableDe(10);
    const QStringList avant = colonne(0);
    selectionner({4, 5, 6});
    clic(w->BtnSupprimer);
    QStringList attendu = avant;
    // The second argument is a count: three rows from index 4, that is rows 4, 5 and 6.
    attendu.remove(4, 3);
    EXPECT_EQ(colonne(0), attendu);
    EXPECT_EQ(w->ChampNbMots->text(), S("7 mots"));
    // The deletion leaves no selection, so the button that needs one is disabled again.
    EXPECT_FALSE(w->BtnSupprimer->isEnabled());
    EXPECT_EQ(puzzles(), S("1111"));
    EXPECT_EQ(w->ListeMots->selCount(), 0);

    struct Cas {
        int reste;
        const char* puzzles;
    } cas[] = {{6, "1111"}, {5, "0000"}, {0, "0000"}};
    for (const auto& c : cas) {
        // Brings the table down to one row more than wanted, straight in the shared table. The
        // command then removes the last one and applies its rule to exactly the count under test.
        while (lignes() > c.reste + 1)
            Services::ListeMots().removeRowAt(0);
        selectionner({0});
        Services::RetourJeuPossible = true;
        w->BtnSupprimer_Action();
        EXPECT_EQ(lignes(), c.reste);
        EXPECT_EQ(puzzles(), S(c.puzzles)) << c.reste;
        EXPECT_TRUE(Services::Dirty);
        EXPECT_FALSE(Services::RetourJeuPossible);
    }
    EXPECT_EQ(w->ChampNbMots->text(), S("0 mots"));

    // Leaving 401 rows closes the puzzle buttons too.
    tableDe(403);
    // The first and the last row are selected, so the deletion has to cope with rows that are not
    // next to each other: 403 - 2 = 401.
    selectionner({0, 402});
    w->BtnSupprimer_Action();
    EXPECT_EQ(lignes(), 401);
    EXPECT_EQ(puzzles(), S("0000"));
}

TEST_F(EntreeMots, ShufflingAnagramsOfSelectedRows)
{
    tableDe(6);
    // Selects column 7, without which the shuffle button would stay disabled and the click would
    // fail.
    w->MenuDefinitions->setCurrentIndex(1);
    const QStringList avant = colonne(7), alpha = colonne(8);
    selectionner({1, 4});
    Services::Dirty = false;
    clic(w->BtnMelanger1);
    const QStringList apres = colonne(7);
    for (int i = 0; i < 6; ++i) {
        QString a = apres[i], b = avant[i];
        // A shuffle may only rearrange letters, so both words are compared with their letters
        // sorted. A shuffle can also give back the word it started from, which is why no
        // difference is required for the selected rows.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
        // The rows that were not selected must be identical, not merely made of the same letters.
        if (i != 1 && i != 4) {
            EXPECT_EQ(apres[i], avant[i]);
        }
    }
    EXPECT_EQ(colonne(8), alpha);
    EXPECT_TRUE(Services::Dirty);
}

// --- Copy back, swapping, undo -------------------------------------------------

TEST_F(EntreeMots, CopyBack)
{
    texte(S("chat --> animal\ncheval"));
    w->BtnRecopier_Action();
    // "Non" changes nothing.
    bouton = 1;
    Services::Dirty = false;
    clic(w->BtnEgal);
    // Checked with an assertion, because the following lines index into the list.
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].texte, S("Remplacer le contenu du champ ?"));
    EXPECT_EQ(demandes[0].boutons, (QStringList{S("Oui"), S("Non")}));
    EXPECT_EQ(demandes[0].icone, Dialogs::Icone::Attention);
    EXPECT_EQ(w->texte(), S("chat --> animal\ncheval"));
    EXPECT_FALSE(w->annulationPossible());
    EXPECT_FALSE(Services::Dirty);
    // "Oui": one line per row, clue column 3 whatever the pop-up shows.
    bouton = 0;
    // Shows column 8 in the table, to prove that the text is written from column 3 all the same.
    w->MenuDefinitions->setCurrentIndex(2);
    w->BtnEgal_Action();
    // The text follows the table, longest word first, and cheval comes back with itself as clue.
    // Each row ends with a line feed, so two rows count as three lines.
    EXPECT_EQ(w->texte(), S("cheval --> cheval\nchat --> animal\n"));
    EXPECT_EQ(w->ChampNbMotsTexte->text(), S("3 lignes"));
    EXPECT_TRUE(Services::Dirty);
    EXPECT_TRUE(actif("EditUndo"));
    // Annuler gives back the text it replaced.
    w->EditUndo_Action();
    // The text comes back as it was typed, in its first order and without the clue that the table
    // had added to cheval.
    EXPECT_EQ(w->texte(), S("chat --> animal\ncheval"));
    EXPECT_FALSE(actif("EditUndo"));
    // An empty table empties the field; the label uses the plural for one line.
    w->NouveauFichier();
    texte(S("quelque chose"));
    w->BtnEgal_Action();
    EXPECT_EQ(w->texte(), QString());
    EXPECT_EQ(w->ChampNbMotsTexte->text(), S("1 lignes"));
}

TEST_F(EntreeMots, SwappingWordsAndClues)
{
    texte(S("chat --> animal\n\ncheval"));
    clic(w->BtnInverser);
    // The pair is turned round, the empty line is dropped, and a line without separator stays as
    // it is. Each line kept ends with a line feed.
    EXPECT_EQ(w->texte(), S("animal --> chat\ncheval\n"));
    // The table is rebuilt from the swapped text at once, so the former clue animal is now the
    // word.
    EXPECT_EQ(colonne(0), (QStringList{S("animal"), S("cheval")}));
    EXPECT_TRUE(w->annulationPossible());
    EXPECT_EQ(tri(), S("111111"));
    EXPECT_TRUE(w->BtnEgal->isEnabled());

    // A single line without line feed: unchanged, table rebuilt; Annuler
    // would change nothing, so nothing is added to take back.
    texte(S("chat --> animal"));
    Services::Dirty = false;
    w->BtnInverser_Action();
    EXPECT_EQ(w->texte(), S("chat --> animal"));
    // Setting the text just before started a new history, so the undo step of the first swap is
    // gone as well.
    EXPECT_FALSE(w->annulationPossible());
    EXPECT_EQ(colonne(0), QStringList{S("chat")});
    EXPECT_EQ(colonne(3), QStringList{S("animal")});

    // Three lines with separators: three lines ended by line feeds, four lines
    // counted, so the puzzle buttons open for three rows.
    texte(S("chat --> animal\nchien --> ami\ncheval --> monture"));
    w->BtnInverser_Action();
    EXPECT_EQ(w->texte(), S("animal --> chat\nami --> chien\nmonture --> cheval\n"));
    EXPECT_EQ(lignes(), 3);
    EXPECT_EQ(puzzles(), S("1111"));
}

TEST_F(EntreeMots, RandomSwapKeepsEveryPair)
{
    QStringList l;
    // arg() replaces both places of the same marker, so each line holds its own number twice and a
    // mixed-up pair would be recognised.
    for (int i = 0; i < 40; ++i)
        l << QStringLiteral("mot%1 --> def%1").arg(i);
    texte(l.join(QLatin1Char('\n')));
    clic(w->BtnBrasser);
    // The text ends with a line feed, which would give an empty last entry, so empty parts are
    // skipped.
    const QStringList sortie = w->texte().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(sortie.size(), 40);
    int echanges = 0;
    for (int i = 0; i < 40; ++i) {
        // Each line must be its own pair, as it was or turned round, and still at its own place.
        const QString a = QStringLiteral("mot%1 --> def%1").arg(i), b = QStringLiteral("def%1 --> mot%1").arg(i);
        EXPECT_TRUE(sortie[i] == a || sortie[i] == b) << sortie[i].toStdString();
        echanges += sortie[i] == b;
    }
    // With an even chance for each pair, about 20 of the 40 would be turned. The wide bounds only
    // rule out a swap that turns almost none or almost all.
    EXPECT_GT(echanges, 5);
    EXPECT_LT(echanges, 35);
    EXPECT_EQ(lignes(), 40);
}

TEST_F(EntreeMots, UndoGoesBackEveryCommandInTurn)
{
    texte(S("chat --> animal\nchien --> ami\ncheval --> monture"));
    w->BtnRecopier_Action();
    const QString t0 = w->texte();
    w->BtnEgal_Action();
    const QString t1 = w->texte();
    w->BtnInverser_Action();
    const QString t2 = w->texte();
    w->BtnBrasser_Action();
    // A command that leaves the text unchanged adds nothing to take back, so the steps counted
    // below exist only if these texts differ.
    ASSERT_NE(t0, t1);
    ASSERT_NE(t1, t2);
    // Each Annuler takes back the latest command and rebuilds the table from
    // the text it gives back; none is dropped, however many there were.
    ASSERT_TRUE(actif("EditUndo"));
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("EditUndo")));
    EXPECT_EQ(w->texte(), t2);
    // The table belongs to the swapped text again, longest first: monture 7, animal 6, ami 3.
    EXPECT_EQ(colonne(0), (QStringList{S("monture"), S("animal"), S("ami")}));
    QTest::keyClick(w->ChampTexte, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->texte(), t1);
    EXPECT_EQ(colonne(0), (QStringList{S("cheval"), S("chien"), S("chat")}));
    QTest::keyClick(w->ChampTexte, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->texte(), t0);
    EXPECT_FALSE(actif("EditUndo"));
    // One undo more than there were commands must change nothing.
    QTest::keyClick(w->ChampTexte, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->texte(), t0);
}

TEST_F(EntreeMots, UndoAfterExtractionRebuildsLineByLine)
{
    const QString prose = S("Le chat dort sur le canap\xC3\xA9 rouge");
    // A single line of prose, so that the two ways of building a table give clearly different
    // results: several words, or one row.
    texte(prose);
    w->BtnExtraire_Action();
    EXPECT_GE(lignes(), 3);
    // Extraction leaves the text alone. The copy back is the command that replaces it and so gives
    // the undo something to restore.
    w->BtnEgal_Action();
    w->EditUndo_Action();
    EXPECT_EQ(w->texte(), prose);
    // The rebuild after an undo works as Recopier does, one row per line. The whole sentence
    // becomes one word, and the extracted words are not found again.
    EXPECT_EQ(colonne(0), QStringList{prose});
}

// --- Menus ---------------------------------------------------------------------

TEST_F(EntreeMots, MenuEnablingRules)
{
    EXPECT_TRUE(actif("FileQuit"));
    EXPECT_TRUE(actif("FichierOuvrir"));
    EXPECT_TRUE(actif("QuelvinePreferences"));
    EXPECT_TRUE(actif("AProposDe"));
    EXPECT_TRUE(actif("EditionColler"));
    EXPECT_FALSE(actif("QuelvineJouer"));
    EXPECT_FALSE(actif("FichierImprimer"));
    EXPECT_FALSE(actif("FichierFormatdimpression"));
    EXPECT_FALSE(actif("QuelvineCopierGrille"));
    EXPECT_FALSE(actif("EditUndo"));

    // A new list is offered from four characters of text on. The five rows built below, with an
    // empty field, are not enough by themselves.
    texte(S("abc"));
    EXPECT_FALSE(actif("FichierNouveau"));
    texte(S("abcd"));
    EXPECT_TRUE(actif("FichierNouveau"));
    texte(QString());
    tableDe(5);
    texte(QString());
    EXPECT_FALSE(actif("FichierNouveau"));

    struct Cas {
        bool dirty;
        int lignes;
        bool enregistrer;
    } cas[] = {{true, 3, false}, {true, 4, true}, {false, 4, false}, {false, 10, false}};
    for (const auto& c : cas) {
        tableDe(c.lignes);
        // Set after the table is built, because building it marks a change.
        Services::Dirty = c.dirty;
        EXPECT_EQ(actif("FichierEnregistrer"), c.enregistrer) << c.dirty << c.lignes;
        EXPECT_EQ(actif("FichierEnregistrersous"), c.enregistrer) << c.dirty << c.lignes;
    }
    Services::RetourJeuPossible = true;
    EXPECT_TRUE(actif("QuelvineJouer"));
    // A sort gives up the game to go back to, so the play command closes with it.
    w->BtnLongInv_Action();
    EXPECT_FALSE(actif("QuelvineJouer"));
}

TEST_F(EntreeMots, NewListAsksFirstAndResetsOnNon)
{
    tableDe(50);
    w->BtnHasard->setChecked(true);
    w->MenuDefinitions->setCurrentIndex(1);
    // The names, paths and mystery word are filled in so that the reset further down has something
    // to clear.
    Services::NomFichierOuvert = S("liste");
    Services::CheminFichierOuvert = S("/tmp/liste.Kz1");
    Services::DossierFichierOuvert = S("/tmp");
    Services::MotMystere = S("secret");
    Services::MotMystereMaj = S("SECRET");
    w->BtnEgal_Action();
    const QString copie = w->texte();
    Services::Dirty = true;
    demandes.clear();
    // "Annuler" keeps everything.
    bouton = 2;
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("FichierNouveau")));
    // One question only, and no save dialog after it: the cancel is final.
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].texte, S("Enregistrer les modifications ?"));
    EXPECT_EQ(demandes[0].boutons, (QStringList{S("Oui"), S("Non"), S("Annuler")}));
    EXPECT_EQ(w->texte(), copie);
    EXPECT_EQ(lignes(), 50);
    EXPECT_EQ(Services::NomFichierOuvert, S("liste"));
    EXPECT_TRUE(Services::Dirty);
    // "Oui" whose save dialog is cancelled keeps everything too.
    bouton = 0;
    // An empty path stands for a save dialog that was cancelled. The save did not happen, so the
    // list must not be wiped.
    cheminSauver.clear();
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("FichierNouveau")));
    EXPECT_EQ(nombre(Dialogs::Demande::Genre::EnregistrerFichier), 1);
    EXPECT_EQ(w->texte(), copie);
    EXPECT_EQ(lignes(), 50);
    // "Non": the new list.
    bouton = 1;
    demandes.clear();
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("FichierNouveau")));
    EXPECT_EQ(questions(), QStringList{S("Enregistrer les modifications ?")});
    EXPECT_EQ(w->texte(), QString());
    EXPECT_EQ(lignes(), 0);
    EXPECT_EQ(w->ChampNbMots->text(), QString());
    EXPECT_EQ(w->ChampNbMotsTexte->text(), QString());
    EXPECT_EQ(puzzles(), S("0000"));
    EXPECT_EQ(tri(), S("000000"));
    EXPECT_FALSE(w->BtnEgal->isEnabled());
    EXPECT_FALSE(w->MenuDefinitions->isEnabled());
    EXPECT_EQ(w->MenuDefinitions->currentIndex(), 0);
    // The clue column goes back with the pop-up, in the shared value and in the table's visible
    // columns alike.
    EXPECT_EQ(Services::ColonneDefinitions, 3);
    EXPECT_TRUE(w->ListeMots->isColumnHidden(7));
    EXPECT_FALSE(w->ListeMots->isColumnHidden(3));
    // The sort choice is the one setting here that survives the reset; only its controls are
    // disabled.
    EXPECT_TRUE(w->BtnHasard->isChecked());
    EXPECT_EQ(w->windowTitle(), S("Sans titre"));
    EXPECT_TRUE(Services::NomFichierOuvert.isEmpty());
    EXPECT_TRUE(Services::CheminFichierOuvert.isEmpty());
    // The name and the path are forgotten while the folder is kept.
    EXPECT_EQ(Services::DossierFichierOuvert, S("/tmp"));
    EXPECT_TRUE(Services::MotMystere.isEmpty());
    EXPECT_TRUE(Services::MotMystereMaj.isEmpty());
    // The list given up leaves nothing unsaved.
    EXPECT_FALSE(Services::Dirty);
    EXPECT_TRUE(w->ChampTexte->hasFocus());
    // A second reset gives the same state and adds nothing to take back.
    w->NouveauFichier();
    EXPECT_EQ(lignes(), 0);
    EXPECT_EQ(w->windowTitle(), S("Sans titre"));
    // The new list starts its own undo history: the wiped text of the list
    // given up never comes back into it.
    EXPECT_FALSE(w->annulationPossible());
    EXPECT_FALSE(actif("EditUndo"));
    // Called directly although the menu item is disabled, to show that the command itself has
    // nothing to give back.
    w->EditUndo_Action();
    EXPECT_EQ(w->texte(), QString());
    EXPECT_EQ(lignes(), 0);
    EXPECT_FALSE(Services::Dirty);
    // Unchanged, the list is replaced without a question.
    texte(S("chat\nchien\ncheval\nsouris"));
    Services::Dirty = false;
    demandes.clear();
    w->chooseMenu(QStringLiteral("FichierNouveau"));
    EXPECT_TRUE(demandes.empty());
    EXPECT_EQ(w->texte(), QString());
}

TEST_F(EntreeMots, OpenCommandAsksOnlyWhenChangedAndRoutesByExtension)
{
    // The chosen files go to the reader or the importer, recorded here.
    QList<std::pair<Documents::Destination, QString>> routes;
    // The lambda refers to the local list, so it must not be called once the test is over.
    // TearDown() removes it.
    Documents::setObservateur([&](Documents::Destination d, const QString& c) { routes.append({d, c}); });
    w->move(55, 66);
    QApplication::processEvents();
    cheminOuvrir = S("/tmp/Ma Liste.KZ1");
    Services::Dirty = false;
    // Zeroed so that the width found below can only have been stored by the command itself.
    Services::LargeurFenetre = 0;
    EXPECT_FALSE(w->FichierOuvrir_Action());
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].genre, Dialogs::Demande::Genre::OuvrirFichier);
    // The letter case of the extensions is mixed on purpose: the filter must accept them either
    // way.
    EXPECT_TRUE(testsupport::filtreListe(demandes[0].filtre, S("l.Kz1")));
    EXPECT_TRUE(testsupport::filtreListe(demandes[0].filtre, S("m.kV4")));
    // A text file goes to the importer: it is listed with the documents.
    EXPECT_TRUE(testsupport::filtreListe(demandes[0].filtre, S("t.txt")));
    EXPECT_FALSE(testsupport::filtreListe(demandes[0].filtre, S("t.doc")));
    EXPECT_EQ(Services::LargeurFenetre, w->width());
    EXPECT_EQ(Services::GaucheFenetre, w->geometry().x());
    ASSERT_EQ(routes.size(), 1);
    // The extension Kz1 goes to the reader, here in capitals. The Kv2 file below goes to the
    // importer.
    EXPECT_EQ(routes[0], std::make_pair(Documents::Destination::Lecteur, S("/tmp/Ma Liste.KZ1")));

    // With changes: "Oui", "Non" and "Annuler" (a question closed by its box
    // or Escape opens nothing); "Non" goes on to the open dialog.
    demandes.clear();
    Services::Dirty = true;
    bouton = 1;
    cheminOuvrir = S("/tmp/ancien.Kv2");
    w->FichierOuvrir_Action();
    ASSERT_EQ(demandes.size(), 2u);
    EXPECT_EQ(demandes[0].texte, S("Enregistrer les modifications ?"));
    EXPECT_EQ(demandes[0].boutons, (QStringList{S("Oui"), S("Non"), S("Annuler")}));
    EXPECT_EQ(demandes[0].icone, Dialogs::Icone::Attention);
    EXPECT_EQ(demandes[1].genre, Dialogs::Demande::Genre::OuvrirFichier);
    ASSERT_EQ(routes.size(), 2);
    EXPECT_EQ(routes[1], std::make_pair(Documents::Destination::Importateur, S("/tmp/ancien.Kv2")));

    // "Oui" whose save does not happen (its dialog cancelled) keeps the
    // unsaved list: no open dialog.
    demandes.clear();
    bouton = 0;
    cheminOuvrir.clear();
    cheminSauver.clear();
    w->FichierOuvrir_Action();
    // The question is followed by the save dialog. A third entry would mean that the open dialog
    // had come up although nothing was saved.
    ASSERT_EQ(demandes.size(), 2u);
    EXPECT_EQ(demandes[1].genre, Dialogs::Demande::Genre::EnregistrerFichier);
    EXPECT_TRUE(Services::Dirty);

    // Cancelling the open dialog changes nothing.
    demandes.clear();
    Services::Dirty = false;
    cheminOuvrir.clear();
    texte(S("garder"));
    // Setting the text raised the flag again. It is lowered so that only the open dialog comes up.
    Services::Dirty = false;
    w->FichierOuvrir_Action();
    EXPECT_EQ(w->texte(), S("garder"));
    EXPECT_EQ(routes.size(), 2);
}

TEST_F(EntreeMots, QuitAsksOnlyWithChangesAndCancelStopsIt)
{
    Services::Dirty = false;
    // Nothing was asked, so NePasQuitter stays down and CancelClose() lets the window go.
    w->FileQuit_Action();
    EXPECT_TRUE(demandes.empty());
    EXPECT_FALSE(w->CancelClose(true));

    Services::Dirty = true;
    bouton = 2;  // "Annuler"
    EXPECT_FALSE(w->FileQuit_Action());
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].boutons, (QStringList{S("Oui"), S("Non"), S("Annuler")}));
    // The answer is kept in this flag, and CancelClose() reads it afterwards: true means that the
    // window must stay. A later "Non" has to lower it, or the program could no longer be left.
    EXPECT_TRUE(Services::NePasQuitter);
    EXPECT_TRUE(w->CancelClose(true));

    bouton = 1;  // "Non"
    w->FileQuit_Action();
    EXPECT_FALSE(Services::NePasQuitter);
    EXPECT_FALSE(w->CancelClose(true));
}

TEST_F(EntreeMots, PlayPreferencesAboutAndHelp)
{
    Services::RetourJeuPossible = true;
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("QuelvineJouer")));
    EXPECT_TRUE(Services::Jouer);
    // The request is only recorded, but the window has already hidden itself. It is shown again
    // before the next command.
    EXPECT_EQ(Navigation::derniereCible(), Navigation::Cible::Jeu);
    EXPECT_TRUE(w->isHidden());
    w->show();
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("QuelvinePreferences")));
    // The name of the calling window is noted before the preferences open.
    EXPECT_EQ(Services::FenetreParent, S("Entr\xC3\xA9" "e"));
    EXPECT_EQ(Navigation::derniereCible(), Navigation::Cible::Preferences);
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("AProposDe")));
    EXPECT_EQ(Navigation::derniereCible(), Navigation::Cible::APropos);
    // The help item is invisible: never reached.
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("MenuAide")));
    EXPECT_EQ(Navigation::derniereCible(), Navigation::Cible::APropos);
}

// --- Activation and closing ----------------------------------------------------

TEST_F(EntreeMots, ActivationRules)
{
    // At activation the text buttons and the label follow the text only when it is longer than 18
    // characters: the first case has exactly 18 and the second 19. With a shorter text the buttons
    // are turned off and the label is left alone. The sort group and the pop-up follow the row
    // count, from four rows on.
    struct Cas {
        int lignes;
        const char* texte;
        const char* tri;          // sort group + MenuDefinitions
        const char* boutons;      // Recopier, Extraire, Egal, Brasser, Inverser
        const char* etiquette;
    } cas[] = {
        {3, "abcdefghijklmnopqr", "0000000", "00000", "keep"},
        {4, "abcdefghijklmnopqrs", "1111111", "11100", "1 ligne"},
        {4, "abc --> defghijklmnop\nx", "1111111", "11111", "2 lignes"},
        {4, "ab --> cdefghijklmnop\nabc --> x", "1111111", "11100", "2 lignes"},
        {0, "abcd", "0000000", "00000", "keep"},
    };
    for (const auto& c : cas) {
        tableDe(c.lignes);
        if (c.lignes == 0)
            w->NouveauFichier();
        texte(S(c.texte));
        // A marker that the window never writes itself, so that a label left alone can be told
        // from one written again.
        w->ChampNbMotsTexte->setText(S("keep"));
        // A text of 4 to 18 characters enabled the text buttons on typing.
        w->Activate();
        EXPECT_EQ(tri() + etats({w->MenuDefinitions}), S(c.tri)) << c.texte;
        EXPECT_EQ(etats({w->BtnRecopier, w->BtnExtraire, w->BtnEgal, w->BtnBrasser, w->BtnInverser}),
                  S(c.boutons))
            << c.texte;
        EXPECT_EQ(w->ChampNbMotsTexte->text(), S(c.etiquette)) << c.texte;
    }
}

TEST_F(EntreeMots, ClosingShowsTheStartWindowAndReopeningStartsAfresh)
{
    texte(S("chat --> animal\nchien"));
    w->BtnRecopier_Action();
    w->BtnEgal_Action();
    // The changes are declared saved, so the close must go through without a question.
    Services::Dirty = false;
    Services::BoutonFermeturePresse = true;
    demandes.clear();
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FntrEntreeMots::exists());
    EXPECT_TRUE(demandes.empty());
    EXPECT_EQ(Navigation::derniereCible(), Navigation::Cible::Accueil);
    // The table is shared and would outlive the window, so closing has to empty it. Otherwise the
    // next window would start with old rows.
    EXPECT_EQ(Services::ListeMots().rows(), 0);

    // The earlier window is gone, so this creates a new one and replaces a pointer that is no
    // longer valid.
    w = FntrEntreeMots::instance();
    EXPECT_FALSE(w->annulationPossible());
    EXPECT_EQ(w->texte(), QString());
    EXPECT_EQ(w->ListeMots->listCount(), 0);
}

TEST_F(EntreeMots, ClosingWithUnsavedChangesAsksFirst)
{
    texte(S("une liste pas enregistr\xC3\xA9" "e"));
    ASSERT_TRUE(Services::Dirty);
    bouton = 2;  // "Annuler"
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The deferred deletes have been delivered and the window is still there, so the refused close
    // did not schedule one. This is an assertion because the next lines use the window.
    ASSERT_TRUE(FntrEntreeMots::exists());
    EXPECT_EQ(demandes.size(), 1u);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->texte(), S("une liste pas enregistr\xC3\xA9" "e"));
    bouton = 1;  // "Non"
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FntrEntreeMots::exists());
}

TEST_F(EntreeMots, NewListFromTheStartWindowCreatesResetsAndShows)
{
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(FntrEntreeMots::exists());
    // No window exists at this point, so the call has to create one before it resets and shows it.
    EXPECT_TRUE(FntrEntreeMots::ouvrirNouvelleListe());
    w = FntrEntreeMots::instance();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), S("Sans titre"));
    EXPECT_EQ(w->texte(), QString());
    // Shown again from a puzzle window: text and table as they were.
    texte(S("chat\nchien\ncheval\nsouris"));
    w->BtnRecopier_Action();
    w->hide();
    // Showing is not resetting: this path must leave the text and the table as they were before
    // the window was hidden.
    EXPECT_TRUE(FntrEntreeMots::montrer());
    EXPECT_EQ(lignes(), 4);
    EXPECT_EQ(w->texte(), S("chat\nchien\ncheval\nsouris"));
}

// --- Puzzle buttons ------------------------------------------------------------

TEST_F(EntreeMots, PuzzleButtonsStoreCountsAndRectangle)
{
    texte(S("chat\n\xC3\xA9l\xC3\xA9phant\nc\xC5\x93ur\nporte-monnaie"));
    w->BtnRecopier_Action();
    w->setGeometry(QRect(QPoint(100, 80), w->size()));
    w->redimensionnerContenu(1200, 900);
    QApplication::processEvents();
    // Zeroed after the resize events have been processed, so that the four values checked below
    // can only come from the button.
    Services::LargeurFenetre = Services::HauteurFenetre = Services::GaucheFenetre = Services::SommetFenetre = 0;
    Services::Dirty = false;
    clic(w->BtnMotCroise);
    EXPECT_EQ(Navigation::derniereCible(), Navigation::Cible::MotCroise);
    EXPECT_EQ(Services::NbMotsEntree, 4);
    EXPECT_EQ(Services::NbLettresEntree, 29);
    EXPECT_EQ(Services::LargeurFenetre, 1200);
    EXPECT_EQ(Services::HauteurFenetre, 900);
    EXPECT_EQ(Services::GaucheFenetre, 100);
    EXPECT_EQ(Services::SommetFenetre, 80);
    EXPECT_TRUE(w->isHidden());
    // Moving on to a puzzle is not a change of the list.
    EXPECT_FALSE(Services::Dirty);
    // Hidden, the window keeps its table.
    EXPECT_EQ(lignes(), 4);

    // Each of these actions hides the window, so it is shown again before the next one.
    w->show();
    w->BtnQuelvine_Action();
    EXPECT_EQ(Navigation::derniereCible(), Navigation::Cible::Quelvine);
    w->show();
    w->BtnMotMystere_Action();
    EXPECT_EQ(Navigation::derniereCible(), Navigation::Cible::MotMystere);

    // The anagram button stores the row count only.
    w->show();
    Services::ListeMots().removeRowAt(0);
    // An arbitrary value that must still be there afterwards. The row count, in contrast, is read
    // when the button is used: three after the removal.
    Services::NbLettresEntree = 77;
    w->BtnAnagrammes_Action();
    EXPECT_EQ(Navigation::derniereCible(), Navigation::Cible::Anagrammes);
    EXPECT_EQ(Services::NbMotsEntree, 3);
    EXPECT_EQ(Services::NbLettresEntree, 77);
}

// Goes through a real passage from the entry window to a puzzle window of type Fenetre and closes
// that window again, so that the next call starts without it.
template <class Fenetre>
void verifierPassage(FntrEntreeMots* w, QAbstractButton* bouton)
{
    w->show();
    w->ChampTexte->setPlainText(QStringLiteral("chat\nchien\ncheval\nsouris"));
    w->BtnRecopier_Action();
    // Building the table must have raised the flag first, or finding it lowered further down would
    // prove nothing.
    ASSERT_TRUE(Services::Dirty);
    QTest::mouseClick(bouton, Qt::LeftButton);
    ASSERT_TRUE(Fenetre::exists());
    auto* f = Fenetre::instance();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(Services::NbMotsEntree, 4);
    // The puzzle window's opening clears the changed flag.
    EXPECT_FALSE(Services::Dirty);
    // With this flag down, the close is not taken for a press of the close button. The unsaved
    // flag is lowered too, so that no question comes up.
    Services::BoutonFermeturePresse = false;
    Services::Dirty = false;
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Fenetre::exists());
}

TEST_F(EntreeMots, PuzzleButtonsOpenThePuzzleWindows)
{
    // Takes away the recording observer, so that the requests open the real windows this time.
    Navigation::setObservateur({});
    verifierPassage<FntrPlacementQuelvine>(w, w->BtnQuelvine);
    verifierPassage<FntrPlacementMotCroise>(w, w->BtnMotCroise);
    verifierPassage<FntrPlacementMotMystere>(w, w->BtnMotMystere);
}

// --- Bad input -----------------------------------------------------------------

TEST_F(EntreeMots, HugePasteStaysResponsive)
{
    QString grand;
    // Grows until the text holds two million characters and more, counted in UTF-16 units. Each
    // line has a tab and a CR LF, so the whole length has to be converted.
    for (int i = 0; grand.size() < 2 * 1024 * 1024; ++i)
        grand += QStringLiteral("mot%1\td\u00e9finition num\u00e9ro %1\r\n").arg(i);
    Clipboard::setText(grand);
    // How long it takes is measured in bench/ (BM_CollageDeuxMo).
    w->EditionColler_Action();
    QApplication::processEvents();
    EXPECT_FALSE(w->texte().contains(QLatin1Char('\r')));
    // The first line shows that the tabs were replaced as well, in a text of this size too.
    EXPECT_TRUE(w->texte().startsWith(S("mot0 --> d\xC3\xA9" "finition")));
    EXPECT_TRUE(w->BtnRecopier->isEnabled());
}

TEST_F(EntreeMots, BuildingFromTwoMegabytesStaysQuick)
{
    QString grand;
    for (int i = 0; grand.size() < 2 * 1024 * 1024; ++i)
        grand += QStringLiteral("mot%1 --> d\u00e9finition num\u00e9ro %1\n").arg(i);
    texte(grand);
    // How long it takes is measured in bench/ (BM_RecopieDeuxMoEnTable,
    // BM_ExtractionDeuxMoEnTable).
    w->BtnRecopier_Action();
    QApplication::processEvents();
    // A line is about 37 characters once its number has five digits, and 2,097,152 / 37 is over
    // 56,000 lines, each giving a row.
    EXPECT_GT(lignes(), 50000);
    // Beyond 400 lines the puzzle buttons stay closed.
    EXPECT_EQ(puzzles(), S("0000"));
    EXPECT_EQ(w->ChampNbMots->text(), QString::number(lignes()) + S(" mots"));
    w->BtnExtraire_Action();
    QApplication::processEvents();
    // Each line repeats définition and numéro, and duplicates are merged, so only these two words
    // are sure to be left.
    EXPECT_GE(lignes(), 2);
}

TEST_F(EntreeMots, LargeTableOperationsStayQuickAndConsistent)
{
    tableDe(2000);
    EXPECT_EQ(lignes(), 2000);
    clic(w->BtnHasard);
    clic(w->BtnAlpha);
    w->ListeMots->selectAll();
    // Leaves only the odd rows selected, a thousand separate single rows, which is the hardest
    // pattern for a deletion that works by ranges.
    for (int r = 0; r < 2000; r += 2)
        w->ListeMots->setSelected(r, false);
    w->BtnSupprimer_Action();
    EXPECT_EQ(lignes(), 1000);
    w->BtnEgal_Action();
    // Deleting rows did not touch the text. The undo gives back the text of 2000 lines that the
    // copy back had replaced and rebuilds the table from it, so the deleted rows return.
    w->EditUndo_Action();
    QApplication::processEvents();
    EXPECT_EQ(lignes(), 2000);
    // Each row must have its nine columns, since the other code reads cells by column number.
    for (int r = 0; r < lignes(); ++r)
        ASSERT_EQ(Services::ListeMots().row(r).size(), 9);
}

TEST_F(EntreeMots, LongLinesAndForeignScripts)
{
    QStringList l;
    for (int i = 0; i < 20; ++i)
        l << QString(10000, QChar(u'a' + i)) + QStringLiteral(" --> ") + QString(100, QLatin1Char('x'));
    // The first word is three Chinese characters. The second is three emoji, each taking two
    // UTF-16 units, so cutting by unit would break them. The last two, in Cyrillic and Greek, have
    // no clue.
    l << S("\xE7\x8C\xAB\xE5\x92\xAA\xE5\x92\xAA --> chat") << S("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80 --> rire")
      << S("\xD0\xBA\xD0\xBE\xD1\x82\xD0\xB8\xD0\xBA") << S("\xCE\xB3\xCE\xAC\xCF\x84\xCE\xB1");
    texte(l.join(QLatin1Char('\n')));
    w->BtnRecopier_Action();
    w->BtnInverser_Action();
    w->BtnEgal_Action();
    w->BtnExtraire_Action();
    QApplication::processEvents();
    EXPECT_GT(lignes(), 0);
    for (int r = 0; r < lignes(); ++r)
        ASSERT_EQ(Services::ListeMots().row(r).size(), 9);
    // The words as typed stay in column 0.
    w->EditUndo_Action();
    // Two undos, because two of the four commands replaced the text: the swap and the copy back.
    // Recopier and Extraire only read it.
    w->EditUndo_Action();
    w->BtnRecopier_Action();
    EXPECT_TRUE(colonne(0).contains(S("\xE7\x8C\xAB\xE5\x92\xAA\xE5\x92\xAA")));
    EXPECT_TRUE(colonne(0).contains(S("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80")));
}

// --- A picture for a person to look at -----------------------------------------

TEST_F(EntreeMots, Screenshot)
{
    w->resize(1000, 750 + w->menuBar()->height());
    texte(S("chat --> animal domestique\n\xC3\xA9l\xC3\xA9phant --> pachyderme\nc\xC5\x93ur\n"
            "porte-monnaie --> bourse\ncheval --> monture\nsouris"));
    w->BtnRecopier_Action();
    // One row is selected so that the picture also shows the highlighted row and the buttons that
    // depend on a selection.
    selectionner({1});
    QApplication::processEvents();
    const QString chemin = testsupport::outputPath(QStringLiteral("FntrEntreeMots.png"));
    // Only the writing of the file is checked. What the picture shows is not compared with
    // anything.
    ASSERT_TRUE(w->grab().save(chemin));
}
