#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/command_list.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/component.h"
#include "experimental/massive_shadows/shadow_projector.h"

namespace Torvik::Experimental {

/// Bakes the shadow of its own renderers into one 128 x 128 texture, shown on one quad on the ground. It takes the
/// light from its own forward axis every frame, for every single baker, and bakes when `RenderAll` is called. What it
/// made goes with it. Main thread.
class MShadowSingleBaker final : public Engine::Component, public ShadowProjector {
public:
    static inline Engine::Vector3 lightDirection = DefaultLightDirection();
    static inline float dist = 10.0f;
    static inline Engine::Plane ground{};

    /// Bakes, when the square lands on the ground, and builds the quad.
    void RenderAll();
    /// The baker's position less the light times `dist`.
    [[nodiscard]] Engine::Vector3 GetRenderCameraPos() const;
    [[nodiscard]] Engine::Vector3 GetRenderCameraDir() const { return lightDirection; }
    [[nodiscard]] Engine::Handle<Engine::Mesh> GetFilterMesh() const { return m_renderer ? m_renderer->mesh : nullptr; }

    /// Whether it has baked.
    bool canBake = false;
    /// What it bakes; nothing fills it but its owner.
    std::vector<Engine::Handle<Engine::Renderer>> renderers;
    Engine::Handle<Engine::RenderTexture> ShadowTexture;
    Engine::Handle<Engine::Transform> CameraTrans;
    Engine::Handle<Engine::Camera> VCam;
    std::shared_ptr<Engine::CommandList> commandBuffer;
    Engine::Handle<Engine::Material> shadowObjectMaterial;
    std::vector<Engine::Handle<Engine::Material>> AlphaClipMat;
    /// The child "Mesh", which shows the quad.
    Engine::Handle<Engine::SceneObject> MeshObject;
    Engine::Handle<Engine::Material> shadowMaterial;
    Engine::Handle<Engine::Mesh> m_mesh;
    Engine::Handle<Engine::MeshRenderer> m_renderer;
    ShadowArrays m_arrays;

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateGeometry();
    void BuildQuad();
};

/// Initialises the massive shadows, with alpha clipping, when it is created, and releases them when it is destroyed.
class MShadowBaker final : public Engine::Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Torvik::Experimental
