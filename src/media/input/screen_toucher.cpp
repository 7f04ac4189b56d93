/*
 * Maps raw touch phases to global notifications, once per frame from `Update`. A touch is recorded
 * on its first resting or moving frame, which also announces the press; later frames report
 * offsets, and lifting reports the release and perhaps a click. Three maps keyed by finger carry
 * the state between frames, and `Forget` empties a finger's entries when its touch begins, ends or
 * is cancelled.
 */
#include "media/input/screen_toucher.h"

#include "base/log.h"
#include "core/logging/c_logger.h"
#include "core/notifications/noti_center.h"
#include "engine/ui/events.h"

namespace Framework::Utils::EngineEx {
namespace {

using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;
using namespace Noti::FrameworkNotis;

template <class... More>
void Notify(std::string_view name, const Touch& touch, const More&... more) {
    Base::Guarded([&] { Noti::NotiCenter::DispatchStatic(name, touch.finger, touch.position, more...); });
}

bool IsOverUi(const Touch& touch) {
    return Engine::Ui::IsPointerOverUi(touch.finger);
}

}  // namespace

void ScreenToucher::Clear() {
    // The last reported positions stay. A finger still down is missing from the other two maps, so
    // its next resting or moving frame registers it again and overwrites that position.
    _pointerDownPosi.clear();
    _pointerDownPosiIgnoreUI.clear();
}

bool ScreenToucher::IsPointerOverUIObject(int fingerID, Vector2 /*screenPosition*/) const {
    return Engine::Ui::IsPointerOverUi(fingerID);
}

bool ScreenToucher::IsPointerOverUIObject(Vector2 screenPosition) const {
    const bool hit = !Engine::Ui::ObjectsAt(screenPosition).empty();
    if (hit) {
        Log::CLogger::LogWarning("The event system's own over-UI test is not working");
    }
    return hit;
}

void ScreenToucher::Update() {
    for (const Touch& touch : Engine::Input::Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                // The finger's last touch may have ended while this component was disabled.
                Forget(touch.finger);
                break;
            case TouchPhase::Stationary:
                Register(touch);
                break;
            case TouchPhase::Moved:
                // Registering first gives the move something to measure from: on a touch's first
                // counted frame the offset is zero.
                Register(touch);
                CallTouchMoveEvent(touch);
                break;
            case TouchPhase::Ended:
                // The click test needs the recorded press, so forgetting comes last.
                CallTouchUpEvent(touch);
                CallTouchClickEvent(touch);
                Forget(touch.finger);
                break;
            case TouchPhase::Cancelled:
                Forget(touch.finger);
                break;
        }
    }
}

void ScreenToucher::Register(const Touch& touch) {
    // A failed insertion means that the press is already announced, and the original position is
    // kept for the click test.
    if (!_pointerDownPosiIgnoreUI.try_emplace(touch.finger, touch.position).second) {
        return;
    }
    _tempMovePosi[touch.finger] = touch.position;
    Notify(SCREEN_TOUCH_DOWN_IGNORE_UI, touch);
    // The UI is tested at the press alone. A finger that starts over the UI and slides off stays
    // out of `_pointerDownPosi`, and so gets no plain click.
    if (!IsOverUi(touch) && _pointerDownPosi.try_emplace(touch.finger, touch.position).second) {
        Notify(SCREEN_TOUCH_DOWN, touch);
    }
}

void ScreenToucher::CallTouchMoveEvent(const Touch& touch) {
    if (const auto last = _tempMovePosi.find(touch.finger); last != _tempMovePosi.end()) {
        // From (10, 10) to (13, 14) the offset is (3, 4), and the next one is measured from (13,
        // 14).
        Notify(SCREEN_TOUCH_MOVE, touch, touch.position - last->second);
        last->second = touch.position;
    }
}

void ScreenToucher::CallTouchUpEvent(const Touch& touch) const {
    Notify(SCREEN_TOUCH_UP_IGNORE_UI, touch);
    if (!IsOverUi(touch)) {
        Notify(SCREEN_TOUCH_UP, touch);
    }
}

void ScreenToucher::CallTouchClickEvent(const Touch& touch) const {
    const auto down = _pointerDownPosiIgnoreUI.find(touch.finger);
    if (down == _pointerDownPosiIgnoreUI.end()) {
        return;
    }
    // Both sides are squared, which spares a square root. A travel of (10, 10) gives 200 and still
    // clicks; (11, 10) gives 221 and does not.
    if (const Vector2 travel = touch.position - down->second; glm::dot(travel, travel) > CLICK_JUDGE) {
        return;
    }
    Notify(SCREEN_TOUCH_CLICK_IGNORE_UI, touch);
    // One more finger may rest on the screen, but neither may be over the UI.
    const std::span<const Touch> touches = Engine::Input::Touches();
    // The lifted finger is itself among the touches, so a size of 2 means one other.
    if (_pointerDownPosi.contains(touch.finger) && touches.size() <= 2 && std::ranges::none_of(touches, IsOverUi)) {
        Notify(SCREEN_TOUCH_CLICK, touch);
    }
}

void ScreenToucher::Forget(int finger) {
    _pointerDownPosi.erase(finger);
    _pointerDownPosiIgnoreUI.erase(finger);
    _tempMovePosi.erase(finger);
}

}  // namespace Framework::Utils::EngineEx
