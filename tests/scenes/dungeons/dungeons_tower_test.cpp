/*
 * Builds towers from data tables held in Lua and steps them frame by frame, checking which floors
 * the few decoration objects sit on, how touches and floor changes move the root, and which hooks
 * and events follow. The fixture loads the tables before any tower is built, because
 * initialisation reads its floors from them. Events are queued until the event manager ticks, so a
 * test runs a frame, delivers the events and then compares. The last test takes the same tower
 * through scripts and a template, and checks that its reference is given back once.
 */
#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/convert.h"
#include "base/type_registry.h"
#include "core/events/game_event_manager.h"
#include "core/notifications/noti_center.h"
#include "engine/graphics/lighting.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "media/media_types.h"
#include "rendering/lights/realtime_light.h"
#include "rendering/rendering_types.h"
#include "resources/manager/resource_manager.h"
#include "scenes/character/character_root.h"
#include "scenes/dungeons/dungeons_floor_controller.h"
#include "scenes/scenes_types.h"
#include "script/script_host.h"
#include "support/log_capture.h"

namespace Gameplay::Dungeons {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using Framework::Noti::NotiCenter;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Pair;
using namespace Framework::Noti::FrameworkNotis;

// The length of one frame in seconds. Sums of it are rounded, so times measured in frames may come
// out one frame late.
constexpr float kFrame = 1.0f / 60;

/// Towers 1 (40 floors), 2 (its group row only), 3 (17 floors, race "7"), 5 (9,999 floors) and 6 (a race that is no
/// text, and a floor whose query fails), as the scripts would hold them, and rows under keys that no group's floors
/// can have.
constexpr std::string_view kTables = R"(
    local groups = {[1] = {maxFloor = 40}, [2] = {maxFloor = 10}, [3] = {maxFloor = 20}, [5] = {maxFloor = 9999},
                    [6] = {maxFloor = 5}, [-1] = {maxFloor = 3}, [300000] = {maxFloor = 3}}
    local floors = {[-9999] = {race = ""}, [-9998] = {race = ""}, [-9997] = {race = ""}}
    for i = 1, 40 do floors[10000 + i] = {race = ""} end
    for i = 1, 17 do floors[30000 + i] = {race = "7"} end
    for i = 1, 9999 do floors[50000 + i] = {race = ""} end
    for i = 1, 5 do floors[60000 + i] = {race = {}} end
    g_game = {datapool = {
        kingstower_group = function(id) return groups[id] end,
        kingstower = function(id)
            if id == 60004 then error("floor 60004 is broken") end
            return floors[id]
        end,
    }}
)";

// The static flag makes the registration happen once per process, however many tests run. As a
// base class of the fixture it is constructed before the members, so the types are declared before
// the script host starts.
struct DeclaredTypes {
    DeclaredTypes() {
        [[maybe_unused]] static const bool declared =
            (Framework::RegisterMediaTypes(Base::Types()), Torvik::Graphics::RegisterRenderingTypes(Base::Types()),
             RegisterScenesTypes(Base::Types()), true);
    }
};

/// A tower built as its template would be: a root with the controller, and one floor object with three lights, two
/// chess effects, two hero slots and a stage panel, whose references the copies must get as their own.
class Tower : public testing::Test, DeclaredTypes {
protected:
    Tower() {
        // Floor rows are keyed by group * 10000 + floor, so floor 17 of group 3 is row 30017.
        scripts.Run(kTables);
        GameEventManager::Instance().RegisterSendHandlerEvent(
            [this](const std::string& name, const GameEventManager::Arguments& arguments) {
                events.push_back(name);
                // This event carries the floor as its first argument. The floor number is kept
                // apart from the names, so a test can check landings without sorting through other
                // events.
                if (name == "C_UI_TOWER_CREATE_TOWER") {
                    landed.push_back(Base::FromValue<std::shared_ptr<DungeonsFloor>>(arguments.at(0))->floorIndex());
                }
            });
    }

