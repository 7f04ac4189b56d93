/*
 * Turns failed system calls into exceptions and closes descriptors when their owner goes, so that
 * a call can be wrapped as Descriptor(Checked(...)). A negative number means that nothing is
 * owned.
 */
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

namespace Testing {

/// Passes on the result of a system call, or throws if it failed.
inline int Checked(int result, const char* call) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), call);
    }
    return result;
}

/// Owns a file descriptor.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    // The swap leaves the old descriptor in the by-value parameter, whose destructor closes it.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Descriptor() {
        if (*this) {
            close(m_descriptor);
        }
    }

    explicit operator bool() const { return m_descriptor >= 0; }
    [[nodiscard]] int Get() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};

/// False if the peer has gone.
inline bool SendAll(const Descriptor& socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) {
            return false;
        }
        // An interrupted call sent nothing and is repeated. A partial one goes on with the rest: 4
        // of 10 bytes sent leaves 6.
        bytes.remove_prefix(sent < 0 ? 0 : sent);
    }
    return true;
}

}  // namespace Testing
