// Shared test main: a QApplication on the offscreen platform, then GoogleTest.
#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <utility>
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

// Each test that skips itself is named with its reason in the file that
// QUELVINE_TESTS_SAUTES names (scripts/test sets it and lists the file at the
// end of a run): ctest counts an entry whose tests all skipped as passed, and
// shows the reasons only with -V. Test programs running side by side append
// to the one file, each line in a single write.
class Sautes : public ::testing::EmptyTestEventListener {
public:
    explicit Sautes(std::string fichier) : fichier_(std::move(fichier)) {}

private:
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        const ::testing::TestResult* resultat = test.result();
        if (!resultat || !resultat->Skipped())
            return;
        std::string raison;
        for (int i = 0; i < resultat->total_part_count(); ++i) {
            const ::testing::TestPartResult& partie = resultat->GetTestPartResult(i);
            if (partie.skipped())
                raison = partie.message();
        }
        // Skipped by its suite's set-up: the reason is the suite's.
        if (raison.empty()) {
            if (const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite()) {
                const ::testing::TestResult& commun = suite->ad_hoc_test_result();
                for (int i = 0; i < commun.total_part_count(); ++i)
                    if (commun.GetTestPartResult(i).skipped())
                        raison = commun.GetTestPartResult(i).message();
            }
        }
        for (char& c : raison)
            if (c == '\n' || c == '\r' || c == '\t')
                c = ' ';
        while (!raison.empty() && raison.back() == ' ')
            raison.pop_back();
        std::string ligne = std::string(test.test_suite_name()) + "." + test.name();
        // A desktop test run again on a screen of another size is named with it.
        if (const char* ecran = std::getenv("QUELVINE_ECRAN"); ecran && *ecran)
            ligne += std::string(" (écran ") + ecran + ")";
        ligne += " — " + (raison.empty() ? std::string("sans raison donnée") : raison) + "\n";
        const int fd = ::open(fichier_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        [[maybe_unused]] const ssize_t n = ::write(fd, ligne.data(), ligne.size());
        ::close(fd);
    }

    std::string fichier_;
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
    if (const char* sautes = std::getenv("QUELVINE_TESTS_SAUTES"); sautes && *sautes)
        ::testing::UnitTest::GetInstance()->listeners().Append(new Sautes(sautes));
    return RUN_ALL_TESTS();
}
