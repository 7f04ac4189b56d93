#pragma once

#include "base/delegate.h"
#include "engine/tweens/easing.h"
#include "engine/ui/events.h"

namespace UI {

enum class ScrollAxis { Horizontal, Vertical };

/// Scrolls a row of evenly spaced items by drag, coasts after the release and comes to rest on an item. It moves
/// nothing itself: its position, in items (2.5 is half-way from the third to the fourth), goes to `onPositionChanged`,
/// and the item nearest to it to `onSelectionChanged`, for whoever places the items. Main thread.
///
/// Without `loop` the position stays between the first item and the last; with it the position runs on for ever, and
/// the selection is the item that it stands for. Motion counts unscaled time, so that it goes on in a paused game.
class SnapScroller final : public Engine::Component, public Engine::Ui::Listener {
public:
    [[nodiscard]] int TotalCount() const noexcept { return m_totalCount; }
    /// Negative counts as none. Brings the position and the selection within the new count.
    void SetTotalCount(int count);
    [[nodiscard]] float Position() const noexcept { return m_position; }
    /// The item nearest to the position, within the count; 0 without items.
    [[nodiscard]] int Selection() const;

    /// Glides to the item, and calls `done` on arrival unless another motion or a drag has taken over. A duration of 0
    /// jumps. With `loop` it takes the shorter way round. Arriving, it reports the position and the selection even if
    /// they have not changed. Throws for a duration that is negative or not a number.
    void ScrollTo(int index, float seconds, Engine::Ease ease, Base::Action<> done = nullptr);
    /// Stands on the item at once, and reports the position and the selection even if they have not changed.
    void JumpTo(int index);
    /// Ends a glide or the coasting where the position is now.
    void StopMotion();

    [[nodiscard]] bool Accepts(Engine::Ui::EventKind kind) const override;
    void Receive(Engine::Ui::EventKind kind, Engine::Ui::Pointer& pointer) override;

    ScrollAxis axis = ScrollAxis::Horizontal;
    bool loop = false;
    /// How far a finger moves one item, in the units of the object's rectangle.
    float itemSize = 200.0f;
    /// The share of its speed that the coasting keeps after one second.
    float decelerationRate = 0.135f;
    /// Below this many items a second the coasting ends, and it glides to the nearest item.
    float snapSpeed = 1.5f;
    float snapSeconds = 0.25f;

    Base::Action<float> onPositionChanged;
    Base::Action<int> onSelectionChanged;

private:
    enum class Motion { Resting, Dragging, Coasting, Gliding };

    void Update() override;
    void OnDisable() override { StopMotion(); }

    void Drag(const Engine::Ui::Pointer& pointer);
    void Coast(float seconds);
    void Glide(float seconds);
    void Snap();
    /// Within the ends unless it loops; reports what has changed.
    void MoveTo(float position, bool reportAlways = false);
    /// Where the pointer is along the axis, in items.
    [[nodiscard]] float PointerItems(const Engine::Ui::Pointer& pointer) const;
    [[nodiscard]] float LastItem() const { return static_cast<float>(std::max(m_totalCount - 1, 0)); }

    int m_totalCount = 0;
    float m_position = 0.0f;
    int m_reportedSelection = 0;

    Motion m_motion = Motion::Resting;
    /// Items a second, while dragging and coasting.
    float m_velocity = 0.0f;
    float m_lastPointer = 0.0f;

    float m_glideFrom = 0.0f;
    float m_glideTo = 0.0f;
    float m_glideSeconds = 0.0f;
    float m_glideElapsed = 0.0f;
    Engine::Ease m_glideEase = Engine::Ease::OutCubic;
    Base::Action<> m_glideDone;
};

/// The index's place in a circle of `count`: 0 for a count of 0 or less.
[[nodiscard]] int CircularIndex(int index, int count);

}  // namespace UI
