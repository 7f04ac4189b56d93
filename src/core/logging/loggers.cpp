/*
 * Turns log calls into entries of the engine's log. Each method first checks the battle logger
 * setting, then maps the level, fills the format and describes the context as far as the call
 * needs it. `LogFormat` ends in `Log`, while exceptions and asserts write their entries directly.
 * An assert also looks for a stack to show, and prefers the script's to the native one.
 */
#include "core/logging/loggers.h"

#include "base/log.h"
#include "base/text.h"
#include "core/logging/stack_trace.h"
#include "core/settings/settings.h"

namespace Framework::Log {
namespace {

// Gives nothing for `Exception` and for numbers outside the enum, which the callers take as a
// reason to log nothing.
std::optional<Base::LogKind> KindOf(e_LogLevel level) {
    switch (level) {
        case e_LogLevel::Normal:
            return Base::LogKind::Info;
        case e_LogLevel::Warning:
            return Base::LogKind::Warning;
        case e_LogLevel::Error:
            return Base::LogKind::Error;
        default:
            return std::nullopt;
    }
}

/// What an entry shows in place of a stack trace. Only the main thread may look at an engine object.
std::string SourceOf(Context context) {
    // The thread is checked first, so off the main thread the context is not even tested for null.
    return Base::IsMainThread() && context ? "in " + context->Name() : "";
}

std::string Fill(std::string_view format, Arguments arguments) {
    std::vector<Base::FormatArgument> converted;
    for (const Base::Value& argument : arguments) {
        // Whole numbers and floats stay numbers, so that a hole such as "{1:f2}" can still format
        // them. Other values become text, and nil fills its hole with nothing.
        if (const auto integer = argument.GetInteger()) {
            converted.emplace_back(*integer);
        } else if (argument.GetKind() == Base::Value::Kind::Float) {
            converted.emplace_back(argument.AsFloat());
        } else {
            converted.emplace_back(argument.IsNil() ? "" : argument.ToString());
        }
    }
    return Base::FormatList(format, converted);
}

// With an empty format the trace is part of the message; otherwise `trace` is unused. Without
// parameters the format is not parsed, so "{0}" stays as written.
std::string DescribeAssert(std::string_view format, std::optional<Arguments> parameters, const std::string& trace) {
    if (format.empty()) {
        return "Assert failed!  no assert detail, stacktrace is :" + trace;
    }
    try {
        return "Assert failed! " + (parameters ? Fill(format, *parameters) : std::string(format));
    } catch (const std::exception&) {
        // Arguments that do not fit cost the detail but not the entry, and the caller of the
        // assert sees no exception.
        return "Assert failed!";
    }
}

}  // namespace

bool EngineLogger::s_Logger() {
    return Ilvo::Settings::kBattleLogger;
}

void EngineLogger::Log(e_LogLevel level, Context context, const Base::Value& message) {
    if (const auto kind = KindOf(level); kind && s_Logger()) {
        Base::Log(*kind, message.ToString(), SourceOf(context));
    }
}

void EngineLogger::LogFormat(e_LogLevel level, Context context, std::string_view format, Arguments arguments) {
    // Checked before `Fill`, so a level or setting that logs nothing costs no formatting and
    // cannot throw over arguments that do not fit.
    if (KindOf(level) && s_Logger()) {
        Log(level, context, Fill(format, arguments));
    }
}

void EngineLogger::LogException(const std::exception& failure, Context context) {
    if (!s_Logger()) {
        return;
    }
    // Without a source the exception itself is passed on; with one, only its message is kept and
    // the source takes the place of the stack.
    if (const std::string source = SourceOf(context); source.empty()) {
        Base::LogException(failure);
    } else {
        Base::Log(Base::LogKind::Exception, failure.what(), source);
    }
}

void EngineLogger::Assert(bool condition, std::string_view format, std::optional<Arguments> parameters) {
    if (condition || !s_Logger()) {
        return;
    }
    // Where a script has asserted, its traceback says where; native frames would only show the binding.
    const std::function<std::string()>& script = ScriptTracebackSource();
    // The function may not have been set yet, and calling an empty `std::function` throws.
    const std::string scriptTrace = script ? script() : std::string();
    if (format.empty()) {
        // Walking the native stack is left for the case where there is neither a format nor a
        // script traceback.
        const std::string trace = scriptTrace.empty() ? CurrentStackTrace() : scriptTrace;
        Base::Log(Base::LogKind::Error, DescribeAssert(format, parameters, trace));
    } else {
        Base::Log(Base::LogKind::Error, DescribeAssert(format, parameters, {}), scriptTrace);
    }
}

}  // namespace Framework::Log