    Handle<DungeonsFloorController> Build(int group, int objects = 5, int flagRoot = 0, const std::string& flag = "") {
        const auto root = Engine::Create<SceneObject>("Tower", nullptr);
        const auto floor = Engine::Create<SceneObject>("Floor", nullptr);
        floor->GetTransform()->SetParent(root->GetTransform(), false);
        const auto object = floor->AddComponent<DungeonsFloorObject>();
        // Walks over the three light fields by pointer, giving each a lamp of its own. The
        // intensity of 1.6 is a starting value that differs from 0, so that dimming can be
        // noticed.
        for (auto* light : {&object->pointLightL, &object->pointLightR, &object->pointLightTemp}) {
            const auto lamp = Engine::Create<SceneObject>("Lamp", nullptr);
            lamp->GetTransform()->SetParent(floor->GetTransform(), false);
            lamp->AddComponent<Engine::Light>()->intensity = 1.6f;
            *light = lamp->AddComponent<Torvik::Graphics::RealtimeLight>();
        }
        // Two of each, so that tests can look at the second chess effect as well as the first hero
        // and notice if a list is handled only in part.
        for (int i = 0; i < 2; ++i) {
            const auto effect = Part(floor, "Chess")->AddComponent<TowerChessSFX>();
            effect->start = Part(effect->Owner(), "Start")->GetTransform();
            effect->loop = Part(effect->Owner(), "Loop")->GetTransform();
            effect->end = Part(effect->Owner(), "End")->GetTransform();
            object->towerChessSFXs.push_back(effect);
            const auto hero = Part(floor, "Hero")->AddComponent<TowerHero>();
            hero->heroModel = Part(hero->Owner(), "Model")->GetTransform();
            hero->towerHero3D = Part(hero->Owner(), "Picture")->GetTransform();
            object->towerHeroes.push_back(hero);
        }
        const auto info = Part(floor, "StageInfo")->AddComponent<TowerStageInfo>();
        info->stageInfoBtn = Part(info->Owner(), "Stage")->AddComponent<Engine::Ui::Button>();
        object->towerStageInfo = info;
        object->fireL = Part(floor, "FireL");
        object->flag = Part(floor, "Pole");
        const auto tower = root->AddComponent<DungeonsFloorController>();
        tower->originalFloor = object;
        tower->maxDisplayedFloorNum = objects;
        // The root enters the active scene once the floor object and the number of objects are
        // set. Init() follows last, since it needs both.
        root->MoveToScene(*Engine::Scene::Active());
        tower->Init(group, "Assets/Dungeons/tower.prefab", flagRoot, flag);
        return tower;
    }

    static Handle<SceneObject> Part(const Handle<SceneObject>& parent, const std::string& name) {
        const auto part = Engine::Create<SceneObject>(name, nullptr);
        part->GetTransform()->SetParent(parent->GetTransform(), false);
        return part;
    }

    /// The floor numbers that the decoration objects sit on, in list order; -1 for one that is put away.
    static std::vector<int> Occupied(const DungeonsFloorController& tower) {
        std::vector<int> floors;
        for (const auto& object : tower.floorObjects()) {
            // Both conditions are needed for a floor number: an object without a floor and one
            // that is switched off each count as put away.
            const auto floor = object->owner();
            // The position in the result is the object's place in the list, not its height. A
            // result of 13, 9, 10, 11, 12 therefore tells that the first object moved.
            floors.push_back(floor && object->Owner()->IsActiveSelf() ? floor->floorIndex() : -1);
        }
        return floors;
    }

    static void Touch(std::string_view name, Engine::Vector2 position = {100, 100}) {
        NotiCenter::DispatchStatic(name, 0, position);
    }
    static void Move(Engine::Vector2 delta) {
        NotiCenter::DispatchStatic(SCREEN_TOUCH_MOVE, 0, Engine::Vector2{}, delta);
    }

    void Deliver() {
        // Clearing before the tick leaves exactly what this tick delivers, so an earlier landing
        // cannot be mistaken for a new one.
        landed.clear();
        events.clear();
        GameEventManager::Instance().Tick();
    }

