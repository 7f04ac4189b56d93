/*
 * Keeps one log observer for each class and hands records to them. The observers sit in one map
 * behind one mutex, which is held only while the map is read or changed and never while an
 * observer shows a record. `Init` hooks the class to the engine's log, though the receiver it
 * attaches does nothing.
 */
#include "core/logging/logger.h"

#include <mutex>
#include <typeindex>

#include "base/ordered_map.h"

namespace Ilvo {
namespace {

struct Observers {
    std::mutex mutex;
    Base::OrderedMap<std::type_index, std::shared_ptr<ILoggerObserver>> byClass;
};

Observers& TheObservers() {
    static Observers observers;
    return observers;
}

// The names are in the order of the enum's values, so the two must change together: value 3 gives
// "Log". A value past the end makes `at` throw.
std::string_view NameOf(Base::LogKind kind) {
    constexpr std::array<std::string_view, 5> kNames{"Error", "Assert", "Warning", "Log", "Exception"};
    return kNames.at(static_cast<std::size_t>(kind));
}

}  // namespace

// A record of kind `Info` from frame 12 with the text "ready" becomes "Log-Frame:12  ready".
std::string LogInfo::ToString() const {
    return fmt::format("{}-Frame:{}  {}", NameOf(LogType), FrameCount, Info);
}

std::string LogInfo::ToSaveString() const {
    return fmt::format("{}/n {}", ToString(), InfoStack);
}

void Logger::Init() {
    Base::MainThreadLog() += &_EngineMessageReceiver;
}

// In both, the observer that leaves is let go after the lock: its destructor may come back here.
void Logger::AddObserver(std::shared_ptr<ILoggerObserver> observer) {
    const ILoggerObserver& added = Base::Require(observer, "the observer");
    const std::lock_guard lock(TheObservers().mutex);
    // `typeid` of a reference gives the object's own class, not `ILoggerObserver`. The swap leaves
    // any earlier observer in the parameter, which outlives `lock`.
    TheObservers().byClass[typeid(added)].swap(observer);
}

void Logger::RemoveObserver(const ILoggerObserver& observer) {
    // Declared before the lock, so it is destroyed after the mutex is released.
    std::shared_ptr<ILoggerObserver> leaving;
    const std::lock_guard lock(TheObservers().mutex);
    if (auto* found = TheObservers().byClass.Find(typeid(observer))) {
        leaving = std::move(*found);
        TheObservers().byClass.erase(typeid(observer));
    }
}

void Logger::DispatchLog(const LogInfo& info) {
    std::unique_lock lock(TheObservers().mutex);
    // The copy shares ownership, so an observer that is removed during the loop stays alive and
    // may still be shown this record. The mutex is not recursive: an observer that adds or removes
    // another from `Show` would block if it were still held.
    const auto observers = TheObservers().byClass;
    lock.unlock();
    for (const auto& [type, observer] : observers) {
        observer->Show(info);
    }
}

// Matches the exact class, which is what lets `GetObserver` use a static cast.
std::shared_ptr<ILoggerObserver> Logger::FindObserver(const std::type_info& type) {
    const std::lock_guard lock(TheObservers().mutex);
    const auto* found = TheObservers().byClass.Find(type);
    return found ? *found : nullptr;
}

}  // namespace Ilvo
