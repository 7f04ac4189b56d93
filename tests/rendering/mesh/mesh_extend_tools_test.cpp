/*
 * Checks the functions that snap, weld and simplify triangle meshes, on small shapes whose right
 * result can be counted by hand. Helpers build flat grids and cut cubes as input and measure area,
 * facing and triangle count of the output. WeldVertices and SimplifySurface take positions and
 * indices and return a new soup, while the MeshExtendTools calls rewrite a mesh in place. Welding
 * goes first where triangles store their own corners, since simplifying removes nothing from
 * triangles that share no vertices. Input that cannot be handled has to throw, and a mesh whose
 * Simplify failed must keep its data.
 */
#include "rendering/mesh/mesh_extend_tools.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/graphics/mesh.h"
#include "engine/scene/engine_object.h"

namespace Torvik::Graphics {
namespace {

using Engine::Vector3;
using Indices = std::vector<std::uint32_t>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// A flat square of `cells` x `cells` quads of side `side`, with shared vertices, facing -Z.
TriangleSoup Grid(int cells, float side) {
    TriangleSoup grid{.subMeshes = {{}}};
    // Numbers the vertices row by row: with 2 cells a side, (1, 2) is vertex 2 * 3 + 1 = 7.
    const auto at = [&](int x, int y) { return static_cast<std::uint32_t>(y * (cells + 1) + x); };
    for (int y = 0; y <= cells; ++y) {
        for (int x = 0; x <= cells; ++x) {
            grid.positions.emplace_back(x * side, y * side, 0.0f);
        }
    }
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            // The first triangle runs (0, 0), (0, 1), (1, 1). Its edges (0, 1) and (1, 1) have a
            // cross product with z = -1, which is what makes the square face -Z.
            grid.subMeshes[0].insert(grid.subMeshes[0].end(), {at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x, y),
                                                               at(x + 1, y + 1), at(x + 1, y)});
        }
    }
    return grid;
}

/// A cube `size` across around the origin, each face cut into `cuts` x `cuts` quads, facing outwards. Its vertices
/// are shared only when `shared`; otherwise each triangle has three of its own.
TriangleSoup SubdividedCube(int cuts, float size, bool shared) {
    TriangleSoup cube{.subMeshes = {{}}};
    Indices& triangles = cube.subMeshes[0];
    // Adds one corner of a triangle, reusing an equal vertex if `shared` is set. Comparing floats
    // exactly works here because neighbouring faces arrive at the same values: -0.5 + cuts / cuts
    // is exactly the 0.5 used for a side. The scale by `size` is the same for both.
    const auto corner = [&](Vector3 point) {
        if (shared) {
            for (std::uint32_t i = 0; i < cube.positions.size(); ++i) {
                if (cube.positions[i] == point) {
                    return triangles.push_back(i);
                }
            }
        }
        triangles.push_back(static_cast<std::uint32_t>(cube.positions.size()));
        cube.positions.push_back(point);
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-0.5f, 0.5f}) {
            const auto at = [&](int i, int j) {
                Vector3 point;
                point[axis] = side;
                point[(axis + 1) % 3] = -0.5f + static_cast<float>(i) / cuts;
                point[(axis + 2) % 3] = -0.5f + static_cast<float>(j) / cuts;
                return point * size;
            };
            for (int i = 0; i < cuts; ++i) {
                for (int j = 0; j < cuts; ++j) {
                    const Vector3 quad[] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
                    // The other two axes follow `axis` in cyclic order, so the corners 0, 1, 2
                    // turn counter-clockwise around its positive direction. The face on the
                    // negative side needs the opposite winding to look outwards.
                    const std::array<int, 6> order =
                        side > 0 ? std::array{0, 1, 2, 0, 2, 3} : std::array{0, 2, 1, 0, 3, 2};
                    for (const int k : order) {
                        corner(quad[k]);
                    }
                }
            }
        }
    }
    return cube;
}

