#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/delegate.h"

namespace Framework::Asset {

struct TimeFunc {
    Base::Action<> handler;
    /// Seconds until the next call.
    float time = 0;
    float maxTime = 0;
    bool loop = false;
    bool canPause = true;
    bool scaledTime = false;

    void Reset() { time = maxTime; }
};

/// The scripts' timers, which the scripts drive: nothing moves unless they call `Update` once a frame. A handler has at
/// most one timer, which fires at most once a frame and drops the overshoot. Main thread only.
class TimerMod final : public Base::Object {
public:
    /// Holds the timers that were set with `canPause`.
    static inline bool Pause = false;

    [[nodiscard]] static TimerMod& Instance();

    /// A `time` that is not positive calls `fun` at once and sets no timer. A handler that has a timer, as one does
    /// while it is being called, keeps that one. Throws for an empty handler.
    static void SetTimeout(Base::Action<> fun, float time, bool loop = false, bool canPause = true,
                           bool scaledTime = false);
    static void SetTimeoutScaled(Base::Action<> fun, float time, bool loop = false, bool canPause = true);
    // An interval that is not positive does nothing.
    static void SetTimeInterval(Base::Action<> fun, float interval, bool canPause = true);
    static void SetTimeIntervalScaled(Base::Action<> fun, float interval, bool canPause = true);

    [[nodiscard]] static bool HasAction(const Base::Action<>& fun);
    static void RemoveTimeaction(const Base::Action<>& fun);
    static void ClearAllCanPaused();
    void ClearAllAction();

    /// Advances the timers that are there when it begins, oldest first; handlers may add and remove any. A handler's
    /// failure ends the pass and reaches the caller, and its timer counts as fired.
    void Update();

    /// "0" goes in front of anything below 10.
    [[nodiscard]] static std::string GetDoubleTimer(int number);

private:
    struct Timer : TimeFunc {
        bool removed = false;
    };

    TimerMod() = default;

    template <class Predicate>
    void RemoveIf(Predicate matches);
    void Fire(Timer& timer);

    std::vector<std::shared_ptr<Timer>> m_timers;
};

}  // namespace Framework::Asset
