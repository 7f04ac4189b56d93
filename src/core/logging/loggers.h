#pragma once

#include <exception>
#include <optional>
#include <span>
#include <string_view>

#include "base/value.h"
#include "engine/scene/engine_object.h"

namespace Framework::Log {

enum class e_LogLevel { Normal = 0, Warning = 1, Error = 2, Exception = 3 };

/// The object that an entry is about, or null.
using Context = Engine::Handle<Engine::EngineObject>;
/// What fills the holes ("{0}", "{1:f2}") of a format.
using Arguments = std::span<const Base::Value>;

/// What stands behind `CLogger`, whose many forms all come down to these. Called from any thread.
class ILogger : public Base::Object {
public:
    /// A level other than the first three logs nothing, here and in `LogFormat`.
    virtual void Log(e_LogLevel level, Context context, const Base::Value& message) = 0;
    virtual void LogFormat(e_LogLevel level, Context context, std::string_view format, Arguments arguments) = 0;
    virtual void LogException(const std::exception& failure, Context context) = 0;
    /// Without parameters the format is logged as it stands.
    virtual void Assert(bool condition, std::string_view format, std::optional<Arguments> parameters) = 0;
};

/// Writes to the engine's log while `Ilvo::Settings::kBattleLogger` is set.
class EngineLogger final : public ILogger {
public:
    [[nodiscard]] static bool s_Logger();

    void Log(e_LogLevel level, Context context, const Base::Value& message) override;
    /// Throws `Base::FormatError` when the arguments do not fit.
    void LogFormat(e_LogLevel level, Context context, std::string_view format, Arguments arguments) override;
    void LogException(const std::exception& failure, Context context) override;
    void Assert(bool condition, std::string_view format, std::optional<Arguments> parameters) override;
};

/// Discards everything.
class EmptyLogger final : public ILogger {
public:
    void Log(e_LogLevel, Context, const Base::Value&) override {}
    void LogFormat(e_LogLevel, Context, std::string_view, Arguments) override {}
    void LogException(const std::exception&, Context) override {}
    void Assert(bool, std::string_view, std::optional<Arguments>) override {}
};

}  // namespace Framework::Log