    Testing::StartedScriptHost scripts;
    Testing::LogCapture log;
    std::vector<std::string> events;
    std::vector<int> landed;
};

TEST_F(Tower, ObjectsFollowTheFocusedFloorAndEachLandingIsAnnouncedOnce) {
    const auto tower = Build(1);
    // Forty floors and the ground, which is floor 0.
    EXPECT_EQ(tower->floorCount(), 41);
    // The fighting floor sets how far up the root may go; with 30 the heights used below are all
    // within reach.
    tower->ChangeFightingFloor(30);
    tower->SetRootHeight(tower->FocusHeight(10));
    Engine::StepFrame(kFrame);
    EXPECT_EQ(tower->focusedFloorIndex(), 10);
    // Five objects around floor 10: two below, the floor itself and two above.
    EXPECT_THAT(Occupied(*tower), ElementsAre(8, 9, 10, 11, 12));
    Deliver();
    EXPECT_THAT(landed, ElementsAre(8, 9, 10, 11, 12));
    // Floors lie 2 units apart, and floor 25 has a position although no object sits on it. The
    // ground is read from the list because GetFloor(0) returns null.
    for (const int index : {0, 10, 25}) {
        const float expected = tower->RootHeight() - 2.0f * static_cast<float>(index);
        EXPECT_EQ(index == 0 ? tower->floors()[0]->posY() : tower->GetFloor(index)->posY(), expected) << index;
    }
    EXPECT_EQ(tower->GetFloor(10)->attachObj()->GetTransform()->Position().y, tower->GetFloor(10)->posY());

    // 0.9 is just under half of the 2 units between floors, so the focus is still floor 11 and the
    // window is 9 to 13. Four objects can stay, and only the one from floor 8 has to move.
    tower->SetRootHeight(tower->FocusHeight(11) + 0.9f);
    Engine::StepFrame(kFrame);
    EXPECT_THAT(Occupied(*tower), ElementsAre(13, 9, 10, 11, 12)) << "the object of floor 8 moves to 13";
    Deliver();
    EXPECT_THAT(landed, ElementsAre(13));

    // Around floor 1 the window would run from -1 to 3. There is no floor -1, so four objects are
    // in use and the fifth is put away.
    tower->SetRootHeight(tower->FocusHeight(1));
    Engine::StepFrame(kFrame);
    EXPECT_THAT(Occupied(*tower), ElementsAre(0, 1, 2, 3, -1)) << "the ground counts; one object is put away";

    const auto twelve = tower->GetFloor(12);
    Deliver();
    // The object was on the ground until now. Attaching it elsewhere must take it from there, or
    // two floors would claim it.
    twelve->AttachFloorObject(tower->floorObjects()[0]);
    EXPECT_EQ(twelve->attachObj(), tower->floorObjects()[0]);
    EXPECT_EQ(tower->floors()[0]->attachObj(), nullptr) << "an object is lent to one floor at a time";
    // Floor 12 already has an object, so this call changes nothing and announces nothing: a single
    // landing is delivered below.
    tower->GetFloor(12)->AttachFloorObject(tower->floorObjects()[1]);
    EXPECT_EQ(twelve->attachObj(), tower->floorObjects()[0]) << "an occupied floor keeps its object";
    Deliver();
    EXPECT_THAT(landed, ElementsAre(12));
}

