#pragma once

#include <fmt/format.h>

#include "core/logging/c_logger.h"

namespace Gameplay::Battle::CC {

/// A fault in the data is logged as an error, and the battle goes on.
template <class... Args>
void Report(fmt::format_string<Args...> format, Args&&... args) {
    Framework::Log::CLogger::LogError(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Gameplay::Battle::CC
