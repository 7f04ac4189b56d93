/*
 * Declares the log levels, the loggers and the two logging front ends to the type registry, so
 * that scripts can log and loggers can be created by class name. Most entries bind a native
 * function directly. `Assert` goes through a small adapter, because a script's missing format and
 * empty argument list have to be turned into what `CLogger` expects.
 */
#include "base/type_registry.h"
#include "core/core_types.h"
#include "core/logging/c_logger.h"
#include "core/logging/logger.h"

namespace Framework::Detail {
namespace {

using Base::Select;
using Base::Value;
using Log::CLogger;
using Log::Context;
using Log::e_LogLevel;

// A missing format becomes an empty one, which makes the logger show the stack. An empty argument
// list becomes no parameters at all, so the format is logged as it stands: "lost {0}" without
// arguments gives "Assert failed! lost {0}". Passed on as an empty list, it would go through
// formatting, where an argument that is not there can cost the whole text.
void Assert(bool condition, const std::optional<std::string>& format, Log::Arguments parameters) {
    CLogger::Assert(condition, format.value_or(""), parameters.empty() ? std::nullopt : std::optional(parameters));
}

}  // namespace

void RegisterLoggingTypes(Base::TypeRegistry& types) {
    types
        .Enum<e_LogLevel>("Framework.Log.e_LogLevel", {{"Normal", e_LogLevel::Normal},
                                                       {"Warning", e_LogLevel::Warning},
                                                       {"Error", e_LogLevel::Error},
                                                       {"Exception", e_LogLevel::Exception}})
        .Doc("The levels of CLogger's messages.");
    types.Class<Log::ILogger>("Framework.Log.ILogger").Doc("What stands behind CLogger; the base of the loggers.");
    // `CLogger::DEFAULT` holds this same name, so the two must change together.
    types.Class<Log::EngineLogger, Log::ILogger>("Framework.Log.EngineLogger")
        .Doc("A logger that writes to the engine's log while the battle logger setting is on.")
        .StaticProperty("s_Logger", &Log::EngineLogger::s_Logger);
    types.Class<Log::EmptyLogger, Log::ILogger>("Framework.Log.EmptyLogger").Doc("A logger that discards everything.");

    // The `{nullptr}` lists give the default for the last parameter, the context, since a
    // function's address does not carry its default arguments. Of the `Log` overloads, the one
    // that takes a level and an exception is not registered; scripts reach exceptions through
    // `LogException`.
    types.Class<CLogger>("Framework.Log.CLogger")
        .Doc("What framework code and scripts log through, from any thread.")
        .Static("Log", Select<void(const Value&, Context)>(&CLogger::Log), {nullptr})
        .Static("Log", Select<void(e_LogLevel, Context, const Value&)>(&CLogger::Log))
        .Static("Log", Select<void(std::string_view, const std::vector<std::string>&)>(&CLogger::Log))
        .Static("LogWarning", &CLogger::LogWarning, {nullptr})
        .Static("LogError", &CLogger::LogError, {nullptr})
        .Static("LogException", &CLogger::LogException, {nullptr})
        .Static("LogFormat", &CLogger::LogFormat)
        .Static("Assert", &Assert);

    using Ilvo::Logger;
    // The fields are registered by address, so they refer to the variables native code uses rather
    // than to copies. Adding, removing and dispatching to observers stay native.
    types.Class<Logger>("Ilvo.Logger")
        .Doc("Hands log records to observers, one for each class.")
        .StaticField("EnableEngineLog", &Logger::EnableEngineLog)
        .StaticField("EnableLogger", &Logger::EnableLogger)
        .StaticField("DiableLog", &Logger::DiableLog)
        .StaticField("DiableWarning", &Logger::DiableWarning)
        .StaticField("DiableError", &Logger::DiableError)
        .Static("Init", &Logger::Init)
        .Static("Log", &Logger::Log)
        .Static("Warning", &Logger::Warning)
        .Static("Error", &Logger::Error)
        .Static("LogEditor", &Logger::LogEditor)
        .Static("WarningEditor", &Logger::WarningEditor)
        .Static("ErrorEditor", &Logger::ErrorEditor);
}

}  // namespace Framework::Detail
