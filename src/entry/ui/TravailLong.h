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
// was. Until the progress window shows, the window takes no key and no click
// (they wait in the queue); then the progress window, modal, takes them.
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
// end (its result may be used), false when it was cancelled. `libelle` is the
// progress window's text (« Recopie du texte… »).
bool executer(QWidget* parent, const QString& libelle, const std::function<void(Avancement&)>& travail);

// After how long the progress window shows, in milliseconds (about a second;
// tests set 0 to drive it).
int delaiFenetre();
void setDelaiFenetre(int ms);

} // namespace TravailLong
