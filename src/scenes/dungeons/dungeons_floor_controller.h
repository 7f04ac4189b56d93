#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/value.h"
#include "engine/scene/component.h"
#include "scenes/dungeons/dungeons_floor.h"
#include "scenes/screen_states.h"

namespace Gameplay::Dungeons {

enum class DUNGEONS_STATE_TYPE { NONE = 0, IDLE = 1, DRAGGING = 2, CHANGE_FLOOR = 3 };

class DungeonsFloorController;
using DungeonsState = ScreenState<DungeonsFloorController>;

/// The tower of a dungeon: numbered floors stacked below its root object, scrolled by a finger with inertia, the floor
/// being fought highlighted, and a short animated hand-over to the next floor. A handful of decoration objects are
/// lent to whichever floors are near the view, so a tower of any height costs the same per frame.
///
/// Floor i stands at the root's height less `floorInterval` x i, and the tower is focused on floor i when the root
/// stands at `floorInterval` x i + `center`. Scripts create and destroy towers, fill the decoration objects through the
/// hooks and the event "C_UI_TOWER_CREATE_TOWER", and are told when the tower starts and stops moving. A hook's
/// failure is logged and the tower goes on; a hook may destroy the tower, which then stops at once. Main thread only.
class DungeonsFloorController final : public Engine::Component {
public:
    /// (communicator)
    using TowerHook = Base::Action<const Base::Value&>;
    /// (communicator, floor, floor object, controller)
    using FloorHook = Base::Action<const Base::Value&, const std::shared_ptr<DungeonsFloor>&,
                                   Engine::Handle<DungeonsFloorObject>, Engine::Handle<DungeonsFloorController>>;
    /// (communicator, floor)
    using FloorClickHook = Base::Action<const Base::Value&, const std::shared_ptr<DungeonsFloor>&>;

    /// Loads the tower's template, makes a copy and initialises its controller. Null, with the load's error logged,
    /// when the template does not load, is not a template or has no controller on its root; nothing is kept then.
    static Engine::Handle<DungeonsFloorController> CreateTower(int group, const std::string& path,
                                                               int flagCharacterRootID, const std::string& flagName);
    /// Destroys the tower at once and gives back the reference that `CreateTower` took on its template, whatever
    /// `path` says by now; a tower that `CreateTower` did not make holds none. Nothing for a missing tower.
    static void DestroyTower(Engine::Handle<DungeonsFloorController> controller);

    /// Makes the decoration objects (the first with a copy of the character root's child `flagName`, when there is
    /// one) and reads the floors of `group` from the tables "kingstower_group" and "kingstower". A missing row is
    /// logged with its key: without the group's row the tower has its ground only, as it has for a negative group or
    /// one whose floor IDs would not fit an int.
    void Init(int group, const std::string& path, int flagCharacterRootID, const std::string& flagName);

    /// Exits the current state and enters that of `stateType` (1 to 3); another type is logged and ignored.
    void ChangeState(int stateType, const StateArguments& objs);
    [[nodiscard]] int curStateType() const { return _states.CurrentType(); }

    // Each calls the operation of the same name of every floor, in order.
    void RefreshFloorObject();
    void RefreshFire();
    void RefreshStageInfo();
    void RefreshBadge();
    void RefreshHeroes();

    /// For a positive index, fights that floor and refreshes the floor objects; others are ignored.
    void ChangeFightingFloor(int index);
    /// The animated hand-over from `lastIndex` to `index`, when `lastIndex` lies strictly between the ground and the
    /// top floor; otherwise as `ChangeFightingFloor(index)`.
    void ChangeFightingFloorWithAnim(int lastIndex, int index);
    /// Stops, focuses the floor being fought, and runs a frame's placement at once.
    void Retarget(bool immediately);
    /// The floor of that number, from 1 to the top; null otherwise.
    [[nodiscard]] std::shared_ptr<DungeonsFloor> GetFloor(int index) const;

    /// The floor nearest the focus height as of the last frame (the lowest number on ties); 0 before the first.
    [[nodiscard]] int focusedFloorIndex() const noexcept { return m_focused; }
    [[nodiscard]] int floorCount() const noexcept { return static_cast<int>(_floors.size()); }
    [[nodiscard]] const std::vector<Engine::Handle<DungeonsFloorObject>>& floorObjects() const noexcept {
        return _floorObjects;
    }
    /// Every floor, the ground first. A tower of many floors makes a long list: prefer `GetFloor`.
    [[nodiscard]] const std::vector<std::shared_ptr<DungeonsFloor>>& floors() const noexcept { return _floors; }
    [[nodiscard]] bool inited() const noexcept { return _inited; }
    [[nodiscard]] bool pressed() const noexcept { return _pressed; }

    /// Where the tower's root stands in the world, along Y.
    [[nodiscard]] float RootHeight() const;
    void SetRootHeight(float height);
    /// Where the root stands when the tower is focused on floor `index`.
    [[nodiscard]] float FocusHeight(int index) const { return floorInterval * static_cast<float>(index) + center; }
    /// The placement that the floors read their heights from.
    [[nodiscard]] const FloorPlacement& placement() const noexcept { return *m_placement; }

