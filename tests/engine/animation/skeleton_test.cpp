/*
 * Builds meshes from a two-bone skeleton and checks their corners, indices, texture coordinates
 * and materials. Reset takes the bones from the data into a pose, the pose can then be moved, and
 * Build turns the slots into quads grouped by atlas page. Validate throws on broken data, while
 * Build leaves out slots it cannot place.
 */
#include "engine/animation/skeleton.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

/// A root and an arm turned a quarter anticlockwise at (10, 0), each showing a 2 x 2 region of a page of its own.
Handle<SkeletonData> TwoBones() {
    const auto atlas = Create<SkeletonAtlas>();
    atlas->materials = {Create<Material>(), Create<Material>()};
    // `page` is an index into the materials above, so the body and the hand end up in different
    // submeshes.
    atlas->regions = {{.name = "body", .page = 0, .size = {2.0f, 2.0f}},
                      {.name = "hand", .page = 1, .uv = {0.5f, 0.0f, 0.5f, 1.0f}, .size = {2.0f, 2.0f}}};
    const auto data = Create<SkeletonData>();
    data->bones = {{.name = "root"}, {.name = "arm", .parent = 0, .position = {10.0f, 0.0f}, .rotation = 90.0f}};
    data->slots = {{.name = "body", .bone = 0, .region = "body"}, {.name = "hand", .bone = 1, .region = "hand"}};
    data->atlasAssets = {atlas};
    return data;
}

TEST(Skeleton, EachSlotIsAQuadOnItsBoneInTheSubMeshOfItsPage) {
    const Handle<SkeletonData> data = TwoBones();
    SkeletonPose pose;
    pose.Reset(*data);
    // Moves the bone in the pose after Reset, and the arm follows its parent from (10, 0) to (10,
    // 5).
    pose.BoneNamed("root").position = {0.0f, 5.0f};
    MeshData mesh;
    std::vector<Handle<Material>> pages;
    pose.Build(*data, 2.0f, mesh, pages);

    EXPECT_EQ(pages, data->atlasAssets[0]->materials);
    ASSERT_EQ(mesh.positions.size(), 8U);
    ASSERT_EQ(mesh.subMeshes.size(), 2U);
    EXPECT_EQ(mesh.subMeshes[0], (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    // Four vertices and two triangles a quad; the second quad's indices start at 4 because the
    // vertices are shared by both submeshes.
    EXPECT_EQ(mesh.subMeshes[1], (std::vector<std::uint32_t>{4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(mesh.positions[0], Vector3(-2.0f, 8.0f, 0.0f)) << "the body's bottom left, two units to a unit";
    // The arm's (-1, -1) turned a quarter is (1, -1), at (10, 5).
    EXPECT_NEAR(mesh.positions[4].x, 22.0f, 1e-4f);
    // (1, -1) at (10, 5) is (11, 4), and the scale of 2 makes it (22, 8). The tolerance leaves
    // room for rounding in the turn.
    EXPECT_NEAR(mesh.positions[4].y, 8.0f, 1e-4f);
    EXPECT_EQ(mesh.uvs[0][4], Vector2(0.5f, 0.0f));
    EXPECT_THROW(static_cast<void>(pose.BoneNamed("tail")), std::out_of_range);
}

TEST(Skeleton, BrokenDataIsRefusedAndSlotsThatNoLongerFitAreLeftOut) {
    const Handle<SkeletonData> data = TwoBones();
    data->bones[0].parent = 1;
    EXPECT_THROW(data->Validate(), std::invalid_argument) << "a parent after its child";
    // -1 marks a bone without a parent. The first error is undone so that the next throw can only
    // come from the slot.
    data->bones[0].parent = -1;
    data->slots[1].bone = 2;
    EXPECT_THROW(data->Validate(), std::invalid_argument) << "a slot on a bone that is not there";

    data->slots[1].bone = 1;
    SkeletonPose pose;
    pose.Reset(*data);
    // Scripts can change the data after the pose has taken it.
    data->slots.push_back({.name = "lost", .bone = -3, .region = "body"});
    // The three extra slots fail in different ways: an index below the bones, an index past them,
    // and a good bone with a region that the atlas lacks.
    data->slots.push_back({.name = "far", .bone = 7, .region = "body"});
    data->slots.push_back({.name = "unknown", .bone = 0, .region = "wing"});
    MeshData mesh;
    std::vector<Handle<Material>> pages;
    pose.Build(*data, 1.0f, mesh, pages);
    EXPECT_EQ(mesh.positions.size(), 8U) << "only the two slots that fit";
}

}  // namespace
}  // namespace Engine
