/*
 * Moves a position, counted in items, by finger, by momentum or by timed glide, and reports it and
 * the selected item. `m_motion` says which of these is at work: Receive switches it on pointer
 * events, ScrollTo and Snap start glides, and Update advances coasting and gliding each frame. A
 * drag ends in coasting, which ends in a snap to the nearest item. Each change of position goes
 * through MoveTo, which holds it within the ends unless `loop` is set and runs the callbacks.
 */
#include "ui/scroll/snap_scroller.h"

#include <cmath>
#include <stdexcept>

#include "base/log.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "ui/scroll/scroll_maths.h"

namespace UI {

using Engine::Ui::EventKind;

int CircularIndex(int index, int count) {
    // C++'s % keeps the sign of a negative operand, hence the separate branch: with 5 items, -1
    // gives 4 + 0 = 4, -5 gives 4 - 4 = 0 and -6 gives 4 + 0 = 4.
    if (count <= 0) {
        return 0;
    }
    return index >= 0 ? index % count : count - 1 + (index + 1) % count;
}

void SnapScroller::SetTotalCount(int count) {
    m_totalCount = std::max(count, 0);
    // Moving to the same place brings the position within the new ends and reports only what that
    // changed.
    MoveTo(m_position);
}

int SnapScroller::Selection() const {
    const int nearest = RoundToInt(m_position);
    return loop ? CircularIndex(nearest, m_totalCount) : std::clamp(nearest, 0, std::max(m_totalCount - 1, 0));
}

void SnapScroller::ScrollTo(int index, float seconds, Engine::Ease ease, Base::Action<> done) {
    // Written as a negation so that a NaN, which fails every comparison, throws too.
    if (!(seconds >= 0.0f)) {
        throw std::invalid_argument(fmt::format("a scroll cannot take {} seconds", seconds));
    }
    float target = static_cast<float>(index);
    if (loop && m_totalCount > 0) {
        // The copy of the item nearest to where the position is now.
        const auto count = static_cast<float>(m_totalCount);
        // With 5 items, position 11.2 and index 4, round(7.2 / 5) = 1, so the target is 9, 2.2
        // away, rather than 14, 2.8 away.
        target += count * std::round((m_position - target) / count);
    }
    if (seconds == 0.0f) {
        // Set before MoveTo, so that a glide begun by one of its callbacks is not cancelled
        // afterwards.
        m_motion = Motion::Resting;
        MoveTo(target, true);
        if (done) {
            done();
        }
        return;
    }
    m_motion = Motion::Gliding;
    m_glideFrom = m_position;
    m_glideTo = loop ? target : std::clamp(target, 0.0f, LastItem());
    m_glideSeconds = seconds;
    m_glideElapsed = 0.0f;
    m_glideEase = ease;
    // Replaces the callback of a glide still under way, which then never runs.
    m_glideDone = std::move(done);
}

void SnapScroller::JumpTo(int index) {
    StopMotion();
    MoveTo(static_cast<float>(index), true);
}

void SnapScroller::StopMotion() {
    m_motion = Motion::Resting;
    m_velocity = 0.0f;
    // The callback is dropped without being called, since the glide did not arrive.
    m_glideDone = nullptr;
}

bool SnapScroller::Accepts(EventKind kind) const {
    return kind == EventKind::Down || kind == EventKind::Up || kind == EventKind::BeginDrag ||
           kind == EventKind::Drag || kind == EventKind::EndDrag;
}

void SnapScroller::Receive(EventKind kind, Engine::Ui::Pointer& pointer) {
    switch (kind) {
        case EventKind::Down:
            // A finger that lands on a moving list holds it, and lets it settle when it lifts.
            StopMotion();
            break;
        case EventKind::Up:
            // Covers a press without a drag, which may have stopped the list between two items.
            // During a drag the motion is not Resting, and EndDrag decides what follows.
            if (m_motion == Motion::Resting) {
                Snap();
            }
            break;
        case EventKind::BeginDrag:
            StopMotion();
            m_motion = Motion::Dragging;
            // The first Drag event measures from here; an older value would make the list jump.
            m_lastPointer = PointerItems(pointer);
            break;
        case EventKind::Drag:
            // If ScrollTo or JumpTo took over in mid-drag, the rest of that drag is ignored.
            if (m_motion == Motion::Dragging) {
                Drag(pointer);
            }
            break;
        case EventKind::EndDrag:
            if (m_motion == Motion::Dragging) {
                m_motion = Motion::Coasting;
            }
            break;
        default:
            break;
    }
}

void SnapScroller::Update() {
    const float seconds = Engine::Time::UnscaledDelta();
    if (m_motion == Motion::Coasting) {
        Coast(seconds);
    } else if (m_motion == Motion::Gliding) {
        Glide(seconds);
    }
}

void SnapScroller::Drag(const Engine::Ui::Pointer& pointer) {
    const float now = PointerItems(pointer);
    const float moved = now - std::exchange(m_lastPointer, now);
    // The floor of 1 ms keeps a frame of zero length from dividing by zero. The speed is then
    // blended to even out jerks: from 2 items a second, a new reading of 7 gives 2 + 0.6 * 5 = 5.
    const float seconds = std::max(Engine::Time::UnscaledDelta(), 1e-3f);
    // The content follows the finger, so the position runs the other way.
    m_velocity = std::lerp(m_velocity, -moved / seconds, 0.6f);
    MoveTo(m_position - moved);
}

void SnapScroller::Coast(float seconds) {
    // Raising the rate to the elapsed time makes the slowing independent of the frame rate: two
    // frames of 0.25 s keep the same share as one of 0.5 s.
    m_velocity *= std::pow(decelerationRate, seconds);
    const float before = m_position;
    MoveTo(m_position + m_velocity * seconds);
    // Against an end, or slow enough to settle.
    if (m_position == before || std::abs(m_velocity) < snapSpeed) {
        Snap();
    }
}

void SnapScroller::Glide(float seconds) {
    m_glideElapsed += seconds;
    // Testing the elapsed time first also covers a glide of 0 seconds, which arrives here without
    // a division.
    const float fraction = m_glideElapsed >= m_glideSeconds ? 1.0f : m_glideElapsed / m_glideSeconds;
    const float eased = Engine::Eased(m_glideEase, fraction);
    // On arrival it reports even an unchanged place: whoever listens may have been told otherwise meanwhile.
    MoveTo(fraction == 1.0f ? m_glideTo : m_glideFrom + (m_glideTo - m_glideFrom) * eased, fraction == 1.0f);
    // A callback run by MoveTo may have stopped the glide, and then `done` must not run.
    if (fraction == 1.0f && m_motion == Motion::Gliding) {
        m_motion = Motion::Resting;
        // Emptied before the call, so that `done` can start another scroll with a callback of its
        // own.
        if (const Base::Action<> done = std::exchange(m_glideDone, nullptr)) {
            done();
        }
    }
}

void SnapScroller::Snap() {
    m_velocity = 0.0f;
    const float nearest = std::round(m_position);
    if (nearest == m_position) {
        m_motion = Motion::Resting;
        return;
    }
    m_motion = Motion::Gliding;
    m_glideFrom = m_position;
    m_glideTo = nearest;
    // A glide of no number of seconds would never arrive: it lands at once instead.
    if (!std::isfinite(snapSeconds)) {
        Base::LogError("UI.SnapScroller on '{}': snapSeconds is {}, not a number of seconds; it snaps at once",
                       Owner()->Name(), snapSeconds);
    }
    m_glideSeconds = std::isfinite(snapSeconds) ? snapSeconds : 0.0f;
    m_glideElapsed = 0.0f;
    m_glideEase = Engine::Ease::OutCubic;
    m_glideDone = nullptr;
}

void SnapScroller::MoveTo(float position, bool reportAlways) {
    // A NaN stored here would spoil each later position worked out from it, so the old one is
    // kept.
    if (!std::isfinite(position)) {
        return;
    }
    if (!loop) {
        position = std::clamp(position, 0.0f, LastItem());
    }
    // The position is stored before the callback runs, so a listener that asks for it gets the new
    // one.
    if (std::exchange(m_position, position) != position || reportAlways) {
        if (onPositionChanged) {
            onPositionChanged(position);
        }
    }
    // Worked out after the position callback, which may itself have moved the list. Going from 2.4
    // to 2.6 changes the selection from 2 to 3.
    const int selection = Selection();
    if (std::exchange(m_reportedSelection, selection) != selection || reportAlways) {
        if (onSelectionChanged) {
            onSelectionChanged(selection);
        }
    }
}

float SnapScroller::PointerItems(const Engine::Ui::Pointer& pointer) const {
    const int along = axis == ScrollAxis::Horizontal ? 0 : 1;
    const Engine::Handle<Engine::RectTransform> rect = Owner()->GetComponent<Engine::RectTransform>();
    const std::optional<Engine::Vector2> local = rect ? pointer.PositionIn(*rect) : std::nullopt;
    const float units = local ? (*local)[along] : pointer.position[along];
    // Up the screen is on to later items, as is leftwards.
    const float sign = axis == ScrollAxis::Horizontal ? 1.0f : -1.0f;
    // With an `itemSize` of 200, a finger going 200 units left, or up in a vertical list, changes
    // this by -1, and Drag turns that into one item forward. A size of 0 or less gives 0, so
    // dragging moves nothing.
    return itemSize > 0.0f ? sign * units / itemSize : 0.0f;
}

}  // namespace UI
