#pragma once

#include <vector>

#include "engine/graphics/properties.h"
#include "engine/scene/component.h"

namespace Engine {

/// The ambient light at one point.
struct LightProbe {
    /// In the space of the set's object.
    Vector3 position{};
    Color color = kWhite;
};

/// A scene's ambient light where that differs from place to place. One set is in use at a time, in place of the
/// atmosphere's ambient colour. A scene's own set is put to use when the scene becomes the active one; a scene that has
/// none leaves the last one in use.
class LightProbes final : public Component {
public:
    /// How many one render uses: those nearest to the camera.
    static constexpr int kMaxProbes = 8;

    /// Both may be null.
    [[nodiscard]] static Handle<LightProbes> InUse();
    static void Use(Handle<LightProbes> probes);
    /// Probes stay where they were when their set was put to use. This takes them to where its object is now.
    static void Refresh();

    [[nodiscard]] const std::vector<LightProbe>& Probes() const noexcept { return m_probes; }
    void SetProbes(std::vector<LightProbe> probes);

    /// Sets the uniforms behind the shaders' `AmbientAt`.
    void Describe(Vector3 eye, PropertySet& values) const;

private:
    void OnCreate() override;
    void Place();

    std::vector<LightProbe> m_probes;
    /// The same in the world.
    std::vector<LightProbe> m_placed;
};

}  // namespace Engine
