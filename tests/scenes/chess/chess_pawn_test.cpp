/*
 * Tests board pawns: how they travel and turn, how the window's edge cuts or hides them, how their
 * models load, and how a manager owns them. `PawnManager` hands out pawns by id and ticks them,
 * while `ModelPawn` objects live outside it and are ticked and released by the test. Travel,
 * turning and the edge look advance in a pawn's `Tick`; models arrive through the resource
 * manager, which `Step` drives. The chess system supplies the window and the fog that a player's
 * pawn lights. It is a single shared instance, so the fixture releases it after each test.
 */
#include <gmock/gmock.h>

#include <string>

#include "base/type_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shader.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "media/media_types.h"
#include "rendering/material/material_controller.h"
#include "rendering/rendering_types.h"
#include "resources/manager/resource_manager.h"
#include "resources/resources_types.h"
#include "scenes/chess/chess_fog.h"
#include "scenes/chess/chess_pawn.h"
#include "scenes/chess/chess_system.h"
#include "scenes/scenes_types.h"
#include "script/script_host.h"
#include "support/log_capture.h"
#include "support/test_screen.h"

namespace Torvik::Experimental::Chess {
namespace {

constexpr float kFrame = 1.0f / 60;

/// A pawn with a model of its own, as the game's kinds of pawn load theirs.
class ModelPawn final : public Pawn {
public:
    // Opens the pawn's own loading step to the tests, which choose the path.
    void Load(std::string path) { LoadRes(std::move(path)); }
};

// The renderer sits on the root object, where `ShaderOf` looks for it. The floor below has its
// renderer on a child and cannot be used with that helper.
constexpr std::string_view kModel = R"({"components": [
    {"class": "Engine.MeshRenderer", "mesh": "meshes/cube", "sharedMaterial": "materials/unlit"}]})";
/// A lit white floor 4 tiles across, centred on the pawn.
constexpr std::string_view kFloor = R"({"children": [{"name": "Floor", "rotation": [90, 0, 0], "scale": [4, 4, 4],
    "components": [{"class": "Engine.MeshRenderer", "mesh": "meshes/quad", "sharedMaterial": "materials/lit"}]}]})";

struct DeclaredTypes {
    DeclaredTypes() {
        // A static local is initialised once in a process, so the types are registered a single
        // time however many tests build the fixture. The comma expression runs the calls in order
        // and yields true.
        [[maybe_unused]] static const bool declared =
            (Ilvo::RegisterResourcesTypes(Base::Types()), Framework::RegisterMediaTypes(Base::Types()),
             Torvik::Graphics::RegisterRenderingTypes(Base::Types()), Gameplay::RegisterScenesTypes(Base::Types()),
             true);
    }
};

// `DeclaredTypes` is a base and not a member, so its constructor runs before the script host and
// the manager are built.
class Pawns : public testing::Test, DeclaredTypes {
protected:
    Pawns() {
        scripts.Install({{"Assets/Pawns/knight.prefab", std::string(kModel)},
                         {"Assets/Pawns/floor.prefab", std::string(kFloor)},
                         {"Assets/Pawns/paint.mat", R"({"shader": "Torvik/Unlit"})"}});
    }
    ~Pawns() override {
        // The pawns go before the chess system whose fog and board they use. Some tests have
        // released one or both already, so a second release has to do no harm.
        manager.Release();
        ChessSystem::instance().Release();
    }

    /// A 10 x 6 board from the chess system, its window at the origin: inside (1, 1) to (8.8, 5.8), the window (0, 0)
    /// to (9, 6), outside (-1, -1) to (10, 7).
    static ChessSystem& BoardWithItsWindowAtTheOrigin() {
        ChessSystem& system = ChessSystem::instance();
        system.Init(CheckerBoardCreateInfo{});
        system.Tick(kFrame);
        return system;
    }

