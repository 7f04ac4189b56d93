#include "script/tools/battle_time_scaler.h"

#include <algorithm>

#include "script/script_hooks.h"

namespace Gameplay::Battle {
namespace {

int NextTaskId() {
    static unsigned next = 0;
    return static_cast<int>(next++);
}

float Ramp(float from, float to, float elapsed, float duration) {
    const float share = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    return share * to + (1.0f - share) * from;
}

}  // namespace

BattleTimeScaler::Task::Task(float startTS, float targetTS, float duration, float keepTime, float revertDuration)
    : id(NextTaskId()),
      startTS(startTS),
      targetTS(targetTS),
      duration(duration),
      keepTime(keepTime),
      revertDuration(revertDuration) {}

int BattleTimeScaler::PushTask(float targetTS, float duration, float keepTime, float revertDuration) {
    Reset();
    m_task = Task(1.0f, targetTS, duration, keepTime, revertDuration);
    m_timer = 0.0f;
    m_phase = Phase::RampIn;
    return m_task.id;
}

void BattleTimeScaler::KillTask(int id) {
    if (id == m_task.id) {
        Reset();
    }
}

void BattleTimeScaler::Reset() {
    timeScale = 1.0f;
    m_phase = Phase::Idle;
}

void BattleTimeScaler::EndPhaseAfter(float seconds, Phase next) {
    if (m_timer >= seconds) {
        m_timer = 0.0f;
        m_phase = next;
    }
}

void BattleTimeScaler::Update() {
    // A phase that ends hands over to the next within this call.
    if (m_phase == Phase::RampIn) {
        timeScale = Ramp(m_task.startTS, m_task.targetTS, m_timer, m_task.duration);
        EndPhaseAfter(m_task.duration, Phase::Hold);
    }
    if (m_phase == Phase::Hold) {
        timeScale = m_task.targetTS;
        EndPhaseAfter(m_task.keepTime, Phase::RampBack);
    }
    if (m_phase == Phase::RampBack) {
        timeScale = Ramp(m_task.targetTS, 1.0f, m_timer, m_task.revertDuration);
        EndPhaseAfter(m_task.revertDuration, Phase::Idle);
    }
    if (const auto& frameTime = Torvik::Lua::ScriptHooks::Get().gameFrameTime; frameTime && m_phase != Phase::Idle) {
        m_timer += frameTime();
    }
}

}  // namespace Gameplay::Battle
