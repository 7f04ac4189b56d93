/*
 * Draws casters into a scratch tile and copies the result into the shared atlas, which the ground
 * mesh shows through its material. init has to come first, since drawing needs its textures,
 * camera and material. RenderTile then takes a tile and records it in the caster's tileInfo, and
 * FreeTile uses that record to give the tile back.
 */
#include "experimental/massive_shadows/mega_texture.h"

#include "base/log.h"
#include "experimental/massive_shadows/shadow_caster.h"
#include "experimental/massive_shadows/shadow_mesh.h"

namespace Torvik::Experimental {

using Engine::Handle;
using Engine::Material;

void MShadowMegaTexture::init(Handle<MShadowMesh> mesh, bool alphaClip) {
    const Engine::PixelFormat format = GetRTFormat();
    CreateAtlas(*Owner(), format);
    AlphaClipMode = alphaClip;
    shadowObjectMaterial = Engine::Create<Material>(Engine::Shader::Find(alphaClip ? kUnlitFadeShader : kUnlitShader));
    if (mesh) {
        // CreateAtlas has already run, so megaTexture is there to be bound; the material of an
        // earlier init is destroyed before its handle is overwritten.
        Engine::DestroyNow(mesh->shadowMaterial);
        mesh->shadowMaterial = Engine::Create<Material>(Engine::Shader::Find(kShadowMeshShader));
        mesh->shadowMaterial->SetTexture(Engine::MainTextureId(), megaTexture);
    }
    Base::LogInfo("MShadowMegaTexture Init Succeed,Render Texture Format:{}", FormatName(format));
}

bool MShadowMegaTexture::RenderTile(MShadowCaster& caster) {
    // Both checks come before a tile is taken, so that a caster that cannot be drawn costs none.
    if (FreeTileQueue.empty()) {
        Base::LogWarning("Two Many Shadows,Massive Shadow ignore Render Tile");
        return false;
    }
    if (caster.renderers.empty()) {
        Base::LogWarning("caster renderers is null,Massive Shadow ignore Render Tile");
        return false;
    }
    const std::shared_ptr<TileInfo> tile = GetFreeTile();
    caster.tileInfo = tile;
    AimCamera(caster.GetRenderCameraPos(true), MShadowCaster::lightDirection, caster.shadowSize);

    commandBuffer->Clear();
    AlphaClipMat.clear();
    for (const Handle<Engine::Renderer> renderer : caster.renderers) {
        if (!renderer) {
            continue;
        }
        Handle<Material> material = shadowObjectMaterial;
        if (AlphaClipMode) {
            // Each renderer needs its own copy, because draws are only recorded here and run later
            // in RenderCommands: a single material would show the last renderer's texture in every
            // draw.
            material = shadowObjectMaterial->Copy();
            const Handle<Material> own = renderer->SharedMaterial();
            material->SetTexture(Engine::MainTextureId(), own ? own->GetTexture(Engine::MainTextureId()) : nullptr);
            AlphaClipMat.push_back(material);
        }
        for (int subMesh = 0; subMesh < SubMeshCount(renderer); ++subMesh) {
            commandBuffer->DrawRenderer(renderer, material, subMesh);
        }
    }
    RenderCommands(tileRt);
    CopyIntoAtlas(*tile);

    // The recorded commands refer to these copies, so they can go only after RenderCommands has
    // run.
    for (const Handle<Material> copy : AlphaClipMat) {
        Engine::DestroyNow(copy);
    }
    AlphaClipMat.clear();
    return true;
}

void MShadowMegaTexture::FreeTile(MShadowCaster& caster) {
    if (caster.tileInfo) {
        // The exchange clears the caster's pointer first, so a second call finds no tile and
        // cannot return the same one twice.
        ReturnTile(std::exchange(caster.tileInfo, nullptr));
    }
}

void MShadowMegaTexture::OnDestroy() {
    ReleaseAtlas();
    Engine::DestroyNow(shadowObjectMaterial);
    for (const Handle<Material> copy : AlphaClipMat) {
        Engine::DestroyNow(copy);
    }
    AlphaClipMat.clear();
}

}  // namespace Torvik::Experimental
