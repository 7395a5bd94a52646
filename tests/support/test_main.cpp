// Shared test main: a QApplication on the offscreen platform, then GoogleTest.
#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include "support/TestSupport.h"
#include "app/ui/Cablage.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "platform/ui/TraductionQt.h"

namespace {
// Before each test: what the application registers at start-up, before any
// window exists (how the print options reach their puzzle window, which window
// the lists refresh, how documents are opened). A test may replace or clear
// these; the next one finds them as the program always has them.
class Demarrage : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { inscrireFenetres(); }
    // The brief output leaves out the seed of a shuffled order: without it a
    // failure that depends on the order could not be run again.
    void OnTestIterationStart(const ::testing::UnitTest& tests, int) override
    {
        if (GTEST_FLAG_GET(shuffle) && GTEST_FLAG_GET(brief)) {
            std::printf("Note: Randomizing tests' orders with a seed of %d .\n", tests.random_seed());
            std::fflush(stdout);
        }
    }
};

// After each test: no window, no dialog answerer and no PDF output is left
// for the next one, so that tests do not depend on their order.
class Nettoyage : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        testsupport::detruireFenetres();
        Dialogs::setResponder({});
        Printing::setPdfOutput(QString());
    }
};
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Preference files and other per-user files go to a throw-away home of this
    // run's own, so that test programs running side by side never share them.
    QTemporaryDir maison;
    if (maison.isValid())
        qputenv("HOME", maison.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Qt's own texts in French, as the program loads them.
    TraductionQt::installer();
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Demarrage);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Nettoyage);
    return RUN_ALL_TESTS();
}
