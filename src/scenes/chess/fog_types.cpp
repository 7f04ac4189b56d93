/*
 * Declares the fog of war to scripts: pooled revealers, the core with its buffers and state, the
 * fog with its texture holder, and the tile map that reveals for good. Lambdas stand where the
 * script's signature differs from the C++ one, chiefly to turn two ints into a tile position and
 * back. RegisterFogTypes runs the four steps in order, so a type is mostly declared before another
 * one's methods return it.
 */
#include <optional>
#include <tuple>

#include "base/convert.h"
#include "base/type_registry.h"
#include "engine/graphics/texture.h"
#include "engine/maths/finite.h"
#include "engine/scene/scene_object.h"
#include "scenes/chess/checker_board.h"
#include "scenes/chess/chess_fog.h"

namespace Torvik::Experimental::Chess {
namespace {

// The pooled base is declared ahead of the revealer, which names it as its parent and inherits
// Release and usingSeq from it.
void RegisterRevealers(Base::TypeRegistry& types) {
    types.Class<PooledClassObject>("Torvik.Experimental.Chess.PooledClassObject")
        .Doc("A plain object that a pool hands out and takes back.")
        .Method("Release", &PooledClassObject::Release)
        .DocMember("Back to the pool that handed it out; once for each time it was handed out.")
        .ReadOnly("usingSeq", [](const PooledClassObject& self) { return self.usingSeq; })
        .DocMember("The request number while in use, 0 while pooled.");

    using Revealer = BaseFogRevealer;
    // No constructor is declared: a script gets a revealer from Get or from a fog's AddRevealer,
    // so that it comes out of the pool. Away from the fog's edges, radius 0 covers the revealer's
    // own tile and radius 2 covers 5 × 5 = 25 tiles.
    types.Class<Revealer, PooledClassObject>("Torvik.Experimental.Chess.BaseFogRevealer")
        .Doc("A tile of the chess board's fog of war that makes the tiles around it visible, up to its radius.")
        .Static("Get", &Revealer::Get)
        .DocMember("A revealer from the pool: radius 0, invalid, at (0, 0).")
        .Method("IsValid", &Revealer::IsValid)
        .Method("GetPosition",
                [](const Revealer& self) {
                    // Split into a tuple, so that a script receives two plain numbers and no
                    // position type has to be declared.
                    const FogPosition at = self.GetPosition();
                    return std::tuple(at.x, at.y);
                })
        .DocMember("The tile, as x and y.")
        .Method("GetRadius", &Revealer::GetRadius)
        .Method("SetPosition",
                [](Revealer& self, int x, int y) {
                    self.SetPosition({x, y});
                })
        .Names({"x", "y"})
        .Method("SetRadius", &Revealer::SetRadius)
        .Names({"radius"})
        .DocMember("It reveals the square of side 2 × radius + 1 around its tile; a negative radius reveals nothing.")
        .Method("SetValid", &Revealer::SetValid)
        .Names({"valid"})
        .DocMember("False ends it: the fog's next tick gives it back to the pool.");
}

// Scripts can read the core's state, sizes and times, but updateFrequency is the one value they
// can set here. AddRevealer and RemoveRevealer are static because the lists belong to no single
// fog; their Nullable parameter lets a script pass nil.
void RegisterCore(Base::TypeRegistry& types) {
    using Core = ChessFogCore;
    using enum Core::State;
    // The `using enum` above lets the bare enumerator names stand in the table; the strings beside
    // them are the names that scripts see.
    types
        .Enum<Core::State>("Torvik.Experimental.Chess.ChessFogCore.State",
                           {{"Blending", Blending}, {"NeedUpdate", NeedUpdate}, {"UpdateTexture", UpdateTexture}})
        .Doc("Who holds a fog's buffers: the main thread between updates, the worker during one, and the main thread "
             "again while a finished picture waits to be uploaded.");
    types.Class<Core>("Torvik.Experimental.Chess.ChessFogCore")
        .Doc("The buffers, the worker thread and the texture of a fog of war: which tiles are visible and explored.")
        .Method("IsVisible",
                [](const Core& self, int x, int y) {
                    // A tile outside is moved to the edge, not refused: on a fog of 20 × 10 tiles,
                    // (25, -3) gets the answer of tile (19, 0).
                    return self.IsVisible({x, y});
                })
        .Names({"x", "y"})
        .DocMember("Whether the tile is visible now; outside the fog, the nearest edge tile answers. False once the "
                   "fog is released.")
        .Method("IsExplored",
                [](const Core& self, int x, int y) {
                    return self.IsExplored({x, y});
                })
        .Names({"x", "y"})
        .DocMember("Whether the tile has been seen, one update behind IsVisible.")
        .Method("RenderImmediately", &Core::RenderImmediately)
        .DocMember("Works the fog out now, on the main thread, and uploads it.")
        .Static("AddRevealer", [](const Base::Nullable<BaseFogRevealer>& rev) { Core::AddRevealer(rev); })
        .Names({"rev"})
        .DocMember("Adds a revealer to the lists that every fog shares, from the next update until the fog's release. "
                   "ChessFog:AddRevealer also ends it when it turns invalid. Nil is ignored.")
        .Static("RemoveRevealer", [](const Base::Nullable<BaseFogRevealer>& rev) { Core::RemoveRevealer(rev); })
        .Names({"rev"})
        .ReadOnly("elapsed", &Core::elapsed)
        .DocMember("The worker's time for its last update, in seconds.")
        .ReadOnly("mState", &Core::state)
        .Property(
            "updateFrequency", [](const Core& self) { return self.updateFrequency; },
            [](Core& self, float seconds) {
                // Checked before the assignment, so a refused value leaves the old period in
                // place. Ordered comparisons with NaN are false, so a timer compared with such a
                // period would not come due.
                Engine::RequireFinite("ChessFogCore.updateFrequency", seconds);
                self.updateFrequency = seconds;
            })
        .DocMember("Seconds of game time between updates.")
        .ReadOnly("textureBlendTime", [](const Core& self) { return self.textureBlendTime; })
        .DocMember("Seconds over which a new picture blends in.")
        .ReadOnly("m_sizeX", &Core::sizeX)
        .ReadOnly("m_sizeY", &Core::sizeY);
}

// Both Init overloads make the same fog, as the second hands info.X and info.Y to the first.
// Questions about tiles go through m_core, which a script has to test for nil outside the span
// from Init to Release. The map's RevealRawSet takes a pointer, the core comes back as a Nullable,
// and both thus have a form for nil.
void RegisterFog(Base::TypeRegistry& types) {
    types.Class<ChessFog>("Torvik.Experimental.Chess.ChessFog")
        .Doc("The chess board's fog of war: revealers make tiles visible, and tiles once seen stay explored. It is "
             "worked out on a thread of its own and shown through a texture on the board.")
        .Method("Init", &ChessFog::Init)
        .Names({"x", "y"})
        .DocMember("A fog of x × y tiles, all unseen; a fog made already is released first.")
        .Method("Init", [](ChessFog& self, const CheckerBoardCreateInfo& info) { self.Init(info.X, info.Y); })
        .Names({"info"})
        .DocMember("A fog of the board's size.")
        .Method("Tick", &ChessFog::Tick)
        .Names({"deltaTime"})
        .Method("AddRevealer",
                [](ChessFog& self, int x, int y, int radius) {
                    // The result is the handle with which the script ends the reveal. After
                    // SetValid(false) it should be dropped: the next tick returns the object to
                    // the pool, and a later Get may hand the same object to another user.
                    return self.AddRevealer({x, y}, radius);
                })
        .Names({"x", "y", "radius"})
        .DocMember("A valid revealer on tile (x, y); end it with SetValid(false).")
        .Method("AddDynamicReveal", &ChessFog::AddDynamicReveal)
        .Names({"x", "y"})
        .Method("AddDynamicRevealByIndexPosArray",
                [](ChessFog& self, int width, const std::optional<std::vector<std::int16_t>>& idxPosArray) {
                    // Nil arrives as an empty optional and is skipped here; an empty list still
                    // reaches the call. For a short index, take tile (3, 2) of a map 20 tiles
                    // wide: its index is 3 + 2 × 20 = 43, passed as 43 − 32768 = −32725. The
                    // offset lets a signed 16-bit number cover the indices 0 to 65535.
                    if (idxPosArray) {
                        self.AddDynamicRevealByIndexPosArray(width, *idxPosArray);
                    }
                })
        .Names({"width", "idxPosArray"})
        .DocMember("A revealer on the tile of each short index (tile index − 32768) of a map `width` tiles wide; nil "
                   "adds none.")
        .Method("RevealRawSet", [](ChessFog& self, const FogMapData* map) { self.RevealRawSet(map); })
        .Names({"staticFogData"})
        .DocMember("A revealer on every true tile of the map, shown at once.")
        .Method("ApplyCoreRenderImmediately", &ChessFog::ApplyCoreRenderImmediately)
        .DocMember("Works the fog out now and shows it unblended.")
        .Method("GetFogTexture", &ChessFog::GetFogTexture)
        .DocMember("Nil until the fog is first shown.")
        .Method("Release", &ChessFog::Release)
        .ReadOnly("m_core", [](const ChessFog& self) { return Base::Nullable<ChessFogCore>(self.sharedCore()); })
        .DocMember("Its core, which tells which tiles are visible and explored; nil before Init and after Release.")
        .ReadOnly("Root", &ChessFog::Root)
        .DocMember("The scene object \"ChessFog\", which holds the texture holder.");

    // A component, because it sits on the scene object that ChessFog gives out as Root.
    types.Class<ChessFogTextureHolder, Engine::Component>("Torvik.Experimental.Chess.ChessFogTextureHolder")
        .Doc("Puts the fog's texture on the chess board's material every frame, as \"_ChessFogTexture\".")
        .Field("fogtexture", &ChessFogTextureHolder::fogtexture);
}

// A script makes an empty map, fills it with Init and hands it to ChessFog's RevealRawSet. A map
// of 20 × 10 takes a list of exactly 200 booleans, in which tile (3, 2) is element 43, counted
// from 0.
void RegisterFogMap(Base::TypeRegistry& types) {
    using Map = FogMapData;
    types.Class<Map>("Torvik.Experimental.Chess.FogMapData")
        .Doc("Tiles of the chess board to reveal for good, row by row.")
        .Constructor<>()
        .Method("Init", [](Map& self, int width, int height,
                           const std::vector<bool>& tiles) { self.Init(width, height, tiles); })
        .Names({"width", "height", "Tiles"})
        .DocMember("Takes the tiles (booleans, index x + y × width) only when there are width × height of them.")
        .Method("TryGetTile", &Map::TryGetTile)
        .Names({"u", "v"})
        .DocMember("Whether (u, v) lies in the map, and its tile.")
        .Method("GetAllTiles",
                [](const Map& self) {
                    // The map gives its tiles as bytes. Each non-zero one becomes true in a new
                    // list, so changing that list leaves the map as it was, and an empty map gives
                    // an empty list.
                    std::vector<bool> tiles;
                    for (const std::uint8_t tile : self.GetAllTiles()) {
                        tiles.push_back(tile != 0);
                    }
                    return tiles;
                })
        .DocMember("A copy of the tiles; change them with SetTile.")
        .Method("SetTile", &Map::SetTile)
        .Names({"u", "v", "value"})
        .Method("SetTileRangeActive", &Map::SetTileRangeActive)
        .Names({"left", "right"})
        .DocMember("Sets the tiles of the short indices left to right, both included.")
        .Method("SetTileActive", &Map::SetTileActive)
        .Names({"lastPosIdx", "active"})
        .Static("CreateFromTemplateID", &Map::CreateFromTemplateID)
        .Names({"mapTpId"})
        .DocMember("Nil: maps come from no template.")
        .ReadOnly("Width", &Map::Width)
        .ReadOnly("Height", &Map::Height);
}

}  // namespace

// The revealers and the core come before the fog, whose AddRevealer and m_core return them.
// FogMapData comes last, although the fog's RevealRawSet already names it.
void RegisterFogTypes(Base::TypeRegistry& types) {
    RegisterRevealers(types);
    RegisterCore(types);
    RegisterFog(types);
    RegisterFogMap(types);
}

}  // namespace Torvik::Experimental::Chess
