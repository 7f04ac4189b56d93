/*
 * Draws a posed 2D skeleton as one canvas mesh with one texture. `SetData` resets the pose to the
 * new skeleton, `BuildMesh` turns that pose into vertices around the rectangle's centre, and
 * `MainTexture` picks the texture for them. Enabling and disabling keep the roster behind `All` up
 * to date.
 */
#include "engine/ui/widgets/skeleton_graphic.h"

#include "engine/graphics/roster.h"

namespace Engine::Ui {

std::vector<Handle<SkeletonGraphic>> SkeletonGraphic::All() {
    return Roster<SkeletonGraphic>::All();
}

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    Roster<SkeletonGraphic>::Join(*this);
}

void SkeletonGraphic::OnDisable() {
    Graphic::OnDisable();
    Roster<SkeletonGraphic>::Leave(*this);
}

void SkeletonGraphic::SetData(Handle<SkeletonData> data) {
    if (data) {
        // Comes before any change, so data that is refused leaves the old skeleton and pose in
        // place.
        data->Validate();
        m_pose.Reset(*data);
    }
    m_data = data;
    MarkStale();
}

void SkeletonGraphic::SetTextureOverride(Handle<Texture> from, Handle<Texture> to) {
    m_overrides.insert_or_assign(from, to);
    MarkStale();
}

void SkeletonGraphic::ClearTextureOverrides() {
    m_overrides.clear();
    MarkStale();
}

Handle<Texture> SkeletonGraphic::MainTexture() const {
    // This texture wins outright; the override map is not consulted for it.
    if (m_overrideTexture) {
        return m_overrideTexture;
    }
    if (!m_data || m_data->atlasAssets.empty() || !m_data->atlasAssets[0] ||
        m_data->atlasAssets[0]->materials.empty() || !m_data->atlasAssets[0]->materials[0]) {
        return nullptr;
    }
    const Handle<Texture> page = m_data->atlasAssets[0]->materials[0]->GetTexture(MainTextureId());
    const auto replaced = m_overrides.find(page);
    return replaced != m_overrides.end() ? replaced->second : page;
}

void SkeletonGraphic::BuildMesh(MeshData& mesh, Rect rect, float /*density*/) {
    if (!m_data) {
        return;
    }
    std::vector<Handle<Material>> pages;
    MeshData built;
    m_pose.Build(*m_data, 1.0f, built, pages);
    // One texture: the quads of the first page, placed around the centre of the rectangle.
    if (mesh.subMeshes.empty()) {
        mesh.subMeshes.emplace_back();
    }
    // Indices are shifted past the vertices already in the mesh: if it holds 4, the skeleton's
    // index 0 becomes 4.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const Vector2 centre = rect.Center();
    for (std::size_t vertex = 0; vertex < built.positions.size(); ++vertex) {
        mesh.positions.push_back(built.positions[vertex] + Vector3(centre, 0.0f));
        mesh.colors.push_back(built.colors[vertex] * GetColor());
        mesh.uvs[0].push_back(built.uvs[0][vertex]);
    }
    if (!built.subMeshes.empty()) {
        // All vertices were copied above, so the first page's indices stay valid, though the other
        // pages' triangles are not added.
        for (const std::uint32_t index : built.subMeshes[0]) {
            mesh.subMeshes.back().push_back(first + index);
        }
    }
}

}  // namespace Engine::Ui
