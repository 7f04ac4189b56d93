/*
 * Holds game-wide post effect switches and pushes a change to the controllers found in the scene,
 * each of which enables or disables the effects on its own object.
 */
#include "media/camera/post_processing_ctrl.h"

#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"

namespace Framework::Utils::EngineEx {
namespace {

void SetSwitch(bool& setting, bool active) {
    // Stores the value before the controllers are refreshed, since they read the switch
    // themselves; an unchanged value skips the search of the scene.
    if (std::exchange(setting, active) == active) {
        return;
    }
    for (const auto found : Engine::SceneObject::FindComponents(Base::TypeOf<PostProcessingCtrl>())) {
        found.As<PostProcessingCtrl>()->Reflush();
    }
}

// The switches belong to a run: the game of a restart starts with its post effects on, whatever the last one chose.
const bool kResetAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        // Assigned directly, so that no controller is searched for or refreshed during shutdown.
        PostProcessingCtrl::PostProcessingEnable = true;
        PostProcessingCtrl::PostProcessingEnableAntialiasing = false;
    },
    true);

}  // namespace

void PostProcessingCtrl::SetPostProcessingActive(bool active) {
    SetSwitch(PostProcessingEnable, active);
}

void PostProcessingCtrl::SetPostProcessingAntialiasing(bool active) {
    SetSwitch(PostProcessingEnableAntialiasing, active);
}

void PostProcessingCtrl::Reflush() {
    // A failed lookup leaves the handle empty, so the next call tries again.
    if (!m_postlayer) {
        m_postlayer = Owner()->GetComponent<Engine::PostEffects>();
    }
    if (m_postlayer) {
        m_postlayer->SetEnabled(PostProcessingEnable);
    }
}

void PostProcessingCtrl::SetAntialiasing(Engine::Antialiasing mode) {
    if (m_postlayer) {
        m_postlayer->antialiasing = mode;
    }
}

}  // namespace Framework::Utils::EngineEx
