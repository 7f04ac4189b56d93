/*
 * Small per-object behaviours for screens, most of which look up the component beside them when
 * they start or are created and do nothing without it. Toggles and scripts drive the animation
 * helpers by calls, while scrolling, timed closing and spinning advance in `Update`.
 */
#include "ui/widgets/anim_helpers.h"

#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace UI {
namespace {

/// The first finger's, or the mouse's when no finger is down.
Engine::Vector2 PointerPosition() {
    const auto touches = Engine::Input::Touches();
    return touches.empty() ? Engine::Input::MousePosition() : touches.front().position;
}

}  // namespace

void AnimationToggle::Start() {
    m_animator = Owner()->GetComponent<Engine::AnimationController>();
    if (m_animator) {
        onValueChanged += {this, &AnimationToggle::OnToggled};
    }
}

void AnimationToggle::OnToggled(bool on) {
    if (m_animator) {
        m_animator->SetFlag("isOn", on);
    }
}

void AutoRoll::Start() {
    scroll = Owner()->GetComponent<Engine::Ui::ScrollRect>();
}

void AutoRoll::Update() {
    if (!openAutoRoll) {
        return;
    }
    const float y = PointerPosition().y;
    if (y <= bottomEdgeDistance) {
        speed = -moveSpeed;
    } else if (y >= topEdgeDistance) {
        speed = moveSpeed;
    } else {
        speed = 0.0f;
    }
    if (scroll) {
        // Added once per frame: at a `moveSpeed` of 0.02 the full range from 0 to 1 takes 50
        // frames.
        scroll->SetVerticalNormalizedPosition(scroll->VerticalNormalizedPosition() + speed);
    }
}

void UIAnimProxy::OnCreate() {
    _animator = Owner()->GetComponent<Engine::AnimationController>();
}

void UIAnimProxy::Play(const std::string& stateName) {
    if (!_animator) {
        return;
    }
    HideList();
    _animator->Play(stateName, 0, 0.0f);
}

void UIAnimProxy::PlayByHash(int hash) {
    if (!_animator) {
        return;
    }
    HideList();
    _animator->PlayHash(hash, 0, 0.0f);
}

void UIAnimProxy::HideList() {
    for (const auto& object : needCloseList) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void AutoDisable::Update() {
    // Zero or less means that no countdown is running; `OnEnable` sets it again from `delayTime`.
    if (_timer <= 0.0f) {
        return;
    }
    _timer -= Engine::Time::Delta();
    if (_timer > 0.0f) {
        return;
    }
    if (destroy) {
        Engine::Destroy(Owner());
    } else {
        Owner()->SetActive(false);
    }
}

void AutoDisable::OnDisable() {
    // When a parent is switched off, the object's own flag is still set. Clearing it keeps the
    // object hidden when the parent comes back.
    if (onCloseDisable && Owner()->IsActiveSelf()) {
        Owner()->SetActive(false);
    }
}

void SimpleRotate::Update() {
    // Set from the total angle, so it replaces any local rotation the object had. At 90 degrees a
    // second and half-second frames it shows 0, 45, then 90.
    GetTransform()->SetLocalRotation(Engine::AngleAxis(_angle, axis));
    _angle += speed * Engine::Time::Delta();
}

}  // namespace UI
