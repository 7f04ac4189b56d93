/*
 * Turns the light group's lists into the fixed-size table that the culling uploads, and works out
 * how many tiles cover a picture.
 */
#include "experimental/forward_plus/light_table.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace Torvik::Experimental {

TileGrid TilesOver(int width, int height) {
    // 1/16 is exact in binary, so rounding up adds no stray tile: 1920 gives 120, and 1080 gives
    // 67.5, hence 68.
    const float scale = 1.0f / static_cast<float>(kLightTileSize);
    return {static_cast<int>(std::ceil(static_cast<float>(width) * scale)),
            static_cast<int>(std::ceil(static_cast<float>(height) * scale))};
}

LightData LightDataOf(const Graphics::RealtimeLightGroup::LightList& lights, std::size_t i) {
    const Engine::Handle<Engine::Light> lamp = Graphics::RealtimeLightGroup::LiveLight(lights, i);
    if (!lamp) {
        return {};
    }
    const Engine::Color lit = lamp->color * lamp->intensity;
    return {lamp->GetTransform()->Position(), 1.0f, {lit.r, lit.g, lit.b}, lamp->range};
}

int FillLightTable(LightTable& table, std::size_t directionalCount,
                   const Graphics::RealtimeLightGroup::LightList& points) {
    // The comparisons keep the unsigned subtractions from wrapping. With 1 directional and 10
    // point lights, 3 are skipped and 7 fill entries 0 to 6.
    const std::size_t skipped = directionalCount >= 4 ? 0 : 4 - directionalCount;
    const std::size_t offered = points.size() > skipped ? points.size() - skipped : 0;
    const std::size_t taken = std::min<std::size_t>(offered, table.size());
    for (std::size_t k = 0; k < taken; ++k) {
        table[k] = LightDataOf(points, skipped + k);
    }
    // Clears what a longer earlier list left behind.
    std::fill(table.begin() + static_cast<std::ptrdiff_t>(taken), table.end(), LightData{});
    return static_cast<int>(offered - taken);
}

}  // namespace Torvik::Experimental
