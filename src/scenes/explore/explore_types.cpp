/*
 * Binds the exploration map types to the script type registry: each helper opens type builders and
 * chains constructors, fields, methods and doc texts onto them, and RegisterExploreTypes runs the
 * helpers in turn. The strings are the names that scripts use, and the pointers or lambdas beside
 * them are the C++ code that answers. The blocker grid and the trigger grid get their common
 * members from one template, and list arguments pass through an adapter that turns an absent list
 * into a null pointer. The registration keeps no state of its own. The grids, however, are static
 * and shared, and building a terrain from an asset writes into the blocker grid, so that grid has
 * to exist first.
 */
#include "scenes/explore/explore_types.h"

#include <optional>
#include <tuple>
#include <vector>

#include "base/convert.h"
#include "base/type_registry.h"
#include "engine/assets/importer.h"
#include "scenes/explore/explore_grids.h"
#include "scenes/explore/explore_map.h"

namespace Explore {
namespace {

using Tiles = std::optional<std::vector<TilePos>>;

/// The array forms of the grids' `Add` and `Remove`: nil is no array.
template <class Result, class... Rest, class Function>
auto ForArray(Function function) {
    // The pointer refers to the vector inside the caller's optional, so it holds only for the
    // length of the call and `function` must not keep it. An empty list is not nil: it arrives as
    // a pointer to a vector of no tiles, while nil arrives as nullptr. `Rest` cannot be deduced
    // from the argument, so callers spell it out, as in ForArray<bool, std::uint16_t> for an id
    // after the list.
    return
        [function](const Tiles& tiles, Rest... rest) -> Result { return function(tiles ? &*tiles : nullptr, rest...); };
}

// In these chains Names and DocMember come after the member that they describe. A new member must
// therefore go in front of a whole group or behind it, never between a member and its texts.
void RegisterTiles(Base::TypeRegistry& types) {
    // Equals accepts a value of whatever type, so it wraps `self` as a Base::Value and compares
    // the two wrapped values instead of unpacking the other one; isEqual is the typed form, which
    // takes the coordinates. By the formula in the doc text, tile (2, 3) hashes to 98314 + 294951
    // = 393265. The operators go through lambdas, which give the registry one plain callable each,
    // however the C++ operators are declared.
    types.Small<TilePos>("Explore.TilePos")
        .Doc("A tile of an exploration map: x along world x, y along world z.")
        .Constructor<std::int32_t, std::int32_t>({0, 0})
        .Names({"x", "y"})
        .Field("x", &TilePos::x)
        .Field("y", &TilePos::y)
        .Constant("zero", TilePos::zero)
        .Method("isEqual", &TilePos::isEqual)
        .Names({"x", "y"})
        .Method("Equals", [](const TilePos& self, const Base::Value& other) { return Base::ToValue(self) == other; })
        .DocMember("Whether the other value is a TilePos on the same tile.")
        .Method("GetHashCode", &TilePos::GetHashCode)
        .DocMember("x × 49157 + y × 98317, wrapping in 32 bits.")
        .Operator("==", [](TilePos a, TilePos b) { return a == b; })
        .Operator("+", [](TilePos a, TilePos b) { return a + b; })
        .Operator("-", [](TilePos a, TilePos b) { return a - b; });
    // The constructor takes no arguments, so a script makes a tile first and then sets its three
    // fields.
    types.Small<TileData>("Explore.TileData")
        .Doc("One tile of a map's terrain: walkable, in the dark zone (yet to be explored), and its style.")
        .Constructor()
        .Field("isWalkable", &TileData::isWalkable)
        .Field("isDarkzone", &TileData::isDarkzone)
        .Field("style", &TileData::style)
        .Operator("==", [](const TileData& a, const TileData& b) { return a == b; });
    // Each script name is paired with its enumerator by hand, so a new enumerator stays unknown to
    // scripts until it gets a pair here. The values come from the enumerators themselves, and the
    // order of the pairs does not set them.
    types
        .Enum<e_TileDataBlendType>("Explore.e_TileDataBlendType", {{"NONE_BASE", e_TileDataBlendType::NONE_BASE},
                                                                   {"NONE_UPPER", e_TileDataBlendType::NONE_UPPER},
                                                                   {"BLEND", e_TileDataBlendType::BLEND},
                                                                   {"UNKNOWN", e_TileDataBlendType::UNKNOWN}})
        .Doc("How a terrain tile blends with its neighbours.");
}

/// What the two grids have in common: their size, their removals and their debug markers.
template <class Grid>
void AddGridMembers(Base::TypeBuilder<Base::Object>& grid, std::string_view removal, std::string_view markers) {
    // A bare &Grid::Remove would be ambiguous between the overloads, so Select picks one by its
    // signature. The list form needs ForArray because the C++ function takes a pointer that may be
    // null. Scripts see all three under the one name Remove. The members are looked up when the
    // template is instantiated, so a grid that lacks one of them fails to compile.
    grid.Static("Release", &Grid::Release)
        .DocMember("No grid; the debug markers stay.")
        .Static("Remove", Base::Select<bool(std::int32_t, std::int32_t)>(&Grid::Remove))
        .Names({"u", "v"})
        .Static("Remove", Base::Select<bool(TilePos)>(&Grid::Remove))
        .Names({"tile"})
        .Static("Remove", ForArray<bool>([](const std::vector<TilePos>* tiles) { return Grid::Remove(tiles); }))
        .Names({"tiles"})
        .DocMember(removal)
        .Static("DebugShow", &Grid::DebugShow)
        .Names({"show"})
        .DocMember(markers)
        .StaticProperty("m_Width", &Grid::Width)
        .StaticProperty("m_Height", &Grid::Height)
        .StaticProperty("m_isShowDebug", &Grid::isShowDebug);
}

// The grid keeps a count per tile, not a flag, so blockers may overlap: after two calls of Add and
// one of Remove on tile (3, 4) the count is 1 and the tile is still blocked. Each Add therefore
// needs its own Remove.
void RegisterBlocks(Base::TypeRegistry& types) {
    using Self = DynamicBlockDataMap;
    // Held in a variable because AddGridMembers takes the builder by reference and goes on adding
    // to the same namespace.
    auto grid = types.Namespace("Explore.DynamicBlockDataMap");
    grid.Doc("How many blockers cover each tile of the map being explored; one grid for the whole game.")
        .Static("Init", &Self::Init)
        .Names({"width", "height"})
        .DocMember("A grid of width × height tiles, none blocked.")
        .Static("TryGetTile", &Self::TryGetTile)
        .Names({"u", "v"})
        .DocMember("Whether (u, v) lies in the map, and how many blockers cover it.")
        .Static("isBlocked", &Self::isBlocked)
        .Names({"u", "v"})
        .Static("Add", Base::Select<bool(std::int32_t, std::int32_t)>(&Self::Add))
        .Names({"u", "v"})
        .Static("Add", Base::Select<bool(TilePos)>(&Self::Add))
        .Names({"tile"})
        .Static("Add", ForArray<bool>([](const std::vector<TilePos>* tiles) { return Self::Add(tiles); }))
        .Names({"tiles"})
        .DocMember("One more blocker on the tile (at most 255), false outside the map; a list adds each of its tiles "
                   "and is true even when some lie outside, false for nil.");
    // Only these two texts differ from the trigger grid's call; a member added to the template
    // appears in both grids.
    AddGridMembers<Self>(grid, "One blocker fewer on the tile (not below 0), false outside the map; a list as for Add.",
                         "A marker on every blocked tile, under the object \"Debug DynamicBlockDataMap\".");
}

// Unlike the blocker count, a tile here holds a single id, so nothing stacks: Add with 7 and then
// with 9 on one tile leaves 9, and one Remove leaves 0, not 7.
void RegisterTriggers(Base::TypeRegistry& types) {
    using Self = TriggerIDMap;
    auto grid = types.Namespace("Explore.TriggerIDMap");
    // Id 0 stands for an empty tile, so usable ids run from 1 to 65535. TryGetTile is false for an
    // empty tile inside the map as well, whereas the blocker grid's function of that name is false
    // only outside it.
    grid.Doc("The trigger on each tile of the map being explored, 0 for none; one grid for the whole game.")
        .Static("Init", &Self::Init)
        .Names({"width", "height"})
        .DocMember("A grid of width × height tiles without triggers.")
        .Static("TryGetTile", &Self::TryGetTile)
        .Names({"u", "v"})
        .DocMember("Whether (u, v) lies in the map and holds a trigger, and its id (else 0).")
        .Static("HasTrigger", &Self::HasTrigger)
        .Names({"u", "v"})
        .Static("Add", Base::Select<bool(std::int32_t, std::int32_t, std::uint16_t)>(&Self::Add))
        .Names({"u", "v", "TriggerID"})
        .Static("Add", Base::Select<bool(TilePos, std::uint16_t)>(&Self::Add))
        .Names({"tile", "TriggerID"})
        .Static("Add", ForArray<bool, std::uint16_t>(
                           [](const std::vector<TilePos>* tiles, std::uint16_t id) { return Self::Add(tiles, id); }))
        .Names({"tiles", "TriggerID"})
        .DocMember("Puts the trigger on the tile, over one that is there (logged as an overlap), false outside the "
                   "map; a list puts it on each of its tiles and is true even when some lie outside, false for nil.");
    AddGridMembers<Self>(grid, "Clears the tile, false outside the map; a list clears each of its tiles.",
                         "A marker on every tile with a trigger, under the object \"Debug TriggerIDMap\".");
}

void RegisterFogMap(Base::TypeRegistry& types) {
    using Map = FogDataMap;
    // The second template argument names the base class, and only the constructor and the factory
    // are added here. The factory can give nil, so scripts have to test its result before they use
    // the map.
    types.Class<Map, Torvik::Experimental::Chess::FogMapData>("Explore.FogDataMap")
        .Doc("Which tiles of an exploration map have been revealed, row by row.")
        .Constructor<>()
        .Static("CreateFromTemplateID", &Map::CreateFromTemplateID)
        .Names({"mapTpId"})
        .DocMember("A map of the size in that row of the table \"e_map_editor_export\" (\"x\", \"y\"), or nil.");
}

void RegisterMapAsset(Base::TypeRegistry& types) {
    // This is the stored form of a tile, apart from the TileData of a running map: the fields here
    // are `walkable` and `darkzone`, there `isWalkable` and `isDarkzone`.
    types.Record<RegionalTileClientScriptableObject>("Explore.RegionalTileClientScriptableObject")
        .Doc("A tile of a map asset.")
        .Field("walkable", &RegionalTileClientScriptableObject::walkable)
        .Field("style", &RegionalTileClientScriptableObject::style)
        .Field("darkzone", &RegionalTileClientScriptableObject::darkzone);
    // The position is two separate numbers here, while TriggerTileData holds it as one TilePos.
    types.Record<RegionalTriggerClientScriptableObject>("Explore.RegionalTriggerClientScriptableObject")
        .Doc("A trigger of a map asset: an entity of a template on tile (x, y).")
        .Field("entityId", &RegionalTriggerClientScriptableObject::entityId)
        .Field("tempId", &RegionalTriggerClientScriptableObject::tempId)
        .Field("x", &RegionalTriggerClientScriptableObject::x)
        .Field("y", &RegionalTriggerClientScriptableObject::y);
    using Asset = RegionalMapClientScriptableObject;
    // The fields are set one by one, and nothing in this declaration ties the length of `tiles` to
    // width × height. That is checked when a terrain is made from the asset.
    types.Class<Asset, Engine::EngineObject>("Explore.RegionalMapClientScriptableObject")
        .Doc("An exploration map asset (\".asset\"): its size, width × height tiles row by row, and its triggers.")
        .Constructor()
        .Field("mapId", &Asset::mapId)
        .Field("width", &Asset::width)
        .Field("height", &Asset::height)
        .Field("tiles", &Asset::tiles)
        .Field("triggers", &Asset::triggers);
    // RawExploreMapData() returns a reference to the current handle. The getter lambda's deduced
    // return type drops the reference, so a script receives a copy of the handle, and the setter
    // assigns through it. Setting the property only swaps the handle; it builds no terrain and
    // leaves both grids alone.
    types.Namespace("Explore.RegionalMap")
        .Doc("The map being explored. Maps are not loaded through here: load the asset through the resource manager.")
        .Static("LoadMap", &RegionalMap::LoadMap)
        .Names({"mapID"})
        .DocMember("Forgets the current map and loads nothing; true.")
        .Static("CloseMap", &RegionalMap::CloseMap)
        .StaticProperty(
            "RawExploreMapData", [] { return RegionalMap::RawExploreMapData(); },
            [](Engine::Handle<Asset> map) { RegionalMap::RawExploreMapData() = map; })
        .DocMember("The current map asset.");
}

void RegisterTerrain(Base::TypeRegistry& types) {
    using Self = TerrainData;
    // With a width of 10, tile (3, 2) has index 3 + 2 × 10 = 23. The order for a new map is
    // DynamicBlockDataMap.Init with the map's size, then CreateFromExploreMapScriptableObject.
    // Making the terrain twice on the same grid would count each unwalkable tile twice, and one
    // Remove would no longer free it.
    types.Class<Self>("Explore.TerrainData")
        .Doc("The terrain of an exploration map: a TileData for each tile.")
        .Constructor<>()
        .Method("Init", &Self::Init)
        .Names({"width", "height", "Tiles"})
        .DocMember("Takes the tiles (index u + v × width) only when there are width × height of them.")
        .Method("TryGetTile", &Self::TryGetTile)
        .Names({"u", "v"})
        .DocMember("Whether (u, v) lies in the map, and its tile (all false and 0 outside).")
        .Method("SetTile", &Self::SetTile)
        .Names({"u", "v", "value"})
        .Method("GetBlendTileType", &Self::GetBlendTileType)
        .Names({"u", "v"})
        .Method("GetBaseAssetName", &Self::GetBaseAssetName)
        .Names({"u", "v"})
        .DocMember("Nil: no tile names a base asset.")
        .Method("isExplorableTile", &Self::isExplorableTile)
        .Names({"u", "v"})
        .DocMember("Whether the tile lies in the map and in its dark zone.")
        .Method("ToHoleTileArray2D", &Self::ToHoleTileArray2D)
        .DocMember("The dark zone as [u][v], counted from 1 in Lua.")
        .Static("RotateByteToMatrix2X2",
                [](std::uint8_t rotate) {
                    // A script gets four separate results instead of an array. Byte 0 gives 1, 0,
                    // 0, 1 and byte 2, a half turn, gives -1, 0, 0, -1.
                    const auto m = Self::RotateByteToMatrix2X2(rotate);
                    // The tuple deduces plain values, so it holds copies and does not refer to the
                    // local `m` after the return.
                    return std::tuple(m[0], m[1], m[2], m[3]);
                })
        .Names({"Rotate"})
        .DocMember("m00, m01, m10, m11 of a turn by 0 to 3 quarters; any other byte turns by three.")
        .Static("CreateFromExploreMapScriptableObject", &Self::CreateFromExploreMapScriptableObject)
        .Names({"obj"})
        .DocMember("The terrain of a map asset; each unwalkable tile gets a blocker in DynamicBlockDataMap, which "
                   "must be made first. Nil for an asset with fewer tiles than its size.")
        .ReadOnly("Width", &Self::Width)
        .ReadOnly("Height", &Self::Height);
}

void RegisterTriggerData(Base::TypeRegistry& types) {
    using Template = TriggerTileTemplateData;
    // Offsets are relative to the trigger's own tile, so one template serves every trigger of its
    // kind.
    types.Record<Template>("Explore.TriggerTileTemplateData")
        .Doc("A kind of trigger: name, picture, interaction, and the tiles it blocks and reacts on as offsets.")
        .Field("mapTriggerID", &Template::mapTriggerID)
        .Field("mapTriggerName", &Template::mapTriggerName)
        .Field("mapTriggerImage", &Template::mapTriggerImage)
        .Field("InteractType", &Template::InteractType)
        .Field("BlockArea", &Template::BlockArea)
        .Field("InteractArea", &Template::InteractArea)
        .Static("CreateFromTemplateID", &Template::CreateFromTemplateID)
        .Names({"tempId"})
        .DocMember("An all-default template: there is no source of templates.");
    using Trigger = TriggerTileData;
    // A trigger carries only the id of its template, so the area functions are static and take
    // both. The caller first fetches the template with GetTriggerTileTemplateDataByID, using the
    // trigger's `tempId`. With worldPos (5, 8), an offset of (1, 0) stands for tile (6, 8).
    types.Record<Trigger>("Explore.TriggerTileData")
        .Doc("A trigger placed on the map.")
        .Constructor<std::int32_t, std::uint32_t, TilePos, std::int32_t>()
        .Names({"entityId", "tempId", "worldPos", "triggerType"})
        .Field("entityId", &Trigger::entityId)
        .Field("tempId", &Trigger::tempId)
        .Field("worldPos", &Trigger::worldPos)
        .Field("triggerType", &Trigger::triggerType)
        .Static("GetBlockArea", &Trigger::GetBlockArea)
        .Names({"data", "tempdata"})
        .DocMember("The tiles that the trigger blocks, on the map; nil when its template blocks none.")
        .Static("GetTriggerArea", &Trigger::GetTriggerArea)
        .Names({"data", "tempdata"})
        .DocMember("The tiles on which it reacts, on the map; nil when its template names none.")
        .Static("GetTriggerType", &Trigger::GetTriggerType)
        .Names({"tempdata"});
    // No constructor is declared, so scripts obtain this type from its factory. Since
    // GetAllTriggerTileData hands out a copy, adding to or removing from that list does not change
    // the map's own.
    types.Class<TriggerMapData>("Explore.TriggerMapData")
        .Doc("The triggers of an exploration map in asset order, and the templates they use.")
        .Method("GetAllTriggerTileData", &TriggerMapData::GetAllTriggerTileData)
        .DocMember("A copy of the list.")
        .Method("GetTriggerTileTemplateDataByID", &TriggerMapData::GetTriggerTileTemplateDataByID)
        .Names({"ID"})
        .Static("CreateFromExploreMapScriptableObject", &TriggerMapData::CreateFromExploreMapScriptableObject)
        .Names({"obj"});
}

}  // namespace

// Types come before those that use them: TilePos and TileData before the grids and the terrain,
// and the map asset before the terrain and trigger data that are made from it. A new type belongs
// after the ones in its signatures.
void RegisterExploreTypes(Base::TypeRegistry& types) {
    RegisterTiles(types);
    RegisterBlocks(types);
    RegisterTriggers(types);
    RegisterFogMap(types);
    RegisterMapAsset(types);
    RegisterTerrain(types);
    RegisterTriggerData(types);
}

}  // namespace Explore
