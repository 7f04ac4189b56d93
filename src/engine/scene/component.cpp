/*
 * Brings a component's state in line with its own flags and its object's, and runs the callbacks
 * that the change calls for. Enabling, attaching, activation and destruction all end in
 * `Synchronize`, which also enters the component in the `ComponentSchedule` or takes it out.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/component_schedule.h"
#include "engine/scene/scene_object.h"

namespace Engine {

const std::string& Component::Name() const {
    return m_owner ? m_owner->Name() : EngineObject::Name();
}

void Component::SetName(std::string name) {
    Owner()->SetName(std::move(name));
}

Handle<SceneObject> Component::Owner() const {
    return m_owner;
}

Handle<Transform> Component::GetTransform() const {
    return m_owner ? m_owner->GetTransform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // A transform never runs: nothing would take it off the frame's lists again.
    if (GetTransform().Get() != this) {
        Synchronize();
    }
}

std::shared_ptr<TaskRun> Component::StartTask(Task task) {
    auto run = std::make_shared<TaskRun>(std::move(task));
    StartTask(*run);
    return run;
}

void Component::StartTask(TaskRun& task) {
    // Set before the first step runs, so that a step which deactivates the object still gets its
    // task stopped.
    m_hasTasks = true;
    task.Start(this);
}

void Component::StopAllTasks() {
    if (std::exchange(m_hasTasks, false)) {
        TaskRun::StopAllOf(this);
    }
}

void Component::Decline(FrameCallback callback) {
    // One bit per phase: `kLateUpdate` is 2, so it sets 4. `Add` reads the bits, which keeps the
    // component off that list when it is enabled again.
    m_declined |= 1U << callback;
    ComponentSchedule::Instance().Remove(*this, callback);
}

void Component::Synchronize() {
    const auto attached = [this] { return m_owner && !IsDying(); };
    const auto active = [&] { return attached() && m_owner->IsActiveInHierarchy(); };

    if (!m_created && (active() || (attached() && CreatesWhileInactive() && m_owner->GetScene()))) {
        // Set before the callback, so that a nested call does not run `OnCreate` twice.
        m_created = true;
        Base::Guarded([this] { OnCreate(); });
    }
    // The object's state is read afresh, since `OnCreate` may have changed it.
    if (std::exchange(m_awake, active()) && !m_awake) {
        StopAllTasks();
    }
    const bool shouldRun = m_enabled && active();
    if (shouldRun == m_running) {
        return;
    }
    m_running = shouldRun;
    if (m_running) {
        ComponentSchedule::Instance().Add(*this);
        Base::Guarded([this] { OnEnable(); });
    } else {
        ComponentSchedule::Instance().Remove(*this);
        Base::Guarded([this] { OnDisable(); });
    }
}

void Component::TearDown() {
    // The component is already dying, so this can only stop it: `OnDisable` comes before
    // `OnDestroy`.
    Synchronize();
    if (m_created) {
        Base::Guarded([this] { OnDestroy(); });
    }
    StopAllTasks();
    if (m_owner) {
        std::erase(m_owner->m_components, this);
    }
}

}  // namespace Engine