    // Needs an initialised manager; without one the id is 0 and the returned pointer stays null.
    // The manager owns the pawn too and ends it at its own release.
    std::shared_ptr<Pawn> Make(e_PawnType type = e_PawnType::NPC) {
        std::shared_ptr<Pawn> pawn;
        manager.GetPawn(manager.CreatePawn(0, type), pawn);
        return pawn;
    }

    /// Frames of kFrame until the pawn stops travelling, at most `limit`.
    int FramesToArrive(Pawn& pawn, int limit = 600) {
        int frames = 0;
        // Gives 0 for a pawn that stands still. The limit of 600 frames is ten seconds and keeps a
        // pawn that never arrives from hanging the test.
        while (pawn.moveState() == PawnMoveState::MOVE && frames < limit) {
            pawn.Tick(kFrame);
            ++frames;
        }
        return frames;
    }

    /// Frames, with the resource manager's tick.
    static void Step(int frames = 1) {
        // Does not tick pawns: a `ModelPawn` keeps its place and its edge look until the test
        // ticks it.
        for (int frame = 0; frame < frames; ++frame) {
            Ilvo::ResourceManager::Instance().Update();
            Engine::StepFrame(kFrame);
        }
    }

    /// A model pawn whose model has arrived.
    std::shared_ptr<ModelPawn> Loaded(std::string path = "Assets/Pawns/knight.prefab") {
        auto pawn = std::make_shared<ModelPawn>();
        // The manager knows nothing of this pawn, so the fixture does not release it and the test
        // has to.
        pawn->Init(77, {});
        pawn->Load(std::move(path));
        // Loading takes some frames. After five the pawn is returned as it is, loaded or not, so a
        // test that needs the model checks for it.
        for (int i = 0; i < 5 && pawn->loadState() != PawnLoadState::LOADED; ++i) {
            Step();
        }
        return pawn;
    }

    // Needs a loaded model with a renderer on its root object; nothing is checked for null on the
    // way.
    [[nodiscard]] static std::string ShaderOf(const Pawn& pawn) {
        const auto renderer = pawn.PawnBody()->GetComponent<Engine::Renderer>();
        return renderer->SharedMaterial()->shader->Name();
    }

    // Members are destroyed in reverse order, so the manager goes first, while the log still
    // captures and the script host still runs.
    Testing::StartedScriptHost scripts;
    Testing::LogCapture log;
    PawnManager manager;
};

TEST_F(Pawns, AJumpLandsOnTheTileCentreAndMovesGlideAtTheirSpeed) {
    manager.Init(10, 6);
    const auto pawn = Make();
    EXPECT_EQ(pawn->Body()->Name(), "PawnID_1");
    // Tile (5, 5) covers 5 to 6 on both axes, which puts its centre at 5.5.
    pawn->Jump({5, 5});
    EXPECT_EQ(pawn->BodyPos(), (Engine::Vector3{5.5f, 0, 5.5f}));
    EXPECT_EQ(FramesToArrive(*pawn), 1) << "the next tick ends the travel";

    pawn->Move({6, 5});
    // One tile at 3 a second takes a third of a second, or 20 frames of a sixtieth.
    EXPECT_NEAR(FramesToArrive(*pawn), 20, 1) << "one tile at 3 a second";
    EXPECT_EQ(pawn->PosInt(), (PawnTile{6, 5}));

    pawn->Move({6, 2});
    pawn->Tick(kFrame);
    // Three tiles lie ahead, so the faster speed applies, and the first frame covers 6 / 60 = 0.1:
    // from 5.5 to 5.4.
    EXPECT_NEAR(pawn->BodyPos().z, 5.5f - 6 * kFrame, 1e-4f) << "6 a second while more than 2 away";
    const int frames = FramesToArrive(*pawn);
    // Three tiles would take 30 frames at 6 a second throughout and 60 at 3 a second. A count in
    // between shows that the pawn slows down on the way.
    EXPECT_GT(frames, 30);
    EXPECT_LT(frames, 60);
    EXPECT_NEAR(pawn->BodyPos().z, 2.5f, 0.01f);
}

