#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"
#include "experimental/massive_shadows/shadow_projector.h"
#include "experimental/massive_shadows/tile_atlas.h"

/// The self-shadow lightmapper: each caster gets a tile of an atlas that holds, in the layout of its own texture
/// coordinates, where the light reaches its surface, and its materials show that tile as their main texture. Main
/// thread only.
namespace Torvik::Experimental {

/// On an object whose surface is to be lightmapped: registers while enabled, whether or not its square meets the
/// ground.
class MShadowLightmapperCaster final : public Engine::Component, public ShadowProjector {
public:
    static inline Engine::Vector3 lightDirection = DefaultLightDirection();
    static inline float dist = 10.0f;
    static inline Engine::Plane ground{};

    /// As for massive shadows: normalised, or zero when shorter than 0.00001.
    static void SetLightDirection(float x, float y, float z);

    /// The caster's position less the light times `dist`.
    [[nodiscard]] Engine::Vector3 GetRenderCameraPos() const;
    [[nodiscard]] Engine::Vector3 GetRenderCameraDir() const { return lightDirection; }
    void CalculateShadowGeometry();

    std::shared_ptr<TileInfo> tileInfo;
    std::vector<Engine::Handle<Engine::Renderer>> renderers;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The lightmapper's atlas, on the "MassiveShadowLightmapper" object. A tile is made in two renders of its camera:
/// the caster's depth seen from the light, then the caster unwrapped into its texture coordinates, each texel compared
/// with that depth.
class MShadowLightmapper final : public Engine::Component, public TileAtlas {
public:
    static constexpr std::string_view kDepthShader = "Experimental/MassiveShadow/Depth";
    static constexpr std::string_view kTextureSpaceShader = "Experimental/MassiveShadow/UnlitTSShadow";

    /// The bias matrix, which takes clip space, -1 to 1, to 0 to 1 on every axis.
    [[nodiscard]] static Engine::Matrix4 BiasMatrix();

    void Init();
    /// Renders the caster into the next free tile and gives it the tile. False, with a warning, when no tile is free
    /// or the caster has nothing to draw; the tiles are then as they were.
    bool RenderTile(MShadowLightmapperCaster& caster);
    /// Gives the caster's tile back, and the caster lets go of it.
    void FreeTile(MShadowLightmapperCaster& caster);
    /// Destroys the textures, the materials and the camera.
    void Release();

    /// 128 x 128 with a depth buffer, point filtered: the caster's depth from the light, packed into its colour.
    Engine::Handle<Engine::RenderTexture> ShadowmapRt;
    Engine::Handle<Engine::Material> shadowMapMaterial;
    Engine::Handle<Engine::Material> shadowMapObjectMaterial;
    Engine::Matrix4 texMatrix = BiasMatrix();

private:
    void OnDestroy() override;
};

/// The registry of the lightmapped casters, like that of the massive shadows but without ground quads: a caster that
/// gets a tile shows it through its own materials.
class MShadowLightmapperShadowManager {
public:
    static inline bool isInit = false;
    static inline Engine::Handle<Engine::SceneObject> MassiveShadow;
    static inline Engine::Handle<MShadowLightmapper> megaTexture;
    [[nodiscard]] static std::vector<Engine::Handle<MShadowLightmapperCaster>>& casterList();

    static void Init();
    static void Release();
    static void Tick() {}
    static void RegistCaster(Engine::Handle<MShadowLightmapperCaster> caster);
    static void RemoveCaster(Engine::Handle<MShadowLightmapperCaster> caster);
    static void ClearAllCaster();
    static void ReCreateAllCaster();

private:
    static void DestroyObject();
};

/// Makes the caster's materials its own, and shows the caster's tile of `atlas` through each one's main texture.
void ShowTile(MShadowLightmapperCaster& caster, Engine::Handle<Engine::Texture> atlas);

}  // namespace Torvik::Experimental
