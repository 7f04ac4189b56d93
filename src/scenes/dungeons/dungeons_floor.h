#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Torvik::Graphics {
class RealtimeLight;
}

namespace Engine {
class SceneObject;
namespace Ui {
class Button;
class Image;
class Text;
}  // namespace Ui
}  // namespace Engine

namespace Gameplay::Dungeons {

class DungeonsFloorController;
class DungeonsFloorObject;

struct DungeonsDefine {
    /// A floor's ID is its group times this, plus its number.
    static constexpr int DUNGEONS_GROUP_INTERVAL = 10000;
};

/// Where a tower last placed all its floors at once: the root's height and the floor interval of that frame. A floor
/// works out its height from these when asked, so that a frame costs the same for a tower of any height.
struct FloorPlacement {
    /// 0 until the tower has placed its floors once.
    std::uint64_t epoch = 0;
    float rootY = 0.0f;
    float floorInterval = 0.0f;
};

/// One floor of a tower: its ID, its number, its height, and the decoration object lent to it while it is near the
/// view. Scripts and queued events may keep a floor after its tower is gone; it then keeps its last height and holds
/// no object. Main thread only.
class DungeonsFloor final : public Base::Object {
public:
    DungeonsFloor(int floorID, Engine::Handle<DungeonsFloorController> controller,
                  std::shared_ptr<const FloorPlacement> placement);

    [[nodiscard]] int floorID() const noexcept { return m_floorID; }
    /// The floor number: the ID modulo the group interval. 0 is the ground.
    [[nodiscard]] int floorIndex() const noexcept { return m_floorIndex; }
    /// The floor's world height as of its last placement: the tower's last frame, or its own `UpdatePos` since.
    [[nodiscard]] float posY() const noexcept;
    /// Null once the tower is destroyed.
    [[nodiscard]] Engine::Handle<DungeonsFloorController> controller() const noexcept { return m_controller; }
    /// Null while no object is lent to it.
    [[nodiscard]] Engine::Handle<DungeonsFloorObject> attachObj() const noexcept { return m_attachObj; }

    /// Places the floor below the tower's root as it stands now, and its object with it (keeping the object's X and Z).
    void UpdatePos();
    /// Ignored while the floor holds an object. An object lent to another floor leaves that one first, so that an
    /// object and its floor always point at each other. Then tells the scripts to fill it.
    void AttachFloorObject(Engine::Handle<DungeonsFloorObject> obj);
    /// The object it held, no longer lent to it; null if it held none.
    Engine::Handle<DungeonsFloorObject> DettachFloorObject();

    /// Queues "C_UI_TOWER_CREATE_TOWER" with [floor, floor object, controller] while it holds an object.
    void RefreshFloorObject();
    // Each calls the tower's hook of the same name, if set, while the floor holds an object.
    void RefreshFire();
    void RefreshStageInfo();
    void RefreshBadge();
    void RefreshHeroes();

    /// The tower's frame: the height of the frame's placement, applied to the object alone.
    void MoveObjectTo(float height);

private:
    void MoveObject(float height) const;

    int m_floorID;
    int m_floorIndex;
    Engine::Handle<DungeonsFloorController> m_controller;
    std::shared_ptr<const FloorPlacement> m_placement;
    Engine::Handle<DungeonsFloorObject> m_attachObj;
    /// Set by its own `UpdatePos`, for the placement of that epoch.
    float m_ownPosY = 0.0f;
    std::uint64_t m_ownEpoch = 0;
    bool m_hasOwnPos = false;
};

/// A floor's badge: its number and an arrow.
class TowerBadge final : public Engine::Component {
public:
    Engine::Handle<Engine::Ui::Text> floorText;
    Engine::Handle<Engine::Ui::Image> arrow;
};

/// A chess effect of a floor, in three parts.
class TowerChessSFX final : public Engine::Component {
public:
    Engine::Handle<Engine::Transform> start;
    Engine::Handle<Engine::Transform> loop;
    Engine::Handle<Engine::Transform> end;

