#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/component.h"

/// Liquid in closed vessels, drawn by a shader that cuts the vessel's liquid mesh at a plane: no simulation, only a
/// surface height from the fill level and a sloshing tilt from the vessel's movement. Main thread only.
namespace Torvik::Experimental::Fluid {

using Engine::Vector3;

/// The share of the vessel's box that a fill level reaches: `minFill` at 0, `maxFill` at 1.
[[nodiscard]] float FillShare(float fill, float minFill, float maxFill);

/// Where the surface of a vessel's liquid stands in the world: above the middle of its box `bounds`, at the fill's
/// share of the box's height, raised a little as the vessel leans away from the world's up (`vesselUp` is its up axis).
[[nodiscard]] Vector3 SurfacePoint(const Engine::Bounds& bounds, float fill, float minFill, float maxFill,
                                   Vector3 vesselUp);

/// The sloshing impulse after one update: what the vessel moved and turned since the last (`moved`, `turned`, in
/// units per `step` seconds) is added to `impulse`, which then decays by `step`'s share towards zero.
[[nodiscard]] Vector3 NextImpulse(Vector3 impulse, Vector3 moved, Vector3 turned, float step);

/// The tilt of the surface: straight down, swayed by the impulse times `swing` / `inertness`; only x and z carry the
/// sway, y stays -1. Above `maxFill` the liquid is too full to slosh, and so is a sway that comes out as no number (an
/// `inertness` of 0).
[[nodiscard]] Vector3 SloshedGravity(Vector3 impulse, float swing, float inertness, float fill, float maxFill);

/// On a vessel: hands the liquid material of `liquidRender` the world height of its surface ("_SurfaceLevel") and the
/// direction in which its gravity pulls ("_GravityDirection"), both as (x, y, z, 0). The material is the renderer's
/// shared one, so every renderer that shares it shows the same surface.
class LiquidContainer final : public Engine::Component {
public:
    /// How much rotation counts against translation in the sloshing impulse.
    static constexpr float rotCoef = 0.2f;

    [[nodiscard]] float FillAmountPercent() const noexcept { return fillAmountPercent; }
    /// Raises a negative level to 0, and moves the surface.
    void SetFillAmountPercent(float value);
    /// The level times `volume`.
    [[nodiscard]] float FillAmount() const noexcept { return fillAmountPercent * volume; }
    /// Sets the level to `value` / `volume`, from 0 to 1; 0 for a volume of 0 or a value that is no number. The
    /// surface moves at the next frame.
    void SetFillAmount(float value);
    [[nodiscard]] float Volume() const noexcept { return volume; }
    void SetVolume(float value) noexcept { volume = value; }

    [[nodiscard]] Vector3 SurfaceLevel() const noexcept { return surfaceLevel; }
    /// Stores it and hands it to the material, if the renderer has one.
    void SetSurfaceLevel(Vector3 value);
    [[nodiscard]] Vector3 GravityDirection() const noexcept { return gravityDirection; }
    /// Stores it and hands it to the material, if the renderer has one.
    void SetGravityDirection(Vector3 value);

    /// The renderer's shared material, kept in `materialInstance`; null without a renderer.
    Engine::Handle<Engine::Material> MaterialInstance();
    /// The mesh of the renderer's object, whose mesh renderer is looked up once and kept in `meshFilter`.
    Engine::Handle<Engine::Mesh> LiquidMesh();

    /// The surface as a plane through the vessel: its normal points against the gravity (zero for a gravity too short
    /// to have a direction), and its distance is the surface's height above the vessel's position.
    [[nodiscard]] Engine::Plane GenerateSurfacePlane() const;

    /// Moves the surface to the fill level, and shows the liquid only while the level is above 0.
    void UpdateSurface();
    /// One step of the sloshing, by the fixed step of the clock.
    void UpdateWave();

    Engine::Handle<Engine::MeshRenderer> liquidRender;
    /// The mesh renderer on `liquidRender`'s object, which holds the mesh: found on first use.
    Engine::Handle<Engine::MeshRenderer> meshFilter;
    float inertness = 50.0f;
    float fillAmountPercent = 0.5f;
    float volume = 1.0f;
    float minFillAmount = 0.1f;
    float maxFillAmount = 0.99f;
    Vector3 surfaceLevel{};
    Vector3 gravityDirection{0.0f, -1.0f, 0.0f};
    Engine::Handle<Engine::Material> materialInstance;
    Vector3 lastPos{};
    Vector3 lastUp{0.0f, 1.0f, 0.0f};
    Vector3 waveAcm{};

private:
    void OnEnable() override;
    void Update() override;

    void Publish(const Engine::PropertyId& id, Vector3 value);
};

}  // namespace Torvik::Experimental::Fluid
