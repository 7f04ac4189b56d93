#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Which components get which frame callback: one dense list per phase, in the order in which they began to run.
/// Only components and the frame loop use it.
class ComponentSchedule {
public:
    [[nodiscard]] static ComponentSchedule& Instance();

    /// A component that has not started yet waits for `StartNew`.
    void Add(Component& component);
    void Remove(Component& component);
    void Remove(Component& component, Component::FrameCallback callback);

    void StartNew();
    // A component that joins during a pass is first called in the next one.
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void Gui();

    // To every running component.
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();

private:
    /// A removal leaves a null behind, so that a pass under way is not disturbed.
    struct List {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    template <void (Component::*Callback)()>
    void Run(Component::FrameCallback callback);

    std::array<List, Component::kFrameCallbacks> m_lists;
    std::vector<Handle<Component>> m_unstarted;
};

}  // namespace Engine
