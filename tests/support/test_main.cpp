// Shared test main: a QApplication on the offscreen platform, then GoogleTest.
#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "platform/ui/TraductionQt.h"

namespace {
// After each test: no window, no dialog answerer and no PDF output is left
// for the next one, so that tests do not depend on their order.
class Nettoyage : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QList<QPointer<QWidget>> fenetres;
        for (QWidget* w : QApplication::topLevelWidgets())
            fenetres << w;
        for (const auto& w : fenetres)
            if (w)
                delete w.data();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new Nettoyage);
    return RUN_ALL_TESTS();
}