TEST_F(Tower, MissingRowsLeaveTheGroundAndNothingRunsBeforeInit) {
    // The group allows 20 floors, but the rows stop at 17; with the ground that makes 18.
    const auto ids = Build(3);
    EXPECT_EQ(ids->dungeonType, 7);
    EXPECT_EQ(ids->floorCount(), 18) << "floors end at the first missing row";
    EXPECT_EQ(ids->GetFloor(17)->floorID(), 3 * 10000 + 17);
    EXPECT_EQ(ids->GetFloor(17)->floorIndex(), 17);
    EXPECT_EQ(ids->GetFloor(18), nullptr);
    EXPECT_EQ(ids->GetFloor(0), nullptr);

    const auto groundOnly = Build(4);
    EXPECT_EQ(log.Count("the table \"kingstower_group\" has no row 4"), 1);
    EXPECT_EQ(groundOnly->floorCount(), 1);
    // With nothing but the ground, the root must neither drift nor jump, so the height is checked
    // after each of three frames.
    for (int frame = 0; frame < 3; ++frame) {
        Engine::StepFrame(kFrame);
        EXPECT_EQ(groundOnly->RootHeight(), groundOnly->FocusHeight(0)) << "the ground stays in view, and still";
    }
    EXPECT_THAT(Occupied(*groundOnly), ElementsAre(0, -1, -1, -1, -1));

    // Here the group row exists and the very first floor row is missing, which ends in the same
    // single floor as a missing group.
    const auto firstFloorMissing = Build(2);
    EXPECT_EQ(log.Count("the table \"kingstower\" has no row 20001"), 1);
    EXPECT_EQ(firstFloorMissing->floorCount(), 1);

    // A race that is no text costs only the dungeon type, which is 0. The error at row 60004 ends
    // the list, leaving floors 1 to 3 and the ground.
    const auto broken = Build(6);
    EXPECT_EQ(log.Count("row 60001 of \"kingstower\" has no text \"race\""), 1);
    EXPECT_EQ(log.Count("floor 60004 is broken"), 1);
    EXPECT_EQ(broken->dungeonType, 0);
    EXPECT_EQ(broken->floorCount(), 4) << "the floors end where the data fails";

    // Floor numbers would come out negative, or the IDs overflow.
    for (const int group : {-1, 300000}) {
        const auto outOfRange = Build(group);
        EXPECT_EQ(log.Count(std::to_string(group) + " is no tower group"), 1);
        EXPECT_EQ(outOfRange->floorCount(), 1) << group;
        Engine::StepFrame(kFrame);
        EXPECT_EQ(outOfRange->floors()[0]->attachObj(), outOfRange->floorObjects()[0]);
        // Takes the landing on the ground out of the queue, so that the second delivery shows
        // whether a further frame announces it again.
        Deliver();
        Engine::StepFrame(kFrame);
        Deliver();
        EXPECT_THAT(landed, testing::IsEmpty()) << "objects stay where they landed";
    }

    // Without Init() there are no floors and no limits to apply, so a frame must leave even a
    // height of -50 untouched.
    const auto uninitialised = Engine::Create<SceneObject>("Bare")->AddComponent<DungeonsFloorController>();
    uninitialised->SetRootHeight(-50.0f);
    Engine::StepFrame(kFrame);
    EXPECT_EQ(uninitialised->RootHeight(), -50.0f);
    EXPECT_EQ(uninitialised->curStateType(), 1);
}

TEST_F(Tower, EveryFloorObjectCarriesACopyOfTheCharacterRootsFlag) {
    const auto root = Engine::Create<SceneObject>("Keep", nullptr);
    // The ID is what Build() passes as its flag root; the tower finds the character root by it and
    // then the child by name.
    root->AddComponent<Character::CharacterRoot>()->ID = 901;
    const auto banner = Part(root, "Banner");
    banner->GetTransform()->SetLocalPosition({0.3f, 0.2f, 0.0f});
    // Scale and active state differ from what the copies should have: they keep the position but
    // are set to scale 1 and switched on.
    banner->GetTransform()->SetLocalScale({4.0f, 4.0f, 4.0f});
    banner->SetActive(false);
    root->MoveToScene(*Engine::Scene::Active());

    const auto tower = Build(1, 3, 901, "Banner");
    for (const auto& object : tower->floorObjects()) {
        const auto copy = object->flag->GetTransform()->Find("Banner(Copy)");
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->LocalPosition(), (Engine::Vector3{0.3f, 0.2f, 0.0f}));
        EXPECT_EQ(copy->LocalScale(), (Engine::Vector3{1.0f, 1.0f, 1.0f}));
        EXPECT_TRUE(copy->Owner()->IsActiveSelf());
    }
    // One child means one flag. With several floor objects made from one floor, a second copy on
    // the same pole would show here.
    EXPECT_EQ(tower->floorObjects()[0]->flag->GetTransform()->ChildCount(), 1);

    // A missing root and a missing child are told apart in the log, and the tower is built in both
    // cases.
    Build(1, 1, 902, "Banner");
    Build(1, 1, 901, "Pennant");
    EXPECT_EQ(log.Count("there is no character root 902 for the flag \"Banner\""), 1);
    EXPECT_EQ(log.Count("the character root 901 has no child \"Pennant\""), 1);
}

