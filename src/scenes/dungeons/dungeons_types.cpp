/*
 * Describes the dungeon tower to the type registry, so that scripts can reach its controller,
 * floors and floor decorations under dotted names. Each type is one chain of calls in which
 * argument names and member documentation follow the member they belong to, so a member moves
 * together with the lines after it. Most members are bound straight to C++ member pointers; short
 * lambdas stand in where a null floor has to become nil or an argument has to be looked at before
 * it is converted. The code keeps no state of its own: everything goes into the registry passed
 * in, floor types first and the controller after them.
 */
#include "scenes/dungeons/dungeons_types.h"

#include "base/convert.h"
#include "base/type_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "rendering/lights/realtime_light.h"
#include "scenes/dungeons/dungeons_floor.h"
#include "scenes/dungeons/dungeons_floor_controller.h"

namespace Gameplay::Dungeons {
namespace {

// Binds the controller's public face for scripts. What the tower works out for itself, such as the
// current state, the focused floor and the floor lists, is read-only; settings and hooks can be
// assigned. `RootHeight`, `SetRootHeight`, `FocusHeight`, `placement` and the three hook callers
// are not bound here, so they stay on the C++ side. The five refresh hooks share one signature, so
// the argument list documented at `refreshFire` holds for the others too.
void RegisterController(Base::TypeRegistry& types) {
    // `ChangeState` takes a plain int and `curStateType` returns one, so a script compares them
    // with these values: a dragged tower, for example, reports 2. NONE is listed although
    // `ChangeState` accepts only 1 to 3. A new state needs a row here as well as its enumerator.
    types
        .Enum<DUNGEONS_STATE_TYPE>("Gameplay.Dungeons.DUNGEONS_STATE_TYPE",
                                   {{"NONE", DUNGEONS_STATE_TYPE::NONE},
                                    {"IDLE", DUNGEONS_STATE_TYPE::IDLE},
                                    {"DRAGGING", DUNGEONS_STATE_TYPE::DRAGGING},
                                    {"CHANGE_FLOOR", DUNGEONS_STATE_TYPE::CHANGE_FLOOR}})
        .Doc("The states of a dungeon tower: idle, dragged by a finger with inertia, and the animated floor change.");

    using Self = DungeonsFloorController;
    // The defaults stand for the last argument: `ChangeState(1)` passes an empty list, and
    // `Retarget()` passes false. CHANGE_FLOOR reads its last and new floor numbers from that list,
    // so it needs one given. `floors` and `floorCount` include the ground but `GetFloor` does not:
    // with floors 1 to 10 the count is 11, `GetFloor(10)` is the top and `GetFloor(0)` is nil.
    // With the default interval 2 and center -2, floor 3 is focused when the root stands at 2 x 3
    // - 2 = 4, which puts the floor at 4 - 6 = -2, the center.
    types.Class<Self, Engine::Component>("Gameplay.Dungeons.DungeonsFloorController")
        .Doc("A dungeon tower of numbered floors that a finger scrolls, with a few decoration objects lent to the "
             "floors near the view and an animated change of the floor being fought.")
        .Static("CreateTower", &Self::CreateTower)
        .Names({"group", "path", "flagCharacterRootID", "flagName"})
        .DocMember("Loads the template at `path`, makes a copy and initialises it; nil if it does not load.")
        .Static("DestroyTower",
                [](const Base::Value& controller) {
                    // A tower destroyed already is as good as none.
                    if (!controller.IsDestroyed()) {
                        // The lambda takes the raw value so that the destroyed check comes before
                        // the conversion to a handle. A script that destroys the same tower twice
                        // therefore does nothing the second time.
                        Self::DestroyTower(Base::FromValue<Engine::Handle<Self>>(controller));
                    }
                })
        .Names({"controller"})
        .DocMember("Destroys the tower at once and gives back its template.")
        .Method("Init", &Self::Init)
        .Names({"group", "path", "flagCharacterRootID", "flagName"})
        .Method("ChangeState", &Self::ChangeState, {Base::Value(Base::Value::List{})})
        .Names({"stateType", "objs"})
        .DocMember("Enters the state of that type (1 to 3) with its arguments; another type is logged and ignored.")
        .Method("RefreshFloorObject", &Self::RefreshFloorObject)
        .DocMember("Raises \"C_UI_TOWER_CREATE_TOWER\" for every floor that holds an object.")
        .Method("RefreshFire", &Self::RefreshFire)
        .Method("RefreshStageInfo", &Self::RefreshStageInfo)
        .Method("RefreshBadge", &Self::RefreshBadge)
        .Method("RefreshHeroes", &Self::RefreshHeroes)
        .Method("ChangeFightingFloor", &Self::ChangeFightingFloor)
        .Names({"index"})
        .Method("ChangeFightingFloorWithAnim", &Self::ChangeFightingFloorWithAnim)
        .Names({"lastIndex", "index"})
        .DocMember("The animated hand-over, when `lastIndex` lies between the ground and the top floor.")
        .Method("Retarget", &Self::Retarget, {false})
        .Names({"immediately"})
        .DocMember("Stops and focuses the floor being fought at once.")
        .Method("GetFloor",
                [](const Self& self, int index) { return Base::Nullable<DungeonsFloor>(self.GetFloor(index)); })
        .Names({"index"})
        .DocMember("The floor of that number, from 1 to the top, or nil.")
        .ReadOnly("curStateType", &Self::curStateType)
        .ReadOnly("focusedFloorIndex", &Self::focusedFloorIndex)
        .DocMember("The floor nearest the focus height as of the last frame.")
        .ReadOnly("floorCount", &Self::floorCount)
        .DocMember("The number of floors, the ground included.")
        .ReadOnly("floorObjects", &Self::floorObjects)
        .ReadOnly("floors", &Self::floors)
        .DocMember("Every floor, the ground first: a long list for a tall tower; prefer GetFloor.")
        .ReadOnly("inited", &Self::inited)
        .ReadOnly("pressed", &Self::pressed)
        .Property("path", &Self::path)
        .Field("floorInterval", &Self::floorInterval)
        .DocMember("The height of a floor in world units.")
        .Field("center", &Self::center)
        .DocMember("The world height at which the focused floor stands.")
        .Field("maxDisplayedFloorNum", &Self::maxDisplayedFloorNum)
        .Field("originalFloor", &Self::originalFloor)
        .Field("spiritSFX", &Self::spiritSFX)
        .Property("fightingFloorIndex", &Self::fightingFloorIndex)
        .Property("dungeonType", &Self::dungeonType)
        .Property("group", &Self::group)
        .Property("maxFloor", &Self::maxFloor)
        .Property("dungeonsCommunicator", &Self::dungeonsCommunicator)
        .DocMember("Handed to every hook as its first argument.")
        .Property("refreshFloorObject", &Self::refreshFloorObject)
        .Property("refreshFire", &Self::refreshFire)
        .DocMember("Called as (communicator, floor, floorObject, controller) for each floor that holds an object.")
        .Property("refreshStageInfo", &Self::refreshStageInfo)
        .Property("refreshBadge", &Self::refreshBadge)
        .Property("refreshHeroes", &Self::refreshHeroes)
        .Property("onTowerStartMove", &Self::onTowerStartMove)
        .DocMember("Called as (communicator) when a floor change starts and on each finger move of a drag.")
        .Property("onTowerStopMove", &Self::onTowerStopMove)
        .DocMember("Called as (communicator) when a drag ends, and once per floor change.")
        .Property("onClickStageInfo", &Self::onClickStageInfo)
        .DocMember("Called as (communicator, floor) when a floor's stage panel is clicked.")
        .Property("onClickStageInfoPlayerHead", &Self::onClickStageInfoPlayerHead);
}

// Binds the floors and everything that decorates them. A floor is the lasting record of a number
// in the tower, while a floor object is lent to it for a time, which is why each can be asked for
// the other: `attachObj` on the floor, `owner` on the object.
void RegisterFloors(Base::TypeRegistry& types) {
    // Scripts get the C++ constant itself, so both sides derive the same floor ID: floor 7 of
    // group 3 is 3 times the interval plus 7. IDs stay distinct between groups only while floor
    // numbers are below the interval.
    types.Namespace("Gameplay.Dungeons.DungeonsDefine")
        .Doc("The constants of dungeon towers.")
        .Constant("DUNGEONS_GROUP_INTERVAL", DungeonsDefine::DUNGEONS_GROUP_INTERVAL)
        .DocMember("A floor's ID is its group times this, plus its number.");

    using Floor = DungeonsFloor;
    // No base is given: a floor is not a component but a shared object, which scripts receive from
    // `GetFloor`, `floors` or a hook. Its data is read-only, so the lent object changes only
    // through the attach and detach methods. Attaching B while the floor holds A leaves A in
    // place; A has to be detached first.
    types.Class<Floor>("Gameplay.Dungeons.DungeonsFloor")
        .Doc("One floor of a dungeon tower, with the decoration object lent to it while it is near the view.")
        .ReadOnly("floorID", &Floor::floorID)
        .ReadOnly("floorIndex", &Floor::floorIndex)
        .ReadOnly("posY", &Floor::posY)
        .DocMember("The floor's world height as of its last placement.")
        .ReadOnly("controller", &Floor::controller)
        .ReadOnly("attachObj", &Floor::attachObj)
        .Method("UpdatePos", &Floor::UpdatePos)
        .Method("AttachFloorObject", &Floor::AttachFloorObject)
        .Names({"obj"})
        .DocMember("Ignored while the floor holds an object; raises \"C_UI_TOWER_CREATE_TOWER\".")
        .Method("DettachFloorObject", &Floor::DettachFloorObject)
        .Method("RefreshFloorObject", &Floor::RefreshFloorObject)
        .Method("RefreshFire", &Floor::RefreshFire)
        .Method("RefreshStageInfo", &Floor::RefreshStageInfo)
        .Method("RefreshBadge", &Floor::RefreshBadge)
        .Method("RefreshHeroes", &Floor::RefreshHeroes);

    // This type and the next three are the parts that a floor object refers to. They bind fields
    // only, so a script works directly on what the fields hold.
    types.Class<TowerBadge, Engine::Component>("Gameplay.Dungeons.TowerBadge")
        .Doc("A floor's badge: its number and an arrow.")
        .Field("floorText", &TowerBadge::floorText)
        .Field("arrow", &TowerBadge::arrow);
    types.Class<TowerChessSFX, Engine::Component>("Gameplay.Dungeons.TowerChessSFX")
        .Doc("A chess effect of a floor, in a start, a loop and an end part.")
        .Field("start", &TowerChessSFX::start)
        .Field("loop", &TowerChessSFX::loop)
        .Field("end", &TowerChessSFX::end);
    types.Class<TowerHero, Engine::Component>("Gameplay.Dungeons.TowerHero")
        .Doc("A slot for a hero who guards a floor: a model, and a picture with its frame.")
        .Field("heroModel", &TowerHero::heroModel)
        .Field("towerHero3D", &TowerHero::towerHero3D)
        .Field("towerHero3DPhoto", &TowerHero::towerHero3DPhoto)
        .Field("towerHero3DFrame", &TowerHero::towerHero3DFrame);
    // Clicks on the panel reach scripts through the controller's `onClickStageInfo` and
    // `onClickStageInfoPlayerHead`, which also pass the floor.
    types.Class<TowerStageInfo, Engine::Component>("Gameplay.Dungeons.TowerStageInfo")
        .Doc("A floor's stage panel, with a stage button and a player-head button.")
        .Field("stageInfoBtn", &TowerStageInfo::stageInfoBtn)
        .Field("playerHeadBtn", &TowerStageInfo::playerHeadBtn)
        .Field("playerHeadModel", &TowerStageInfo::playerHeadModel);

    using Object = DungeonsFloorObject;
    // Objects are recycled between floors as the tower scrolls, so a script should read `owner`
    // when it needs the floor rather than remember an earlier answer; it is nil while the object
    // is lent to none. As an example of a fade, a light at 2 sent to 0 with speed 0.25 stands at
    // 1.5 after the first 1/60 s, whereas speed 1 puts it at 0 at once.
    types.Class<Object, Engine::Component>("Gameplay.Dungeons.DungeonsFloorObject")
        .Doc("The decoration of a tower's floor: model, lights, fires, flag, rewards, stage panel, badge, hero slots "
             "and chess effects.")
        .Method("ChangeLightsIntensity", &Object::ChangeLightsIntensity)
        .Names({"intensity", "speed"})
        .DocMember("Fades the three lights to `intensity`, `speed` of the way per 1/60 s; at 1 or more at once.")
        .Method("RevertLightsIntensity", &Object::RevertLightsIntensity)
        .Names({"speed"})
        .Method("SetFireActive", &Object::SetFireActive)
        .Names({"active"})
        .Method("Set3DHeroImageColor", &Object::Set3DHeroImageColor)
        .Names({"color"})
        .Method("OnClickStageInfo", &Object::OnClickStageInfo)
        .Method("OnClickStageInfoPlayerHead", &Object::OnClickStageInfoPlayerHead)
        .ReadOnly("owner", [](const Object& self) { return Base::Nullable<DungeonsFloor>(self.owner()); })
        .DocMember("The floor that the object is lent to, or nil.")
        .ReadOnly("_initLightIntensityL", &Object::initLightIntensityL)
        .ReadOnly("_initLightIntensityR", &Object::initLightIntensityR)
        .ReadOnly("_initLightIntensityTemp", &Object::initLightIntensityTemp)
        .Field("pointLightL", &Object::pointLightL)
        .Field("pointLightR", &Object::pointLightR)
        .Field("pointLightTemp", &Object::pointLightTemp)
        .Field("fireL", &Object::fireL)
        .Field("fireR", &Object::fireR)
        .Field("fireTemp", &Object::fireTemp)
        .Field("flag", &Object::flag)
        .Field("rewards", &Object::rewards)
        .Field("towerStageInfo", &Object::towerStageInfo)
        .Field("towerBadge", &Object::towerBadge)
        .Field("towerHeroes", &Object::towerHeroes)
        .Field("towerChessSFXs", &Object::towerChessSFXs);
}

}  // namespace

// The only function here visible to other files; the two helpers are local to this one.
void RegisterDungeonsTypes(Base::TypeRegistry& types) {
    // Floors and floor objects come first because the controller's members, such as `GetFloor`,
    // `floorObjects` and `originalFloor`, refer to them.
    RegisterFloors(types);
    RegisterController(types);
}

}  // namespace Gameplay::Dungeons
