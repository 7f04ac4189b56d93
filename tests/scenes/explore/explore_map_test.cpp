/*
 * Exercises the explore map through its C++ interface and through Lua, with the fixture owning a
 * script host and a log capture. The blocker and trigger grids are static state, so a test calls
 * Init before it adds anything, and the fixture's destructor clears up for the next one. Building
 * terrain from a map asset also writes blockers into the blocker grid, which ties the asset, the
 * terrain and the grid together. Refused or odd input is checked twice, by the returned value and
 * by counting log lines.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/files.h"
#include "base/type_registry.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "media/media_types.h"
#include "rendering/rendering_types.h"
#include "resources/resources_types.h"
#include "scenes/explore/explore_grids.h"
#include "scenes/explore/explore_map.h"
#include "scenes/scenes_types.h"
#include "script/script_host.h"
#include "support/log_capture.h"

namespace Explore {
namespace {

using testing::ElementsAre;

// A base class of the fixture, so its constructor finishes before the fixture's own members, the
// script host among them, are constructed.
struct DeclaredTypes {
    DeclaredTypes() {
        // A function-local static is initialised once per process, so the registrations run for
        // the first test only, however many fixtures are built. The comma expression runs them
        // from left to right and yields true.
        [[maybe_unused]] static const bool declared =
            (Ilvo::RegisterResourcesTypes(Base::Types()), Framework::RegisterMediaTypes(Base::Types()),
             Torvik::Graphics::RegisterRenderingTypes(Base::Types()), Gameplay::RegisterScenesTypes(Base::Types()),
             true);
    }
};

/// A 3 × 2 map whose middle tile of the second row is a wall, with two triggers of one template and one of another.
constexpr std::string_view kMap = R"({"class": "Explore.RegionalMapClientScriptableObject", "mapId": 7,
    "width": 3, "height": 2,
    "tiles": [{"walkable": true, "style": 1, "darkzone": false}, {"walkable": true, "style": 2, "darkzone": true},
              {"walkable": true, "style": 0, "darkzone": false}, {"walkable": true, "style": 0, "darkzone": true},
              {"walkable": false, "style": 9, "darkzone": false}, {"walkable": true, "style": 0, "darkzone": false}],
    "triggers": [{"entityId": 11, "tempId": 500, "x": 2, "y": 0}, {"entityId": 12, "tempId": 501, "x": 0, "y": 1},
                 {"entityId": 13, "tempId": 500, "x": 2, "y": 1}]})";

/// The grids are the game's own: every test leaves them as it found them.
class ExploreMap : public testing::Test, DeclaredTypes {
protected:
    // The body runs before the members are destroyed, so the script host still exists while the
    // markers are hidden and the grids released.
    ~ExploreMap() override {
        DynamicBlockDataMap::DebugShow(false);
        TriggerIDMap::DebugShow(false);
        DynamicBlockDataMap::Release();
        TriggerIDMap::Release();
        RegionalMap::LoadMap(0);
    }

    // Members are constructed in declaration order, so the capture begins after the host is built,
    // and it is destroyed before the host.
    Testing::StartedScriptHost scripts;
    Testing::LogCapture log;
};

TEST_F(ExploreMap, BlockerCountsStackSaturateAndNeverGoBelowZero) {
    DynamicBlockDataMap::Init(4, 3);
    EXPECT_TRUE(DynamicBlockDataMap::Add(1, 2));
    // The overload taking a TilePos reaches the same count as the one taking two numbers, so the
    // tile now holds 2 and needs two removals.
    EXPECT_TRUE(DynamicBlockDataMap::Add(TilePos{1, 2}));
    EXPECT_TRUE(DynamicBlockDataMap::Remove(1, 2));
    EXPECT_TRUE(DynamicBlockDataMap::isBlocked(1, 2)) << "one of two blockers is left";
    EXPECT_TRUE(DynamicBlockDataMap::Remove(TilePos{1, 2}));
    EXPECT_FALSE(DynamicBlockDataMap::isBlocked(1, 2));

    // Removing from a free tile still returns true and leaves only a log line. The 9 below proves
    // that the lookup writes the count, and the 0 that it did not wrap round to 255.
    EXPECT_TRUE(DynamicBlockDataMap::Remove(1, 2));
    std::uint8_t count = 9;
    EXPECT_TRUE(DynamicBlockDataMap::TryGetTile(1, 2, count));
    EXPECT_EQ(count, 0) << "an unmatched removal leaves the tile free";
    EXPECT_EQ(log.Count("no blocker covers the tile"), 1);

    // One more Add than a std::uint8_t can hold. A count that wrapped would end at 0 and leave a
    // tile with 256 blockers free.
    for (int i = 0; i < 256; ++i) {
        DynamicBlockDataMap::Add(3, 0);
    }
    DynamicBlockDataMap::TryGetTile(3, 0, count);
    EXPECT_EQ(count, 255) << "the count stops at its largest";
    // The Add beyond 255 is lost, not remembered: one removal gives 254, so 255 removals free the
    // tile after 256 additions.
    DynamicBlockDataMap::Remove(3, 0);
    DynamicBlockDataMap::TryGetTile(3, 0, count);
    EXPECT_EQ(count, 254);
}

TEST_F(ExploreMap, TilesOutsideTheGridAreRefusedWithALogLineAndArraysGoOn) {
    DynamicBlockDataMap::Init(2, 2);
    TriggerIDMap::Init(2, 2);
    struct Outside {
        int u, v;
    };
    // Each coordinate needs its own check. Flattened row by row in a 2 by 2 grid, (2, 0) would be
    // index 0 * 2 + 2 = 2, which is the valid tile (0, 1). The last pair would give 3 * 2^30,
    // which overflows a 32-bit int if the index is computed before the check.
    for (const Outside at : {Outside{-1, 0}, Outside{0, -1}, Outside{2, 0}, Outside{0, 2}, Outside{1 << 30, 1 << 30}}) {
        // Both start at 7 so that the zeros expected below can only come from the failed lookups,
        // which reset their output.
        std::uint8_t count = 7;
        std::uint16_t id = 7;
        EXPECT_FALSE(DynamicBlockDataMap::TryGetTile(at.u, at.v, count));
        EXPECT_EQ(count, 0);
        EXPECT_FALSE(DynamicBlockDataMap::Add(at.u, at.v));
        EXPECT_FALSE(DynamicBlockDataMap::Remove(at.u, at.v));
        EXPECT_FALSE(TriggerIDMap::TryGetTile(at.u, at.v, id));
        EXPECT_EQ(id, 0);
        EXPECT_FALSE(TriggerIDMap::Add(at.u, at.v, 3));
        EXPECT_FALSE(TriggerIDMap::Remove(at.u, at.v));
    }
    // Five positions times the Add and Remove of two grids. The lookups outside the grid do not
    // write this line, or the count would be higher.
    EXPECT_EQ(log.Count("Failed to Set TileData"), 5 * 4);

    // The outside tile stands in the middle, so (1, 1) being set shows that the loop carries on
    // after a refusal.
    const std::vector<TilePos> tiles{{0, 0}, {5, 5}, {1, 1}};
    EXPECT_TRUE(DynamicBlockDataMap::Add(&tiles)) << "true although one tile lies outside";
    EXPECT_TRUE(DynamicBlockDataMap::isBlocked(0, 0) && DynamicBlockDataMap::isBlocked(1, 1));
    EXPECT_FALSE(DynamicBlockDataMap::Add(nullptr));
    EXPECT_TRUE(TriggerIDMap::Add(&tiles, 42));
    EXPECT_TRUE(TriggerIDMap::HasTrigger(1, 1));

    // After Release the size is 0 by 0, so even (0, 0) counts as outside, and Add refuses it until
    // the next Init.
    DynamicBlockDataMap::Release();
    EXPECT_EQ(DynamicBlockDataMap::Width(), 0);
    EXPECT_FALSE(DynamicBlockDataMap::isBlocked(0, 0)) << "a released grid has no tiles";
    EXPECT_FALSE(DynamicBlockDataMap::Add(0, 0));
}

TEST_F(ExploreMap, ATriggerOverATriggerIsLoggedAndTakesTheTile) {
    TriggerIDMap::Init(3, 3);
    std::uint16_t id = 5;
    // Unlike the blocker grid, which returns true with a count of 0 for a free tile, this lookup
    // returns false when the tile holds no trigger. The id 0 therefore goes with an empty tile.
    EXPECT_FALSE(TriggerIDMap::TryGetTile(2, 2, id)) << "an empty tile inside the map";
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(TriggerIDMap::Add(2, 2, 17));
    // A tile holds one id: 18 replaces 17 and the call still succeeds, with the overlap only
    // logged.
    EXPECT_TRUE(TriggerIDMap::Add(TilePos{2, 2}, 18));
    EXPECT_EQ(log.Count("Trigger Overlap"), 1);
    EXPECT_TRUE(TriggerIDMap::TryGetTile(2, 2, id));
    EXPECT_EQ(id, 18);
    // Nothing is stacked, so one removal empties the tile and 17 does not come back.
    EXPECT_TRUE(TriggerIDMap::Remove(TilePos{2, 2}));
    EXPECT_FALSE(TriggerIDMap::HasTrigger(2, 2));
}

TEST_F(ExploreMap, AMapAssetBuildsItsTerrainBlockersAndTriggersFromLua) {
    scripts.Install({{"Assets/Maps/region7.asset", std::string(kMap)}});
    // The blocker grid must be initialised before the terrain is created, because that call marks
    // the walls in it. Tile (u, v) is entry v * width + u: (0, 1) is entry 3, dark and walkable,
    // hence explorable, while (0, 0) is not dark. The hole array is indexed by column first and
    // from 1, so holes[1][2] is tile (0, 1). The terrain and triggers are Lua globals so that a
    // later chunk can return them.
    scripts.Run(R"(
        local Explore = Explore
        local map = Ilvo.ResourceManager.Instance:LoadAsset("Assets/Maps/region7.asset",
                                                            Explore.RegionalMapClientScriptableObject)
        assert(map and map.width == 3 and #map.tiles == 6, "the asset loads with its tiles")
        Explore.RegionalMap.RawExploreMapData = map
        Explore.DynamicBlockDataMap.Init(map.width, map.height)
        Explore.TriggerIDMap.Init(map.width, map.height)
        terrain = Explore.TerrainData.CreateFromExploreMapScriptableObject(map)
        triggers = Explore.TriggerMapData.CreateFromExploreMapScriptableObject(map)

        local ok, tile = terrain:TryGetTile(1, 0)
        assert(ok and tile.isWalkable and tile.isDarkzone and tile.style == 2)
        assert(terrain:isExplorableTile(0, 1) and not terrain:isExplorableTile(0, 0))
        assert(not terrain:isExplorableTile(3, 0))
        local holes = terrain:ToHoleTileArray2D()
        assert(#holes == 3 and #holes[1] == 2 and holes[2][1] and holes[1][2] and not holes[3][2])

        for _, trigger in ipairs(triggers:GetAllTriggerTileData()) do
            assert(Explore.TriggerIDMap.Add(trigger.worldPos, trigger.entityId))
        end
        assert(Explore.TriggerIDMap.Add({Explore.TilePos(0, 0), Explore.TilePos(9, 9)}, 99))
        local found, id = Explore.TriggerIDMap.TryGetTile(2, 1)
        assert(found and id == 13)
        assert(not Explore.TriggerIDMap.HasTrigger(1, 0))
        local known, template = triggers:GetTriggerTileTemplateDataByID(501)
        assert(known and template.InteractType == 0)
        assert(not triggers:GetTriggerTileTemplateDataByID(502))
    )");
    std::vector<TilePos> blocked;
    for (int v = 0; v < 2; ++v) {
        for (int u = 0; u < 3; ++u) {
            if (DynamicBlockDataMap::isBlocked(u, v)) {
                blocked.push_back({u, v});
            }
        }
    }
    // 4 = 1 * 3 + 1, so the only unwalkable entry of the asset lands at u = 1, v = 1.
    EXPECT_THAT(blocked, ElementsAre(TilePos{1, 1})) << "tile index 4 is (1, 1)";
    // The list keeps the order of the asset. The shared pointer is a temporary, and const auto
    // holds the list as a value of its own beyond it.
    const auto triggers = scripts.Run<std::shared_ptr<TriggerMapData>>("return triggers")->GetAllTriggerTileData();
    ASSERT_EQ(triggers.size(), 3u);
    EXPECT_EQ(triggers[1].entityId, 12);
    EXPECT_EQ(triggers[1].tempId, 501u);
    // The parentheses are needed because the preprocessor does not group by braces and would split
    // the macro argument at the comma.
    EXPECT_EQ(triggers[1].worldPos, (TilePos{0, 1}));
    EXPECT_EQ(triggers[2].worldPos, (TilePos{2, 1}));
    EXPECT_EQ(log.Count("Failed to Set TileData"), 1) << "only (9, 9) lies outside";
}

TEST_F(ExploreMap, AnAssetWithTooFewTilesBuildsNoTerrainAndBlocksNothing) {
    RegionalMapClientScriptableObject map;
    map.width = 3;
    map.height = 2;
    // One tile short of 3 * 2 = 6.
    map.tiles.resize(5);
    // The grid exists here, so the free tile checked below is not merely the answer of a grid
    // without tiles.
    DynamicBlockDataMap::Init(3, 2);
    EXPECT_EQ(TerrainData::CreateFromExploreMapScriptableObject(&map), nullptr);
    EXPECT_EQ(log.Count("is 3x2 but has only 5 tiles"), 1);
    EXPECT_FALSE(DynamicBlockDataMap::isBlocked(0, 0));
    EXPECT_EQ(TerrainData::CreateFromExploreMapScriptableObject(nullptr), nullptr);
    EXPECT_EQ(TriggerMapData::CreateFromExploreMapScriptableObject(nullptr), nullptr);

    TerrainData terrain;
    // Three tiles for 2 * 2 = 4 places: Init keeps the terrain at its former, empty size and logs
    // the mismatch.
    terrain.Init(2, 2, std::vector<TileData>(3));
    EXPECT_EQ(terrain.Width(), 0) << "a wrong length is ignored";
    // Filled with values other than the defaults, to show that a failed lookup resets the tile.
    TileData tile{true, true, 4};
    EXPECT_FALSE(terrain.TryGetTile(0, 0, tile));
    EXPECT_EQ(tile, TileData{});
    EXPECT_EQ(terrain.GetBlendTileType(0, 0), e_TileDataBlendType::UNKNOWN);
    EXPECT_EQ(log.Count("TileData doesnt match"), 1);
}

TEST_F(ExploreMap, FogTilesAreSetByShortIndicesAndNeverPastTheEnd) {
    FogDataMap fog;
    fog.Init(2, 2, std::vector<bool>(4));
    // A short index is the tile's row-by-row index minus 32768, so the whole signed 16-bit range
    // covers indices 0 to 65535. Both ends are included: 0 to 2 sets three tiles.
    fog.SetTileRangeActive(0 - 32768, 2 - 32768);
    EXPECT_THAT(fog.GetAllTiles(), ElementsAre(1, 1, 1, 0)) << "(0, 0), (1, 0) and (0, 1)";
    fog.SetTileRangeActive(5, 4);
    EXPECT_EQ(log.Count("SetTileRangeActive Error,left(5) bigger than right(4)"), 1);
    // From index 3 to index 65535, in a map whose last index is 3. The range is cut short and
    // logged, yet the valid part is still set.
    fog.SetTileRangeActive(3 - 32768, 32767);
    EXPECT_THAT(fog.GetAllTiles(), ElementsAre(1, 1, 1, 1)) << "the range stops at the last tile";
    EXPECT_EQ(log.Count("lie past the last tile"), 1);
    fog.SetTileActive(1 - 32768, false);
    // Index 4 is one past the end and is refused, while the call before it clears index 1.
    fog.SetTileActive(4 - 32768, true);
    EXPECT_THAT(fog.GetAllTiles(), ElementsAre(1, 0, 1, 1));
    EXPECT_EQ(log.Count("lies outside the 2x2 map"), 1);
    // This setter takes plain coordinates without the offset; x = 2 lies outside a width of 2.
    fog.SetTile(2, 0, true);
    EXPECT_EQ(log.Count("Failed to Set TileData, x:2,y:0"), 1);
}

TEST_F(ExploreMap, AFogMapTakesItsSizeFromTheMapEditorsTable) {
    // The size comes from a Lua function looked up under g_game.datapool and called with the
    // template id. Row 31 gives 4 * 3 = 12 tiles, all inactive. A missing row (33) and a negative
    // size (32) both yield nil, each with its own log line.
    scripts.Run(R"(
        local rows = {[31] = {x = 4, y = 3}, [32] = {x = -1, y = 3}}
        g_game = {datapool = {e_map_editor_export = function(id) return rows[id] end}}
        fog = Explore.FogDataMap.CreateFromTemplateID(31)
        assert(fog.Width == 4 and fog.Height == 3 and #fog:GetAllTiles() == 12)
        for _, tile in ipairs(fog:GetAllTiles()) do assert(tile == false) end
        assert(Explore.FogDataMap.CreateFromTemplateID(33) == nil)
        assert(Explore.FogDataMap.CreateFromTemplateID(32) == nil)
    )");
    EXPECT_EQ(log.Count("Failed to load e_map_editor_export Data,TemplateID: 33"), 1);
    EXPECT_EQ(log.Count("negative size -1x3"), 1);
}

TEST_F(ExploreMap, TilePositionsHashInWrappingArithmeticAndTurnsComeInQuarters) {
    EXPECT_EQ((TilePos{1, 2}).GetHashCode(), 1 * 49157 + 2 * 98317);
    // The expected value is computed unsigned, since signed overflow is undefined. Each product
    // leaves 2^30 modulo 2^32, so the sum is 2^31, which becomes -2147483648 as a signed 32-bit
    // value.
    EXPECT_EQ((TilePos{1 << 30, 1 << 30}).GetHashCode(),
              static_cast<std::int32_t>((1u << 30) * 49157u + (1u << 30) * 98317u));
    EXPECT_EQ((TilePos{3, 4} + TilePos{1, -1}), (TilePos{4, 3}));
    // Equals must answer false for nil and for a number, not raise a script error.
    EXPECT_TRUE(scripts.Run<bool>(R"(
        local a = Explore.TilePos(3, 4)
        return a:Equals(Explore.TilePos(3, 4)) and not a:Equals(nil) and not a:Equals(7)
            and a - Explore.TilePos(3, 4) == Explore.TilePos.zero and a:isEqual(3, 4)
    )"));
    struct Turn {
        std::uint8_t rotate;
        std::array<float, 4> matrix;
    };
    // Values 0 to 3 are quarter turns. Larger ones are not reduced modulo 4: 200 would then give
    // the identity, but it gives the same matrix as 3.
    for (const Turn turn : {Turn{0, {1, 0, 0, 1}}, Turn{1, {0, 1, -1, 0}}, Turn{2, {-1, 0, 0, -1}},
                            Turn{3, {0, -1, 1, 0}}, Turn{200, {0, -1, 1, 0}}}) {
        // Converted to int for the failure message, because a std::uint8_t would be printed as a
        // character.
        EXPECT_EQ(TerrainData::RotateByteToMatrix2X2(turn.rotate), turn.matrix) << int{turn.rotate};
    }
}

TEST_F(ExploreMap, DebugMarkersStandOnEveryOccupiedTileUntilHidden) {
    // Asking for markers before Init is not remembered, so DebugShow has to be called again once
    // the grid exists.
    DynamicBlockDataMap::DebugShow(true);
    EXPECT_FALSE(DynamicBlockDataMap::isShowDebug()) << "nothing to show without a grid";
    DynamicBlockDataMap::Init(4, 3);
    DynamicBlockDataMap::Add(3, 2);
    DynamicBlockDataMap::Add(0, 1);
    DynamicBlockDataMap::DebugShow(true);
    const auto blocks = Engine::SceneObject::Find("Debug DynamicBlockDataMap/Blocks");
    ASSERT_TRUE(blocks);
    std::vector<Engine::Vector3> at;
    for (const Engine::Transform* marker : blocks->GetTransform()->Children()) {
        at.push_back(marker->Position());
    }
    // A tile (x, y) is marked at (x, 0, y), on the ground plane. The markers do not follow the
    // order of the Add calls, which placed (3, 2) first.
    EXPECT_THAT(at, ElementsAre(Engine::Vector3{0, 0, 1}, Engine::Vector3{3, 0, 2})) << "column by column";

    TriggerIDMap::Init(4, 3);
    TriggerIDMap::Add(2, 2, 8);
    TriggerIDMap::DebugShow(true);
    const auto markers = Engine::SceneObject::Find("Debug TriggerIDMap/Triggers");
    ASSERT_TRUE(markers);
    EXPECT_EQ(markers->GetTransform()->ChildCount(), 1);

    DynamicBlockDataMap::DebugShow(false);
    EXPECT_FALSE(DynamicBlockDataMap::isShowDebug());
    EXPECT_EQ(log.Count("is missing"), 0);
}

TEST_F(ExploreMap, ARestartBeginsWithoutTheLastRunsGridsMarkersOrMap) {
    DynamicBlockDataMap::Init(4, 3);
    DynamicBlockDataMap::Add(1, 1);
    DynamicBlockDataMap::DebugShow(true);
    TriggerIDMap::Init(4, 3);
    TriggerIDMap::Add(2, 2, 8);
    TriggerIDMap::DebugShow(true);
    // The accessor returns a reference to the shared map, so assigning through it puts a map in
    // place for the shutdown to drop.
    RegionalMap::RawExploreMapData() = Engine::Create<RegionalMapClientScriptableObject>();
    // Shutdown has to reset the static grids, their debug flags and the map, since none of them
    // would go away with an object's lifetime.
    Engine::Application::Shutdown();

    EXPECT_EQ(DynamicBlockDataMap::Width(), 0);
    EXPECT_EQ(TriggerIDMap::Height(), 0);
    EXPECT_FALSE(DynamicBlockDataMap::isShowDebug());
    EXPECT_FALSE(TriggerIDMap::isShowDebug());
    EXPECT_FALSE(RegionalMap::RawExploreMapData());
    DynamicBlockDataMap::Init(4, 3);
    DynamicBlockDataMap::Add(3, 0);
    DynamicBlockDataMap::DebugShow(true);
    const auto blocks = Engine::SceneObject::Find("Debug DynamicBlockDataMap/Blocks");
    ASSERT_TRUE(blocks) << "the markers of the new run are shown";
    // One marker, for (3, 0) alone: the blocker at (1, 1) from before the shutdown has left
    // neither a count nor a marker.
    EXPECT_EQ(blocks->GetTransform()->ChildCount(), 1);
}

TEST_F(ExploreMap, ATriggersAreasAreItsTemplatesOffsetsMovedOntoItsTile) {
    const TriggerTileData chest(4, 3001, {5, 2}, 0);
    TriggerTileTemplateData kind = TriggerTileTemplateData::CreateFromTemplateID(3001);
    // Without offsets the result is no value at all, not an empty list, so callers must test it
    // before use.
    EXPECT_EQ(TriggerTileData::GetBlockArea(chest, kind), std::nullopt) << "a template that blocks nothing";
    kind.BlockArea = {{0, 0}, {1, 0}};
    kind.InteractArea = {{0, -1}};
    kind.InteractType = 6;
    // Each offset is added to the trigger's position: (5, 2) + (1, 0) = (6, 2), and below (5, 2) +
    // (0, -1) = (5, 1).
    EXPECT_THAT(*TriggerTileData::GetBlockArea(chest, kind), ElementsAre(TilePos{5, 2}, TilePos{6, 2}));
    EXPECT_THAT(*TriggerTileData::GetTriggerArea(chest, kind), ElementsAre(TilePos{5, 1}));
    // The type is read from the template, 6, and not from the trigger, which was built with 0.
    EXPECT_EQ(TriggerTileData::GetTriggerType(kind), 6);
}

TEST_F(ExploreMap, ScriptsPlaceATriggerMadeWithItsConstructor) {
    // A plain Lua table with the two area fields is accepted in place of a template object. The
    // block area is (4, 2) + (1, 0) = (5, 2), and the empty interact area reaches the script as
    // nil.
    scripts.Run(R"(
        local chest = Explore.TriggerTileData(11, 500, Explore.TilePos(4, 2), 6)
        assert(chest.entityId == 11 and chest.tempId == 500 and chest.worldPos.x == 4 and chest.triggerType == 6)
        local kind = {BlockArea = {Explore.TilePos(1, 0)}, InteractArea = {}}
        local blocked = Explore.TriggerTileData.GetBlockArea(chest, kind)
        assert(#blocked == 1 and blocked[1].x == 5 and blocked[1].y == 2)
        assert(Explore.TriggerTileData.GetTriggerArea(chest, kind) == nil)
    )");
}

TEST_F(ExploreMap, TheSamplesIsleIsSizedByItsEditorRowAndItsWallsAreBlocked) {
    scripts.Install({{"Assets/Explore/varn.asset", Base::ReadBytes(SAMPLE_FOLDER "/Assets/Explore/varn.asset")}});
    // The data file is run as a chunk and its returned table becomes the global rows, which the
    // next script needs for both the asset path and the size.
    scripts.Set("rows", scripts.Run<Base::Value>(Base::ReadBytes(SAMPLE_FOLDER "/lua/data/map_editor.lua")));
    // Terrain takes its size from the asset and fog from the editor row, so comparing the two
    // shows that the sample's files agree.
    scripts.Run(R"(
        g_game = {datapool = {e_map_editor_export = function(id) return rows[id] end}}
        local row = rows[101]
        local map = Ilvo.ResourceManager.Instance:LoadAsset(row.asset, Explore.RegionalMapClientScriptableObject)
        assert(map and map.mapId == 101 and #map.tiles == row.x * row.y and #map.triggers == 3)
        Explore.DynamicBlockDataMap.Init(map.width, map.height)
        local terrain = Explore.TerrainData.CreateFromExploreMapScriptableObject(map)
        local fog = Explore.FogDataMap.CreateFromTemplateID(map.mapId)
        assert(fog.Width == terrain.Width and fog.Height == terrain.Height)
        assert(Explore.DynamicBlockDataMap.isBlocked(4, 3) and Explore.DynamicBlockDataMap.isBlocked(1, 6))
        assert(not Explore.DynamicBlockDataMap.isBlocked(0, 0))
        assert(terrain:isExplorableTile(6, 0) and not terrain:isExplorableTile(5, 0), "the east is dark")
    )");
}

}  // namespace
}  // namespace Explore
