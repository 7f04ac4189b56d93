#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/component.h"

namespace Torvik::Graphics::WeatherSystem {

enum class RAIN_INTENSITY { NONE = 0, LIGHT = 1, MODERATE = 2, HEAVY = 3 };
enum class SNOW_INTENSITY { NONE = 0, LIGHT = 1, MODERATE = 2, BLIZZARD = 3 };

/// Falling rain: the children named "Raindrop" are looping sheets that fall and wrap around, showing the mesh of the
/// intensity, and the child "Rain" that holds them leans into the scene's wind.
class Rain final : public Engine::Component {
public:
    /// Finds the sheets, the splashes and the child "Rain" again.
    void GetObjects();

    RAIN_INTENSITY intensity = RAIN_INTENSITY::NONE;
    /// Local units a second, along y.
    float dropSpeed = -1.0f;
    /// A sheet at or below this local height starts again from `swapStartPosY`, plus how far it went below.
    float swapThresholdPosY = -15.0f;
    float swapStartPosY = 5.0f;
    /// Kept for the scene data.
    float splashPlaneY = 0.0f;
    /// Mesh i - 1 is for intensity i.
    std::vector<Engine::Handle<Engine::Mesh>> rainMeshes;

    std::vector<Engine::Handle<Engine::Transform>> _rainDrops;
    std::vector<Engine::Handle<Engine::MeshRenderer>> _rainDropMeshFilters;
    std::vector<Engine::Handle<Engine::Transform>> _splashes;
    Engine::Handle<Engine::Transform> _rainDropsParent;

private:
    void OnEnable() override { GetObjects(); }
    void Update() override;

    void ShowIntensity();
    void Fall(float seconds);
    void Lean();

    RAIN_INTENSITY _lastIntensity = RAIN_INTENSITY::NONE;
};

/// Snow from the template of its intensity, landing on a plane at the origin unless it is a blizzard, and blown by a
/// force along the ground.
class Snow final : public Engine::Component {
public:
    /// The template of an intensity; none for `NONE` and for a value that is no intensity.
    [[nodiscard]] static std::optional<std::string_view> SnowTemplate(SNOW_INTENSITY type);

    /// Replaces the snow by that of the current intensity.
    void CreateSnow();
    /// `WorldForce_XZ`, ten times as strong in a blizzard and three times when moderate.
    [[nodiscard]] Engine::Vector3 GetAdjustForce2DByType(SNOW_INTENSITY type) const;

    SNOW_INTENSITY intensity = SNOW_INTENSITY::NONE;
    bool EnableCollision = false;
    bool EnableForce = false;
    Engine::Vector3 WorldForce_XZ{0.0f};

    Engine::Handle<Engine::SceneObject> snowObject;
    Engine::Handle<Engine::ParticleEmitter> snowParticleSystem;
    Engine::Handle<Engine::Transform> m_CollisionPlane;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Publishes how wet the scene is, as the global "_TorvikWetness", every frame; 0 while it is disabled.
class WetnessController final : public Engine::Component {
public:
    static constexpr std::string_view TORVIK_WETNESS = "_TorvikWetness";

    float wetness = 0.0f;

private:
    void Update() override;
    void OnDisable() override;
};

}  // namespace Torvik::Graphics::WeatherSystem