TEST_F(Tower, ADragMovesWithTheFingerCoastsAndStopsAtTheLimit) {
    const auto tower = Build(1);
    std::vector<std::string> calls;
    tower->onTowerStartMove = [&](const Base::Value&) { calls.push_back("start"); };
    tower->onTowerStopMove = [&](const Base::Value&) { calls.push_back("stop"); };
    // The drag starts one floor below the floor being fought, which leaves room to move before the
    // limit is met.
    tower->ChangeFightingFloor(10);
    tower->SetRootHeight(tower->FocusHeight(9));
    Engine::StepFrame(kFrame);

    Touch(SCREEN_TOUCH_DOWN);
    EXPECT_EQ(tower->curStateType(), 2);
    Move({0, 40});
    Move({0, 200});
    // 40 and 200 pixels raise the root by 1.2 units, that is 0.005 for each pixel. The height
    // changes with the move itself, before any frame runs.
    EXPECT_FLOAT_EQ(tower->RootHeight(), tower->FocusHeight(9) + 1.2f);
    EXPECT_THAT(calls, ElementsAre("start", "start"));
    // Another 800 pixels are worth 4 units, 5.2 in all from floor 9. The limit lies two and a half
    // floors, or 5 units, above that, so the drag overshoots it.
    Move({0, 800});
    for (int frame = 0; frame < 5; ++frame) {
        Engine::StepFrame(kFrame);
    }
    // A floor and a half past the floor being fought.
    const float limit = tower->floorInterval * 11.5f + tower->center;
    EXPECT_EQ(tower->RootHeight(), limit) << "held at the limit";
    // Reaching the limit does not end the drag while the finger is down, and the stop hook has not
    // been called yet.
    EXPECT_EQ(tower->curStateType(), 2) << "a finger on the screen keeps the drag";

    Move({0, 400});
    Touch(SCREEN_TOUCH_UP_IGNORE_UI);
    Engine::StepFrame(kFrame);
    EXPECT_EQ(tower->RootHeight(), limit);
    EXPECT_EQ(tower->curStateType(), 1) << "coasting into the limit stops";
    // Four moves called the start hook four times, but there is one stop, after the release.
    EXPECT_THAT(calls, ElementsAre("start", "start", "start", "start", "stop"));

    calls.clear();
    Touch(SCREEN_TOUCH_DOWN);
    Move({0, -100});
    Touch(SCREEN_TOUCH_UP_IGNORE_UI);
    const float released = tower->RootHeight();
    int frames = 0;
    // The bound on the frames turns a glide that never ends into a failed check instead of a
    // hanging test.
    while (tower->curStateType() == 2 && frames < 600) {
        Engine::StepFrame(kFrame);
        ++frames;
    }
    // The drag itself moved the root by half a unit; coasting has to add more than twice that.
    EXPECT_LT(tower->RootHeight(), released - 1.0f) << "inertia carries it on";
    EXPECT_GT(frames, 10);
    EXPECT_EQ(tower->curStateType(), 1);
    EXPECT_THAT(calls, ElementsAre("start", "stop"));
}

