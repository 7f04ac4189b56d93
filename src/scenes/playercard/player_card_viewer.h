#pragma once

#include <array>

#include "base/delegate.h"
#include "base/value.h"
#include "engine/animation/state_chart.h"
#include "engine/scene/component.h"

namespace Engine::Ui {
class Button;
class Canvas;
class Pointer;
class RayCaster;
}  // namespace Engine::Ui

namespace Gameplay::Character::PlayerCard {

class PlayerCardLotteryController;

/// A drag's tilt: Euler angles with X and Y brought into (-180, 180] and held within half of `maxDegrees` either way,
/// and no roll.
[[nodiscard]] Engine::Vector3 ClampDragTilt(Engine::Vector3 eulerAngles, Engine::Vector2 maxDegrees);

/// One card of the card lottery: a world-space canvas that holds the card's picture (`card`), a black mask over it and
/// an area that takes pointers (`interactiveArea`, kept in front of its siblings). It glides to the places that scripts
/// give it, tilts under a drag within limits and springs back once let go, and tells scripts of its clicks and of the
/// moments its card shows up in the holder's animation. Main thread only.
///
/// It listens to no pointer itself: whoever builds the card binds the card's pointer events to the `OnPointer...`,
/// `OnDrag` and `OnClick` handlers (an `Engine.Ui.EventRelay` does). Its canvas's `Engine.Ui.RayCaster` decides
/// whether pointers reach it at all. A card whose picture has no content yet (`card` with exactly one child) ignores
/// clicks and show-ups.
class PlayerCardViewer final : public Engine::Component {
public:
    /// Each gets the viewer that called it.
    using Callback = Base::Action<Engine::Handle<PlayerCardViewer>>;

    /// Keeps `interactiveArea` last among its siblings. The first call also finds the own canvas and ray caster; the
    /// first that finds a button on `blackMask` listens to it.
    void CheckTrans();
    /// Lets pointers reach the card or not.
    void SetInteractable(bool interactable);
    /// Turning it off also ends a drag.
    void SetDragRotationEnabled(bool dragRotationEnabled);
    /// Under `bindingTrans` (the root for null) at that local place, as its first child.
    void SetBindingTrans(Engine::Handle<Engine::Transform> bindingTrans, Engine::Vector3 localPosition,
                         Engine::Vector3 localEulerAngles);
    /// Under `bindingTrans`, keeping its place in the world.
    void SetBindingTrans(Engine::Handle<Engine::Transform> bindingTrans);
    /// Above 0.99 it jumps there; below, it covers `lerpSpeed` of the remaining way every 1/60 s.
    void SetPos(Engine::Vector3 worldPosition, float lerpSpeed);
    void SetCanClickThrough(bool canClickThrough) { _canClickThrough = canClickThrough; }

    // The card's pointer events.
    void OnPointerDown(Engine::Ui::Pointer& pointer);
    void OnPointerUp(Engine::Ui::Pointer& pointer);
    void OnBeginDrag(Engine::Ui::Pointer& /*pointer*/) {}
    void OnDrag(Engine::Ui::Pointer& pointer);
    void OnEndDrag(Engine::Ui::Pointer& /*pointer*/) {}
    /// With click-through on, the click goes on to all else under the pointer but the front-most object and the black
    /// mask; otherwise to `onClick`.
    void OnClick(Engine::Ui::Pointer& pointer);
    void OnClickBlackMask();
    /// What the holder's show-up sends.
    void OnPlayerCardShowUpEnter();
    void OnPlayerCardShowUpByCard();

    [[nodiscard]] bool IsDragging() const noexcept { return _isDragging; }
    [[nodiscard]] bool IsLerping() const noexcept { return _isLerping; }
    [[nodiscard]] bool DragRotationEnabled() const noexcept { return _dragRotationEnabled; }
    [[nodiscard]] bool CanClickThrough() const noexcept { return _canClickThrough; }
    /// Whether its picture has no content yet.
    [[nodiscard]] bool IsBlank() const;

    /// The dark overlay; its button's click goes to `onClickBlackMask`.
    Engine::Handle<Engine::SceneObject> blackMask;
    Engine::Handle<Engine::SceneObject> card;
    Engine::Handle<Engine::SceneObject> interactiveArea;
    /// The whole range of tilt about X and Y, in degrees: half of it either way.
    Engine::Vector2 dragRotationMaxDegree{45.0f, 90.0f};
    /// Degrees of tilt for each pixel of a drag.
    float touchRotateSpeed = 0.3f;
    /// The fraction of the tilt that goes back to rest every 1/60 s.
    float touchRotateResetSpeed = 0.1f;

    Callback onClick;
    Callback onClickBlackMask;
    Callback onPlayerCardShowUpEnter;
    Callback onPlayerCardShowUpByCard;
    /// The script's object that goes with this card.
    Base::Value luaView;

private:
    void OnCreate() override { CheckTrans(); }
    void Update() override;
    void Invoke(const Callback& callback);
    void PassClickOn(Engine::Ui::Pointer& pointer);

    float _lerpSpeed = 1.0f;
    Engine::Vector3 _targetWorldPosition{0.0f};
    bool _isLerping = false;
    Engine::Handle<Engine::Transform> _transform;
    Engine::Handle<Engine::Ui::Canvas> _canvas;
    Engine::Handle<Engine::Ui::RayCaster> _rayCaster;
    Engine::Handle<Engine::Ui::Button> _maskButton;
    bool _dragRotationEnabled = false;
    bool _canClickThrough = false;
    bool _isDragging = false;
};

/// Goes with the card holder's show-up state, whose controller sits on a child of the lottery's object: as the state
/// plays, it tells each of the eleven card viewers when its card comes into view, card i at the fraction
/// 0.63 + 0.03 × i of the state (card 10 at 0.63, with card 0), and all of them when the state begins.
class PlayerCardShowUp final : public Engine::StateBehaviour {
public:
    static constexpr int kCards = 11;

    /// When card `index` shows up, as a fraction of the state.
    [[nodiscard]] static float Threshold(int index);

    void OnEnter(Engine::AnimationController& controller, const Engine::StateProgress& state) override;
    void OnUpdate(Engine::AnimationController& controller, const Engine::StateProgress& state) override;

private:
    /// Null while the animated object has no parent, or its parent no lottery.
    [[nodiscard]] PlayerCardLotteryController* Lottery(Engine::AnimationController& controller);
    void Tell(int index, std::string_view method) const;

    std::array<bool, kCards> _hasSendUpdate{};
    Engine::Handle<PlayerCardLotteryController> _controller;
};

}  // namespace Gameplay::Character::PlayerCard
