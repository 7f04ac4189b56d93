#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/object.h"
#include "engine/scene/engine_object.h"
#include "scenes/explore/explore_grids.h"

// An exploration map as its asset describes it, and the terrain and triggers that scripts build from it.
namespace Explore {

/// One tile of the terrain.
struct TileData {
    bool isWalkable = false;
    /// The dark zone: the part of the map that is yet to be explored.
    bool isDarkzone = false;
    std::uint8_t style = 0;

    friend bool operator==(const TileData&, const TileData&) = default;
};

enum class e_TileDataBlendType : std::int32_t { NONE_BASE = 0, NONE_UPPER = 1, BLEND = 2, UNKNOWN = 3 };

/// A tile as the map asset writes it.
struct RegionalTileClientScriptableObject {
    bool walkable = false;
    std::uint8_t style = 0;
    bool darkzone = false;
};

/// A trigger as the map asset writes it: an entity of a template on a tile.
struct RegionalTriggerClientScriptableObject {
    std::int32_t entityId = 0;
    std::uint32_t tempId = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// A map asset, a JSON file ".asset": its size, width × height tiles row by row, and its triggers.
class RegionalMapClientScriptableObject final : public Engine::EngineObject {
public:
    std::int32_t mapId = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::vector<RegionalTileClientScriptableObject> tiles;
    std::vector<RegionalTriggerClientScriptableObject> triggers;
};

/// The map being explored. Maps are not loaded through here: callers load the asset themselves.
class RegionalMap {
public:
    RegionalMap() = delete;

    /// Forgets the current map and loads nothing; true.
    static bool LoadMap(std::int32_t mapID);
    /// True; nothing is held to close.
    static bool CloseMap();

    /// The current map asset; null after `LoadMap`.
    [[nodiscard]] static Engine::Handle<RegionalMapClientScriptableObject>& RawExploreMapData();
};

/// The terrain of a map: a tile for each position.
class TerrainData : public Base::Object {
public:
    /// Only when there are width × height tiles; otherwise nothing changes.
    void Init(std::int32_t width, std::int32_t height, std::vector<TileData> Tiles);
    /// Inside: the tile and true; outside: an all-zero tile and false.
    bool TryGetTile(std::int32_t u, std::int32_t v, TileData& tile) const;
    /// Inside, sets the tile; outside, logs and changes nothing.
    void SetTile(std::int32_t u, std::int32_t v, TileData value);
    /// `NONE_BASE` inside; `UNKNOWN`, with a log line, outside.
    [[nodiscard]] e_TileDataBlendType GetBlendTileType(std::int32_t u, std::int32_t v) const;
    /// No tile names a base asset: null.
    [[nodiscard]] std::optional<std::string> GetBaseAssetName(std::int32_t u, std::int32_t v) const;
    /// Whether the tile lies inside and in the dark zone.
    [[nodiscard]] bool isExplorableTile(std::int32_t u, std::int32_t v) const;
    /// The dark zone as [u][v].
    [[nodiscard]] std::vector<std::vector<bool>> ToHoleTileArray2D() const;

    /// (m00, m01, m10, m11) of a turn by 0, 1, 2 or 3 quarters; any other byte turns by three.
    [[nodiscard]] static std::array<float, 4> RotateByteToMatrix2X2(std::uint8_t Rotate);
    /// The terrain of a map asset. Each unwalkable tile adds a blocker to `DynamicBlockDataMap`, which must have been
    /// made at least as large. Null, with an error logged, for no asset or one with fewer tiles than its size.
    [[nodiscard]] static std::shared_ptr<TerrainData> CreateFromExploreMapScriptableObject(
        const RegionalMapClientScriptableObject* obj);

    [[nodiscard]] std::int32_t Width() const noexcept { return m_Width; }
    [[nodiscard]] std::int32_t Height() const noexcept { return m_Height; }
    [[nodiscard]] const std::vector<TileData>& Tiles() const noexcept { return m_Tiles; }

private:
    std::int32_t m_Width = 0;
    std::int32_t m_Height = 0;
    std::vector<TileData> m_Tiles;
};

/// What a kind of trigger is: its name, picture, interaction and the tiles it blocks and reacts on, as offsets from
/// the trigger's tile.
struct TriggerTileTemplateData {
    std::int32_t mapTriggerID = 0;
    std::string mapTriggerName;
    std::string mapTriggerImage;
    std::int32_t InteractType = 0;
    std::vector<TilePos> BlockArea;
    std::vector<TilePos> InteractArea;

    /// No source of templates exists: an all-default template.
    [[nodiscard]] static TriggerTileTemplateData CreateFromTemplateID(std::uint32_t tempId);
};

/// One trigger placed on the map.
struct TriggerTileData {
    TriggerTileData() = default;
    TriggerTileData(std::int32_t entityId, std::uint32_t tempId, TilePos worldPos, std::int32_t triggerType)
        : entityId(entityId), tempId(tempId), worldPos(worldPos), triggerType(triggerType) {}

    /// The tiles that the trigger blocks, on the map; none when its template blocks none.
    [[nodiscard]] static std::optional<std::vector<TilePos>> GetBlockArea(const TriggerTileData& data,
                                                                          const TriggerTileTemplateData& tempdata);
    /// The tiles on which it reacts, on the map; none when its template names none.
    [[nodiscard]] static std::optional<std::vector<TilePos>> GetTriggerArea(const TriggerTileData& data,
                                                                            const TriggerTileTemplateData& tempdata);
    [[nodiscard]] static std::int32_t GetTriggerType(const TriggerTileTemplateData& tempdata) {
        return tempdata.InteractType;
    }

    std::int32_t entityId = 0;
    std::uint32_t tempId = 0;
    TilePos worldPos;
    std::int32_t triggerType = 0;
};

/// The triggers of a map in asset order, and the templates that they use.
class TriggerMapData : public Base::Object {
public:
    [[nodiscard]] std::vector<TriggerTileData> GetAllTriggerTileData() const { return m_triggerTileDataList; }
    bool GetTriggerTileTemplateDataByID(std::uint32_t ID, TriggerTileTemplateData& tempData) const;
    /// The triggers of a map asset; null, with an error logged, for no asset.
    [[nodiscard]] static std::shared_ptr<TriggerMapData> CreateFromExploreMapScriptableObject(
        const RegionalMapClientScriptableObject* obj);

private:
    std::vector<TriggerTileData> m_triggerTileDataList;
    std::map<std::uint32_t, TriggerTileTemplateData> m_triggerTileTemplateDatabase;
};

}  // namespace Explore
