#pragma once

#include "engine/graphics/properties.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;

enum class LightKind { Directional, Point, Spot };
enum class LightShadows { None, Soft };
/// Whether a light shines on moving things, is baked into the lightmaps, or both.
enum class LightBakeType { Realtime, Mixed, Baked };

/// Shines along its object's +Z, or all around. Its values stay readable while it is disabled, when it lights nothing.
class Light final : public Component {
public:
    LightKind kind = LightKind::Directional;
    Color color = kWhite;
    float intensity = 1.0f;
    /// Where a point or spot light has faded to nothing.
    float range = 10.0f;
    /// The whole width of a spot light's cone, in degrees.
    float spotAngle = 30.0f;
    /// For those that draw shadows from it: the engine's own renders cast none.
    LightShadows shadows = LightShadows::None;
    float shadowBias = 0.05f;
    /// How much of it bounces off surfaces in baked light.
    float bounceIntensity = 1.0f;
    LightBakeType bakeType = LightBakeType::Realtime;
    /// Set while something else hands it to shaders through globals, so that each render's own lights leave it out.
    bool publishedElsewhere = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

enum class FogMode { Off, Linear, Exponential, ExponentialSquared };

/// A scene's ambient light and fog.
class Atmosphere final : public Component {
public:
    static constexpr Color kDefaultAmbient{0.2f, 0.2f, 0.2f, 1.0f};

    /// The one in force: the oldest that is running in the active scene, else in the persistent one, else null.
    [[nodiscard]] static Handle<Atmosphere> Current();

    Color ambientColor = kDefaultAmbient;
    FogMode fogMode = FogMode::Off;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// Of linear fog.
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    /// Of exponential fog.
    float fogDensity = 0.01f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// How many lights one render uses: the directional ones first, then those nearest to the camera. Disabled lights and
/// those published elsewhere are not among them.
inline constexpr int kMaxLights = 8;

/// Sets the uniforms through which shaders learn of the lights on the layers that `camera` sees, and of the atmosphere.
/// The built-in lit shader multiplies its directional light by the global colour "_MainLightMultiplier" and its ambient
/// light by "_EnvironmentMultiplier"; while a global is unset, this makes it white.
void DescribeLighting(const Camera& camera, PropertySet& values);

}  // namespace Engine