TEST_F(Pawns, APawnArrivesHoweverShortItsFrames) {
    manager.Init(10, 6);
    const auto pawn = Make();
    pawn->Jump({0, 0});
    // Ends the travel that the jump began, so that the count below starts with the move alone.
    pawn->Tick(kFrame);
    pawn->Move({1, 0});
    int frames = 0;
    while (pawn->moveState() == PawnMoveState::MOVE && frames < 10000) {
        // A step is 3 / 1000 = 0.003 tiles. If such steps were dropped as too small, the pawn
        // would never arrive and the loop would run to its limit.
        pawn->Tick(1.0f / 1000);
        ++frames;
    }
    // The whole tile would take 333 frames. The expected 330 is 0.99 / 0.003, a pawn that counts
    // as arrived a hundredth short of the centre.
    EXPECT_NEAR(frames, 330, 5) << "steps below a hundredth of a tile still count";
}

TEST_F(Pawns, ABodyTurnsTowardsItsFacingEvenFromTheOppositeOne) {
    manager.Init(10, 6);
    const auto pawn = Make();
    // The facing is exactly opposite, where the axis of the turn is not defined by the two
    // directions. A turn that relies on their cross product would not start.
    EXPECT_EQ(pawn->BodyDir(), (Engine::Vector3{0, 0, 1})) << "a new body looks along +z, the facing is -z";
    for (int i = 0; i < 30; ++i) {
        pawn->Tick(kFrame);
    }
    EXPECT_NEAR(pawn->BodyDir().z, -1.0f, 1e-3f);
    const auto fast = Make();
    // A quarter of a second in 1000 ticks: half a turn spread over them is about 0.003 radians a
    // tick.
    for (int i = 0; i < 1000; ++i) {
        fast->Tick(1.0f / 4000);
    }
    EXPECT_NEAR(fast->BodyDir().z, -1.0f, 1e-3f) << "turns below a hundredth of a radian still count";
    pawn->SetDir(e_PawnMove_Dir::Left, true);
    // No tick lies between the call and this check, so the second argument makes the body turn at
    // once.
    EXPECT_NEAR(pawn->BodyDir().x, -1.0f, 1e-4f);
    // A value outside the enumeration falls back to +z instead of giving a zero vector.
    EXPECT_EQ(ChessUtil::MoveDirToVector3(static_cast<e_PawnMove_Dir>(9)), (Engine::Vector3{0, 0, 1}));
}

TEST_F(Pawns, NearTheWindowsEdgeAPawnIsCutAndBeyondItHiddenATickLate) {
    BoardWithItsWindowAtTheOrigin();
    const auto pawn = Loaded();
    ASSERT_TRUE(pawn->PawnBody());
    const std::string normal = ShaderOf(*pawn);
    // The tile centre (4.5, 3.5) lies within the inside area, so the pawn keeps its normal look.
    pawn->Jump({4, 3});
    pawn->Tick(kFrame);
    EXPECT_EQ(pawn->currentEdgeType(), Pawn::e_EdgeEffectType::Normal);

    // The centre (0.5, 0.5) is inside the window but below the inside area's start of (1, 1),
    // which makes this the edge zone.
    pawn->Jump({0, 0});
    pawn->Tick(kFrame);
    EXPECT_EQ(pawn->currentEdgeType(), Pawn::e_EdgeEffectType::Edge);
    EXPECT_EQ(ShaderOf(*pawn), "Torvik/Standard/Chess_2PlanesClip");
    const auto material = pawn->PawnBody()->GetComponent<Engine::Renderer>()->SharedMaterial();
    // x and z hold the two planes' positions, y and w the side that is kept. A side of 1 keeps
    // what lies beyond the plane, here x above -0.25 and z above -0.3.
    EXPECT_EQ(material->GetVector("_PlanesParams"), (Engine::Vector4{-0.25f, 1, -0.3f, 1}));
    EXPECT_TRUE(pawn->visible());

    // The centre x of 20.5 is past the outside limit of 10.
    pawn->Jump({20, 0});
    pawn->Tick(kFrame);
    EXPECT_FALSE(pawn->visible());
    EXPECT_TRUE(pawn->Body()->IsActiveSelf()) << "hiding waits a tick";
    // `visible` changed in the tick before; the body object is switched off in this one.
    pawn->Tick(kFrame);
    EXPECT_FALSE(pawn->Body()->IsActiveSelf());
    EXPECT_EQ(pawn->currentEdgeType(), Pawn::e_EdgeEffectType::Edge) << "a hidden pawn keeps its look";

    pawn->Jump({4, 3});
    pawn->Tick(kFrame);
    // Coming back also gets a second tick, since the body is not sure to be active after the
    // first.
    pawn->Tick(kFrame);
    EXPECT_TRUE(pawn->Body()->IsActiveSelf());
    EXPECT_EQ(ShaderOf(*pawn), normal);
    pawn->SetClipEdgeParam({9, 9, 9, 9}, {});
    // `material` was fetched while the pawn was cut. The values must not reach it now that the
    // look is normal.
    EXPECT_NE(material->GetVector("_PlanesParams"), (Engine::Vector4{9, 9, 9, 9})) << "only in the Edge look";
    pawn->Release();
}