TEST_F(Tower, AFloorChangeHidesTheLastFloorFightsTheNewOneAndEnds) {
    const auto tower = Build(1);
    int stops = 0;
    tower->onTowerStopMove = [&](const Base::Value&) { ++stops; };
    tower->ChangeFightingFloor(4);
    // Places the objects at once, without a frame, so floors 4 and 5 have theirs when they are
    // fetched next.
    tower->Retarget(true);
    const auto last = tower->GetFloor(4)->attachObj();
    const auto next = tower->GetFloor(5)->attachObj();
    Deliver();

    tower->ChangeFightingFloorWithAnim(4, 5);
    EXPECT_EQ(tower->curStateType(), 3);
    // The floor to come starts dark: its lights and fire are off until the change has reached it.
    EXPECT_EQ(next->pointLightL->FindLight()->intensity, 0.0f);
    EXPECT_FALSE(next->fireL->IsActiveSelf());
    std::vector<std::pair<std::string, int>> timeline;
    int frames = 0;
    for (; tower->curStateType() == 3 && frames < 600; ++frames) {
        Engine::StepFrame(kFrame);
        // Ticking after each frame records an event in the frame that sent it. The loop counts
        // from 0, hence the 1 added to the frame number.
        GameEventManager::Instance().Tick();
        for (const std::string& name : events) {
            if (name != "C_UI_TOWER_CREATE_TOWER") {
                timeline.emplace_back(name, frames + 1);
            }
        }
        events.clear();
    }
    // 0.8 s and 1.8 s, give or take the rounding of the summed frame times.
    EXPECT_THAT(timeline, ElementsAre(Pair("UI_DUNGEON_FLOOR_DISAPPEAR", AllOf(Ge(48), Le(49))),
                                      Pair("UI_DUNGEON_FLOOR_RESURRECT", AllOf(Ge(108), Le(109)))));
    EXPECT_EQ(tower->curStateType(), 1);
    EXPECT_EQ(tower->fightingFloorIndex, 5);
    EXPECT_EQ(tower->RootHeight(), tower->FocusHeight(5));
    EXPECT_EQ(stops, 1);
    // The defeated floor loses its hero, and its chess effects go from loop to end, while those of
    // the new floor are looping.
    EXPECT_FALSE(last->towerHeroes[0]->heroModel->Owner()->IsActiveSelf());
    EXPECT_TRUE(last->towerChessSFXs[1]->end->Owner()->IsActiveSelf());
    EXPECT_FALSE(last->towerChessSFXs[1]->loop->Owner()->IsActiveSelf());
    EXPECT_TRUE(next->towerChessSFXs[1]->loop->Owner()->IsActiveSelf());

    stops = 0;
    // Floors 0 and 40 are the two ends of the tower. A change from either sets the fighting floor
    // directly and skips the animated state.
    tower->ChangeFightingFloorWithAnim(0, 1);
    tower->ChangeFightingFloorWithAnim(40, 2);
    EXPECT_EQ(tower->curStateType(), 1) << "no animation from the ground or the top";
    EXPECT_EQ(tower->fightingFloorIndex, 2);
    tower->ChangeFightingFloorWithAnim(3, 77);
    EXPECT_EQ(tower->curStateType(), 1) << "a floor that does not exist ends at once";
    // Counted over all three calls since the reset, so two of them did not call the stop hook.
    EXPECT_EQ(stops, 1);
    tower->ChangeState(9, {});
    EXPECT_EQ(log.Count("DungeonsFloorController.ChangeState: there is no state of type 9"), 1);
}

