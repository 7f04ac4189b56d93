/*
 * Bakes each caster's self-shadow into a tile of one shared atlas and makes the caster's materials
 * sample that tile. Enabling a caster gathers its renderers and registers it with the static
 * manager, which has the atlas component render a tile and then points the materials at it;
 * disabling gives the tile back. The manager's Init must come first, since registration is ignored
 * until then. A tile is rendered on registration, so a light changed later shows once
 * ReCreateAllCaster has run.
 */
#include "experimental/shadow_baking/lightmapper.h"

#include <algorithm>

#include "base/log.h"
#include "engine/loop/application.h"

namespace Torvik::Experimental {
namespace {

using Engine::Handle;
using Engine::Material;
using Manager = MShadowLightmapperShadowManager;

constexpr std::string_view kObjectName = "MassiveShadowLightmapper";

const Engine::PropertyId& ProjectionId() {
    static const Engine::PropertyId id = "MegaShadowProjectionMatrix";
    return id;
}

const Engine::PropertyId& ShadowMapId() {
    static const Engine::PropertyId id = "MegaShadowMapTex";
    return id;
}

// A restart begins uninitialised with no casters, under the light of a fresh run.
const bool kResetAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        // These values repeat the initialisers in the header, so a default changed there must
        // change here too.
        Manager::isInit = false;
        Manager::MassiveShadow = nullptr;
        Manager::megaTexture = nullptr;
        Manager::casterList().clear();
        MShadowLightmapperCaster::lightDirection = DefaultLightDirection();
        MShadowLightmapperCaster::dist = 10.0f;
        MShadowLightmapperCaster::ground = Engine::Plane{};
    },
    true);

/// Draws every sub-mesh of each renderer that is still there.
void DrawAll(Engine::CommandList& commands, const std::vector<Handle<Engine::Renderer>>& renderers,
             Handle<Material> material) {
    for (const Handle<Engine::Renderer> renderer : renderers) {
        for (int subMesh = 0; subMesh < SubMeshCount(renderer); ++subMesh) {
            commands.DrawRenderer(renderer, material, subMesh);
        }
    }
}

}  // namespace

void MShadowLightmapperCaster::SetLightDirection(float x, float y, float z) {
    lightDirection = Engine::Normalized(Engine::Vector3(x, y, z));
}

Engine::Vector3 MShadowLightmapperCaster::GetRenderCameraPos() const {
    // With light (0, -1, 0) and dist 10, a caster at (2, 1, 3) puts the camera at (2, 11, 3).
    return GetTransform()->Position() - lightDirection * dist;
}

void MShadowLightmapperCaster::CalculateShadowGeometry() {
    ShadowProjector::CalculateShadowGeometry(*Owner(), GetRenderCameraPos(), lightDirection, ground, 0.0f);
}

void MShadowLightmapperCaster::OnEnable() {
    // A list filled beforehand is kept, and one gathered here is reused at the next enabling.
    if (renderers.empty()) {
        renderers = CollectShadowRenderers(*Owner());
    }
    CalculateShadowGeometry();
    Manager::RegistCaster(this);
}

void MShadowLightmapperCaster::OnDisable() {
    DestroyCamObject();
    Manager::RemoveCaster(this);
}

Engine::Matrix4 MShadowLightmapper::BiasMatrix() {
    // Halves x, y and z, then adds one half: -1 becomes 0, 0 becomes 0.5 and 1 stays 1. The last
    // column is replaced whole, so that w keeps its 1 instead of being halved.
    Engine::Matrix4 bias(0.5f);
    bias[3] = Engine::Vector4(0.5f, 0.5f, 0.5f, 1.0f);
    return bias;
}

void MShadowLightmapper::Init() {
    ShadowmapRt = Engine::Create<Engine::RenderTexture>(kTileSize, kTileSize, 32);
    ShadowmapRt->SetName("ShadowDepth");
    // The depth is packed into colour, and blending packed neighbours would not give a depth
    // between them.
    ShadowmapRt->filter = Engine::TextureFilter::Point;
    // The casters' materials show the atlas as their colour: a single-channel one would tint them red.
    CreateAtlas(*Owner(), ShownAtlasFormat());
    shadowMapMaterial = Engine::Create<Material>(Engine::Shader::Find(kDepthShader));
    shadowMapObjectMaterial = Engine::Create<Material>(Engine::Shader::Find(kTextureSpaceShader));
    texMatrix = BiasMatrix();
}

