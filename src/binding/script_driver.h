#pragma once

#include <memory>

#include "binding/lua_state.h"
#include "engine/scene/component.h"

namespace Binding {

/// Raises a state's `FrameEvents`. One handler's error is logged, and neither stops the others nor unsubscribes it.
class ScriptDriver final : public Engine::Component {
public:
    /// Does not keep the state alive.
    void Drive(const LuaState& state) { m_events = Base::Share(&state.Frame()); }

private:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    std::shared_ptr<FrameEvents> m_events = std::make_shared<FrameEvents>();
};

}  // namespace Binding
