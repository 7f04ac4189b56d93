/*
 * Subscribes to the log for as long as the object lives and stores what arrives. Messages may come
 * from any thread while a test reads, so one mutex guards both lists and readers get copies.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace Testing {

LogCapture::LogCapture() {
    Base::ThreadedLog() += {this, &LogCapture::Record};
}

LogCapture::~LogCapture() {
    Base::ThreadedLog() -= {this, &LogCapture::Record};
}

std::vector<std::string> LogCapture::Messages() const {
    const std::lock_guard lock(m_mutex);
    return m_messages;
}

std::vector<std::string> LogCapture::Errors() const {
    const std::lock_guard lock(m_mutex);
    return m_errors;
}

int LogCapture::Count(std::string_view text) const {
    const auto contains = [&](const std::string& message) { return message.find(text) != std::string::npos; };
    // Counts in a copy, without holding the lock. A message that contains the text twice counts
    // once.
    return static_cast<int>(std::ranges::count_if(Messages(), contains));
}

void LogCapture::Clear() {
    const std::lock_guard lock(m_mutex);
    m_messages.clear();
    m_errors.clear();
}

void LogCapture::Record(const std::string& message, const std::string& stackTrace, Base::LogKind kind) {
    const std::lock_guard lock(m_mutex);
    m_messages.push_back(stackTrace.empty() ? message : message + "\n" + stackTrace);
    // Excludes the harmless kinds by name, so any other kind counts as an error.
    if (kind != Base::LogKind::Info && kind != Base::LogKind::Warning) {
        m_errors.push_back(m_messages.back());
    }
}

}  // namespace Testing
