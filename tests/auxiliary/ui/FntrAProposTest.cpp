/*
 * Checks the About box: its layout, texts and place, its opening from the main window's menu, its
 * keys and its mail link. instance() builds the box when there is none and otherwise returns the
 * existing one. Texts, pictures and position are taken from the shared state while the box is
 * built, and then stay. A test therefore sets Services, Localisation and Images first, calls
 * instance() next, and deletes the box when it wants other values to count. Addresses to open are
 * recorded by the fixture instead of reaching the desktop.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>
#include "app/Localisation.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/Application.h"
#include "app/ui/FenetrePrincipale.h"
#include "app/ui/Images.h"
#include "auxiliary/ui/Canevas.h"
#include "auxiliary/ui/FntrAPropos.h"
#include "auxiliary/ui/NavigationAux.h"
#include "support/TestSupport.h"

namespace {

class APropos : public ::testing::Test {
protected:
    // The reset comes first so that the values set after it stand. French with an empty resource
    // table makes the default texts appear, which the layout test compares word for word.
    void SetUp() override
    {
        testsupport::resetSharedState();
        Services::NomVersion = QStringLiteral("3.3.1");
        Services::GaucheFenetre = 140;
        Services::SommetFenetre = 115;
        Services::LargeurFenetre = 1000;
        Services::HauteurFenetre = 750;
        Localisation::setCurrentLanguage(QStringLiteral("fr"));
        Localisation::setResources(QStringLiteral("fr"), {});
        Images::setChargeur({});
        // The lambda holds a pointer to the fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        Auxiliaire::setOuvrirUrl([this](const QUrl& url) { ouvertes << url; });
    }
    // exists() is asked first because instance() would build a box merely to have it deleted.
    void TearDown() override
    {
        // The box lives for the whole run; each test starts without one.
        if (FntrAPropos::exists())
            delete FntrAPropos::instance();
        Auxiliaire::setOuvrirUrl({});
        Images::setChargeur({});
        Localisation::reset();
        testsupport::resetSharedState();
    }
    QList<QUrl> ouvertes;
};

// A main window with one field able to hold the focus, which shows whether the About command takes
// it away.
struct FenetreTest : FenetrePrincipale {
    FenetreTest() : FenetrePrincipale(QSize(400, 300))
    {
        // The tests create this window on the stack, so Qt must not delete it on closing as well.
        setAttribute(Qt::WA_DeleteOnClose, false);
        champ = new QLineEdit(contenu());
        place(champ, 10, 10, 200, 22);
    }
    QLineEdit* champ;
};

// Blank lines stay in the list as empty strings, so an index matches the line seen on the label.
QStringList lignesDe(const QLabel* l)
{
    return l->text().split(QLatin1Char('\n'));
}

} // namespace

TEST_F(APropos, LayoutAsDesigned)
{
    FntrAPropos* w = FntrAPropos::instance();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("A propos de Quelvine3"));
    EXPECT_EQ(w->size(), QSize(503, 410));
    // Equal minimum and maximum sizes are what keeps the user from resizing the box.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    for (Qt::WindowType bouton : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowFullscreenButtonHint,
                                  Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(w->windowFlags() & bouton);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(254, 247, 201));
    EXPECT_FALSE(w->isModal());

    const struct {
        QWidget* controle;
        QRect rect;
        int taille;   // font size in pixels, 0: not a text control
    } controles[] = {
        // The credits start right of the illustration, whose pencil would
        // cover their first letters.
        {w->PushButton1, {389, 369, 94, 21}, 12}, {w->StaticText5, {341, 70, 142, 52}, 10},
        {w->TexteVersion, {182, 14, 266, 19}, 12}, {w->StaticText4, {92, 308, 319, 20}, 14},
        {w->StaticText7, {341, 172, 142, 91}, 10}, {w->Canvas2, {30, 349, 140, 49}, 0},
        {w->Canvas1, {20, 20, 309, 239}, 0},
    };
    for (const auto& c : controles) {
        const QRect r = c.controle->geometry();
        EXPECT_EQ(r.topLeft(), c.rect.topLeft()) << c.rect.x();
        EXPECT_EQ(r.width(), c.rect.width()) << c.rect.x();
        // The credits may grow downward so that none of their lines is cut.
        if (c.controle == w->StaticText5 || c.controle == w->StaticText7) {
            EXPECT_GE(r.height(), c.rect.height());
            // heightForWidth gives the height the text needs at the label's real width; anything
            // less would cut its last line.
            EXPECT_GE(r.height(), static_cast<QLabel*>(c.controle)->heightForWidth(r.width()));
            // Growth has to stop above the mail link. With StaticText7 starting at 172 and the
            // link at 308, that label may be at most 136 pixels high.
            EXPECT_LT(r.bottom(), w->StaticText4->y());
        } else {
            EXPECT_EQ(r.height(), c.rect.height()) << c.rect.x();
        }
        if (c.taille) {
            EXPECT_EQ(c.controle->font().pixelSize(), c.taille) << c.rect.x();
        }
    }
    EXPECT_EQ(w->PushButton1->text(), QStringLiteral("Fermer"));
    EXPECT_TRUE(w->PushButton1->isDefault());
    EXPECT_EQ(w->StaticText4->text(), QStringLiteral("Envoyer un message à l'auteur de Quelvine"));
    EXPECT_TRUE(w->StaticText4->font().underline());
    // alignment() also carries the vertical flags, so the mask is needed before comparing.
    EXPECT_EQ(w->StaticText4->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(w->StaticText4->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    for (QLabel* l : {w->StaticText5, w->TexteVersion, w->StaticText7}) {
        // QColor compares the alpha value too: fully opaque black, with 255, would not match.
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 0, 0, 254));
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(w->StaticText4->textFormat(), Qt::PlainText);
    EXPECT_FALSE(w->Canvas2->isEnabled());
    EXPECT_TRUE(w->Canvas1->isEnabled());
    EXPECT_FALSE(w->Canvas2->backdrop().isNull());
    EXPECT_FALSE(w->Canvas1->backdrop().isNull());
}

TEST_F(APropos, TextsFromTheSharedState)
{
    FntrAPropos* w = FntrAPropos::instance();
    const QDate construction = Quelvine3::BuildDate();
    ASSERT_TRUE(construction.isValid());
    // The date follows the short format of the machine's locale, so the expected text is built at
    // run time instead of being written out.
    EXPECT_EQ(w->TexteVersion->text(),
              QStringLiteral("Version 3.3.1 / ") + QLocale::system().toString(construction, QLocale::ShortFormat));
    // The build date, not today's.
    EXPECT_EQ(FntrAPropos::ligneVersion(), w->TexteVersion->text());

    const QStringList developpement = lignesDe(w->StaticText5);
    ASSERT_EQ(developpement.size(), 5);
    EXPECT_EQ(developpement[0], QStringLiteral("Developpement :"));
    EXPECT_TRUE(developpement[1].isEmpty());
    const QStringList traduction = lignesDe(w->StaticText7);
    ASSERT_EQ(traduction.size(), 3);
    EXPECT_EQ(traduction[0], QStringLiteral("Traduction"));
    // The shared texts separate lines with a carriage return, the labels with a line feed.
    // Comparing the split lists leaves that difference out.
    EXPECT_EQ(developpement, Services::TxtApropos2().split(QLatin1Char('\r')));
    EXPECT_EQ(traduction, Services::TxtAPropos4().split(QLatin1Char('\r')));
}

TEST_F(APropos, LocalisedTexts)
{
    Localisation::setResources(QStringLiteral("fr"), {{QStringLiteral("Services.VersionOS"), QStringLiteral("v")},
                                                      {QStringLiteral("Services.NomFenetre9"), QStringLiteral("À propos")},
                                                      {QStringLiteral("Services.TxtApropos3"), QStringLiteral("OK")}});
    FntrAPropos* w = FntrAPropos::instance();
    EXPECT_TRUE(w->TexteVersion->text().startsWith(QStringLiteral("v3.3.1 / ")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("À propos"));
    EXPECT_EQ(w->PushButton1->text(), QStringLiteral("OK"));
    // The texts are read while the box is built, so the next resources need a new box.
    delete w;
    // An entry that is present but empty is used as it is: the line starts with the number itself,
    // and the default prefix does not come back.
    Localisation::setResources(QStringLiteral("fr"), {{QStringLiteral("Services.VersionOS"), QString()}});
    EXPECT_TRUE(FntrAPropos::instance()->TexteVersion->text().startsWith(QStringLiteral("3.3.1 / ")));
}

TEST_F(APropos, PlacedOnTheSharedRectangleWithoutLimit)
{
    // The box measures 503 x 410; it is centred in the rectangle, then lowered by 20. First row:
    // 140 + (1000 - 503) / 2 gives 388, and 115 + (750 - 410) / 2 + 20 gives 305. In the second
    // the box is larger than the rectangle: (400 - 503) / 2 is -51.5, cut to -51, and (300 - 410)
    // / 2 + 20 is -35. Negative positions are kept as they are.
    const struct {
        QRect rectangle;
        QPoint attendu;
    } cas[] = {
        {{140, 115, 1000, 750}, {388, 305}},
        {{0, 0, 400, 300}, {-51, -35}},   // truncated toward zero
    };
    for (const auto& c : cas) {
        Services::GaucheFenetre = c.rectangle.x();
        Services::SommetFenetre = c.rectangle.y();
        Services::LargeurFenetre = c.rectangle.width();
        Services::HauteurFenetre = c.rectangle.height();
        FntrAPropos* w = FntrAPropos::instance();
        // The client area, as the shared rectangle places it.
        EXPECT_EQ(w->geometry().topLeft(), c.attendu);
        EXPECT_FALSE(w->isVisible());   // the About command shows it
        // The place is worked out when the box is built, so each row needs a fresh one.
        delete w;
    }
}

TEST_F(APropos, OneBoxHiddenAndShownAgainUnchanged)
{
    FenetreTest fenetre;
    // Ties the menu name AProposDe to the box; it has to be done before chooseMenu can open
    // anything.
    FntrAPropos::enregistrerCommande(&fenetre);
    fenetre.show();
    fenetre.chooseMenu(QStringLiteral("AProposDe"));
    ASSERT_TRUE(FntrAPropos::exists());
    FntrAPropos* w = FntrAPropos::instance();
    EXPECT_TRUE(w->isVisible());
    // Place and version line are noted here to show later that hiding and showing again works out
    // neither of them anew.
    const QPoint position = w->pos();
    const QString ligne = w->TexteVersion->text();

    // Again while visible: the same box.
    fenetre.chooseMenu(QStringLiteral("AProposDe"));
    EXPECT_EQ(FntrAPropos::instance(), w);

    // The button hides the box without destroying it, which is why w can still be used afterwards.
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(FntrAPropos::exists());

    // The main windows moved, the texts changed: the box comes back as it was.
    Services::GaucheFenetre = 0;
    Services::SommetFenetre = 0;
    Services::NomVersion = QStringLiteral("9.9.9");
    Localisation::setResources(QStringLiteral("fr"), {{QStringLiteral("Services.NomFenetre9"), QStringLiteral("Autre")}});
    fenetre.chooseMenu(QStringLiteral("AProposDe"));
    EXPECT_EQ(FntrAPropos::instance(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), position);
    EXPECT_EQ(w->TexteVersion->text(), ligne);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("A propos de Quelvine3"));
    fenetre.hide();
}

TEST_F(APropos, CommandMayTakeTheFocusAway)
{
    for (bool retirer : {false, true}) {
        FenetreTest fenetre;
        FntrAPropos::enregistrerCommande(&fenetre, retirer);
        fenetre.show();
        fenetre.champ->setFocus();
        // focusWidget() names the child that last took the focus inside this window, whether or
        // not the window is active on the desktop. Without this check the round with retirer true
        // could pass on a field that never had the focus.
        ASSERT_EQ(fenetre.focusWidget(), fenetre.champ);
        EXPECT_FALSE(fenetre.chooseMenu(QStringLiteral("AProposDe")));   // answers false
        EXPECT_TRUE(FntrAPropos::instance()->isVisible());
        // With retirer false the field must still have the focus, with true it must have lost it;
        // one comparison covers both rounds.
        EXPECT_EQ(fenetre.focusWidget() == fenetre.champ, !retirer) << retirer;
        // Hidden again so that the visibility check of the next round proves that the command
        // showed the box.
        FntrAPropos::instance()->hide();
    }
}

TEST_F(APropos, KeysAndWindowManager)
{
    FntrAPropos* w = FntrAPropos::instance();
    w->Show();
    // Escape dismisses an ordinary QDialog, but must leave this box open.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w, Qt::Key_Return);   // the default button
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(FntrAPropos::exists());
}

TEST_F(APropos, MailLink)
{
    FntrAPropos* w = FntrAPropos::instance();
    w->Show();
    QLabel* lien = w->StaticText4;
    const QPointF centre = QPointF(lien->rect().center());
    QEnterEvent entree(centre, lien->mapToGlobal(centre), lien->mapToGlobal(centre));
    // sendEvent delivers the event at once, so the cursor can be read on the next line and the
    // real mouse pointer plays no part.
    QApplication::sendEvent(lien, &entree);
    EXPECT_EQ(lien->cursor().shape(), Qt::PointingHandCursor);
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(lien, &sortie);
    EXPECT_EQ(lien->cursor().shape(), Qt::ArrowCursor);
    // Entering a second time shows that leaving did not switch the hand cursor off for good.
    QApplication::sendEvent(lien, &entree);
    EXPECT_EQ(lien->cursor().shape(), Qt::PointingHandCursor);

    // One click near the corner and one in the centre: the whole label reacts, not just its
    // letters.
    QTest::mouseClick(lien, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(lien, Qt::LeftButton);
    // This must stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(ouvertes.size(), 2);   // one message per click
    const QUrl url = ouvertes[0];
    EXPECT_EQ(url, FntrAPropos::adresseMessage());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("auteur@quelvine.example"));
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("Subject")), QStringLiteral("Communication Quelvine"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(lien->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Called directly to see the return value, which a simulated click does not show.
    EXPECT_TRUE(w->StaticText4_MouseDown(0, 0));
}

TEST_F(APropos, OpensWithoutPictures)
{
    // The loader that finds nothing has to be in place before instance(), since the pictures are
    // fetched while the box is built.
    Images::setChargeur([](const QString&) { return QImage(); });
    FntrAPropos* w = FntrAPropos::instance();
    EXPECT_TRUE(w->Canvas1->backdrop().isNull());
    EXPECT_TRUE(w->Canvas2->backdrop().isNull());
    EXPECT_FALSE(w->TexteVersion->text().isEmpty());
}

TEST_F(APropos, Screenshot)
{
    FntrAPropos* w = FntrAPropos::instance();
    w->Show();
    const QImage image = w->grab().toImage();
    // grab() works in device pixels: at a ratio of 2 the image is 1006 x 820, and the division
    // brings it back to 503 x 410.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(503, 410));
    EXPECT_TRUE(image.save(testsupport::outputPath(QStringLiteral("apropos.png"))));
}
