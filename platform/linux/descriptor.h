/*
 * Closes a file descriptor when its owner is destroyed. A negative number means that nothing is
 * owned, and a move leaves -1 behind, so two objects never close the same descriptor.
 */
#pragma once

#include <utility>

#include <unistd.h>

// Owns a file descriptor.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    // The parameter arrives owning the new descriptor and leaves with the old one, which its
    // destructor closes.
    Descriptor& operator=(Descriptor other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }

    explicit operator bool() const { return fd_ >= 0; }
    int get() const { return fd_; }

private:
    int fd_ = -1;
};
