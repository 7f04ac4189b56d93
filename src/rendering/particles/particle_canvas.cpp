/*
 * Shows particle systems inside a UI canvas by baking them into a mesh in place of their own
 * renderers. A UIParticleEffectController collects the enabled renderers under a root, switches
 * them off and gives each emitter a child ParticleCanvas; UIParitcleEffect forwards its calls to
 * one such controller. A canvas bakes into m_mesh on OnWillPrepare and marks itself stale, and
 * BuildMesh hands that mesh out. The flag m_valid gates this work: OnEnable sets it, while
 * OnDisable or an unusable emission mesh clears it. The statistics are static, so all canvases add
 * to the same numbers.
 */
#include "rendering/particles/particle_canvas.h"

#include <array>
#include <exception>
#include <string_view>

#include "base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/loop/application.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "rendering/behaviours/shader_timers.h"

namespace Torvik::Graphics {
namespace {

using Engine::Handle;
using Engine::Material;
using Engine::PropertyId;

constexpr std::string_view kTrailName = "[ParticleCanvas] Trail";
/// Texture coordinates 1 to 3, normals and tangents.
constexpr int kAllShaderChannels = 31;
// Stencil operation and comparison codes, held as floats because Prepare writes them through
// SetFloat.
constexpr float kKeepStencil = 0.0f;
constexpr float kEqualStencil = 3.0f;
constexpr float kAlwaysStencil = 8.0f;

// The id is built on the first call, not during static initialisation, and is reused afterwards.
const PropertyId& MainTexId() {
    static const PropertyId id = "_MainTex";
    return id;
}

/// The stencil values that a masked material must have, each with what the warning says when it is missing.
struct StencilProperty {
    PropertyId id;
    std::string_view missing;
};

// Prepare reports the first entry that a material lacks, so the order here decides which warning
// appears.
const std::array<StencilProperty, 6>& StencilProperties() {
    static const std::array<StencilProperty, 6> properties{{
        {"_Stencil", " doesn't have _Stencil property"},
        {"_StencilOp", " doesn't have _StencilOp property"},
        {"_StencilComp", " doesn't have _StencilComp property"},
        {"_StencilReadMask", " doesn't have _StencilReadMask property"},
        {"_StencilWriteMask", " doesn't have _StencilWriteMask property"},
        {"_ColorMask", " doesn't have _ColorMask property"},
    }};
    return properties;
}

// A restart begins with no statistics.
const bool kResetAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        ParticleCanvas::BackMeshCount = 0;
        ParticleCanvas::ActiveParticleCount = 0;
        // No frame has the number -1, so the next bake starts the counters afresh.
        ParticleCanvas::CurrentFrame = -1;
    },
    true);

// Resets the object to its parent's origin, rotation and scale. Bake maps vertices into the
// emitter's space, so the canvas below the emitter, and the trail below that canvas, must add no
// offset of their own.
void Place(Engine::Transform& transform) {
    transform.SetLocalPlacement(Engine::Vector3(0.0f), Engine::kIdentityRotation, Engine::Vector3(1.0f));
}

}  // namespace

// Binds the canvas to its emitter and drops what was baked for an earlier one. m_is_trail has to
// be set before CheckTrail runs, or a trail canvas would create a trail canvas of its own.
void ParticleCanvas::Init(Handle<Engine::ParticleEmitter> system, Handle<Engine::ParticleRenderer> renderer,
                          bool isTrail) {
    m_particle_system = system;
    m_particle_renderer = renderer;
    m_particle_timer = system ? system->Owner()->GetComponent<UIParticleTimer>() : nullptr;
    m_mesh.Clear();
    m_is_trail = isTrail;
    CheckTrail();
    MarkStale();
}

// Mentioning kResetAtShutdown does nothing by itself; its handler is attached when the constant is
// initialised. m_valid must be true before CheckTrail, which otherwise returns at once.
void ParticleCanvas::OnEnable() {
    (void)kResetAtShutdown;
    catchesPointer = false;
    m_valid = true;
    Engine::Ui::Canvas::OnWillPrepare() += {this, &ParticleCanvas::UpdateMesh};
    Graphic::OnEnable();
    CheckTrail();
}

