/*
 * Exercises the chess board from its meshes and tile map up to the whole system, its keyboard
 * driver, its notifications and its Lua bindings. The early tests build single parts by hand and
 * check them against worked positions. The later ones go through the ChessSystem singleton, where
 * Init builds table, camera, board, fog and pawns, Tick drives them, and Release takes them down.
 * That singleton, the input state, the scene and the listener table outlive a test, so tests undo
 * what they set up there. Destroyed objects and injected input take effect on a frame step, which
 * is why StepFrame stands between many actions and their checks.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "rendering/rendering_types.h"
#include "scenes/chess/chess_notify.h"
#include "scenes/chess/chess_system.h"
#include "scenes/chess/keyboard_driver.h"
#include "scenes/scenes_types.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Torvik::Experimental::Chess {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using testing::ElementsAre;
using testing::Pointwise;

// The frame time enters the expected numbers of the drag tests: 60 pixels in a frame of 1/60 s
// come out as one board unit.
constexpr float kFrame = 1.0f / 60;

// Leaves BorderSize at its default, so tests built on this helper vary the tile counts alone.
CheckerBoardCreateInfo Board(int x, int y) {
    CheckerBoardCreateInfo info;
    info.X = x;
    info.Y = y;
    return info;
}

/// The number of live root objects of that name.
int Roots(std::string_view name) {
    int count = 0;
    for (const Handle<SceneObject>& object : Engine::Scene::Persistent()->Roots()) {
        // A destroyed object can stay among the roots until the frame ends. Skipping dying ones
        // lets a count be taken right after a release as well as after a step.
        count += object && !object->IsDying() && object->Name() == name ? 1 : 0;
    }
    return count;
}

// Board and frame meshes

TEST(ChessBoardMesh, TheBoardIsOneUpwardQuadAndTheFrameARingAroundIt) {
    const auto board = CheckerBoardUtil::CreateboardMesh(10, 6);
    const Engine::MeshData& quad = board->Data();
    EXPECT_THAT(quad.positions, ElementsAre(Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(0, 0, 6), Vector3(10, 0, 6)));
    EXPECT_THAT(quad.uvs[0], ElementsAre(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)));
    // Two triangles share the diagonal from vertex 2 to vertex 1. For 2, 1, 0 the edges are (10,
    // 0, -6) and (0, 0, -6), whose cross product has y = 60, so the face points up; swapping two
    // indices would turn it over.
    EXPECT_THAT(quad.subMeshes, ElementsAre(ElementsAre(2, 1, 0, 2, 3, 1)));
    EXPECT_THAT(quad.normals, testing::Each(Engine::kUp));

    const auto frame = CheckerBoardUtil::CreateBorderMesh(10, 6, 0.5f);
    const Engine::MeshData& ring = frame->Data();
    ASSERT_EQ(ring.positions.size(), 8U);
    // Vertices 4 to 7 are the outer corners, the board's corners pushed out by the border size: 0
    // - 0.5 at the near end, 10 + 0.5 and 6 + 0.5 at the far end.
    EXPECT_EQ(ring.positions[4], Vector3(-0.5f, 0, -0.5f));
    EXPECT_EQ(ring.positions[7], Vector3(10.5f, 0, 6.5f));
    // Four sides of two triangles each make 8 triangles, hence 24 indices over the 8 shared
    // vertices.
    EXPECT_EQ(ring.subMeshes.at(0).size(), 24U);
    EXPECT_TRUE(ring.uvs[0].empty());
    // Every triangle of both turns the same way as the board's first, so all face up together.
    for (const Engine::MeshData* mesh : {&quad, &ring}) {
        const auto& p = mesh->positions;
        const auto& t = mesh->subMeshes[0];
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // The cross product of two edges from the triangle's first vertex gives its facing
            // from the winding alone, independent of the stored normals that the check above
            // covers.
            const Vector3 normal = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
            EXPECT_GT(normal.y, 0.0f) << "triangle " << i / 3 << " of " << p.size() << " vertices";
        }
    }
}

// Map

TEST(ChessMap, TilesOutsideTheMapAreRefusedAndTheTextureShowsEachTile) {
    Testing::LogCapture log;
    ChessMapData map;
    // Tiles lie row by row, at index u + v * width. With a width of 3 the ones at indices 1 and 5
    // are the tiles (1, 0) and (2, 1).
    map.Init(3, 2, {0, 1, 0, 0, 0, 1});
    map.Init(3, 3, {1});  // the wrong length changes nothing, quietly
    EXPECT_EQ(map.Width(), 3);
    EXPECT_TRUE(log.Messages().empty());

    struct Case {
        int u, v;
        bool inside, tile;
    };
    for (const Case c :
         {Case{1, 0, true, true}, Case{2, 1, true, true}, Case{0, 0, true, false}, Case{3, 0, false, false},
          Case{-1, 0, false, false}, Case{0, 2, false, false}, Case{0, -1, false, false}}) {
        // Starts as true so that a refused lookup has to write false: the caller's variable is
        // overwritten even when the tile lies outside the map.
        bool tile = true;
        EXPECT_EQ(map.TryGetTile(c.u, c.v, tile), c.inside) << c.u << "," << c.v;
        EXPECT_EQ(tile, c.tile) << c.u << "," << c.v;
    }

    // A write outside the map is logged and dropped, unlike a lookup there, which reports through
    // its return value. The unchanged tiles below show that neither call spilled into a
    // neighbouring row.
    map.SetTile(3, 0, true);
    map.SetTile(-1, 5, true);
    EXPECT_THAT(log.Messages(), ElementsAre("Failed to Set TileData, x:3,y:0", "Failed to Set TileData, x:-1,y:5"));
    // Tile (0, 1) is index 0 + 1 * 3 = 3, the fourth value in the list below.
    map.SetTile(0, 1, true);
    EXPECT_THAT(map.GetAllTiles(), ElementsAre(0, 1, 0, 1, 0, 1));
    // Writing through the returned reference changes what TryGetTile and the texture see. This
    // happens before the texture is first requested, so the pixels below include it.
    map.GetAllTiles()[0] = 1;  // the tiles themselves, not a copy
    bool tile = false;
    EXPECT_TRUE(map.TryGetTile(0, 0, tile) && tile);

    const auto texture = map.GetChessMapTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Format(), Engine::PixelFormat::Rgb8);
    EXPECT_TRUE(texture->mipmaps);
    EXPECT_EQ(texture->Size(), Vector2(3, 2));
    for (int v = 0; v < 2; ++v) {
        for (int u = 0; u < 3; ++u) {
            bool set = false;
            map.TryGetTile(u, v, set);
            // A set tile is a black texel and a free one a red texel, so the red channel alone
            // tells them apart.
            EXPECT_EQ(texture->Pixel(u, v), set ? Engine::kBlack : Engine::Color(1, 0, 0, 1)) << u << "," << v;
        }
    }
    // The second request hands back the same texture object, so a caller may ask again without
    // creating another.
    EXPECT_EQ(map.GetChessMapTexture(), texture) << "made once";

    map.Release();
    EXPECT_EQ(map.Width(), 0);
    EXPECT_EQ(map.Height(), 0);
    // The map's release destroys its texture, and the handle is checked as empty once the frame
    // has ended.
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(texture);
    EXPECT_FALSE(map.TryGetTile(0, 0, tile)) << "a released map has no tiles";
}

// Table

class ChessTable : public testing::Test {
protected:
    ChessTable() {
        // The test framework constructs the fixture anew for each test, so the type registrations
        // go through DeclareOnce instead of being called directly.
        Testing::DeclareOnce(&Engine::RegisterEngineTypes);
        Testing::DeclareOnce(&Torvik::Graphics::RegisterRenderingTypes);
        Testing::DeclareOnce(&Gameplay::RegisterScenesTypes);
    }

    static void Touch(int finger, Engine::TouchPhase phase, Vector2 position) {
        Engine::Input::InjectTouch(finger, phase, position);
        // The step is what turns the injected event into the input state that the table reads.
        // Several touches that should count as one frame would have to be injected before a single
        // step.
        Engine::StepFrame(kFrame);
    }
};

TEST_F(ChessTable, TheGoalStaysOnTheBoardAndASmallBoardDoesNotMove) {
    struct Case {
        int x, y;
        bool canMove;
        Vector3 goal, kept;
    };
    // The window covers 9 x 6 tiles, so the goal is held between 0 and the board's size less the
    // window. On 20 x 10, {30, 0, 30} becomes {11, 0, 4}. An axis shorter than the window has one
    // place, a negative one: 6 - 9 = -3 and 4 - 6 = -2. Height is dropped. The table can move if
    // at least one axis exceeds the window, as 6 x 11 does.
    for (const Case c : {Case{10, 6, true, {4, 2, 9}, {1, 0, 0}}, Case{9, 6, false, {-3, 0, -1}, {0, 0, 0}},
                         Case{20, 10, true, {30, 0, 30}, {11, 0, 4}}, Case{20, 10, true, {-5, 0, -5}, {0, 0, 0}},
                         Case{6, 4, false, {3, 0, 3}, {-3, 0, -2}}, Case{6, 11, true, {0, 0, 2}, {-3, 0, 2}}}) {
        CheckerBoardFoundation table;
        table.Init(Board(c.x, c.y));
        EXPECT_EQ(table.CanMove(), c.canMove) << c.x << "x" << c.y;
        EXPECT_EQ(table.AdjustPosInRect(c.goal), c.kept) << c.x << "x" << c.y;
        table.ClearFoundation();
    }
}

TEST_F(ChessTable, TheRootGlidesToTheBindTargetAndADragTakesOverUntilReset) {
    CheckerBoardFoundation table;
    table.Init(Board(20, 10));
    ASSERT_TRUE(table.Foundation()) << "the table's template is there";
    EXPECT_EQ(table.Foundation()->GetTransform()->Parent(), table.Root());
    const auto follow = Engine::Create<SceneObject>("Follow");
    follow->GetTransform()->SetPosition({6, 3, 2});
    table.BindTarget = follow->GetTransform();

    // The root approaches its goal over time, so four seconds of ticks are run before its position
    // is compared, and then with a tolerance. The goal itself is set outright and compared
    // exactly.
    for (int i = 0; i < 240; ++i) {
        table.Tick(kFrame);
    }
    EXPECT_LT(glm::distance(table.Root()->Position(), Vector3(6, 0, 2)), 1e-3f);
    // The followed object stands at height 3, but the goal stays on the board's plane at y = 0.
    EXPECT_EQ(table.Target()->Position(), Vector3(6, 0, 2));
    const SightRect sight = table.sightRect();
    // With the root at (6, 2), the inner rectangle starts one unit inside it at (7, 3) and the
    // outer one unit before it at x = 5. The widths grow from 7.8 through 9 to 11.
    EXPECT_NEAR(sight.SightIn.x, 7, 1e-3);
    EXPECT_NEAR(sight.SightIn.y, 3, 1e-3);
    EXPECT_EQ(sight.SightIn.width, 7.8f);
    EXPECT_EQ(sight.SightIn.height, 4.8f);
    EXPECT_EQ(sight.Sight.width, 9.0f);
    EXPECT_NEAR(sight.SightOut.x, 5, 1e-3);
    EXPECT_EQ(sight.SightOut.width, 11.0f);

    // Dragging right and up by 60 pixels in frames of 1/60 s moves the goal one unit left and back.
    Touch(0, Engine::TouchPhase::Began, {100, 100});
    // The frame in which the finger lands records which finger drags but moves nothing, since
    // there is no movement yet to apply.
    EXPECT_FALSE(table.TickTouchInput(kFrame));
    EXPECT_EQ(table.VaildTouchFingerID, 0);
    // A step without a new event carries the finger on as held still, which must not count as move
    // input; otherwise a mere touch would stop the table from following its bind target.
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(table.TickTouchInput(kFrame)) << "a finger held still drags nothing";
    EXPECT_FALSE(table.hasVaildMoveInput);
    Touch(0, Engine::TouchPhase::Moved, {160, 160});
    EXPECT_TRUE(table.TickTouchInput(kFrame));
    EXPECT_TRUE(table.hasVaildMoveInput);
    // The goal goes against the finger, as if the board were pulled along: from (6, 2), 60 pixels
    // right and up give 6 - 1 = 5 and 2 - 1 = 1.
    EXPECT_LT(glm::distance(table.Target()->Position(), Vector3(5, 0, 1)), 1e-4f);

    follow->GetTransform()->SetPosition({12, 0, 3});
    table.Tick(kFrame);
    EXPECT_LT(glm::distance(table.Target()->Position(), Vector3(5, 0, 1)), 1e-4f) << "no longer follows";

    // A second finger cancels the drag at once.
    Touch(1, Engine::TouchPhase::Began, {300, 300});
    EXPECT_FALSE(table.TickTouchInput(kFrame));
    EXPECT_EQ(table.VaildTouchFingerID, CheckerBoardFoundation::kNoFinger);
    // Both fingers are lifted because the input state is shared; a finger left down would still be
    // there for the ticks that follow.
    Touch(0, Engine::TouchPhase::Ended, {160, 160});
    Touch(1, Engine::TouchPhase::Ended, {300, 300});

    table.ResetToTarget();
    table.Tick(kFrame);
    // The reset lets the bind target lead again. It now stands at x = 12, beyond the limit of 20 -
    // 9 = 11, so the goal stops at 11.
    EXPECT_EQ(table.Target()->Position(), Vector3(11, 0, 3)) << "follows again, kept on the board";
    table.ClearFoundation();
    EXPECT_FALSE(table.Root());
}

TEST_F(ChessTable, TheMouseDragsLikeAFingerWhileItsButtonIsHeld) {
    CheckerBoardFoundation table;
    table.Init(Board(20, 10));
    table.Target()->SetPosition({5, 0, 3});
    // Keeps the mouse from also being reported as a finger, so that the movement comes through
    // TickMouseInput alone. The setting is global and is put back at the end of the test.
    Engine::Input::SetMouseActsAsTouch(false);
    Engine::Input::InjectMouseMove({200, 200});
    Engine::Input::InjectMouseButton(Engine::MouseButton::Left, true);
    Engine::StepFrame(kFrame);
    // Unlike a landing finger, a pressed button already counts as input in its first frame.
    EXPECT_TRUE(table.TickMouseInput(kFrame));
    Engine::Input::InjectMouseMove({140, 230});
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(table.TickMouseInput(kFrame));
    // The mouse moved by (-60, +30) pixels, which is (-1, +0.5) units at this frame time.
    // Subtracted from the goal (5, 3) that gives (6, 2.5).
    EXPECT_LT(glm::distance(table.Target()->Position(), Vector3(6, 0, 2.5f)), 1e-4f);
    EXPECT_TRUE(table.hasVaildMoveInput);
    Engine::Input::InjectMouseButton(Engine::MouseButton::Left, false);
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(table.TickMouseInput(kFrame));
    table.ClearFoundation();
    Engine::Input::SetMouseActsAsTouch(true);
}

TEST_F(ChessTable, ASmallBoardsWindowNeverMovesByTouch) {
    CheckerBoardFoundation table;
    // 9 x 6 is exactly the window's size, the largest board that leaves no room to move on either
    // axis.
    table.Init(Board(9, 6));
    Touch(0, Engine::TouchPhase::Began, {100, 100});
    table.Tick(kFrame);
    Touch(0, Engine::TouchPhase::Moved, {400, 300});
    table.Tick(kFrame);
    EXPECT_FALSE(table.hasVaildMoveInput);
    EXPECT_EQ(table.Target()->Position(), Vector3(0, 0, 0));
    table.ClearFoundation();
}

// Camera

TEST_F(ChessTable, TheCameraFollowsItsTargetAndFindsTheBoardUnderARay) {
    const auto target = Engine::Create<SceneObject>("Target");
    target->GetTransform()->SetPosition({2, 0, 1});
    CheckerCamera camera(6.0f, {70, 0, 0});
    camera.Init(target->GetTransform());
    ASSERT_TRUE(camera.Cam());
    EXPECT_EQ(camera.Cam()->Owner()->Name(), "ChessCamera");
    EXPECT_EQ(camera.Cam()->fieldOfView, 23.0f);
    // Init places the camera at its height above the origin and does not look at the target yet;
    // the first tick brings it there.
    EXPECT_EQ(camera.Cam()->Owner()->GetTransform()->Position(), Vector3(0, 6, 0));
    camera.Tick(kFrame);
    const auto place = camera.Cam()->Owner()->GetTransform();
    EXPECT_EQ(place->Position(), Vector3(2, 0, 1) + CheckerCamera::CameraPosOffset);

    camera.SetHeight(8);
    // x and z still come from the tick before: 2 + 5 = 7 and 1 - 3.08, the target plus the fixed
    // offset.
    EXPECT_EQ(place->Position(), Vector3(7, 8, 1 - 3.08f)) << "only its height, until the next tick";
    camera.Tick(kFrame);
    EXPECT_EQ(place->Position().y, 15.8f);

    EXPECT_EQ(camera.GetWorldPosFromRay({{0, 10, 0}, {0, -1, 0}}), Vector3(0, 0, 0));
    // The ray drops 2 per step from height 4, so it meets the plane y = 0 at step 2, where x is 1
    // + 2 * 1 = 3. The direction need not have unit length.
    EXPECT_EQ(camera.GetWorldPosFromRay({{1, 4, 2}, {1, -2, 0}}), Vector3(3, 0, 2));
    // A miss is reported as the origin, the same value as a hit there, so a caller cannot tell the
    // two apart from the result.
    EXPECT_EQ(camera.GetWorldPosFromRay({{1, 4, 2}, {0, 1, 0}}), Vector3(0, 0, 0)) << "away from the board";
    EXPECT_EQ(camera.GetWorldPosFromRay({{1, 4, 2}, {1, 0, 0}}), Vector3(0, 0, 0)) << "along it";

    // The table's corner under the camera is in view; the point behind it is not, and mirrors.
    Vector3 view;
    EXPECT_TRUE(camera.GetWorldPosToView({6.5f, 0, 3}, view));
    EXPECT_GT(view.x, 0.0f);
    EXPECT_LT(view.x, 1.0f);
    // A point behind the camera can still project into the 0 to 1 range, so the view test has to
    // check the depth as well as x and y.
    EXPECT_FALSE(camera.isPosInCameraView(place->Position() - place->Forward() * 3.0f));
    EXPECT_FALSE(camera.isPosInCameraView({60, 0, 3}));

    camera.Release();
    EXPECT_FALSE(camera.Cam());
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(target) << "the target goes with the camera";
}

// System

TEST_F(ChessTable, ASecondInitReplacesTheBoardAndReleaseKeepsOnlyTheBoardsRoot) {
    ChessSystem& system = ChessSystem::instance();
    system.Tick(kFrame);  // before Init: nothing to do
    system.Init(Board(20, 10));
    Engine::StepFrame(kFrame);
    EXPECT_EQ(Roots("CheckerBoardRoot"), 1);
    EXPECT_EQ(Roots("CheckerBoardFoundation"), 1);
    EXPECT_EQ(Roots("FoundationMoveTarget"), 1);
    EXPECT_EQ(Roots("ChessCamera"), 1);
    EXPECT_EQ(Roots("PawnManager"), 1);
    // This handle is kept across the second Init, where its becoming empty shows that the first
    // board's material was destroyed.
    const auto material = system.Board().sharedCheckerMaterial();
    ASSERT_TRUE(material);
    const auto board = system.Board().BoardObject();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GetComponent<Engine::MeshRenderer>()->SharedMaterial(), material);
    EXPECT_TRUE(system.Board().BorderObject());

    system.Foundation().Target()->SetPosition({4, 0, 2});
    // Marks the table as moved by input, the state in which its tick leaves the goal where it was
    // put.
    system.Foundation().hasVaildMoveInput = true;
    for (int i = 0; i < 300; ++i) {
        system.Tick(kFrame);
    }
    // The shader gets the window's far corner rather than its near one: 4 + 9 = 13 and 2 + 6 = 8.
    EXPECT_NEAR(material->GetFloat("_CheckerPosX"), 13.0f, 1e-3f);
    EXPECT_NEAR(material->GetFloat("_CheckerPosY"), 8.0f, 1e-3f);
    const Vector3 camera = system.Camera().Cam()->Owner()->GetTransform()->Position();
    EXPECT_LT(glm::distance(camera, Vector3(4, 0, 2) + CheckerCamera::CameraPosOffset), 1e-3f);
    {
        Testing::LogCapture log;
        // A frame time that is not finite is logged and the tick skipped. Had NaN reached the
        // glide, the position would have stayed NaN through later ticks, which the finite tick
        // below would reveal.
        system.Tick(std::numeric_limits<float>::quiet_NaN());
        system.Tick(std::numeric_limits<float>::infinity());
        EXPECT_EQ(log.Count("is not a finite number"), 2);
        system.Tick(kFrame);
        EXPECT_LT(glm::distance(system.Foundation().Root()->Position(), Vector3(4, 0, 2)), 1e-3f)
            << "a frame time that is no number never reaches the table";
    }

    system.FogManager().AddDynamicReveal(3, 3);
    ChessFogCore* const firstFog = system.FogManager().core();
    ASSERT_NE(firstFog, nullptr);
    system.Init(Board(10, 6));
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(system.FogManager().revealers().empty()) << "the first fog's revealers are gone";
    EXPECT_NE(system.FogManager().core(), nullptr);
    EXPECT_EQ(Roots("ChessFog"), 1);
    EXPECT_EQ(Roots("PawnManager"), 1);
    EXPECT_EQ(Roots("CheckerBoardFoundation"), 1) << "the first table is gone";
    EXPECT_EQ(Roots("ChessCamera"), 1);
    EXPECT_FALSE(material) << "the first board's material copy is gone";
    EXPECT_EQ(Roots("CheckerBoardRoot"), 2) << "each board's root stays";

    system.Release();
    system.Tick(kFrame);  // after Release: nothing to do
    Engine::StepFrame(kFrame);
    EXPECT_EQ(Roots("CheckerBoardFoundation"), 0);
    EXPECT_EQ(Roots("FoundationMoveTarget"), 0);
    EXPECT_EQ(Roots("ChessCamera"), 0);
    EXPECT_EQ(Roots("ChessBoard") + Roots("ChessBoardBorder"), 0);
    EXPECT_EQ(Roots("ChessFog"), 0);
    EXPECT_EQ(Roots("PawnManager"), 0);
    EXPECT_EQ(system.FogManager().core(), nullptr) << "the fog's worker is stopped and joined";
    // Id 0 stands for no pawn; real ids start at 1.
    EXPECT_EQ(system.PawnManger().CreatePawn(0, e_PawnType::NPC), 0U) << "the pawns are released";
    EXPECT_FALSE(system.IsInited());
}

/// The threads of this process.
int Threads() {
    // Linux lists one directory per thread of the process here, so the number of entries is the
    // thread count.
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

/// A player's pawn of the system's board on that tile, moved there and seen by the fog at once.
std::shared_ptr<Pawn> PlayerOn(ChessSystem& system, PawnTile tile) {
    std::shared_ptr<Pawn> pawn;
    // CreatePawn returns the id and GetPawn fills the pointer from it. The jump has to come before
    // the tick and the render, or the fog would be computed for the pawn's earlier place.
    system.PawnManger().GetPawn(system.PawnManger().CreatePawn(0, e_PawnType::PLAYER), pawn);
    pawn->Jump(tile);
    system.Tick(kFrame);
    system.FogManager().ApplyCoreRenderImmediately();
    return pawn;
}

/// Whether the fog has seen any tile: the visibility and explored state of its last update (B and A).
bool AnyTileSeen(const ChessSystem& system) {
    const auto cells = system.FogManager().core()->textureBuffer();
    // Four values belong to a tile, hence the stride. Testing the explored state too catches a
    // revealer that was in the fog earlier and has since gone. The core must exist, so this may be
    // called only between Init and Release.
    for (std::size_t cell = 0; cell < cells.size(); cell += 4) {
        if (cells[cell + 2] != 0 || cells[cell + 3] != 0) {
            return true;
        }
    }
    return false;
}

TEST_F(ChessTable, ThePlayersPawnRevealsTheBoardsFogAndReleaseLeavesNoWorkerNorRevealerBehind) {
    ChessSystem& system = ChessSystem::instance();
    system.Init(Board(10, 6));
    const auto first = PlayerOn(system, {2, 2});
    EXPECT_EQ(first->id(), 1U);
    // The tile (3, 3) is a diagonal neighbour of the pawn's tile (2, 2).
    EXPECT_TRUE(system.FogManager().core()->IsVisible({3, 3})) << "the pawn reveals the tiles around it";
    EXPECT_EQ(system.FogManager().revealers().size(), 1U);
    system.Release();
    // Taken after a release, this is the count without a fog worker. Comparing against it keeps
    // other threads of the process out of the result.
    const int idle = Threads();

    // A board built again is as new: one worker, a fog that has seen nothing, pawns counted from 1 again.
    system.Init(Board(10, 6));
    EXPECT_EQ(Threads(), idle + 1);
    EXPECT_TRUE(system.FogManager().revealers().empty());
    system.FogManager().ApplyCoreRenderImmediately();
    EXPECT_FALSE(AnyTileSeen(system)) << "no revealer of the first board is left in the fog";
    const auto second = PlayerOn(system, {7, 4});
    EXPECT_EQ(second->id(), 1U);

    // A second Init without a Release in between ends the first board's worker and revealers just the same.
    system.Init(Board(12, 8));
    // Still one worker more than idle: had Init started the new worker without ending the old one,
    // this would be idle + 2.
    EXPECT_EQ(Threads(), idle + 1);
    system.FogManager().ApplyCoreRenderImmediately();
    EXPECT_FALSE(AnyTileSeen(system));
    system.Release();
    EXPECT_EQ(Threads(), idle);
}

TEST_F(ChessTable, ABoardThatCannotBeBuiltLeavesNothingBehind) {
    ChessSystem& system = ChessSystem::instance();
    system.Init(Board(10, 6));
    // A failed Init does not fall back to the earlier board. The 10 x 6 one is gone too, and the
    // system counts as not initialised until an Init succeeds.
    EXPECT_THROW(system.Init(Board(5000, 6)), std::invalid_argument) << "more tiles than a fog can have";
    EXPECT_FALSE(system.IsInited());
    Engine::StepFrame(kFrame);
    for (const std::string_view name :
         {"CheckerBoardFoundation", "FoundationMoveTarget", "ChessCamera", "ChessFog", "PawnManager"}) {
        EXPECT_EQ(Roots(name), 0) << name;
    }
    system.Tick(kFrame);
    system.Init(Board(10, 6));
    EXPECT_TRUE(system.IsInited());
    system.Release();
}

// Keyboard driver

TEST_F(ChessTable, CheckerTestBuildsABoardMakesThePlayerOnQAndMovesItATileAKey) {
    // Holds the keys down together for one frame and lets go in the next. Without the second step,
    // pressing the same key again would look like one long hold and not like a new press.
    const auto press = [](std::initializer_list<Engine::Key> keys) {
        for (const Engine::Key key : keys) {
            Engine::Input::InjectKey(key, true);
        }
        Engine::StepFrame(kFrame);
        for (const Engine::Key key : keys) {
            Engine::Input::InjectKey(key, false);
        }
        Engine::StepFrame(kFrame);
    };
    const auto driver = Engine::Create<SceneObject>("CheckerTest");
    const auto test = driver->AddComponent<CheckerTest>();
    // The driver builds its board once frames run, so the system is looked at after a step and not
    // right after AddComponent.
    Engine::StepFrame(kFrame);
    ChessSystem& system = ChessSystem::instance();
    ASSERT_TRUE(system.IsInited());
    // The limits give away the board's size: 11 + 9 = 20 and 4 + 6 = 10.
    EXPECT_EQ(system.Foundation().AdjustPosInRect({30, 0, 30}), Vector3(11, 0, 4)) << "a 20 x 10 board";

    press({Engine::Key::W});
    EXPECT_FALSE(test->chessPlayer) << "no player before Q";
    press({Engine::Key::Q});
    ASSERT_TRUE(test->chessPlayer);
    EXPECT_EQ(test->chessPlayer->PosInt(), PawnTile(5, 5));
    // A body stands in the middle of its tile, half a unit on from the tile's corner on both axes.
    EXPECT_EQ(test->chessPlayer->BodyPos(), Vector3(5.5f, 0, 5.5f));
    EXPECT_EQ(system.PawnManger().playerPawn(), test->chessPlayer);
    press({Engine::Key::Q});
    EXPECT_EQ(system.PawnManger().PawnDict().size(), 1U) << "one player only";

    struct Case {
        std::initializer_list<Engine::Key> keys;
        PawnTile tile;
    };
    // Each case starts from the tile the one before reached. With two keys down W and S win over A
    // and D, so W with A goes from (5, 5) to (5, 6) and not to (4, 6), and a press is worth one
    // tile.
    for (const Case& c : {Case{{Engine::Key::W, Engine::Key::A}, {5, 6}}, Case{{Engine::Key::A}, {4, 6}},
                          Case{{Engine::Key::S, Engine::Key::D}, {4, 5}}, Case{{Engine::Key::D}, {5, 5}}}) {
        press(c.keys);
        EXPECT_EQ(test->chessPlayer->PosInt(), c.tile);
        // The tile changes as soon as the key is handled while the body is still on its way, so
        // game logic reading PosInt is ahead of what is drawn.
        EXPECT_EQ(test->chessPlayer->moveState(), PawnMoveState::MOVE);
    }
    for (int i = 0; i < 6; ++i) {
        press({Engine::Key::S});
    }
    EXPECT_EQ(test->chessPlayer->PosInt(), PawnTile(5, -1)) << "the board's edge does not stop it";
    // The limit of 300 frames makes a pawn that does not arrive fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 300 && test->chessPlayer->moveState() == PawnMoveState::MOVE; ++i) {
        Engine::StepFrame(kFrame);
    }
    EXPECT_LT(glm::distance(test->chessPlayer->BodyPos(), Vector3(5.5f, 0, -0.5f)), 0.01f)
        << "the system ticks the pawns";

    Engine::Destroy(driver);
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(system.IsInited()) << "destroying the driver releases the board";
    EXPECT_EQ(Roots("PawnManager"), 0);
}

TEST_F(ChessTable, TheBoardShowsItsTilesBlockedTilesTheFogAndTheWindowsEdge) {
    Testing::TestScreen screen(320, 200);
    ChessSystem& system = ChessSystem::instance();
    system.Init(Board(10, 6));
    ChessMapData map;
    ChessMapData::Tiles tiles(60, 0);
    // Column 2 of row 3 in a map 10 wide, index 32, is the one blocked tile.
    tiles[2 + 3 * 10] = 1;
    map.Init(10, 6, tiles);
    system.Board().SetStaticMapTexture(map.GetChessMapTexture());
    // Every tile is seen but for column 8: the fog's picture of a second immediate render has no blend left in it.
    FogMapData seen;
    std::vector<bool> reveal(60, true);
    for (int v = 0; v < 6; ++v) {
        reveal[static_cast<std::size_t>(8 + v * 10)] = false;
    }
    seen.Init(10, 6, reveal);
    system.FogManager().RevealRawSet(&seen);
    system.FogManager().ApplyCoreRenderImmediately();
    // Two seconds of ticks let the camera and the table settle before the picture is taken.
    for (int i = 0; i < 120; ++i) {
        system.Tick(kFrame);
    }
    system.FogManager().ApplyCoreRenderImmediately();
    const Engine::Image frame = screen.Frame();
    Testing::KeepPicture(frame, "chess_board");

    const auto pixelOf = [&](Vector3 world) {
        // Positions are projected with the camera as it stands now, so the system must not be
        // ticked between taking the frame and reading its pixels.
        const Vector3 view = system.Camera().Cam()->WorldToViewport(world);
        return frame.At(static_cast<int>(view.x * 320), static_cast<int>(view.y * 200));
    };
    // Tile (4, 3) is light, (3, 3) dark and (2, 3) blocked to its very edge; the unseen tile (8, 3) is fog, and half a
    // tile past the window's edge at x = 9 the dark tile (9, 3) is half faded into the fog colour.
    EXPECT_THAT(pixelOf({4.5f, 0, 3.5f}), Testing::IsColor({0.86f, 0.80f, 0.66f, 1}, 0.03f));
    EXPECT_THAT(pixelOf({3.5f, 0, 3.5f}), Testing::IsColor({0.55f, 0.43f, 0.30f, 1}, 0.03f));
    EXPECT_THAT(pixelOf({2.5f, 0, 3.5f}), Testing::IsColor({0.20f, 0.17f, 0.16f, 1}, 0.03f));
    EXPECT_THAT(pixelOf({2.9f, 0, 3.9f}), Testing::IsColor({0.20f, 0.17f, 0.16f, 1}, 0.03f));
    EXPECT_THAT(pixelOf({8.5f, 0, 3.5f}), Testing::IsColor({0.09f, 0.10f, 0.13f, 1}, 0.03f));
    // The expected colour is the mean of the dark tile and the fog: (0.55 + 0.09) / 2 = 0.32,
    // (0.43 + 0.10) / 2 = 0.265 and (0.30 + 0.13) / 2 = 0.215.
    EXPECT_THAT(pixelOf({9.5f, 0, 3.5f}), Testing::IsColor({0.32f, 0.265f, 0.215f, 1}, 0.03f));
    EXPECT_THAT(frame.At(2, 198), Testing::IsColor({51 / 255.0f, 60 / 255.0f, 75 / 255.0f, 1}));
    system.Release();
}

// Notifications

TEST(ChessNotifications, ListenersRunOnceEachInOrderUnderKeysOfOneKind) {
    // Both listeners write to one shared list, so it records the order between them as well as
    // what they heard. A list is noted by its length, other data by its text.
    struct Listener {
        void Heard(const std::shared_ptr<Notification>& noti) {
            const Base::Value& data = noti->notiData;
            heard.push_back(name + (data.GetKind() == Base::Value::Kind::List
                                        ? std::to_string(data.AsList()->size()) + " values"
                                        : data.ToString()));
        }
        std::string name;
        std::vector<std::string>& heard;
    };
    std::vector<std::string> heard;
    Listener first{"a", heard};
    Listener second{"b", heard};
    const Base::Value move(static_cast<std::int64_t>(e_NotifyMessage_Type::ChessPlayerMove));
    NotiCenter::AddListener(move, {&second, &Listener::Heard});
    NotiCenter::AddListener(move, {&first, &Listener::Heard});
    // Adding a listener again is ignored and does not move it to the end: the count stays 2 and b
    // is still heard before a.
    NotiCenter::AddListener(move, {&second, &Listener::Heard});
    EXPECT_EQ(NotiCenter::ListenerCount(move), 2U);

    NotiCenter::Dispatch(Base::Value(std::int64_t{4}), Base::Value("x"));
    EXPECT_THAT(heard, ElementsAre("bx", "ax")) << "a separately made 4 is the same key";
    heard.clear();
    NotiCenter::Dispatch(Base::Value(4.0), Base::Value("y"));
    NotiCenter::Dispatch(Base::Value("4"), Base::Value("y"));
    EXPECT_TRUE(heard.empty()) << "neither the float 4 nor the text \"4\" is that key";

    NotiCenter::RemoveListener(move, {&second, &Listener::Heard});
    // Removing from a key that has no listeners does nothing, and the first listener stays
    // registered under the other key.
    NotiCenter::RemoveListener(Base::Value("none"), {&first, &Listener::Heard});
    const std::vector<Base::Value> values{Base::Value(1), Base::Value(2)};
    NotiCenter::Dispatch(move, values);
    EXPECT_THAT(heard, ElementsAre("a2 values"));
    NotiCenter::RemoveListener(move, {&first, &Listener::Heard});
    EXPECT_EQ(NotiCenter::ListenerCount(move), 0U);

    NotiCenter::AddListener(move, {&first, &Listener::Heard});
    // The listener table is static and holds pointers to these local objects. Shutdown has to
    // empty it, or a later dispatch would call into an object that no longer exists.
    Engine::Application::Shutdown();
    EXPECT_EQ(NotiCenter::ListenerCount(move), 0U) << "the next run starts without this one's listeners";
}

// Scripts

TEST_F(ChessTable, ScriptsBuildTheBoardAndListenForTheirMessages) {
    Testing::Lua lua({&Torvik::Graphics::RegisterRenderingTypes, &Gameplay::RegisterScenesTypes});
    // The script repeats the rules above through the bindings. On 12 x 8 the goal (9, 9) is held
    // to 12 - 9 = 3 and 8 - 6 = 2. Output parameters come back as extra results, as with inside
    // and tile. A NaN in the second position makes the whole Move fail, with a message counting
    // from 1 as Lua does. The same Lua function added twice is heard once, and a table sent as
    // data arrives as an indexable list.
    lua.Run(R"(
        local Chess = Torvik.Experimental.Chess
        local system = Chess.ChessSystem.instance
        local defaults = Chess.CheckerBoardCreateInfo()
        assert(defaults.X == 10 and defaults.Y == 6 and math.abs(defaults.BorderSize - 0.2) < 1e-6)
        system:Init({X = 12, Y = 8, BorderSize = 0.3})
        assert(system.IsInited and system.Foundation.m_CanMove)
        assert(system.Foundation.m_sizeX == 12 and system.Foundation.m_sizeY == 8)
        assert(system.Foundation.m_Foundation.transform.parent == system.Foundation.m_Root)
        assert(system.Board.m_CheckerBoardObject.name == "ChessBoard" and system.Board.m_Root.name == "CheckerBoardRoot")
        assert(system.Camera.m_Cam ~= nil and system.Camera.m_CamHeight == 6 and system.Camera.m_CamEularAngle.x == 70)
        system:Tick(1 / 60)
        local kept = system.Foundation:AdjustPosInRect(Engine.Vector3(9, 0, 9))
        assert(kept.x == 3 and kept.z == 2, tostring(kept))
        local hit = system.Camera:GetWorldPosFromRay(Engine.Ray(Engine.Vector3(2, 5, 1), Engine.Vector3(0, -1, 0)))
        assert(hit.x == 2 and hit.z == 1)

        local map = Chess.ChessMapData.New()
        map:Init(2, 2, {false, true, false, false})
        local inside, tile = map:TryGetTile(1, 0)
        assert(inside and tile)
        system.Board:SetStaticMapTexture(map:GetChessMapTexture())

        local mesh = Chess.CheckerBoardUtil.CreateBorderMesh(2, 3, 0.5)
        assert(mesh.vertexCount == 8, mesh.vertexCount)
        local found, pawn = system.PawnManger:GetPawn(system.PawnManger:CreatePawn(0, Chess.e_PawnType.PLAYER))
        assert(found and pawn.m_fogRevealer and pawn.m_fogRevealer:GetRadius() == 1)
        pawn:Move({Engine.Vector2(1, 2)})
        local moved, refused = pcall(pawn.Move, pawn, {Engine.Vector2(1, 2), Engine.Vector2(0 / 0, 1)})
        assert(not moved and tostring(refused):find("posArray%[2%]"), tostring(refused))

        local pawns = Chess.PawnManager.New()
        pawns:Init({X = 5, Y = 3})
        assert(pawns.m_BoardSizeX == 5 and pawns.m_BoardSizeY == 3)
        pawns:Release()

        local heard = {}
        local function listener(noti) heard[#heard + 1] = noti.notiData end
        Chess.NotiCenter.AddListener(Chess.e_NotifyMessage_Type.ChessPlayerJump, listener)
        Chess.NotiCenter.AddListener(Chess.e_NotifyMessage_Type.ChessPlayerJump, listener)
        Chess.NotiCenter.Dispatch(Chess.e_NotifyMessage_Type.ChessPlayerJump, "up")
        assert(#heard == 1 and heard[1] == "up")
        Chess.NotiCenter.Dispatch(Chess.Notification(Chess.e_NotifyMessage_Type.ChessPlayerJump, {1, 2}))
        assert(#heard == 2 and heard[2][2] == 2)
        Chess.NotiCenter.RemoveListener(Chess.e_NotifyMessage_Type.ChessPlayerJump, listener)
        system:Release()
    )");
    // The script released the same singleton that C++ sees, so nothing is left for a later test to
    // inherit.
    EXPECT_FALSE(ChessSystem::instance().IsInited());
}

}  // namespace
}  // namespace Torvik::Experimental::Chess