TEST_F(Pawns, TheCutLookDrawsOnlyWhatLiesInsideBothPlanesLitAsBeforeWithABandAlongTheCut) {
    Testing::TestScreen screen(64, 64);
    const auto eye = Engine::Create<Engine::SceneObject>("Eye");
    // The camera looks straight down on the centre of tile (0, 0), where the floor is centred too.
    eye->GetTransform()->SetPosition({0.5f, 5.0f, 0.5f});
    eye->GetTransform()->SetEulerAngles({90, 0, 0});
    const auto camera = eye->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // Half the picture's height in world units. 4 units across 64 pixels make 16 pixels a unit, so
    // column 8 lies near x = -1, column 32 near 0.5 and column 56 near 2, on a floor from -1.5 to
    // 2.5.
    camera->orthographicSize = 2.0f;
    const auto lamp = Engine::Create<Engine::SceneObject>("Lamp");
    lamp->GetTransform()->SetEulerAngles({60, 0, 0});
    lamp->AddComponent<Engine::Light>()->intensity = 0.5f;
    const auto pawn = Loaded("Assets/Pawns/floor.prefab");
    pawn->Jump({0, 0});
    const Engine::Image whole = screen.Frame();
    const Engine::Color lit = whole.At(56, 32);
    // The uncut floor gives the reference colour. Comparing the kept part with it later shows
    // whether the cut shader lights the floor the same way.
    ASSERT_GT(lit.r, 0.2f);
    ASSERT_LT(lit.r, 0.9f) << "the floor is lit, neither dark nor flat white";
    EXPECT_THAT(whole.At(8, 32), Testing::IsColor(lit));

    // Keep what lies east of x = 0.5 (the middle column) and north of z = -100; the band is cyan.
    pawn->SetEdgeEffect(Pawn::e_EdgeEffectType::Edge);
    // The second plane at -100 lies far off the floor and keeps all of it, so the picture shows
    // the effect of the x plane alone.
    pawn->SetClipEdgeParam({0.5f, 1, -100, 1}, {0, 1, 1, 1});
    const Engine::Image cut = screen.Frame();
    Testing::KeepPicture(cut, "pawn_cut");
    EXPECT_THAT(cut.At(8, 32), Testing::IsColor({0, 0, 0, 1})) << "west of the plane is cut away";
    EXPECT_THAT(cut.At(56, 32), Testing::IsColor(lit)) << "what is kept is lit as in the whole look";
    EXPECT_THAT(cut.At(32, 32), Testing::IsColor({0, 1, 1, 1})) << "the band along the cut";

    pawn->SetClipEdgeParam({0.5f, -1, -100, 1}, {0, 1, 1, 1});
    const Engine::Image flipped = screen.Frame();
    EXPECT_THAT(flipped.At(8, 32), Testing::IsColor(lit)) << "a side of -1 keeps the west instead";
    EXPECT_THAT(flipped.At(56, 32), Testing::IsColor({0, 0, 0, 1}));
    pawn->Release();
    // Lamp and camera belong to no pawn; left in the scene, they would go on lighting and drawing
    // in later tests.
    Engine::Destroy(eye);
    Engine::Destroy(lamp);
}

