#pragma once

#include <optional>

#include "base/event.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/events.h"
#include "ui/input/optional_event.h"

namespace Engine {
class RectTransform;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace UI {

/// An on-screen control button that also reports holding: once a press has lasted `enterHoldTime`, it fires a hold
/// notification every `holdInternalTime` until the finger that pressed it lifts. A press too short for that still
/// fires one hold at its release, with `leastTriggerOnceHold`. It shows its press on `targetGraphic`'s sprite, a
/// cooldown on `cdImage`'s fill, and its on state by `onObj` and `offObj`. Times are real ones, neither scaled nor
/// paused. Main thread.
///
/// Timed holds need `targetGraphic`. Each notification is an event that exists from its first use; one that was never
/// used is not raised, and a release then leaves `isUp` as it was.
class VirtualButton final : public Engine::Component, public Engine::Ui::Listener {
public:
    using HoldEvent = Base::Event<bool, int>;
    using ButtonEvent = Base::Event<>;

    /// The hold notification gets whether the timed holds have begun, and how many holds this press has fired.
    HoldEvent& OnButtonHold() { return UseEvent(m_onButtonHold); }
    ButtonEvent& OnButtonDown() { return UseEvent(m_onButtonDown); }
    ButtonEvent& OnButtonUp() { return UseEvent(m_onButtonUp); }
    ButtonEvent& OnButtonClick() { return UseEvent(m_onButtonClick); }
    ButtonEvent& OnButtonEnter() { return UseEvent(m_onButtonEnter); }
    ButtonEvent& OnButtonExit() { return UseEvent(m_onButtonExit); }

    // Each makes `call` the only listener, or leaves none for an empty one.
    void OnHold(Base::Action<bool, int> call) { ReplaceListeners(m_onButtonHold, std::move(call)); }
    void OnClick(Base::Action<> call) { ReplaceListeners(m_onButtonClick, std::move(call)); }
    void OnEnter(Base::Action<> call) { ReplaceListeners(m_onButtonEnter, std::move(call)); }
    void OnExit(Base::Action<> call) { ReplaceListeners(m_onButtonExit, std::move(call)); }
    void OnDown(Base::Action<> call) { ReplaceListeners(m_onButtonDown, std::move(call)); }
    void OnUp(Base::Action<> call) { ReplaceListeners(m_onButtonUp, std::move(call)); }

    [[nodiscard]] bool IsOn() const noexcept { return m_isOn; }
    void SetIsOn(bool on) { m_isOn = on; }
    /// The fill of `cdImage`; 0 without one.
    [[nodiscard]] float CdProgress() const;
    void SetCdProgress(float progress);
    [[nodiscard]] Engine::Handle<Engine::RectTransform> GetRectTransform();

    /// Switching off ends a press first.
    void SetInteractable(bool interactable);
    /// Fires a hold notification now, if interactable.
    void OnPointerHold();
    /// Ends a press.
    void Reset() { ReleaseHold(); }

    [[nodiscard]] bool Accepts(Engine::Ui::EventKind kind) const override;
    void Receive(Engine::Ui::EventKind kind, Engine::Ui::Pointer& pointer) override;

    float enterHoldTime = 0.5f;
    float holdInternalTime = 0.1f;
    bool leastTriggerOnceHold = true;
    // The flags of this frame, cleared after its late updates.
    bool isDown = false;
    bool isUp = false;
    bool isClick = false;
    /// A press is under way.
    bool isHold = false;
    bool isHover = false;
    /// Set through `SetInteractable`.
    bool isInteractable = true;
    Engine::Handle<Engine::Ui::Image> cdImage;
    Engine::Handle<Engine::SceneObject> onObj;
    Engine::Handle<Engine::SceneObject> offObj;
    Engine::Handle<Engine::Ui::Image> targetGraphic;
    Engine::Handle<Engine::Sprite> highlightedSprite;
    Engine::Handle<Engine::Sprite> pressedSprite;
    Engine::Handle<Engine::Sprite> disabledSprite;

private:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { ReleaseHold(); }

    void FireHold();
    void ReleaseHold();

    bool m_isOn = true;
    std::optional<HoldEvent> m_onButtonHold;
    std::optional<ButtonEvent> m_onButtonDown;
    std::optional<ButtonEvent> m_onButtonUp;
    std::optional<ButtonEvent> m_onButtonClick;
    std::optional<ButtonEvent> m_onButtonEnter;
    std::optional<ButtonEvent> m_onButtonExit;
    Engine::Handle<Engine::RectTransform> m_rectTransform;
    int _touchId = 0;
    /// In real seconds since start-up.
    double nextHoldTime = 0.0;
    bool isEnterHold = false;
    int holdTriggerCount = 0;
};

}  // namespace UI