float Area(const TriangleSoup& soup) {
    float area = 0.0f;
    for (const Indices& indices : soup.subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vector3 a = soup.positions[indices[i]];
            // The cross product is twice as long as the triangle is large, hence the halving at
            // the end. Winding does not matter, so flipped or overlapping triangles add to the sum
            // too.
            area += glm::length(glm::cross(soup.positions[indices[i + 1]] - a, soup.positions[indices[i + 2]] - a));
        }
    }
    return area / 2.0f;
}

/// True when every triangle of a solid around the origin faces outwards.
bool FacesOutwards(const TriangleSoup& soup) {
    for (const Indices& indices : soup.subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vector3 a = soup.positions[indices[i]];
            const Vector3 normal = glm::cross(soup.positions[indices[i + 1]] - a, soup.positions[indices[i + 2]] - a);
            // The sum of the corners is three times the centroid, and that factor does not change
            // the sign. A triangle without area gives 0 and counts as a failure.
            if (glm::dot(normal, a + soup.positions[indices[i + 1]] + soup.positions[indices[i + 2]]) <= 0.0f) {
                return false;
            }
        }
    }
    return true;
}

std::size_t Triangles(const TriangleSoup& soup) {
    std::size_t count = 0;
    for (const Indices& indices : soup.subMeshes) {
        count += indices.size() / 3;
    }
    return count;
}

// Halves go to the even neighbour: 0.25 / 0.5 = 0.5 becomes 0, 0.75 / 0.5 = 1.5 becomes 2 and
// gives 1.0, and 1.25 / 0.5 = 2.5 becomes 2 as well and gives 1.0 again. A spacing of 1e-6 or NaN
// has to return the position exactly as it was.
TEST(MeshExtendTools, SnapToGridRoundsHalvesToTheEvenMultiple) {
    struct Case {
        float gridDelta, in, out;
    };
    for (const Case& c : {Case{0.5f, 0.25f, 0.0f},
                          {0.5f, 0.75f, 1.0f},
                          {0.5f, -0.25f, 0.0f},
                          {0.5f, 1.25f, 1.0f},
                          {0.5f, 0.3f, 0.5f},
                          {0.1f, 0.26f, 0.3f},
                          {1e-6f, 0.123f, 0.123f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.123f, 0.123f}}) {
        std::vector<Vector3> positions = {Vector3(c.in, -c.in, 2.0f * c.in)};
        SnapPositionsToGrid(positions, c.gridDelta);
        SCOPED_TRACE(testing::Message() << c.in << " on a grid of " << c.gridDelta);
        EXPECT_EQ(positions[0].x, c.out);
        // Rounding must be symmetric around zero. Where the result is zero, -0.0f and 0.0f still
        // compare equal.
        EXPECT_EQ(positions[0].y, -c.out);
    }
    std::vector<Vector3> positions = {Vector3(1.0f)};
    // Unlike NaN in the table above, an infinite spacing is refused.
    EXPECT_THROW(SnapPositionsToGrid(positions, std::numeric_limits<float>::infinity()), std::invalid_argument);
}

