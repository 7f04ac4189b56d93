/*
 * Tests a tile fog that lights a square around each revealer, remembers what was lit as explored,
 * and fades the result into a texture with the help of a worker thread. A revealer passes from the
 * fog into static lists, a render writes its square into the B and A channels, and a later blend
 * carries those into R and G. Ending a revealer takes two steps: it is marked invalid, then an
 * update drops it and returns it to its pool. Since lists and pools are static, what one test
 * leaves there can reach the next. The later tests cover the map data, the object pool and the Lua
 * bindings.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "base/type_registry.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "rendering/rendering_types.h"
#include "scenes/chess/chess_fog.h"
#include "scenes/chess/chess_system.h"
#include "scenes/scenes_types.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"

namespace Torvik::Experimental::Chess {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Width and height differ, so a mix-up of x and y changes which cells the expectations name. Cell
// (x, y) has index y * 4 + x, which makes (3, 2) the last one, 11.
constexpr int kWidth = 4;
constexpr int kHeight = 3;
constexpr std::uint8_t kOn = 255;

/// One channel of every cell of the texture buffer, row by row from y = 0.
std::vector<int> Channel(const ChessFogCore& core, int channel) {
    // The buffer holds four bytes a cell, so the 4 × 3 fog gives 48 bytes and 12 entries here.
    // `channel` must lie in 0 to 3; a larger one would read into the next cell and, at the last
    // cell, past the end.
    std::vector<int> cells;
    const auto buffer = core.textureBuffer();
    for (std::size_t cell = 0; cell * 4 < buffer.size(); ++cell) {
        cells.push_back(buffer[cell * 4 + channel]);
    }
    return cells;
}

// Keeps the order of the fog's own list, so tests can check the order of adding as well. Revealers
// queued straight into the core's static lists do not appear here.
std::vector<FogPosition> Positions(const ChessFog& fog) {
    std::vector<FogPosition> positions;
    for (const auto& revealer : fog.revealers()) {
        positions.push_back(revealer->GetPosition());
    }
    return positions;
}

/// A 4 × 3 fog, released after each test as the chess system does. Tests that read the buffers give revealers up
/// through `UpdateRevealers`, not `Tick`, so that the worker makes no update of its own between their renders.
class Fog : public testing::Test {
protected:
    Fog() { fog.Init(kWidth, kHeight); }
    ~Fog() override { fog.Release(); }

    // Dereferences the fog's pointer, which is null after `Release`, so a test may call this only
    // while the fog is initialised.
    ChessFogCore& core() { return *fog.core(); }

    ChessFog fog;
};

// Byte offsets within a cell. B and A are the work buffer, visible now and explored so far; R and
// G are the picture, which follows them by blending.
constexpr int B = 2;
constexpr int A = 3;
constexpr int R = 0;
constexpr int G = 1;

TEST_F(Fog, ARevealerLightsTheSquareAroundItInsideTheFogAndSeenTilesStayExplored) {
    // Radius 1 at (0, 0) spans -1 to 1 on both axes. Cut to the fog, that leaves x and y 0 to 1,
    // which are cells 0, 1, 4 and 5.
    const auto revealer = fog.AddRevealer({0, 0}, 1);
    fog.ApplyCoreRenderImmediately();
    const std::vector<int> square = {kOn, kOn, 0, 0, kOn, kOn, 0, 0, 0, 0, 0, 0};
    EXPECT_THAT(Channel(core(), B), ElementsAreArray(square));
    EXPECT_THAT(Channel(core(), A), ElementsAreArray(square));
    // True although R is still 0 here, so a lit B is enough for a tile to count as visible.
    EXPECT_TRUE(core().IsVisible({1, 1}));
    EXPECT_FALSE(core().IsVisible({2, 1}));
    EXPECT_TRUE(core().IsVisible({-5, -5})) << "outside the fog answers for the nearest edge tile";
    // (100, 100) is clamped to (3, 2), which is dark, while (-5, -5) above is clamped to the lit
    // (0, 0).
    EXPECT_FALSE(core().IsVisible({100, 100}));
    EXPECT_FALSE(core().IsExplored({0, 0})) << "the picture's explored state follows one update late";

    // The first render blended in nothing of the work buffer; the second shows it whole.
    EXPECT_THAT(Channel(core(), R), ElementsAreArray(std::vector<int>(12, 0)));
    fog.ApplyCoreRenderImmediately();
    EXPECT_THAT(Channel(core(), R), ElementsAreArray(square));
    EXPECT_THAT(Channel(core(), G), ElementsAreArray(square));
    EXPECT_TRUE(core().IsExplored({1, 0}));

    // Marking alone does not take the revealer out of the list; the update that follows does. B
    // then clears at the next render, while A keeps the square as explored.
    revealer->SetValid(false);
    fog.UpdateRevealers(16);
    EXPECT_TRUE(fog.revealers().empty());
    EXPECT_EQ(revealer->usingSeq, 0U) << "back in the pool";
    fog.ApplyCoreRenderImmediately();
    EXPECT_THAT(Channel(core(), B), ElementsAreArray(std::vector<int>(12, 0)));
    EXPECT_THAT(Channel(core(), A), ElementsAreArray(square));
    EXPECT_TRUE(core().IsVisible({0, 0})) << "the picture still fades out";
    // Each immediate render shows in R and G what B and A held before it. The render above still
    // copied the lit square into R; this one copies the cleared B, and visibility ends.
    fog.ApplyCoreRenderImmediately();
    EXPECT_FALSE(core().IsVisible({0, 0}));
    EXPECT_TRUE(core().IsExplored({0, 0}));

    const auto texture = fog.GetFogTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), Engine::Vector2(kWidth, kHeight));
    EXPECT_EQ(texture->filter, Engine::TextureFilter::Point);
    // The four colour parts are the cell's channels in order: R 0 and B 0 for not visible, G 1 and
    // A 1 for explored.
    EXPECT_EQ(texture->Pixel(1, 1), Engine::Color(0, 1, 0, 1)) << "explored, no longer visible";
    EXPECT_EQ(texture->Pixel(2, 1), Engine::Color(0, 0, 0, 0));
}

TEST_F(Fog, ASquareThatOverhangsTheFogLightsOnlyWhatLiesInside) {
    // `lit` is the whole expected B channel, twelve cells row by row.
    struct Case {
        FogPosition at;
        int radius;
        std::vector<int> lit;
    };
    const std::vector<int> none(12, 0);
    // The partly lit cases trace the clipping. (4, 1) with radius 1 spans x 3 to 5 and y 0 to 2,
    // so column 3 is lit in each row: cells 3, 7 and 11. (1, -1) spans x 0 to 2 and y -2 to 0,
    // which leaves cells 0 to 2. With the largest int as radius, an upper bound computed as x +
    // radius + 1 would already overflow.
    const std::vector<Case> cases = {
        {{10, 1}, 1, none},
        {{-5, 1}, 1, none},
        {{1, 10}, 1, none},
        {{1, -5}, 1, none},
        {{-100000, -100000}, 0, none},
        {{2, 1}, -1, none},
        {{4, 1}, 1, {0, 0, 0, kOn, 0, 0, 0, kOn, 0, 0, 0, kOn}},
        {{1, -1}, 1, {kOn, kOn, kOn, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 0}, std::numeric_limits<int>::max(), std::vector<int>(12, kOn)},
    };
    for (const Case& c : cases) {
        const auto revealer = fog.AddRevealer(c.at, c.radius);
        fog.ApplyCoreRenderImmediately();
        // B is compared because it is rebuilt by each render. A gathers the squares of earlier
        // cases and would not match.
        EXPECT_THAT(Channel(core(), B), ElementsAreArray(c.lit)) << c.at.x << ", " << c.at.y << " radius " << c.radius;
        revealer->SetValid(false);
        // Without this the squares of the cases would add up. An elapsed time of 0 is enough, so
        // removal does not hang on time passing.
        fog.UpdateRevealers(0);
    }
}

TEST_F(Fog, RemovalTakesOneOccurrenceAndLeavesTheOthers) {
    const auto left = fog.AddRevealer({0, 0}, 0);
    const auto middle = fog.AddRevealer({1, 0}, 0);
    const auto right = fog.AddRevealer({3, 2}, 0);
    // This one is made outside the pool and queued through the static call, so it lights tiles
    // without being in the fog's own list.
    const auto twice = std::make_shared<BaseFogRevealer>();
    twice->SetValid(true);
    twice->SetPosition({2, 1});
    ChessFogCore::AddRevealer(twice);
    ChessFogCore::AddRevealer(twice);
    // A null revealer is ignored; the render below must get through the list without touching it.
    ChessFogCore::AddRevealer(nullptr);
    fog.ApplyCoreRenderImmediately();
    middle->SetValid(false);
    fog.UpdateRevealers(16);
    // The revealer was queued twice, so one entry is left and (2, 1), cell 6, stays lit. Cell 1
    // goes dark with `middle`, and cells 0 and 11 belong to `left` and `right`.
    ChessFogCore::RemoveRevealer(twice);
    fog.ApplyCoreRenderImmediately();
    EXPECT_THAT(Channel(core(), B), ElementsAre(kOn, 0, 0, 0, 0, 0, kOn, 0, 0, 0, 0, kOn));
    EXPECT_THAT(Positions(fog), ElementsAre(FogPosition{0, 0}, FogPosition{3, 2}));
}

TEST_F(Fog, RevealersComeFromShortIndicesAndMaps) {
    // Short indices start at -32768, so adding 32768 gives the tile number, and the first argument
    // is the row width. 23 in rows of 10 is (3, 2), and the lowest short is (0, 0).
    fog.AddDynamicRevealByIndexPosArray(10, std::vector<std::int16_t>{-32768 + 23, -32768});
    // With a row width of 0 there is nothing to divide by, and the whole number becomes x: 7 gives
    // (7, 0). That lies outside the fog but is still listed as a revealer.
    fog.AddDynamicRevealByIndexPosArray(0, std::vector<std::int16_t>{-32768 + 7});
    fog.AddDynamicReveal(2, 2);
    EXPECT_THAT(Positions(fog),
                ElementsAre(FogPosition{3, 2}, FogPosition{0, 0}, FogPosition{7, 0}, FogPosition{2, 2}));
    for (const auto& revealer : fog.revealers()) {
        // Marking is possible inside the loop because the list itself changes only in the
        // `UpdateRevealers` call after it.
        revealer->SetValid(false);
    }
    fog.UpdateRevealers(16);

    FogMapData map;
    // Entries 1 and 11 are set, which in rows of 4 are (1, 0) and (3, 2).
    map.Init(kWidth, kHeight, {false, true, false, false, false, false, false, false, false, false, false, true});
    fog.RevealRawSet(&map);
    // A null map must leave both the revealers and the picture of the map before it untouched.
    fog.RevealRawSet(nullptr);
    EXPECT_THAT(Positions(fog), ElementsAre(FogPosition{1, 0}, FogPosition{3, 2}));
    EXPECT_THAT(Channel(core(), B), ElementsAre(0, kOn, 0, 0, 0, 0, 0, 0, 0, 0, 0, kOn)) << "shown at once";
}

TEST_F(Fog, TheWorkerBlendsTheFogInAndTheHolderPutsItOnTheBoard) {
    Testing::DeclareOnce(&Engine::RegisterEngineTypes);
    Testing::DeclareOnce(&Torvik::Graphics::RegisterRenderingTypes);
    // The board alone: the system's own fog would take this fog's revealers from the lists that all fogs share.
    CheckerBoard& board = ChessSystem::instance().Board();
    board.Init();
    board.CreateCheckerBoard({});
    fog.AddRevealer({2, 1}, 0);
    std::vector<int> reds;
    // The blend depends on a second thread, so the loop runs on real time. The deadline turns a
    // stuck worker into a failed expectation instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Truncation stops each blend short of the whole step, so the red settles a little below full.
    while ((reds.empty() || reds.back() < 250) && std::chrono::steady_clock::now() < deadline) {
        fog.Tick(1.0f / 60);
        Engine::StepFrame(1.0f / 60);
        // The frame time passed above is simulated; the sleep gives the worker thread real time to
        // do its part.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (const auto texture = fog.GetFogTexture()) {
            // Turns the colour's 0 to 1 back into the byte it came from; adding 0.5 rounds, where
            // the plain cast would cut 249.99 down to 249.
            reds.push_back(static_cast<int>(texture->Pixel(2, 1).r * 255 + 0.5f));
            // B is full from the first texture on while R still climbs, which is why the tile
            // counts as visible before the picture shows it.
            EXPECT_EQ(texture->Pixel(2, 1).b, 1.0f);
            EXPECT_TRUE(core().IsVisible({2, 1}));
        }
    }
    ASSERT_FALSE(reds.empty());
    EXPECT_GE(reds.back(), 250);
    EXPECT_TRUE(std::is_sorted(reds.begin(), reds.end())) << "it rises in steps";
    // At least two samples strictly between dark and nearly full are needed, so a jump from 0 to
    // the end value fails although it is sorted.
    EXPECT_GT(std::count_if(reds.begin(), reds.end(), [](int red) { return red > 0 && red < 250; }), 1);
    EXPECT_EQ(board.sharedCheckerMaterial()->GetTexture("_ChessFogTexture"), fog.GetFogTexture());
    EXPECT_EQ(fog.Root()->GetComponent<ChessFogTextureHolder>()->fogtexture, fog.GetFogTexture());
    // The board belongs to the chess system's single instance and outlives this fixture, so the
    // test clears it itself.
    board.ClearBoard();
}

TEST_F(Fog, AnImmediateRenderWaitsForTheWorkersUpdate) {
    // Where the worker stands when the render is asked for varies between runs, so twenty rounds
    // give a missing wait more chances to show.
    for (int round = 0; round < 20; ++round) {
        const auto revealer = fog.AddRevealer({round % kWidth, 1}, 0);
        Engine::StepFrame(0.2f);
        fog.Tick(0.2f);
        EXPECT_EQ(core().state(), ChessFogCore::State::NeedUpdate);
        // The immediate render has to finish or take over the due update first. The state after it
        // shows that no update is left over to overwrite its result.
        fog.ApplyCoreRenderImmediately();
        EXPECT_EQ(core().state(), ChessFogCore::State::Blending);
        // Row 1 starts at cell 4: round 6 puts the revealer at x = 2, which is cell 6.
        EXPECT_EQ(Channel(core(), B)[kWidth + round % kWidth], kOn);
        revealer->SetValid(false);
        fog.UpdateRevealers(0);
    }
}

TEST_F(Fog, ReleaseJoinsTheWorkerAndForgetsEveryRevealer) {
    const auto revealer = fog.AddRevealer({0, 0}, 1);
    fog.ApplyCoreRenderImmediately();
    // A borrowed pointer, valid only until the second `Init` below destroys that core.
    ChessFogCore* const first = fog.core();
    EXPECT_TRUE(first->running());

    // A second Init releases the first fog, worker and revealers included.
    fog.Init(kWidth, kHeight);
    // Tests for a core, not for a different address, since the allocator may place the new core
    // where the old one was.
    EXPECT_NE(fog.core(), nullptr);
    EXPECT_TRUE(fog.revealers().empty());
    EXPECT_EQ(revealer->usingSeq, 0U);
    // An empty revealer list alone would not prove much; a dark render also shows that the static
    // lists hold nothing of the first fog.
    fog.ApplyCoreRenderImmediately();
    EXPECT_THAT(Channel(core(), B), ElementsAreArray(std::vector<int>(12, 0)));

    // Released while an update is due or under way: the release waits for it, and the fog then does nothing.
    fog.AddRevealer({1, 1}, 0);
    Engine::StepFrame(0.2f);
    fog.Tick(0.2f);
    EXPECT_EQ(core().state(), ChessFogCore::State::NeedUpdate);
    fog.Release();
    EXPECT_EQ(fog.core(), nullptr);
    EXPECT_FALSE(fog.Root());
    EXPECT_FALSE(fog.GetFogTexture());
    // These calls must find no core and return. A missing null check in one of them would crash
    // here.
    fog.Tick(0.2f);
    fog.ApplyCoreRenderImmediately();
    fog.RevealRawSet(nullptr);
    EXPECT_TRUE(fog.AddRevealer({0, 0}, 0)) << "an inert revealer";
    EXPECT_TRUE(fog.revealers().empty());

    // The exception must leave nothing half built, hence the checks for the root and for the scene
    // object after it.
    EXPECT_THROW(fog.Init(-1, 2), std::invalid_argument);
    EXPECT_FALSE(fog.Root());
    // Steps a frame before the search so that a destruction put off to the frame's end has taken
    // place.
    Engine::StepFrame(0.016f);
    EXPECT_FALSE(Engine::SceneObject::Find("/ChessFog")) << "the released fog's object is gone, and no other was made";
}

// Does not use the fixture, because the stray revealer needs a time in which no fog exists to take
// it.
TEST(FogCore, NoRevealerOutlivesItsFogOrTheRun) {
    {
        // The inner scope ends the fog by its destructor alone, with a revealer and a worker still
        // active.
        ChessFog dropped;
        dropped.Init(kWidth, kHeight);
        dropped.AddRevealer({0, 0}, 1);
        dropped.ApplyCoreRenderImmediately();
    }
    Engine::StepFrame(0.016f);
    EXPECT_FALSE(Engine::SceneObject::Find("/ChessFog")) << "a fog dropped without its release is released";

    // Queued while no fog was there to take it, and left so at the end of the run.
    const auto stray = std::make_shared<BaseFogRevealer>();
    stray->SetValid(true);
    stray->SetPosition({3, 2});
    ChessFogCore::AddRevealer(stray);
    // Shutdown has to empty the static lists. Otherwise the next fog would take the stray and
    // light (3, 2), cell 11.
    Engine::Application::Shutdown();

    ChessFog fog;
    fog.Init(kWidth, kHeight);
    fog.ApplyCoreRenderImmediately();
    EXPECT_THAT(Channel(*fog.core(), B), ElementsAreArray(std::vector<int>(12, 0)));
    fog.Release();
}

TEST_F(Fog, AFrameTimeThatIsNoNumberIsSkipped) {
    Testing::LogCapture log;
    fog.AddRevealer({1, 1}, 0);
    fog.Tick(std::numeric_limits<float>::quiet_NaN());
    core().Tick(std::numeric_limits<float>::quiet_NaN());
    // One message for each of the two calls.
    EXPECT_EQ(log.Count("the frame time is not a number"), 2);
    // A NaN added to a running time or factor would stay there for good, so the factor must still
    // be exactly 0. The renders below show that the fog works on.
    EXPECT_EQ(core().blendFactor(), 0.0f);
    fog.ApplyCoreRenderImmediately();
    fog.ApplyCoreRenderImmediately();
    EXPECT_EQ(Channel(core(), R)[kWidth + 1], kOn);
}

TEST(FogCore, ATileInSightStaysVisibleWhileTheWorkerUpdates) {
    // Updates at every tick and a blend too slow to show, so that only the work buffer says the tile is visible.
    ChessFogCore core(0.0f, 1.0e9f);
    // 65,536 tiles make an update long enough for the loop below to look at the tile in the middle
    // of it.
    core.Init(256, 256);
    const auto revealer = std::make_shared<BaseFogRevealer>();
    revealer->SetValid(true);
    ChessFogCore::AddRevealer(revealer);
    int updates = 0;
    int unseen = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (updates < 50 && std::chrono::steady_clock::now() < deadline) {
        Engine::StepFrame(0.016f);
        core.Tick(0.016f);
        // In sight from the end of the first update on.
        while (core.state() == ChessFogCore::State::NeedUpdate) {
            // Polls without sleeping to catch a moment in which the work buffer is cleared but not
            // yet refilled. The guard leaves out the first update, before which nothing was lit.
            unseen += updates > 0 && !core.IsVisible({0, 0}) ? 1 : 0;
        }
        // Counts an update when the worker has handed over its result and the texture upload is
        // due.
        updates += core.state() == ChessFogCore::State::UpdateTexture ? 1 : 0;
    }
    // Without this, a worker that never ran would also give `unseen` 0 and pass.
    EXPECT_GE(updates, 50);
    EXPECT_TRUE(core.IsVisible({0, 0}));
    EXPECT_EQ(unseen, 0);
    // Byte 0 is R of tile (0, 0). Being 0, it proves that the visibility above came from B.
    EXPECT_EQ(core.textureBuffer()[0], 0) << "the picture blended in nothing";
    core.Release();
}

TEST(FogCore, WithoutBuffersOrAWorkerItDoesNothing) {
    ChessFogCore core(0.1f, 0.5f);
    // No `Init` has run yet, so these calls must cope without buffers and answer false for any
    // tile.
    core.Tick(1);
    core.RenderImmediately();
    EXPECT_FALSE(core.IsVisible({0, 0}));
    EXPECT_FALSE(core.IsExplored({0, 0}));
    core.Init(5, 5);
    Engine::StepFrame(0.2f);
    core.Tick(0.2f);
    // Released right after a long tick, so an update may be due; later calls must not reach the
    // freed buffers.
    core.Release();
    core.RenderImmediately();
    core.Tick(0.2f);
    EXPECT_FALSE(core.running());
    EXPECT_FALSE(core.texture());

    core.Init(0, 3);
    EXPECT_FALSE(core.running()) << "no tiles, no work";
    core.RenderImmediately();
    EXPECT_THROW(core.Init(-1, 3), std::invalid_argument);
    // 5000 × 3 is 15,000 tiles, fewer than the 256 × 256 core above holds, so the limit is on the
    // length of a side and not on the count.
    EXPECT_THROW(core.Init(5000, 3), std::invalid_argument);

    core.Init(2, 2);
    Engine::Application::Shutdown();
    EXPECT_FALSE(core.running()) << "the end of the run joins the worker";
}

TEST(FogMap, TilesAreSetByPositionAndShortIndexWithinTheMapOnly) {
    Testing::LogCapture log;
    FogMapData map;
    // Three values for four tiles: the call is refused and the map stays empty.
    map.Init(2, 2, {true, false, false});
    EXPECT_EQ(map.Width(), 0) << "a wrong length changes nothing";
    // -2 times -2 is 4 and matches the number of values, so a check of the length alone would let
    // this through.
    map.Init(-2, -2, {true, false, false, true});
    EXPECT_EQ(map.Width(), 0);
    map.Init(3, 2, std::vector<bool>(6, false));

    // Both ends belong to the range: shorts -32768 and -32767 are tiles 0 and 1.
    map.SetTileRangeActive(-32768, -32767);
    EXPECT_THAT(map.GetAllTiles(), ElementsAre(1, 1, 0, 0, 0, 0));
    map.SetTileRangeActive(5, 4);
    EXPECT_EQ(log.Count("SetTileRangeActive Error,left(5) bigger than right(4)"), 1);
    // Runs from tile 4 to tile 65,535. Tiles 4 and 5 are set, and the excess is logged once, not
    // once a tile.
    map.SetTileRangeActive(-32768 + 4, 32767);
    EXPECT_THAT(map.GetAllTiles(), ElementsAre(1, 1, 0, 0, 1, 1)) << "the rest of the range lies past the map";
    EXPECT_EQ(log.Count("lie past the last tile"), 1);
    map.SetTileActive(-32768 + 1, false);
    // Tile 6 is the first one past a map of six.
    map.SetTileActive(-32768 + 6, true);
    EXPECT_EQ(log.Count("lies outside the 3x2 map"), 1);
    map.SetTile(2, 0, true);
    // x = 3 in row 0 would come out as index 3, a valid tile that belongs to (0, 1). The sides
    // therefore have to be checked one by one, not just the index.
    map.SetTile(3, 0, true);
    map.SetTile(0, -1, true);
    EXPECT_EQ(log.Count("Failed to Set TileData, x:3,y:0"), 1);
    EXPECT_EQ(log.Count("Failed to Set TileData, x:0,y:-1"), 1);
    EXPECT_THAT(map.GetAllTiles(), ElementsAre(1, 0, 1, 0, 1, 1));

    bool tile = true;
    EXPECT_TRUE(map.TryGetTile(2, 1, tile));
    EXPECT_TRUE(tile);
    // A failed lookup also resets the output to false, so a caller that ignores the result does
    // not read the old true.
    EXPECT_FALSE(map.TryGetTile(3, 1, tile));
    EXPECT_FALSE(tile);
    map.GetAllTiles()[3] = 1;
    EXPECT_TRUE(map.TryGetTile(0, 1, tile) && tile) << "the array is the map's own";
    EXPECT_EQ(FogMapData::CreateFromTemplateID(1), nullptr);
}

// Counts the pool's calls. The counters are not reset on release, so they span the lives of a
// reused object.
struct Counted final : PooledClassObject {
    void OnInit() override { ++inits; }
    void OnRelease() override { ++releases; }
    void Dispose() override { ++disposals; }
    int inits = 0;
    int releases = 0;
    int disposals = 0;
};

TEST(ClassPool, ObjectsComeBackOldestFirstAndAreDisposedWithThePool) {
    const auto first = ClassObjPool<Counted>::Get();
    const auto second = ClassObjPool<Counted>::Get();
    // Each `Get` hands out the next sequence number, and 0 marks an object that lies in the pool.
    EXPECT_EQ(second->usingSeq, first->usingSeq + 1);
    first->Release();
    second->Release();
    EXPECT_EQ(first->usingSeq, 0U);
    const auto again = ClassObjPool<Counted>::Get();
    EXPECT_EQ(again, first);
    // Initialised once for each `Get`, and released once in between.
    EXPECT_EQ(again->inits, 2);
    EXPECT_EQ(again->releases, 1);
    // Disposes the pools of all classes through their common base. `second` lies in its pool and
    // is disposed with it; the test's own pointer keeps it readable afterwards.
    ClassObjPoolBase::Dispose();
    EXPECT_EQ(second->disposals, 1);
    EXPECT_TRUE(ClassObjPoolBase::instanceList().empty());
    EXPECT_NE(ClassObjPool<Counted>::Get(), second) << "disposed objects are not handed out again";
}

TEST(FogScripts, ScriptsRevealTilesAndReadRevealersAndMaps) {
    Testing::Lua lua({&Gameplay::RegisterScenesTypes});
    const auto fog = std::make_shared<ChessFog>();
    fog->Init(kWidth, kHeight);
    lua.Set("fog", fog);
    // The first revealer is ended by marking it and ticking the fog. Short index 5 in rows of 4
    // gives (1, 1), and the nil array adds nothing. Lua counts from 1, so entry 12 of the array is
    // tile 11, or (3, 2).
    lua.Run(R"(
        local Chess = Torvik.Experimental.Chess
        local revealer = fog:AddRevealer(1, 2, 1)
        local x, y = revealer:GetPosition()
        assert(x == 1 and y == 2 and revealer:GetRadius() == 1 and revealer:IsValid())
        revealer:SetValid(false)
        fog:Tick(0.016)
        fog:AddDynamicRevealByIndexPosArray(4, {-32768 + 5})
        fog:AddDynamicRevealByIndexPosArray(4, nil)
        local map = Chess.FogMapData.New()
        map:Init(4, 3, {true, false, false, false, false, false, false, false, false, false, false, false})
        local inside, tile = map:TryGetTile(0, 0)
        assert(inside and tile)
        map:SetTileActive(-32768 + 11, true)
        assert(#map:GetAllTiles() == 12 and map:GetAllTiles()[12] == true)
        fog:RevealRawSet(map)
        assert(fog:GetFogTexture() ~= nil)
        assert(Chess.FogMapData.CreateFromTemplateID(3) == nil)
    )");
    EXPECT_THAT(Positions(*fog), ElementsAre(FogPosition{1, 1}, FogPosition{0, 0}, FogPosition{3, 2}));
    // 40000 does not fit a short. Wrapped, it would be -25536 and silently mean tile 7232; the
    // error names the value instead.
    EXPECT_THAT(lua.ErrorOf("fog:AddDynamicRevealByIndexPosArray(4, {40000})"), testing::HasSubstr("40000"));
    fog->Release();
}

TEST(FogScripts, ScriptsAskTheCoreWhichTilesAreSeenAndKeepItHarmlesslyPastTheRelease) {
    Testing::Lua lua({&Gameplay::RegisterScenesTypes});
    const auto fog = std::make_shared<ChessFog>();
    lua.Set("fog", fog);
    // Radius 1 at (4, 1) covers x 3 to 5 and y 0 to 2. (9, 0) is clamped to (5, 0) and is lit,
    // while (2, 1) lies one tile to the left. `core` is a Lua global so that the second script can
    // still reach it.
    lua.Run(R"(
        local Chess = Torvik.Experimental.Chess
        assert(fog.m_core == nil)
        fog:Init({X = 6, Y = 4})
        core = fog.m_core
        assert(core.m_sizeX == 6 and core.m_sizeY == 4 and core.textureBlendTime == 0.5)
        assert(core.mState == Chess.ChessFogCore.State.Blending)
        fog:AddRevealer(4, 1, 1)
        fog:ApplyCoreRenderImmediately()
        assert(core:IsVisible(5, 2) and core:IsVisible(9, 0) and not core:IsVisible(2, 1))
        assert(not core:IsExplored(4, 1), "explored follows one update behind")
        core:RenderImmediately()
        assert(core:IsExplored(4, 1) and not core:IsExplored(0, 3))
        core.updateFrequency = 0.25
        Chess.ChessFogCore.AddRevealer(nil)
        Chess.ChessFogCore.RemoveRevealer(nil)
        assert(core.updateFrequency == 0.25)
    )");
    EXPECT_FLOAT_EQ(fog->core()->updateFrequency, 0.25f);
    // 0 / 0 is NaN in Lua, and the binding refuses it with an error that names the field.
    EXPECT_THAT(lua.ErrorOf("core.updateFrequency = 0 / 0"), testing::HasSubstr("updateFrequency"));
    // From here the script's own reference is what keeps the core reachable, so its methods must
    // answer without buffers.
    fog->Release();
    lua.Run(R"(
        assert(fog.m_core == nil)
        assert(not core:IsVisible(4, 1) and not core:IsExplored(4, 1))
        core:RenderImmediately()
    )");
}

}  // namespace
}  // namespace Torvik::Experimental::Chess
