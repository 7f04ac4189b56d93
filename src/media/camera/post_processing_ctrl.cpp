#include "media/camera/post_processing_ctrl.h"

#include "engine/scene/scene_object.h"

namespace Framework::Utils::EngineEx {
namespace {

void SetSwitch(bool& setting, bool active) {
    if (std::exchange(setting, active) == active) {
        return;
    }
    for (const auto found : Engine::SceneObject::FindComponents(Base::TypeOf<PostProcessingCtrl>())) {
        found.As<PostProcessingCtrl>()->Reflush();
    }
}

}  // namespace

void PostProcessingCtrl::SetPostProcessingActive(bool active) {
    SetSwitch(PostProcessingEnable, active);
}

void PostProcessingCtrl::SetPostProcessingAntialiasing(bool active) {
    SetSwitch(PostProcessingEnableAntialiasing, active);
}

void PostProcessingCtrl::Reflush() {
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
