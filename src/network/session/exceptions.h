#pragma once

#include <stdexcept>
#include <system_error>

/// Scripts see only the message, so an exception with nothing else to say gives its own name.
namespace Torvik::Network {

struct SessionException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The message is the name of the code, such as "ECONNREFUSED".
class SocketErrorException : public std::runtime_error {
public:
    explicit SocketErrorException(std::error_code error);

    [[nodiscard]] std::error_code SocketError() const noexcept { return m_socketError; }

private:
    std::error_code m_socketError;
};

/// A sender gave a length for its body that it cannot have written.
struct InvalidBodyException : std::runtime_error {
    InvalidBodyException() : std::runtime_error("InvalidBodyException") {}
};

struct SessionDisconnectException : std::runtime_error {
    SessionDisconnectException() : std::runtime_error("SessionDisconnectException") {}
};

/// The session already has a sender or receiver of that type.
struct RepetitiveRegisterException : std::runtime_error {
    RepetitiveRegisterException() : std::runtime_error("RepetitiveRegisterException") {}
};

/// The session has no sender or receiver of that type.
struct InexistenceException : std::runtime_error {
    InexistenceException() : std::runtime_error("InexistenceException") {}
};

struct AlreadyConnectException : std::runtime_error {
    AlreadyConnectException() : std::runtime_error("AlreadyConnectException") {}
};

struct AlreadyDisconnectException : std::runtime_error {
    AlreadyDisconnectException() : std::runtime_error("AlreadyDisconnectException") {}
};

}  // namespace Torvik::Network
