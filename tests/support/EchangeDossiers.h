#pragma once
// A colleague who, in a process of his own, swaps two names of a shared
// folder again and again (renameat2 with RENAME_EXCHANGE: at every instant
// each name leads to one of the two things, never to nothing), as fast as
// the system lets him, until the test stops him: the teacher's subfolder and
// his link to her own folder, or a folder of his.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>
#include "support/PannesEcriture.h"

namespace echanges {

class EchangeurDeDossiers {
public:
    // Starts the process of the user `uid` (member of `groupes`) that swaps
    // `a` and `b` (two names of one folder); `probleme` says why it could not.
    EchangeurDeDossiers(uid_t uid, const std::vector<gid_t>& groupes, const QString& a, const QString& b)
    {
        void* zone = ::mmap(nullptr, sizeof(Partage), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (zone == MAP_FAILED) {
            probleme = QStringLiteral("mmap: errno %1").arg(errno);
            return;
        }
        partage_ = new (zone) Partage();
        const QByteArray nomA = QFile::encodeName(a);
        const QByteArray nomB = QFile::encodeName(b);
        pid_ = ::fork();
        if (pid_ < 0) {
            probleme = QStringLiteral("fork: errno %1").arg(errno);
            return;
        }
        if (pid_ == 0) {
            // A test that forgets him does not leave him running.
            ::alarm(300);
            if (!pannes::devenirMembre(uid, uid, groupes, QStringLiteral("/")).isEmpty()) {
                partage_->erreur.store(-1);
                partage_->pret.store(1);
                ::_exit(1);
            }
            // The first swap says whether he may.
            if (::renameat2(AT_FDCWD, nomA.constData(), AT_FDCWD, nomB.constData(), RENAME_EXCHANGE) != 0)
                partage_->erreur.store(errno);
            else
                partage_->echanges.fetch_add(1);
            partage_->pret.store(1);
            if (partage_->erreur.load() != 0)
                ::_exit(1);
            while (!partage_->arret.load(std::memory_order_relaxed)) {
                if (::renameat2(AT_FDCWD, nomA.constData(), AT_FDCWD, nomB.constData(), RENAME_EXCHANGE) ==
                    0)
                    partage_->echanges.fetch_add(1, std::memory_order_relaxed);
            }
            // He leaves the names as he found them.
            if (partage_->echanges.load() % 2 != 0)
                ::renameat2(AT_FDCWD, nomA.constData(), AT_FDCWD, nomB.constData(), RENAME_EXCHANGE);
            ::_exit(0);
        }
        while (!partage_->pret.load())
            ::usleep(100);
        if (const int e = partage_->erreur.load())
            probleme = e < 0 ? QStringLiteral("setuid %1 failed").arg(uid)
                             : QStringLiteral("renameat2(RENAME_EXCHANGE) refused: errno %1").arg(e);
    }
    ~EchangeurDeDossiers() { arreter(); }
    EchangeurDeDossiers(const EchangeurDeDossiers&) = delete;
    EchangeurDeDossiers& operator=(const EchangeurDeDossiers&) = delete;

    // Stops him; the names are back where they were. How many swaps he made.
    long arreter()
    {
        if (pid_ > 0) {
            partage_->arret.store(1);
            int statut = 0;
            while (::waitpid(pid_, &statut, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
        const long n = partage_ ? partage_->echanges.load() : 0;
        if (partage_) {
            partage_->~Partage();
            ::munmap(partage_, sizeof(Partage));
            partage_ = nullptr;
        }
        return n;
    }

    QString probleme;

private:
    struct Partage {
        std::atomic<int> pret{0};
        std::atomic<int> arret{0};
        std::atomic<int> erreur{0};
        std::atomic<long> echanges{0};
    };
    Partage* partage_ = nullptr;
    pid_t pid_ = -1;
};

} // namespace echanges
