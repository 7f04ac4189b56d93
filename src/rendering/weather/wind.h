#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/scene/component.h"

namespace Torvik::Graphics::WeatherSystem {

enum class WIND_FORCE_ZONE_MODE { DIRECTIONAL = 0, SPHERICAL = 1 };

/// A source of wind whose strength pulses over time and along the ground. It joins the scene's wind manager while it
/// is enabled, if there is one, and tries again each frame until it has joined.
class WindForceZone final : public Engine::Component {
public:
    /// The wind here at `time`: xyz is its vector, w its turbulence. A spherical zone blows outwards, fading to
    /// nothing at its radius; a directional one blows along its forward axis everywhere.
    [[nodiscard]] Engine::Vector4 CalculateWindForce(float time, Engine::Vector3 pos) const;
    void SetManaged(bool managed) noexcept { _isManaged = managed; }
    [[nodiscard]] bool IsManaged() const noexcept { return _isManaged; }

    WIND_FORCE_ZONE_MODE mode = WIND_FORCE_ZONE_MODE::DIRECTIONAL;
    float radius = 3.0f;
    float windMain = 0.0f;
    float windTurbulence = 0.0f;
    float windPulseMagnitude = 0.0f;
    float windPulseFrequency = 0.0f;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override;
    void Update() override { Join(); }

    void Join();

    bool _isManaged = false;
};

/// The scene's wind: the sum of its zones. One at a time: a second one destroys its own object. It lives as long as
/// its scene, and its clock starts when it comes alive.
class WindForceManager final : public Engine::Component {
public:
    [[nodiscard]] static Engine::Handle<WindForceManager>& current();
    /// A new object named "WindForceManager" with the manager on it.
    static Engine::Handle<WindForceManager> Create();

    /// Only while the manager runs; the zone is then managed.
    void AddZone(Engine::Handle<WindForceZone> zone);
    void RemoveZone(Engine::Handle<WindForceZone> zone);
    /// Zero while the manager is not running.
    [[nodiscard]] Engine::Vector4 CalculateWindForce(Engine::Vector3 receiverPos) const;
    /// Seconds since the manager came alive, which is when its scene was loaded.
    [[nodiscard]] float Clock() const;

    [[nodiscard]] const std::vector<Engine::Handle<WindForceZone>>& Zones() const noexcept { return _windZones; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<Engine::Handle<WindForceZone>> _windZones;
    double _start = 0.0;
    bool _isValid = false;
};

/// Hands the wind where it stands to the renderers below it, as "_TorvikWindForce" in each material slot's block.
/// Without renderers it removes itself.
class WindForceReceiver final : public Engine::Component {
public:
    static constexpr std::string_view TORVIK_WIND_FORCE = "_TorvikWindForce";

    Engine::Vector4 windForce{0.0f};
    std::vector<Engine::Handle<Engine::Renderer>> cachedRenderers;
    /// Per renderer, its own materials.
    std::vector<std::vector<Engine::Handle<Engine::Material>>> cachedMaterials;

private:
    void OnCreate() override;
    void Update() override;

    /// Per renderer, a block for each material slot.
    std::vector<std::vector<Engine::PropertySet>> cachedBlocks;
};

}  // namespace Torvik::Graphics::WeatherSystem
