#pragma once

#include <string_view>

#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "rendering/lights/realtime_light.h"

namespace Torvik::Graphics {

struct DirectionalLightParams {
    float intensity = 0.0f;
    Engine::Quaternion rotation = Engine::kIdentityRotation;
    float shadowBias = 0.0f;
    Engine::Color color = Engine::kWhite;
};

struct PointLightParams {
    /// Whether the light is used.
    bool activeSelf = false;
    float intensity = 0.0f;
    float range = 10.0f;
    /// In the world.
    Engine::Vector3 position{0.0f};
    Engine::Color color = Engine::kWhite;
};

struct FogParams {
    Engine::FogMode mode = Engine::FogMode::Linear;
    Engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
};

struct CameraParams {
    float fieldOfView = 60.0f;
    /// What `Photostudio::SaveToProfile` records.
    Engine::Vector3 position{0.0f};
    /// Where the studio puts the camera.
    Engine::Vector3 fitPosition{0.0f};
    Engine::Quaternion rotation = Engine::kIdentityRotation;
};

/// Declared for profiles to come; no profile holds one yet.
struct EnvironmentParams {
    float mainLightMultiplier = 1.0f;
    float environmentMultiplier = 1.0f;
};

/// The lights, fog and camera of one showcase, a JSON file ".asset" of these fields.
class PhotostudioProfile final : public Engine::EngineObject {
public:
    DirectionalLightParams directionalLight;
    PointLightParams pointLight1;
    PointLightParams pointLight2;
    PointLightParams pointLight3;
    FogParams fog;
    CameraParams camera;
};

namespace PhotostudioDefine {
/// A profile named N is the asset PROFILE_FILES_FOLDER + "/" + N + ".asset".
inline constexpr std::string_view PROFILE_FILES_FOLDER = "Assets/InBundle/Showcase/PhotostudioProfiles";
}  // namespace PhotostudioDefine

/// The light rig and camera for showing characters on their own: one directional and three point lights, children of
/// its object that it finds or makes, which it moves with a camera and the fog towards its `profile` each frame while
/// it is active. It survives scene loads; the game keeps it inactive until a screen shows a character. Main thread
/// only.
class Photostudio final : public Engine::Component {
public:
    static constexpr std::string_view DIRECTIONAL_LIGHT = "DirectionalLight";
    static constexpr std::string_view POINT_LIGHT_1 = "PointLight1";
    static constexpr std::string_view POINT_LIGHT_2 = "PointLight2";
    static constexpr std::string_view POINT_LIGHT_3 = "PointLight3";
    static constexpr float DEFAULT_LERP_SPEED = 0.02f;

    /// The one in force, or null.
    [[nodiscard]] static Engine::Handle<Photostudio>& current();
    /// A new object "Photostudio" with the component. While another is in force it destroys itself.
    static Engine::Handle<Photostudio> Create();
    /// Hands `camera` over at the studio's next frame, and then, if `forceUpdate`, applies the profile at once.
    static void SetGlobalHandlingCamera(Engine::Handle<Engine::Camera> camera, bool forceUpdate);
    /// One smoothing step of one light: see `UpdateParams`. Nothing for null.
    static void InterpolatePointLight(Engine::Handle<RealtimeLight> light, const PointLightParams& param,
                                      float lerpSpeed);

    /// Activates or deactivates its object.
    void SetActive(bool isActive);
    /// Applies `profile` exactly, or takes one smoothing step towards it: each value covers `lerpSpeed` of its
    /// remaining way in a sixtieth of a second. A point light being switched off or on fades three times as fast, and
    /// its object goes inactive once it is dark. Nothing without a profile.
    void UpdateParams(bool force);
    /// How many of the four rig lights the light group publishes.
    [[nodiscard]] int GetActiveLightCount() const;
    /// Copies the rig as it stands into `profile`; the camera's place goes into `camera.position`.
    void SaveToProfile();

    [[nodiscard]] Engine::Handle<RealtimeLight> directionalLight() const { return _directionalLight; }
    [[nodiscard]] Engine::Handle<RealtimeLight> pointLight1() const { return _pointLight1; }
    [[nodiscard]] Engine::Handle<RealtimeLight> pointLight2() const { return _pointLight2; }
    [[nodiscard]] Engine::Handle<RealtimeLight> pointLight3() const { return _pointLight3; }
    [[nodiscard]] bool isValid() const noexcept { return _isValid; }

    /// Null applies nothing.
    Engine::Handle<PhotostudioProfile> profile;
    /// May be null.
    Engine::Handle<Engine::Camera> handlingCamera;
    float lerpSpeed = DEFAULT_LERP_SPEED;

private:
    void OnCreate() override;
    void Update() override;

    /// Finds or makes each rig light that is missing.
    void CheckRig();
    [[nodiscard]] Engine::Handle<RealtimeLight> FindOrMakeLight(std::string_view name, bool directional);
    void ApplyDirectional(float t, bool force);
    void ApplyCamera(float t, bool force);
    void ApplyFog(float t, bool force) const;

    Engine::Handle<RealtimeLight> _directionalLight;
    Engine::Handle<RealtimeLight> _pointLight1;
    Engine::Handle<RealtimeLight> _pointLight2;
    Engine::Handle<RealtimeLight> _pointLight3;
    bool _isValid = false;
};

/// Keeps an ordinary scene light, the `RealtimeLight` of its own object, off while all four rig lights of the
/// photostudio are published, and fades it back in when one of them leaves.
class NonPhotostudioLightLocker final : public Engine::Component {
public:
    [[nodiscard]] Engine::Handle<RealtimeLight> light() const { return _light; }

private:
    void OnCreate() override;
    void Update() override;

    Engine::Handle<RealtimeLight> _light;
};

/// Turns the direction of `from` towards that of `to` and moves its length linearly, by `t` in [0, 1].
[[nodiscard]] Engine::Vector3 SlerpVector(Engine::Vector3 from, Engine::Vector3 to, float t);

}  // namespace Torvik::Graphics
