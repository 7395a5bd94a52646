#pragma once
// The fixture of a window test that works on documents: the windows started
// afresh, every dialog answered in place of the user (ReponsesDialogues), a
// folder of its own for the files; afterwards every window closed one by one
// (or destroyed, for tests that leave windows in the middle of a command) and
// the shared state reset.
#include <gtest/gtest.h>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include "app/Services.h"
#include "platform/ui/Dialogs.h"
#include "support/EtatFenetres.h"
#include "support/ReponsesDialogues.h"
#include "support/TestSupport.h"

namespace testsupport {

class FixtureFenetres : public ::testing::Test, protected ReponsesDialogues {
protected:
    // `boutonChoisi`: the button a question gets until the test chooses another.
    // `detruire`: the windows are destroyed rather than closed, before and after.
    explicit FixtureFenetres(int boutonChoisi, bool detruire = false)
        : ReponsesDialogues(boutonChoisi), detruire_(detruire)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        finirFenetres();
        demarrerFenetres();
        repondreAuxDialogues();
    }
    void TearDown() override
    {
        finirFenetres();
        Dialogs::setResponder({});
        Services::ListeMots().deleteAllRows();
        resetSharedState();
    }

    // A file of that name in the test's folder.
    QString chemin(const QString& nom) const { return QDir(dossier.path()).filePath(nom); }

    QTemporaryDir dossier;

private:
    void finirFenetres() const
    {
        if (detruire_)
            detruireTout();
        else
            fermerUneAUne();
    }
    bool detruire_;
};

} // namespace testsupport
