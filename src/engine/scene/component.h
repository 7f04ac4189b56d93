#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/loop/task.h"
#include "engine/scene/engine_object.h"

namespace Engine {

class SceneObject;
class Transform;

/// A part of a scene object, made by `SceneObject::AddComponent`. Its constructor does not know the object yet.
///
/// Callbacks come in this order: `OnCreate` once, as soon as the object is active; `OnEnable` whenever it starts to
/// run; `Start` once, before its first frame callback; the frame callbacks; `OnDisable`; and `OnDestroy` if `OnCreate`
/// ran. What a callback throws is logged and goes no further.
class Component : public EngineObject {
public:
    /// A component goes by its object's name.
    [[nodiscard]] const std::string& Name() const override;
    void SetName(std::string name) override;

    [[nodiscard]] Handle<SceneObject> Owner() const;
    [[nodiscard]] Handle<Transform> GetTransform() const;

    [[nodiscard]] bool IsEnabled() const noexcept { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    [[nodiscard]] bool IsRunning() const noexcept { return m_running; }

    /// Runs the first step at once. The task is dropped when the component is destroyed or its object deactivated;
    /// disabling the component leaves it running.
    std::shared_ptr<TaskRun> StartTask(Task task);
    void StartTask(TaskRun& task);
    void StopAllTasks();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// True to get `OnCreate` (and so `OnDestroy`) on an inactive object too. Templates never get either.
    [[nodiscard]] virtual bool CreatesWhileInactive() const { return false; }

    // The application's, for running components.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // The hierarchy's, for components that have been created.
    /// The object, or one above it, has another parent.
    virtual void OnParentChanged() {}
    /// A child has come, gone or changed places.
    virtual void OnChildrenChanged() {}
    /// The object's placement in the world is out of date, for the first time since it was last read. Sent only after
    /// `Transform::Watch`, in the middle of a walk: set a flag, and change nothing in the scene.
    virtual void OnTransformChanged() {}

private:
    friend SceneObject;
    friend Transform;
    friend class ComponentSchedule;

    enum FrameCallback { kFixedUpdate, kUpdate, kLateUpdate, kOnGui, kFrameCallbacks };
    static constexpr std::uint32_t kUnlisted = ~0U;

    // The frame callbacks. Each of these defaults takes the component off its phase's list for good, so a callback that
    // is not overridden costs one call in the component's life. They are private so that no override can call them.
    virtual void FixedUpdate() { Decline(kFixedUpdate); }
    virtual void Update() { Decline(kUpdate); }
    virtual void LateUpdate() { Decline(kLateUpdate); }
    /// The immediate-mode GUI pass.
    virtual void OnGui() { Decline(kOnGui); }

    void Decline(FrameCallback callback);
    void TearDown() override;
    /// Runs whichever callbacks bring the component in line with its flags and its object's. Safe to re-enter.
    void Synchronize();

    SceneObject* m_owner = nullptr;
    /// Where it stands in each phase's list.
    std::array<std::uint32_t, kFrameCallbacks> m_places{kUnlisted, kUnlisted, kUnlisted, kUnlisted};
    std::uint8_t m_declined = 0;
    bool m_enabled = true;
    bool m_created = false;
    /// Whether its object was active when it last looked.
    bool m_awake = false;
    bool m_running = false;
    bool m_started = false;
    bool m_hasTasks = false;
};

}  // namespace Engine
