/*
 * Checks the help window: its layout, the styling of its two texts, and its life as a single
 * window that is hidden rather than destroyed. Texts come from the localisation resources, which a
 * test replaces before it asks for the window, since the general help is loaded when the window is
 * built. Small helpers read formats and alignments back out of the text document. Modal display
 * blocks the caller, so user actions are queued on a timer before the window is shown.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include "app/Aides.h"
#include "app/Localisation.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/FntrAide.h"
#include "support/TestSupport.h"

namespace {

// Gives each test French as its language and a help window that has not been built yet.
class Aide : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        Localisation::setCurrentLanguage(QStringLiteral("fr"));
    }
    void TearDown() override
    {
        // Closing only hides this window, so it is deleted outright; otherwise the next test would
        // get it back with the old text.
        if (FntrAide::exists())
            delete FntrAide::instance();
        Localisation::reset();
        testsupport::resetSharedState();
    }
    // Replaces the French resources by just these two entries: the general help and the word-entry
    // help. Call it before the first instance() of a test, or the window will already hold the
    // other text.
    static void textes(const QString& general, const QString& entree)
    {
        Localisation::setResources(QStringLiteral("fr"), {{QStringLiteral("Aides.HelpTAide1"), general},
                                                          {QStringLiteral("Aides.HelpTAide2"), entree}});
    }
};

// The format of the character at a UTF-16 position of the area.
QTextCharFormat formatA(QTextEdit* zone, int position)
{
    QTextCursor c(zone->document());
    // A cursor reports the format of the character before it, hence the step of one: for the
    // character at 0 the cursor stands at 1.
    c.setPosition(position + 1);
    return c.charFormat();
}

// Every character's format, fragment by fragment.
QList<QTextCharFormat> formats(QTextEdit* zone)
{
    // A fragment is a run of characters with one format, so the list is shorter than the text. An
    // empty paragraph has no fragment and adds nothing.
    QList<QTextCharFormat> r;
    for (QTextBlock b = zone->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            r << it.fragment().charFormat();
    return r;
}

QList<Qt::Alignment> alignements(QTextEdit* zone)
{
    QList<Qt::Alignment> r;
    // One entry per paragraph. The mask drops the vertical bits, so the values compare directly
    // with Qt::AlignLeft or Qt::AlignHCenter.
    for (QTextBlock b = zone->document()->begin(); b.isValid(); b = b.next())
        r << (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
    return r;
}

QWidget* suivantAuClavier(QWidget* w)
{
    // Follows the circular focus chain past widgets that Tab skips, and returns w itself if it
    // finds no other.
    QWidget* n = w->nextInFocusChain();
    while (n != w && !(n->focusPolicy() & Qt::TabFocus))
        n = n->nextInFocusChain();
    return n;
}

// Shows the window modally and runs what the user does meanwhile.
void montrerPendant(FntrAide* w, std::function<void()> gestes)
{
    // Has to be queued before ShowModal(), which does not return until the window closes; the
    // timer fires inside its event loop. With w as context the call is dropped if the window is
    // destroyed first.
    QTimer::singleShot(0, w, [w, gestes] {
        gestes();
        // Closes the window if the gestures left it open; without this the modal loop would never
        // end and the test would hang.
        if (w->isVisible())
            QTest::mouseClick(w->PushButton9, Qt::LeftButton);
    });
    w->ShowModal();
}

} // namespace

TEST_F(Aide, FormAsDesigned)
{
    textes(QString(), QString());
    FntrAide* w = FntrAide::instance();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Aide de Quelvine3"));
    EXPECT_EQ(w->size(), QSize(600, 750));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    // Checked one by one, so that a single remaining title-bar button is enough to fail.
    for (Qt::WindowType bouton : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowFullscreenButtonHint})
        EXPECT_FALSE(w->windowFlags() & bouton);

    const struct {
        QWidget* controle;
        QRect rect;
        // Null marks the one row that is not a button; the cast in the loop relies on this.
        const char* legende;
    } controles[] = {
        {w->TextArea1, {184, 20, 396, 710}, nullptr},
        {w->BtnAidePres, {20, 21, 152, 20}, "Présentation"},
        {w->BtnAideEntree, {20, 53, 152, 20}, "Entrée des mots"},
        {w->BtnAideQuVi, {20, 85, 152, 20}, "Quelvine"},
        {w->BtnAideMoCr, {20, 117, 152, 20}, "Mot croisé"},
        {w->BtnAideMoMy, {20, 149, 152, 20}, "Mot mystère"},
        {w->BtnAideAnag, {20, 181, 152, 20}, "Anagrammes"},
        {w->BtnAideListes, {20, 213, 152, 20}, "Listes"},
        {w->BtnAide, {20, 245, 152, 20}, "Button"},
        {w->PushButton9, {20, 710, 152, 20}, "Fermer"},
    };
    // The row order doubles as the expected Tab order. With ten rows, the last one gives (9 + 1) %
    // 10 = 0, which leads back to the text area.
    for (size_t i = 0; i < std::size(controles); ++i) {
        const auto& c = controles[i];
        EXPECT_EQ(c.controle->geometry(), c.rect) << i;
        EXPECT_TRUE(c.controle->isEnabled()) << i;
        // isHidden() looks at the control's own state, so it holds even while the window around it
        // is not on screen, where isVisible() would be false.
        EXPECT_FALSE(c.controle->isHidden()) << i;
        if (c.legende) {
            auto* b = static_cast<QPushButton*>(c.controle);
            EXPECT_EQ(b->text(), QString::fromUtf8(c.legende));
            // Only "Fermer" may be the default button.
            EXPECT_EQ(b->isDefault(), b == w->PushButton9) << c.legende;
        }
        // Tab order: the table's order, round to the start.
        EXPECT_EQ(suivantAuClavier(c.controle), controles[(i + 1) % std::size(controles)].controle) << i;
    }
    EXPECT_TRUE(w->TextArea1->isReadOnly());
    // Tab leaves the text area instead of being taken as input, which the round trip above depends
    // on.
    EXPECT_TRUE(w->TextArea1->tabChangesFocus());
    EXPECT_EQ(w->TextArea1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w->TextArea1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w->TextArea1->palette().color(QPalette::Base), QColor(254, 255, 255));
    EXPECT_EQ(w->TextArea1->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_TRUE(w->TextArea1->toPlainText().isEmpty());   // no built-in help text
}

TEST_F(Aide, GeneralHelpStyling)
{
    // "Aide Quelvine" fills positions 0 to 12, so the X sits at 13, exactly on the gap between the
    // large head and the smaller body.
    textes(QStringLiteral("Aide QuelvineX suite\nDeux\nTrois\nQuatre\nCinq"), QString());
    FntrAide* w = FntrAide::instance();
    QTextEdit* zone = w->TextArea1;
    EXPECT_EQ(zone->toPlainText(), QStringLiteral("Aide QuelvineX suite\nDeux\nTrois\nQuatre\nCinq"));
    const int n = static_cast<int>(zone->toPlainText().size());
    for (int p = 0; p < n; ++p) {
        const QTextCharFormat f = formatA(zone, p);
        // A line break is a paragraph boundary in the document, not a character of a fragment, so
        // its format is not checked.
        if (zone->toPlainText().at(p) == QLatin1Char('\n'))
            continue;
        EXPECT_EQ(f.fontWeight(), QFont::Bold) << p;
        EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{FntrAide::familleAide()}) << p;
        // The size must be given in pixels only; a point size would make the text depend on the
        // screen's resolution.
        EXPECT_FALSE(f.hasProperty(QTextFormat::FontPointSize)) << p;
        if (p < 13) {
            EXPECT_EQ(f.intProperty(QTextFormat::FontPixelSize), 36) << p;
        } else if (p == 13) {
            // The character between the head and the body keeps the area's size.
            EXPECT_FALSE(f.hasProperty(QTextFormat::FontPixelSize));
        } else {
            EXPECT_EQ(f.intProperty(QTextFormat::FontPixelSize), 18) << p;
        }
    }
    const QList<Qt::Alignment> a = alignements(zone);
    // Guards the indexing below: five lines make five paragraphs, of which the first three are
    // centred.
    ASSERT_EQ(a.size(), 5);
    EXPECT_EQ(a.mid(0, 3), (QList<Qt::Alignment>{Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter}));
    // The other paragraphs keep the area's own alignment.
    EXPECT_NE(a[3], Qt::AlignHCenter);
    EXPECT_NE(a[4], Qt::AlignHCenter);
}

TEST_F(Aide, OffsetsCountCharacters)
{
    // A character outside the 16-bit range counts once.
    textes(QStringLiteral("\U0001F600bcdefghijklmNreste"), QString());
    QTextEdit* zone = FntrAide::instance()->TextArea1;
    // The emoji takes two UTF-16 units, 0 and 1, so 'b' is at 2 and 'm' at 13. Counting units
    // instead of characters would end the head one letter early.
    EXPECT_EQ(formatA(zone, 13).intProperty(QTextFormat::FontPixelSize), 36);   // 'm', the 13th character
    EXPECT_FALSE(formatA(zone, 14).hasProperty(QTextFormat::FontPixelSize));    // 'N'
    EXPECT_EQ(formatA(zone, 15).intProperty(QTextFormat::FontPixelSize), 18);
}

TEST_F(Aide, ShortOrMissingTextsStillOpen)
{
    // The lengths surround the 13-character head: none, 5, exactly 13, and 14 with the line break.
    // The last text mixes the line endings.
    for (const char* texte : {"", "Court", "Aide Quelvine", "Aide Quelvine\n", "a\r\nb\rc"}) {
        textes(QString::fromUtf8(texte), QString());
        FntrAide* w = FntrAide::instance();
        QString attendu = QString::fromUtf8(texte);
        // The pair must be replaced first, or "\r\n" would turn into two line breaks. "a\r\nb\rc"
        // becomes "a\nb\nc".
        attendu.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        EXPECT_EQ(w->TextArea1->toPlainText(), attendu) << texte;
        QTest::mouseClick(w->BtnAideEntree, Qt::LeftButton);
        EXPECT_TRUE(w->TextArea1->toPlainText().isEmpty()) << texte;
        // The next round needs a new window, as a living one would keep the text of this round.
        delete w;
    }
}

TEST_F(Aide, WordEntryHelpIsPlain)
{
    // Contains an empty line, to show that it survives the trip through the text area.
    const QString entree = QStringLiteral("Entrée des mots\nRecopier\n\nExtraire les mots");
    textes(QStringLiteral("Aide Quelvine\nUn\nDeux\nTrois\nQuatre"), entree);
    FntrAide* w = FntrAide::instance();
    // The second round starts from text that is already plain, the first from the styled general
    // help; both must end the same, with no large or centred remains.
    for (int fois = 0; fois < 2; ++fois) {
        QTest::mouseClick(w->BtnAideEntree, Qt::LeftButton);
        EXPECT_EQ(w->TextArea1->toPlainText(), entree);
        for (const QTextCharFormat& f : formats(w->TextArea1)) {
            EXPECT_EQ(f.fontWeight(), QFont::Normal);
            EXPECT_EQ(f.intProperty(QTextFormat::FontPixelSize), 12);
            EXPECT_FALSE(f.hasProperty(QTextFormat::FontPointSize));
            EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{FntrAide::familleAide()});
        }
        for (Qt::Alignment a : alignements(w->TextArea1))
            EXPECT_EQ(a, Qt::AlignLeft);
    }
    // "Présentation" brings the general help back, styled.
    QTest::mouseClick(w->BtnAidePres, Qt::LeftButton);
    EXPECT_TRUE(w->TextArea1->toPlainText().startsWith(QStringLiteral("Aide Quelvine")));
    // The head's 36 pixels and the centring return, so the styling is applied again on each load
    // and not just when the window is built.
    EXPECT_EQ(formatA(w->TextArea1, 0).intProperty(QTextFormat::FontPixelSize), 36);
    EXPECT_EQ(alignements(w->TextArea1).first(), Qt::AlignHCenter);
}

TEST_F(Aide, HiddenAndShownAgainAsLeft)
{
    textes(QStringLiteral("Aide Quelvine\nGénéral"), QStringLiteral("Entrée"));
    FenetrePrincipale fenetre(QSize(300, 200));
    // The window lives on the stack, so Qt must not delete it when it closes.
    fenetre.setAttribute(Qt::WA_DeleteOnClose, false);
    FntrAide::enregistrerCommande(&fenetre);
    EXPECT_TRUE(fenetre.hasMenuHandler(QStringLiteral("MenuAide")));

    FntrAide* w = FntrAide::instance();
    bool modale = false;
    montrerPendant(w, [&] {
        // Noted inside the modal loop, because both states are gone by the time ShowModal()
        // returns.
        modale = w->isVisible() && w->isModal();
        // Typing, Escape and the other topics change nothing.
        w->TextArea1->setFocus();
        QTest::keyClicks(w->TextArea1, QStringLiteral("xyz"));
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        // These six buttons have no text of their own to show, so the general help must still be
        // there after all six clicks.
        for (QPushButton* b : {w->BtnAideQuVi, w->BtnAideMoCr, w->BtnAideMoMy, w->BtnAideAnag, w->BtnAideListes,
                               w->BtnAide})
            QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(w->TextArea1->toPlainText(), QStringLiteral("Aide Quelvine\nGénéral"));
        // Leaves the window on the other topic; the helper then closes it with "Fermer".
        QTest::mouseClick(w->BtnAideEntree, Qt::LeftButton);
    });
    EXPECT_TRUE(modale);
    EXPECT_FALSE(w->isVisible());
    ASSERT_TRUE(FntrAide::exists());

    // The next request: the same window, still on the word-entry help.
    Localisation::setResources(QStringLiteral("fr"), {});
    // With the resources now empty, "Entrée" can only come from the hidden window's own content.
    // Loading the text again would show something else.
    montrerPendant(FntrAide::instance(), [&] {
        EXPECT_EQ(FntrAide::instance(), w);
        EXPECT_EQ(w->TextArea1->toPlainText(), QStringLiteral("Entrée"));
        EXPECT_EQ(formatA(w->TextArea1, 0).intProperty(QTextFormat::FontPixelSize), 12);
    });
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Aide, Screenshot)
{
    // The shipped French texts.
    FntrAide* w = FntrAide::instance();
    // No textes() call comes before this, so the window shows the texts that the program itself
    // carries.
    EXPECT_FALSE(w->TextArea1->toPlainText().isEmpty());
    w->show();
    const QImage image = w->grab().toImage();
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(600, 750));
    EXPECT_TRUE(image.save(testsupport::outputPath(QStringLiteral("aide.png"))));
    QTest::mouseClick(w->BtnAideEntree, Qt::LeftButton);
    EXPECT_TRUE(w->grab().toImage().save(testsupport::outputPath(QStringLiteral("aide-entree.png"))));
    // Only hidden here; the fixture deletes it.
    w->hide();
}
