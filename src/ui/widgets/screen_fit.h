#pragma once

#include "engine/host/host.h"
#include "engine/ui/layout.h"

// Components that size and place UI rectangles by their content, their parent, the shape of the screen and the
// device's safe area. Main thread only.

/// Sizes its own rectangle to the minimum or preferred size that the layout elements beside it ask for, kept
/// between `minSize` and `maxSize`. Where the two clash the minimum wins, so an axis whose maximum is left at 0 takes
/// the minimum.
class ContentSizeFitterEx final : public Engine::Component, public Engine::Ui::LayoutController {
public:
    enum class FitMode : std::int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    [[nodiscard]] FitMode horizontalFit() const noexcept { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode) { Change(m_HorizontalFit, mode); }
    [[nodiscard]] FitMode verticalFit() const noexcept { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode) { Change(m_VerticalFit, mode); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    Engine::Vector2 minSize{0.0f};
    Engine::Vector2 maxSize{0.0f};

private:
    void OnEnable() override;
    void OnDisable() override;
    void Change(FitMode& mode, FitMode value);
    void SetDirty();
    void Fit(int axis);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    Engine::Handle<Engine::RectTransform> m_Rect;
    Engine::Ui::DrivenTracker m_Tracker;
};

/// Shows the device's safe area by anchoring its rectangle to it, whenever it changes.
class SafeAreaShow final : public Engine::Component {
public:
    void Refresh();
    /// In screen pixels.
    [[nodiscard]] static Engine::Rect GetSafeArea();

    Engine::Handle<Engine::RectTransform> Panel;
    Engine::Rect LastSafeArea{};

private:
    void OnCreate() override;
    void Update() override { Refresh(); }
    void ApplySafeArea(Engine::Rect area);
};

/// Moves a panel in from the screen edges that it hugs, by as much as the safe area leaves there, at most by `limit`
/// on each edge. The orientation is looked at about once a second.
class SafeArea final : public Engine::Component {
public:
    void Refresh();

    // The edges to move in from; when none is set, those that the panel is anchored to.
    bool leftAlign = false;
    bool rightAlign = false;
    bool topAlign = false;
    bool bottomAlign = false;
    /// Seconds until the orientation is next looked at.
    float time = 1.0f;
    Engine::DeviceOrientation tmp = Engine::DeviceOrientation::Unknown;
    /// The panel's local position at the start.
    Engine::Vector3 localPos{0.0f};
    /// The largest inset on the left (x), right (y), top (z) and bottom (w); -1 for none.
    Engine::Vector4 limit{-1.0f};
    Engine::Handle<Engine::RectTransform> Panel;
    Engine::Rect LastSafeArea{};

private:
    void Start() override;
    void Update() override;
};

namespace UI {

/// Stretches its rectangle over its parent's at the start.
class AutoFixCanvas final : public Engine::Component {
private:
    void Start() override;
};

/// Keeps its rectangle at another's anchored position, with an offset, after every frame's updates.
class SimpleFollow final : public Engine::Component {
public:
    Engine::Handle<Engine::RectTransform> target;
    Engine::Vector2 anchorPosiOffset{0.0f};

private:
    void LateUpdate() override;
};

}  // namespace UI
