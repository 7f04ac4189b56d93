#include "core/logging/stack_trace.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <span>

#include "base/text.h"

namespace Framework::Log {

std::string CurrentStackTrace() {
    std::array<void*, 32> frames{};
    const int depth = ::backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, void (*)(void*)> names(::backtrace_symbols(frames.data(), depth), &std::free);
    return names ? Base::Join(std::span<const char* const>(names.get(), depth), "\n") : "";
}

}  // namespace Framework::Log
