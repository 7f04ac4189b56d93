#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "base/type_info.h"

namespace Ilvo {

struct LogInfo {
    int FrameCount = 0;
    std::string Info;
    std::string InfoStack;
    Base::LogKind LogType = Base::LogKind::Error;

    [[nodiscard]] std::string ToString() const;
    /// With the stack, after the two characters "/n".
    [[nodiscard]] std::string ToSaveString() const;
};

class ILoggerObserver : public Base::Object {
public:
    virtual void Show(const LogInfo& info) = 0;
    [[nodiscard]] virtual std::vector<LogInfo> GetLogInfo() = 0;
    virtual void OnDispose() = 0;
};

/// Hands log records to observers, of which it keeps one for each class. Any thread.
///
/// Its message functions are silent in this client: what should be seen goes through `Framework::Log::CLogger`.
class Logger {
public:
    static inline bool EnableEngineLog = true;
    static inline bool EnableLogger = true;
    static inline bool DiableLog = false;
    static inline bool DiableWarning = false;
    static inline bool DiableError = false;

    /// Subscribes to the engine's log.
    static void Init();

    static void Log(std::string_view) {}
    static void Warning(std::string_view) {}
    static void Error(std::string_view) {}
    static void LogEditor(std::string_view) {}
    static void WarningEditor(std::string_view) {}
    static void ErrorEditor(std::string_view) {}

    /// Replaces any observer of the same class.
    static void AddObserver(std::shared_ptr<ILoggerObserver> observer);
    /// Removes whichever observer has the same class.
    static void RemoveObserver(const ILoggerObserver& observer);

    /// The observer of exactly that class, or null.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> GetObserver() {
        return std::static_pointer_cast<T>(FindObserver(typeid(T)));
    }

    /// Shows the record to the observers, oldest first. They may add and remove observers meanwhile.
    static void DispatchLog(const LogInfo& info);

private:
    static void _EngineMessageReceiver(const std::string&, const std::string&, Base::LogKind) {}

    [[nodiscard]] static std::shared_ptr<ILoggerObserver> FindObserver(const std::type_info& type);
};

}  // namespace Ilvo
