#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"

namespace Engine {
class SceneObject;
class SkinnedRenderer;
}  // namespace Engine

/// Planar shadows: a character's skinned mesh carries one sub-mesh more than it has materials, and while its shadow is
/// on, that sub-mesh is drawn with a shadow material whose shader lays it flat on the ground along the light. Where
/// the planar shadow is off, a blob shadow under the character (a renderer whose object's name has "shadow" in it)
/// shows instead. Main thread only.
namespace Torvik::Graphics::Shadow {

class ShadowPawn;

/// The registry of the shadowed characters, and the settings that every shadow material is fed.
class ShadowCommander {
public:
    static constexpr Engine::Vector3 kDirLightForward{0.3f, 0.5f, 0.2f};
    static constexpr Engine::Vector3 kShadowPlane{0.0f, 0.95f, 0.0f};

    /// Whether planar shadows are drawn at all.
    static inline bool enableShadow = true;
    /// Only kept, for whoever wants to know it.
    static inline Engine::Handle<Engine::Camera> TargetCamera;
    /// The direction along which the shadows fall; either sign does.
    static inline Engine::Vector3 DirLightForward = kDirLightForward;
    /// The normal of the ground that the shadows fall on; the ground goes through each character's root.
    static inline Engine::Vector3 ShadowPlane = kShadowPlane;
    /// What each pawn's material is copied from; while null, the built-in "ShadowCommander/PlanarShadow".
    static inline Engine::Handle<Engine::Material> ShadowMat;
    /// The last identifier handed out. It goes on counting after `ClearAll`, and starts again after the application's
    /// shutdown, which brings all of these settings back to where they started.
    static inline std::int64_t ShadowPawnID = 0;

    /// The registered pawns, by identifier.
    [[nodiscard]] static std::map<std::int64_t, Engine::Handle<ShadowPawn>>& ShadowPawnDict();

    /// Gives `root` a pawn, or enables the one it has, and registers it under a new identifier.
    static Engine::Handle<ShadowPawn> CreateOnTarget(Engine::Handle<Engine::SceneObject> root);
    /// Unregisters and disables the root's pawn, which stays on the object. `recycle` changes nothing.
    static void DestroyOnTarget(Engine::Handle<Engine::SceneObject> root, bool recycle = false);
    /// Enables or disables every registered pawn, which adds or removes its shadows.
    static void SetEnable(bool enable);
    /// Applies the shadows of every enabled pawn again, for renderers that have lost them.
    static void ReflushEnable();
    /// Destroys every registered pawn.
    static void ClearAll();

    /// The material that a new pawn copies: `ShadowMat`, else the built-in one. Null if neither is there.
    [[nodiscard]] static Engine::Handle<Engine::Material> Template();
};

/// On a shadowed character's root: puts its own copy of the shadow material into the free last slot of every skinned
/// renderer below while it is enabled, takes it out while it is disabled, and feeds it every frame.
class ShadowPawn final : public Engine::Component {
public:
    /// Whether it is a shadow shader: one with "PlanarShadow" in its name.
    [[nodiscard]] static bool IsShadow(Engine::Handle<Engine::Shader> shader);
    [[nodiscard]] static bool IsShadow(Engine::Handle<Engine::Material> material);

    /// Makes the material if need be, and shows the shadows if they are enabled at all.
    void CheckEnable();
    /// Takes the shadows off, and shows the blob shadow.
    void CheckDisable();

    /// The key in the registry; 0 until registered.
    std::int64_t ID = 0;
    /// This pawn's own, destroyed with it.
    Engine::Handle<Engine::Material> shadowMaterial;
    /// Every renderer below the root when the shadows were first switched; never looked for again.
    std::vector<Engine::Handle<Engine::Renderer>> renderers;
    /// The blob shadow: the last renderer whose object's name has "shadow" in it.
    Engine::Handle<Engine::Renderer> circleRenderer;
    /// Only kept: the sub-mesh is drawn whenever the shadow is on.
    static inline bool RenderSubMesh = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void ApplyVisibility(bool visible);
    void Switch(Engine::SkinnedRenderer& renderer, bool visible) const;

    bool m_collected = false;
};

/// Stands for the shadows' light: every frame its forward direction becomes the one that the shadows fall along, and
/// `Intensity` the global "_Global_ShadowIntensity" that the shadow shader multiplies by.
class ShadowSetting final : public Engine::Component {
public:
    float Intensity = 1.0f;

private:
    void OnCreate() override;
    void Update() override;

    Engine::Handle<Engine::Transform> m_transform;
};

/// What scripts and the character screens call.
struct ShadowUtil {
    static void SetPlanerShadowEnable(bool enable) { ShadowCommander::SetEnable(enable); }
    static void SetPlanerShadowSubMeshRenderEnable(bool enable) { ShadowPawn::RenderSubMesh = enable; }
    static void SetPlanerShadowDirLightForward(Engine::Vector3 dir) { ShadowCommander::DirLightForward = dir; }
    static void SetPlanerShadowTargetCamera(Engine::Handle<Engine::Camera> cam);
    static void SetPlanerShadowClearAll() { ShadowCommander::ClearAll(); }
    static void SetPlanerShadowCreateOnTarget(Engine::Handle<Engine::SceneObject> go);
    static void SetPlanerShadowDestroyOnTarget(Engine::Handle<Engine::SceneObject> go);
};

}  // namespace Torvik::Graphics::Shadow
