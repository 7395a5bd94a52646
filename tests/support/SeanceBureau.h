#pragma once
// The fixture of a desktop test that drives a session through the windows:
// a fresh start, the windows started as at start-up, every dialog answered
// in place of the user (ReponsesDialogues, "Non" unless told); afterwards
// every window closed one by one.
#include <gtest/gtest.h>
#include "platform/ui/Dialogs.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/ReponsesDialogues.h"
#include "support/SeanceFenetres.h"

namespace bureau {

class SeanceBureau : public ::testing::Test, public testsupport::ReponsesDialogues {
public:
    explicit SeanceBureau(int boutonChoisi = 1) : ReponsesDialogues(boutonChoisi) {}
    void SetUp() override
    {
        ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
        seance::demarrer();
        testsupport::demarrerFenetres();
        repondreAuxDialogues();
    }
    void TearDown() override
    {
        testsupport::fermerUneAUne();
        Dialogs::setResponder({});
    }
};

} // namespace bureau
