/*
 * Keeps two process-wide grids, blocker counts in bytes and trigger ids in 16 bits, and sizes a
 * fog map from a data table row. The static classes hold no state of their own: they reach a
 * shared Grid through Blocks() or Triggers(), and it does the bounds test, storage and debug
 * markers. Init has to come before the first Add, because a grid without a size treats each tile
 * as outside, reads it as 0 and refuses writes.
 */
#include "scenes/explore/explore_grids.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/assets/built_in.h"
#include "engine/loop/application.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "script/data/data_pool_proxy.h"

namespace Explore {
namespace {

constexpr std::string_view kOutside = "Failed to Set TileData";

/// A process-wide grid of counts or ids, with the markers that show its non-zero tiles.
template <class Cell>
struct Grid {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<Cell> tiles;
    // Created on the first show and kept across scenes; hiding destroys only `markers`, so the
    // next show hangs a new container under the same root.
    Engine::Handle<Engine::SceneObject> root;
    Engine::Handle<Engine::SceneObject> markers;
    bool isShowDebug = false;

    void Init(std::int32_t w, std::int32_t h, std::string_view what) {
        // Tested before the casts below, since a negative size would turn into a huge unsigned
        // one. The throw comes before any change, so the previous grid stays as it was.
        if (w < 0 || h < 0) {
            throw std::invalid_argument(fmt::format("{}.Init: the size {}x{} is negative", what, w, h));
        }
        width = w;
        height = h;
        tiles.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), Cell{0});
    }
    void Release() {
        width = 0;
        height = 0;
        tiles.clear();
        tiles.shrink_to_fit();
    }
    // Both axes need their own test: on a 4x3 grid, (5, 0) would otherwise give index 5, which is
    // tile (1, 1).
    [[nodiscard]] bool Inside(std::int32_t u, std::int32_t v) const {
        return u >= 0 && v >= 0 && u < width && v < height;
    }
    // Does no bounds test; callers check the tile first. With width 10, tile (3, 2) is at 3 + 2 ×
    // 10 = 23.
    [[nodiscard]] Cell& At(std::int32_t u, std::int32_t v) {
        return tiles[static_cast<std::size_t>(u) + static_cast<std::size_t>(v) * static_cast<std::size_t>(width)];
    }
    [[nodiscard]] Cell Get(std::int32_t u, std::int32_t v) { return Inside(u, v) ? At(u, v) : Cell{0}; }

    /// Puts a copy of the built-in template `marker` on every tile whose cell is not 0, column by column.
    void DebugShow(bool show, std::string_view rootName, std::string_view containerName, std::string_view marker) {
        // Markers are a snapshot: tiles that change while they show are reflected only after a
        // hide and another show.
        if (show == isShowDebug) {
            return;
        }
        // Handled before the empty test so that markers left after Release can still be removed.
        if (!show) {
            Engine::Destroy(markers);
            markers = nullptr;
            isShowDebug = false;
            return;
        }
        // The flag stays false here, so the same call works once Init has made a grid.
        if (tiles.empty()) {
            return;
        }
        if (!root) {
            root = Engine::Create<Engine::SceneObject>(std::string(rootName));
            root->KeepAcrossScenes();
        } else {
            Engine::Destroy(markers);
        }
        markers = Engine::Create<Engine::SceneObject>(std::string(containerName));
        markers->GetTransform()->SetParent(root->GetTransform(), false);
        const auto prefab = Engine::BuiltIn::Load<Engine::SceneObject>(marker);
        if (!prefab) {
            Base::LogError("The debug marker \"{}\" is missing, so {} shows no markers", marker, rootName);
        }
        // Without a template the loop is skipped but the flag is still set, so the error is not
        // logged again until the markers are hidden and shown anew.
        for (std::int32_t u = 0; prefab && u < width; ++u) {
            for (std::int32_t v = 0; v < height; ++v) {
                if (At(u, v) != 0) {
                    const auto copy = Engine::Clone(*prefab, markers->GetTransform());
                    copy->GetTransform()->SetPosition({static_cast<float>(u), 0.0f, static_cast<float>(v)});
                    copy->GetTransform()->SetRotation(Engine::kIdentityRotation);
                }
            }
        }
        isShowDebug = true;
    }
};

