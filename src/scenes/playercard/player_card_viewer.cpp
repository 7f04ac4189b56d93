/*
 * Shows one card that can be tapped, tilted by dragging and moved smoothly, and tells the cards
 * when the opening animation reveals them. Pointer events change the tilt and the drag flag, while
 * `Update` performs the glide and turns a released card back to rest. The callbacks go through
 * `IsBlank`, so a viewer without a picture reports nothing. `PlayerCardShowUp` works from the
 * animation's side: it finds the lottery controller above the animated object and sends each
 * viewer a message by method name as the animation passes that card's threshold.
 */
#include "scenes/playercard/player_card_viewer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_controller.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/widgets/button.h"
#include "scenes/playercard/player_card_lottery_controller.h"

namespace Gameplay::Character::PlayerCard {
namespace {

/// Within (-180, 180].
float SignedDegrees(float degrees) {
    // `fmod` keeps the sign of its input, so both ends need a correction: 350 becomes -10, -190
    // becomes 170, and -180 becomes 180.
    const float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) {
        return wrapped - 360.0f;
    }
    return wrapped <= -180.0f ? wrapped + 360.0f : wrapped;
}

/// How close the glide has to come before it snaps.
constexpr float kArrivalDistance = 0.01f;

}  // namespace

Engine::Vector3 ClampDragTilt(Engine::Vector3 eulerAngles, Engine::Vector2 maxDegrees) {
    // The limit is the full range, half to each side. With limits of 30 and 40, angles of 350 and
    // 200 are first read as -10 and -160, then held to -10 and -20. Without the signed form, 350
    // would be clamped to +15 and the card would flip to the other side.
    const Engine::Vector2 half = maxDegrees * 0.5f;
    return {std::clamp(SignedDegrees(eulerAngles.x), -half.x, half.x),
            std::clamp(SignedDegrees(eulerAngles.y), -half.y, half.y), 0.0f};
}

void PlayerCardViewer::CheckTrans() {
    // Looked up on first need, as other objects can call the setters before this viewer has had
    // its first `Update`.
    if (!_transform) {
        _transform = GetTransform();
        _canvas = Owner()->GetComponent<Engine::Ui::Canvas>();
        _rayCaster = Owner()->GetComponent<Engine::Ui::RayCaster>();
    }
    // Until it has found the mask's button: a viewer built by code gets its mask after it was made.
    if (!_maskButton && blackMask) {
        _maskButton = blackMask->GetComponent<Engine::Ui::Button>();
        // The handler is added only in the pass that finds the button; afterwards `_maskButton` is
        // set, so the calls made every frame do not add it again.
        if (_maskButton) {
            _maskButton->onClick += Base::Action<>(this, &PlayerCardViewer::OnClickBlackMask);
        }
    }
    if (interactiveArea) {
        const Engine::Handle<Engine::Transform> area = interactiveArea->GetTransform();
        if (const Engine::Handle<Engine::Transform> parent = area->Parent()) {
            // Moves the touch area to the end of its siblings, index 4 of 5 children. It is
            // repeated on each call because children added later would otherwise come after it.
            area->SetSiblingIndex(parent->ChildCount() - 1);
        }
    }
}

void PlayerCardViewer::SetInteractable(bool interactable) {
    CheckTrans();
    if (_rayCaster) {
        _rayCaster->SetEnabled(interactable);
    }
}

void PlayerCardViewer::SetDragRotationEnabled(bool dragRotationEnabled) {
    _dragRotationEnabled = dragRotationEnabled;
    // Switching rotation off also ends a drag in progress, which lets `Update` turn the card back;
    // switching it on does not start one.
    _isDragging &= dragRotationEnabled;
}

