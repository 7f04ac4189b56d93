#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/command_list.h"
#include "engine/graphics/compute.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "experimental/forward_plus/light_table.h"

namespace Torvik::Experimental {

/// Forward+ lighting for the camera of its object. The screen is cut into tiles of 16 x 16 pixels; after the camera's
/// depth is drawn, a compute kernel finds for each tile the point lights that reach what it shows, and lit shaders read
/// the per-tile lists from the globals "g_lightsGrid" (a texel a tile: where its list starts and how long it is),
/// "g_lightsIndexBuffer" (the lists) and "g_lights" (the light table).
///
/// The lights come from the realtime light group's refresh: those that the group leaves unpublished, up to 256. The
/// tiles follow the display mode's resolution as it is when the component is enabled; after a change of it, disable
/// and enable it to cut the screen anew. Disabled, it holds nothing on the GPU, has taken its commands off the camera
/// and bound nothing. On a device without compute kernels it says so when enabled, and does nothing else. Main thread
/// only.
class ForwardPlusMan final : public Engine::Component, public Engine::ImageEffect {
public:
    /// The most lights in one tile's list; the rest are left out.
    static constexpr int LIGHTS_PER_TILE = 64;

    /// Whether the device runs compute kernels, at the graphics shader level that they need.
    [[nodiscard]] static bool IsSupport();

    /// The light group's refresh: the point lights that it leaves unpublished go into the light table.
    void InjectionTorvikLight(const Graphics::RealtimeLightGroup::LightList& directionalLights,
                              const Graphics::RealtimeLightGroup::LightList& pointLights);

    /// The lights that the culling found for each tile, row by row from the bottom left: indices into the light table.
    /// Waits for the GPU. Empty while disabled.
    [[nodiscard]] std::vector<std::vector<int>> ReadLightLists() const;

    [[nodiscard]] TileGrid Tiles() const noexcept { return m_tiles; }
    /// The table as the next frame uploads it; empty while disabled.
    [[nodiscard]] std::vector<LightData> LightTable() const;
    [[nodiscard]] const std::shared_ptr<Engine::CommandList>& CommandBuffer() const noexcept { return m_commandBuffer; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> LightsGrid() const { return m_RT_lightsGrid; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> DepthTexture() const { return m_RT_depthTexture; }

    /// Loaded from the built-in resources as "precomputeFrustums" and "lightCulling" when left null.
    Engine::Handle<Engine::ComputeShader> CS_precomputeFrustums;
    Engine::Handle<Engine::ComputeShader> CS_lightCulling;
    /// Shows each tile coloured by how many lights it holds, over the picture.
    bool DebugView = false;
    /// The colours of the debug view, from none at the left to a full tile at the right; "debugLut" when left null.
    Engine::Handle<Engine::Texture> DebugLUT;
    /// The debug view's material, while enabled.
    Engine::Handle<Engine::Material> DebugMat;
    /// Takes every point light of the loaded scenes, in place of the light group's.
    bool DebugFindAllLight = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRenderImage(Engine::Handle<Engine::RenderTexture> source,
                       Engine::Handle<Engine::RenderTexture> destination) override;

    void InitBuffer();
    /// Takes everything off the GPU and the camera; what `InitBuffer` made is gone.
    void ReleaseBuffer();
    void DetachCommands();
    void BuildCommands(Engine::Vector4 data, const std::vector<float>& inverseProjection);
    void BeforeRender(Engine::Handle<Engine::Camera> camera);
    [[nodiscard]] std::unique_ptr<Torvik::Experimental::LightTable> EveryPointLight() const;
    void Subscribe();
    void Unsubscribe();

    Engine::Handle<Engine::Camera> m_camera;
    std::shared_ptr<Engine::CommandList> m_commandBuffer;
    Engine::Handle<Engine::ComputeBuffer> m_frustumBuffer;
    Engine::Handle<Engine::ComputeBuffer> m_lightListBuffer;
    Engine::Handle<Engine::ComputeBuffer> m_currentLightIndexBuffer;
    Engine::Handle<Engine::ComputeBuffer> m_lightIndexBuffer;
    Engine::Handle<Engine::RenderTexture> m_RT_depthTexture;
    Engine::Handle<Engine::RenderTexture> m_RT_lightsGrid;
    Engine::Handle<Engine::Material> m_copyDepthMat;
    std::unique_ptr<Torvik::Experimental::LightTable> m_torviklightDatas;
    /// The group whose refresh it hears.
    Engine::Handle<Graphics::RealtimeLightGroup> m_group;
    TileGrid m_tiles;
    /// Whether this enable has said that lights were left out.
    bool m_reportedOverflow = false;
    bool m_live = false;
};

/// The one `ForwardPlusMan` that scripts manage, and whether it runs. Main thread only.
class ForwardPlusUtil final {
public:
    /// Whether the managed component runs, and the next one starts running; true at the start of a run.
    [[nodiscard]] static bool& enableForwardPlus();
    /// The component that `AddForwardPlus` made last; null at the start of a run.
    [[nodiscard]] static Engine::Handle<ForwardPlusMan>& current();

    [[nodiscard]] static bool IsSupport() { return ForwardPlusMan::IsSupport(); }
    /// The camera object's component, added when missing; one on another camera is destroyed. It runs as
    /// `enableForwardPlus` says. A null camera is logged and gives null.
    static Engine::Handle<ForwardPlusMan> AddForwardPlus(Engine::Handle<Engine::Camera> camera);
    static void SetEnable(bool enable);
};

}  // namespace Torvik::Experimental
