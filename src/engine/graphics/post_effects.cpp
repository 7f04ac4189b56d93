/*
 * Reworks a camera's finished picture by copying it aside and drawing the copy back through one
 * material. Creation records a single callback in the command list; enabling hangs that list on
 * the camera's last stage and disabling takes it off. On each run the callback starts from the
 * component's own tint, saturation and smoothing, then lets the profile's enabled settings
 * override them.
 */
#include "engine/graphics/post_effects.h"

#include <algorithm>
#include <typeinfo>

#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

std::shared_ptr<PostEffectSettings> FirstOf(const std::vector<std::shared_ptr<PostEffectSettings>>& settings,
                                            const std::type_info& type, bool enabledOnly) {
    // The comparison is with the object's exact class, so a subclass does not match, and the
    // header's static casts to T rely on that. Null entries are skipped.
    const auto found = std::ranges::find_if(settings, [&](const auto& setting) {
        const PostEffectSettings* one = setting.get();
        return one && typeid(*one) == type && (one->enabled || !enabledOnly);
    });
    return found != settings.end() ? *found : nullptr;
}

}  // namespace

std::shared_ptr<PostEffectSettings> PostProfile::Find(const std::type_info& type) const {
    return FirstOf(settings, type, false);
}

std::shared_ptr<PostEffectSettings> PostProfile::FindEnabled(const std::type_info& type) const {
    return FirstOf(settings, type, true);
}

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
    // Frees what the copy holds on the GPU; the texture object stays, and the next Apply fills it
    // again.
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
    Color shownTint = tint;
    float shownSaturation = saturation;
    bool smooth = antialiasing == Antialiasing::SmoothEdges;
    if (profile) {
        if (const auto color = profile->FindEnabled<ColorAdjustments>()) {
            shownTint = color->tint;
            shownSaturation = color->saturation;
        }
        // The profile can add smoothing but not take it away: without this setting the component's
        // own antialiasing still counts.
        if (profile->FindEnabled<EdgeSmoothing>()) {
            smooth = true;
        }
    }
    m_material->SetColor(MainColorId(), shownTint);
    m_material->SetFloat(kSaturation, shownSaturation);
    m_material->SetFloat(kSmoothing, smooth ? 1.0f : 0.0f);
    painter.Blit(m_copy, m_material);
}

}  // namespace Engine