/// The grid of the run: a restart begins without a map and without markers.
template <class Cell>
Grid<Cell>& TheGrid() {
    // One instance per cell type, made on first use. The differing cell types are what keep
    // blockers and triggers apart; a further grid of bytes would share the blockers' storage.
    static Grid<Cell> grid;
    // A static initialiser runs once, so the shutdown handler is added a single time per cell
    // type.
    [[maybe_unused]] static const bool forgottenAtShutdown = (
        Engine::Application::OnShutDown() += [] { grid = Grid<Cell>(); }, true);
    return grid;
}

Grid<std::uint8_t>& Blocks() {
    return TheGrid<std::uint8_t>();
}

Grid<std::uint16_t>& Triggers() {
    return TheGrid<std::uint16_t>();
}

/// Each tile of the array through `apply`; false only for no array.
template <class Apply>
bool Each(const std::vector<TilePos>* tiles, Apply apply) {
    if (tiles == nullptr) {
        return false;
    }
    // The results of single tiles are dropped. A tile listed twice is applied twice, so it gains
    // two blockers and needs two removals.
    for (const TilePos tile : *tiles) {
        apply(tile);
    }
    return true;
}

}  // namespace

std::int32_t TilePos::GetHashCode() const {
    // Unsigned arithmetic wraps, where signed overflow would be undefined. (1, 2) gives 49157 +
    // 196634 = 245791, and (-1, 0) gives -49157.
    const std::uint32_t hash = static_cast<std::uint32_t>(x) * 49157u + static_cast<std::uint32_t>(y) * 98317u;
    return static_cast<std::int32_t>(hash);
}

void DynamicBlockDataMap::Init(std::int32_t width, std::int32_t height) {
    Blocks().Init(width, height, "DynamicBlockDataMap");
}

void DynamicBlockDataMap::Release() {
    Blocks().Release();
}

bool DynamicBlockDataMap::TryGetTile(std::int32_t u, std::int32_t v, std::uint8_t& blockValue) {
    blockValue = Blocks().Get(u, v);
    // Tells inside from outside, so a free tile gives true; TriggerIDMap::TryGetTile gives false
    // for an empty tile.
    return Blocks().Inside(u, v);
}

// A tile outside the map counts as not blocked; TryGetTile tells the two apart where the border
// matters.
bool DynamicBlockDataMap::isBlocked(std::int32_t u, std::int32_t v) {
    return Blocks().Get(u, v) != 0;
}

bool DynamicBlockDataMap::Add(std::int32_t u, std::int32_t v) {
    Grid<std::uint8_t>& grid = Blocks();
    if (!grid.Inside(u, v)) {
        Base::LogWarning("{}: DynamicBlockDataMap.Add({}, {}) lies outside the {}x{} map", kOutside, u, v, grid.width,
                         grid.height);
        return false;
    }
    std::uint8_t& count = grid.At(u, v);
    // Another increment would wrap the byte to 0 and free a covered tile. The result is still
    // true, as it reports only that the tile is inside.
    if (count == 255) {
        Base::LogError("DynamicBlockDataMap.Add({}, {}): 255 blockers cover the tile already; it keeps 255", u, v);
        return true;
    }
    // Counting lets blockers overlap: after two adds, one removal leaves 1 and the tile stays
    // blocked.
    ++count;
    return true;
}

bool DynamicBlockDataMap::Add(const std::vector<TilePos>* tiles) {
    return Each(tiles, [](TilePos tile) { Add(tile); });
}

bool DynamicBlockDataMap::Remove(std::int32_t u, std::int32_t v) {
    Grid<std::uint8_t>& grid = Blocks();
    if (!grid.Inside(u, v)) {
        Base::LogWarning("{}: DynamicBlockDataMap.Remove({}, {}) lies outside the {}x{} map", kOutside, u, v,
                         grid.width, grid.height);
        return false;
    }
    std::uint8_t& count = grid.At(u, v);
    // A decrement at 0 would wrap to 255 and block a free tile.
    if (count == 0) {
        Base::LogError("DynamicBlockDataMap.Remove({}, {}): no blocker covers the tile; it stays free", u, v);
        return true;
    }
    --count;
    return true;
}

