/*
 * Captures the calling thread's native stack as readable text, and holds the hook through which a
 * script's traceback is fetched. Raw frames are turned into symbol lines, each is demangled where
 * it can be, and the logger's own leading frames are dropped before the rest are joined.
 */
#include "core/logging/stack_trace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace Framework::Log {
namespace {

using Name = std::unique_ptr<char, void (*)(void*)>;

/// "binary(mangled+0x1c) [0x...]" with the name demangled; a frame without a name stays as it is.
std::string Demangled(std::string_view frame) {
    // For "app(_Z3foov+0x1c) [0x5]" the name between the bracket and the plus is "_Z3foov", and
    // the result is "foo()  [0x5]". In "app(+0x1c) [0x5]" the plus follows the bracket directly,
    // so there is no name to work on.
    const std::size_t open = frame.find('(');
    const std::size_t plus = frame.find('+', open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) {
        return std::string(frame);
    }
    const std::string mangled(frame.substr(open + 1, plus - open - 1));
    int status = 0;
    // The demangler allocates its result with `malloc`, hence `std::free`. A plain C name such as
    // "main" is no mangled name, so it fails and the frame is kept whole.
    const Name name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !name) {
        return std::string(frame);
    }
    return fmt::format("{} {}", name.get(), frame.substr(frame.find(')', plus) + 1));
}

bool IsLoggers(std::string_view frame) {
    return frame.starts_with("Framework::Log::");
}

}  // namespace

std::string CurrentStackTrace() {
    // At most 48 frames are captured; a deeper stack loses its outermost ones.
    std::array<void*, 48> frames{};
    const int depth = ::backtrace(frames.data(), frames.size());
    // One allocation holds both the array and its strings, so only the array is freed, and the
    // strings must be copied before `names` goes.
    const std::unique_ptr<char*, void (*)(void*)> names(::backtrace_symbols(frames.data(), depth), &std::free);
    if (!names) {
        return "";
    }
    std::vector<std::string> lines;
    for (int i = 0; i < depth; ++i) {
        std::string line = Demangled(names.get()[i]);
        // The innermost frames are this function and the logger that asked for it.
        if (lines.empty() && (i == 0 || IsLoggers(line))) {
            continue;
        }
        // Once one line is kept, later frames of this namespace are kept too, since skipping
        // depends on `lines` being empty.
        lines.push_back(std::move(line));
    }
    return Base::Join(lines, "\n");
}

// Returns a reference so that the script host can assign the function. It is empty until then, and
// callers must test it before the call.
std::function<std::string()>& ScriptTracebackSource() {
    static std::function<std::string()> source;
    return source;
}

}  // namespace Framework::Log