TEST_F(Pawns, AModelArrivingUnderTheCutLookGetsAFreshControllerInTheNormalLook) {
    BoardWithItsWindowAtTheOrigin();
    const auto pawn = Loaded();
    pawn->Jump({0, 0});
    pawn->Tick(kFrame);
    ASSERT_EQ(pawn->currentEdgeType(), Pawn::e_EdgeEffectType::Edge);
    // Remembers the cut shader's name so that the end of the test can tell that the new model gets
    // the same one.
    const std::string cut = ShaderOf(*pawn);

    pawn->Load("Assets/Pawns/knight.prefab");
    // `Load` sets the state to loading at once, even on a pawn that already had a model. Without
    // that, the loop would end before its first step.
    for (int i = 0; i < 5 && pawn->loadState() != PawnLoadState::LOADED; ++i) {
        Step();
    }
    // The new model starts in its own materials, and the look is reset to match although the pawn
    // has not moved. If it still read Edge, the next tick would see no change and leave the model
    // whole.
    EXPECT_EQ(pawn->currentEdgeType(), Pawn::e_EdgeEffectType::Normal);
    // The old model's controller has to go, or two would work on the same body.
    EXPECT_EQ(pawn->Body()->GetComponents<Graphics::MaterialController>().size(), 1u);
    pawn->Tick(kFrame);
    EXPECT_EQ(pawn->currentEdgeType(), Pawn::e_EdgeEffectType::Edge) << "the next tick cuts it again";
    EXPECT_EQ(ShaderOf(*pawn), cut);
    pawn->Release();
}

TEST_F(Pawns, APawnReleasedWhileItLoadsIgnoresTheLoadAndAMissingModelLeavesTheStand) {
    auto pawn = std::make_shared<ModelPawn>();
    pawn->Init(5, {});
    pawn->Load("Assets/Pawns/knight.prefab");
    EXPECT_EQ(pawn->loadState(), PawnLoadState::LOADING);
    // Released with the load still under way: the completion arrives in the steps below and must
    // neither attach a model nor change the state.
    pawn->Release();
    Step(5);
    EXPECT_EQ(pawn->loadState(), PawnLoadState::LOADING) << "the completion found nobody waiting";
    EXPECT_FALSE(pawn->PawnBody());
    EXPECT_EQ(log.Count("count<0"), 0);

    auto lost = std::make_shared<ModelPawn>();
    lost->Init(6, {});
    lost->Load("Assets/Pawns/missing.prefab");
    Step(5);
    // A file that is not there takes the state back to NONE, unlike the next case, where the file
    // loads but is of the wrong kind.
    EXPECT_EQ(lost->loadState(), PawnLoadState::NONE);
    EXPECT_FALSE(lost->PawnBody());
    EXPECT_TRUE(lost->Body());
    lost->Release();

    // A path that holds no model.
    auto broken = std::make_shared<ModelPawn>();
    broken->Init(7, {});
    broken->Load("Assets/Pawns/paint.mat");
    Step(5);
    // The material itself loads, so the state is LOADED. That state is no promise of a model, and
    // code that needs one has to check `PawnBody`.
    EXPECT_EQ(broken->loadState(), PawnLoadState::LOADED);
    EXPECT_EQ(log.Count("Load Pawn Failed:Assets/Pawns/paint.mat -> it holds no scene object"), 1)
        << testing::PrintToString(log.Errors());
    EXPECT_FALSE(broken->PawnBody()) << "the pawn keeps only its stand";
    EXPECT_EQ(broken->Body()->GetComponents<Graphics::MaterialController>().size(), 1u);
    broken->Release();
}

