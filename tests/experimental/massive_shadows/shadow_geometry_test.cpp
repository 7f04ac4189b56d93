/*
 * Checks the shadow arithmetic on plain values, with no scene or manager: casting a square onto
 * the ground, finding a tile in pixels and texture coordinates, and filling the vertex arrays. The
 * array tests pass one ShadowArrays through successive fills, since its size after one call
 * decides whether the next one resizes it.
 */
#include "experimental/massive_shadows/shadow_geometry.h"

#include <gmock/gmock.h>

namespace Torvik::Experimental {
namespace {

using Engine::Vector3;

// The tolerance is an absolute distance, which suits the coordinates of a few units used here.
MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

TEST(ShadowGeometry, CastsTheSquareAlongTheLightAndOnlyTheLastCornerDecides) {
    // The arguments are the middle, up, right and half the side. Corner 0 is the middle - 2 *
    // right + 2 * up, and the others follow clockwise: (2, 5, 2), (2, 5, -2), (-2, 5, -2).
    const Corners square = SquareCorners({0, 5, 0}, {0, 0, 1}, {1, 0, 0}, 2.0f);
    EXPECT_THAT(square[0], Near(Vector3(-2, 5, 2)));
    EXPECT_THAT(square[2], Near(Vector3(2, 5, -2)));

    Corners corners{};
    // The light has length 3 on purpose, as its length must not matter. The default plane is the
    // ground at height 0, and 0.02 is the lift added to the landed corners.
    ASSERT_TRUE(CastOnGround(square, {0, -3, 0}, Engine::Plane{}, 0.02f, corners));
    EXPECT_THAT(corners[1], Near(Vector3(2, 0.02f, 2)));
    EXPECT_THAT(corners[3], Near(Vector3(-2, 0.02f, -2)));

    struct Case {
        const char* what;
        Vector3 light;
        bool onGround;
    };
    const Case cases[] = {
        {"a light along the ground", {1, 0, 0}, false},
        {"no light at all", {0, 0, 0}, false},
        {"a light from below", {0, 1, 0}, false},
        {"a light too short to have a direction", {0, -1e-6f, 0}, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(CastOnGround(square, test.light, Engine::Plane{}, 0.0f, corners), test.onGround) << test.what;
    }

    // A square tilted across the ground: only its last corner is above it, so it counts as landing.
    const Corners tilted{Vector3(0, -1, 0), Vector3(1, -1, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)};
    // Corners 0 and 1 lie below the ground, so a ray going down from them misses. Reversing the
    // order puts one of them last and turns the answer to false.
    EXPECT_TRUE(CastOnGround(tilted, {0, -1, 0}, Engine::Plane{}, 0.0f, corners));
    EXPECT_FALSE(
        CastOnGround({tilted[3], tilted[2], tilted[1], tilted[0]}, {0, -1, 0}, Engine::Plane{}, 0.0f, corners));
}

TEST(ShadowGeometry, ParallelMeansADenominatorTooSmallToDivideBy) {
    // Starts at -1 so that the 0 written on a miss can be told from a value left untouched.
    float distance = -1.0f;
    EXPECT_FALSE(RayHitsPlane({0, 1, 0}, {1, 0, 0}, Engine::Plane{}, distance));
    EXPECT_EQ(distance, 0.0f);
    // Far below epsilon, yet a real direction: the ray still meets the ground, very far off.
    EXPECT_TRUE(RayHitsPlane({0, 1, 0}, {1, -1e-20f, 0}, Engine::Plane{}, distance));
    EXPECT_FLOAT_EQ(distance, 1e20f);
    // Dividing by the smallest denormal would overflow a float, so this slope counts as parallel
    // although it is not zero.
    EXPECT_FALSE(RayHitsPlane({0, 1, 0}, {1, -std::numeric_limits<float>::denorm_min(), 0}, Engine::Plane{}, distance));
}

TEST(ShadowGeometry, TilesAreCountedFromTheTopLeftAndSampledFromTheBottom) {
    EXPECT_EQ(TilePixels(1, 1), Engine::Rect(128, 128, 128, 128));
    // Offsets are in eighths of the atlas and v runs upwards: column 2 starts at 0.25, and the top
    // row's lower edge is 1 - 0.125 = 0.875.
    EXPECT_EQ(TileTiling(2, 0), Engine::Vector4(0.125f, 0.125f, 0.25f, 0.875f));
    EXPECT_EQ(TileTiling(7, 7), Engine::Vector4(0.125f, 0.125f, 0.875f, 0.0f));

    ShadowArrays arrays;
    // Tile 9 is column 1 of row 1, so u runs from 0.125 to 0.25 and v from 0.875 down to 0.75.
    const ShadowQuad tile9{{}, 9 % kTileNumber, 9 / kTileNumber};
    FillShadowArrays({&tile9, 1}, arrays);
    EXPECT_THAT(std::vector(arrays.uvs.begin(), arrays.uvs.begin() + 4),
                testing::ElementsAre(Engine::Vector2(0.125f, 0.875f), Engine::Vector2(0.25f, 0.875f),
                                     Engine::Vector2(0.25f, 0.75f), Engine::Vector2(0.125f, 0.75f)));
    EXPECT_THAT(std::vector(arrays.colors.begin(), arrays.colors.begin() + 4),
                testing::ElementsAre(Engine::kBlack, Engine::kBlack, Engine::kWhite, Engine::kWhite));
    EXPECT_THAT(arrays.indices, testing::ElementsAre(0, 1, 2, 2, 3, 0));
}

TEST(ShadowGeometry, VertexListsGrowInBlocksAndShrinkOnlyByMoreThanOne) {
    ShadowArrays arrays;
    std::vector<ShadowQuad> quads(30);
    for (std::size_t k = 0; k < quads.size(); ++k) {
        // Every corner carries its quad's number in x, so a vertex can be traced back: entry 100
        // belongs to quad 100 / 4 = 25.
        quads[k].corners.fill(Vector3(static_cast<float>(k), 0, 0));
    }
    // The result tells whether the vertex list changed its size. The order of these calls matters:
    // 4 vertices give 64 entries, 68 give 128, and the 120 of all 30 quads still fit.
    EXPECT_TRUE(FillShadowArrays(std::span(quads).first(1), arrays));
    EXPECT_EQ(arrays.verts.size(), 64U);
    EXPECT_FALSE(FillShadowArrays(std::span(quads).first(16), arrays)) << "64 vertices fit 64 entries";
    EXPECT_TRUE(FillShadowArrays(std::span(quads).first(17), arrays));
    EXPECT_EQ(arrays.verts.size(), 128U);
    EXPECT_FALSE(FillShadowArrays(quads, arrays));
    EXPECT_EQ(arrays.indices.size(), 180U);

    EXPECT_FALSE(FillShadowArrays(std::span(quads).first(16), arrays)) << "64 vertices are within a block of 128";
    EXPECT_EQ(arrays.verts[100], Vector3(25, 0, 0)) << "what lies beyond the quads is left as it was";
    EXPECT_EQ(arrays.indices.size(), 96U);
    // 60 vertices leave 68 of the 128 entries unused, more than one block, so the list shrinks.
    // With 16 quads the surplus was exactly 64, and it stayed.
    EXPECT_TRUE(FillShadowArrays(std::span(quads).first(15), arrays));
    EXPECT_EQ(arrays.verts.size(), 64U);
    EXPECT_EQ(arrays.verts[59], Vector3(14, 0, 0));

    EXPECT_TRUE(FitsShadowMesh(16249));
    EXPECT_FALSE(FitsShadowMesh(kMaxShadows));
    EXPECT_THROW(FillShadowArrays(std::vector<ShadowQuad>(kMaxShadows), arrays), std::length_error);
}

}  // namespace
}  // namespace Torvik::Experimental
