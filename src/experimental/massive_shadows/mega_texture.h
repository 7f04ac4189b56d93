#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"
#include "experimental/massive_shadows/tile_atlas.h"

namespace Torvik::Experimental {

class MShadowCaster;
class MShadowMesh;

/// The atlas of the massive shadows, on the "MassiveShadow" object: it renders each caster black on white into a
/// tile of its own. What it made goes with it. Main thread.
class MShadowMegaTexture final : public Engine::Component, public TileAtlas {
public:
    static constexpr std::string_view kUnlitShader = "Experimental/MassiveShadow/Unlit";
    static constexpr std::string_view kUnlitFadeShader = "Experimental/MassiveShadow/UnlitFade";
    static constexpr std::string_view kShadowMeshShader = "Experimental/MassiveShadow/shadowmesh";

    /// The format that both textures take.
    [[nodiscard]] static Engine::PixelFormat GetRTFormat() { return ShadowAtlasFormat(); }

    /// Makes the atlas, white, and its camera; gives `mesh` the material that shows the atlas. With `alphaClip`,
    /// casters are drawn through their own main texture, so that its transparent parts cast nothing.
    void init(Engine::Handle<MShadowMesh> mesh, bool alphaClip);
    /// Renders the caster into the next free tile and gives it the tile. False, with a warning, when no tile is free
    /// or the caster has nothing to draw; the tiles are then as they were.
    bool RenderTile(MShadowCaster& caster);
    /// Gives the caster's tile back, and the caster lets go of it.
    void FreeTile(MShadowCaster& caster);

    /// What casters are drawn with.
    Engine::Handle<Engine::Material> shadowObjectMaterial;
    bool AlphaClipMode = false;
    /// The copies of `shadowObjectMaterial` for one tile in alpha-clip mode; destroyed once it is drawn.
    std::vector<Engine::Handle<Engine::Material>> AlphaClipMat;

private:
    void OnDestroy() override;
};

}  // namespace Torvik::Experimental
