/*
 * Tracks the position, facing and velocity of the registered material controllers. AddController
 * puts in a fresh record, and LateUpdate drops the records whose handles have gone null before it
 * ticks the rest. A function-local handle holds the current instance: OnCreate claims it,
 * OnDestroy gives it up, and LateUpdate claims it again when it is empty.
 */
#include "rendering/material/material_controller_mgr.h"

#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "rendering/material/material_controller.h"

namespace Torvik::Graphics {
namespace {

using Engine::Handle;

Handle<MaterialControllerMgr>& Current() {
    static Handle<MaterialControllerMgr> current;
    return current;
}

}  // namespace

MaterialControllerMgr::ControllerDecorator::ControllerDecorator(Handle<MaterialController> controller)
    : controller(controller), controllerTrans(controller->GetTransform()), _lastPosition(controllerTrans->Position()) {}

void MaterialControllerMgr::ControllerDecorator::Tick(float deltaTime) {
    // Keeps the division below defined. A move of 0.01 units in a frame of zero length reads as
    // 1000 units per second.
    const float seconds = deltaTime == 0.0f ? 0.00001f : deltaTime;
    worldPosition = controllerTrans->Position();
    worldDirection = controllerTrans->Forward();
    worldSpeed = (worldPosition - _lastPosition) / seconds;
    _lastPosition = worldPosition;
}

Handle<MaterialControllerMgr> MaterialControllerMgr::current() {
    return Current();
}

Handle<MaterialControllerMgr> MaterialControllerMgr::Create() {
    return Engine::Create<Engine::SceneObject>("MaterialControllerMgr")->AddComponent<MaterialControllerMgr>();
}

void MaterialControllerMgr::OnCreate() {
    // The duplicate returns before it claims the handle, so its own OnDestroy finds another
    // instance there and leaves that one registered.
    if (Current() && Current() != this) {
        Engine::DestroyNow(Owner());
        return;
    }
    Current() = this;
    Owner()->KeepAcrossScenes();
}

void MaterialControllerMgr::OnDestroy() {
    if (Current() == this) {
        Current() = nullptr;
    }
}

// A record whose controller is gone is dropped, though a destroyed controller leaves on its own.
void MaterialControllerMgr::LateUpdate() {
    if (!Current()) {
        Current() = this;
    }
    // Tick dereferences controllerTrans, so the dead records have to go first.
    std::erase_if(m_decorators, [](const auto& record) { return !record->controller || !record->controllerTrans; });
    for (const auto& record : m_decorators) {
        record->Tick(Engine::Time::Delta());
    }
}

void MaterialControllerMgr::AddController(Handle<MaterialController> controller) {
    if (!controller) {
        throw std::invalid_argument("MaterialControllerMgr.AddController: the controller is null");
    }
    // Keeps one record per controller; one that is added again moves to the end.
    RemoveController(controller);
    m_decorators.push_back(std::make_shared<ControllerDecorator>(controller));
}

void MaterialControllerMgr::RemoveController(Handle<MaterialController> controller) {
    std::erase_if(m_decorators, [&](const auto& record) { return record->controller == controller; });
}

}  // namespace Torvik::Graphics