void ParticleCanvas::OnDisable() {
    m_valid = false;
    Engine::Ui::Canvas::OnWillPrepare() -= {this, &ParticleCanvas::UpdateMesh};
    Graphic::OnDisable();
}

void ParticleCanvas::OnDestroy() {
    // A subscription that outlived the component would call UpdateMesh on a destroyed object.
    Engine::Ui::Canvas::OnWillPrepare() -= {this, &ParticleCanvas::UpdateMesh};
    m_mesh = {};
    Graphic::OnDestroy();
}

// Keeps a second canvas for the trails, created the first time they are needed and afterwards only
// switched on or off. It runs before every bake, so trails turned on or off during play are picked
// up.
void ParticleCanvas::CheckTrail() {
    if (!m_valid) {
        return;
    }
    m_trail_enabled = m_particle_system && m_particle_system->HasTrails();
    if (IsRunning() && !m_is_trail && m_particle_system && m_trail_enabled) {
        if (!m_particle_trail) {
            const auto child = Engine::Create<Engine::SceneObject>(std::string(kTrailName));
            child->GetTransform()->SetParent(GetTransform(), false);
            Place(*child->GetTransform());
            m_particle_trail = child->AddComponent<ParticleCanvas>();
            // The trail canvas shares this emitter and renderer; the true makes it take the trail
            // material and bake the trails.
            m_particle_trail->Init(m_particle_system, m_particle_renderer, true);
        }
        m_particle_trail->SetEnabled(true);
    } else if (m_particle_trail) {
        m_particle_trail->SetEnabled(false);
    }
}

// The renderer's material is taken over only while the graphic has none, so one that was set
// beforehand, or taken earlier, stays in use.
Handle<Material> ParticleCanvas::GetParticleMaterial() {
    if (!GetMaterial() && m_particle_renderer) {
        SetMaterial(m_is_trail ? m_particle_renderer->TrailMaterial() : m_particle_renderer->OwnMaterial());
    }
    return GetMaterial();
}

Handle<Material> ParticleCanvas::MaterialToDraw() {
    const Handle<Material> material = GetParticleMaterial();
    const int depth = StencilDepth();
    // Preparing is repeated only when the material or the mask depth changes, not on every bake.
    // The shader warning depends on the material alone, so a change of depth does not log it
    // again.
    if (material != m_cacheRendererMaterial || depth != m_cacheDepth) {
        if (material && !material->shader && material != m_cacheRendererMaterial) {
            Base::LogWarning("The material {} of {} has no shader, so its particles are not drawn in the UI",
                             material->Name(), Owner()->Name());
        }
        m_cacheRendererMaterial = material;
        m_cacheDepth = depth;
        if (material) {
            Prepare(*material, depth);
        }
    }
    return m_cacheRendererMaterial;
}

// Makes the material obey the enclosing masks. The id has one low bit for each mask level: depth 2
// gives 3, and depth 10 is capped at 8 and gives 255. With the id also as read mask, a pixel
// passes only where all those bits are set in the stencil.
void ParticleCanvas::Prepare(Material& material, int depth) const {
    static const PropertyId stencilId = "_Stencil";
    static const PropertyId opId = "_StencilOp";
    static const PropertyId compId = "_StencilComp";
    static const PropertyId readMaskId = "_StencilReadMask";
    static const PropertyId alphaClipId = "_UseUIAlphaClip";
    static const PropertyId enableTimeId = "_EnableCustomTime";
    // The stencil holds 8 bits, so deeper masks all find the full mask.
    const int id = depth > 0 ? (1 << std::min(depth, 8)) - 1 : 0;
    if (id > 0) {
        const auto missing = std::ranges::find_if(
            StencilProperties(), [&](const StencilProperty& property) { return !material.HasProperty(property.id); });
        // One missing property is enough to leave all the stencil values unwritten; the material
        // is then drawn without the mask test being set up.
        if (missing != StencilProperties().end()) {
            Base::LogWarning("Material {}{}", material.Name(), missing->missing);
        } else {
            material.SetFloat(stencilId, static_cast<float>(id));
            material.SetFloat(opId, kKeepStencil);
            material.SetFloat(compId, kEqualStencil);
            material.SetFloat(readMaskId, static_cast<float>(id));
            material.SetFloat(alphaClipId, 0.0f);
            material.SetKeyword("ENGINE_UI_ALPHACLIP", false);
        }
    } else if (material.HasProperty(compId)) {
        // Outside any mask the test must pass everywhere, also when the material still holds the
        // equal test from a deeper placement.
        material.SetFloat(compId, kAlwaysStencil);
    }
    if (m_particle_timer && m_particle_timer->IsEnabled()) {
        material.SetFloat(enableTimeId, 1.0f);
    }
}

