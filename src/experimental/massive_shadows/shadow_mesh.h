#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/component.h"
#include "experimental/massive_shadows/shadow_geometry.h"

namespace Torvik::Experimental {

class MShadowCaster;

/// One mesh, on the "MassiveShadow" object, with a quad on the ground for each caster that holds a tile, showing its
/// tile. It is rebuilt after the frame's updates whenever the set of casters has changed, into the other of two
/// meshes. Main thread.
class MShadowMesh final : public Engine::Component {
public:
    static constexpr int blockGrowSize = kBlockGrowSize;

    void RegisterGeometry(Engine::Handle<MShadowCaster> caster);
    void RemoveGeometry(Engine::Handle<MShadowCaster> caster);
    /// Rebuilds now. With too many quads for one mesh, the renderer shows none and an error is logged.
    void RecreateStaticGeometry();
    [[nodiscard]] int getNumShadows() const noexcept { return m_numShadows; }
    [[nodiscard]] Engine::Handle<Engine::Mesh> GetFilterMesh() const;

    bool isDirty = false;
    /// Shows the atlas; the atlas gives it to the mesh.
    Engine::Handle<Engine::Material> shadowMaterial;
    int m_numShadows = 0;
    /// The casters with a quad, in the order they came.
    std::vector<Engine::Handle<MShadowCaster>> m_shadows;
    Engine::Handle<Engine::Mesh> m_mesh1;
    Engine::Handle<Engine::Mesh> m_mesh2;
    bool m_pingPong = false;
    Engine::Handle<Engine::Mesh> m_mesh;
    Engine::Handle<Engine::MeshRenderer> m_renderer;
    ShadowArrays m_arrays;

private:
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace Torvik::Experimental
