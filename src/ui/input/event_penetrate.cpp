/*
 * Passes pointer events on to objects beneath the one that was hit. On a down or the start of a
 * drag, EventPenetrate picks a receiver with PassTarget and keeps it, so that later events of that
 * press or drag go to the same object wherever the pointer moves. Release ends both on the up.
 * Forward marks the element as busy while it sends, which lets stacked elements pass over one
 * another without a loop. TransimButton takes a shorter way and raises the click event of a button
 * beneath directly.
 */
#include "ui/input/event_penetrate.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/scene_object.h"

namespace UI {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Ui::EventKind;
using Engine::Ui::Pointer;

namespace {

[[nodiscard]] bool IsForwarding(const SceneObject& object) {
    const auto passes = [](Handle<EventPenetrate> element) { return element->IsForwardingNow(); };
    return std::ranges::any_of(object.GetComponents<EventPenetrate>(), passes);
}

}  // namespace

bool EventPenetrate::Accepts(EventKind kind) const {
    using enum EventKind;
    return kind == Click || kind == Down || kind == Up || kind == BeginDrag || kind == EndDrag || kind == Drag;
}

void EventPenetrate::Receive(EventKind kind, Pointer& pointer) {
    switch (kind) {
        case EventKind::Down:
            RaiseIfUsed(m_onButtonDown);
            m_pressing = PassTarget(pointer, EventKind::Down);
            Forward(m_pressing, pointer, EventKind::Down);
            break;
        case EventKind::Up:
            RaiseIfUsed(m_onButtonUp);
            Release(pointer);
            break;
        case EventKind::Click:
            // What lies beneath had its click with the up.
            RaiseIfUsed(m_onButtonClick);
            break;
        case EventKind::BeginDrag:
            m_draging = PassTarget(pointer, EventKind::BeginDrag);
            Forward(m_draging, pointer, EventKind::BeginDrag);
            break;
        case EventKind::Drag:
            RaiseIfUsed(m_onDrag, pointer);
            Forward(m_draging, pointer, EventKind::Drag);
            break;
        default:
            // The end of a drag is passed on with the up.
            break;
    }
}

void EventPenetrate::Release(Pointer& pointer) {
    // Emptied before anything is sent, so a handler that leads back here finds no press left to
    // end.
    if (const Handle<SceneObject> pressing = std::exchange(m_pressing, nullptr)) {
        Forward(pressing, pointer, EventKind::Up);
        // The object is tested again because handlers of the up may have destroyed it. The search
        // runs anew at the release position: pressed on A and released over B, A gets the up but
        // no click.
        if (pointer.mayClick && pressing && pressing->Tag() == kClickTag &&
            PassTarget(pointer, EventKind::Click) == pressing) {
            Forward(pressing, pointer, EventKind::Click);
        }
    }
    if (const Handle<SceneObject> dragging = std::exchange(m_draging, nullptr)) {
        Forward(dragging, pointer, EventKind::EndDrag);
    }
}

// With both forgotten, a drag or an up that arrives after enabling again does not go to an object
// chosen before.
void EventPenetrate::OnDisable() {
    m_pressing = nullptr;
    m_draging = nullptr;
}

Handle<SceneObject> EventPenetrate::PassTarget(const Pointer& pointer, EventKind kind) const {
    if (target) {
        return target;
    }
    for (const Handle<SceneObject> hit : Engine::Ui::ObjectsAt(pointer.position)) {
        if (!hit || hit == pointer.hovered || std::ranges::find(ignores, hit) != ignores.end()) {
            continue;
        }
        const Handle<SceneObject> candidate = Engine::Ui::FindReceiver(hit, kind);
        // A hit can resolve to a parent, so a child of this element may lead back to the element
        // itself; sending there would enter Receive again.
        if (!candidate || candidate == Owner()) {
            continue;
        }
        // Say A lies over B and C. A hands a down to B, whose own search finds A; A is marked as
        // forwarding, so B goes on to C.
        if (IsForwarding(*candidate)) {
            Base::LogDebug("EventPenetrate on '{}' passes over '{}', which is passing this event on already", Name(),
                           candidate->Name());
            continue;
        }
        return candidate;
    }
    return nullptr;
}

void EventPenetrate::Forward(Handle<SceneObject> object, Pointer& pointer, EventKind kind) {
    if (!object) {
        return;
    }
    // The former value is put back, not false: sends can nest, and an inner one must not clear the
    // mark while the outer is still under way.
    const bool outer = std::exchange(m_forwarding, true);
    Engine::Ui::Send(object, kind, pointer);
    m_forwarding = outer;
}

}  // namespace UI

void TransimButton::Receive(Engine::Ui::EventKind kind, Engine::Ui::Pointer& pointer) {
    Button::Receive(kind, pointer);
    if (kind != Engine::Ui::EventKind::Click) {
        return;
    }
    for (const Engine::Handle<Engine::SceneObject> hit : Engine::Ui::ObjectsAt(pointer.position)) {
        if (!hit || hit == Owner()) {
            continue;
        }
        const auto beneath = hit->GetComponent<Engine::Ui::Button>();
        if (beneath && beneath->IsUsable()) {
            Base::RaiseGuarded(beneath->onClick);
        }
        // The first other object ends the search even if it has no button, so a label in between
        // keeps the click from a button further down.
        return;
    }
}
