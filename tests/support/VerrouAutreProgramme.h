#pragma once
// Another program that holds a file open and locked: a child process opens
// it for reading only and takes a lock on it (flock, shared or exclusive),
// as a colleague's program may do with a document it only reads, and keeps
// it until the test lets it go (the child ends, and its lock with it).
#include <QFile>
#include <QString>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class VerrouAutreProgramme {
public:
    // `genre`: LOCK_SH or LOCK_EX. Returns once the child holds the lock
    // (tenu()), or failed to (probleme).
    VerrouAutreProgramme(const QString& chemin, int genre)
    {
        const QByteArray nom = QFile::encodeName(chemin);
        int tube[2];
        if (::pipe(tube) != 0) {
            probleme = QStringLiteral("pipe: errno %1").arg(errno);
            return;
        }
        pid_ = ::fork();
        if (pid_ < 0) {
            probleme = QStringLiteral("fork: errno %1").arg(errno);
            ::close(tube[0]);
            ::close(tube[1]);
            return;
        }
        if (pid_ == 0) {
            ::close(tube[0]);
            // A test that forgets it does not leave it running.
            ::alarm(300);
            const int fd = ::open(nom.constData(), O_RDONLY | O_NOCTTY);
            const char etat = fd >= 0 && ::flock(fd, genre) == 0 ? '1' : '0';
            while (::write(tube[1], &etat, 1) < 0 && errno == EINTR) {
            }
            for (;;)
                ::pause();
        }
        ::close(tube[1]);
        char etat = 0;
        ssize_t n;
        while ((n = ::read(tube[0], &etat, 1)) < 0 && errno == EINTR) {
        }
        ::close(tube[0]);
        if (n != 1 || etat != '1')
            probleme = QStringLiteral("the other program could not lock « %1 »").arg(chemin);
    }
    ~VerrouAutreProgramme() { lacher(); }
    VerrouAutreProgramme(const VerrouAutreProgramme&) = delete;
    VerrouAutreProgramme& operator=(const VerrouAutreProgramme&) = delete;

    bool tenu() const { return pid_ > 0 && probleme.isEmpty(); }
    pid_t pid() const { return pid_; }

    // The other program ends: its lock goes with it. Also from a child
    // process of the test (which cannot wait for it: the test does later).
    void lacher()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        int statut = 0;
        while (::waitpid(pid_, &statut, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

    QString probleme;

private:
    pid_t pid_ = -1;
};

} // namespace testsupport
