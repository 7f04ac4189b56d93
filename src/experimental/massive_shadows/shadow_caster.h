#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "experimental/massive_shadows/shadow_projector.h"
#include "experimental/massive_shadows/tile_atlas.h"

namespace Torvik::Experimental {

/// On an object that casts a massive shadow: while it is enabled it is listed with `MShadowManager`, which renders it
/// once, seen from against the light, into a tile of the atlas, and shows that tile on a quad on the ground. The
/// shadow stays where it was rendered until the caster registers again. Main thread.
class MShadowCaster final : public Engine::Component, public ShadowProjector {
public:
    /// The light that later registrations use, shared by every caster.
    static inline Engine::Vector3 lightDirection = DefaultLightDirection();
    /// How far the camera stands from the caster, against the light.
    static inline float dist = 10.0f;
    /// Where the shadows fall: y = 0.
    static inline Engine::Plane ground{};

    /// Stores the direction normalised, or zero for one shorter than 0.00001, which no later caster's square meets
    /// the ground along. Registered casters keep their shadows.
    static void SetLightDirection(float x, float y, float z);

    /// Collects the renderers when the list is empty, or gives up with a warning when an entry is missing; then casts
    /// the square and, when it lands on the ground, lists the caster.
    void RegistCaster();
    void RemoveCaster();

    /// The caster's position, raised by `shadowHoverHeight` when `hover`, less the light times `dist`.
    [[nodiscard]] Engine::Vector3 GetRenderCameraPos(bool hover) const;
    [[nodiscard]] Engine::Vector3 GetRenderCameraDir() const { return lightDirection; }
    /// Casts the square from where the caster is now.
    void CalculateShadowGeometry();

    /// The tile it holds, or null.
    std::shared_ptr<TileInfo> tileInfo;
    /// What is drawn into the tile; found among the object's active children when left empty.
    std::vector<Engine::Handle<Engine::Renderer>> renderers;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Torvik::Experimental
