#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Torvik::Experimental {

class MShadowCaster;
class MShadowMegaTexture;
class MShadowMesh;

/// The registry of the massive shadows: the one "MassiveShadow" object, kept across scene loads, with its atlas and
/// its mesh, and the casters that are listed. Until `Init`, and after `Release`, casters are neither listed nor
/// rendered. Releasing keeps the list, whose casters let go of their tiles: `ReCreateAllCaster` renders them again.
/// Main thread.
class MShadowManager {
public:
    static inline bool isInit = false;
    static inline Engine::Handle<Engine::SceneObject> MassiveShadow;
    static inline Engine::Handle<MShadowMesh> shadowMesh;
    static inline Engine::Handle<MShadowMegaTexture> megaTexture;
    /// In the order they registered; a caster stays listed without a quad when no tile was free.
    [[nodiscard]] static std::vector<Engine::Handle<MShadowCaster>>& casterList();

    /// Replaces the "MassiveShadow" object by a new one.
    static void Init(bool alphaClipMode);
    static void Release();
    /// Moves every quad to that height. Nothing until `Init`.
    static void SetYOffset(float y);
    static void Tick() {}

    /// Lists the caster and renders its tile; nothing when it is listed already or the registry is not initialised.
    static void RegistCaster(Engine::Handle<MShadowCaster> caster);
    /// Unlists the caster and takes its quad and tile back.
    static void RemoveCaster(Engine::Handle<MShadowCaster> caster);
    static void ClearAllCaster();
    /// Clears every caster and registers each again, in the same order, from where it is now and under the present
    /// light. Those whose square now misses the ground are left unlisted.
    static void ReCreateAllCaster();

private:
    /// Destroys the object, and the listed casters let go of their tiles.
    static void DestroyObject();
};

}  // namespace Torvik::Experimental
