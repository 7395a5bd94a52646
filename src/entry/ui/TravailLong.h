#pragma once
#include <QString>
#include <atomic>
#include <functional>

class QWidget;

// A command on a long text keeps its window alive: the work runs on a thread
// of its own while the window goes on repainting, with the busy cursor at
// once and, past about a second, a progress window whose « Annuler » stops
// the work. The work reads copies (QString is shared by reference count) and
// gives its result back; the command changes the text or the table only with
// a result that came to its end, so that « Annuler » leaves everything as it
// was.
//
// While the work runs, no key, click or close reaches the program's windows:
// each is held, in the order it came, and given after the command to the
// window it was aimed at, as if the command had taken no time (a word typed
// while the table is built goes into the field after it, a Ctrl+N empties the
// list once it is built). The progress window takes only a click on its
// « Annuler », its close box and Escape: Return, Space and the letters typed
// in it are held for the window of the command, never press « Annuler ». A
// drop is refused (its source told that nothing was taken) while a work runs.
namespace TravailLong {

// What the work and the window share: how far the work has gone, and whether
// the user asked it to stop.
class Avancement {
public:
    // Notes the progress; false when the work should stop.
    bool suivre(qint64 fait, qint64 total)
    {
        fait_.store(fait, std::memory_order_relaxed);
        total_.store(total, std::memory_order_relaxed);
        return !arret_.load(std::memory_order_relaxed);
    }
    // True while the work should go on (a point where it may stop).
    bool continuer() const { return !arret_.load(std::memory_order_relaxed); }
    bool arrete() const { return arret_.load(std::memory_order_relaxed); }
    void arreter() { arret_.store(true, std::memory_order_relaxed); }
    qint64 fait() const { return fait_.load(std::memory_order_relaxed); }
    qint64 total() const { return total_.load(std::memory_order_relaxed); }

private:
    std::atomic<qint64> fait_{0};
    std::atomic<qint64> total_{0};
    std::atomic<bool> arret_{false};
};

// Runs `travail` to its end, or until « Annuler »: true when it came to its
// end (its result may be used), false when it was cancelled or failed. A work
// that runs out of memory (or throws anything else) ends as cancelled, after
// a French message: the command then changes nothing. `libelle` is the
// progress window's text (« Recopie du texte… »).
bool executer(QWidget* parent, const QString& libelle, const std::function<void(Avancement&)>& travail);

// True while a work runs, or while the input held during it waits to be
// given: the text field takes no drop and no paste meanwhile.
bool enCours();

// The message of a work that ran out of memory.
QString messageMemoire();

// After how long the progress window shows, in milliseconds (about a second;
// tests set 0 to drive it).
int delaiFenetre();
void setDelaiFenetre(int ms);

} // namespace TravailLong