TEST(MeshExtendTools, WeldMergesWhatLiesOnOneSpotWithinABucketOnly) {
    // Two triangles that store their shared edge twice.
    const std::vector<Vector3> pair = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}};
    // Both thresholds must give the same mesh.
    for (const float threshold : {0.0f, 10.0f}) {
        const auto mesh =
            Engine::Create<Engine::Mesh>(Engine::MeshData{.positions = pair, .subMeshes = {{0, 1, 2, 3, 4, 5}}});
        MeshExtendTools::Weld(*mesh, threshold, 1.0f);
        // The first vertex on a spot keeps its place: 3 joins 0, 4 joins 2, and 5 moves up to 3,
        // which turns the second triangle from 3, 4, 5 into 0, 2, 3.
        EXPECT_EQ(mesh->Data().positions, (std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}));
        EXPECT_THAT(mesh->Data().subMeshes, ElementsAre(ElementsAre(0, 1, 2, 0, 2, 3)));
    }

    // The box's bottom lies 0.111111 below the lowest point: with buckets of 1, x = 0.888889 is on a boundary.
    const std::vector<Vector3> straddling = {{0, 0, 0}, {0.87f, 0, 0}, {0.9f, 0, 0}, {0.0f, 0.01f, 0}};
    // 0.87 and 0.9 are 0.03 apart but fall on different sides of the boundary, so both stay, while
    // (0, 0.01, 0) joins the origin. In one bucket, as below, they merge too and two vertices
    // remain.
    EXPECT_EQ(WeldVertices(straddling, {}, 1.0f).positions.size(), 3u);
    // A tiny step puts everything into the last bucket, and still finds the pairs.
    EXPECT_EQ(WeldVertices(straddling, {}, 1e-30f).positions.size(), 2u);
    // Sharing a bucket is not enough to be merged: these corners lie at least one unit apart, and
    // the four distinct ones stay.
    EXPECT_EQ(WeldVertices(pair, {}, 1e-30f).positions.size(), 4u);
}

TEST(MeshExtendTools, WeldRefusesABucketStepThatIsNotAboveZero) {
    const std::vector<Vector3> one = {{0, 0, 0}};
    for (const float step :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW((void)WeldVertices(one, {}, step), std::invalid_argument) << step;
    }
    // Caught by hand because EXPECT_THROW checks the type of the failure but not its text, which
    // has to contain the refused value.
    try {
        (void)WeldVertices(one, {}, -0.5f);
        ADD_FAILURE() << "no failure";
    } catch (const std::invalid_argument& failure) {
        EXPECT_STREQ(failure.what(), "Weld needs a finite bucketStep above 0, not -0.5");
    }
    // With a single position, index 1 is past the end, and this gets an exception type of its own.
    EXPECT_THROW((void)WeldVertices(one, {{0, 0, 1}}, 1.0f), std::out_of_range);
}

TEST(MeshExtendTools, SimplifyKeepsTheCornersOfFlatRegions) {
    // 3 x 3 vertices, 8 triangles in the plane z = 0.
    const TriangleSoup grid = Grid(2, 1.0f);
    // The centre and the four edge midpoints can go without changing the shape; the four corners
    // of the outline cannot.
    const TriangleSoup simple = SimplifySurface(grid.positions, grid.subMeshes);
    EXPECT_THAT(simple.positions,
                testing::UnorderedElementsAre(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 2, 0), Vector3(2, 2, 0)));
    // An ASSERT, since the loop below reads six indices and would run past the end of a shorter
    // list.
    ASSERT_EQ(Triangles(simple), 2u);
    EXPECT_FLOAT_EQ(Area(simple), 4.0f);
    for (std::size_t i = 0; i < 6; i += 3) {
        const Indices& t = simple.subMeshes[0];
        const Vector3 normal = glm::cross(simple.positions[t[i + 1]] - simple.positions[t[i]],
                                          simple.positions[t[i + 2]] - simple.positions[t[i]]);
        EXPECT_LT(normal.z, 0.0f) << "the grid's triangles face -Z";
    }
}

TEST(MeshExtendTools, SimplifyRemovesNothingWhereEveryVertexIsACorner) {
    const TriangleSoup cube = SubdividedCube(1, 1.0f, true);
    // This cube has 6 * 2 * 3 = 36 vertices, three for each triangle, so its triangles have no
    // neighbours to collapse into. The shared one has the 8 corners. Positions are compared in
    // order, so they must not be rearranged either.
    const TriangleSoup loose = SubdividedCube(1, 1.0f, false);
    for (const TriangleSoup* mesh : {&cube, &loose}) {
        const TriangleSoup simple = SimplifySurface(mesh->positions, mesh->subMeshes);
        EXPECT_EQ(simple.positions, mesh->positions);
        EXPECT_EQ(Triangles(simple), Triangles(*mesh));
        EXPECT_TRUE(FacesOutwards(simple));
    }
}

