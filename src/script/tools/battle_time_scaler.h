#pragma once

#include "base/object.h"
#include "fixedpoint/fp.h"

namespace Framework::Noti {
class INotification;
}

namespace Gameplay::Battle {

/// Slow motion for a battle: a factor that ramps from 1 to a target, holds, and ramps back. Main thread only.
class BattleTimeScaler final : public Base::Object {
public:
    /// One ramp. Times are in seconds.
    struct Task {
        /// Takes the next id, from a count that all scalers share.
        Task(float startTS, float targetTS, float duration, float keepTime, float revertDuration);
        Task() = default;

        int id = 0;
        float startTS = 0.0f;
        float targetTS = 0.0f;
        float duration = 0.0f;
        float keepTime = 0.0f;
        float revertDuration = 0.0f;
    };

    /// 1 while there is no task.
    float timeScale = 1.0f;
    [[nodiscard]] FixedPoint::FP timeScaleFixed() const { return FixedPoint::FP::FromFloat(timeScale); }

    /// Starts from 1 again, in place of any running task, and gives the new one's id.
    int PushTask(float targetTS, float duration, float keepTime, float revertDuration);
    /// Does nothing unless that task is the current one.
    void KillTask(int id);
    void Reset();
    void OnBeginUltShowTime(const Framework::Noti::INotification* /*notification*/) { Reset(); }
    void Dispose() {}

    /// Once a tick: sets the factor for the time spent so far, and then adds `ScriptHooks::gameFrameTime`.
    void Update();

private:
    enum class Phase { Idle, RampIn, Hold, RampBack };

    /// Goes on to `next` if the present phase has lasted that long.
    void EndPhaseAfter(float seconds, Phase next);

    Phase m_phase = Phase::Idle;
    Task m_task;
    float m_timer = 0.0f;
};

}  // namespace Gameplay::Battle