TEST_F(Tower, AFloorChangeEndsThoughTheGlideRoundsToNothingOrItsGoalLiesBeyondTheLimits) {
    const auto tall = Build(5);
    ASSERT_EQ(tall->floorCount(), 10000);
    const auto sunken = Build(1);
    // The focus of floor 1 lies below height 0: the root stops a floor and a half past it, the most that fighting
    // floor 1 allows.
    sunken->center = -5.0f;
    // Near floor 9001 the height is about 18,000, where neighbouring floats lie some 0.002 apart,
    // so a smaller step of the glide adds nothing. For the sunken tower the focus of floor 1 is at
    // 2 - 5 = -3, and 1.5 floors of 2 units above that is height 0.
    for (const auto& [tower, last, goal, height] :
         {std::tuple{tall, 9000, 9001, tall->FocusHeight(9001)},
          {tall, 9500, 9400, tall->FocusHeight(9400)},
          {sunken, 2, 1, sunken->FocusHeight(1) + 1.5f * sunken->floorInterval}}) {
        int stops = 0;
        tower->onTowerStopMove = [&](const Base::Value&) { ++stops; };
        tower->ChangeFightingFloorWithAnim(last, goal);
        int frames = 0;
        // Far more frames than in the other tests, since one case glides down over a hundred
        // floors.
        while (tower->curStateType() == 3 && frames < 3000) {
            Engine::StepFrame(kFrame);
            ++frames;
        }
        EXPECT_EQ(tower->curStateType(), 1) << goal;
        EXPECT_EQ(tower->RootHeight(), height) << goal;
        EXPECT_EQ(tower->fightingFloorIndex, goal);
        EXPECT_EQ(stops, 1) << goal;
    }
    // The tall tower went on receiving frames while the sunken one changed floors, and it is still
    // at its last goal.
    EXPECT_EQ(tall->focusedFloorIndex(), 9400);
}

TEST_F(Tower, HooksMayDestroyTheTowerAndKeptFloorsStayHarmless) {
    const auto tower = Build(1);
    tower->ChangeFightingFloor(6);
    tower->Retarget(true);
    std::vector<int> clicked;
    tower->onClickStageInfo = [&](const Base::Value&, const std::shared_ptr<DungeonsFloor>& floor) {
        clicked.push_back(floor->floorIndex());
    };
    const auto object = tower->GetFloor(6)->attachObj();
    object->towerStageInfo->stageInfoBtn->Click();
    EXPECT_THAT(clicked, ElementsAre(6));
    // The floor is shared, so this pointer keeps it alive beyond the tower; the object belongs to
    // the scene and is lent to it.
    const auto kept = tower->GetFloor(6);
    // Once detached, the object knows no floor to report, so calling its click handler directly
    // must not reach the hook.
    kept->DettachFloorObject();
    object->OnClickStageInfo();
    EXPECT_THAT(clicked, ElementsAre(6)) << "an object lent to no floor calls no hook";

    std::vector<int> fires;
    tower->refreshFire = [&](const Base::Value&, const std::shared_ptr<DungeonsFloor>& floor,
                             Handle<DungeonsFloorObject>, Handle<DungeonsFloorController> owner) {
        fires.push_back(floor->floorIndex());
        // The tower is destroyed in the middle of its own walk over the floors. It has to notice
        // this after the hook returns, or it would go on with objects that no longer exist.
        DungeonsFloorController::DestroyTower(owner);
    };
    tower->RefreshFire();
    EXPECT_EQ(fires.size(), 1u) << "the tower stops once destroyed";
    EXPECT_FALSE(tower);
    Engine::StepFrame(kFrame);
    // The kept floor has lost its controller and its object. Each of these calls must cope with
    // that and do nothing.
    kept->UpdatePos();
    kept->AttachFloorObject(nullptr);
    kept->RefreshFire();
    EXPECT_FALSE(kept->controller());
    EXPECT_EQ(kept->attachObj(), nullptr);
}

}  // namespace
}  // namespace Gameplay::Dungeons

namespace Gameplay::Dungeons {
namespace {

// A tower as a template file: "#Floor" and the like refer to objects within the template by name,
// and copies of the floor need references to their own parts.
constexpr std::string_view kTemplate = R"({"components": [
    {"class": "Gameplay.Dungeons.DungeonsFloorController", "maxDisplayedFloorNum": 3, "originalFloor": "#Floor"}],
    "children": [{"name": "Floor", "components": [
        {"class": "Gameplay.Dungeons.DungeonsFloorObject", "towerBadge": "#Badge", "towerHeroes": ["#Hero"]}],
        "children": [{"name": "Badge", "components": [{"class": "Gameplay.Dungeons.TowerBadge"}]},
                     {"name": "Hero", "components": [{"class": "Gameplay.Dungeons.TowerHero"}]}]}]})";