    // The states' ways to the scripts. Each is logged and skipped on failure; false once the tower is being destroyed.
    bool CallTowerHook(const TowerHook& hook);
    bool CallFloorHook(const FloorHook& hook, const std::shared_ptr<DungeonsFloor>& floor);
    bool CallClickHook(const FloorClickHook& hook, const std::shared_ptr<DungeonsFloor>& floor);

    std::string path;
    float floorInterval = 2.0f;
    float center = -2.0f;
    int maxDisplayedFloorNum = 5;
    Engine::Handle<DungeonsFloorObject> originalFloor;
    Engine::Handle<Engine::SceneObject> spiritSFX;
    int fightingFloorIndex = 0;
    int dungeonType = 0;
    int group = 0;
    int maxFloor = 0;
    /// Handed to every hook first; a script's table.
    Base::Value dungeonsCommunicator;
    FloorHook refreshFloorObject;
    FloorHook refreshFire;
    FloorHook refreshStageInfo;
    FloorHook refreshBadge;
    FloorHook refreshHeroes;
    TowerHook onTowerStartMove;
    TowerHook onTowerStopMove;
    FloorClickHook onClickStageInfo;
    FloorClickHook onClickStageInfoPlayerHead;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnTouchDown(Framework::Noti::INotification& noti);
    void OnTouchUp(Framework::Noti::INotification& noti);
    void OnTouchMove(Framework::Noti::INotification& noti);

    /// The work of a frame: the state, the height limits, the floors' placement, the recycling of the objects.
    void Tick(float deltaTime);
    /// Keeps the root between floor 1 and a floor and a half past the floor being fought; coasting stops at either
    /// end.
    void ClampHeight();
    void PlaceFloors();
    void RecycleFloorObjects();
    void MakeFloorObjects(int flagCharacterRootID, const std::string& flagName);
    void ReadFloors();
    /// Calls `refresh` of every floor while the tower lives.
    void RefreshEach(void (DungeonsFloor::*refresh)());

    std::vector<Engine::Handle<DungeonsFloorObject>> _floorObjects;
    std::vector<std::shared_ptr<DungeonsFloor>> _floors;
    /// The template that `CreateTower` loaded this tower from and holds a reference on; empty for any other tower.
    std::string m_loadedPath;
    std::shared_ptr<FloorPlacement> m_placement = std::make_shared<FloorPlacement>();
    int m_focused = 0;
    bool _inited = false;
    bool _pressed = false;
    ScreenStateMachine<DungeonsState> _states{"DungeonsFloorController"};
};

/// Idle: a touch down starts a drag.
class DungeonsStateIdle final : public DungeonsState {
public:
    using DungeonsState::DungeonsState;
    [[nodiscard]] int type() const override { return static_cast<int>(DUNGEONS_STATE_TYPE::IDLE); }
    void OnTouchDown(Framework::Noti::INotification& noti) override;
};

/// A finger drags the tower; on release it coasts, slowing down, until it stops or meets a height limit.
class DungeonsStateDragging final : public DungeonsState {
public:
    using DungeonsState::DungeonsState;
    [[nodiscard]] int type() const override { return static_cast<int>(DUNGEONS_STATE_TYPE::DRAGGING); }
    void OnEnter(int previous, const StateArguments& objs) override;
    void OnExit(int next) override;
    void OnUpdate(float deltaTime) override;
    void OnTouchDown(Framework::Noti::INotification& noti) override;
    void OnTouchUp(Framework::Noti::INotification& noti) override;
    void OnTouchMove(Framework::Noti::INotification& noti) override;

    [[nodiscard]] bool isDamping() const noexcept { return _isDamping; }

private:
    bool _isDamping = false;
    Engine::Vector2 _lastDeltaPos{0.0f};
    float _dampingInitVelocityFactor = 0.0f;
};

/// The hand-over from the last floor to the new one: the last floor's heroes and chess effects go at 0.8 s, its lights
/// fade at 1.3 s, the new floor is fought from 1.8 s, and the tower glides there from 1.3 s on. Touches are ignored.
/// Arguments: [last floor number, new floor number].
class DungeonsStateChangeFloor final : public DungeonsState {
public:
    using DungeonsState::DungeonsState;
    [[nodiscard]] int type() const override { return static_cast<int>(DUNGEONS_STATE_TYPE::CHANGE_FLOOR); }
    void OnEnter(int previous, const StateArguments& objs) override;
    void OnExit(int next) override;
    void OnUpdate(float deltaTime) override;

    [[nodiscard]] int phase() const noexcept { return _phase; }

private:
    [[nodiscard]] bool IsCurrent() const;
    /// The object lent to floor `index` now, or null.
    [[nodiscard]] Engine::Handle<DungeonsFloorObject> ObjectOf(int index) const;
    void RunPhases();
    /// One step of the glide; false once the state has been left.
    bool Glide(float deltaTime);
    void Finish(float goal);

    float _executedTime = 0.0f;
    int _lastIndex = 0;
    int _curIndex = 0;
    int _phase = 0;
    bool _calledStopMove = false;
    /// How far the glide had to go at the last step that had time to move; a step that gets no nearer ends it.
    float m_lastRemaining = 0.0f;
    bool m_hasLastRemaining = false;
};

}  // namespace Gameplay::Dungeons
