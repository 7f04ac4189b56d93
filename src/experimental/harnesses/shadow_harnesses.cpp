/*
 * Both components work through ShadowCommander's static members, so what one sets also holds for
 * the other; the target camera is set before the first shadow is asked for.
 */
#include "experimental/harnesses/shadow_harnesses.h"

#include <fmt/format.h>

#include <string>

#include "base/errors.h"
#include "engine/input/input.h"
#include "rendering/shadow/shadow_commander.h"

namespace Torvik::Experimental::Harnesses {

using Graphics::Shadow::ShadowCommander;

void DelayedShadowTest::Start() {
    m_run = StartTask(Run());
}

Engine::Task DelayedShadowTest::Run() {
    // Everything below runs a frame after Start, so cam2, obj3 and obj4 are read then.
    co_await Engine::NextFrame{};
    const Engine::SceneObject& cameras = Base::Require(cam2, "TEST's cam2");
    ShadowCommander::TargetCamera = cameras.GetComponent<Engine::Camera>(Engine::SceneObject::Search::ActiveChildren);
    ShadowCommander::CreateOnTarget(&Base::Require(obj3, "TEST's obj3"));
    ShadowCommander::CreateOnTarget(&Base::Require(obj4, "TEST's obj4"));
    co_await Engine::NextFrame{};
}

void ShadowTest::Start() {
    if (cam) {
        ShadowCommander::TargetCamera = cam->GetComponent<Engine::Camera>();
    }
    for (std::size_t i = 0; i < allRoots.size(); ++i) {
        // Counted from 1 in the message: the first root is reported as allRoots[1].
        const std::string what = fmt::format("ShadowTest's allRoots[{}]", i + 1);
        ShadowCommander::CreateOnTarget(&Base::Require(allRoots[i], what));
    }
}

void ShadowTest::Update() {
    if (Engine::Input::WasPressed(Engine::Key::T)) {
        ShadowCommander::ClearAll();
    }
    // As enable begins false, the first U switches the shadows off and the second switches them
    // on.
    if (Engine::Input::WasPressed(Engine::Key::U)) {
        ShadowCommander::SetEnable(enable);
        enable = !enable;
    }
    // Set again on each update, so the shadows follow a light that turns.
    if (dirLight) {
        ShadowCommander::DirLightForward = -dirLight->GetTransform()->Forward();
    }
}

}  // namespace Torvik::Experimental::Harnesses
