#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/command_list.h"
#include "engine/scene/component.h"

namespace Torvik::Experimental::SSS {

/// Skin's light that scatters below the surface, for the camera on its object: once the opaque things are drawn, the
/// pixels that a skin material has marked with 1 in the stencil are blurred with the scattering kernel in two passes,
/// along x into a temporary and then along y back into the camera's target.
///
/// The camera must draw into a texture with a stencil (a depth of 24 bits): the screen can neither be sampled nor lend
/// its stencil. Without one, or without the effect's shader, the camera renders without the effect, and the
/// component says why once. Main thread only.
class SubsurfaceScatterPostProcess final : public Engine::Component {
public:
    static constexpr int kSamples = 25;
    static constexpr std::string_view kShader = "Experimental/Skin/SeparableSubsurfaceScatter";

    [[nodiscard]] static const Engine::PropertyId& SceneColorID();
    [[nodiscard]] static const Engine::PropertyId& Kernel();
    [[nodiscard]] static const Engine::PropertyId& SSSScaler();

    /// The kernel from the colours, and the effect's commands. The camera calls it before each render.
    void UpdateSubsurface();

    /// The blur's width, for the shader's "_SSSScale".
    float Scaler = 0.1f;
    /// The scattering's strength (r, g, b), and how far it reaches in each channel (r, g, b); each is normalised to
    /// unit length, so only their proportions count.
    Engine::Color MainColor{1.0f, 0.3f, 0.2f, 1.0f};
    Engine::Color Falloff{1.0f, 0.37f, 0.3f, 1.0f};
    Engine::Handle<Engine::Camera> m_renderCamera;
    std::shared_ptr<Engine::CommandList> m_buffer;
    Engine::Handle<Engine::Material> m_material;
    std::vector<Engine::Vector4> KernelArray;

private:
    void OnEnable() override;
    void OnDisable() override;

    void BeforeRender(Engine::Handle<Engine::Camera> camera);
    /// Why the effect cannot draw, or empty.
    [[nodiscard]] std::string_view Obstacle() const;

    bool m_reported = false;
};

}  // namespace Torvik::Experimental::SSS
