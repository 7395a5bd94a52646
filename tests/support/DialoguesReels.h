#pragma once
// Looking at the real modal dialogs that a command shows, without a
// responder: while the command waits for its dialog, a timer finds the
// dialog, lets the test look at it, then cancels it.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListView>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace testsupport {

// Runs `commande`, which shows a modal dialog of type D. Once the dialog is on
// the screen, `regarder` is called with it; the dialog is then cancelled (or
// left to `regarder`, which may answer it itself). Returns true when such a
// dialog was shown.
template <class D>
bool pendantDialogue(const std::function<void()>& commande, const std::function<void(D*)>& regarder,
                     int delaiMs = 15000)
{
    bool vu = false;
    QElapsedTimer chrono;
    chrono.start();
    QTimer minuterie;
    minuterie.setInterval(10);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        D* dialogue = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<D*>(w); d && d->isVisible())
                dialogue = d;
        if (!dialogue) {
            if (chrono.elapsed() > delaiMs)
                minuterie.stop();
            return;
        }
        minuterie.stop();
        vu = true;
        QApplication::processEvents();
        QPointer<D> garde(dialogue);
        regarder(dialogue);
        if (garde && garde->isVisible())
            garde->reject();
    });
    minuterie.start();
    commande();
    minuterie.stop();
    return vu;
}

// Turns the file dialog to `dossier` and returns the names of the files that
// it lists there (folders left out), once the folder has been read and the
// list has stayed the same for a while.
inline QStringList fichiersListes(QFileDialog* dialogue, const QString& dossier)
{
    dialogue->setDirectory(dossier);
    auto* vue = dialogue->findChild<QListView*>(QStringLiteral("listView"));
    auto* modele = dialogue->findChild<QFileSystemModel*>();
    if (!vue || !modele)
        return {};
    const QString voulu = QDir(dossier).canonicalPath();
    QStringList precedents;
    int stables = 0;
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 20)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const QModelIndex racine = vue->rootIndex();
        if (QDir(modele->filePath(racine)).canonicalPath() != voulu)
            continue;
        QStringList noms;
        for (int r = 0; r < modele->rowCount(racine); ++r) {
            const QModelIndex i = modele->index(r, 0, racine);
            if (!modele->isDir(i))
                noms << modele->fileName(i);
        }
        noms.sort();
        if (!noms.isEmpty() && noms == precedents) {
            if (++stables >= 10)
                return noms;
        } else {
            stables = 0;
        }
        precedents = noms;
    }
    return precedents;
}

} // namespace testsupport
