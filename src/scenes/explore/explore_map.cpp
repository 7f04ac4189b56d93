/*
 * Builds terrain and triggers from a map asset that the caller supplies. The terrain copies its
 * tiles, but building it also adds a blocker to DynamicBlockDataMap for each unwalkable one, so
 * that grid has to be initialised first. Placed triggers are stored apart from their templates,
 * and areas are worked out on request from the two together. The builders read the asset from
 * their argument, not from RawExploreMapData.
 */
#include "scenes/explore/explore_map.h"

#include "base/log.h"
#include "engine/loop/application.h"

namespace Explore {
namespace {

[[nodiscard]] bool Inside(std::int32_t u, std::int32_t v, std::int32_t width, std::int32_t height) {
    return u >= 0 && v >= 0 && u < width && v < height;
}

// Valid only for a tile that passed Inside. Widening before the multiplication avoids 32-bit
// overflow; with width 5, tile (2, 3) is at 2 + 3 × 5 = 17.
[[nodiscard]] std::size_t IndexOf(std::int32_t u, std::int32_t v, std::int32_t width) {
    return static_cast<std::size_t>(u) + static_cast<std::size_t>(v) * static_cast<std::size_t>(width);
}

/// The offsets moved onto the trigger's tile; none for no offsets.
[[nodiscard]] std::optional<std::vector<TilePos>> Placed(const std::vector<TilePos>& offsets, TilePos at) {
    if (offsets.empty()) {
        return std::nullopt;
    }
    std::vector<TilePos> placed;
    placed.reserve(offsets.size());
    for (const TilePos offset : offsets) {
        // An offset (-1, 0) at tile (4, 7) becomes (3, 7). Nothing is clipped to the map, so
        // results can lie outside it.
        placed.push_back(offset + at);
    }
    return placed;
}

}  // namespace

bool RegionalMap::LoadMap(std::int32_t /*mapID*/) {
    RawExploreMapData() = nullptr;
    return true;
}

bool RegionalMap::CloseMap() {
    return true;
}

// Hands out a reference to the one shared handle, so a caller sets the current map by assigning to
// it.
Engine::Handle<RegionalMapClientScriptableObject>& RegionalMap::RawExploreMapData() {
    static Engine::Handle<RegionalMapClientScriptableObject> map;
    // A restart begins without a map.
    [[maybe_unused]] static const bool forgottenAtShutdown = (
        Engine::Application::OnShutDown() += [] { map = nullptr; }, true);
    return map;
}

void TerrainData::Init(std::int32_t width, std::int32_t height, std::vector<TileData> Tiles) {
    // Signs are tested separately because -2 × -3 would match six tiles, and the product is 64-bit
    // because 70000 × 70000 exceeds 32 bits. A rejected call is silent and keeps the earlier
    // terrain.
    if (width < 0 || height < 0 ||
        static_cast<std::int64_t>(width) * height != static_cast<std::int64_t>(Tiles.size())) {
        return;
    }
    m_Width = width;
    m_Height = height;
    m_Tiles = std::move(Tiles);
}

bool TerrainData::TryGetTile(std::int32_t u, std::int32_t v, TileData& tile) const {
    if (!Inside(u, v, m_Width, m_Height)) {
        tile = TileData{};
        return false;
    }
    tile = m_Tiles[IndexOf(u, v, m_Width)];
    return true;
}

void TerrainData::SetTile(std::int32_t u, std::int32_t v, TileData value) {
    if (!Inside(u, v, m_Width, m_Height)) {
        Base::LogWarning("Failed to Set TileData: TerrainData.SetTile({}, {}) lies outside the {}x{} map", u, v,
                         m_Width, m_Height);
        return;
    }
    m_Tiles[IndexOf(u, v, m_Width)] = value;
}

e_TileDataBlendType TerrainData::GetBlendTileType(std::int32_t u, std::int32_t v) const {
    if (!Inside(u, v, m_Width, m_Height)) {
        Base::LogWarning("TileData doesnt match: ({}, {}) lies outside the {}x{} map", u, v, m_Width, m_Height);
        return e_TileDataBlendType::UNKNOWN;
    }
    return e_TileDataBlendType::NONE_BASE;
}

std::optional<std::string> TerrainData::GetBaseAssetName(std::int32_t /*u*/, std::int32_t /*v*/) const {
    return std::nullopt;
}

// The bounds test short-circuits, so no tile is read for an outside position. Walkability plays no
// part.
bool TerrainData::isExplorableTile(std::int32_t u, std::int32_t v) const {
    return Inside(u, v, m_Width, m_Height) && m_Tiles[IndexOf(u, v, m_Width)].isDarkzone;
}

std::vector<std::vector<bool>> TerrainData::ToHoleTileArray2D() const {
    // Columns come first here, while m_Tiles is stored by rows: a 4x2 map gives four vectors of
    // two.
    std::vector<std::vector<bool>> holes(static_cast<std::size_t>(m_Width),
                                         std::vector<bool>(static_cast<std::size_t>(m_Height)));
    for (std::int32_t u = 0; u < m_Width; ++u) {
        for (std::int32_t v = 0; v < m_Height; ++v) {
            holes[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)] =
                m_Tiles[IndexOf(u, v, m_Width)].isDarkzone;
        }
    }
    return holes;
}

