#pragma once

#include <functional>
#include <string>

namespace Framework::Log {

/// The calling thread's native frames, innermost first and one to a line, demangled, without the logging's own.
[[nodiscard]] std::string CurrentStackTrace();

/// Where a script has called into native code, its traceback; otherwise empty. The script host provides it.
[[nodiscard]] std::function<std::string()>& ScriptTracebackSource();

}  // namespace Framework::Log
