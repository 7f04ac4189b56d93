#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "base/event.h"

namespace Base {

enum class LogKind { Error, Assert, Warning, Info, Exception };

/// Handlers get the message, a stack trace (empty unless a script supplied one) and the kind.
using LogStream = Event<const std::string&, const std::string&, LogKind>;

/// Raised for the entries that the main thread writes.
LogStream& MainThreadLog();
/// Raised for every entry, on the thread that wrote it.
LogStream& ThreadedLog();

/// How much of the log reaches standard error. Each level shows what the ones before it show, and the streams get
/// every entry whatever the level.
enum class LogLevel { Error, Warning, Info, Debug };

/// Info unless set. Any thread.
void SetLogLevel(LogLevel level) noexcept;

/// Writes to standard error, if the level shows the kind, and raises the streams. Any thread; never throws. What a
/// handler of the streams logs is written but not raised again.
void Log(LogKind kind, std::string_view message, std::string_view stackTrace = {}) noexcept;
void LogException(const std::exception& failure) noexcept;
/// An entry of kind info that only the level `Debug` writes out: what helps whoever looks into a fault, and nobody
/// else.
void LogDebug(std::string_view message) noexcept;

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogKind::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    LogDebug(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// A border that failures do not cross: runs `action`, logs what it throws, and tells whether it ran to its end.
template <class Action>
bool Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& failure) {
        LogException(failure);
        return false;
    }
}

/// Raises `event` so that one handler's failure is logged and does not stop the others.
template <class... Args>
void RaiseGuarded(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    if (const auto handlers = event.Empty() ? nullptr : event.Snapshot()) {
        for (const auto& handler : *handlers) {
            Guarded([&] { handler.GetTarget()->Call(args...); });
        }
    }
}

}  // namespace Base
