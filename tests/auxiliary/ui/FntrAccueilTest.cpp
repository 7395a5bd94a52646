/*
 * Drives the start window through real mouse clicks and key presses and checks what reaches the
 * rest of the program. The window is a single shared object: instance() builds and shows it when
 * there is none, and closing it leads to a deferred deletion that the tests flush by hand. The
 * fixture swaps the outside effects for hooks, so an opened file lands in routes, a quit raises
 * quitte, and dialogs and pictures come from lambdas. Since the hooks and the Services flags are
 * global, they are set before the window is used and cleared after each test.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "app/ui/FenetrePrincipale.h"
#include "app/ui/Images.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "auxiliary/ui/NavigationAccueil.h"
#include "documents/Routage.h"
#include "platform/ui/Dialogs.h"
#include "support/TestSupport.h"

namespace {

using Documents::Destination;

// The next control that the Tab key reaches.
QWidget* suivantAuClavier(QWidget* w)
{
    // The focus chain is a ring, so the walk ends at w at the latest; w itself comes back when no
    // other widget takes Tab. Only the focus policy is looked at, not whether a widget is enabled
    // or visible.
    QWidget* n = w->nextInFocusChain();
    while (n != w && !(n->focusPolicy() & Qt::TabFocus))
        n = n->nextInFocusChain();
    return n;
}

void detruireFenetresFermees()
{
    // deleteLater() only posts an event, and these tests run no event loop of their own that would
    // deliver it. The null receiver means the pending deletions of all objects in this thread are
    // carried out now, so pointers to closed windows are dangling afterwards.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A main window with a document whose save prompt the user cancels.
class FenetreDocument : public FenetrePrincipale {
public:
    FenetreDocument() : FenetrePrincipale(QSize(300, 200)) {}
    // True means that the close is refused, so the window stays open as long as annulerSauvegarde
    // is set.
    bool CancelClose(bool) override { return annulerSauvegarde; }
    bool annulerSauvegarde = true;
};

// Records what the start window asks of the program. The hooks capture this, so they must not
// outlive the fixture object.
class FenetreAccueil : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the hooks are installed, so each test starts from the same shared
        // state whatever ran before it.
        testsupport::resetSharedState();
        Images::setChargeur({});
        Documents::setObservateur([this](Destination d, const QString& chemin) { routes.append({d, chemin}); });
        setAvantQuitter([this] { ++quitte; });
    }
    void TearDown() override
    {
        // exists() is asked first because instance() would otherwise build a new window just to
        // close it.
        if (FntrAccueil_old::exists())
            FntrAccueil_old::instance()->close();
        // The windows go while the hooks are still in place; after this the hooks can be emptied
        // without a window left that might call them.
        detruireFenetresFermees();
        Documents::setObservateur({});
        Dialogs::setResponder({});
        ::Accueil::setOuvrirNouvelleListe({});
        Images::setChargeur({});
        setAvantQuitter({});
        testsupport::resetSharedState();
    }
    // One entry for each routed document, in order: where it was sent and its path.
    QList<std::pair<Destination, QString>> routes;
    // Number of times the quit hook ran, which stands in for the program's real end.
    int quitte = 0;
};

} // namespace

TEST_F(FenetreAccueil, FormAsDesigned)
{
    FntrAccueil_old* w = FntrAccueil_old::instance();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Accueil"));
    EXPECT_EQ(w->size(), QSize(741, 519));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0xFE, 0xF7, 0xC9));

    // Expected rectangles are x, y, width and height in the window's own coordinates;
    // BevelButton1, for instance, starts at (55, 68) and measures 164 by 164.
    const struct {
        QWidget* control;
        QRect rect;
    } controles[] = {
        {w->BevelButton1, {55, 68, 164, 164}}, {w->BevelButton2, {55, 291, 165, 164}},
        {w->StaticText1, {30, 20, 219, 20}},   {w->StaticText8, {308, 432, 366, 30}},
        {w->Canvas1, {269, 20, 452, 157}},     {w->Canvas3, {343, 184, 304, 230}},
        {w->PushButton1, {594, 479, 127, 20}}, {w->Label2, {55, 233, 163, 20}},
        {w->Label3, {55, 458, 164, 20}},
    };
    for (const auto& c : controles) {
        EXPECT_EQ(c.control->geometry(), c.rect);
        EXPECT_TRUE(c.control->isEnabled());
        EXPECT_TRUE(c.control->isVisible());
    }
    EXPECT_EQ(w->StaticText1->text(), QStringLiteral("Que voulez-vous faire ?"));
    EXPECT_TRUE(w->StaticText1->font().bold());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Créer une nouvelle grille"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Ouvrir un fichier Quelvine"));
    EXPECT_EQ(w->PushButton1->text(), QStringLiteral("Quitter"));
    EXPECT_FALSE(w->BevelButton1->icon().isNull());
    EXPECT_FALSE(w->BevelButton2->icon().isNull());
    EXPECT_FALSE(w->Canvas1->pixmap().isNull());
    EXPECT_FALSE(w->Canvas3->pixmap().isNull());
    // Keyboard order: the two picture buttons, then "Quitter".
    EXPECT_EQ(suivantAuClavier(w->BevelButton1), w->BevelButton2);
    EXPECT_EQ(suivantAuClavier(w->BevelButton2), w->PushButton1);
    // The third step wraps round to the first button, which proves that no other control takes
    // part in the Tab order.
    EXPECT_EQ(suivantAuClavier(w->PushButton1), w->BevelButton1);
}

TEST_F(FenetreAccueil, VersionLineAndPlacement)
{
    // Must be set before instance(), because the label takes the version name when the window is
    // built; the change to 9.9.9 further down no longer reaches it.
    Services::NomVersion = QStringLiteral("3.3.1");
    FntrAccueil_old* w = FntrAccueil_old::instance();
    EXPECT_EQ(w->StaticText8->text(), QStringLiteral("Version 3.3.1"));
    const QSize ecran = QGuiApplication::screens().first()->geometry().size();
    // The expected corner is worked out from the full geometry of the first screen, not from the
    // area left free by task bars.
    EXPECT_EQ(w->geometry().topLeft(), Services::PositionCentreeEcran(ecran, QSize(741, 519)));
    EXPECT_TRUE(w->isVisible());
    // Still open: the same window, neither placed nor labelled again.
    w->move(5, 5);
    Services::NomVersion = QStringLiteral("9.9.9");
    EXPECT_EQ(FntrAccueil_old::instance(), w);
    EXPECT_EQ(w->pos(), QPoint(5, 5));
    EXPECT_EQ(w->StaticText8->text(), QStringLiteral("Version 3.3.1"));
}

TEST_F(FenetreAccueil, ClosingSetsTheFlagAndTheNextUseBuildsANewWindow)
{
    FntrAccueil_old* w = FntrAccueil_old::instance();
    w->move(5, 5);
    w->close();
    EXPECT_TRUE(Services::BoutonFermeturePresse);
    // close() alone leaves the object alive; exists() turns false once the deferred deletion has
    // run.
    detruireFenetresFermees();
    EXPECT_FALSE(FntrAccueil_old::exists());
    // Lowered so that the last check can only succeed if the second window's close raises it
    // again.
    Services::BoutonFermeturePresse = false;
    FntrAccueil_old* nouvelle = FntrAccueil_old::instance();
    EXPECT_NE(nouvelle->pos(), QPoint(5, 5));  // placed anew
    nouvelle->close();
    EXPECT_TRUE(Services::BoutonFermeturePresse);
}

TEST_F(FenetreAccueil, NewListShowsWordEntryThenCloses)
{
    int appels = 0;
    bool accueilOuvertPendantAppel = false;
    ::Accueil::setOuvrirNouvelleListe([&] {
        ++appels;
        // instance() is safe to compare with here only as the open window: the click is still
        // being handled, so seeing it visible shows that the close follows the callback.
        accueilOuvertPendantAppel = FntrAccueil_old::instance()->isVisible();
        return true;
    });
    // Raised beforehand to show that starting a new list neither asks about unsaved work nor
    // clears this flag.
    Services::Dirty = true;
    FntrAccueil_old* w = FntrAccueil_old::instance();
    QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
    EXPECT_EQ(appels, 1);
    EXPECT_TRUE(accueilOuvertPendantAppel);  // closed last
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Services::BoutonFermeturePresse);
    EXPECT_TRUE(Services::Dirty);  // no question, nothing dropped here
    detruireFenetresFermees();
    EXPECT_FALSE(FntrAccueil_old::exists());
}

TEST_F(FenetreAccueil, NewListWithoutWordEntryWindowKeepsTheStartWindow)
{
    ::Accueil::setOuvrirNouvelleListe([] { return false; });
    FntrAccueil_old* w = FntrAccueil_old::instance();
    QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
    // The callback's false result means that no word entry was shown, and the start window must
    // then remain as the user's way on.
    EXPECT_TRUE(w->isVisible());
}

TEST_F(FenetreAccueil, OpenRoutesTheChosenFile)
{
    // Captured by reference in the responder, so changing it between clicks changes the file the
    // next dialog returns.
    QString reponse;
    QStringList filtres;
    Dialogs::setResponder([&](const Dialogs::Demande& d) {
        EXPECT_EQ(d.genre, Dialogs::Demande::Genre::OuvrirFichier);
        filtres << d.filtre;
        return Dialogs::Reponses{0, reponse};
    });
    FntrAccueil_old* w = FntrAccueil_old::instance();
    // The mixed case is deliberate input: ".Kz2" and ".kZ1" both go to Lecteur, while ".Kv3" and
    // ".txt" go to Importateur.
    const struct {
        const char* chemin;
        Destination attendue;
    } cas[] = {
        {"/docs/grille.Kz2", Destination::Lecteur},
        {"/docs/liste.kZ1", Destination::Lecteur},
        {"/docs/ancien.Kv3", Destination::Importateur},
        {"/docs/notes.txt", Destination::Importateur},
    };
    for (const auto& c : cas) {
        routes.clear();
        reponse = QString::fromLatin1(c.chemin);
        QTest::mouseClick(w->BevelButton2, Qt::LeftButton);
        // An assertion that stops the test, since the lines below index routes[0].
        ASSERT_EQ(routes.size(), 1);
        EXPECT_EQ(routes[0].first, c.attendue) << c.chemin;
        EXPECT_EQ(routes[0].second, reponse);
        EXPECT_TRUE(w->isVisible());  // the start window stays
    }
    // The dialog offers the four document types in both formats and cases,
    // and the text files that go to the importer.
    for (const char* nom : {"a.Kz1", "a.kz1", "a.KZ4", "a.Kv2", "a.kv3", "g.kZ2", "a.txt", "a.TXT"})
        EXPECT_TRUE(testsupport::filtreListe(filtres.first(), QString::fromLatin1(nom))) << nom;
    EXPECT_FALSE(testsupport::filtreListe(filtres.first(), QStringLiteral("a.doc")));

    // Cancelled: nothing happens.
    routes.clear();
    // An empty path is how the responder reports a cancelled dialog.
    reponse.clear();
    QTest::mouseClick(w->BevelButton2, Qt::LeftButton);
    EXPECT_TRUE(routes.isEmpty());
    EXPECT_FALSE(Services::BoutonFermeturePresse);
}

TEST_F(FenetreAccueil, QuitByButtonAndKeys)
{
    FntrAccueil_old* w = FntrAccueil_old::instance();
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    EXPECT_EQ(quitte, 1);
    // Three keys sent to the window itself, each quitting once: 1 from the click plus 3 gives 4.
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(w, k);
    EXPECT_EQ(quitte, 4);
    // Even with the focus on a picture button, Return quits instead of pressing that button, which
    // brings the count to 5.
    w->BevelButton1->setFocus();
    QTest::keyClick(w->BevelButton1, Qt::Key_Return);
    EXPECT_EQ(quitte, 5);
}

TEST_F(FenetreAccueil, QuitStopsWhenAWindowKeepsItsUnsavedChanges)
{
    auto* document = new FenetreDocument;
    // The window is on the heap and frees itself after closing, so the test must not delete it.
    document->setAttribute(Qt::WA_DeleteOnClose);
    document->show();
    FntrAccueil_old* w = FntrAccueil_old::instance();
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    // The refusal comes before the quit hook, which therefore has not run at all.
    EXPECT_EQ(quitte, 0);
    EXPECT_TRUE(document->isVisible());
    document->annulerSauvegarde = false;
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    EXPECT_EQ(quitte, 1);
    detruireFenetresFermees();
}

TEST_F(FenetreAccueil, EarlierRefusalDoesNotStopTheQuit)
{
    // A window without changes answers with the shared refusal flag, as the
    // main windows do; an "Annuler" of an earlier prompt is forgotten.
    struct FenetreSansChangement : FenetrePrincipale {
        FenetreSansChangement() : FenetrePrincipale(QSize(300, 200)) {}
        // Refuses for as long as the shared flag is up, so the quit succeeds only if the flag is
        // lowered before the windows are asked.
        bool CancelClose(bool) override { return Services::NePasQuitter; }
    };
    auto* fenetre = new FenetreSansChangement;
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
    Services::NePasQuitter = true;
    QTest::mouseClick(FntrAccueil_old::instance()->PushButton1, Qt::LeftButton);
    EXPECT_EQ(quitte, 1);
    detruireFenetresFermees();
}

TEST_F(FenetreAccueil, OpensWithoutPictures)
{
    int demandes = 0;
    Images::setChargeur([&](const QString&) { ++demandes; return QImage(); });
    ::Accueil::setOuvrirNouvelleListe([] { return true; });
    FntrAccueil_old* w = FntrAccueil_old::instance();
    // Building one window makes four picture requests. A null image leaves icons and pixmaps empty
    // but does not stop the buttons from working.
    EXPECT_EQ(demandes, 4);
    EXPECT_TRUE(w->BevelButton1->icon().isNull());
    EXPECT_TRUE(w->Canvas1->pixmap().isNull());
    Dialogs::setResponder([](const Dialogs::Demande&) { return Dialogs::Reponses{0, QStringLiteral("/x.Kz1")}; });
    QTest::mouseClick(w->BevelButton2, Qt::LeftButton);
    EXPECT_EQ(routes.size(), 1);
    QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    // Without this flush instance() could still find the closed window, and the second set of four
    // requests, making 8, would not come.
    detruireFenetresFermees();
    // The next window asks for the pictures again.
    FntrAccueil_old::instance();
    EXPECT_EQ(demandes, 8);
}

TEST_F(FenetreAccueil, Screenshot)
{
    Services::NomVersion = QStringLiteral("3.3.1");
    FntrAccueil_old* w = FntrAccueil_old::instance();
    const QImage image = w->grab().toImage();
    // The grabbed image is in device pixels. At a ratio of 2 it would be 1482 by 1038, which
    // divides back to 741 by 519.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(741, 519));
    EXPECT_TRUE(image.save(testsupport::outputPath(QStringLiteral("accueil.png"))));
}
