/*
 * Exercises the base window through a small test window that counts the calls it receives. The
 * menu table is checked first, then how items are enabled and run, how a shortcut reaches the
 * window, how a quit can be refused, and how the shared rectangle and a resize affect each other.
 * Windows are obtained through instance(), and the tests flush deferred deletions after closing
 * them, so the next test gets a new one.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include "app/Services.h"
#include "app/ui/FenetrePrincipale.h"
#include "app/ui/MenuFr.h"

namespace {
// The two flags let a test change the window's answers while it is open: one enables
// FichierNouveau during the enabling pass, the other refuses to close.
class FenetreEssai : public FenetrePrincipale, public InstanceUnique<FenetreEssai> {
public:
    FenetreEssai() : FenetrePrincipale(QSize(400, 300))
    {
        Champ = new QPlainTextEdit(contenu());
        // Anchored on both sides, so the field's width follows the content;
        // SharedRectangleAndAnchoring relies on its starting width of 200 in a content 400 wide.
        place(Champ, 10, 10, 200, 100, AnchoredLayout::Left | AnchoredLayout::Top | AnchoredLayout::Right);
        AddMenuHandler(QStringLiteral("EditUndo"), [this] { ++annulations; return true; });
        AddMenuHandler(QStringLiteral("FichierNouveau"), [this] { ++nouveaux; return true; });
    }
    void Open() override { ++ouvertures; }
    void EnableMenuItems() override
    {
        if (activerNouveau)
            menuItem(QStringLiteral("FichierNouveau"))->setEnabled(true);
    }
    bool CancelClose(bool) override { return refuserFermeture; }
    void Close() override { ++fermetures; }
    QPlainTextEdit* Champ;
    int annulations = 0, nouveaux = 0, ouvertures = 0, fermetures = 0;
    bool activerNouveau = false, refuserFermeture = false;
};
} // namespace

TEST(MenuFr, StructureAsDefined)
{
    const auto& items = Menu_Fr::items();
    // The sum makes 31 items and stops the test before first() if the table is empty.
    ASSERT_EQ(items.size(), 3 + 9 + 6 + 13);
    EXPECT_EQ(items.first().text, QStringLiteral("Fichier"));
    const auto* coller = Menu_Fr::find(QStringLiteral("EditionColler"));
    ASSERT_TRUE(coller);
    EXPECT_EQ(coller->text, QStringLiteral("Coller"));
    EXPECT_EQ(coller->shortcut, QKeySequence(QStringLiteral("Ctrl+V")));
    for (const char* hidden : {"QuelvineExporter", "MenuAide"}) {
        const auto* it = Menu_Fr::find(QString::fromLatin1(hidden));
        ASSERT_TRUE(it);
        EXPECT_FALSE(it->visible);
        EXPECT_TRUE(it->shortcut.isEmpty());
    }
    EXPECT_EQ(Menu_Fr::find(QStringLiteral("QuelvineCopierGrille"))->shortcut, QKeySequence(QStringLiteral("Ctrl+G")));
    EXPECT_EQ(Menu_Fr::find(QStringLiteral("AProposDe"))->text, QStringLiteral("A propos de Quelvine3..."));
}

TEST(FenetrePrincipale, InstanceOpensOnceAndEnablingPass)
{
    FenetreEssai* w = FenetreEssai::instance();
    EXPECT_TRUE(FenetreEssai::exists());
    EXPECT_EQ(FenetreEssai::instance(), w);
    EXPECT_EQ(w->ouvertures, 1);
    w->updateMenus();
    // Auto-enable off and not enabled by the window: stays disabled.
    EXPECT_FALSE(w->menuItem(QStringLiteral("FichierImprimer"))->isEnabled());
    EXPECT_FALSE(w->menuItem(QStringLiteral("FichierNouveau"))->isEnabled());
    // Choosing a disabled item returns false and does not reach its handler, so the counter stays
    // at 0.
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("FichierNouveau")));
    EXPECT_EQ(w->nouveaux, 0);
    // Auto-enable on with a handler: enabled.
    EXPECT_TRUE(w->menuItem(QStringLiteral("EditUndo"))->isEnabled());
    EXPECT_TRUE(w->menuItem(QStringLiteral("FileQuit"))->isEnabled());
    w->activerNouveau = true;
    // No updateMenus() call is needed after the flag changes: chooseMenu() runs the enabling pass
    // itself before it looks at the item.
    EXPECT_TRUE(w->chooseMenu(QStringLiteral("FichierNouveau")));
    EXPECT_EQ(w->nouveaux, 1);
    // Invisible items never run.
    EXPECT_FALSE(w->chooseMenu(QStringLiteral("MenuAide")));
    w->close();
    // Gone as soon as it is closed, before its deferred deletion.
    EXPECT_FALSE(FenetreEssai::exists());
    // The closed window still occupies its memory until the deletions are flushed below, so a new
    // window cannot have the same address and the comparison is reliable.
    EXPECT_NE(FenetreEssai::instance(), w);
    FenetreEssai::instance()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FenetreEssai::exists());
}

TEST(FenetrePrincipale, UndoShortcutReachesWindowNotTextField)
{
    FenetreEssai* w = FenetreEssai::instance();
    w->show();
    w->activateWindow();
    w->Champ->setFocus();
    QTest::keyClicks(w->Champ, QStringLiteral("abc"));
    // A QPlainTextEdit has its own undo on this key. The text staying at abc shows that the field
    // did not use it, and the counter that the window did.
    QTest::keyClick(w->Champ, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->annulations, 1);
    EXPECT_EQ(w->Champ->toPlainText(), QStringLiteral("abc"));
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(FenetrePrincipale, QuitAsksEveryWindowAndCanBeStopped)
{
    FenetreEssai* w = FenetreEssai::instance();
    w->show();
    int hook = 0;
    setAvantQuitter([&] { ++hook; });
    w->refuserFermeture = true;
    // One refusal ends the quit before the hook runs and before the window's Close() is called, so
    // nothing is saved or torn down for a quit that does not happen.
    EXPECT_FALSE(quitterApplication());
    EXPECT_EQ(hook, 0);
    EXPECT_EQ(w->fermetures, 0);
    // A close by the user is refused the same way.
    w->close();
    EXPECT_TRUE(w->isVisible());
    w->refuserFermeture = false;
    EXPECT_TRUE(quitterApplication());
    EXPECT_EQ(hook, 1);
    // The hook refers to a local counter and must not outlive this test.
    setAvantQuitter({});
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FenetreEssai::exists());
}

TEST(FenetrePrincipale, SharedRectangleAndAnchoring)
{
    Services::LargeurFenetre = 500;
    Services::HauteurFenetre = 350;
    Services::GaucheFenetre = 30;
    Services::SommetFenetre = 40;
    FenetreEssai* w = FenetreEssai::instance();
    w->appliquerRectanglePartage();
    w->show();
    EXPECT_FALSE(Services::PremiereOuvertureFenetre);
    EXPECT_EQ(w->width(), 500);
    // Locked left and right: the field stretches with the window's content.
    EXPECT_EQ(w->Champ->width(), 200 + (w->contenu()->width() - 400));
    w->resize(600, 400);
    // The link works both ways: the window took its size from the shared rectangle, and a resize
    // writes the new size back.
    EXPECT_EQ(Services::LargeurFenetre, 600);
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