// Picks the texture in order: the first sprite of a sheet in sprite mode, then the material's
// _MainTex, then plain white. A trail skips the sheet, whose sprites belong to the particles.
Handle<Engine::Texture> ParticleCanvas::MainTexture() const {
    if (!m_valid) {
        return nullptr;
    }
    if (!m_is_trail) {
        if (!m_particle_system) {
            Base::LogError("m_ParticleSystem 不存在：{}", Owner()->Name());
            return nullptr;
        }
        const Engine::TextureSheet& sheet = m_particle_system->textureSheet;
        if (sheet.enabled && sheet.mode == Engine::TextureSheetMode::Sprites && !sheet.sprites.empty() &&
            sheet.sprites.front()) {
            return sheet.sprites.front()->texture;
        }
    }
    const Handle<Material> material = GetMaterial();
    if (material && material->HasProperty(MainTexId())) {
        return material->GetTexture(MainTexId());
    }
    return Engine::Texture::White();
}

// Copies the last bake; the rectangle and the third argument have no influence on the result.
void ParticleCanvas::BuildMesh(Engine::MeshData& mesh, Engine::Rect, float) {
    mesh = m_mesh;
}

void ParticleCanvas::UpdateMesh() {
    if (!m_valid) {
        return;
    }
    // An exception ends only this canvas's update and is logged with the owner's name, so it does
    // not escape into the canvas event.
    try {
        CheckTrail();
        Bake();
    } catch (const std::exception& failure) {
        Base::LogError("{}  while baking the particles of {}", failure.what(), Owner()->Name());
    }
}

