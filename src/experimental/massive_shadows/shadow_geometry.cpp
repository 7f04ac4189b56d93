/*
 * Does the arithmetic of the massive shadows without touching the scene: a square is cast along
 * the light onto the ground, and the landed corners become textured quads in one mesh.
 * SquareCorners sets the corner order, upper left, upper right, lower right, lower left, which
 * CastOnGround keeps and FillShadowArrays matches with its texture coordinates. Tile rows count
 * down from the top while texture v runs up from the bottom, so the code that makes texture
 * coordinates flips the row.
 */
#include "experimental/massive_shadows/shadow_geometry.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace Torvik::Experimental {

using Engine::Vector2;
using Engine::Vector3;

Vector3 DefaultLightDirection() {
    return Engine::Normalized(Vector3(3.0f, -2.0f, 0.0f));
}

// size is half a side: with unit vectors for up and right, a size of 2 gives a square 4 units
// wide.
Corners SquareCorners(Vector3 centre, Vector3 up, Vector3 right, float size) {
    return {centre + size * (up - right), centre + size * (up + right), centre + size * (right - up),
            centre + size * (-up - right)};
}

bool RayHitsPlane(Vector3 origin, Vector3 direction, const Engine::Plane& plane, float& distance) {
    const float denominator = glm::dot(direction, plane.normal);
    // Only a denominator of 0, or one too small to divide by, counts as parallel: the smallest float that is not 0
    // is a denormal one.
    const float tiny = std::max(0.000001f * std::abs(denominator), 8.0f * std::numeric_limits<float>::denorm_min());
    if (std::abs(denominator) < tiny) {
        distance = 0.0f;
        return false;
    }
    // The plane holds the points where dot(normal, p) + distance is 0. Straight down from a height
    // of 5 to y = 0, this gives (-5 - 0) / -1 = 5. A negative result means the plane lies behind
    // the origin; it is still handed back, along with false.
    distance = (-glm::dot(origin, plane.normal) - plane.distance) / denominator;
    return distance > 0.0f;
}

bool CastOnGround(const Corners& square, Vector3 direction, const Engine::Plane& ground, float lift, Corners& corners) {
    const Vector3 along = Engine::Normalized(direction);
    bool onGround = true;
    for (std::size_t i = 0; i < square.size(); ++i) {
        float distance = 0.0f;
        onGround = RayHitsPlane(square[i], along, ground, distance);
        // False with a distance of 0 is how a parallel ray is reported, and it leaves no point to
        // store. A negative distance carries on, and the corner is placed backwards along the ray.
        if (!onGround && distance == 0.0f) {
            return false;
        }
        corners[i] = square[i] + along * distance + Vector3(0.0f, lift, 0.0f);
    }
    return onGround;
}

Engine::Rect TilePixels(int x, int y) {
    return {static_cast<float>(x * kTileSize), static_cast<float>(y * kTileSize), kTileSize, kTileSize};
}

// The offset is the tile's lower left corner, hence y + 1. With a tile offset of 0.125, column 2
// and row 1 give 0.25 and 1 - 0.25 = 0.75.
Engine::Vector4 TileTiling(int x, int y) {
    return {kTileOffset, kTileOffset, kTileOffset * static_cast<float>(x),
            1.0f - kTileOffset * static_cast<float>(y + 1)};
}

namespace {

template <class T>
void Reshape(std::vector<T>& list, std::size_t length, bool anew) {
    if (anew) {
        list.assign(length, T{});
    }
}

}  // namespace

bool FillShadowArrays(std::span<const ShadowQuad> quads, ShadowArrays& arrays, float tileSide) {
    if (!FitsShadowMesh(quads.size())) {
        throw std::length_error(fmt::format("{} shadows do not fit one mesh", quads.size()));
    }
    const std::size_t vertices = quads.size() * 4;
    // The indices fit the quads exactly, so spare vertices at the end of the blocks are not drawn.
    if (arrays.indices.size() != quads.size() * 6) {
        arrays.indices.assign(quads.size() * 6, 0);
    }
    const std::size_t length = arrays.verts.size();
    // The arrays are remade when too short or more than one block too long, which spares small
    // changes a reallocation. If a block were 64, 100 vertices would get 128 slots, and these
    // would be kept for 64 to 128 vertices.
    const bool anew = length < vertices || vertices + kBlockGrowSize < length;
    const std::size_t blocks = kBlockGrowSize * (vertices / kBlockGrowSize + 1);
    Reshape(arrays.verts, blocks, anew);
    Reshape(arrays.uvs, blocks, anew);
    Reshape(arrays.norms, blocks, anew);
    Reshape(arrays.colors, blocks, anew);

    for (std::size_t k = 0; k < quads.size(); ++k) {
        const ShadowQuad& quad = quads[k];
        const auto first = static_cast<std::uint32_t>(k * 4);
        const float u = tileSide * static_cast<float>(quad.tileX);
        const float v = 1.0f - tileSide * static_cast<float>(quad.tileY);
        const std::array<Vector2, 4> uvs{Vector2(u, v), Vector2(u + tileSide, v), Vector2(u + tileSide, v - tileSide),
                                         Vector2(u, v - tileSide)};
        for (std::uint32_t corner = 0; corner < 4; ++corner) {
            arrays.verts[first + corner] = quad.corners[corner];
            arrays.uvs[first + corner] = uvs[corner];
            arrays.norms[first + corner] = Engine::kUp;
            arrays.colors[first + corner] = corner < 2 ? Engine::kBlack : Engine::kWhite;
        }
        // Quad 1 starts at vertex 4 and gets 4, 5, 6 and 6, 7, 4: two triangles sharing the
        // diagonal from 4 to 6.
        const std::array<std::uint32_t, 6> triangles{first, first + 1, first + 2, first + 2, first + 3, first};
        std::ranges::copy(triangles, arrays.indices.begin() + static_cast<std::ptrdiff_t>(k * 6));
    }
    return anew;
}

// Whole blocks are copied, spare vertices included, so the vertex count changes only when the
// arrays were remade.
Engine::MeshData ToMeshData(const ShadowArrays& arrays) {
    Engine::MeshData data;
    data.positions = arrays.verts;
    data.uvs[0] = arrays.uvs;
    data.normals = arrays.norms;
    data.colors = arrays.colors;
    data.subMeshes = {arrays.indices};
    return data;
}

}  // namespace Torvik::Experimental
