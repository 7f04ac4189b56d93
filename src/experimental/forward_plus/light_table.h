#pragma once

#include <array>
#include <cstddef>

#include "engine/maths/maths.h"
#include "rendering/lights/realtime_light.h"

namespace Torvik::Experimental {

/// One light as the culling kernels and the lit shaders read it: 32 bytes, in this order.
struct LightData {
    Engine::Vector3 worldSpacePosition{0.0f};
    /// 1 for a light, 0 for an empty entry.
    float enabled = 0.0f;
    /// Times the intensity.
    Engine::Vector3 color{0.0f};
    float range = 0.0f;
};
static_assert(sizeof(LightData) == 32, "the shaders read a light as two vec4");

/// How many lights the GPU table holds.
inline constexpr int kLightTableSize = 256;
using LightTable = std::array<LightData, kLightTableSize>;

/// The side of a tile in pixels.
inline constexpr int kLightTileSize = 16;

/// The tiles over a picture of `width` x `height` pixels: every pixel in one, the last row and column cut short.
struct TileGrid {
    int x = 0;
    int y = 0;

    [[nodiscard]] int Count() const noexcept { return x * y; }
};
[[nodiscard]] TileGrid TilesOver(int width, int height);

/// The entry of realtime light `i` of `lights`: its light's place, colour times intensity and range. Empty for a light
/// that is gone, and for one that the group leaves dark, as its values are not finite.
[[nodiscard]] LightData LightDataOf(const Graphics::RealtimeLightGroup::LightList& lights, std::size_t i);

/// Fills `table` from the light group's lists as they stand after a publication. The group publishes four lights
/// in all, directional first, so the first 4 - D point lights (D directional ones) are left to it and the rest go in
/// from entry 0; entries past them are empty. A light that is gone, or left dark, gets an empty entry where it stands.
/// Returns how many point lights found no room.
int FillLightTable(LightTable& table, std::size_t directionalCount,
                   const Graphics::RealtimeLightGroup::LightList& points);

}  // namespace Torvik::Experimental
