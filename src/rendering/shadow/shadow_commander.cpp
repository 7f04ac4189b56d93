/*
 * Keeps a registry of pawns and lets each pawn put its own copy of a shadow material into the last
 * slot of the skinned renderers below it. The registry calls mostly just enable or disable pawns;
 * the pawn's callbacks then go through CheckEnable or CheckDisable to ApplyVisibility, and from
 * there Switch rewrites the material lists. The light direction, the ground normal and the main
 * switch are shared statics, which LateUpdate reads every frame. A shutdown handler puts this
 * shared state back to its starting values.
 */
#include "rendering/shadow/shadow_commander.h"

#include "base/log.h"
#include "engine/assets/built_in.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Graphics::Shadow {
namespace {

using Engine::Handle;
using Engine::Material;

const Engine::PropertyId& GlobalIntensityId() {
    static const Engine::PropertyId id = "_Global_ShadowIntensity";
    return id;
}

Engine::Vector4 Direction(Engine::Vector3 vector) {
    return {vector, 0.0f};
}

/// The built-in template, and whether its absence has been reported in this run.
struct BuiltInTemplate {
    Handle<Material> material;
    bool reported = false;
};

BuiltInTemplate& TheBuiltInTemplate() {
    static BuiltInTemplate builtIn;
    return builtIn;
}

// A restart begins with no pawns, identifiers from 1 and the settings of a fresh run.
const bool kResetAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        ShadowCommander::enableShadow = true;
        ShadowCommander::TargetCamera = nullptr;
        ShadowCommander::DirLightForward = ShadowCommander::kDirLightForward;
        ShadowCommander::ShadowPlane = ShadowCommander::kShadowPlane;
        ShadowCommander::ShadowMat = nullptr;
        ShadowCommander::ShadowPawnID = 0;
        ShadowCommander::ShadowPawnDict().clear();
        ShadowPawn::RenderSubMesh = true;
        // Clears the reported flag too, so a material still missing in the next run is logged
        // again.
        TheBuiltInTemplate() = BuiltInTemplate();
    },
    true);

}  // namespace

std::map<std::int64_t, Handle<ShadowPawn>>& ShadowCommander::ShadowPawnDict() {
    // Allocated and not deleted, so the map still exists if a pawn unregisters itself while static
    // objects are being destroyed.
    static auto& pawns = *new std::map<std::int64_t, Handle<ShadowPawn>>;
    return pawns;
}

Handle<Material> ShadowCommander::Template() {
    if (ShadowMat) {
        return ShadowMat;
    }
    static constexpr std::string_view kBuiltIn = "ShadowCommander/PlanarShadow";
    BuiltInTemplate& builtIn = TheBuiltInTemplate();
    // While the built-in material is missing, each call tries to load it again.
    if (!builtIn.material) {
        builtIn.material = Engine::BuiltIn::Load<Material>(kBuiltIn);
    }
    // The exchange runs only when the material is missing, so the first failure sets the flag and
    // logs, and later ones stay silent.
    if (!builtIn.material && !std::exchange(builtIn.reported, true)) {
        Base::LogError("The planar shadow material \"{}\" is missing, so no planar shadow is drawn", kBuiltIn);
    }
    return builtIn.material;
}

Handle<ShadowPawn> ShadowCommander::CreateOnTarget(Handle<Engine::SceneObject> root) {
    Handle<ShadowPawn> pawn = Base::Require(root, "the shadow's root").template GetComponent<ShadowPawn>();
    if (!pawn) {
        pawn = root->AddComponent<ShadowPawn>();
    } else {
        // The ID may be out of date, since DestroyOnTarget unregisters a pawn without clearing it.
        // The entry is erased only if it holds this very pawn.
        if (const auto found = ShadowPawnDict().find(pawn->ID);
            found != ShadowPawnDict().end() && found->second == pawn) {
            ShadowPawnDict().erase(found);
        }
        pawn->SetEnabled(true);
    }
    // A pawn registered again moves to a new key: with ID 3 and a counter at 7 it becomes 8, and
    // key 3 is gone.
    pawn->ID = ++ShadowPawnID;
    ShadowPawnDict()[pawn->ID] = pawn;
    return pawn;
}

