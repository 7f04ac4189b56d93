#include "core/logging/c_logger.h"

#include "base/files.h"
#include "core/settings/choice_file.h"

namespace Framework::Log {
namespace {

std::shared_ptr<ILogger> ChooseLogger() {
    // The default needs no registry, so that code may log before any type is declared.
    if (!Base::FileExists(CLogger::DI_FILE)) {
        return std::make_shared<EngineLogger>();
    }
    return CreateChosen<ILogger>(CLogger::DI_FILE, CLogger::DEFAULT);
}

}  // namespace

ILogger& CLogger::CheckInstance() {
    // One thread chooses while the others wait, and a choice that throws is made again. Never destroyed, since
    // destructors log.
    static const auto& logger = *new std::shared_ptr<ILogger>(ChooseLogger());
    return *logger;
}

void CLogger::Log(const Base::Value& message, Context context) {
    Log(e_LogLevel::Normal, context, message);
}

void CLogger::LogWarning(const Base::Value& message, Context context) {
    Log(e_LogLevel::Warning, context, message);
}

void CLogger::LogError(const Base::Value& message, Context context) {
    Log(e_LogLevel::Error, context, message);
}

void CLogger::LogException(const std::exception& failure, Context context) {
    CheckInstance().LogException(failure, context);
}

void CLogger::Assert(bool condition, std::string_view format, std::optional<Arguments> parameters) {
    CheckInstance().Assert(condition, format, parameters);
}

void CLogger::Log(e_LogLevel level, Context context, const Base::Value& message) {
    CheckInstance().Log(level, context, message);
}

void CLogger::Log(e_LogLevel level, Context context, const std::exception& failure) {
    if (level == e_LogLevel::Exception) {
        LogException(failure, context);
    } else {
        Log(level, context, failure.what());
    }
}

void CLogger::LogFormat(e_LogLevel level, Context context, std::string_view format, Arguments arguments) {
    CheckInstance().LogFormat(level, context, format, arguments);
}

void CLogger::Log(std::string_view format, const std::vector<std::string>& arguments) {
    LogFormat(e_LogLevel::Normal, nullptr, format, Base::Value::List(arguments.begin(), arguments.end()));
}

}  // namespace Framework::Log