TEST(MeshExtendTools, AWeldedSubdividedCubeSimplifiesToTwelveOutwardTriangles) {
    // The tolerances are absolute: the finer the cuts, the larger the cube must be for its creases to count.
    for (const auto& [cuts, size] : {std::pair{2, 1.0f}, {5, 1.0f}, {16, 8.0f}}) {
        SCOPED_TRACE(cuts);
        const TriangleSoup loose = SubdividedCube(cuts, size, false);
        const TriangleSoup welded = WeldVertices(loose.positions, loose.subMeshes, 0.5f);
        // The distinct points of a cube with c x c quads a face number 6 * c * c + 2, which is 26,
        // 152 and 1538 for these cuts, out of 36 * c * c loose corners.
        EXPECT_EQ(welded.positions.size(), static_cast<std::size_t>(6 * cuts * cuts + 2));
        const TriangleSoup simple = SimplifySurface(welded.positions, welded.subMeshes);
        EXPECT_EQ(simple.positions.size(), 8u);
        EXPECT_EQ(Triangles(simple), 12u);
        EXPECT_NEAR(Area(simple), 6.0f * size * size, 1e-4f * size * size);
        EXPECT_TRUE(FacesOutwards(simple));
    }
}

TEST(MeshExtendTools, SimplifyDropsTrianglesThatWeldingFoldedToAnEdge) {
    // A flat grid with a sliver whose two corners lie closer than the weld's distance.
    TriangleSoup grid = Grid(2, 1.0f);
    grid.positions.push_back({2.0f, 0.01f, 0.0f});
    // Corners 2, 9 and 5 are (2, 0), (2, 0.01) and (2, 1). The weld joins 9 to 2, and the triangle
    // becomes 2, 2, 5, with no area. The checks expect the result of the plain grid, as if it had
    // not been there.
    grid.subMeshes[0].insert(grid.subMeshes[0].end(), {2, 9, 5});
    const TriangleSoup welded = WeldVertices(grid.positions, grid.subMeshes, 1.0f);
    ASSERT_EQ(welded.positions.size(), 9u);
    const TriangleSoup simple = SimplifySurface(welded.positions, welded.subMeshes);
    EXPECT_EQ(Triangles(simple), 2u);
    EXPECT_FLOAT_EQ(Area(simple), 4.0f);
}

TEST(MeshExtendTools, AFailedSimplifyNamesTheEdgeAndLeavesTheMeshAlone) {
    // A triangle that is a straight line: its middle corner may slide along it, onto an edge with a single face.
    const Engine::MeshData line{.positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
                                .colors = {Engine::kWhite, Engine::kWhite, Engine::kWhite},
                                .subMeshes = {{0, 1, 2}}};
    const auto mesh = Engine::Create<Engine::Mesh>(line);
    try {
        MeshExtendTools::Simplify(*mesh);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& failure) {
        EXPECT_THAT(failure.what(),
                    StartsWith("Collapsing an edge with only 1 face into another. This is not supported.\n("));
        EXPECT_THAT(failure.what(), HasSubstr(") <--> ("));
    }
    EXPECT_EQ(mesh->Data().positions, line.positions);
    // A Simplify that succeeds drops the colours, so finding them here shows that nothing was
    // written to the mesh before the failure.
    EXPECT_EQ(mesh->Data().colors, line.colors);
    EXPECT_EQ(mesh->Data().subMeshes, line.subMeshes);
}

