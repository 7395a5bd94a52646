/*
 * Checks the two ways a dialog is placed, chosen by the start-up flag in the shared state: centred
 * on the screen and shown, or centred in the shared window rectangle and left hidden.
 */
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "app/ui/CentrerFenetre.h"
#include "support/TestSupport.h"

TEST(CentrerFenetreDialogue, DuringStartUpCentresOnScreenAndShows)
{
    testsupport::resetSharedState();
    QWidget dialogue;
    dialogue.resize(400, 300);
    Services::DemarrageApplication = true;
    Services::CentrerFenetreDialogue(&dialogue);
    const QSize ecran = QGuiApplication::screens().first()->geometry().size();
    EXPECT_EQ(dialogue.geometry().topLeft(), Services::PositionCentreeEcran(ecran, QSize(400, 300)));
    EXPECT_TRUE(dialogue.isVisible());
    testsupport::resetSharedState();
}

TEST(CentrerFenetreDialogue, AfterStartUpCentresInSharedRectangleWithoutShowing)
{
    testsupport::resetSharedState();
    Services::GaucheFenetre = 220;
    Services::SommetFenetre = 102;
    QWidget dialogue;
    dialogue.resize(400, 300);
    Services::CentrerFenetreDialogue(&dialogue);
    // The corner lies 300 right of and 245 below the shared one. Only that corner is set here; the
    // rectangle's size is what the reset leaves.
    EXPECT_EQ(dialogue.pos(), QPoint(520, 347));
    EXPECT_FALSE(dialogue.isVisible());
    Services::CentrerFenetreDialogue(nullptr);  // nothing to place
    testsupport::resetSharedState();
}