std::array<float, 4> TerrainData::RotateByteToMatrix2X2(std::uint8_t Rotate) {
    // Case 1 applied twice gives case 2, and three times the default. Bytes above 3 are not
    // reduced modulo 4, so 4 gives three quarters, not none.
    switch (Rotate) {
        case 0:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case 1:
            return {0.0f, 1.0f, -1.0f, 0.0f};
        case 2:
            return {-1.0f, 0.0f, 0.0f, -1.0f};
        default:
            return {0.0f, -1.0f, 1.0f, 0.0f};
    }
}

std::shared_ptr<TerrainData> TerrainData::CreateFromExploreMapScriptableObject(
    const RegionalMapClientScriptableObject* obj) {
    if (obj == nullptr) {
        Base::LogError("TerrainData.CreateFromExploreMapScriptableObject: there is no map asset");
        return nullptr;
    }
    const std::int32_t width = obj->width;
    const std::int32_t height = obj->height;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Surplus tiles are ignored: a 10x10 map with 120 uses the first 100. Because this test
    // precedes the loop, a refused asset adds no blockers.
    if (obj->tiles.size() < count) {
        Base::LogError("TerrainData.CreateFromExploreMapScriptableObject: map {} is {}x{} but has only {} tiles",
                       obj->mapId, width, height, obj->tiles.size());
        return nullptr;
    }
    std::vector<TileData> tiles(count);
    for (std::int32_t v = 0; v < height; ++v) {
        for (std::int32_t u = 0; u < width; ++u) {
            const RegionalTileClientScriptableObject& source = obj->tiles[IndexOf(u, v, width)];
            // Members are named one by one because the two structs order style and dark zone
            // differently.
            tiles[IndexOf(u, v, width)] = {source.walkable, source.darkzone, source.style};
            if (!source.walkable) {
                // Blockers are counted, so building the same map twice without a new Init leaves 2
                // on each such tile.
                DynamicBlockDataMap::Add(u, v);
            }
        }
    }
    auto terrain = std::make_shared<TerrainData>();
    terrain->Init(width, height, std::move(tiles));
    return terrain;
}

TriggerTileTemplateData TriggerTileTemplateData::CreateFromTemplateID(std::uint32_t /*tempId*/) {
    return {};
}

std::optional<std::vector<TilePos>> TriggerTileData::GetBlockArea(const TriggerTileData& data,
                                                                  const TriggerTileTemplateData& tempdata) {
    return Placed(tempdata.BlockArea, data.worldPos);
}

std::optional<std::vector<TilePos>> TriggerTileData::GetTriggerArea(const TriggerTileData& data,
                                                                    const TriggerTileTemplateData& tempdata) {
    return Placed(tempdata.InteractArea, data.worldPos);
}

bool TriggerMapData::GetTriggerTileTemplateDataByID(std::uint32_t ID, TriggerTileTemplateData& tempData) const {
    const auto found = m_triggerTileTemplateDatabase.find(ID);
    if (found == m_triggerTileTemplateDatabase.end()) {
        // Clears what the caller passed in, so no old template survives a failed lookup.
        tempData = {};
        return false;
    }
    tempData = found->second;
    return true;
}

std::shared_ptr<TriggerMapData> TriggerMapData::CreateFromExploreMapScriptableObject(
    const RegionalMapClientScriptableObject* obj) {
    if (obj == nullptr) {
        Base::LogError("TriggerMapData.CreateFromExploreMapScriptableObject: there is no map asset");
        return nullptr;
    }
    auto triggers = std::make_shared<TriggerMapData>();
    for (const RegionalTriggerClientScriptableObject& record : obj->triggers) {
        // Keeps the first template for an id, and `entry` points to it whether or not it was just
        // added. Records with ids 7, 7 and 9 give three placed triggers but two templates.
        const auto [entry, added] = triggers->m_triggerTileTemplateDatabase.try_emplace(
            record.tempId, TriggerTileTemplateData::CreateFromTemplateID(record.tempId));
        triggers->m_triggerTileDataList.emplace_back(record.entityId, record.tempId, TilePos{record.x, record.y},
                                                     TriggerTileData::GetTriggerType(entry->second));
    }
    return triggers;
}

}  // namespace Explore
