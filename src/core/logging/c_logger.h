#pragma once

#include <string>
#include <vector>

#include "core/logging/loggers.h"

namespace Framework::Log {

/// What framework code logs through, from any thread. A message is a text or any other value.
///
/// The first call chooses the logger for good: the class that the file `DI_FILE` names, or else an `EngineLogger`. If
/// that class cannot be made, or is no logger, the call throws and the next one tries again.
class CLogger {
public:
    static inline std::string DI_FILE = "DI/Logger.txt";
    static inline std::string DEFAULT = "Framework.Log.EngineLogger";

    /// The chosen logger.
    static ILogger& CheckInstance();

    static void Log(const Base::Value& message, Context context = nullptr);
    static void LogWarning(const Base::Value& message, Context context = nullptr);
    static void LogError(const Base::Value& message, Context context = nullptr);
    static void LogException(const std::exception& failure, Context context = nullptr);
    /// Logs an error unless `condition` holds. Without a format, the error shows the stack.
    static void Assert(bool condition, std::string_view format = {}, std::optional<Arguments> parameters = {});

    /// At the level `Exception`, only an exception is logged.
    static void Log(e_LogLevel level, Context context, const Base::Value& message);
    static void Log(e_LogLevel level, Context context, const std::exception& failure);
    static void LogFormat(e_LogLevel level, Context context, std::string_view format, Arguments arguments);
    static void Log(std::string_view format, const std::vector<std::string>& arguments);
};

}  // namespace Framework::Log
