/*
 * Runs a tower: builds it from a template, reads its floors from data tables, scrolls it by touch
 * or animation and lends a few decoration objects to the floors near the focus. Each tick lets the
 * current state move the root, limits the root's height, places the floors and then hands objects
 * on. Idle turns to dragging on a touch, and the floor change plays a timed sequence before going
 * back to idle. Script hooks may destroy the tower or switch its state, so code that goes on after
 * a hook first checks for both.
 */
#include "scenes/dungeons/dungeons_floor_controller.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "base/convert.h"
#include "base/log.h"
#include "core/events/game_event_manager.h"
#include "core/notifications/noti_center.h"
#include "engine/loop/time.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"
#include "resources/manager/resource_manager.h"
#include "scenes/character/character_root.h"
#include "scenes/character/character_ui_model_mgr.h"
#include "script/data/data_pool_proxy.h"

namespace Gameplay::Dungeons {
namespace {

using Engine::Handle;
using Framework::Noti::INotification;
using Framework::Noti::NotiCenter;
using namespace Framework::Noti::FrameworkNotis;

// The state machine and `ChangeState` work with plain integers, so the enumerators are converted
// once here.
constexpr int kIdle = static_cast<int>(DUNGEONS_STATE_TYPE::IDLE);
constexpr int kDragging = static_cast<int>(DUNGEONS_STATE_TYPE::DRAGGING);
constexpr int kChangeFloor = static_cast<int>(DUNGEONS_STATE_TYPE::CHANGE_FLOOR);

constexpr std::string_view kGroupTable = "kingstower_group";
constexpr std::string_view kFloorTable = "kingstower";

/// A speed that counts as standing still.
bool Stopped(Engine::Vector2 delta) {
    // Compares squared lengths, which saves a square root: 0.0001 stands for a length of 0.01.
    return Engine::SquaredLength(delta) < 0.0001f;
}

/// The floor nearest to `center` among floors 0 to `count` - 1 placed below a root at `rootY`, the lowest on ties.
/// Heights fall by the same step from floor to floor, so only the floors around the exact answer need comparing; each
/// is compared by the height that it reports.
int NearestFloor(float rootY, float interval, float center, int count) {
    // Uses the same single-precision formula as `DungeonsFloor::posY`, so the choice agrees with
    // the heights that the floors report, rounding included.
    const auto distance = [&](int index) { return std::fabs(rootY - interval * static_cast<float>(index) - center); };
    int first = 0;
    int last = count - 1;
    const double exact = (static_cast<double>(rootY) - center) / interval;
    // An interval of 0 makes the quotient infinite or not a number. The search then covers all
    // floors, which are equally far away, and gives floor 0.
    if (std::isfinite(exact)) {
        // Clamping before the cast keeps a huge quotient within `int`. With the root at 25, an
        // interval of 10 and a centre of 0, the quotient is 2.5 and floors 0 to 5 are compared, as
        // far as they exist; floors 2 and 3 are both 5 away, and 2 wins.
        const double around = std::floor(std::clamp(exact, -1.0, static_cast<double>(count)));
        first = std::max(0, static_cast<int>(around) - 2);
        last = std::min(count - 1, static_cast<int>(around) + 3);
    }
    int nearest = first;
    for (int index = first + 1; index <= last; ++index) {
        if (distance(index) < distance(nearest)) {
            nearest = index;
        }
    }
    return nearest;
}

/// "race" as a number: 0 when empty, and when it is no number, which is logged.
int ParseRace(const std::string& race, int floorID) {
    if (race.empty()) {
        return 0;
    }
    int parsed = 0;
    const auto [end, error] = std::from_chars(race.data(), race.data() + race.size(), parsed);
    // `from_chars` stops at the first character that does not fit, so the end has to be checked
    // too: "12" gives 12, while "12a" is refused. A number too large for `int` reports an error
    // and also ends as 0.
    if (error != std::errc() || end != race.data() + race.size()) {
        Base::LogError("DungeonsFloorController.Init: \"race\" of row {} of \"{}\" is \"{}\", not a number", floorID,
                       kFloorTable, race);
        return 0;
    }
    return parsed;
}

/// The row of `table` under `id`; null when there is none, or when the script that answers fails, which is logged.
std::shared_ptr<DataVariableTable> FindRow(std::string_view table, int id) {
    std::shared_ptr<DataVariableTable> row;
    Base::Guarded([&] { row = DataPoolProxy::Instance().FindByKey(table, id); });
    return row;
}

}  // namespace

// Each failure after the load gives the resource back before returning null. On success the
// resource stays loaded for the tower's lifetime, and `DestroyTower` unloads it by the path kept
// in the controller.
Handle<DungeonsFloorController> DungeonsFloorController::CreateTower(int group, const std::string& path,
                                                                     int flagCharacterRootID,
                                                                     const std::string& flagName) {
    Ilvo::ResourceManager& resources = Ilvo::ResourceManager::Instance();
    const Ilvo::ResourcePtr resource = resources.Load(path, Base::TypeOf<Engine::SceneObject>());
    if (!resource) {
        return nullptr;
    }
    const Handle<Engine::SceneObject> original = resource->As<Engine::SceneObject>();
    if (!original) {
        Base::LogError("DungeonsFloorController.CreateTower: \"{}\" is no tower template", path);
        resource->Release();
        return nullptr;
    }
    const Handle<Engine::SceneObject> tower = Engine::Clone(*original);
    const Handle<DungeonsFloorController> controller = tower->GetComponent<DungeonsFloorController>();
    if (!controller) {
        Base::LogError("DungeonsFloorController.CreateTower: the template \"{}\" has no DungeonsFloorController", path);
        // The clone goes before the resource it was made from is released.
        Engine::DestroyNow(tower);
        resource->Release();
        return nullptr;
    }
    // Set only once the tower is certain to be returned. A non-empty path is what tells
    // `DestroyTower` that there is an asset to unload.
    controller->m_loadedPath = path;
    controller->Init(group, path, flagCharacterRootID, flagName);
    return controller;
}

void DungeonsFloorController::DestroyTower(Handle<DungeonsFloorController> controller) {
    // A tower already being destroyed is left alone, so a second call, even from within its own
    // teardown, does not unload the asset twice.
    if (!controller || controller->IsDying()) {
        return;
    }
    // Moves the path out first, because the controller is gone after the next line. The asset is
    // unloaded only after the object that uses it has been destroyed.
    const std::string loaded = std::exchange(controller->m_loadedPath, {});
    Engine::DestroyNow(controller->Owner());
    if (!loaded.empty()) {
        Ilvo::ResourceManager::Instance().UnloadAsset(loaded);
    }
}

void DungeonsFloorController::OnCreate() {
    _states.Add(std::make_unique<DungeonsStateIdle>(*this));
    _states.Add(std::make_unique<DungeonsStateDragging>(*this));
    _states.Add(std::make_unique<DungeonsStateChangeFloor>(*this));
    // Entered only after all states have been added, so that there is a current state from the
    // start.
    _states.ChangeState(kIdle, {});
}

void DungeonsFloorController::OnEnable() {
    NotiCenter::AddStaticListener(SCREEN_TOUCH_DOWN, {this, &DungeonsFloorController::OnTouchDown});
    NotiCenter::AddStaticListener(SCREEN_TOUCH_UP_IGNORE_UI, {this, &DungeonsFloorController::OnTouchUp});
    NotiCenter::AddStaticListener(SCREEN_TOUCH_MOVE, {this, &DungeonsFloorController::OnTouchMove});
}

// Removes the same three listeners that `OnEnable` adds. The two lists have to stay in step, or a
// disabled tower would go on receiving touches.
void DungeonsFloorController::OnDisable() {
    NotiCenter::RemoveStaticListener(SCREEN_TOUCH_DOWN, {this, &DungeonsFloorController::OnTouchDown});
    NotiCenter::RemoveStaticListener(SCREEN_TOUCH_UP_IGNORE_UI, {this, &DungeonsFloorController::OnTouchUp});
    NotiCenter::RemoveStaticListener(SCREEN_TOUCH_MOVE, {this, &DungeonsFloorController::OnTouchMove});
}

void DungeonsFloorController::OnDestroy() {
    // Scripts may hold floors beyond this point, so each one gives up its object before the list
    // is cleared.
    for (const std::shared_ptr<DungeonsFloor>& floor : _floors) {
        floor->DettachFloorObject();
    }
    _floors.clear();
    dungeonsCommunicator = {};
    // Only hooks of type `FloorHook` fit in this list; the ones below have other signatures and
    // are cleared one by one.
    for (FloorHook* hook : {&refreshFloorObject, &refreshFire, &refreshStageInfo, &refreshBadge, &refreshHeroes}) {
        *hook = nullptr;
    }
    onTowerStartMove = nullptr;
    onTowerStopMove = nullptr;
    onClickStageInfo = nullptr;
    onClickStageInfoPlayerHead = nullptr;
}

// `_pressed` is kept here and not in a state, because `ClampHeight` needs it to tell a held drag
// from one that coasts on after release.
void DungeonsFloorController::OnTouchDown(INotification& noti) {
    _pressed = true;
    if (DungeonsState* state = _states.Current()) {
        state->OnTouchDown(noti);
    }
}

void DungeonsFloorController::OnTouchUp(INotification& noti) {
    _pressed = false;
    if (DungeonsState* state = _states.Current()) {
        state->OnTouchUp(noti);
    }
}

void DungeonsFloorController::OnTouchMove(INotification& noti) {
    // A move counts as a press as well, so the flag is right even when the touch began before this
    // tower was listening.
    _pressed = true;
    if (DungeonsState* state = _states.Current()) {
        state->OnTouchMove(noti);
    }
}

void DungeonsFloorController::Init(int group_, const std::string& path_, int flagCharacterRootID,
                                   const std::string& flagName) {
    // Until this is set, `Tick` returns at once, so a tower that was never initialised does not
    // move or place anything.
    _inited = true;
    group = group_;
    path = path_;
    MakeFloorObjects(flagCharacterRootID, flagName);
    ReadFloors();
}

namespace {

/// A copy of the child `flagName` of the character root `rootID` on the flag holder of `object`, if there are both.
void CopyFlag(const DungeonsFloorObject& object, int rootID, const std::string& flagName) {
    // A root ID of 0 or an empty name means that no flag is wanted, so this returns without a
    // warning.
    if (rootID == 0 || flagName.empty() || !object.flag) {
        return;
    }
    const Handle<Character::CharacterRoot> root = Character::CCharacterUIModelMgr::Instance().GetCharacterRoot(rootID);
    if (!root) {
        Base::LogWarning("DungeonsFloorController.Init: there is no character root {} for the flag \"{}\"", rootID,
                         flagName);
        return;
    }
    const Handle<Engine::Transform> found = root->GetTransform()->Find(flagName);
    // If the search comes back with the root itself, it is refused, as the whole character would
    // otherwise be copied onto the flag holder.
    if (!found || found == root->GetTransform()) {
        Base::LogWarning("DungeonsFloorController.Init: the character root {} has no child \"{}\"", rootID, flagName);
        return;
    }
    const Handle<Engine::SceneObject> copy = Engine::Clone(*found->Owner(), object.flag->GetTransform(), false);
    // The copy gets scale 1 below its holder and is switched on, whatever scale and active state
    // the source had.
    copy->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    copy->SetActive(true);
}

}  // namespace

void DungeonsFloorController::MakeFloorObjects(int flagCharacterRootID, const std::string& flagName) {
    const Handle<DungeonsFloorObject> first = originalFloor;
    if (!first) {
        Base::LogError("DungeonsFloorController.Init: the tower \"{}\" has no originalFloor", path);
        return;
    }
    if (maxDisplayedFloorNum < 1) {
        return;
    }
    // Done before the clones are made, so that each of them brings the flag along.
    CopyFlag(*first, flagCharacterRootID, flagName);
    _floorObjects.push_back(first);
    const Handle<Engine::Transform> parent = first->GetTransform()->Parent();
    // Starts at 1 because the original is itself the first object: a `maxDisplayedFloorNum` of 5
    // means the original and four clones under the same parent.
    for (int copy = 1; copy < maxDisplayedFloorNum; ++copy) {
        const Handle<Engine::SceneObject> object = Engine::Clone(*first->Owner(), parent, false);
        _floorObjects.push_back(object->GetComponent<DungeonsFloorObject>());
    }
}

// Keeps the rule that a floor's position in `_floors` equals its number. For group 3, floor ID
// 30007 has the number 7 and stands at position 7.
void DungeonsFloorController::ReadFloors() {
    const Handle<DungeonsFloorController> self(this);
    _floors.clear();
    // The ground is added before anything can fail, so every early return still leaves a tower
    // with one floor.
    _floors.push_back(std::make_shared<DungeonsFloor>(0, self, m_placement));
    constexpr int kInterval = DungeonsDefine::DUNGEONS_GROUP_INTERVAL;
    // A floor's number is its ID modulo the interval, which holds only for IDs from 0 up to the largest int.
    if (group < 0 || group > (std::numeric_limits<int>::max() - (kInterval - 1)) / kInterval) {
        Base::LogError("DungeonsFloorController.Init: {} is no tower group; the tower has its ground only", group);
        return;
    }
    // Reset before the tables are read, so a missing row or a bad value leaves 0 and not the
    // numbers of an earlier group.
    maxFloor = 0;
    dungeonType = 0;
    const std::shared_ptr<DataVariableTable> groupRow = FindRow(kGroupTable, group);
    if (!groupRow) {
        Base::LogError("DungeonsFloorController.Init: the table \"{}\" has no row {}; the tower has its ground only",
                       kGroupTable, group);
    } else if (!Base::Guarded([&] { maxFloor = groupRow->GetInt("maxFloor"); })) {
        Base::LogError("DungeonsFloorController.Init: row {} of \"{}\" has no number \"maxFloor\"", group, kGroupTable);
    }
    const int firstID = group * kInterval + 1;
    if (const std::shared_ptr<DataVariableTable> firstRow = FindRow(kFloorTable, firstID)) {
        std::string race;
        // A row without a "race" yields empty text, which `ParseRace` turns into 0 without
        // logging.
        if (Base::Guarded([&] { race = firstRow->GetString("race").value_or(""); })) {
            dungeonType = ParseRace(race, firstID);
        } else {
            Base::LogError("DungeonsFloorController.Init: row {} of \"{}\" has no text \"race\"", firstID, kFloorTable);
        }
    } else if (groupRow) {
        // Logged only if the group row was found, so that an unknown group does not produce a
        // second message about its first floor.
        Base::LogError("DungeonsFloorController.Init: the table \"{}\" has no row {}", kFloorTable, firstID);
    }

    if (maxFloor > kInterval - 1) {
        Base::LogWarning("DungeonsFloorController.Init: \"maxFloor\" of row {} of \"{}\" is {}, but a group holds {} "
                         "floors at most",
                         group, kGroupTable, maxFloor, kInterval - 1);
    }
    // A group has room for the numbers 1 to 9999. Number 10000 would give the ID that starts the
    // next group, whose remainder is 0 like that of the ground.
    const int floorsInGroup = std::min(maxFloor, kInterval - 1);
    for (int index = 1; index <= floorsInGroup; ++index) {
        const int floorID = group * kInterval + index;
        if (!FindRow(kFloorTable, floorID)) {
            // Stops at the first gap instead of skipping it, since later floors would otherwise
            // stand at positions that differ from their numbers.
            break;
        }
        _floors.push_back(std::make_shared<DungeonsFloor>(floorID, self, m_placement));
    }
}

void DungeonsFloorController::ChangeState(int stateType, const StateArguments& objs) {
    _states.ChangeState(stateType, objs);
}

void DungeonsFloorController::RefreshEach(void (DungeonsFloor::*refresh)()) {
    // Works on a copy, because a refresh can run scripts that destroy the tower, and `OnDestroy`
    // clears `_floors`. The copy keeps the floors alive and the loop valid, and the check before
    // each step ends it.
    const std::vector<std::shared_ptr<DungeonsFloor>> floors = _floors;
    for (const std::shared_ptr<DungeonsFloor>& floor : floors) {
        if (IsDying()) {
            return;
        }
        ((*floor).*refresh)();
    }
}

void DungeonsFloorController::RefreshFloorObject() {
    RefreshEach(&DungeonsFloor::RefreshFloorObject);
}

void DungeonsFloorController::RefreshFire() {
    RefreshEach(&DungeonsFloor::RefreshFire);
}

void DungeonsFloorController::RefreshStageInfo() {
    RefreshEach(&DungeonsFloor::RefreshStageInfo);
}

void DungeonsFloorController::RefreshBadge() {
    RefreshEach(&DungeonsFloor::RefreshBadge);
}

void DungeonsFloorController::RefreshHeroes() {
    RefreshEach(&DungeonsFloor::RefreshHeroes);
}

void DungeonsFloorController::ChangeFightingFloor(int index) {
    // The ground is no floor to fight on, so 0 and negative numbers leave the current floor as it
    // is. Otherwise the refresh raises the fill event again for the floors that hold an object.
    if (index > 0) {
        fightingFloorIndex = index;
        RefreshFloorObject();
    }
}

void DungeonsFloorController::ChangeFightingFloorWithAnim(int lastIndex, int index) {
    // The animation moves on from `lastIndex`, which must be a floor above the ground number and
    // not the last one. With 11 entries, the ground included, 1 to 9 are animated; from 10 the
    // fighting floor changes at once.
    if (lastIndex > 0 && lastIndex < floorCount() - 1) {
        ChangeState(kChangeFloor, {Base::Value(lastIndex), Base::Value(index)});
    } else {
        ChangeFightingFloor(index);
    }
}

void DungeonsFloorController::Retarget(bool /*immediately*/) {
    // Leaving the old state first ends any drag or floor change that would go on moving the root.
    // The tick then places floors and objects at the new height without waiting for the next
    // frame.
    ChangeState(kIdle, {});
    SetRootHeight(FocusHeight(fightingFloorIndex));
    Tick(Engine::Time::Delta());
}

std::shared_ptr<DungeonsFloor> DungeonsFloorController::GetFloor(int index) const {
    // The ground counts as no result here, so callers get null for 0 just as for a number out of
    // range.
    return index >= 1 && index < floorCount() ? _floors[static_cast<std::size_t>(index)] : nullptr;
}

float DungeonsFloorController::RootHeight() const {
    return GetTransform()->Position().y;
}

void DungeonsFloorController::SetRootHeight(float height) {
    const Handle<Engine::Transform> transform = GetTransform();
    const Engine::Vector3 position = transform->Position();
    transform->SetPosition({position.x, height, position.z});
}

// False means that the tower is dying, perhaps because of this very hook, and callers must then
// stop using it. A missing hook is no failure.
bool DungeonsFloorController::CallTowerHook(const TowerHook& hook) {
    if (hook) {
        Base::Guarded([&] { hook(dungeonsCommunicator); });
    }
    return !IsDying();
}

bool DungeonsFloorController::CallFloorHook(const FloorHook& hook, const std::shared_ptr<DungeonsFloor>& floor) {
    if (hook) {
        // The hook gets a copy, because it may destroy the tower, and `OnDestroy` resets the
        // member while the call is still running.
        const Base::Value communicator = dungeonsCommunicator;
        Base::Guarded([&] { hook(communicator, floor, floor->attachObj(), Handle<DungeonsFloorController>(this)); });
    }
    return !IsDying();
}

bool DungeonsFloorController::CallClickHook(const FloorClickHook& hook, const std::shared_ptr<DungeonsFloor>& floor) {
    if (hook) {
        const Base::Value communicator = dungeonsCommunicator;
        Base::Guarded([&] { hook(communicator, floor); });
    }
    return !IsDying();
}

void DungeonsFloorController::Update() {
    Tick(Engine::Time::Delta());
}

// The order matters: the state moves the root, the clamp corrects it, the floors are placed from
// the corrected height, and the recycling relies on the focus found during that placing.
void DungeonsFloorController::Tick(float deltaTime) {
    if (!_inited) {
        return;
    }
    _states.Update(deltaTime);
    if (IsDying()) {
        return;
    }
    ClampHeight();
    // The clamp can end a drag, and leaving that state calls a hook, so the tower may be gone by
    // now.
    if (IsDying()) {
        return;
    }
    PlaceFloors();
    RecycleFloorObjects();
    if (const Handle<Engine::SceneObject> effect = spiritSFX) {
        // Set in every tick, so the effect stays at the world origin however the tower scrolls.
        effect->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    }
}

void DungeonsFloorController::ClampHeight() {
    // The upper limit depends on the fighting floor: with an interval of 4, a `center` of -4 and
    // floor 3, it is 4 * 4.5 - 4 = 14, or the focus height of the last floor if that is lower.
    const int top = floorCount() - 1;
    const float y = RootHeight();
    // A floor and a half past the one being fought, as far as the last floor.
    const float upper =
        std::min(floorInterval * (static_cast<float>(fightingFloorIndex) + 1.5f) + center, FocusHeight(top));
    // The lowest focus is floor 1 at height 0, unless the upper limit lies lower still: then it wins, or a tower
    // fought from the ground would be pulled between the two every frame.
    const float lower = std::min(0.0f, upper);
    float clamped = y;
    if (y > upper) {
        clamped = upper;
    } else if (y < lower) {
        clamped = lower;
    } else {
        // Within the limits nothing is written and no state changes.
        return;
    }
    SetRootHeight(clamped);
    // A coasting tower that hits a limit comes to rest at once. While the finger is down the drag
    // goes on, merely held at the limit, so that it can be pulled back.
    if (_states.CurrentType() == kDragging && !_pressed) {
        ChangeState(kIdle, {});
    }
}

void DungeonsFloorController::PlaceFloors() {
    FloorPlacement& placed = *m_placement;
    // Raising the epoch makes every height set by a floor's own `UpdatePos` out of date, so `posY`
    // below already answers from the new placement. Only the lent objects need moving, not all
    // floors.
    ++placed.epoch;
    placed.rootY = RootHeight();
    placed.floorInterval = floorInterval;
    for (const Handle<DungeonsFloorObject>& object : _floorObjects) {
        if (!object) {
            continue;
        }
        if (const std::shared_ptr<DungeonsFloor> floor = object->owner()) {
            floor->MoveObjectTo(floor->posY());
        }
    }
    m_focused = floorCount() > 0 ? NearestFloor(placed.rootY, placed.floorInterval, center, floorCount()) : 0;
}

void DungeonsFloorController::RecycleFloorObjects() {
    const int n = static_cast<int>(_floorObjects.size());
    // The window has as many floors as there are objects, less where the tower ends. With 5
    // objects and the focus on floor 10 it covers 8 to 12; with 4 it covers 8 to 11; with 5 at the
    // ground only 0 to 2, and two objects are left over.
    const int first = std::max(m_focused - n / 2, 0);
    const int end = std::min(m_focused + n / 2 + n % 2, floorCount());
    const auto inWindow = [&](const DungeonsFloor& floor) {
        const int index = floor.floorIndex();
        // The pointer comparison rejects a floor that has a fitting number but is no longer in the
        // list, such as one from before `ReadFloors` rebuilt it.
        return index >= first && index < end && _floors[static_cast<std::size_t>(index)].get() == &floor;
    };
    const std::vector<Handle<DungeonsFloorObject>> objects = _floorObjects;
    for (const Handle<DungeonsFloorObject>& object : objects) {
        if (IsDying()) {
            return;
        }
        if (!object) {
            continue;
        }
        if (const std::shared_ptr<DungeonsFloor> floor = object->owner()) {
            if (inWindow(*floor)) {
                // An object whose floor is still in view stays there, so it is not filled again in
                // every frame.
                continue;
            }
            floor->DettachFloorObject();
        }
        std::shared_ptr<DungeonsFloor> vacant;
        for (int index = first; index < end && !vacant; ++index) {
            if (!_floors[static_cast<std::size_t>(index)]->attachObj()) {
                vacant = _floors[static_cast<std::size_t>(index)];
            }
        }
        // The window never has more floors than there are objects, so one pass suffices: each
        // object freed here takes the lowest vacant floor, and hides if there is none.
        if (vacant) {
            vacant->AttachFloorObject(object);
            // Shown only after attaching, which has already moved it to its new height.
            object->Owner()->SetActive(true);
        } else {
            object->Owner()->SetActive(false);
        }
    }
}

void DungeonsStateIdle::OnTouchDown(INotification& /*noti*/) {
    controller().ChangeState(kDragging, {});
}

void DungeonsStateDragging::OnEnter(int /*previous*/, const StateArguments& /*objs*/) {
    _isDamping = false;
    _lastDeltaPos = {};
}

void DungeonsStateDragging::OnTouchDown(INotification& /*noti*/) {
    // A new touch catches a coasting tower: it stops, and moves count again.
    _isDamping = false;
    _lastDeltaPos = {};
}

void DungeonsStateDragging::OnTouchMove(INotification& noti) {
    if (_isDamping) {
        return;
    }
    DungeonsFloorController& tower = controller();
    // The hook may have destroyed the tower or switched its state, and in both cases this move
    // must not scroll it any more.
    if (!tower.CallTowerHook(tower.onTowerStartMove) || tower.curStateType() != type()) {
        return;
    }
    // Turns the touch delta into world units: a delta of 100 moves the tower by 0.5.
    _lastDeltaPos = noti.Get<Engine::Vector2>(2) * 0.005f;
    // Each move restores the full release speed, which `OnUpdate` then wears down for as long as
    // the finger rests.
    _dampingInitVelocityFactor = 1.0f;
    if (const int pointer = noti.Get<int>(0); pointer == 0 || pointer == -1) {
        tower.SetRootHeight(tower.RootHeight() + _lastDeltaPos.y);
    }
}

void DungeonsStateDragging::OnTouchUp(INotification& /*noti*/) {
    // A finger held still before release loses its fling. At 60 frames per second the factor is
    // 0.7 after one frame and about 0.014 after twelve, so a last step of 0.5 shrinks to 0.007,
    // which counts as stopped.
    _lastDeltaPos *= _dampingInitVelocityFactor;
    if (Stopped(_lastDeltaPos)) {
        controller().ChangeState(kIdle, {});
    } else {
        _isDamping = true;
    }
}

void DungeonsStateDragging::OnUpdate(float deltaTime) {
    // The time step in units of 1/60 s, so 1/30 s gives 2. The clamps below keep a very long frame
    // from making the factors negative and reversing the motion.
    const float f = deltaTime * 60.0f;
    _dampingInitVelocityFactor *= 1.0f - Engine::Clamp01(f * 0.3f);
    if (!_isDamping) {
        return;
    }
    // Coasting loses 5 percent per 1/60 s: a step of 0.5 falls below the limit of 0.01 after 77
    // frames at that rate.
    _lastDeltaPos *= 1.0f - Engine::Clamp01(f * 0.05f);
    if (Stopped(_lastDeltaPos)) {
        controller().ChangeState(kIdle, {});
        return;
    }
    DungeonsFloorController& tower = controller();
    tower.SetRootHeight(tower.RootHeight() + _lastDeltaPos.y);
}

void DungeonsStateDragging::OnExit(int /*next*/) {
    // Runs on every way out of the drag, also after a touch that never moved, so the stop hook can
    // come without a start hook before it.
    DungeonsFloorController& tower = controller();
    tower.CallTowerHook(tower.onTowerStopMove);
}

bool DungeonsStateChangeFloor::IsCurrent() const {
    // Tests for a dying tower first. Used after each hook here to find out whether this state may
    // go on.
    return !controller().IsDying() && controller().curStateType() == type();
}

Handle<DungeonsFloorObject> DungeonsStateChangeFloor::ObjectOf(int index) const {
    const std::shared_ptr<DungeonsFloor> floor = controller().GetFloor(index);
    return floor ? floor->attachObj() : nullptr;
}

void DungeonsStateChangeFloor::OnEnter(int /*previous*/, const StateArguments& objs) {
    DungeonsFloorController& tower = controller();
    // The state object is made once and entered again for each change, so everything left from the
    // last run is reset before a hook can run.
    _executedTime = 0.0f;
    _phase = 0;
    _calledStopMove = false;
    m_hasLastRemaining = false;
    _lastIndex = StateArgument::Integer(objs, 0, 0);
    _curIndex = StateArgument::Integer(objs, 1, 0);
    if (!tower.CallTowerHook(tower.onTowerStartMove) || !IsCurrent()) {
        return;
    }
    // The sequence opens on the old floor, so that the fighting floor and the height limits belong
    // to it until phase 3.
    tower.ChangeFightingFloor(_lastIndex);
    if (!IsCurrent()) {
        return;
    }
    if (!tower.GetFloor(_lastIndex) || !tower.GetFloor(_curIndex)) {
        // Leaving at this point still calls the stop hook through `OnExit`, which answers the
        // start hook called above.
        tower.ChangeState(kIdle, {});
        return;
    }
    if (const Handle<DungeonsFloorObject> next = ObjectOf(_curIndex)) {
        // A speed above 1 applies at once: the next floor starts dark while the last one is fully
        // lit.
        next->ChangeLightsIntensity(0.0f, 1.01f);
        next->SetFireActive(false);
    }
    if (const Handle<DungeonsFloorObject> last = ObjectOf(_lastIndex)) {
        last->RevertLightsIntensity(1.01f);
        last->SetFireActive(true);
    }
    tower.SetRootHeight(tower.FocusHeight(_lastIndex));
}

void DungeonsStateChangeFloor::OnUpdate(float deltaTime) {
    _executedTime += deltaTime;
    RunPhases();
    // The glide begins with phase 2, at 1.3 s, while the last floor's lights are still fading.
    if (IsCurrent() && _phase >= 2) {
        Glide(deltaTime);
    }
}

void DungeonsStateChangeFloor::RunPhases() {
    DungeonsFloorController& tower = controller();
    // The tests follow one another without `else`, so a single long frame that takes the time from
    // 0.5 s to 2 s still runs all three steps, in order.
    if (_executedTime >= 0.8f && _phase == 0) {
        if (const Handle<DungeonsFloorObject> last = ObjectOf(_lastIndex)) {
            last->HideHeroes();
            last->ShowChessEnds(true);
        }
        GameEventManager::Instance().SendEvent("UI_DUNGEON_FLOOR_DISAPPEAR");
        _phase = 1;
    }
    if (_executedTime >= 1.3f && _phase == 1) {
        if (const Handle<DungeonsFloorObject> last = ObjectOf(_lastIndex)) {
            last->ChangeLightsIntensity(0.0f, 0.4f);
            last->SetFireActive(false);
        }
        _phase = 2;
    }
    if (_executedTime >= 1.8f && _phase == 2) {
        // From here on the height limits follow the new floor. The phase moves to 3 only if the
        // state survives the change.
        tower.ChangeFightingFloor(_curIndex);
        if (!IsCurrent()) {
            return;
        }
        if (const Handle<DungeonsFloorObject> next = ObjectOf(_curIndex)) {
            next->ShowChessEnds(false);
        }
        GameEventManager::Instance().SendEvent("UI_DUNGEON_FLOOR_RESURRECT");
        _phase = 3;
    }
}

bool DungeonsStateChangeFloor::Glide(float deltaTime) {
    DungeonsFloorController& tower = controller();
    const float goal = tower.FocusHeight(_curIndex);
    const float y = tower.RootHeight();
    const float remaining = std::fabs(goal - y);
    // Far up a tall tower a share of the remaining way can round to no step at all, and a goal beyond the height
    // limits is never reached: once a step with time to move gets no nearer, the glide is over.
    if (_phase == 3 && deltaTime > 0.0f) {
        // Written as a negated comparison so that a distance that is not a number also ends the
        // glide. Only phase 3 is measured, because before it the limits still belong to the old
        // floor and may hold the tower back.
        if (m_hasLastRemaining && !(remaining < m_lastRemaining)) {
            Finish(goal);
            return false;
        }
        m_lastRemaining = remaining;
        m_hasLastRemaining = true;
    }
    // Covers 5 percent of the remaining way per 1/60 s: from 0 towards 10 the first such frame
    // reaches 0.5. The clamp prevents overshooting, and a frame of 1/3 s or longer lands on the
    // goal.
    const float moved = y + (goal - y) * Engine::Clamp01(deltaTime * 60.0f * 0.05f);
    tower.SetRootHeight(moved);
    const float left = std::fabs(goal - moved);
    // The stop hook comes a little early, at 0.1 from the goal, as the last stretch takes many
    // small steps. The flag is set before the call, so that a hook that switches the state does
    // not make `OnExit` call it again.
    if (left <= 0.1f && !_calledStopMove) {
        _calledStopMove = true;
        if (!tower.CallTowerHook(tower.onTowerStopMove) || !IsCurrent()) {
            return false;
        }
    }
    if (left <= 0.001f) {
        Finish(goal);
        return false;
    }
    return true;
}

void DungeonsStateChangeFloor::Finish(float goal) {
    DungeonsFloorController& tower = controller();
    // Puts the root exactly on the goal before going idle, which removes the last 0.001 or less,
    // or whatever a stalled glide has left.
    tower.SetRootHeight(goal);
    tower.ChangeState(kIdle, {});
}

void DungeonsStateChangeFloor::OnExit(int /*next*/) {
    // Covers every exit before the glide came close, so that a floor change calls the stop hook
    // once and not twice.
    if (!_calledStopMove) {
        _calledStopMove = true;
        DungeonsFloorController& tower = controller();
        tower.CallTowerHook(tower.onTowerStopMove);
    }
}

}  // namespace Gameplay::Dungeons
