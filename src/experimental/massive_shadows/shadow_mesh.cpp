/*
 * Gathers the casters' ground corners and tiles into one mesh. Registering and removing only edit
 * the list and set isDirty, so several changes in a frame cost one rebuild in LateUpdate. The
 * rebuild fills the mesh that is not on show and then gives it to the renderer.
 */
#include "experimental/massive_shadows/shadow_mesh.h"

#include <algorithm>

#include "base/log.h"
#include "experimental/massive_shadows/shadow_caster.h"

namespace Torvik::Experimental {

using Engine::Handle;
using Engine::Mesh;

void MShadowMesh::RegisterGeometry(Handle<MShadowCaster> caster) {
    // A caster already listed is not added twice, but the mesh is still rebuilt, which picks up
    // new corners.
    if (caster && std::ranges::find(m_shadows, caster) == m_shadows.end()) {
        m_shadows.push_back(caster);
    }
    isDirty = true;
}

void MShadowMesh::RemoveGeometry(Handle<MShadowCaster> caster) {
    std::erase(m_shadows, caster);
    isDirty = true;
}

Handle<Mesh> MShadowMesh::GetFilterMesh() const {
    return m_renderer ? m_renderer->mesh : nullptr;
}

void MShadowMesh::LateUpdate() {
    if (isDirty) {
        RecreateStaticGeometry();
    }
}

void MShadowMesh::RecreateStaticGeometry() {
    // Cleared before the early return below, so too many quads are logged once a change and not
    // each frame.
    isDirty = false;
    // A caster destroyed meanwhile has left the list through its own removal; this only guards the mesh.
    std::erase_if(m_shadows, [](const Handle<MShadowCaster>& caster) { return !caster || !caster->tileInfo; });
    m_numShadows = static_cast<int>(m_shadows.size());
    if (m_numShadows > 0) {
        Owner()->SetLayer(m_shadows.front()->Owner()->Layer());
    }

    // The first rebuild takes m_mesh1, the second m_mesh2 and the third m_mesh1 again, so Clear
    // does not empty the mesh that the last rebuild put on show.
    Handle<Mesh>& next = m_pingPong ? m_mesh2 : m_mesh1;
    m_pingPong = !m_pingPong;
    if (!next) {
        next = Engine::Create<Mesh>();
        next->readable = false;
    } else {
        next->Clear();
    }
    m_mesh = next;
    if (!m_renderer) {
        m_renderer = Owner()->GetComponent<Engine::MeshRenderer>();
    }
    if (!m_renderer) {
        m_renderer = Owner()->AddComponent<Engine::MeshRenderer>();
        m_renderer->SetSharedMaterial(shadowMaterial);
    }

    if (!FitsShadowMesh(m_shadows.size())) {
        m_renderer->mesh = nullptr;
        Base::LogError("Too many shadows. limit is {}", kMaxShadows);
        return;
    }
    std::vector<ShadowQuad> quads;
    quads.reserve(m_shadows.size());
    for (const Handle<MShadowCaster> caster : m_shadows) {
        quads.push_back({caster->m_corners, caster->tileInfo->x, caster->tileInfo->y});
    }
    FillShadowArrays(quads, m_arrays);

    m_mesh->SetName("shadow mesh");
    m_mesh->Set(ToMeshData(m_arrays));
    m_renderer->mesh = m_mesh;
}

// m_mesh is not destroyed by itself, as it is one of these two.
void MShadowMesh::OnDestroy() {
    Engine::DestroyNow(m_mesh1);
    Engine::DestroyNow(m_mesh2);
    Engine::DestroyNow(shadowMaterial);
}

}  // namespace Torvik::Experimental
