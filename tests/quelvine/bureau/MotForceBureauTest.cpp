// "Forcé" on a real desktop: when the imposed word cannot be hidden, the
// message that says why stands in front, with the "Mot forcé" box gone, and
// the keyboard goes to it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include "app/Services.h"
#include "quelvine/ui/FntrMotACacher.h"
#include "quelvine/ui/FntrMotForce.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/ReponsesDialogues.h"
#include "support/SeanceBureau.h"
#include "support/SeanceFenetres.h"

namespace {

class MotForceBureau : public bureau::SeanceBureau {};

// The program's message box on the screen, if any.
QMessageBox* boiteDeMessage()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
            return b;
    return nullptr;
}

} // namespace

TEST_F(MotForceBureau, TheMessageOfAWordThatCannotBeHiddenIsInFront)
{
    // A small grid that twelve words nearly fill: a 28-letter phrase finds
    // too few free cells.
    Services::MenuQuViH = Services::MenuQuViV = 6;
    FntrPlacementQuelvine* q = seance::grilleQuelvine(seance::entreeAvecMots());
    ASSERT_TRUE(bureau::attendreCadre(q));

    q->BtnForcer->click();
    ASSERT_TRUE(FntrMotForce::exists());
    QPointer<FntrMotForce> boite = FntrMotForce::instance();
    ASSERT_TRUE(bureau::attendreCadre(boite));
    boite->ChampMotForce->setText(QStringLiteral("les vacances au bord de la mer pure"));
    ASSERT_TRUE(boite->BtnValiderMotForce->isEnabled());

    // From the click on, the program's messages are real message boxes; the
    // one that shows is looked at from inside its own event loop.
    Dialogs::setResponder({});
    bool vue = false;
    QString texte;
    QTimer guet;
    guet.setInterval(100);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        QPointer<QMessageBox> message = boiteDeMessage();
        if (!message)
            return;
        guet.stop();
        vue = true;
        texte = message->text();
        EXPECT_TRUE(bureau::attendreCadre(message));
        EXPECT_TRUE(bureau::attendre([&] { return message && bureau::devant(message, q); }))
            << "the message is behind the Quelvine window";
        EXPECT_TRUE(!boite || !bureau::visibleALEcran(boite)) << "the \"Mot forcé\" box stays on the screen";
        EXPECT_TRUE(bureau::attendre([&] { return message && bureau::activeALEcran(message); }))
            << "the message does not have the keyboard";
        bureau::patienter(200);
        bureau::capture(QStringLiteral("mot-force-message-devant.png"));
        if (message)
            message->done(QMessageBox::Ok);
    });
    guet.start();
    bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    bureau::cliquer(boite->BtnValiderMotForce, boite->BtnValiderMotForce->rect().center());
    EXPECT_TRUE(bureau::attendre([&] { return vue; })) << "no message";
    guet.stop();
    repondreAuxDialogues();
    EXPECT_TRUE(texte.contains(QStringLiteral("n'a pas pu être caché"))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QString::fromUtf16(u"rectangle réservé"))) << texte.toStdString();

    // The hidden-word dialog follows; random letters fill the free cells.
    ASSERT_TRUE(bureau::attendre([] { return FntrMotACacher::exists() && FntrMotACacher::instance()->isVisible(); }));
    FntrMotACacher* d = FntrMotACacher::instance();
    d->BtnAleatoire->click();
    d->BtnValiderMotACacher->click();
}
