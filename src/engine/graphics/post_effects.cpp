#include "engine/graphics/post_effects.h"

#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void PostEffects::OnCreate() {
    m_material = Create<Material>(Shader::Find("Hidden/PostEffects"));
    m_copy = Create<RenderTexture>(1, 1, 0);
    m_commands->Add([this](Painter& painter) { Apply(painter); });
}

void PostEffects::OnEnable() {
    m_camera = Owner()->GetComponent<Camera>();
    if (m_camera) {
        m_camera->AddCommands(CameraStage::AfterEverything, m_commands);
    }
}

void PostEffects::OnDisable() {
    if (m_camera) {
        m_camera->RemoveCommands(CameraStage::AfterEverything, *m_commands);
    }
    m_copy->Release();
}

void PostEffects::OnDestroy() {
    DestroyNow(m_material);
    DestroyNow(m_copy);
}

void PostEffects::Apply(Painter& painter) {
    static const PropertyId kSaturation("_Saturation");
    static const PropertyId kSmoothing("_Smoothing");

    const Handle<RenderTexture> picture = painter.Target() ? painter.Target() : &Screen::Target();
    if (m_copy->Size() != picture->Size()) {
        m_copy->Resize(picture->Width(), picture->Height());
    }
    Painter(m_copy).Blit(picture);
    m_material->SetColor(MainColorId(), tint);
    m_material->SetFloat(kSaturation, saturation);
    m_material->SetFloat(kSmoothing, antialiasing == Antialiasing::SmoothEdges ? 1.0f : 0.0f);
    painter.Blit(m_copy, m_material);
}

}  // namespace Engine
