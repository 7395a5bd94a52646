#pragma once
// A FIFO that a colleague put under a file's name, watched: a reader waits
// on it in a thread of its own, so that a program that opens it to write is
// not stopped there (the opening finds its reader) and the test learns that
// it was opened. A program that never opens it leaves the reader waiting
// until the watch ends, which then lets it go (and does not count that).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

class FifoGuettee {
public:
    // Makes the FIFO, open to everyone's writing (0666), and starts watching
    // it; with `proprietaire` >= 0, the FIFO is given to that user (the
    // super-user's tests: a colleague's FIFO).
    explicit FifoGuettee(const QString& chemin, int proprietaire = -1, int groupe = -1)
        : chemin_(QFile::encodeName(chemin))
    {
        faite_ = ::mkfifo(chemin_.constData(), 0666) == 0;
        if (faite_ && proprietaire >= 0)
            faite_ = ::chown(chemin_.constData(), static_cast<uid_t>(proprietaire), static_cast<gid_t>(groupe)) == 0;
        faite_ = faite_ && ::chmod(chemin_.constData(), 0666) == 0;
        if (!faite_)
            return;
        lecteur_ = std::thread([this] {
            const int fd = ::open(chemin_.constData(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0) {
                if (!fin_.load())
                    ouverte_.store(true);
                char tampon[4096];
                while (::read(fd, tampon, sizeof tampon) > 0) {
                }
                ::close(fd);
            }
            fini_.store(true);
        });
    }
    ~FifoGuettee() { arreter(); }
    FifoGuettee(const FifoGuettee&) = delete;
    FifoGuettee& operator=(const FifoGuettee&) = delete;

    bool faite() const { return faite_; }
    // Whether a program opened it to write while it was watched.
    bool ouverte() const { return ouverte_.load(); }
    // Whether it is still a FIFO under its name.
    bool toujoursUneFifo() const
    {
        struct stat etat {};
        return ::lstat(chemin_.constData(), &etat) == 0 && S_ISFIFO(etat.st_mode);
    }
    // Ends the watch: the waiting reader is let go.
    void arreter()
    {
        if (!lecteur_.joinable())
            return;
        fin_.store(true);
        // An opening to write that does not wait finds the waiting reader;
        // it fails while the reader is not waiting yet, and is made again.
        while (!fini_.load()) {
            const int fd = ::open(chemin_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            else
                ::usleep(2000);
        }
        lecteur_.join();
    }

private:
    QByteArray chemin_;
    bool faite_ = false;
    std::atomic<bool> fin_{false};
    std::atomic<bool> ouverte_{false};
    std::atomic<bool> fini_{false};
    std::thread lecteur_;
};

} // namespace testsupport
