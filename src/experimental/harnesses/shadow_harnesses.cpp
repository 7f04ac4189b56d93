#include "experimental/harnesses/shadow_harnesses.h"

#include "base/errors.h"
#include "engine/input/input.h"
#include "rendering/shadow/shadow_commander.h"

namespace Torvik::Experimental::Harnesses {

using Graphics::Shadow::ShadowCommander;

void DelayedShadowTest::Start() {
    m_run = StartTask(Run());
}

Engine::Task DelayedShadowTest::Run() {
    co_await Engine::NextFrame{};
    const Engine::SceneObject& cameras = Base::Require(cam2, "TEST's cam2");
    ShadowCommander::TargetCamera = cameras.GetComponent<Engine::Camera>(Engine::SceneObject::Search::ActiveChildren);
    ShadowCommander::CreateOnTarget(obj3);
    ShadowCommander::CreateOnTarget(obj4);
    co_await Engine::NextFrame{};
}

void ShadowTest::Start() {
    if (cam) {
        ShadowCommander::TargetCamera = cam->GetComponent<Engine::Camera>();
    }
    for (const Engine::Handle<Engine::SceneObject> root : allRoots) {
        ShadowCommander::CreateOnTarget(root);
    }
}

void ShadowTest::Update() {
    if (Engine::Input::WasPressed(Engine::Key::T)) {
        ShadowCommander::ClearAll();
    }
    if (Engine::Input::WasPressed(Engine::Key::U)) {
        ShadowCommander::SetEnable(enable);
        enable = !enable;
    }
    if (dirLight) {
        ShadowCommander::DirLightForward = -dirLight->GetTransform()->Forward();
    }
}

}  // namespace Torvik::Experimental::Harnesses
