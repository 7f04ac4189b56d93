/*
 * Writes log entries to standard error and raises them to the handlers of two streams. The public
 * functions all end in `Emit`, which writes first and raises afterwards, so the level filters the
 * written output alone. A flag for each thread keeps a handler that logs from raising the streams
 * again without end.
 */
#include "base/log.h"

#include <atomic>
#include <cstdio>

#include "base/errors.h"

namespace Base {
namespace {

// Indexed by `LogKind`, so the order must match the enumeration: `Info` is 3, which gives "info".
constexpr std::string_view kKindNames[] = {"error", "assert", "warning", "info", "exception"};

std::atomic<LogLevel>& Level() {
    // Local to the function, so that it is ready even for statics of other sources that log while
    // they are constructed.
    static std::atomic<LogLevel> level = LogLevel::Info;
    return level;
}

/// The least level that writes an entry of that kind out.
LogLevel LevelOf(LogKind kind) {
    switch (kind) {
        case LogKind::Warning:
            return LogLevel::Warning;
        case LogKind::Info:
            return LogLevel::Info;
        default:
            return LogLevel::Error;
    }
}

void Write(LogKind kind, std::string_view message, std::string_view stackTrace, LogLevel least) {
    // The levels rise from `Error` to `Debug`: at `Warning`, 1, an info entry needs 2 and is
    // dropped.
    if (Level().load(std::memory_order_relaxed) < least) {
        return;
    }
    const std::string entry = fmt::format("[{}] {}\n{}{}", kKindNames[static_cast<int>(kind)], message, stackTrace,
                                          stackTrace.empty() ? "" : "\n");
    // A single call for the whole entry keeps entries of different threads from mixing.
    std::fwrite(entry.data(), 1, entry.size(), stderr);
}

}  // namespace

// Neither stream is ever destroyed: the destructors of other statics may still log.
LogStream& MainThreadLog() {
    static auto& stream = *new LogStream;
    return stream;
}

LogStream& ThreadedLog() {
    static auto& stream = *new LogStream;
    return stream;
}

namespace {

void Emit(LogKind kind, std::string_view message, std::string_view stackTrace, LogLevel least) noexcept {
    Write(kind, message, stackTrace, least);

    thread_local bool raising = false;
    // Also reached when a handler throws, since `Guarded` logs the failure while the flag is still
    // set.
    if (std::exchange(raising, true)) {
        return;
    }
    const std::string text(message);
    const std::string trace(stackTrace);
    Guarded([&] { ThreadedLog()(text, trace, kind); });
    if (IsMainThread()) {
        Guarded([&] { MainThreadLog()(text, trace, kind); });
    }
    raising = false;
}

}  // namespace

void SetLogLevel(LogLevel level) noexcept {
    Level() = level;
}

void Log(LogKind kind, std::string_view message, std::string_view stackTrace) noexcept {
    Emit(kind, message, stackTrace, LevelOf(kind));
}

void LogDebug(std::string_view message) noexcept {
    // Passes its own level, because `LevelOf` would let entries of kind info out at `Info`.
    Emit(LogKind::Info, message, {}, LogLevel::Debug);
}

void LogException(const std::exception& failure) noexcept {
    const auto* scriptError = dynamic_cast<const ScriptError*>(&failure);
    Log(LogKind::Exception, failure.what(), scriptError ? scriptError->Traceback() : std::string_view());
}

}  // namespace Base
