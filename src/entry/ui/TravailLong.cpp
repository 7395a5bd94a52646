#include "entry/ui/TravailLong.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <thread>
#include <QWidget>
#include "app/Textes.h"

namespace TravailLong {
namespace {
int delai = 1000;

// The progress bar's scale: the work's counts may exceed an int.
constexpr int kEchelle = 1000;
} // namespace

int delaiFenetre() { return delai; }
void setDelaiFenetre(int ms) { delai = ms < 0 ? 0 : ms; }

bool executer(QWidget* parent, const QString& libelle, const std::function<void(Avancement&)>& travail)
{
    // Shared with the thread, which may outlive nothing here: it is joined
    // before this function returns.
    auto avancement = std::make_shared<Avancement>();
    auto fini = std::make_shared<std::atomic<bool>>(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::thread fil([travail, avancement, fini] {
        travail(*avancement);
        fini->store(true);
        // Wakes the window's loop at once.
        QMetaObject::invokeMethod(qApp, [] {}, Qt::QueuedConnection);
    });

    QElapsedTimer chrono;
    chrono.start();
    std::unique_ptr<QProgressDialog> fenetre;
    // Wakes the loop now and then, to show the progress window in time and
    // move its bar.
    QTimer reveil;
    reveil.setInterval(50);
    reveil.start();
    const auto montrer = [&] {
        fenetre = std::make_unique<QProgressDialog>(libelle, Services::TxtAnnuler(), 0, kEchelle, parent);
        // The title of the window whose command it is.
        if (parent)
            fenetre->setWindowTitle(parent->window()->windowTitle());
        fenetre->setWindowModality(Qt::ApplicationModal);
        fenetre->setMinimumDuration(0);
        fenetre->setAutoClose(false);
        fenetre->setAutoReset(false);
        QObject::connect(fenetre.get(), &QProgressDialog::canceled, [avancement] { avancement->arreter(); });
        // The pointer of the window's own, not the busy one, over « Annuler ».
        fenetre->setCursor(Qt::ArrowCursor);
        fenetre->setValue(0);
        fenetre->show();
    };
    if (delai == 0)
        montrer();
    while (!fini->load() && !avancement->arrete()) {
        if (!fenetre && chrono.elapsed() >= delai)
            montrer();
        if (fenetre) {
            const qint64 total = avancement->total();
            if (total > 0)
                fenetre->setValue(static_cast<int>(std::min<qint64>(kEchelle, avancement->fait() * kEchelle / total)));
        }
        QApplication::processEvents(
            (fenetre ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents) | QEventLoop::WaitForMoreEvents);
    }
    // What was asked of the progress window before the work ended is heard
    // (an « Annuler » pressed as the work ended still cancels).
    if (fenetre)
        QApplication::processEvents(QEventLoop::AllEvents);
    // A cancelled work stops at its next report: the window goes on
    // repainting until then, and takes nothing else.
    if (fenetre)
        fenetre->hide();
    while (!fini->load())
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    fil.join();
    reveil.stop();
    fenetre.reset();
    QApplication::restoreOverrideCursor();
    return !avancement->arrete();
}

} // namespace TravailLong
