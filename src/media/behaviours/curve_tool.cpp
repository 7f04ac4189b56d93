/*
 * Records curve segments one key per frame and draws the buttons that control this. `StartSegment`
 * fixes the start and length, and `Update` then adds keys from `SegmentValue` until `timer` is
 * reached. `_ori_timer` carries the time across segments, so a new one goes on after the last
 * until `ClearCurve` sets it back to 0.
 */
#include "media/behaviours/curve_tool.h"

#include "base/log.h"
#include "core/events/game_event_manager.h"
#include "engine/loop/time.h"
#include "engine/ui/gui.h"

namespace Other {
namespace {

constexpr float kButtonSize = 200.0f;
// Leaves a gap of 10 between buttons, which start at 0, 210 and 420.
constexpr float kButtonStep = 210.0f;

}  // namespace

std::string_view NameOf(CurveType type) {
    switch (type) {
        case CurveType::Liner:
            return "Liner";
        case CurveType::Curve1:
            return "Curve1";
        case CurveType::Up:
            return "Up";
        case CurveType::Down:
            return "Down";
    }
    // Reached for a value outside the enum, such as one cast from a number.
    return "?";
}

std::optional<float> SegmentValue(CurveType type, float time, float start, float length, float height) {
    if (type == CurveType::Liner) {
        return height;
    }
    if (length == 0.0f) {
        return std::nullopt;
    }
    const float along = time - start;
    const float span = type == CurveType::Curve1 ? length / 2.0f : length;
    // The distance in time from the peak, which is in the middle for `Curve1`, at the end for `Up`
    // and at the start for `Down`. With length 2 and height 4, 0.5 after the start, `Curve1` gives
    // 4 - 0.25 * 4 / 1 = 3, `Up` 1.75 and `Down` 3.75.
    const float fromPeak = type == CurveType::Curve1 ? along - span : type == CurveType::Up ? along - length : along;
    return height - fromPeak * fromPeak * height / (span * span);
}

float AnimationCurveEx::GetCurveTime() const {
    const auto& keys = animationCurve.Keys();
    return keys.empty() ? 0.0f : keys.back().time;
}

void CustomAniCurve::StartSegment() {
    _count_down = true;
    _last_timer = _ori_timer;
    // `timer` is a point on the curve's time line, not a duration: to add 0.5 s after 1.0 it has
    // to be 1.5.
    _total_time = timer - _ori_timer;
    Base::LogError("开始添加曲线:{}", NameOf(curveType));
}

void CustomAniCurve::ClearCurve() {
    animationCurve = Engine::Curve();
    _ori_timer = 0.0f;
    _last_timer = 0.0f;
    _total_time = 0.0f;
}

void CustomAniCurve::RequestDrop() const {
    // The values go by position, so their order is part of the event.
    GameEventManager::Instance().SendEvent("UI_BOSS_DROP", {Radius, DropHeightMin, DropHeightMax, DropTime,
                                                            BounceHeightRatio, BounceRadiusRatio, BounceTime});
}

void CustomAniCurve::Update() {
    if (!_count_down) {
        return;
    }
    float time = _ori_timer;
    const float delta = Engine::Time::Delta();
    // The last key is moved onto `timer` itself when another full step would pass it. With `timer`
    // 1.0 and steps of 0.4 the keys fall at 0, 0.4 and 1.0.
    if (timer < time + delta) {
        time = timer;
        _ori_timer = timer;
        _count_down = false;
        Base::LogError("结束添加曲线:{}", NameOf(curveType));
    }
    // A shaped segment without length gives no value and so adds no key.
    if (const auto value = SegmentValue(curveType, time, _last_timer, _total_time, height)) {
        animationCurve.AddSmoothKey(time, *value);
    }
    _ori_timer = time + delta;
}

void CustomAniCurve::OnGui() {
    if (Engine::Gui::Button({0.0f, 0.0f, kButtonSize, kButtonSize}, "开始添加线")) {
        StartSegment();
    }
    if (Engine::Gui::Button({kButtonStep, 0.0f, kButtonSize, kButtonSize}, "清除线")) {
        ClearCurve();
    }
    if (Engine::Gui::Button({2.0f * kButtonStep, 0.0f, kButtonSize, kButtonSize}, "重新掉落")) {
        RequestDrop();
    }
}

}  // namespace Other
