#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace Testing {

/// Collects what every thread logs while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The messages in order; a stack trace follows its message on a new line.
    [[nodiscard]] std::vector<std::string> Messages() const;
    /// Only errors, asserts and exceptions.
    [[nodiscard]] std::vector<std::string> Errors() const;
    /// How many messages contain `text`.
    [[nodiscard]] int Count(std::string_view text) const;
    void Clear();

private:
    void Record(const std::string& message, const std::string& stackTrace, Base::LogKind kind);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_errors;
};

}  // namespace Testing