bool DynamicBlockDataMap::Remove(const std::vector<TilePos>* tiles) {
    return Each(tiles, [](TilePos tile) { Remove(tile); });
}

void DynamicBlockDataMap::DebugShow(bool show) {
    Blocks().DebugShow(show, "Debug DynamicBlockDataMap", "Blocks", "ExploreDebug/DebugColorQuad");
}

std::int32_t DynamicBlockDataMap::Width() {
    return Blocks().width;
}

std::int32_t DynamicBlockDataMap::Height() {
    return Blocks().height;
}

bool DynamicBlockDataMap::isShowDebug() {
    return Blocks().isShowDebug;
}

void TriggerIDMap::Init(std::int32_t width, std::int32_t height) {
    Triggers().Init(width, height, "TriggerIDMap");
}

void TriggerIDMap::Release() {
    Triggers().Release();
}

bool TriggerIDMap::TryGetTile(std::int32_t u, std::int32_t v, std::uint16_t& triggerValue) {
    triggerValue = Triggers().Get(u, v);
    return triggerValue != 0;
}

bool TriggerIDMap::HasTrigger(std::int32_t u, std::int32_t v) {
    return Triggers().Get(u, v) != 0;
}

bool TriggerIDMap::Add(std::int32_t u, std::int32_t v, std::uint16_t TriggerID) {
    Grid<std::uint16_t>& grid = Triggers();
    if (!grid.Inside(u, v)) {
        Base::LogWarning("{}: TriggerIDMap.Add({}, {}, {}) lies outside the {}x{} map", kOutside, u, v, TriggerID,
                         grid.width, grid.height);
        return false;
    }
    std::uint16_t& id = grid.At(u, v);
    // Logged even when the same id is added again. An id of 0 is stored like any other and leaves
    // the tile without a trigger.
    if (id != 0) {
        Base::LogError("Trigger Overlap: tile ({}, {}) held trigger {} and now holds {}", u, v, id, TriggerID);
    }
    id = TriggerID;
    return true;
}

bool TriggerIDMap::Add(const std::vector<TilePos>* tiles, std::uint16_t TriggerID) {
    return Each(tiles, [TriggerID](TilePos tile) { Add(tile, TriggerID); });
}

bool TriggerIDMap::Remove(std::int32_t u, std::int32_t v) {
    Grid<std::uint16_t>& grid = Triggers();
    if (!grid.Inside(u, v)) {
        Base::LogWarning("{}: TriggerIDMap.Remove({}, {}) lies outside the {}x{} map", kOutside, u, v, grid.width,
                         grid.height);
        return false;
    }
    // No count is kept, unlike for blockers: one removal empties the tile whichever trigger holds
    // it, and an empty tile passes without a log.
    grid.At(u, v) = 0;
    return true;
}

bool TriggerIDMap::Remove(const std::vector<TilePos>* tiles) {
    return Each(tiles, [](TilePos tile) { Remove(tile); });
}

void TriggerIDMap::DebugShow(bool show) {
    Triggers().DebugShow(show, "Debug TriggerIDMap", "Triggers", "ExploreDebug/DebugColorQuad_Text");
}

std::int32_t TriggerIDMap::Width() {
    return Triggers().width;
}

std::int32_t TriggerIDMap::Height() {
    return Triggers().height;
}

bool TriggerIDMap::isShowDebug() {
    return Triggers().isShowDebug;
}

std::shared_ptr<FogDataMap> FogDataMap::CreateFromTemplateID(std::int32_t mapTpId) {
    const auto row = DataPoolProxy::Instance().FindByKey("e_map_editor_export", mapTpId);
    if (!row) {
        Base::LogError("Failed to load e_map_editor_export Data,TemplateID: {}", mapTpId);
        return nullptr;
    }
    const std::int32_t width = row->GetInt("x");
    const std::int32_t height = row->GetInt("y");
    // Checked before the casts to an unsigned size. A size of zero passes and gives an empty map
    // rather than null.
    if (width < 0 || height < 0) {
        Base::LogError("e_map_editor_export row {} gives the negative size {}x{}", mapTpId, width, height);
        return nullptr;
    }
    auto map = std::make_shared<FogDataMap>();
    map->Init(width, height, std::vector<bool>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)));
    return map;
}

}  // namespace Explore
