#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "resources/loading/resource.h"

namespace Torvik::Graphics {

/// On a card's UI object: turns every UI graphic of the card grey with one material that all cards share, and back.
/// The graphics of masks keep their own, so the card keeps its shape. What it turns grey are the graphics that it
/// found when it came alive. Main thread only.
class CardMaterialController final : public Engine::Component {
public:
    static constexpr std::string_view kGrayScalePath =
        "Assets/InBundle/UI/UIModel/Models/playcard/Materials/Grayscale.mat";

    /// Finds the graphics and the masks below, inactive ones too, unless both lists are filled already. Always true.
    bool GetAllInChildRender();
    /// Records each graphic's material, once unless forced.
    void CacheMaterials(bool force);
    /// Every graphic draws with its canvas's own material.
    void ClearAllMaterials();
    /// Every graphic but those of masks gets the grey material; without one, it draws with its canvas's own.
    void SetAllMaterialsGray();
    /// Every graphic gets its recorded material back.
    void RevertAllMaterials();

    /// The grey material that every card shares; loaded by the first card to come alive.
    [[nodiscard]] static Engine::Handle<Engine::Material> GrayScaleMaterial() { return _grayScaleMaterial; }

    std::vector<Engine::Handle<Engine::Ui::Graphic>> cachedGraphics;
    std::vector<Engine::Handle<Engine::SceneObject>> cachedMaskObjs;
    /// By graphic, as it was when cached.
    std::vector<Engine::Handle<Engine::Material>> cachedMaterials;

private:
    void OnCreate() override;
    void SetAll(Engine::Handle<Engine::Material> material, bool sparesMasks);

    bool _cachedMaterials = false;
    static inline Engine::Handle<Engine::Material> _grayScaleMaterial;
    static inline Ilvo::ResourcePtr _grayScaleMaterialRes;
};

/// A light for card shaders alone, one per run: while `enableCardFakeLight` is set the global keyword
/// "CARD_FAKE_LIGHT" is on, and every frame "_CardFakeLightColor" is its colour times its intensity and
/// "_CardFakeLightDir" the direction towards it, against its object's forward. A second one destroys its own object.
class CardFakeLight final : public Engine::Component {
public:
    static constexpr std::string_view kKeyword = "CARD_FAKE_LIGHT";

    /// A new light on a new object named "CardFakeLight".
    static Engine::Handle<CardFakeLight> Create();
    /// The one of this run, made by reading it if there is none.
    [[nodiscard]] static Engine::Handle<CardFakeLight> current();

    Engine::Color cardFakeLightColor = Engine::kWhite;
    /// Kept at 0 or above.
    float cardFakeLightIntensity = 0.5f;
    bool enableCardFakeLight = false;

    const Engine::PropertyId CARD_FAKE_LIGHT_COLOR{"_CardFakeLightColor"};
    const Engine::PropertyId CARD_FAKE_LIGHT_DIR{"_CardFakeLightDir"};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The backing field of `current`, which reading in `OnCreate` would recurse through `Create`.
    static Engine::Handle<CardFakeLight>& Current();

    Engine::Handle<Engine::Transform> _transform;
    bool _lastEnabledCardFakeLight = false;
    bool _isValid = false;
};

}  // namespace Torvik::Graphics