bool MShadowLightmapper::RenderTile(MShadowLightmapperCaster& caster) {
    if (FreeTileQueue.empty()) {
        Base::LogWarning("Two Many Shadows,Massive Self Shadow ignore Render Tile");
        return false;
    }
    if (caster.renderers.empty()) {
        Base::LogWarning("caster renderers is null,Massive Self Shadow ignore Render Tile");
        return false;
    }
    const std::shared_ptr<TileInfo> tile = GetFreeTile();
    // Replaces the pointer without returning an earlier tile, so the caster must arrive without
    // one; RegistCaster skips casters already listed.
    caster.tileInfo = tile;
    AimCamera(caster.GetRenderCameraPos(), MShadowLightmapperCaster::lightDirection, caster.shadowSize);

    commandBuffer->Clear();
    DrawAll(*commandBuffer, caster.renderers, shadowMapMaterial);
    RenderCommands(ShadowmapRt);

    // Applied from right to left: world to light view, to clip space, to the 0 to 1 range of the
    // depth lookup. VCam must still be aimed at this caster.
    shadowMapObjectMaterial->SetMatrix(ProjectionId(), texMatrix * VCam->ProjectionMatrix() * VCam->ViewMatrix());
    shadowMapObjectMaterial->SetTexture(ShadowMapId(), ShadowmapRt);
    DrawAll(*commandBuffer, caster.renderers, shadowMapObjectMaterial);
    RenderCommands(tileRt);

    // tileRt is reused for the next caster, so its picture has to be copied out now.
    CopyIntoAtlas(*tile);
    return true;
}

void MShadowLightmapper::FreeTile(MShadowLightmapperCaster& caster) {
    if (caster.tileInfo) {
        // The caster's pointer is emptied before the tile is handed back, so a second call finds
        // nothing and cannot queue the tile twice.
        ReturnTile(std::exchange(caster.tileInfo, nullptr));
    }
}

void MShadowLightmapper::Release() {
    ReleaseAtlas();
    Engine::DestroyNow(ShadowmapRt);
    Engine::DestroyNow(shadowMapMaterial);
    Engine::DestroyNow(shadowMapObjectMaterial);
}

void MShadowLightmapper::OnDestroy() {
    Release();
}

// The caster must hold a tile, as tileInfo is read unchecked; RegistCaster calls this only after
// RenderTile succeeds.
void ShowTile(MShadowLightmapperCaster& caster, Handle<Engine::Texture> atlas) {
    const Engine::Vector4 tiling = TileTiling(caster.tileInfo->x, caster.tileInfo->y);
    for (const Handle<Engine::Renderer> renderer : caster.renderers) {
        if (!renderer) {
            continue;
        }
        // Each caster needs its own tiling; a shared material would show the last caster's tile on
        // all its users.
        for (const Handle<Material> material : renderer->OwnMaterials()) {
            if (material) {
                material->SetTexture(Engine::MainTextureId(), atlas);
                material->SetTiling(Engine::MainTextureId(), {tiling.x, tiling.y}, {tiling.z, tiling.w});
            }
        }
    }
}

std::vector<Handle<MShadowLightmapperCaster>>& Manager::casterList() {
    // Deliberately never freed, so the list stays valid for code that runs during static
    // destruction.
    static auto& casters = *new std::vector<Handle<MShadowLightmapperCaster>>;
    return casters;
}

void Manager::DestroyObject() {
    DestroyAtlasObject(casterList(), MassiveShadow, kObjectName);
    megaTexture = nullptr;
}

void Manager::Init() {
    DestroyObject();
    MassiveShadow = Engine::Create<Engine::SceneObject>(std::string(kObjectName));
    MassiveShadow->KeepAcrossScenes();
    megaTexture = MassiveShadow->AddComponent<MShadowLightmapper>();
    megaTexture->Init();
    // Set last, because the other methods take it as proof that megaTexture can be dereferenced.
    isInit = true;
}

void Manager::Release() {
    DestroyObject();
    isInit = false;
}

void Manager::RegistCaster(Handle<MShadowLightmapperCaster> caster) {
    // A caster refused before Init is not remembered, so ReCreateAllCaster will not find it later.
    if (!isInit || !caster || std::ranges::find(casterList(), caster) != casterList().end()) {
        return;
    }
    // Listed even when no tile is free, so that ReCreateAllCaster can try it again.
    casterList().push_back(caster);
    if (megaTexture->RenderTile(*caster)) {
        ShowTile(*caster, megaTexture->megaTexture);
    }
}

void Manager::RemoveCaster(Handle<MShadowLightmapperCaster> caster) {
    std::erase(casterList(), caster);
    if (!caster || !caster->tileInfo) {
        return;
    }
    if (isInit) {
        megaTexture->FreeTile(*caster);
    } else {
        // Without an atlas there is no queue to return the tile to, so the caster just drops it.
        caster->tileInfo = nullptr;
    }
}

void Manager::ClearAllCaster() {
    if (!isInit) {
        return;
    }
    for (const Handle<MShadowLightmapperCaster> caster : casterList()) {
        if (caster) {
            megaTexture->FreeTile(*caster);
        }
    }
    casterList().clear();
}

void Manager::ReCreateAllCaster() {
    if (!isInit) {
        return;
    }
    // A copy is needed because ClearAllCaster empties the list that RegistCaster then refills.
    const std::vector<Handle<MShadowLightmapperCaster>> casters = casterList();
    ClearAllCaster();
    for (const Handle<MShadowLightmapperCaster> caster : casters) {
        RegistCaster(caster);
    }
}

}  // namespace Torvik::Experimental