void ShadowCommander::DestroyOnTarget(Handle<Engine::SceneObject> root, bool /*recycle*/) {
    const Handle<ShadowPawn> pawn = root ? root->GetComponent<ShadowPawn>() : nullptr;
    if (pawn) {
        // Once out of the map, the pawn is no longer reached by SetEnable or ReflushEnable;
        // CreateOnTarget can bring it back.
        ShadowPawnDict().erase(pawn->ID);
        pawn->SetEnabled(false);
    }
}

void ShadowCommander::SetEnable(bool enable) {
    // Set before the loop, because a pawn being enabled reads this flag in CheckEnable.
    enableShadow = enable;
    // A copy: a handler may register or destroy pawns.
    for (const auto& [id, pawn] : std::map(ShadowPawnDict())) {
        if (pawn && pawn->IsEnabled() != enable) {
            pawn->SetEnabled(enable);
        }
    }
}

void ShadowCommander::ReflushEnable() {
    for (const auto& [id, pawn] : std::map(ShadowPawnDict())) {
        if (pawn && pawn->IsEnabled()) {
            pawn->CheckEnable();
        }
    }
}

void ShadowCommander::ClearAll() {
    // The map is emptied before the first pawn dies, so OnDestroy finds no entry to erase and
    // cannot disturb this loop.
    for (const auto& [id, pawn] : std::exchange(ShadowPawnDict(), {})) {
        Engine::DestroyNow(pawn);
    }
}

bool ShadowPawn::IsShadow(Handle<Engine::Shader> shader) {
    return shader && shader->Name().find("PlanarShadow") != std::string::npos;
}

bool ShadowPawn::IsShadow(Handle<Material> material) {
    return material && IsShadow(material->shader);
}

void ShadowPawn::OnEnable() {
    CheckEnable();
}

void ShadowPawn::OnDisable() {
    CheckDisable();
}

void ShadowPawn::OnDestroy() {
    // A pawn that was never registered has ID 0, which is never handed out, so nothing is found.
    if (const auto found = ShadowCommander::ShadowPawnDict().find(ID);
        found != ShadowCommander::ShadowPawnDict().end() && found->second == this) {
        ShadowCommander::ShadowPawnDict().erase(found);
    }
    Engine::DestroyNow(shadowMaterial);
}

void ShadowPawn::CheckEnable() {
    // Made once per pawn. If there was no template, the next CheckEnable tries again.
    if (!shadowMaterial) {
        if (const Handle<Material> source = ShadowCommander::Template()) {
            shadowMaterial = source->Copy();
        }
        Engine::ShaderGlobals& globals = Engine::ShaderGlobals::Instance();
        if (!globals.Find(GlobalIntensityId())) {
            // Full strength until a shadow setting says otherwise.
            globals.SetFloat(GlobalIntensityId(), 1.0f);
        }
    }
    ApplyVisibility(ShadowCommander::enableShadow);
}

void ShadowPawn::CheckDisable() {
    ApplyVisibility(false);
}

void ShadowPawn::LateUpdate() {
    if (!ShadowCommander::enableShadow || !shadowMaterial) {
        return;
    }
    static const Engine::PropertyId worldPos = "_WorldPos";
    static const Engine::PropertyId projDir = "_ShadowProjDir";
    static const Engine::PropertyId plane = "_ShadowPlane";
    static const Engine::PropertyId fadeParams = "_ShadowFadeParams";
    static const Engine::PropertyId falloff = "_ShadowFalloff";
    // The position differs from pawn to pawn, which is why pawns cannot share one material.
    shadowMaterial->SetVector(worldPos, {GetTransform()->Position(), 0.0f});
    shadowMaterial->SetVector(projDir, Direction(ShadowCommander::DirLightForward));
    shadowMaterial->SetVector(plane, Direction(ShadowCommander::ShadowPlane));
    shadowMaterial->SetVector(fadeParams, {0.0f, 1.5f, 0.7f, 0.0f});
    shadowMaterial->SetFloat(falloff, 1.35f);
}

