/*
 * Keeps the lists from which the frame loop calls running components. A new component first waits
 * in `m_unstarted`; `StartNew` enters it in the phase lists and calls its `Start`. Each phase then
 * walks its own list, and closes the gaps that removals left once the walk is over. Pausing, focus
 * and quitting use no list but look through all entities.
 */
#include "engine/scene/component_schedule.h"

#include <algorithm>

#include "base/log.h"

namespace Engine {
namespace {

/// Oldest first.
template <class Action>
void ForEachRunning(Action action) {
    std::vector<Handle<Component>> components;
    for (const Base::EntityId id : Base::Entity::All()) {
        if (auto* component = Base::Cast<Component>(Base::Entity::Find(id))) {
            components.emplace_back(component);
        }
    }
    // Instance ids only grow, so this is the order of creation.
    std::ranges::sort(components, {}, [](Handle<Component> component) { return component->InstanceId(); });
    for (const Handle<Component> component : components) {
        // Asked again for each one, because an earlier action may have destroyed or stopped it.
        if (component && component->IsRunning()) {
            Base::Guarded([&] { action(*component); });
        }
    }
}

}  // namespace

ComponentSchedule& ComponentSchedule::Instance() {
    static auto& schedule = *new ComponentSchedule;
    return schedule;
}

void ComponentSchedule::Add(Component& component) {
    if (!component.m_started) {
        // A component that is disabled and enabled before its start is entered twice; `m_started`
        // lets only the first entry count.
        m_unstarted.emplace_back(&component);
        return;
    }
    for (int callback = 0; callback < Component::kFrameCallbacks; ++callback) {
        if (!(component.m_declined & 1U << callback) && component.m_places[callback] == Component::kUnlisted) {
            component.m_places[callback] = static_cast<std::uint32_t>(m_lists[callback].components.size());
            m_lists[callback].components.push_back(&component);
        }
    }
}

void ComponentSchedule::Remove(Component& component) {
    for (int callback = 0; callback < Component::kFrameCallbacks; ++callback) {
        Remove(component, static_cast<Component::FrameCallback>(callback));
    }
}

void ComponentSchedule::Remove(Component& component, Component::FrameCallback callback) {
    // A second removal finds `kUnlisted` and does nothing.
    const std::uint32_t place = std::exchange(component.m_places[callback], Component::kUnlisted);
    if (place != Component::kUnlisted) {
        m_lists[callback].components[place] = nullptr;
        m_lists[callback].hasGaps = true;
    }
}

void ComponentSchedule::StartNew() {
    // The list grows when one component's `Start` adds another.
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
        Component* component = m_unstarted[i].Get();
        // One that is not running keeps `m_started` false, and `Add` enters it again when it next
        // runs.
        if (component && component->m_running && !std::exchange(component->m_started, true)) {
            // Listed before `Start`, so that a `Start` which disables the component also takes it
            // off the lists.
            Add(*component);
            Base::Guarded([&] { component->Start(); });
        }
    }
    m_unstarted.clear();
}

template <void (Component::*Callback)()>
void ComponentSchedule::Run(Component::FrameCallback callback) {
    auto& [components, hasGaps] = m_lists[callback];
    // The count is fixed beforehand, so newcomers wait for the next pass. Indices stay valid when
    // the list grows and reallocates.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) {
            Base::Guarded([&] { (component->*Callback)(); });
        }
    }
    if (std::exchange(hasGaps, false)) {
        // Places must follow the move: in [A, null, C], C goes from place 2 to place 1.
        std::erase(components, nullptr);
        for (std::uint32_t place = 0; place < components.size(); ++place) {
            components[place]->m_places[callback] = place;
        }
    }
}

void ComponentSchedule::FixedUpdate() {
    Run<&Component::FixedUpdate>(Component::kFixedUpdate);
}

void ComponentSchedule::Update() {
    Run<&Component::Update>(Component::kUpdate);
}

void ComponentSchedule::LateUpdate() {
    Run<&Component::LateUpdate>(Component::kLateUpdate);
}

void ComponentSchedule::Gui() {
    Run<&Component::OnGui>(Component::kOnGui);
}

void ComponentSchedule::Pause(bool paused) {
    ForEachRunning([&](Component& component) { component.OnPause(paused); });
}

void ComponentSchedule::Focus(bool focused) {
    ForEachRunning([&](Component& component) { component.OnFocus(focused); });
}

void ComponentSchedule::Quit() {
    ForEachRunning([](Component& component) { component.OnQuit(); });
}

}  // namespace Engine