// Rebuilds m_mesh from the emitter's present state. The checks run from cheap to specific, and
// each early return decides for itself whether the old mesh is cleared or kept.
void ParticleCanvas::Bake() {
    const Engine::ParticleEmitter* system = m_particle_system.Get();
    const Handle<Engine::Ui::Canvas> canvas = GetCanvas();
    if (!system || !canvas || !system->Owner()->IsActiveInHierarchy() || !system->IsBusy()) {
        // The graphic would go on showing the particles of the last bake, after the last of them died.
        if (!m_mesh.positions.empty()) {
            // Clearing only a mesh that still has vertices keeps an idle canvas from being marked
            // stale on every update.
            m_mesh.Clear();
            MarkStale();
        }
        return;
    }
    if (m_particle_renderer) {
        // Repeated on each bake, so a renderer that something else switched back on does not draw
        // the particles a second time.
        m_particle_renderer->SetEnabled(false);
    }
    const Handle<Material> material = MaterialToDraw();
    if (!material || !material->shader) {
        m_mesh.Clear();
        MarkStale();
        return;
    }
    const std::string& name = system->Owner()->Name();
    if (m_particle_renderer && m_particle_renderer->renderMode == Engine::ParticleRenderMode::Mesh) {
        const Handle<Engine::Mesh>& shape = m_particle_renderer->mesh;
        if (!shape) {
            Base::LogError("----粒子发射模型，但是模型丢失,请特效同学检测并自测：{}", name);
            // With m_valid cleared, UpdateMesh returns early until OnEnable sets it again, so the
            // error is logged once and not on every update.
            m_valid = false;
            return;
        }
        if (!shape->readable) {
            Base::LogError("粒子发射模型，模型未开启读写模式,请特效同学检测并自测：{}  MeshName:{}", name,
                           shape->Name());
            m_valid = false;
            return;
        }
    }
    // The root canvas's camera comes first, with the main camera as fallback for a canvas that has
    // none.
    Handle<Engine::Camera> camera = canvas->Root()->GetCamera();
    if (!camera) {
        camera = Engine::Camera::Main();
    }
    m_mesh.Clear();
    m_mesh.subMeshes.resize(1);
    // Cards cannot be turned to nobody: without a camera nothing is baked, and nothing is shown.
    if (camera && system->Count() > 0 && m_particle_renderer) {
        const auto viewpoint = Engine::Viewpoint::Of(camera->ViewMatrix(), camera->orthographic);
        if (m_is_trail) {
            m_particle_renderer->BakeTrails(m_mesh, viewpoint);
        } else {
            m_particle_renderer->BakeParticles(m_mesh, viewpoint);
        }
        // The bake is in the world; the canvas places the mesh where the emitter is.
        const Engine::Matrix4 toLocal = system->GetTransform()->WorldToLocal();
        // For an unrotated, unscaled emitter at (5, 0, 0), a vertex baked at (7, 0, 0) becomes (2,
        // 0, 0).
        for (Engine::Vector3& position : m_mesh.positions) {
            position = Engine::MapPoint(toLocal, position);
        }
    }
    // The first canvas to bake in a frame resets the totals and the later ones add to them. Two
    // canvases with 40 and 60 vertices leave BackMeshCount at 100 and ActiveParticleCount at 2:
    // the latter counts bakes, not particles.
    if (CurrentFrame != Engine::Time::FrameCount()) {
        CurrentFrame = Engine::Time::FrameCount();
        BackMeshCount = 0;
        ActiveParticleCount = 0;
    }
    BackMeshCount += static_cast<int>(m_mesh.positions.size());
    ActiveParticleCount += 1;
    MarkStale();
    if (m_particle_timer) {
        static const PropertyId customTimeId = "_CustomTime";
        material->SetVector(customTimeId, m_particle_timer->GetTimer());
    }
}

UIParticleEffectController::UIParticleEffectController(Handle<Engine::SceneObject> root) {
    InitRootEffect(root);
}

// Only renderers enabled at this moment are taken over. A null root returns early and leaves both
// collections as they were.
void UIParticleEffectController::InitRootEffect(Handle<Engine::SceneObject> root) {
    m_rootEffect = root;
    if (!root) {
        return;
    }
    std::vector<SortParticleData> kept;
    for (const auto& system : root->GetComponents<Engine::ParticleEmitter>(Engine::SceneObject::Search::AllChildren)) {
        const auto renderer = system->Owner()->GetComponent<Engine::ParticleRenderer>();
        if (renderer && renderer->IsEnabled()) {
            kept.push_back({system, renderer, nullptr, nullptr});
        }
    }
    // The root gets a canvas, with the extra vertex channels, only if there is something to show.
    if (!kept.empty()) {
        root->GetOrAddComponent<Engine::Ui::Canvas>()->shaderChannels |= kAllShaderChannels;
    }
    m_activeParticle.clear();
    for (SortParticleData& data : kept) {
        if (!data.Par_Render->IsEnabled()) {
            continue;
        }
        // The entry is completed before it is copied into the list and the map, since both hold
        // their own copies.
        data.Par_Canvas = CanvasFor(data);
        data.m_canvas_go = data.Par_Canvas->Owner();
        ToUi(data);
        m_activeParticle.push_back(data);
        m_allParticle[data.Par_System] = data;
    }
}

