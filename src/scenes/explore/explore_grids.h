#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/object.h"
#include "scenes/chess/chess_fog.h"

// The grids of an exploration map. All are row-major: tile (u, v) is at index u + v × width, with u along world x and
// v along world z. Coordinates outside [0, width) × [0, height), negative ones included, are outside for every
// operation. Main thread only.
namespace Explore {

/// A tile of the map.
struct TilePos {
    constexpr TilePos() = default;
    constexpr TilePos(std::int32_t x, std::int32_t y) : x(x), y(y) {}

    [[nodiscard]] constexpr bool isEqual(std::int32_t otherX, std::int32_t otherY) const {
        return x == otherX && y == otherY;
    }
    /// x × 49157 + y × 98317, wrapping.
    [[nodiscard]] std::int32_t GetHashCode() const;

    friend constexpr TilePos operator+(TilePos a, TilePos b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr TilePos operator-(TilePos a, TilePos b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(TilePos a, TilePos b) = default;

    static const TilePos zero;

    std::int32_t x = 0;
    std::int32_t y = 0;
};
inline constexpr TilePos TilePos::zero{0, 0};

/// How many blockers cover each tile of the map: a process-wide grid that the map's owner makes with `Init` on
/// entering a map and drops with `Release` on leaving it. A count stays within 0 to 255: an add at 255 and a removal
/// at 0 change nothing and are logged.
class DynamicBlockDataMap {
public:
    DynamicBlockDataMap() = delete;

    /// A grid of width × height tiles, none blocked. Throws for a negative size.
    static void Init(std::int32_t width, std::int32_t height);
    /// Size 0 × 0 and no grid; the debug markers stay.
    static void Release();

    /// Inside: the count (also 0) and true. Outside: 0 and false.
    static bool TryGetTile(std::int32_t u, std::int32_t v, std::uint8_t& blockValue);
    [[nodiscard]] static bool isBlocked(std::int32_t u, std::int32_t v);

    /// One more blocker on the tile; false, with a log line, outside the map.
    static bool Add(std::int32_t u, std::int32_t v);
    static bool Add(TilePos tile) { return Add(tile.x, tile.y); }
    /// Each tile in turn; true even when some lie outside, false only for no array.
    static bool Add(const std::vector<TilePos>* tiles);
    /// One blocker fewer on the tile; false, with a log line, outside the map.
    static bool Remove(std::int32_t u, std::int32_t v);
    static bool Remove(TilePos tile) { return Remove(tile.x, tile.y); }
    static bool Remove(const std::vector<TilePos>* tiles);

    /// Shows or hides a marker on every blocked tile, under the object "Debug DynamicBlockDataMap".
    static void DebugShow(bool show);

    [[nodiscard]] static std::int32_t Width();
    [[nodiscard]] static std::int32_t Height();
    [[nodiscard]] static bool isShowDebug();
};

/// The trigger on each tile of the map, 0 for none: a process-wide grid with the lifetime of `DynamicBlockDataMap`.
class TriggerIDMap {
public:
    TriggerIDMap() = delete;

    /// A grid of width × height tiles without triggers. Throws for a negative size.
    static void Init(std::int32_t width, std::int32_t height);
    static void Release();

    /// True only inside the map and on a tile with a trigger; `triggerValue` is its id, else 0.
    static bool TryGetTile(std::int32_t u, std::int32_t v, std::uint16_t& triggerValue);
    [[nodiscard]] static bool HasTrigger(std::int32_t u, std::int32_t v);

    /// Puts the trigger on the tile; an occupied tile is logged as an overlap and takes the new id. False, with a log
    /// line, outside the map.
    static bool Add(std::int32_t u, std::int32_t v, std::uint16_t TriggerID);
    static bool Add(TilePos tile, std::uint16_t TriggerID) { return Add(tile.x, tile.y, TriggerID); }
    /// Each tile in turn; true even when some lie outside, false only for no array.
    static bool Add(const std::vector<TilePos>* tiles, std::uint16_t TriggerID);
    /// Clears the tile; false, with a log line, outside the map.
    static bool Remove(std::int32_t u, std::int32_t v);
    static bool Remove(TilePos tile) { return Remove(tile.x, tile.y); }
    static bool Remove(const std::vector<TilePos>* tiles);

    /// Shows or hides a marker on every tile with a trigger, under the object "Debug TriggerIDMap".
    static void DebugShow(bool show);

    [[nodiscard]] static std::int32_t Width();
    [[nodiscard]] static std::int32_t Height();
    [[nodiscard]] static bool isShowDebug();
};

/// Which tiles of the map have been revealed, true for active: the chess board's map of tiles to reveal, sized from
/// the map editor's table.
class FogDataMap : public Torvik::Experimental::Chess::FogMapData {
public:
    /// A map of the size in row `mapTpId` of the data table "e_map_editor_export" (its "x" and "y"), nothing revealed.
    /// Null, with an error logged, without such a row or for a negative size.
    [[nodiscard]] static std::shared_ptr<FogDataMap> CreateFromTemplateID(std::int32_t mapTpId);
};

}  // namespace Explore
