#include "base/log.h"

#include <cstdio>

#include "base/errors.h"

namespace Base {
namespace {

constexpr std::string_view kKindNames[] = {"error", "assert", "warning", "info", "exception"};

void Write(LogKind kind, std::string_view message, std::string_view stackTrace) {
    const std::string entry = fmt::format("[{}] {}\n{}{}", kKindNames[static_cast<int>(kind)], message, stackTrace,
                                          stackTrace.empty() ? "" : "\n");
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

void Log(LogKind kind, std::string_view message, std::string_view stackTrace) noexcept {
    Write(kind, message, stackTrace);

    thread_local bool raising = false;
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

void LogException(const std::exception& failure) noexcept {
    const auto* scriptError = dynamic_cast<const ScriptError*>(&failure);
    Log(LogKind::Exception, failure.what(), scriptError ? scriptError->Traceback() : std::string_view());
}

}  // namespace Base
