/*
 * Forwards the engine's update callbacks to script handlers; the fixed step hands over one delta,
 * the other two both a delta and an unscaled one.
 */
#include "binding/script_driver.h"

#include "base/log.h"
#include "engine/loop/time.h"

namespace Binding {

namespace Time = Engine::Time;

void ScriptDriver::FixedUpdate() {
    Base::RaiseGuarded(m_events->onFixedUpdate, Time::FixedDelta());
}

void ScriptDriver::Update() {
    Base::RaiseGuarded(m_events->onUpdate, Time::Delta(), Time::UnscaledDelta());
}

void ScriptDriver::LateUpdate() {
    Base::RaiseGuarded(m_events->onLateUpdate, Time::Delta(), Time::UnscaledDelta());
}

}  // namespace Binding
