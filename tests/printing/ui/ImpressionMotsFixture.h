#pragma once
// Shared set-up of the crossword and mystery-word print-options dialog tests:
// the shared state at its start-up values, no printing routine installed, and
// no dialog left over from another test.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <vector>
#include "app/Services.h"
#include "app/ui/Images.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"
#include "printing/ui/ImpressionRappels.h"
#include "support/TestSupport.h"

class ImpressionMotsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        oublierDialogues();
        testsupport::resetSharedState();
        ImpressionRappels::definirImpressionMotsCroises({});
        ImpressionRappels::definirImpressionMotMystere({});
        ImpressionRappels::definirPremieresLettresMotMystere({});
    }
    void TearDown() override
    {
        oublierDialogues();
        ImpressionRappels::definirImpressionMotsCroises({});
        ImpressionRappels::definirImpressionMotMystere({});
        ImpressionRappels::definirPremieresLettresMotMystere({});
        Images::setChargeur({});
        Images::oublier();
    }
    // The dialogs live for the whole run; each test starts without them.
    static void oublierDialogues()
    {
        if (FntrPrepImpressionMCr::exists())
            delete FntrPrepImpressionMCr::instance();
        if (FntrPrepImpressionMoMy::exists())
            delete FntrPrepImpressionMoMy::instance();
    }
    // Names of the controls that the Tab key reaches, in order, starting
    // after `depart` and going once around the dialog.
    static QStringList ordreTabulation(QWidget* dialogue, QWidget* depart)
    {
        QStringList ordre;
        for (QWidget* w = depart->nextInFocusChain(); w && w != depart; w = w->nextInFocusChain()) {
            if (w == dialogue || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(dialogue) ||
                !w->isEnabled() || w->parentWidget() != dialogue)
                continue;
            ordre << w->objectName();
        }
        return ordre;
    }

    // One control as the form builds it and the Open handlers leave it.
    struct Controle {
        const char* nom;
        QRect geometrie;
        bool visible;
        bool actif;
        int coche;  // check boxes: 1 ticked, 0 not; -1 for other controls
        const char* texte;
    };
    static QString texteDe(const QWidget* w)
    {
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            return b->text();
        if (auto* l = qobject_cast<const QLabel*>(w))
            return l->text();
        if (auto* e = qobject_cast<const QLineEdit*>(w))
            return e->text();
        return QString();
    }
    // Compares every control of `dialogue` with the table, and checks that
    // the dialog has no other control.
    static void verifierControles(QWidget* dialogue, const std::vector<Controle>& table)
    {
        int enfants = 0;
        for (QObject* o : dialogue->children())
            if (o->isWidgetType())
                ++enfants;
        EXPECT_EQ(enfants, static_cast<int>(table.size()));
        for (const Controle& c : table) {
            SCOPED_TRACE(c.nom);
            auto* w = dialogue->findChild<QWidget*>(QString::fromLatin1(c.nom), Qt::FindDirectChildrenOnly);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->geometry(), c.geometrie);
            EXPECT_EQ(w->isVisibleTo(dialogue), c.visible);
            EXPECT_EQ(w->isEnabled(), c.actif);
            if (auto* b = qobject_cast<QCheckBox*>(w)) {
                EXPECT_EQ(b->isChecked() ? 1 : 0, c.coche);
            } else {
                EXPECT_EQ(c.coche, -1);
            }
            EXPECT_EQ(texteDe(w), QString::fromUtf8(c.texte));
            if (!texteDe(w).isEmpty() || qobject_cast<QLineEdit*>(w)) {
                EXPECT_EQ(w->font().pixelSize(), 12);
            }
        }
    }
};
