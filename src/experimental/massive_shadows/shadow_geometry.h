#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/maths/maths.h"

/// The arithmetic of projected shadows, over plain data: where a caster's square lands on the ground, which part of
/// the atlas a tile covers, and the vertices of the quads that show the tiles.
namespace Torvik::Experimental {

using Corners = std::array<Engine::Vector3, 4>;

/// Pixels of a tile's side, tiles of the atlas's side, and one tile in texture coordinates.
inline constexpr int kTileSize = 128;
inline constexpr int kTileNumber = 8;
inline constexpr int kTileCount = kTileNumber * kTileNumber;
inline constexpr float kTileOffset = 0.125f;
inline constexpr int kAtlasSize = kTileSize * kTileNumber;

/// The light of a fresh run: (3, -2, 0), normalised.
[[nodiscard]] Engine::Vector3 DefaultLightDirection();

/// The corners of the square of half side `size` around `centre`, in the plane of `up` and `right`: the two on the up
/// side first, left to right, then the two on the down side, right to left.
[[nodiscard]] Corners SquareCorners(Engine::Vector3 centre, Engine::Vector3 up, Engine::Vector3 right, float size);

/// Where the ray meets the plane. False, with a distance of 0, for a ray that runs along it (a direction of 0
/// included); false with the distance found for a plane behind the origin.
[[nodiscard]] bool RayHitsPlane(Engine::Vector3 origin, Engine::Vector3 direction, const Engine::Plane& plane,
                                float& distance);

/// The ground corners of `square` cast along `direction`, each lifted by `lift`, and whether they lie on the ground.
/// The answer is that of the last corner cast: a corner that misses because the ray runs along the ground stops the
/// cast there, leaving the corners after it as they were.
bool CastOnGround(const Corners& square, Engine::Vector3 direction, const Engine::Plane& ground, float lift,
                  Corners& corners);

/// The tile's square of the atlas in pixels counted from the top left, as tiles are drawn into the atlas.
[[nodiscard]] Engine::Rect TilePixels(int x, int y);
/// Scale (x, y) and offset (z, w) that take a whole texture's coordinates into the tile's part of the atlas.
[[nodiscard]] Engine::Vector4 TileTiling(int x, int y);

/// One caster's quad: its ground corners and its tile.
struct ShadowQuad {
    Corners corners{};
    int tileX = 0;
    int tileY = 0;
};

/// The vertex and index lists of the combined shadow mesh. Their lengths follow the rules of `FillShadowArrays`.
struct ShadowArrays {
    std::vector<Engine::Vector3> verts;
    std::vector<Engine::Vector2> uvs;
    std::vector<Engine::Vector3> norms;
    std::vector<Engine::Color> colors;
    std::vector<std::uint32_t> indices;
};

/// Four vertices a quad: one mesh holds 65000 at most.
inline constexpr int kMaxShadowVertices = 64999;
inline constexpr int kMaxShadows = kMaxShadowVertices / 4 + 1;
/// The vertex lists grow and shrink by blocks of this many.
inline constexpr int kBlockGrowSize = 64;

/// Whether a mesh can hold that many quads.
[[nodiscard]] constexpr bool FitsShadowMesh(std::size_t quads) {
    return quads * 4 <= static_cast<std::size_t>(kMaxShadowVertices);
}

/// Writes the quads into the lists: the corners in order, the tile's part of the atlas with its top at the up side,
/// normals up, and colours black on the up side and white on the other. The vertex lists are made a whole number of
/// blocks long, with room to spare, when they are too short or more than a block too long; otherwise the vertices
/// beyond the quads keep what they held. `tileSide` is a tile's side in texture coordinates: 1 for a texture of one
/// tile. Tells whether the lists were made anew. Throws for more quads than fit.
bool FillShadowArrays(std::span<const ShadowQuad> quads, ShadowArrays& arrays, float tileSide = kTileOffset);

/// The lists as one sub-mesh with its texture coordinates, normals and colours.
[[nodiscard]] Engine::MeshData ToMeshData(const ShadowArrays& arrays);

}  // namespace Torvik::Experimental