TEST_F(Pawns, AReleasedManagerMakesAndFindsNothingAndTicksNothing) {
    std::shared_ptr<Pawn> pawn;
    // Id 0 stands for no pawn; real ids start at 1.
    EXPECT_EQ(manager.CreatePawn(0, e_PawnType::NPC), 0u) << "before Init";
    manager.Init(10, 6);
    EXPECT_TRUE(Engine::SceneObject::Find("PawnManager"));
    const auto first = Make(e_PawnType::PLAYER);
    const auto second = Make(e_PawnType::PLAYER);
    // With several player pawns the newest replaces the earlier one here, while both stay in the
    // dictionary.
    EXPECT_EQ(manager.playerPawn(), second) << "the last player's pawn";
    EXPECT_EQ(manager.PawnDict().size(), 2u);
    // An engine handle, not ownership: it turns false once the scene object is destroyed, which
    // the check below relies on.
    const auto body = first->Body();

    manager.Init(10, 6);
    // The destruction takes effect with the frame, so the handle is checked after a step.
    Step();
    EXPECT_FALSE(body) << "a second Init releases the pawns first";
    EXPECT_EQ(manager.CreatePawn(0, e_PawnType::NPC), 1u) << "ids start again";
    manager.Release();
    EXPECT_EQ(manager.CreatePawn(0, e_PawnType::NPC), 0u);
    EXPECT_FALSE(manager.GetPawn(1, pawn));
    EXPECT_EQ(pawn, nullptr);
    // A tick after the release reports true and has no pawns to touch.
    EXPECT_TRUE(manager.Tick(kFrame));
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(Engine::SceneObject::Find("PawnManager"));
}

TEST_F(Pawns, ThePlayersPawnCarriesARevealerOfRadiusOneAcrossTheFog) {
    ChessFog& fog = BoardWithItsWindowAtTheOrigin().FogManager();
    manager.Init(10, 6);
    const auto player = std::dynamic_pointer_cast<PlayerPawn>(Make(e_PawnType::PLAYER));
    ASSERT_TRUE(player && player->fogRevealer());
    EXPECT_EQ(player->fogRevealer()->GetRadius(), 1);
    player->Move({3, 2});
    // One tick moves the pawn by a tenth of a tile at most, yet the revealer already stands on the
    // target tile: it follows the pawn's tile, not its gliding body.
    manager.Tick(kFrame);
    EXPECT_EQ(player->fogRevealer()->GetPosition(), (FogPosition{3, 2}));
    fog.ApplyCoreRenderImmediately();
    // Radius 1 around (3, 2) covers x 2 to 4 and y 1 to 3. (4, 3) is its far corner, and (5, 2)
    // lies one tile outside.
    EXPECT_TRUE(fog.core()->IsVisible({4, 3}));
    EXPECT_FALSE(fog.core()->IsVisible({5, 2}));

    // Initialising again releases the pawn, which marks its revealer invalid; the fog drops it at
    // its next tick.
    manager.Init(10, 6);
    fog.Tick(kFrame);
    EXPECT_TRUE(fog.revealers().empty()) << "a released pawn's revealer leaves the fog";
    // The first render still blends in what was; the second shows the fog as it is.
    fog.ApplyCoreRenderImmediately();
    fog.ApplyCoreRenderImmediately();
    EXPECT_FALSE(fog.core()->IsVisible({3, 2}));

    // The other order, as the chess system releases: the fog first, which takes the revealer back to the pool.
    const auto next = std::dynamic_pointer_cast<PlayerPawn>(Make(e_PawnType::PLAYER));
    // A second reference to the revealer, to recognise it when the pool hands it out again.
    const auto taken = next->fogRevealer();
    fog.Release();
    // The pool hands out its oldest first; take revealers until the pawn's comes round again.
    std::vector<std::shared_ptr<BaseFogRevealer>> others;
    // The limit of 1000 ends the search if the revealer never went back to the pool, and the
    // assertion below then fails.
    while (others.size() < 1000 && (others.empty() || others.back() != taken)) {
        others.push_back(BaseFogRevealer::Get());
    }
    ASSERT_EQ(others.back(), taken);
    for (const auto& other : others) {
        // Sets them valid as new owners would. A pawn that still ended its old revealer would turn
        // `taken` invalid and be caught below.
        other->SetValid(true);
    }
    manager.Release();
    EXPECT_TRUE(taken->IsValid()) << "a revealer handed out again is not the pawn's to end";
    for (const auto& other : others) {
        // Gives back what the search took from the static pool, so that later tests do not find it
        // drained.
        other->Release();
    }
}

