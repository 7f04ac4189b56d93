/*
 * Places and turns the anchors on which heroes stand. A CharacterRoot registers itself with the
 * model manager under its ID and glides towards a target in Update, which SetLocalPosition starts
 * or ends. CharacterTouchRotate listens for screen touches while it is enabled: a touch down may
 * start a drag, moves turn the object during it, and a touch up ends it.
 */
#include "scenes/character/character_root.h"

#include <algorithm>

#include "core/notifications/notification.h"
#include "engine/loop/time.h"
#include "engine/maths/finite.h"
#include "scenes/character/character_ui_model_mgr.h"
#include "scenes/screen_states.h"

namespace Gameplay::Character {
namespace {

using Framework::Noti::NotiCenter;

constexpr std::string_view kTouchDown = "SCREEN_TOUCH_DOWN";
constexpr std::string_view kTouchUp = "SCREEN_TOUCH_UP_IGNORE_UI";
constexpr std::string_view kTouchMove = "SCREEN_TOUCH_MOVE";
// In units of local position; Update compares squares, which spares a square root.
constexpr float kArrived = 0.001f;

}  // namespace

void CharacterRoot::OnCreate() {
    // OnDestroy unregisters with the ID of that moment, so ID must not change after this.
    CCharacterUIModelMgr::Instance().AddCharacterRoot(ID, this);
}

void CharacterRoot::OnDestroy() {
    // While the game runs; at its end the manager lets go of every root at once.
    const bool gameValid = CCharacterUIModelMgr::isGameValid ? CCharacterUIModelMgr::isGameValid() : true;
    // IsValid is asked before Instance is used. An unset isGameValid counts as a running game.
    if (gameValid && CCharacterUIModelMgr::IsValid() && CCharacterUIModelMgr::Instance().isRunning()) {
        CCharacterUIModelMgr::Instance().RemoveCharacterRoot(ID, *this);
    }
}

void CharacterRoot::Reset(float eulerY) {
    const auto transform = GetTransform();
    Engine::Vector3 euler = transform->LocalEulerAngles();
    euler.y = eulerY;
    transform->SetLocalEulerAngles(euler);
}

void CharacterRoot::SetLocalPosition(Engine::Vector3 pos, float lerpSpeed) {
    // A glide towards a place that is not a number would never end.
    Engine::RequireFinite("CharacterRoot.SetLocalPosition's pos.x", pos.x);
    // All the checks come before the first assignment, so a throw leaves a glide in progress as it
    // was.
    Engine::RequireFinite("CharacterRoot.SetLocalPosition's pos.y", pos.y);
    Engine::RequireFinite("CharacterRoot.SetLocalPosition's pos.z", pos.z);
    Engine::RequireFinite("CharacterRoot.SetLocalPosition's lerpSpeed", lerpSpeed);
    _targetPos = pos;
    _lerpSpeed = lerpSpeed;
    // A jump also ends a glide in progress. With a speed of 0 the share in Update is 0, so the
    // object stays put and IsLerping remains true until another call.
    _lerping = lerpSpeed < 1.0f;
    if (!_lerping) {
        GetTransform()->SetLocalPosition(pos);
    }
}

void CharacterRoot::Update() {
    if (!_lerping) {
        return;
    }
    const auto transform = GetTransform();
    // Scales the share to the frame time: speed 0.1 covers 0.1 of the way in 1/60 s and 0.2 in
    // 1/30 s. Speed 0.5 in 1/20 s would give 1.5, and the clamp to 1 makes it land on the target
    // instead of beyond it.
    const float t = std::clamp(Engine::Time::Delta() * 60.0f * _lerpSpeed, 0.0f, 1.0f);
    const Engine::Vector3 position = transform->LocalPosition();
    transform->SetLocalPosition(position + (_targetPos - position) * t);
    if (Engine::SquaredLength(_targetPos - transform->LocalPosition()) < kArrived * kArrived) {
        _lerping = false;
    }
}

void CharacterTouchRotate::OnEnable() {
    NotiCenter::AddStaticListener(kTouchDown, {this, &CharacterTouchRotate::OnTouchDown});
    NotiCenter::AddStaticListener(kTouchUp, {this, &CharacterTouchRotate::OnTouchUp});
    NotiCenter::AddStaticListener(kTouchMove, {this, &CharacterTouchRotate::OnTouchMove});
}

// Names the same pairs of event and method as OnEnable; a listener added there needs its
// counterpart here.
void CharacterTouchRotate::OnDisable() {
    NotiCenter::RemoveStaticListener(kTouchDown, {this, &CharacterTouchRotate::OnTouchDown});
    NotiCenter::RemoveStaticListener(kTouchUp, {this, &CharacterTouchRotate::OnTouchUp});
    NotiCenter::RemoveStaticListener(kTouchMove, {this, &CharacterTouchRotate::OnTouchMove});
}

// Argument 1 is the touch's position. A touch that misses the collider leaves `_dragging` as it
// is.
void CharacterTouchRotate::OnTouchDown(Framework::Noti::INotification& noti) {
    if (TouchHitsCollider(touchCollider, noti.Get<Engine::Vector2>(1))) {
        _dragging = true;
    }
}

void CharacterTouchRotate::OnTouchUp(Framework::Noti::INotification& /*noti*/) {
    _dragging = false;
}

void CharacterTouchRotate::OnTouchMove(Framework::Noti::INotification& noti) {
    const int pointer = noti.Get<int>(0);
    // Pointers other than 0 and -1 do not turn the object, even during a drag.
    if (!_dragging || (pointer != 0 && pointer != -1)) {
        return;
    }
    // Argument 2 is the movement, of which only the horizontal part counts: 10 pixels give -8
    // degrees.
    const float degrees = noti.Get<Engine::Vector2>(2).x * DEGREES_PER_PIXEL;
    const auto transform = GetTransform();
    // The new turn is multiplied on the right, which makes it a turn about the object's own axis.
    // On the left it would be about the world's.
    transform->SetRotation(transform->Rotation() * Engine::FromEuler({0.0f, degrees, 0.0f}));
}

}  // namespace Gameplay::Character