void PlayerCardViewer::SetBindingTrans(Engine::Handle<Engine::Transform> bindingTrans, Engine::Vector3 localPosition,
                                       Engine::Vector3 localEulerAngles) {
    CheckTrans();
    // The parent is set first, since the position and angles that follow are relative to it.
    _transform->SetParent(bindingTrans, false);
    _transform->SetLocalPosition(localPosition);
    _transform->SetLocalEulerAngles(localEulerAngles);
    _transform->SetSiblingIndex(0);
}

void PlayerCardViewer::SetBindingTrans(Engine::Handle<Engine::Transform> bindingTrans) {
    CheckTrans();
    _transform->SetParent(bindingTrans, true);
}

void PlayerCardViewer::SetPos(Engine::Vector3 worldPosition, float lerpSpeed) {
    // A speed above 0.99 means an immediate move, and it also cancels a glide under way, which
    // would otherwise pull the card back to the old target in the next frame.
    if (lerpSpeed > 0.99f) {
        GetTransform()->SetPosition(worldPosition);
        _lerpSpeed = 1.0f;
        _isLerping = false;
        return;
    }
    _targetWorldPosition = worldPosition;
    _lerpSpeed = lerpSpeed;
    _isLerping = true;
}

void PlayerCardViewer::OnPointerDown(Engine::Ui::Pointer& /*pointer*/) {
    if (_dragRotationEnabled) {
        _isDragging = true;
    }
}

void PlayerCardViewer::OnPointerUp(Engine::Ui::Pointer& /*pointer*/) {
    _isDragging = false;
}

void PlayerCardViewer::OnDrag(Engine::Ui::Pointer& pointer) {
    if (!_dragRotationEnabled || !card) {
        return;
    }
    const Engine::Handle<Engine::Transform> picture = card->GetTransform();
    // Vertical movement turns the card about x and horizontal movement about y, with the sign
    // reversed: at a speed of 0.5, a drag of (10, 4) gives a turn of (2, -5, 0).
    const Engine::Vector3 turn{touchRotateSpeed * pointer.delta.y, -touchRotateSpeed * pointer.delta.x, 0.0f};
    picture->SetLocalRotation(picture->LocalRotation() * Engine::FromEuler(turn));
    // The turn is applied first and the resulting angles are then read back and limited, so small
    // drags cannot add up beyond the range. It also removes any roll that combined turns produce.
    picture->SetEulerAngles(ClampDragTilt(picture->EulerAngles(), dragRotationMaxDegree));
}

bool PlayerCardViewer::IsBlank() const {
    // A picture with exactly one child counts as blank too, so adding or removing a fixed child of
    // the card's object changes this result.
    return !card || card->GetTransform()->ChildCount() == 1;
}

void PlayerCardViewer::OnClick(Engine::Ui::Pointer& pointer) {
    if (IsBlank()) {
        return;
    }
    if (_canClickThrough) {
        PassClickOn(pointer);
    } else {
        Invoke(onClick);
    }
}

void PlayerCardViewer::PassClickOn(Engine::Ui::Pointer& pointer) {
    const std::vector<Engine::Handle<Engine::SceneObject>> hits = Engine::Ui::ObjectsAt(pointer.position);
    const Engine::Handle<Engine::SceneObject> front = hits.empty() ? nullptr : hits.front();
    for (const Engine::Handle<Engine::SceneObject>& hit : hits) {
        // The frontmost object is left out, as is the black mask; everything else under the
        // pointer gets the click, in the order of the hits.
        if (hit != front && hit != blackMask) {
            Engine::Ui::Send(hit, Engine::Ui::EventKind::Click, pointer);
        }
    }
}

void PlayerCardViewer::OnClickBlackMask() {
    if (!IsBlank()) {
        Invoke(onClickBlackMask);
    }
}

void PlayerCardViewer::OnPlayerCardShowUpEnter() {
    if (!IsBlank()) {
        Invoke(onPlayerCardShowUpEnter);
    }
}

void PlayerCardViewer::OnPlayerCardShowUpByCard() {
    if (!IsBlank()) {
        Invoke(onPlayerCardShowUpByCard);
    }
}