// Looks for a direct child by name before creating one, so a second pass over an emitter called
// Smoke finds its _EC_Smoke again instead of adding another.
Handle<ParticleCanvas> UIParticleEffectController::CanvasFor(const SortParticleData& data) {
    const Engine::Handle<Engine::Transform> parent = data.Par_System->GetTransform();
    const std::string name = "_EC_" + data.Par_System->Owner()->Name();
    Handle<Engine::Transform> transform;
    for (const Engine::Transform* child : parent->Children()) {
        if (child->Owner()->Name() == name) {
            transform = child->Owner()->GetTransform();
            break;
        }
    }
    if (!transform) {
        transform = Engine::Create<Engine::SceneObject>(name)->GetTransform();
        transform->SetParent(parent, false);
        transform->SetSiblingIndex(0);
    }
    Place(*transform);
    const auto canvas = transform->Owner()->GetOrAddComponent<ParticleCanvas>();
    canvas->Init(data.Par_System, data.Par_Render, false);
    return canvas;
}

// ToUi and Back are opposites: of renderer and canvas, one is switched on and the other off, so
// the particles are drawn once.
void UIParticleEffectController::ToUi(const SortParticleData& data) {
    if (data.Par_Canvas && data.Par_Render) {
        data.Par_Render->SetEnabled(false);
        data.Par_Canvas->SetEnabled(true);
    }
}

void UIParticleEffectController::Back(const SortParticleData& data) {
    if (data.Par_Canvas && data.Par_Render) {
        data.Par_Render->SetEnabled(true);
        data.Par_Canvas->SetEnabled(false);
    }
}

void UIParticleEffectController::EnableController() {
    for (const SortParticleData& data : m_activeParticle) {
        ToUi(data);
    }
}

// Returns the listed systems to their own renderers. The list is kept, so EnableController can
// reverse this; systems removed by DisableParticle are not touched.
void UIParticleEffectController::DisableController() {
    for (const SortParticleData& data : m_activeParticle) {
        Back(data);
    }
}

// Works from m_allParticle, which still knows a system after DisableParticle took it off the
// active list. Unknown systems are ignored, and one already listed is not added twice.
void UIParticleEffectController::EnableParticle(Handle<Engine::ParticleEmitter> ps) {
    const auto found = m_allParticle.find(ps);
    if (found == m_allParticle.end()) {
        return;
    }
    ToUi(found->second);
    const bool listed = std::ranges::any_of(
        m_activeParticle, [&](const SortParticleData& data) { return data.Par_System == found->second.Par_System; });
    if (!listed) {
        m_activeParticle.push_back(found->second);
    }
}

// Switches off both renderer and canvas, so the system is not drawn at all, unlike with Back.
// Leaving the active list also keeps EnableController from bringing it back.
void UIParticleEffectController::DisableParticle(Handle<Engine::ParticleEmitter> ps) {
    const auto found = m_allParticle.find(ps);
    if (found == m_allParticle.end()) {
        return;
    }
    const SortParticleData& data = found->second;
    if (data.Par_Canvas && data.Par_Render) {
        data.Par_Render->SetEnabled(false);
        data.Par_Canvas->SetEnabled(false);
    }
    std::erase_if(m_activeParticle, [&](const SortParticleData& active) { return active.Par_System == ps; });
}

// The controller takes over the particles below the owner as soon as it is constructed. Before
// this call m_ec is empty and the forwarding methods do nothing.
void UIParitcleEffect::OnCreate() {
    m_ec = std::make_shared<UIParticleEffectController>(Owner());
}

void UIParitcleEffect::EnableController() {
    if (m_ec) {
        m_ec->EnableController();
    }
}

void UIParitcleEffect::DisableController() {
    if (m_ec) {
        m_ec->DisableController();
    }
}

void UIParitcleEffect::EnableParticle(Handle<Engine::ParticleEmitter> ps) {
    if (m_ec) {
        m_ec->EnableParticle(ps);
    }
}

void UIParitcleEffect::DisableParticle(Handle<Engine::ParticleEmitter> ps) {
    if (m_ec) {
        m_ec->DisableParticle(ps);
    }
}

}  // namespace Torvik::Graphics
