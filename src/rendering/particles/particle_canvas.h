#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/particles/effect_renderers.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/graphic.h"

class UIParticleTimer;

namespace Torvik::Graphics {

/// Draws the particles of one emitter as a graphic of the canvas above it, so that they sort and clip with the rest
/// of the UI. Just before the canvases are drawn it bakes the living particles, as the canvas's camera (or the main
/// one) sees them, into a mesh in the emitter's own space; the emitter's renderer is switched off meanwhile. A child
/// canvas draws the trails. Pointers pass through it.
class ParticleCanvas final : public Engine::Ui::Graphic {
public:
    /// Binds it to an emitter and its renderer; a trail canvas draws their trails.
    void Init(Engine::Handle<Engine::ParticleEmitter> system, Engine::Handle<Engine::ParticleRenderer> renderer,
              bool isTrail);

    /// The graphic's material, or, while there is none, the renderer's own material (its trail material for a trail
    /// canvas), which then becomes the graphic's.
    [[nodiscard]] Engine::Handle<Engine::Material> GetParticleMaterial();
    void SetParticleMaterial(Engine::Handle<Engine::Material> material) { SetMaterial(material); }
    [[nodiscard]] Engine::Handle<Engine::Texture> MainTexture() const override;

    [[nodiscard]] Engine::Handle<Engine::ParticleEmitter> System() const { return m_particle_system; }
    [[nodiscard]] Engine::Handle<ParticleCanvas> TrailCanvas() const { return m_particle_trail; }
    [[nodiscard]] bool IsTrail() const noexcept { return m_is_trail; }
    [[nodiscard]] bool IsValid() const noexcept { return m_valid; }
    [[nodiscard]] int BakedVertexCount() const { return static_cast<int>(m_mesh.positions.size()); }

    /// Vertices baked in the frame `CurrentFrame`, and how many canvases baked them.
    static inline int BackMeshCount = 0;
    static inline int ActiveParticleCount = 0;
    static inline std::int64_t CurrentFrame = -1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BuildMesh(Engine::MeshData& mesh, Engine::Rect rect, float density) override;
    [[nodiscard]] Engine::Handle<Engine::Material> MaterialToDraw() override;

    /// Makes, enables or disables the trail canvas to match the emitter.
    void CheckTrail();
    /// Fits the stencil and the clock of a material to where the graphic is; the material is changed in place.
    void Prepare(Engine::Material& material, int depth) const;
    void UpdateMesh();
    void Bake();

    Engine::Handle<Engine::ParticleEmitter> m_particle_system;
    Engine::Handle<Engine::ParticleRenderer> m_particle_renderer;
    Engine::Handle<UIParticleTimer> m_particle_timer;
    Engine::Handle<ParticleCanvas> m_particle_trail;
    Engine::Handle<Engine::Material> m_cacheRendererMaterial;
    /// The stencil depth that the cached material was prepared for.
    int m_cacheDepth = -1;
    Engine::MeshData m_mesh;
    bool m_is_trail = false;
    bool m_trail_enabled = false;
    bool m_valid = false;
};

/// One emitter of a UI effect, and the canvas that draws it.
struct SortParticleData {
    Engine::Handle<Engine::ParticleEmitter> Par_System;
    Engine::Handle<Engine::ParticleRenderer> Par_Render;
    Engine::Handle<ParticleCanvas> Par_Canvas;
    Engine::Handle<Engine::SceneObject> m_canvas_go;
};

/// Gives every emitter of an effect whose renderer is on a canvas of its own, named "_EC_" and the emitter's object's
/// name, and switches emitters between drawing in the UI and drawing as usual. Main thread.
class UIParticleEffectController final : public Base::Object {
public:
    explicit UIParticleEffectController(Engine::Handle<Engine::SceneObject> root);

    void InitRootEffect(Engine::Handle<Engine::SceneObject> root);
    void EnableController();
    void DisableController();
    /// Both do nothing for an emitter that was not collected.
    void EnableParticle(Engine::Handle<Engine::ParticleEmitter> ps);
    void DisableParticle(Engine::Handle<Engine::ParticleEmitter> ps);

    /// Those that draw through the UI now, in the order of the hierarchy.
    [[nodiscard]] const std::vector<SortParticleData>& Active() const noexcept { return m_activeParticle; }

private:
    static void ToUi(const SortParticleData& data);
    static void Back(const SortParticleData& data);
    [[nodiscard]] static Engine::Handle<ParticleCanvas> CanvasFor(const SortParticleData& data);

    Engine::Handle<Engine::SceneObject> m_rootEffect;
    std::vector<SortParticleData> m_activeParticle;
    std::unordered_map<Engine::Handle<Engine::ParticleEmitter>, SortParticleData> m_allParticle;
};

/// On the root of a UI effect: draws its emitters in the UI while it is enabled.
class UIParitcleEffect final : public Engine::Component {
public:
    void EnableController();
    void DisableController();
    void EnableParticle(Engine::Handle<Engine::ParticleEmitter> ps);
    void DisableParticle(Engine::Handle<Engine::ParticleEmitter> ps);

    /// Made when the component is; scripts may keep it.
    [[nodiscard]] const std::shared_ptr<UIParticleEffectController>& Controller() const noexcept { return m_ec; }

private:
    void OnCreate() override;
    void OnEnable() override { EnableController(); }
    void OnDisable() override { DisableController(); }

    std::shared_ptr<UIParticleEffectController> m_ec;
};

}  // namespace Torvik::Graphics
