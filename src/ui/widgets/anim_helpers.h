#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/scene/component.h"

namespace UI {

/// Plays a state of the animation controller beside it, on its first layer from the start, after hiding the objects
/// that the state must not show. Main thread only.
class UIAnimProxy final : public Engine::Component {
public:
    /// Nothing without a controller. A state that the chart has not is a warning in the log.
    void Play(const std::string& stateName);
    /// By the state's hash, `Engine.StateChart.Hash` of its name.
    void PlayByHash(int hash);

    /// Deactivated, those that are still there, before each play.
    std::vector<Engine::Handle<Engine::SceneObject>> needCloseList;

private:
    void OnCreate() override;
    void HideList();

    Engine::Handle<Engine::AnimationController> _animator;
};

/// Deactivates its object, or destroys it, `delayTime` seconds of scaled time after each enabling. A delay of 0 never
/// ends it. With `onCloseDisable`, being disabled by a parent deactivates the object itself too.
class AutoDisable final : public Engine::Component {
public:
    [[nodiscard]] float Timer() const noexcept { return _timer; }

    float delayTime = 0.0f;
    bool destroy = false;
    bool onCloseDisable = false;

private:
    void OnEnable() override { _timer = delayTime; }
    void Update() override;
    void OnDisable() override;

    float _timer = 0.0f;
};

/// Spins its object about `axis` at `speed` degrees a second of scaled time. A zero axis holds it unturned.
class SimpleRotate final : public Engine::Component {
public:
    [[nodiscard]] float Angle() const noexcept { return _angle; }

    float speed = 0.0f;
    Engine::Vector3 axis{};

private:
    void Update() override;

    float _angle = 0.0f;
};

}  // namespace UI
