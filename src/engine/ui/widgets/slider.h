#pragma once

#include "engine/ui/widgets/control.h"

namespace Engine::Ui {

/// Which way the value grows.
enum class SliderDirection { Right, Left, Up, Down };

/// A value in a range, which a pointer can set. One that is only to show progress is made not interactable, with no
/// transition.
class Slider : public Control {
public:
    /// Within the range, and rounded if the slider takes whole numbers.
    [[nodiscard]] float Value() const;
    /// Raises `onValueChanged` if `Value` changes. Throws for a value that is not a number.
    void SetValue(float value);
    /// From 0 at the minimum to 1 at the maximum.
    [[nodiscard]] float Fraction() const { return InverseLerp(m_min, m_max, Value()); }
    void SetFraction(float fraction) { SetValue(Lerp(m_min, m_max, fraction)); }

    [[nodiscard]] float Min() const noexcept { return m_min; }
    void SetMin(float min) { Reshape(m_min, min); }
    [[nodiscard]] float Max() const noexcept { return m_max; }
    void SetMax(float max) { Reshape(m_max, max); }
    [[nodiscard]] bool TakesWholeNumbers() const noexcept { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole) { Reshape(m_wholeNumbers, whole); }
    [[nodiscard]] SliderDirection Direction() const noexcept { return m_direction; }
    void SetDirection(SliderDirection direction) { Reshape(m_direction, direction); }

    /// Stretched over the value's part of its parent, or filled that far if it is a filled image.
    [[nodiscard]] Handle<RectTransform> Fill() const { return m_fill; }
    void SetFill(Handle<RectTransform> fill) { Reshape(m_fill, fill); }
    /// Anchored at the value's point of its parent.
    [[nodiscard]] Handle<RectTransform> Knob() const { return m_knob; }
    void SetKnob(Handle<RectTransform> knob) { Reshape(m_knob, knob); }

    [[nodiscard]] bool Accepts(EventKind kind) const override;
    void Receive(EventKind kind, Pointer& pointer) override;

    Base::Event<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    template <class T>
    void Reshape(T& member, T value) {
        member = value;
        ShowValue();
    }

    [[nodiscard]] int Axis() const {
        return m_direction == SliderDirection::Up || m_direction == SliderDirection::Down;
    }
    [[nodiscard]] bool IsReversed() const {
        return m_direction == SliderDirection::Left || m_direction == SliderDirection::Down;
    }
    void ShowValue();
    void Follow(const Pointer& pointer);

    /// As it was given, so that it does not matter whether the range is set before or after it.
    float m_value = 0.0f;
    float m_min = 0.0f;
    float m_max = 1.0f;
    bool m_wholeNumbers = false;
    SliderDirection m_direction = SliderDirection::Right;
    Handle<RectTransform> m_fill;
    Handle<RectTransform> m_knob;
};

}  // namespace Engine::Ui
