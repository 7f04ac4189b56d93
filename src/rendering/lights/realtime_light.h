#pragma once

#include <vector>

#include "base/event.h"
#include "engine/graphics/lighting.h"

namespace Torvik::Graphics {

/// Beside an engine light: hands it to the scene's `RealtimeLightGroup`, which publishes it to the game's shaders, and
/// fades its colour and intensity. A point light's own component is switched off whenever this runs, so that it lights
/// the scene only through the group. On an object without a light it removes itself. Main thread only.
class RealtimeLight final : public Engine::Component {
public:
    /// A new root object "Point Light" with a point light that casts no shadows and a `RealtimeLight`.
    static Engine::Handle<RealtimeLight> CreatePointLight();

    /// Whether the group publishes it. Writing it changes only the flag.
    [[nodiscard]] bool isManaged() const noexcept { return _isManaged; }
    void SetManaged(bool managed);

    /// Enables this component, then moves the light's colour and intensity a share of the way each frame: `speed` of
    /// it in a sixtieth of a second. At 1 or more they are set at once. A light that ends dark disables this component.
    /// A colour or intensity that is not finite throws, and changes nothing.
    void SetLerpTarget(Engine::Color color, float intensity, float speed);
    /// From nothing up to the light's colour and the intensity that it had when first seen.
    void FadeIn(float speed);

    /// The light it drives, looked up on its object when first asked for; null if there is none.
    [[nodiscard]] Engine::Handle<Engine::Light> FindLight();

    /// The light it drives; looked up on the same object on first use.
    Engine::Handle<Engine::Light> lightComp;
    /// Orders point lights, the lower first.
    int priority = 0;
    /// Decides the realtime flag that a directional light is published with.
    Engine::LightBakeType bakeType = Engine::LightBakeType::Realtime;

    // The fade, for the reference: where it goes, how fast, and the intensity as first seen (-1 until then).
    [[nodiscard]] bool isLerping() const noexcept { return _isLerping; }
    [[nodiscard]] Engine::Color targetColor() const noexcept { return _targetColor; }
    [[nodiscard]] float targetIntensity() const noexcept { return _targetIntensity; }
    [[nodiscard]] float originalIntensity() const noexcept { return _oriIntensity; }

private:
    friend class RealtimeLightGroup;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Null once it has removed itself for want of a light.
    Engine::Light* LookUpLight();
    void Fade(Engine::Light& light);
    /// Disables this component when its light gives out nothing.
    void DisableIfDark();

    bool _isManaged = false;
    bool _removing = false;
    Engine::Color _targetColor = Engine::kWhite;
    float _targetIntensity = 1.0f;
    bool _isLerping = false;
    float _lerpSpeed = 0.0f;
    float _oriIntensity = -1.0f;
    /// Set while its light is left out for values that are not finite, which is logged once.
    bool _reportedNotFinite = false;
};

/// The scene's one publisher of realtime lights: the first two directional and the first four point lights of its lists
/// become global shader values, once a frame at its end while any light runs, and at once when one comes or goes.
/// A point light goes in after those of its priority and before those of a higher one, and one tagged "MainLight"
/// goes first; there is no sort by distance. The lists live in the scene where the group was made. Main thread only.
class RealtimeLightGroup final : public Engine::Component {
public:
    using LightList = std::vector<Engine::Handle<RealtimeLight>>;
    /// Gets the group's own lists, directional then point, after each publication. It may change them.
    using OnLightRefresh = Base::Event<const LightList&, const LightList&>;
    /// Gets the point-light list before it is read, and may reorder it or put another in its place. A script's handler
    /// gets a copy, and a list that it returns takes the list's place.
    using BeforeLightRefreshSort = Base::Event<LightList&>;

    /// The group in force, or null.
    [[nodiscard]] static Engine::Handle<RealtimeLightGroup>& current();
    /// A new root object "RealtimeLightGroup" with the component. While another group is in force it destroys itself.
    static Engine::Handle<RealtimeLightGroup> Create();

    /// Ignored while the group does not run, and for a light it has already. Publishes at once.
    void AddLight(RealtimeLight& light);
    void RemoveLight(RealtimeLight& light);
    void SetDirty(bool dirty) noexcept { _isDirty = dirty; }
    /// Publishes at once. A hook that throws is logged, and the others and the publication go on.
    void RefreshShaderParams();
    /// Puts `light` where it belongs in `list`: see the class.
    static void InsertLight(LightList& list, Engine::Handle<RealtimeLight> light);

    [[nodiscard]] const LightList& directionalLights() const noexcept { return _directionalLightList; }
    [[nodiscard]] const LightList& pointLights() const noexcept { return _lightList; }
    [[nodiscard]] bool isValid() const noexcept { return _isValid; }
    [[nodiscard]] bool isDirty() const noexcept { return _isDirty; }

    OnLightRefresh OnLightRefreshCallback;
    BeforeLightRefreshSort BeforeRefreshSortCallback;

    /// The light of entry `i` as the group lights it: null past the end, for an entry that is gone, and for one whose
    /// colour, intensity or range is not a finite number (logged once until it is finite again).
    [[nodiscard]] static Engine::Handle<Engine::Light> LiveLight(const LightList& list, std::size_t i);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    [[nodiscard]] LightList& ListFor(RealtimeLight& light);
    void PublishDirectional(int slot) const;
    void PublishPoints();

    LightList _lightList;
    LightList _directionalLightList;
    Engine::Vector4 _lightPosX{0.0f};
    Engine::Vector4 _lightPosY{0.0f};
    Engine::Vector4 _lightPosZ{0.0f};
    std::vector<Engine::Vector4> _lightColor = std::vector<Engine::Vector4>(4, Engine::Vector4(0.0f));
    Engine::Vector4 _lightAttenFactor{0.0f};
    Engine::Vector4 _lightSqRange{0.0f};
    Engine::Vector4 _lightRsqRange{0.0f};
    bool _isValid = false;
    bool _isDirty = false;
};

/// `share` within [0, 1]: the part of the remaining way that one step covers. One that is not a number finishes at
/// once.
[[nodiscard]] float ShareOfTheWay(float share);
/// The share of the remaining way that a smoothing step covers: `speed` x `deltaTime` x 60, as `ShareOfTheWay` takes
/// it.
[[nodiscard]] float SmoothingStep(float speed, float deltaTime);

}  // namespace Torvik::Graphics
