#pragma once
// A file descriptor of the system, closed on every road, handed on (moved)
// but never copied.
#include <utility>
#include <unistd.h>

namespace platform {

class Descripteur {
public:
    Descripteur() = default;
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur() { fermer(); }
    Descripteur(Descripteur&& autre) noexcept : fd_(std::exchange(autre.fd_, -1)) {}
    Descripteur& operator=(Descripteur&& autre) noexcept
    {
        if (this != &autre) {
            fermer();
            fd_ = std::exchange(autre.fd_, -1);
        }
        return *this;
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;

    int fd() const { return fd_; }
    bool ouvert() const { return fd_ >= 0; }
    // Closes it now (nothing when it is not open).
    void fermer()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    // Gives the descriptor up without closing it.
    int lacher() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

} // namespace platform
