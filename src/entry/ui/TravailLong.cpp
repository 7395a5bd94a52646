#include "entry/ui/TravailLong.h"
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <memory>
#include <new>
#include <thread>
#include "app/Textes.h"
#include "platform/ui/Dialogs.h"

namespace TravailLong {
namespace {
int delai = 1000;

// The progress bar's scale: the work's counts may exceed an int.
constexpr int kEchelle = 1000;

// The program's windows for the time of a work: an event filter on the
// application that holds the user's input aimed at any window but the
// progress window, and gives it back, in order, once the command is over.
//
// Input is taken where the window system hands it to a window (a QWindow),
// before Qt sends it on to a widget: a progress window that blocked the other
// windows (a modal one) would have Qt throw their input away, so the progress
// window is not modal, and this filter stands in its place.
class Gardien : public QObject {
public:
    static Gardien& instance()
    {
        static Gardien* g = new Gardien(qApp);
        return *g;
    }

    int travaux = 0;
    // The progress window of the innermost work, and the window whose
    // command it is (the keys typed in the progress window are its own).
    QPointer<QProgressDialog> progres;
    QPointer<QWidget> demandeur;

    bool tient() const { return travaux > 0 || (!file_.empty() && !enRejeu_); }

    void prendre()
    {
        if (!installe_) {
            qApp->installEventFilter(this);
            installe_ = true;
        }
    }

    // Gives the held input to its windows, after the command that ran the
    // work is over (a queued call); then the message of a failed work, if
    // any (its window takes the keys then).
    void rendreApres(const QString& message, QWidget* parent)
    {
        QMetaObject::invokeMethod(
            this,
            [this, message, parent = QPointer<QWidget>(parent)] {
                rendre();
                if (!message.isEmpty())
                    Dialogs::avertissement(message, parent);
            },
            Qt::QueuedConnection);
    }

protected:
    // What is typed is held for the window it was typed in; typed in the
    // progress window (Return after a word, a space), it was meant for the
    // window of the command.
    void garderTape(QObject* o, QEvent* e)
    {
        if (!dansProgres(o))
            garder(o, e);
        else if (demandeur)
            garder(demandeur.data(), e);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!tient())
            return false;
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            // A drop would change the text that the work reads or replaces.
            auto* d = static_cast<QDropEvent*>(e);
            d->setDropAction(Qt::IgnoreAction);
            d->ignore();
            return true;
        }
        case QEvent::ShortcutOverride: {
            // The shortcut map asks the focus before it runs a menu's
            // shortcut: "taken" sends the key on as a key, held below (and
            // given back as a key, which runs the shortcut then).
            e->accept();
            return true;
        }
        case QEvent::Shortcut:
            return !dansProgres(o);
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (!o->isWindowType())
                return false;
            auto* k = static_cast<QKeyEvent*>(e);
            // Escape, wherever the keyboard is, asks the progress window on
            // the screen to stop the work.
            if (k->key() == Qt::Key_Escape && progres && progres->isVisible() &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                if (e->type() == QEvent::KeyPress)
                    Q_EMIT progres->canceled();
                return true;
            }
            garderTape(o, e);
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel: {
            if (!o->isWindowType() || dansProgres(o))
                return false;
            // The pointer passing over a window is not held; a drag is.
            if (e->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton)
                return true;
            garder(o, e);
            return true;
        }
        case QEvent::InputMethod:
            // Text composed by an input method goes straight to the widget
            // that has the focus.
            if (!o->isWidgetType())
                return false;
            garderTape(o, e);
            return true;
        case QEvent::Close:
            if (!o->isWindowType() || dansProgres(o) || !e->spontaneous())
                return false;
            garder(o, e);
            e->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    using QObject::QObject;

    struct Retenu {
        QPointer<QObject> cible;
        std::unique_ptr<QEvent> evenement;
    };

    bool dansProgres(QObject* o) const
    {
        if (!progres)
            return false;
        if (o->isWindowType())
            return o == progres->windowHandle();
        if (o->isWidgetType())
            return static_cast<QWidget*>(o)->window() == progres.data();
        return false;
    }

    void garder(QObject* cible, QEvent* e)
    {
        std::unique_ptr<QEvent> copie(e->clone());
        copie->setAccepted(true);
        file_.push_back({cible, std::move(copie)});
    }

    // The widget window of a window of the window system.
    static QWidget* fenetreDe(QObject* cible)
    {
        if (cible->isWidgetType())
            return static_cast<QWidget*>(cible)->window();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == cible)
                return w;
        return nullptr;
    }

