/*
 * Swaps the materials of a card's UI graphics between their own and one shared grey, and publishes
 * a light for card shaders through global shader values. A controller collects its graphics and
 * masks and records their materials when it is created; the later grey, clear and revert calls
 * only walk those lists. The grey material and the resource behind it are static, so the first
 * card loads them and later cards reuse them until shutdown. The light keeps its one live instance
 * in a function-local handle, claims it on creation, and writes its colour and direction every
 * frame.
 */
#include "rendering/material/card_material.h"

#include "base/log.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "resources/manager/resource_manager.h"

namespace Torvik::Graphics {

using Engine::Handle;
using Engine::Material;
using Engine::SceneObject;

void CardMaterialController::OnCreate() {
    // The resource manager lets go of every handle at shutdown: the next run loads its own.
    static const bool kForgottenAtShutdown = (
        Engine::Application::OnShutDown() +=
        [] {
            _grayScaleMaterial = nullptr;
            _grayScaleMaterialRes.reset();
        },
        true);
    (void)kForgottenAtShutdown;
    if (!_grayScaleMaterial) {
        if (_grayScaleMaterialRes) {
            // A material that was unloaded since: let the old handle go before taking a new one.
            _grayScaleMaterialRes->Release();
        }
        // A failure is logged, and grey mode then falls back on the canvas's own material.
        Base::Guarded([] {
            _grayScaleMaterialRes =
                Ilvo::ResourceManager::Instance().Load(std::string(kGrayScalePath), Base::TypeOf<Material>());
        });
        _grayScaleMaterial = _grayScaleMaterialRes ? _grayScaleMaterialRes->As<Material>() : nullptr;
    }
    // The order matters: the materials are recorded by walking the graphics found just before.
    GetAllInChildRender();
    CacheMaterials(false);
}

bool CardMaterialController::GetAllInChildRender() {
    // Both lists must be filled to skip the search, so a card without a mask is searched again on
    // each call.
    if (!cachedGraphics.empty() && !cachedMaskObjs.empty()) {
        return true;
    }
    cachedGraphics = Owner()->GetComponents<Engine::Ui::Graphic>(SceneObject::Search::AllChildren);
    cachedMaskObjs.clear();
    for (const Handle<Engine::Ui::Mask> mask :
         Owner()->GetComponents<Engine::Ui::Mask>(SceneObject::Search::AllChildren)) {
        cachedMaskObjs.push_back(mask->Owner());
    }
    return true;
}

void CardMaterialController::CacheMaterials(bool force) {
    if (_cachedMaterials && !force) {
        return;
    }
    if (!cachedGraphics.empty()) {
        cachedMaterials.clear();
        for (const Handle<Engine::Ui::Graphic> graphic : cachedGraphics) {
            // A graphic that is gone still takes a place, a null, so that entry i stays that of
            // graphic i for RevertAllMaterials.
            cachedMaterials.push_back(graphic ? graphic->GetMaterial() : nullptr);
        }
    }
    _cachedMaterials = true;
}

void CardMaterialController::SetAll(Handle<Material> material, bool sparesMasks) {
    for (const Handle<Engine::Ui::Graphic> graphic : cachedGraphics) {
        // A mask is known by its scene object: a graphic is spared when its owner is among the
        // objects that carry a mask.
        if (graphic && !(sparesMasks && std::ranges::count(cachedMaskObjs, graphic->Owner()) > 0)) {
            graphic->SetMaterial(material);
        }
    }
}

void CardMaterialController::ClearAllMaterials() {
    SetAll(nullptr, false);
}

void CardMaterialController::SetAllMaterialsGray() {
    SetAll(_grayScaleMaterial, true);
}

void CardMaterialController::RevertAllMaterials() {
    // The shorter list sets the end, so a graphic without a recorded entry keeps the material it
    // has.
    for (std::size_t i = 0; i < std::min(cachedGraphics.size(), cachedMaterials.size()); ++i) {
        if (cachedGraphics[i]) {
            cachedGraphics[i]->SetMaterial(cachedMaterials[i]);
        }
    }
}

Handle<CardFakeLight>& CardFakeLight::Current() {
    static Handle<CardFakeLight> current;
    return current;
}

Handle<CardFakeLight> CardFakeLight::Create() {
    return Engine::Create<SceneObject>("CardFakeLight")->AddComponent<CardFakeLight>();
}

Handle<CardFakeLight> CardFakeLight::current() {
    return Current() ? Current() : Create();
}

void CardFakeLight::OnCreate() {
    // The first light stays. A second one returns before _isValid is set, so its Update writes
    // nothing to the globals.
    if (Current() && Current() != this) {
        Engine::DestroyNow(Owner());
        return;
    }
    Current() = this;
    _isValid = true;
    Owner()->KeepAcrossScenes();
}

void CardFakeLight::OnEnable() {
    Engine::ShaderGlobals::Instance().SetKeyword(kKeyword, enableCardFakeLight);
    _lastEnabledCardFakeLight = enableCardFakeLight;
}

void CardFakeLight::OnDisable() {
    Engine::ShaderGlobals::Instance().SetKeyword(kKeyword, false);
}

void CardFakeLight::Start() {
    _transform = GetTransform();
}

void CardFakeLight::Update() {
    if (!_isValid) {
        return;
    }
    Engine::ShaderGlobals& globals = Engine::ShaderGlobals::Instance();
    // The keyword is written only when the flag has changed since the last write; the colour and
    // direction below go out every frame.
    if (enableCardFakeLight != _lastEnabledCardFakeLight) {
        globals.SetKeyword(kKeyword, enableCardFakeLight);
        _lastEnabledCardFakeLight = enableCardFakeLight;
    }
    cardFakeLightIntensity = std::max(cardFakeLightIntensity, 0.0f);
    const Engine::Color color = cardFakeLightColor;
    const float intensity = cardFakeLightIntensity;
    // Alpha is scaled with the rest: white at an intensity of 0.5 is sent as 0.5 in all four
    // parts.
    globals.SetColor(CARD_FAKE_LIGHT_COLOR,
                     {color.r * intensity, color.g * intensity, color.b * intensity, color.a * intensity});
    const Engine::Vector3 forward = _transform->Forward();
    // A forward of (0, 0, 1) is sent as (0, 0, -1, 0); the zero w marks a direction, not a point.
    globals.SetVector(CARD_FAKE_LIGHT_DIR, {-forward.x, -forward.y, -forward.z, 0.0f});
}

void CardFakeLight::OnDestroy() {
    // A second light being destroyed must not clear the handle of the first.
    if (Current() == this) {
        Current() = nullptr;
    }
}

}  // namespace Torvik::Graphics