TEST_F(Pawns, InsertionSortKeepsEqualElementsInTheirOrder) {
    struct Card {
        int rank;
        char name;
        // Subtraction gives the order's sign; it suits small ranks, as the difference of very
        // large ones could overflow.
        [[nodiscard]] int CompareTo(const Card& other) const { return rank - other.rank; }
    };
    std::vector<Card> cards{{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}};
    ChessUtil::InsertionSort(cards);
    std::string order;
    for (const Card& card : cards) {
        order += card.name;
    }
    // Rank 1 holds b and e, rank 2 holds d, rank 3 holds a and c, each in the order of the input.
    // An unstable sort could give "ebdca".
    EXPECT_EQ(order, "bedac");
    std::vector<int> numbers{5, 2, 9, 2};
    // A positive result moves `element` in front of `earlier`. For 5 and then 9 it is 4, so 9 goes
    // first and the order is descending.
    ChessUtil::InsertionSort(numbers, [](int earlier, int element) { return element - earlier; });
    EXPECT_THAT(numbers, testing::ElementsAre(9, 5, 2, 2)) << "the comparison decides the order";
}

TEST_F(Pawns, ScriptsMoveThePawnsOfAManager) {
    // Given a list of tiles, `Move` leaves the pawn on (2, 3); given a single tile, it changes
    // `PosInt` at once. Both callbacks raise an error, so a call to either would fail the script.
    // The sort compares lengths and keeps "a" before "d" and "bb" before "cc". For a point near
    // the window's upper corner, the planes lie 0.25 past the edges 9 and 6, with side -1 to keep
    // what is below them.
    scripts.Run(R"(
        local Chess = Torvik.Experimental.Chess
        local manager = Chess.PawnManager()
        manager:Init(10, 6)
        local id = manager:CreatePawn(0, Chess.e_PawnType.NPC)
        local found, pawn = manager:GetPawn(id)
        assert(found and pawn.Body.name == "PawnID_1")
        pawn:Jump(2, 3)
        local tile = pawn.PosInt
        assert(tile.x == 2 and tile.y == 3 and pawn.BodyPos.x == 2.5)
        assert(manager.PawnDict[id].Body == pawn.Body and manager.m_BoardSizeX == 10 and manager.m_BoardSizeY == 6)
        pawn:Move({Engine.Vector2(4, 4), Engine.Vector2(4, 5)}, function() error("a path is not walked") end)
        assert(pawn.PosInt.x == 2 and pawn.PosInt.y == 3)
        pawn:Move(4, 3, function() error("the callback is not called") end)
        assert(pawn.PosInt.x == 4)
        pawn:SetDir(Chess.e_PawnMove_Dir.Right, true)
        assert(math.abs(pawn.BodyDir.x - 1) < 1e-4)
        local sorted = Chess.ChessUtil.InsertionSort({"bb", "a", "cc", "d"}, function(l, r) return #l - #r end)
        assert(table.concat(sorted, " ") == "a d bb cc", table.concat(sorted, " "))
        local params = Chess.ChessUtil.GetClipEdgeEffectParam(Engine.Vector3(8, 0, 5), Engine.Rect(0, 0, 9, 6))
        assert(params.x == 9.25 and params.y == -1 and params.z == 6.25 and params.w == -1)
        manager:Release()
        assert(not manager:GetPawn(id))
    )");
}

}  // namespace
}  // namespace Torvik::Experimental::Chess