    /// Shows the end part and hides the others, or the other way round.
    void ShowEnd(bool showEnd) const;
};

/// A slot for a hero who guards a floor.
class TowerHero final : public Engine::Component {
public:
    Engine::Handle<Engine::Transform> heroModel;
    Engine::Handle<Engine::Transform> towerHero3D;
    Engine::Handle<Engine::Ui::Image> towerHero3DPhoto;
    Engine::Handle<Engine::Ui::Image> towerHero3DFrame;
};

/// A floor's stage panel, with its two buttons.
class TowerStageInfo final : public Engine::Component {
public:
    Engine::Handle<Engine::Ui::Button> stageInfoBtn;
    Engine::Handle<Engine::Ui::Button> playerHeadBtn;
    Engine::Handle<Engine::Transform> playerHeadModel;
};

/// The decoration of a floor: its model, two side lights and a spare, fires, a flag, rewards, a stage panel, a badge,
/// hero slots and chess effects. A tower keeps a handful and lends them to the floors near the view; scripts fill them
/// through the tower's hooks and the event raised whenever one lands on a floor. Main thread only.
class DungeonsFloorObject final : public Engine::Component {
public:
    /// Each light that there is fades to its own colour at `intensity`, `speed` of the way per 1/60 s; at 1 or more
    /// at once.
    void ChangeLightsIntensity(float intensity, float speed);
    /// The same, towards each light's intensity as it was when the object was created.
    void RevertLightsIntensity(float speed);
    void SetFireActive(bool active);
    /// The colour of every hero slot's frame and photo.
    void Set3DHeroImageColor(Engine::Color color);
    /// Calls the tower's `onClickStageInfo` hook with this object's floor; nothing while it is lent to none.
    void OnClickStageInfo();
    void OnClickStageInfoPlayerHead();

    /// Hides every hero slot's image and model.
    void HideHeroes();
    /// Shows every chess effect's end part and hides its loop and start, or the other way round.
    void ShowChessEnds(bool showEnd);

    /// Null while it is lent to no floor.
    [[nodiscard]] std::shared_ptr<DungeonsFloor> owner() const { return m_owner.lock(); }

    [[nodiscard]] float initLightIntensityL() const noexcept { return _initLightIntensityL; }
    [[nodiscard]] float initLightIntensityR() const noexcept { return _initLightIntensityR; }
    [[nodiscard]] float initLightIntensityTemp() const noexcept { return _initLightIntensityTemp; }

    Engine::Handle<Torvik::Graphics::RealtimeLight> pointLightL;
    Engine::Handle<Torvik::Graphics::RealtimeLight> pointLightR;
    Engine::Handle<Torvik::Graphics::RealtimeLight> pointLightTemp;
    Engine::Handle<Engine::SceneObject> fireL;
    Engine::Handle<Engine::SceneObject> fireR;
    Engine::Handle<Engine::SceneObject> fireTemp;
    Engine::Handle<Engine::SceneObject> flag;
    Engine::Handle<Engine::SceneObject> rewards;
    Engine::Handle<TowerStageInfo> towerStageInfo;
    Engine::Handle<TowerBadge> towerBadge;
    std::vector<Engine::Handle<TowerHero>> towerHeroes;
    std::vector<Engine::Handle<TowerChessSFX>> towerChessSFXs;

private:
    friend DungeonsFloor;

    void OnCreate() override;
    void OnDestroy() override;

    /// Null while the object is lent to no floor, or its tower is gone.
    [[nodiscard]] DungeonsFloorController* OwnerController() const;

    std::weak_ptr<DungeonsFloor> m_owner;
    float _initLightIntensityL = 1.0f;
    float _initLightIntensityR = 1.0f;
    float _initLightIntensityTemp = 1.0f;
};

}  // namespace Gameplay::Dungeons
