#pragma once

#include <string>

namespace Framework::Log {

/// The calling thread's innermost frames, one to a line.
[[nodiscard]] std::string CurrentStackTrace();

}  // namespace Framework::Log
