#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

/// Scene components that try planar shadows out by hand. Main thread only.
namespace Torvik::Experimental::Harnesses {

/// Known to scripts and templates as "TEST", a name that C++ test code cannot use. One frame after it starts, points
/// the planar shadows' target camera at the first camera in `cam2` or below it, and gives `obj3` and then `obj4`
/// their shadows; its task ends a frame later.
class DelayedShadowTest final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> cam2;
    Engine::Handle<Engine::SceneObject> obj3;
    Engine::Handle<Engine::SceneObject> obj4;

    /// The task begun by `Start`, until it ends.
    [[nodiscard]] bool IsBusy() const { return m_run && !m_run->IsDone(); }

private:
    void Start() override;
    Engine::Task Run();

    std::shared_ptr<Engine::TaskRun> m_run;
};

/// Gives every object of `allRoots` its planar shadow when it starts, with `cam`'s camera as the target; then every
/// frame T clears all the shadows, U switches them on or off by `enable` (which it then turns over), and the shadows
/// fall along `dirLight`'s forward axis, reversed.
class ShadowTest final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> cam;
    Engine::Handle<Engine::SceneObject> dirLight;
    std::vector<Engine::Handle<Engine::SceneObject>> allRoots;
    /// What the next U sets.
    bool enable = false;

private:
    void Start() override;
    void Update() override;
};

}  // namespace Torvik::Experimental::Harnesses
