#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/toggle.h"

namespace UI {

/// A toggle that shows its state through the animation controller beside it, by the controller's bool "isOn". Main
/// thread only.
class AnimationToggle final : public Engine::Ui::Toggle {
public:
    /// The controller's asset as the template names it; the controller on the object is what plays.
    Engine::Handle<Engine::StateChart> toggleAnim;

private:
    void Start() override;
    void OnToggled(bool on);

    Engine::Handle<Engine::AnimationController> m_animator;
};

/// Scrolls a list while a drag holds the pointer near the screen's bottom or top edge, as dragging an item along a
/// long list needs. The step is a share of the scroll range per frame, not per second. Main thread only.
class AutoRoll final : public Engine::Component {
public:
    void StartRoll() { openAutoRoll = true; }
    void StopRoll() { openAutoRoll = false; }

    /// The scroll rect on this object, from the start.
    Engine::Handle<Engine::Ui::ScrollRect> scroll;
    /// This frame's step: `moveSpeed`, its negative or 0.
    float speed = 0.0f;
    bool openAutoRoll = false;
    float moveSpeed = 0.02f;
    /// Pixels from the screen's bottom: at or above this the list scrolls up.
    float topEdgeDistance = 600.0f;
    /// At or below this it scrolls down.
    float bottomEdgeDistance = 200.0f;

private:
    void Start() override;
    void Update() override;
};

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