TEST(MeshExtendTools, AGraphThatDoesNotHoldTogetherThrowsAndLeavesTheMeshAlone) {
    // Over the corners (0, 0), (1, 0), (0, 1), (1, 1) of a square: a triangle stored once with each winding, as a
    // two-sided one is, and triangles that overlap.
    const std::vector<Vector3> square = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // The first list is one triangle and its mirror image. In the second, 1, 2, 2 is folded to an
    // edge, and 0, 1, 3 and 3, 0, 1 are the same triangle twice with the same winding.
    for (const Indices& triangles : {Indices{0, 2, 3, 3, 2, 0}, Indices{1, 2, 2, 0, 1, 3, 3, 0, 1}}) {
        const Engine::MeshData data{
            .positions = square, .colors = std::vector(square.size(), Engine::kWhite), .subMeshes = {triangles}};
        const auto mesh = Engine::Create<Engine::Mesh>(data);
        try {
            MeshExtendTools::Simplify(*mesh);
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), StartsWith("the triangles do not make a consistent surface: "));
        }
        EXPECT_EQ(mesh->Data().positions, data.positions);
        EXPECT_EQ(mesh->Data().colors, data.colors);
        EXPECT_EQ(mesh->Data().subMeshes, data.subMeshes);
    }

    // Any triangles at all, over the points of a small lattice: a surface of triangles that name live vertices, or
    // an error.
    std::vector<Vector3> points;
    for (int i = 0; i < 12; ++i) {
        // Lays out 3 x 2 x 2 points with x running fastest: i = 7 becomes (1, 0, 1).
        points.emplace_back(i % 3, i / 3 % 2, i / 6);
    }
    // The standard fixes the output of this generator, and plain remainders are used in place of a
    // distribution, so the seed gives the same 2000 rounds on every platform.
    std::mt19937 random(18);
    for (int round = 0; round < 2000; ++round) {
        // From 1 to 10 triangles. Their corners may repeat, within a triangle as well as between
        // triangles.
        Indices triangles(3 * (1 + random() % 10));
        for (std::uint32_t& index : triangles) {
            index = random() % points.size();
        }
        // A runtime_error counts as a proper refusal. std::out_of_range and std::invalid_argument
        // are logic errors, so they would pass this handler by and fail the test.
        try {
            const TriangleSoup simple = SimplifySurface(points, {triangles});
            for (const std::uint32_t index : simple.subMeshes[0]) {
                ASSERT_LT(index, simple.positions.size()) << "round " << round;
            }
        } catch (const std::runtime_error&) {
        }
    }
}

TEST(MeshExtendTools, WeldAndSimplifyKeepOnlyPositionsAndTriangles) {
    Engine::MeshData cube = Engine::Mesh::Cube()->Data();
    // If the cube came without normals and texture coordinates, finding them empty later would
    // prove nothing.
    ASSERT_FALSE(cube.normals.empty());
    ASSERT_FALSE(cube.uvs[0].empty());
    const auto welded = Engine::Create<Engine::Mesh>(cube);
    MeshExtendTools::Weld(*welded, 0.0f, 1.0f);
    // Vertices are merged by position even where their normals differ, which leaves the 8 corners.
    EXPECT_EQ(welded->VertexCount(), 8);

    // A closed cube with shared corners: nothing to remove, and still rewritten.
    Engine::MeshData coloured = welded->Data();
    // The weld has already dropped the other attributes, so colours are added to give Simplify
    // something to drop.
    coloured.colors.assign(coloured.positions.size(), Engine::kWhite);
    const auto simplified = Engine::Create<Engine::Mesh>(coloured);
    MeshExtendTools::Simplify(*simplified);
    for (const Engine::Mesh* mesh : {welded.Get(), simplified.Get()}) {
        EXPECT_TRUE(mesh->Data().normals.empty());
        EXPECT_TRUE(mesh->Data().colors.empty());
        EXPECT_TRUE(mesh->Data().uvs[0].empty());
        EXPECT_EQ(mesh->Data().subMeshes.size(), cube.subMeshes.size());
        // Losing the attributes must not move the surface: the bounds are still those of a cube
        // one unit across.
        EXPECT_EQ(mesh->GetBounds().Size(), Vector3(1.0f));
    }
    EXPECT_EQ(simplified->VertexCount(), 8);
}

}  // namespace
}  // namespace Torvik::Graphics