void PlayerCardViewer::Invoke(const Callback& callback) {
    // A copy, as the callback may replace itself.
    if (const Callback call = callback) {
        call(Engine::Handle<PlayerCardViewer>(this));
    }
}

void PlayerCardViewer::Update() {
    CheckTrans();
    const float deltaTime = Engine::Time::Delta();
    if (_isLerping) {
        // Scales the speed to 60 frames a second: 0.2 covers a fifth of the remaining way in 1/60
        // s and two fifths in 1/30 s. The clamp keeps a long frame from overshooting the target.
        const float t = std::clamp(_lerpSpeed * deltaTime * 60.0f, 0.0f, 1.0f);
        const Engine::Vector3 position = Engine::Lerp(_transform->Position(), _targetWorldPosition, t);
        // Each step covers only a share of what is left, so the glide would never quite arrive
        // without this snap.
        if (glm::distance(position, _targetWorldPosition) < kArrivalDistance) {
            _transform->SetPosition(_targetWorldPosition);
            _lerpSpeed = 1.0f;
            _isLerping = false;
        } else {
            _transform->SetPosition(position);
        }
    }
    if (!_isDragging && card) {
        const Engine::Handle<Engine::Transform> picture = card->GetTransform();
        picture->SetLocalRotation(Engine::Slerp(picture->LocalRotation(), Engine::kIdentityRotation,
                                                touchRotateResetSpeed * 60.0f * deltaTime));
    }
}

float PlayerCardShowUp::Threshold(int index) {
    // The first and the last card share 0.63 and the cards between follow in steps of 0.03, so
    // index 3 is revealed at 0.72 of the animation.
    return index == kCards - 1 ? 0.63f : 0.63f + 0.03f * static_cast<float>(index);
}

PlayerCardLotteryController* PlayerCardShowUp::Lottery(Engine::AnimationController& controller) {
    const Engine::Handle<Engine::Transform> parent = controller.GetTransform()->Parent();
    if (!parent) {
        return nullptr;
    }
    // Looked up again whenever the handle is empty, which covers both the first call and a
    // controller that has been destroyed since.
    if (!_controller) {
        _controller = parent->Owner()->GetComponent<PlayerCardLotteryController>();
    }
    return _controller ? _controller.Get() : nullptr;
}

// Expects `_controller` to be set, which the callers test before each call. The text must match
// the viewer's method name, so the two are renamed together.
void PlayerCardShowUp::Tell(int index, std::string_view method) const {
    const std::vector<Engine::Handle<PlayerCardViewer>>& viewers = _controller->cardViewers;
    if (index < static_cast<int>(viewers.size()) && viewers[index]) {
        viewers[index]->Owner()->Send(method);
    }
}

void PlayerCardShowUp::OnEnter(Engine::AnimationController& controller, const Engine::StateProgress& /*state*/) {
    if (!Lottery(controller)) {
        return;
    }
    // The controller is tested on every pass, because a message can run script callbacks that
    // destroy it. Clearing the flags here lets the cards be announced again each time the
    // animation state is entered.
    for (int index = 0; index < kCards && _controller; ++index) {
        Tell(index, "OnPlayerCardShowUpEnter");
        _hasSendUpdate[index] = false;
    }
}

void PlayerCardShowUp::OnUpdate(Engine::AnimationController& controller, const Engine::StateProgress& state) {
    if (!Lottery(controller)) {
        return;
    }
    for (int index = 0; index < kCards && _controller; ++index) {
        if (state.fraction >= Threshold(index) && !_hasSendUpdate[index]) {
            // Marked before the message goes out, so the card is announced once per entry even
            // though the fraction stays above its threshold in later frames.
            _hasSendUpdate[index] = true;
            Tell(index, "OnPlayerCardShowUpByCard");
        }
    }
}

}  // namespace Gameplay::Character::PlayerCard
