/*
 * Keeps a number within a range and shows it through the anchors of a fill and a knob. Pointer
 * events go through `Follow`, which turns a point on the track into a fraction, and on to
 * `SetValue`, which redraws and raises the event.
 */
#include "engine/ui/widgets/slider.h"

#include <cmath>

#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/image.h"

namespace Engine::Ui {

float Slider::Value() const {
    // Clamped after rounding, so the limits hold even if they are fractions: with a maximum of
    // 3.2, 3.9 rounds to 4 and gives 3.2.
    return Clamp(m_wholeNumbers ? std::round(m_value) : m_value, m_min, m_max);
}

void Slider::SetValue(float value) {
    if (std::isnan(value)) {
        throw std::invalid_argument("a slider's value must be a number");
    }
    const float before = Value();
    m_value = value;
    // Compares what is seen, so going from 2.1 to 2.4 with whole numbers stores the value but
    // raises nothing.
    if (Value() != before) {
        ShowValue();
        Base::RaiseGuarded(onValueChanged, Value());
    }
}

bool Slider::Accepts(EventKind kind) const {
    return (kind == EventKind::Drag && IsUsable()) || Control::Accepts(kind);
}

void Slider::Receive(EventKind kind, Pointer& pointer) {
    Control::Receive(kind, pointer);
    if ((kind == EventKind::Down || kind == EventKind::Drag) && IsUsable()) {
        Follow(pointer);
    }
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    if (!IsRunning()) {
        return;
    }
    const int axis = Axis();
    // Reversed directions measure from the far end: a fraction of 0.25 anchors the knob at 0.75
    // and the fill from 0.75 to 1.
    const float at = IsReversed() ? 1.0f - Fraction() : Fraction();
    const Handle<Image> image = m_fill ? m_fill->Owner()->GetComponent<Image>() : nullptr;
    if (image && image->Mode() == ImageMode::Filled) {
        image->SetFill(Fraction());
    } else if (m_fill) {
        Vector2 min(0.0f);
        Vector2 max(1.0f);
        (IsReversed() ? min : max)[axis] = at;
        m_fill->SetAnchors(min, max);
    }
    if (m_knob) {
        Vector2 min = m_knob->AnchorMin();
        Vector2 max = m_knob->AnchorMax();
        min[axis] = max[axis] = at;
        m_knob->SetAnchors(min, max);
    }
}

void Slider::Follow(const Pointer& pointer) {
    // The track is the parent of the knob, or else of the fill, because their anchors are
    // fractions of that parent; without a parent the slider's own rectangle serves.
    const Handle<RectTransform> moved = m_knob ? m_knob : m_fill;
    const Handle<Transform> parent = moved ? moved->GetTransform()->Parent() : nullptr;
    const Handle<RectTransform> track = (parent ? parent->Owner() : Owner())->GetComponent<RectTransform>();
    if (const std::optional<Vector2> point = track ? pointer.PositionIn(*track) : std::nullopt) {
        const Rect rect = track->LocalRect();
        const float at = InverseLerp(rect.Min()[Axis()], rect.Max()[Axis()], (*point)[Axis()]);
        SetFraction(IsReversed() ? 1.0f - at : at);
    }
}

}  // namespace Engine::Ui
