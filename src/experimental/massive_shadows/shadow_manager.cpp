/*
 * Keeps the list of shadow casters and passes each one between the atlas, which renders its tile,
 * and the mesh, which draws its quad. Init builds the object that holds both, and RegistCaster
 * does nothing before it. RegistCaster asks the atlas for a tile and, when that succeeds, tells
 * the mesh; RemoveCaster and ClearAllCaster undo this in reverse. The state is static, and the
 * list outlasts the object.
 */
#include "experimental/massive_shadows/shadow_manager.h"

#include <algorithm>

#include "engine/loop/application.h"
#include "experimental/massive_shadows/mega_texture.h"
#include "experimental/massive_shadows/shadow_caster.h"
#include "experimental/massive_shadows/shadow_mesh.h"

namespace Torvik::Experimental {
namespace {

using Engine::Handle;

constexpr std::string_view kObjectName = "MassiveShadow";

// A restart begins uninitialised with no casters: the old objects went with the scenes.
const bool kResetAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        MShadowManager::isInit = false;
        MShadowManager::MassiveShadow = nullptr;
        MShadowManager::shadowMesh = nullptr;
        MShadowManager::megaTexture = nullptr;
        MShadowManager::casterList().clear();
    },
    true);

bool IsListed(Handle<MShadowCaster> caster) {
    return std::ranges::find(MShadowManager::casterList(), caster) != MShadowManager::casterList().end();
}

}  // namespace

// Allocated once and not freed, so the list is still valid for code that runs while statics are
// being destroyed.
std::vector<Handle<MShadowCaster>>& MShadowManager::casterList() {
    static auto& casters = *new std::vector<Handle<MShadowCaster>>;
    return casters;
}

void MShadowManager::DestroyObject() {
    DestroyAtlasObject(casterList(), MassiveShadow, kObjectName);
    shadowMesh = nullptr;
    megaTexture = nullptr;
}

// The list is kept, so casters already in it hold no tile afterwards and RegistCaster skips them;
// ReCreateAllCaster is what asks the new atlas for their tiles.
void MShadowManager::Init(bool alphaClipMode) {
    DestroyObject();
    MassiveShadow = Engine::Create<Engine::SceneObject>(std::string(kObjectName));
    MassiveShadow->KeepAcrossScenes();
    shadowMesh = MassiveShadow->AddComponent<MShadowMesh>();
    megaTexture = MassiveShadow->AddComponent<MShadowMegaTexture>();
    megaTexture->init(shadowMesh, alphaClipMode);
    isInit = true;
}

void MShadowManager::Release() {
    DestroyObject();
    isInit = false;
}

void MShadowManager::SetYOffset(float y) {
    if (!isInit || !MassiveShadow) {
        return;
    }
    const Handle<Engine::Transform> transform = MassiveShadow->GetTransform();
    Engine::Vector3 position = transform->Position();
    position.y = y;
    transform->SetPosition(position);
}

void MShadowManager::RegistCaster(Handle<MShadowCaster> caster) {
    if (!isInit || !caster || IsListed(caster)) {
        return;
    }
    // Listed before the outcome is known, so a caster refused a tile is tried again by
    // ReCreateAllCaster.
    casterList().push_back(caster);
    if (megaTexture->RenderTile(*caster)) {
        shadowMesh->RegisterGeometry(caster);
    }
}

void MShadowManager::RemoveCaster(Handle<MShadowCaster> caster) {
    // Unlisted even while uninitialised, so that a destroyed caster never comes back through re-creation.
    std::erase(casterList(), caster);
    if (!caster || !caster->tileInfo) {
        return;
    }
    if (isInit) {
        shadowMesh->RemoveGeometry(caster);
        megaTexture->FreeTile(*caster);
    } else {
        // With no atlas to return the tile to, the caster only drops its share of it.
        caster->tileInfo = nullptr;
    }
}

void MShadowManager::ClearAllCaster() {
    if (!isInit) {
        return;
    }
    for (const Handle<MShadowCaster> caster : casterList()) {
        if (caster && caster->tileInfo) {
            shadowMesh->RemoveGeometry(caster);
            megaTexture->FreeTile(*caster);
        }
    }
    // Emptied after the loop, since erasing inside it would invalidate the iteration.
    casterList().clear();
}

void MShadowManager::ReCreateAllCaster() {
    if (!isInit) {
        return;
    }
    // A copy, because ClearAllCaster empties the list and RegistCaster refills it during the loop.
    const std::vector<Handle<MShadowCaster>> casters = casterList();
    ClearAllCaster();
    for (const Handle<MShadowCaster> caster : casters) {
        if (!caster) {
            continue;
        }
        // The quad must be cast from where the tile is rendered, or the silhouette lands beside it.
        caster->CalculateShadowGeometry();
        if (caster->isGoodPlaneIntersect) {
            RegistCaster(caster);
        }
    }
}

}  // namespace Torvik::Experimental
