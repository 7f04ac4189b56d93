/*
 * Turns pointer events into button flags and notifications. Receive handles each event as it
 * arrives, Update repeats the hold notification and refreshes the sprite and the on/off objects,
 * and LateUpdate clears the flags of the frame. A press starts in Receive and ends there or in
 * ReleaseHold, which covers the cases where no release event will be handled.
 */
#include "ui/input/virtual_button.h"

#include "base/log.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/image.h"

namespace UI {

using Engine::Ui::EventKind;

float VirtualButton::CdProgress() const {
    return cdImage ? cdImage->Fill() : 0.0f;
}

void VirtualButton::SetCdProgress(float progress) {
    if (cdImage) {
        cdImage->SetFill(progress);
    }
}

Engine::Handle<Engine::RectTransform> VirtualButton::GetRectTransform() {
    // Looked up on first use and kept; an empty handle is looked up again at the next call.
    if (!m_rectTransform) {
        m_rectTransform = Owner()->GetComponent<Engine::RectTransform>();
    }
    return m_rectTransform;
}

void VirtualButton::SetInteractable(bool interactable) {
    if (interactable == isInteractable) {
        return;
    }
    // Must come before the flag changes hands: Receive drops events once the button is not
    // interactable, so the finger's later release could no longer end the press.
    if (!interactable) {
        ReleaseHold();
    }
    isInteractable = interactable;
}

void VirtualButton::OnPointerHold() {
    if (isInteractable) {
        FireHold();
    }
}

bool VirtualButton::Accepts(EventKind kind) const {
    using enum EventKind;
    return kind == Down || kind == Up || kind == Click || kind == Enter || kind == Exit;
}

void VirtualButton::Receive(EventKind kind, Engine::Ui::Pointer& pointer) {
    if (!isInteractable) {
        return;
    }
    switch (kind) {
        case EventKind::Down:
            isDown = true;
            // A second finger does not restart the timer or the count, and `_touchId` stays with
            // the finger that began the press. Pressed at 10.0 with the default 0.5, the first
            // timed hold is due at 10.5.
            if (!isHold) {
                isHold = true;
                holdTriggerCount = 0;
                isEnterHold = false;
                _touchId = pointer.finger;
                nextHoldTime = Engine::Time::Real() + enterHoldTime;
            }
            RaiseIfUsed(m_onButtonDown);
            break;
        case EventKind::Up:
            // Another finger's release leaves the press running, but still counts as a release.
            isUp = true;
            isHold = isHold && pointer.finger != _touchId;
            // The short press: Update has not begun the timed holds, so listeners get false and,
            // if nothing else fired, the count 1.
            if (!isEnterHold && leastTriggerOnceHold) {
                FireHold();
            }
            RaiseIfUsed(m_onButtonUp);
            break;
        case EventKind::Click:
            // One click notification per frame at most, since only LateUpdate clears `isClick`.
            if (!std::exchange(isClick, true)) {
                RaiseIfUsed(m_onButtonClick);
            }
            break;
        case EventKind::Enter:
            isHover = true;
            RaiseIfUsed(m_onButtonEnter);
            break;
        case EventKind::Exit:
            isHover = false;
            RaiseIfUsed(m_onButtonExit);
            break;
        default:
            break;
    }
}

void VirtualButton::Update() {
    if (targetGraphic) {
        if (isHold) {
            targetGraphic->SetStateSprite(pressedSprite);
            const double now = Engine::Time::Real();
            if (now >= nextHoldTime) {
                if (isInteractable) {
                    // Fires before `isEnterHold` is set, so the first timed hold reports false and
                    // later ones true.
                    FireHold();
                }
                isEnterHold = true;
                // Counted from now, not from the missed due time, so a slow frame causes no burst:
                // a hold at 10.52 puts the next at 10.62.
                nextHoldTime = now + holdInternalTime;
            }
        } else if (isInteractable) {
            targetGraphic->SetStateSprite(isHover ? highlightedSprite : nullptr);
        } else {
            targetGraphic->SetStateSprite(disabledSprite);
        }
    }
    if (onObj) {
        onObj->SetActive(m_isOn);
    }
    if (offObj) {
        offObj->SetActive(!m_isOn);
    }
}

void VirtualButton::LateUpdate() {
    isDown = false;
    isUp = false;
    isClick = false;
}

void VirtualButton::FireHold() {
    ++holdTriggerCount;
    RaiseIfUsed(m_onButtonHold, isEnterHold, holdTriggerCount);
}

void VirtualButton::ReleaseHold() {
    if (!isHold) {
        return;
    }
    // Cleared before the listeners run, so one that calls Reset returns at once instead of raising
    // the release again.
    isHold = false;
    if (m_onButtonUp && !isUp) {
        Base::RaiseGuarded(*m_onButtonUp);
        isUp = true;
    }
}

}  // namespace UI
