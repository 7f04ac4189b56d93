#pragma once

#include <string>
#include <string_view>

#include "support/descriptor.h"

namespace Testing {

/// A TCP port on 127.0.0.1 that the system picked, and gives to nobody else while this exists.
/// Connections to it are refused until a server, in any process, listens there with SO_REUSEADDR.
class LoopbackPort {
public:
    LoopbackPort();

    [[nodiscard]] int Number() const { return m_number; }
    /// `path` may leave out its first slash.
    [[nodiscard]] std::string Url(std::string_view path = {}, std::string_view scheme = "http") const;
    [[nodiscard]] Descriptor Listen() const;
    /// Whether a connection gets through.
    [[nodiscard]] bool Answers() const;

private:
    Descriptor m_reservation;
    int m_number = 0;
};

}  // namespace Testing