    void rendre()
    {
        if (travaux > 0 || enRejeu_)
            return;
        enRejeu_ = true;
        while (!file_.empty()) {
            Retenu r = std::move(file_.front());
            file_.pop_front();
            if (!r.cible)
                continue;
            QEvent* e = r.evenement.get();
            const bool versFocus = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
                                   (e->type() == QEvent::InputMethod && r.cible->isWidgetType() &&
                                    static_cast<QWidget*>(r.cible.data())->isWindow());
            if (versFocus) {
                // A key goes where the keyboard's focus is in its window, as a
                // key of the user's: its window is the active one, so that the
                // window's shortcuts hear it.
                QWidget* w = fenetreDe(r.cible);
                if (!w || !w->isVisible())
                    continue;
                if (QApplication::activeWindow() != w)
                    QApplication::setActiveWindow(w);
                QWidget* f = w->focusWidget();
                QCoreApplication::sendEvent(f ? f : w, e);
            } else if (r.cible->isWindowType()) {
                // A window closed or hidden meanwhile takes nothing.
                if (static_cast<QWindow*>(r.cible.data())->isVisible())
                    QCoreApplication::sendEvent(r.cible, e);
            } else if (r.cible->isWidgetType()) {
                if (static_cast<QWidget*>(r.cible.data())->isVisible())
                    QCoreApplication::sendEvent(r.cible, e);
            }
        }
        enRejeu_ = false;
    }

    std::deque<Retenu> file_;
    bool enRejeu_ = false;
    bool installe_ = false;
};
} // namespace

int delaiFenetre() { return delai; }
void setDelaiFenetre(int ms) { delai = ms < 0 ? 0 : ms; }

bool enCours() { return Gardien::instance().tient(); }

QString messageMemoire()
{
    return QStringLiteral("La mémoire manque pour finir ce travail sur un texte aussi long : rien n’a été changé.");
}

bool executer(QWidget* parent, const QString& libelle, const std::function<void(Avancement&)>& travail)
{
    Gardien& gardien = Gardien::instance();
    gardien.prendre();
    ++gardien.travaux;
    const QPointer<QProgressDialog> progresAvant = gardien.progres;
    const QPointer<QWidget> demandeurAvant = gardien.demandeur;
    gardien.demandeur = parent ? parent->window() : QApplication::activeWindow();

    // Shared with the thread, which may outlive nothing here: it is joined
    // before this function returns.
    auto avancement = std::make_shared<Avancement>();
    auto fini = std::make_shared<std::atomic<bool>>(false);
    auto echec = std::make_shared<std::atomic<bool>>(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::thread fil([travail, avancement, fini, echec] {
        // A work that fails (a text too long for the memory left) ends the
        // command, never the program.
        try {
            travail(*avancement);
        } catch (...) {
            echec->store(true);
        }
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
        fenetre = std::make_unique<QProgressDialog>(libelle, QString(), 0, kEchelle, parent);
        // « Annuler » takes only the click: no key presses it (Return is not
        // its key, Space cannot reach it).
        auto* bouton = new QPushButton(Services::TxtAnnuler());
        bouton->setAutoDefault(false);
        bouton->setDefault(false);
        bouton->setFocusPolicy(Qt::NoFocus);
        fenetre->setCancelButton(bouton);
        // The title of the window whose command it is.
        if (parent)
            fenetre->setWindowTitle(parent->window()->windowTitle());
        fenetre->setWindowModality(Qt::NonModal);
        fenetre->setMinimumDuration(0);
        fenetre->setAutoClose(false);
        fenetre->setAutoReset(false);
        QObject::connect(fenetre.get(), &QProgressDialog::canceled, [avancement] { avancement->arreter(); });
        // Escape, as the dialog hears it.
        QObject::connect(fenetre.get(), &QDialog::rejected, [avancement] { avancement->arreter(); });
        // The pointer of the window's own, not the busy one, over « Annuler ».
        fenetre->setCursor(Qt::ArrowCursor);
        fenetre->setValue(0);
        gardien.progres = fenetre.get();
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
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // What was asked of the progress window before the work ended is heard
    // (an « Annuler » pressed as the work ended still cancels).
    if (fenetre)
        QApplication::processEvents(QEventLoop::AllEvents);
    // A cancelled work stops at its next point of return: the window goes on
    // answering until then, its input held as above.
    if (fenetre)
        fenetre->hide();
    while (!fini->load())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    fil.join();
    reveil.stop();
    gardien.progres = progresAvant;
    fenetre.reset();
    QApplication::restoreOverrideCursor();
    gardien.demandeur = demandeurAvant;
    --gardien.travaux;
    gardien.rendreApres(echec->load() ? messageMemoire() : QString(), parent);
    return !avancement->arrete() && !echec->load();
}

} // namespace TravailLong