void ShadowPawn::ApplyVisibility(bool visible) {
    // The flag, not an empty list, marks the search as done, so a root without renderers is not
    // searched again.
    if (!std::exchange(m_collected, true)) {
        renderers = Owner()->GetComponents<Engine::Renderer>(Engine::SceneObject::Search::AllChildren);
    }
    // Without a material the blob shadow is left as it is, so a character does not lose both
    // shadows.
    if (renderers.empty() || !shadowMaterial) {
        return;
    }
    for (const Handle<Engine::Renderer> renderer : renderers) {
        if (!renderer) {
            continue;
        }
        // The name is tested first, so a skinned renderer with "shadow" in its object's name
        // counts as the blob and gets no shadow material.
        if (renderer->Owner()->Name().find("shadow") != std::string::npos) {
            circleRenderer = renderer;
        } else if (const auto skinned = renderer.As<Engine::SkinnedRenderer>()) {
            Switch(*skinned, visible);
        }
    }
    if (circleRenderer) {
        circleRenderer->Owner()->SetActive(!visible);
    }
}

// Works out from the counts whether the last sub-mesh is meant for a shadow. With 3 sub-meshes, 2
// materials mean a free slot, and 3 materials with a planar shadow last mean a used one. With 3
// ordinary materials the renderer is left alone.
void ShadowPawn::Switch(Engine::SkinnedRenderer& renderer, bool visible) const {
    const Engine::Renderer::Materials& materials = renderer.SharedMaterials();
    const std::size_t count = renderer.mesh ? static_cast<std::size_t>(renderer.mesh->SubMeshCount()) : 0;
    if (count == 0 || materials.empty()) {
        return;
    }
    // Either the last sub-mesh has no material yet, or it has a shadow's already.
    const bool freeSlot = count == materials.size() + 1;
    const bool shadowSlot = count <= materials.size() && IsShadow(materials[count - 1]);
    if (!freeSlot && !shadowSlot) {
        return;
    }
    if (visible) {
        if (shadowSlot && materials[count - 1] == shadowMaterial) {
            return;
        }
        // Keeps the first count - 1 materials and adds the shadow, which fills a free slot or
        // replaces another shadow material. Three sub-meshes end up with exactly three materials
        // either way.
        Engine::Renderer::Materials shadowed(materials.begin(), materials.begin() + static_cast<long>(count - 1));
        shadowed.push_back(shadowMaterial);
        renderer.SetSharedMaterials(std::move(shadowed));
    } else if (materials.size() == count) {
        // The checks above have shown the last material to be a shadow's. Dropping it leaves one
        // material too few, which is the free slot that the next switch-on looks for.
        renderer.SetSharedMaterials({materials.begin(), materials.end() - 1});
    }
}

void ShadowSetting::OnCreate() {
    m_transform = GetTransform();
}

void ShadowSetting::Update() {
    // Overwrites the shared direction, so one set through ShadowUtil lasts only until this next
    // runs.
    ShadowCommander::DirLightForward = m_transform->Forward();
    Engine::ShaderGlobals::Instance().SetFloat(GlobalIntensityId(), Intensity);
}

void ShadowUtil::SetPlanerShadowTargetCamera(Engine::Handle<Engine::Camera> cam) {
    ShadowCommander::TargetCamera = cam;
    ShadowCommander::ReflushEnable();
}

void ShadowUtil::SetPlanerShadowCreateOnTarget(Engine::Handle<Engine::SceneObject> go) {
    ShadowCommander::CreateOnTarget(go);
}

void ShadowUtil::SetPlanerShadowDestroyOnTarget(Engine::Handle<Engine::SceneObject> go) {
    ShadowCommander::DestroyOnTarget(go, false);
}

}  // namespace Torvik::Graphics::Shadow