/// The references that the resource manager holds on `path`.
int References(const std::string& path) {
    const auto probe = Ilvo::ResourceManager::Instance().TryLoad(path, Base::TypeOf<SceneObject>());
    // Returns -1 for a path that cannot be loaded, so that a mistyped path is not confused with an
    // asset that nobody holds.
    if (!probe) {
        return -1;
    }
    // The probe itself holds one reference, which is subtracted here and given back straight
    // after.
    const int count = probe->count - 1;
    probe->Release();
    return count;
}

TEST_F(Tower, ScriptsCreateTowersFillThemThroughHooksAndDestroyThem) {
    scripts.Install({{"Assets/Dungeons/tower.prefab", std::string(kTemplate)}, {"Assets/Dungeons/notes.txt", "x"}});
    // The first two calls must return nil, one for a path that does not exist and one for an asset
    // of the wrong kind. The hook's first argument is the table in dungeonsCommunicator, so badges
    // collected there can be read afterwards.
    scripts.Run(R"(
        local Tower = Gameplay.Dungeons.DungeonsFloorController
        assert(Tower.CreateTower(1, "Assets/Dungeons/missing.prefab", 0, "") == nil)
        assert(Tower.CreateTower(1, "Assets/Dungeons/notes.txt", 0, "") == nil)
        tower = Tower.CreateTower(1, "Assets/Dungeons/tower.prefab", 0, "")
        assert(#tower.floorObjects == 3 and tower.floorObjects[3].towerHeroes[1], "the copies keep their references")
        tower.dungeonsCommunicator = {badges = {}}
        tower.refreshBadge = function(counts, floor, object, owner)
            assert(owner == tower and object == floor.attachObj)
            counts.badges[#counts.badges + 1] = floor.floorIndex
        end
        tower:ChangeFightingFloor(20)
        tower:Retarget(true)
        tower:RefreshBadge()
        badges = tower.dungeonsCommunicator.badges
        kept = tower:GetFloor(20)
        tower:ChangeState(Gameplay.Dungeons.DUNGEONS_STATE_TYPE.CHANGE_FLOOR, {20, 21.0})
        assert(tower.curStateType == 3, "script numbers of any kind")
    )");
    EXPECT_EQ(log.Count("\"Assets/Dungeons/notes.txt\" is no tower template"), 1);
    EXPECT_EQ(References("Assets/Dungeons/notes.txt"), 0) << "a wrong asset is given back";
    EXPECT_EQ(References("Assets/Dungeons/tower.prefab"), 1);
    // Three objects around floor 20 give three calls, in order from the lowest floor up.
    EXPECT_EQ(scripts.Run<std::string>("return table.concat(badges, ' ')"), "19 20 21");

    // Someone else holds the notes; the tower's path is only a property, and a copy of the tower took no reference.
    const Ilvo::ResourcePtr notes =
        Ilvo::ResourceManager::Instance().Load("Assets/Dungeons/notes.txt", Base::TypeOf<SceneObject>());
    // The path is changed to an asset that someone else holds, the copy is destroyed first, and
    // the tower is destroyed twice. Releasing by path, by copy or by call would each upset one of
    // the two counts checked below.
    scripts.Run(R"(
        tower.path = "Assets/Dungeons/notes.txt"
        copy = tower.owner:Clone():GetComponent(Gameplay.Dungeons.DungeonsFloorController)
        local Tower = Gameplay.Dungeons.DungeonsFloorController
        Tower.DestroyTower(copy)
        Tower.DestroyTower(tower)
        Tower.DestroyTower(tower)
        assert(kept.controller == nil and kept.attachObj == nil and kept.floorIndex == 20)
    )");
    EXPECT_EQ(References("Assets/Dungeons/tower.prefab"), 0) << "the template's one reference is given back once";
    // The one reference left is the one taken by this test, which is given back at the end.
    EXPECT_EQ(References("Assets/Dungeons/notes.txt"), 1) << "and no other";
    EXPECT_EQ(log.Count("count<0"), 0);
    notes->Release();
}

}  // namespace
}  // namespace Gameplay::Dungeons
