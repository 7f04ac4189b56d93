#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"

namespace Engine {

/// The pictures of a 2D skeleton's parts, cut from pages. Each page is a material whose "_MainTex" is the page's
/// texture; a region is a part of one page.
class SkeletonAtlas final : public EngineObject {
public:
    struct Region {
        std::string name;
        int page = 0;
        /// Of the page, from 0 to 1.
        Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
        /// In the skeleton's units.
        Vector2 size{1.0f, 1.0f};
    };

    /// Null for a name that no region has.
    [[nodiscard]] const Region* FindRegion(std::string_view name) const;

    std::vector<Handle<Material>> materials;
    std::vector<Region> regions;
};

/// The bones of a 2D skeleton in their setup pose, and the slots that show a region on a bone, drawn in order.
class SkeletonData final : public EngineObject {
public:
    struct Bone {
        std::string name;
        /// An earlier bone, or -1 for a root.
        int parent = -1;
        Vector2 position{};
        /// Degrees, anticlockwise.
        float rotation = 0.0f;
        Vector2 scale{1.0f, 1.0f};
    };
    struct Slot {
        std::string name;
        int bone = 0;
        /// A region of one of the atlases, which are searched in order.
        std::string region;
        Color color = kWhite;
    };

    /// Throws for a bone whose parent does not come before it, or a slot on a bone that is not there.
    void Validate() const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Handle<SkeletonAtlas>> atlasAssets;
};

/// The bones of one skeleton as they stand now: the setup pose until a bone is turned or moved.
class SkeletonPose {
public:
    void Reset(const SkeletonData& data) { m_bones = data.bones; }
    /// Throws for a bone that the pose does not have.
    SkeletonData::Bone& BoneNamed(std::string_view name);
    [[nodiscard]] const std::vector<SkeletonData::Bone>& Bones() const noexcept { return m_bones; }

    /// Each slot's region as a quad in the skeleton's space, `unit` long for each of its units, in one sub-mesh for
    /// each page of `pages` (the materials of all atlases, in order). Slots whose region is missing are left out.
    void Build(const SkeletonData& data, float unit, MeshData& mesh, std::vector<Handle<Material>>& pages) const;

private:
    std::vector<SkeletonData::Bone> m_bones;
};

/// A 2D skeleton drawn by the `MeshRenderer` beside it. Every frame after animation it builds its mesh again from the
/// pose, gives the renderer one material for each atlas page, and then raises `onRebuilt`: the moment to change the
/// renderer's blocks for what this frame shows.
class SkeletonMesh final : public Component {
public:
    /// The running ones, oldest first.
    [[nodiscard]] static std::vector<Handle<SkeletonMesh>> All();

    [[nodiscard]] Handle<SkeletonData> GetData() const { return m_data; }
    /// Takes the setup pose of the new skeleton. Throws for one that `Validate` refuses.
    void SetData(Handle<SkeletonData> data);
    [[nodiscard]] SkeletonPose& Pose() noexcept { return m_pose; }
    /// Builds now.
    void Rebuild();

    Base::Event<Handle<SkeletonMesh>> onRebuilt;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override { Rebuild(); }

    Handle<SkeletonData> m_data;
    SkeletonPose m_pose;
    Handle<Mesh> m_mesh;
    MeshData m_built;
};

}  // namespace Engine
