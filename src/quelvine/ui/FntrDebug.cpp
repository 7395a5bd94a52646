/*
 * Shows a list of text lines in a small fixed-size window whose one button starts the placement
 * again. The window is hidden rather than closed, so the same object can be refilled by remplir
 * and shown again. It centres itself whenever it is opened, shown or made active.
 */
#include "quelvine/ui/FntrDebug.h"
#include <QTimer>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "quelvine/ui/NavigationQuelvine.h"
#include "quelvine/ui/DialogueQuelvine.h"

FntrDebug::FntrDebug()
{
    barreDeTitreSansBoutons(this, Qt::Window);
    setWindowTitle(QStringLiteral("Mots fantômes"));
    setFixedSize(245, 344);
    ChampDebug = new QPlainTextEdit(this);
    ChampDebug->setGeometry(20, 20, 205, 272);
    ChampDebug->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ChampDebug->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ChampDebug->setTabChangesFocus(true);
    PushButton1 = new QPushButton(QStringLiteral("Recommencer"), this);
    PushButton1->setGeometry(110, 304, 115, 20);
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void FntrDebug::Open() { NavigationQuelvine::centrerFenetreDialogue(this); }

void FntrDebug::remplir(const QStringList& lignes)
{
    ChampDebug->clear();
    QString t;
    for (const QString& l : lignes)
        t += l + QLatin1Char('\n');
    ChampDebug->setPlainText(t);
}

void FntrDebug::PushButton1_Action()
{
    // Hidden first, so that the old list is off the screen before the words are placed again.
    hide();
    FntrPlacementQuelvine::instance()->PlacementQV();
}

void FntrDebug::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // This event also comes when the window stops being active; only becoming active centres it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        NavigationQuelvine::centrerFenetreDialogue(this);
}

void FntrDebug::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    NavigationQuelvine::centrerFenetreDialogue(this);
}

void FntrDebug::closeEvent(QCloseEvent* event)
{
    // No close box: one that the window manager adds puts the report away,
    // leaving the grid as it is ("Recommencer" would place it again).
    event->ignore();
    // The hiding waits for the event loop, after the ignored close has ended. A close() called by
    // the program is not spontaneous and leaves the window as it is.
    if (event->spontaneous())
        QTimer::singleShot(0, this, [this] { hide(); });
}
