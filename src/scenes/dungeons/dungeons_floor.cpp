/*
 * Implements a tower's floors and the decoration objects lent to them. A floor works out its
 * height from a placement record shared with its tower, unless its own `UpdatePos` has overridden
 * it for the current epoch. Attaching an object links floor and object both ways, moves the object
 * to the floor's height and raises an event for scripts to fill it; detaching undoes both links.
 * Refresh calls and button clicks travel from floor or object to the tower, which runs the script
 * hooks. The floor holds a handle to its object and the object a weak pointer back, so neither
 * keeps the other alive.
 */
#include "scenes/dungeons/dungeons_floor.h"

#include "base/convert.h"
#include "core/events/game_event_manager.h"
#include "engine/graphics/lighting.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "rendering/lights/realtime_light.h"
#include "scenes/dungeons/dungeons_floor_controller.h"

namespace Gameplay::Dungeons {
namespace {

using Engine::Handle;
using Torvik::Graphics::RealtimeLight;

void SetActive(const Handle<Engine::Transform>& part, bool active) {
    if (part) {
        part->Owner()->SetActive(active);
    }
}

/// The intensity of the light that `light` drives; 1 without one.
float IntensityOf(const Handle<RealtimeLight>& light) {
    if (!light) {
        return 1.0f;
    }
    const Handle<Engine::Light> driven = light->FindLight();
    return driven ? driven->intensity : 1.0f;
}

void FadeTo(const Handle<RealtimeLight>& light, float intensity, float speed) {
    if (!light) {
        return;
    }
    // Passes the light's present colour as the target colour, so that only the intensity fades.
    if (const Handle<Engine::Light> driven = light->FindLight()) {
        light->SetLerpTarget(driven->color, intensity, speed);
    }
}

/// The tower's hook for a floor that holds an object, if the tower lives and has that hook.
void CallHook(DungeonsFloor& floor, DungeonsFloorController::FloorHook DungeonsFloorController::*hook) {
    DungeonsFloorController* tower = floor.controller().Get();
    // The hook is a pointer to member, read from the tower at the time of the call, so a hook that
    // scripts replace or clear takes effect at once.
    if (floor.attachObj() && tower && tower->*hook) {
        tower->CallFloorHook(tower->*hook, Base::Share(&floor));
    }
}

}  // namespace

DungeonsFloor::DungeonsFloor(int floorID, Handle<DungeonsFloorController> controller,
                             std::shared_ptr<const FloorPlacement> placement)
    : m_floorID(floorID),
      m_floorIndex(floorID % DungeonsDefine::DUNGEONS_GROUP_INTERVAL),
      m_controller(controller),
      m_placement(std::move(placement)) {}

float DungeonsFloor::posY() const noexcept {
    const FloorPlacement& placed = *m_placement;
    // A height set by `UpdatePos` counts only while the tower's epoch is unchanged. The next
    // `PlaceFloors` raises the epoch, and the shared placement wins again without a visit to each
    // floor.
    if (m_hasOwnPos && m_ownEpoch == placed.epoch) {
        return m_ownPosY;
    }
    if (placed.epoch == 0) {
        return 0.0f;
    }
    // Floors hang downwards from the root: with the root at 10 and an interval of 3, floor 2 lies
    // at 10 - 3 * 2 = 4.
    return placed.rootY - placed.floorInterval * static_cast<float>(m_floorIndex);
}

void DungeonsFloor::UpdatePos() {
    const DungeonsFloorController* tower = m_controller.Get();
    if (!tower) {
        return;
    }
    // Reads the root and interval from the live tower, since the shared placement may be older
    // than the root's latest move.
    m_ownPosY = tower->RootHeight() - tower->floorInterval * static_cast<float>(m_floorIndex);
    m_ownEpoch = m_placement->epoch;
    m_hasOwnPos = true;
    MoveObject(m_ownPosY);
}

void DungeonsFloor::MoveObjectTo(float height) {
    m_hasOwnPos = false;
    MoveObject(height);
}

void DungeonsFloor::MoveObject(float height) const {
    // Skips the write when the height is already right, so a resting tower does not touch its
    // objects' transforms.
    if (const Handle<DungeonsFloorObject> object = m_attachObj) {
        const Handle<Engine::Transform> transform = object->GetTransform();
        const Engine::Vector3 position = transform->Position();
        if (position.y != height) {
            transform->SetPosition({position.x, height, position.z});
        }
    }
}

void DungeonsFloor::AttachFloorObject(Handle<DungeonsFloorObject> obj) {
    if (m_attachObj) {
        return;
    }
    if (obj) {
        // The previous floor has to let go before `m_owner` is set below, because its
        // `DettachFloorObject` clears that pointer.
        if (const std::shared_ptr<DungeonsFloor> previous = obj->owner(); previous && previous.get() != this) {
            previous->DettachFloorObject();
        }
        m_attachObj = obj;
        MoveObject(posY());
        obj->m_owner = Base::Share(this);
    }
    // Comes last, so that the event carries an object already linked and in place. After a null
    // `obj` it does nothing, as the floor still holds none.
    RefreshFloorObject();
}

Handle<DungeonsFloorObject> DungeonsFloor::DettachFloorObject() {
    const Handle<DungeonsFloorObject> object = m_attachObj;
    m_attachObj = nullptr;
    // Clears the back link only if it still names this floor, so that an object already lent
    // elsewhere keeps its new owner.
    if (object && object->m_owner.lock().get() == this) {
        object->m_owner.reset();
    }
    return object;
}

void DungeonsFloor::RefreshFloorObject() {
    if (const Handle<DungeonsFloorObject> object = m_attachObj) {
        GameEventManager::Instance().SendEvent(
            "C_UI_TOWER_CREATE_TOWER",
            {Base::ToValue(Base::Share(this)), Base::ToValue(object), Base::ToValue(m_controller)});
    }
}

void DungeonsFloor::RefreshFire() {
    CallHook(*this, &DungeonsFloorController::refreshFire);
}

void DungeonsFloor::RefreshStageInfo() {
    CallHook(*this, &DungeonsFloorController::refreshStageInfo);
}

void DungeonsFloor::RefreshBadge() {
    CallHook(*this, &DungeonsFloorController::refreshBadge);
}

void DungeonsFloor::RefreshHeroes() {
    CallHook(*this, &DungeonsFloorController::refreshHeroes);
}

void TowerChessSFX::ShowEnd(bool showEnd) const {
    SetActive(end, showEnd);
    SetActive(loop, !showEnd);
    SetActive(start, !showEnd);
}

void DungeonsFloorObject::OnCreate() {
    // Taken once at creation, before any fade can change the lights; `RevertLightsIntensity`
    // returns to these values.
    _initLightIntensityL = IntensityOf(pointLightL);
    _initLightIntensityR = IntensityOf(pointLightR);
    _initLightIntensityTemp = IntensityOf(pointLightTemp);
    if (const Handle<TowerStageInfo> info = towerStageInfo) {
        if (info->stageInfoBtn) {
            info->stageInfoBtn->onClick += {this, &DungeonsFloorObject::OnClickStageInfo};
        }
        if (info->playerHeadBtn) {
            info->playerHeadBtn->onClick += {this, &DungeonsFloorObject::OnClickStageInfoPlayerHead};
        }
    }
}

void DungeonsFloorObject::OnDestroy() {
    if (const Handle<TowerStageInfo> info = towerStageInfo) {
        if (info->stageInfoBtn) {
            info->stageInfoBtn->onClick -= {this, &DungeonsFloorObject::OnClickStageInfo};
        }
        if (info->playerHeadBtn) {
            info->playerHeadBtn->onClick -= {this, &DungeonsFloorObject::OnClickStageInfoPlayerHead};
        }
    }
    // Makes the floor drop its handle, which leaves it free to take another object.
    if (const std::shared_ptr<DungeonsFloor> floor = owner()) {
        floor->DettachFloorObject();
    }
}

void DungeonsFloorObject::ChangeLightsIntensity(float intensity, float speed) {
    FadeTo(pointLightL, intensity, speed);
    FadeTo(pointLightR, intensity, speed);
    FadeTo(pointLightTemp, intensity, speed);
}

void DungeonsFloorObject::RevertLightsIntensity(float speed) {
    FadeTo(pointLightL, _initLightIntensityL, speed);
    FadeTo(pointLightR, _initLightIntensityR, speed);
    FadeTo(pointLightTemp, _initLightIntensityTemp, speed);
}

void DungeonsFloorObject::SetFireActive(bool active) {
    for (const Handle<Engine::SceneObject>& fire : {fireL, fireR, fireTemp}) {
        if (fire) {
            fire->SetActive(active);
        }
    }
}

void DungeonsFloorObject::Set3DHeroImageColor(Engine::Color color) {
    for (const Handle<TowerHero>& hero : towerHeroes) {
        if (!hero) {
            continue;
        }
        if (hero->towerHero3DFrame) {
            hero->towerHero3DFrame->SetColor(color);
        }
        if (hero->towerHero3DPhoto) {
            hero->towerHero3DPhoto->SetColor(color);
        }
    }
}

void DungeonsFloorObject::HideHeroes() {
    for (const Handle<TowerHero>& hero : towerHeroes) {
        if (hero) {
            SetActive(hero->towerHero3D, false);
            SetActive(hero->heroModel, false);
        }
    }
}

void DungeonsFloorObject::ShowChessEnds(bool showEnd) {
    for (const Handle<TowerChessSFX>& effect : towerChessSFXs) {
        if (effect) {
            effect->ShowEnd(showEnd);
        }
    }
}

DungeonsFloorController* DungeonsFloorObject::OwnerController() const {
    // The local shared pointer keeps the floor alive while its tower is looked up.
    const std::shared_ptr<DungeonsFloor> floor = owner();
    return floor ? floor->controller().Get() : nullptr;
}

void DungeonsFloorObject::OnClickStageInfo() {
    // Without a floor or a living tower `OwnerController` gives null, so a click on an unlent
    // object ends here.
    if (DungeonsFloorController* tower = OwnerController(); tower && tower->onClickStageInfo) {
        tower->CallClickHook(tower->onClickStageInfo, owner());
    }
}

void DungeonsFloorObject::OnClickStageInfoPlayerHead() {
    if (DungeonsFloorController* tower = OwnerController(); tower && tower->onClickStageInfoPlayerHead) {
        tower->CallClickHook(tower->onClickStageInfoPlayerHead, owner());
    }
}

}  // namespace Gameplay::Dungeons
