/*
 * Turns a 2D skeleton into a mesh of textured quads. `SetData` checks the data and resets the pose
 * from it; callers may then move bones by name, and `Rebuild` places one quad for each usable slot
 * and hands mesh and materials to the renderer. Neither setting data nor moving a bone rebuilds
 * the mesh by itself. Submesh numbers and material numbers have to agree throughout, as each page
 * of an atlas has one of both.
 */
#include "engine/animation/skeleton.h"

#include <fmt/format.h>

#include <glm/gtx/matrix_transform_2d.hpp>

#include "base/log.h"
#include "engine/graphics/roster.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// A point is scaled first, then rotated, then moved. With scale 2, rotation 90 and position (10,
// 0), the point (1, 0) goes to (2, 0), (0, 2) and at last (10, 2).
glm::mat3 LocalMatrix(const SkeletonData::Bone& bone) {
    glm::mat3 matrix = glm::translate(glm::mat3(1.0f), bone.position);
    matrix = glm::rotate(matrix, bone.rotation * kDegreesToRadians);
    return glm::scale(matrix, bone.scale);
}

}  // namespace

// Gives the first region of that name, or null. The pointer leads into `regions` and is good only
// until that list changes.
const SkeletonAtlas::Region* SkeletonAtlas::FindRegion(std::string_view name) const {
    const auto found = std::ranges::find(regions, name, &Region::name);
    return found != regions.end() ? &*found : nullptr;
}

void SkeletonData::Validate() const {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        // Parents must come first, so bone 2 may have -1, 0 or 1. This rules out cycles and lets
        // `Build` place all bones in a single pass.
        if (bones[index].parent < -1 || bones[index].parent >= static_cast<int>(index)) {
            throw std::invalid_argument(fmt::format("the bone \"{}\" of \"{}\" has the parent {}, which is not an "
                                                    "earlier bone",
                                                    bones[index].name, Name(), bones[index].parent));
        }
    }
    for (const Slot& slot : slots) {
        if (slot.bone < 0 || slot.bone >= static_cast<int>(bones.size())) {
            throw std::invalid_argument(fmt::format(
                "the slot \"{}\" of \"{}\" is on the bone {}, which it does not have", slot.name, Name(), slot.bone));
        }
    }
}

SkeletonData::Bone& SkeletonPose::BoneNamed(std::string_view name) {
    // When names repeat, the first bone wins.
    const auto found = std::ranges::find(m_bones, name, &SkeletonData::Bone::name);
    if (found == m_bones.end()) {
        throw std::out_of_range(fmt::format("the skeleton has no bone \"{}\"", name));
    }
    return *found;
}

void SkeletonPose::Build(const SkeletonData& data, float unit, MeshData& mesh,
                         std::vector<Handle<Material>>& pages) const {
    std::vector<glm::mat3> world(m_bones.size());
    for (std::size_t index = 0; index < m_bones.size(); ++index) {
        const int parent = m_bones[index].parent;
        // The parent's matrix is finished already, as it has the lower index. A bone with the
        // parent -1 starts from the identity.
        world[index] = (parent >= 0 ? world[parent] : glm::mat3(1.0f)) * LocalMatrix(m_bones[index]);
    }
    pages.clear();
    std::vector<int> firstPage;
    for (const Handle<SkeletonAtlas>& atlas : data.atlasAssets) {
        // A missing atlas gets an entry too, so that `firstPage` keeps the same indexes as
        // `atlasAssets`. With atlases of 2 and 3 materials the entries are 0 and 2, and page 1 of
        // the second atlas becomes page 3.
        firstPage.push_back(static_cast<int>(pages.size()));
        if (atlas) {
            pages.insert(pages.end(), atlas->materials.begin(), atlas->materials.end());
        }
    }
    mesh = MeshData();
    // Pages that no slot uses keep an empty submesh, so the numbers still match the materials.
    mesh.subMeshes.resize(pages.size());
    for (const SkeletonData::Slot& slot : data.slots) {
        const SkeletonAtlas::Region* region = nullptr;
        int page = 0;
        // Atlases are searched in order, and the first one that has the region ends the search.
        for (std::size_t atlas = 0; atlas < data.atlasAssets.size() && !region; ++atlas) {
            if (data.atlasAssets[atlas] && (region = data.atlasAssets[atlas]->FindRegion(slot.region))) {
                page = firstPage[atlas] + region->page;
            }
        }
        // The data may have changed since the pose took it.
        if (!region || page < 0 || page >= static_cast<int>(pages.size()) || slot.bone < 0 ||
            slot.bone >= static_cast<int>(world.size())) {
            continue;
        }
        // Skipped slots have added no vertices, so the quads lie without gaps. The second quad
        // starts at 4, and its triangles are 4, 5, 6 and 4, 6, 7.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        const Vector2 half = region->size * 0.5f;
        const Vector2 corners[] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
        const Vector2 uvs[] = {
            region->uv.Min(), {region->uv.x, region->uv.Max().y}, region->uv.Max(), {region->uv.Max().x, region->uv.y}};
        for (int corner = 0; corner < 4; ++corner) {
            // The 1 lets the matrix's translation take effect. `unit` scales the finished
            // position, so it applies to bone offsets and region sizes alike.
            const glm::vec3 placed = world[slot.bone] * glm::vec3(corners[corner], 1.0f);
            mesh.positions.emplace_back(placed.x * unit, placed.y * unit, 0.0f);
            mesh.colors.push_back(slot.color);
            mesh.uvs[0].push_back(uvs[corner]);
        }
        mesh.subMeshes[page].insert(mesh.subMeshes[page].end(),
                                    {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

std::vector<Handle<SkeletonMesh>> SkeletonMesh::All() {
    return Roster<SkeletonMesh>::All();
}

void SkeletonMesh::OnEnable() {
    Roster<SkeletonMesh>::Join(*this);
}

void SkeletonMesh::OnDisable() {
    Roster<SkeletonMesh>::Leave(*this);
}

void SkeletonMesh::SetData(Handle<SkeletonData> data) {
    if (data) {
        // Throws before anything has changed, so bad data leaves the old data and pose in place.
        data->Validate();
        m_pose.Reset(*data);
    }
    m_data = data;
}

void SkeletonMesh::Rebuild() {
    const Handle<MeshRenderer> renderer = Owner()->GetComponent<MeshRenderer>();
    if (!m_data || !renderer) {
        return;
    }
    std::vector<Handle<Material>> pages;
    m_pose.Build(*m_data, 1.0f, m_built, pages);
    // The mesh is made on the first rebuild and filled again on later ones, so the renderer keeps
    // the same object.
    if (!m_mesh) {
        m_mesh = Create<Mesh>();
    }
    m_mesh->Set(m_built);
    renderer->mesh = m_mesh;
    renderer->SetSharedMaterials(std::move(pages));
    // Raised last, so that handlers find the new mesh and materials in place.
    Base::RaiseGuarded(onRebuilt, this);
}

void SkeletonMesh::OnDestroy() {
    // `Rebuild` created the mesh for this component alone, so it goes when the component does.
    DestroyNow(m_mesh);
}

}  // namespace Engine
