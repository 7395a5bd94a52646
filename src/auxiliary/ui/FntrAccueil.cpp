/*
 * Shows a fixed-size splash window and replaces it with the next window when a timer fires. The
 * constructor lays out the controls and starts the timer; Open then centres the window, sets the
 * final period and shows it. Timer1_Action closes the splash before asking for the word-entry
 * window, and closeEvent stops the timer and marks the instance as closed.
 */
#include "auxiliary/ui/FntrAccueil.h"
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/CentrerFenetre.h"
#include "app/ui/Images.h"
#include "auxiliary/ui/Canevas.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "auxiliary/ui/NavigationAux.h"
#include "quelvine/ui/DialogueQuelvine.h"

namespace {

const QColor kFond(254, 247, 201);
const QColor kTexte(0, 0, 1);

Canevas* canevas(QWidget* parent, const QImage& fond, int x, int y, int w, int h)
{
    auto* c = new Canevas(parent);
    c->setGeometry(x, y, w, h);
    c->setBackdrop(fond);
    return c;
}

} // namespace

FntrAccueil::FntrAccueil()
{
    barreDeTitreSansBoutons(this, Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Accueil_2"));
    setFixedSize(kLargeur, kHauteur);
    QPalette p = palette();
    p.setColor(QPalette::Window, kFond);
    setPalette(p);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);

    StaticText8 = new QLabel(this);
    StaticText8->setTextFormat(Qt::PlainText);
    StaticText8->setAlignment(Qt::AlignCenter);
    StaticText8->setGeometry(20, 450, 452, 30);
    StaticText8->setFocusPolicy(Qt::NoFocus);
    QPalette pl = StaticText8->palette();
    pl.setColor(QPalette::WindowText, kTexte);
    StaticText8->setPalette(pl);

    Canvas2 = canevas(this, Images::Logo3L2(), 20, 20, 452, 167);

    Timer1 = new QTimer(this);
    // The timer repeats until it is stopped, which closeEvent does.
    Timer1->setSingleShot(false);
    Timer1->setInterval(kPeriodeForm);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    Timer1->start();

    Canvas1 = canevas(this, Images::Image2(), 94, 208, 304, 230);

    StaticText8_Open();
}

FntrAccueil::~FntrAccueil() = default;

void FntrAccueil::Open()
{
    Event_Open();
    if (!isVisible())
        show();
}

void FntrAccueil::Event_Open()
{
    Services::CentrerFenetreDialogue(this);
    // Changing the interval of a running timer restarts it, so the full 1500 ms count from here
    // and not from the constructor's start().
    Timer1->setInterval(kPeriode);
}

void FntrAccueil::StaticText8_Open()
{
    StaticText8->setText(Services::VersionOS() + Services::NomVersion);
}

void FntrAccueil::Timer1_Action()
{
    // This runs closeEvent at once, but WA_DeleteOnClose only defers the deletion, so the rest of
    // the method still runs on a live object.
    close();
    Services::BoutonFermeturePresse = true;
    // Never leave the user without a window: when the word-entry window
    // cannot be shown, the start window comes back instead.
    if (!Auxiliaire::montrerEntreeMots())
        FntrAccueil_old::instance();
}

void FntrAccueil::closeEvent(QCloseEvent* event)
{
    // No close box: one that the window manager adds ends the splash as its
    // timer does; the program's own close ends the window and its timer at once.
    if (event->spontaneous()) {
        event->ignore();
        // The close() made by Timer1_Action is not spontaneous, so it passes this branch and
        // really closes the window.
        QTimer::singleShot(0, this, [this] { Timer1_Action(); });
        return;
    }
    // Without this, a further timeout before the deferred deletion could run Timer1_Action again.
    Timer1->stop();
    setProperty(kProprieteFermee, true);
    event->accept();
}

void FntrAccueil::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // The answer is not used: the press is accepted in either case.
    Event_MouseDown(pos.x(), pos.y());
    event->accept();
}

void FntrAccueil::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    Event_MouseUp(pos.x(), pos.y());
    event->accept();
}
