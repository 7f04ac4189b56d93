/*
 * Fits UI rectangles to their content, the safe area, their parent or another rectangle by writing
 * their anchors, position or size. The fitter is driven by the layout system: resizes and mode
 * changes request a rebuild, which comes back through the two layout passes. The safe-area
 * components poll instead, one comparing the area itself in each frame and the other the
 * orientation about once a second. Both need the rectangle that their start-up call fetches.
 */
#include "ui/widgets/screen_fit.h"

#include "base/log.h"
#include "engine/graphics/screen.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

void ContentSizeFitterEx::SetLayoutHorizontal() {
    // Cleared in this pass alone: the vertical pass adds to the same tracker, so clearing there
    // would drop the horizontal record.
    m_Tracker.Clear();
    Fit(0);
}

void ContentSizeFitterEx::SetLayoutVertical() {
    Fit(1);
}

void ContentSizeFitterEx::OnEnable() {
    m_Rect = Owner()->GetOrAddComponent<RectTransform>();
    m_Rect->onResized += {this, &ContentSizeFitterEx::SetDirty};
    SetDirty();
}

void ContentSizeFitterEx::OnDisable() {
    m_Tracker.Clear();
    m_Rect->onResized -= {this, &ContentSizeFitterEx::SetDirty};
    // Asks for the rebuild directly, because SetDirty would make it depend on IsRunning.
    Engine::Ui::MarkLayoutForRebuild(*m_Rect);
}

void ContentSizeFitterEx::Change(FitMode& mode, FitMode value) {
    if (mode != value) {
        mode = value;
        SetDirty();
    }
}

void ContentSizeFitterEx::SetDirty() {
    // A mode can be set before the first enabling, while there is no rectangle to mark yet.
    if (IsRunning() && m_Rect) {
        Engine::Ui::MarkLayoutForRebuild(*m_Rect);
    }
}

void ContentSizeFitterEx::Fit(int axis) {
    const FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    if (mode == FitMode::Unconstrained) {
        return;
    }
    using Engine::Ui::Driven;
    m_Tracker.Add(*this, *m_Rect, axis == 0 ? Driven::SizeDeltaX : Driven::SizeDeltaY);
    float size = mode == FitMode::MinSize ? Engine::Ui::LayoutMinSize(*m_Rect, axis)
                                          : Engine::Ui::LayoutPreferredSize(*m_Rect, axis);
    // The maximum is applied first: 300 wanted with limits 50 and 200 gives 200, and with a
    // maximum of 0 gives 50. std::clamp would not do, as it requires ordered limits.
    size = std::max(std::min(size, maxSize[axis]), minSize[axis]);
    m_Rect->SetSizeAlong(axis, size);
}

Rect SafeAreaShow::GetSafeArea() {
    return Engine::Screen::SafeArea();
}

void SafeAreaShow::OnCreate() {
    Panel = Owner()->GetOrAddComponent<RectTransform>();
    Refresh();
}

void SafeAreaShow::Refresh() {
    const Rect area = GetSafeArea();
    if (area != LastSafeArea) {
        ApplySafeArea(area);
    }
}

void SafeAreaShow::ApplySafeArea(Rect area) {
    const Vector2 screen = Engine::Screen::Size();
    // Anchors that are not numbers would take the panel and all below it off the screen.
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    // Stored after the size check, so an area skipped for lack of a screen size is tried again.
    LastSafeArea = area;
    // On a 1000 by 2000 screen, an area at y 100 that is 1800 high spans anchors 0.05 to 0.95.
    Panel->SetAnchors(area.Min() / screen, area.Max() / screen);
    Base::LogDebug("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Owner()->Name(),
                   area.x, area.y, area.width, area.height, screen.x, screen.y);
}

void SafeArea::Start() {
    Panel = Owner()->GetOrAddComponent<RectTransform>();
    // Taken once, before the first Refresh: insets are added to this position, so taking it again
    // later would add them twice.
    localPos = Panel->GetTransform()->LocalPosition();
    Refresh();
}

void SafeArea::Update() {
    time -= Engine::Time::Delta();
    if (time >= 0.0f) {
        return;
    }
    time = 1.0f;
    if (const Engine::DeviceOrientation now = Engine::CurrentHost().GetOrientation(); now != tmp) {
        tmp = now;
        Refresh();
    }
}

void SafeArea::Refresh() {
    if (!Panel) {
        return;
    }
    const Rect area = Engine::Screen::SafeArea();
    const Vector2 screen = Engine::Screen::Size();
    const auto limited = [](float inset, float most) { return most != -1.0f && inset > most ? most : inset; };
    const Vector2 min = Panel->AnchorMin();
    const Vector2 max = Panel->AnchorMax();
    const bool chosen = leftAlign || rightAlign || topAlign || bottomAlign;
    // Both anchors must sit on the edge, so a panel stretched from 0 to 1 counts as neither left
    // nor right.
    const bool left = chosen ? leftAlign : min.x == 0.0f && max.x == 0.0f;
    const bool right = chosen ? rightAlign : min.x == 1.0f && max.x == 1.0f;
    const bool top = chosen ? topAlign : min.y == 1.0f && max.y == 1.0f;
    const bool bottom = chosen ? bottomAlign : min.y == 0.0f && max.y == 0.0f;
    // Each edge starts again from the first position, so with several edges the last one decides. Safe-area pixels
    // are taken for units of the panel's parent.
    const auto place = [&](float x, float y) { Panel->GetTransform()->SetLocalPosition({x, y, 0.0f}); };
    if (left) {
        place(localPos.x + limited(area.x, limit.x), localPos.y);
    }
    if (right) {
        place(localPos.x - limited(screen.x - area.x - area.width, limit.y), localPos.y);
    }
    if (top) {
        place(localPos.x, localPos.y - limited(screen.y - area.y - area.height, limit.z));
    }
    if (bottom) {
        place(localPos.x, localPos.y + limited(area.y, limit.w));
    }
    LastSafeArea = area;
}

namespace UI {

void AutoFixCanvas::Start() {
    const auto rect = Owner()->GetOrAddComponent<RectTransform>();
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetAnchoredPosition(Vector2(0.0f));
    rect->SetSizeDelta(Vector2(0.0f));
}

void SimpleFollow::LateUpdate() {
    if (target) {
        const auto own = Owner()->GetOrAddComponent<RectTransform>();
        // Anchored positions are relative to each rectangle's own anchors, so the two coincide
        // only with matching anchors and parents.
        own->SetAnchoredPosition(target->AnchoredPosition() + anchorPosiOffset);
    }
}

}  // namespace UI
