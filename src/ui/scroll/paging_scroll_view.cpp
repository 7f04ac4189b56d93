/*
 * Turns the end of a drag, or a direct request, into one page shown. Both paths stop the scroll
 * rect's own movement, get the axis and the signed page step from GetPaging, clamp the index and
 * finish in ShowPage, which moves the content, rescales the old and new pages, sets the dot and
 * raises onScroll. The last page shown is kept in prevPageIndex, which tells EndDrag whether the
 * drag has already reached another page. Apart from that, Update compares the view's size with the
 * one last used and renews the grid's padding when they differ.
 */
#include "ui/scroll/paging_scroll_view.h"

#include <cmath>

#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "ui/scroll/page_control.h"

using namespace Engine;

namespace {

/// A swipe shorter than this that did not reach halfway stays on its page.
constexpr float kSwipePixels = 4.0f;
constexpr std::string_view kPageScale = "page scale";

}  // namespace

int NearestPage(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Clamped as a double, because a float cannot hold 2147483647 and would round it up to a value
    // that overflows the cast.
    const double clamped = std::clamp(static_cast<double>(value), -2147483648.0, 2147483647.0);
    double nearest = std::round(clamped);
    // std::round takes a half away from zero, so an exact half is rounded at half its size and
    // doubled: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::abs(clamped - std::trunc(clamped)) == 0.5) {
        nearest = 2.0 * std::round(clamped / 2.0);
    }
    return static_cast<int>(nearest);
}

Handle<RectTransform> ViewController::CachedRectTransform() {
    if (!cachedRectTransform) {
        cachedRectTransform = Owner()->GetComponent<RectTransform>();
    }
    return cachedRectTransform;
}

Handle<Ui::ScrollRect> PagingScrollViewController::CachedScrollRect() {
    if (!cachedScrollRect) {
        cachedScrollRect = Owner()->GetComponent<Ui::ScrollRect>();
    }
    return cachedScrollRect;
}

void PagingScrollViewController::OnCreate() {
    UpdateMargins();
}

void PagingScrollViewController::Update() {
    const Handle<RectTransform> rect = CachedRectTransform();
    if (rect && rect->LocalRect().Size() != currentViewRect.Size()) {
        UpdateMargins();
    }
}

std::optional<PagingScrollViewController::Paging> PagingScrollViewController::GetPaging() {
    const Handle<Ui::ScrollRect> scroll = CachedScrollRect();
    const Handle<RectTransform> content = scroll ? scroll->content : nullptr;
    const Handle<Ui::GridLayout> grid = content ? content->Owner()->GetComponent<Ui::GridLayout>() : nullptr;
    if (!grid || (!scroll->horizontal && !scroll->vertical)) {
        return std::nullopt;
    }
    const Vector2 cell = grid->CellSize() + grid->Spacing();
    // Horizontal wins when both directions are on. Its step is negative because the content moves
    // left as the page rises: with cells 300 wide and 20 apart, page 2 is at x = -640.
    if (scroll->horizontal) {
        return Paging{*content, *grid, 0, -cell.x};
    }
    return Paging{*content, *grid, 1, cell.y};
}

void PagingScrollViewController::UpdateMargins() {
    const Handle<RectTransform> rect = CachedRectTransform();
    const Handle<Ui::ScrollRect> scroll = CachedScrollRect();
    const Handle<RectTransform> content = scroll ? scroll->content : nullptr;
    const Handle<Ui::GridLayout> grid = content ? content->Owner()->GetComponent<Ui::GridLayout>() : nullptr;
    if (!rect || !grid) {
        return;
    }
    currentViewRect = rect->LocalRect();
    // Half of the spare room goes on each side, so that the first and last pages can be centred
    // too: a view 400 wide with cells of 300 gets 50 left and right.
    const int across = NearestPage((currentViewRect.width - grid->CellSize().x) * 0.5f);
    const int down = NearestPage((currentViewRect.height - grid->CellSize().y) * 0.5f);
    grid->SetPadding({across, across, down, down});
}

bool PagingScrollViewController::Accepts(Ui::EventKind kind) const {
    return kind == Ui::EventKind::BeginDrag || kind == Ui::EventKind::EndDrag;
}

void PagingScrollViewController::Receive(Ui::EventKind kind, Ui::Pointer& pointer) {
    if (kind == Ui::EventKind::BeginDrag) {
        // The finger takes over from a slide that has not finished.
        StopSlide();
    } else if (kind == Ui::EventKind::EndDrag) {
        EndDrag(pointer);
    }
}

void PagingScrollViewController::EndDrag(const Ui::Pointer& pointer) {
    if (const Handle<Ui::ScrollRect> scroll = CachedScrollRect()) {
        scroll->StopMovement();
    }
    const std::optional<Paging> paging = GetPaging();
    if (!paging) {
        return;
    }
    const int axis = paging->axis;
    // Dividing by the signed step makes the index rise on both axes: x = -500 with a step of -320
    // is 1.56, so page 2.
    int index = NearestPage(paging->content.AnchoredPosition()[axis] / paging->step);
    const float delta = pointer.delta[axis];
    // A drag that already rounds to another page gets no extra step, or it would skip one.
    if (index == prevPageIndex && std::abs(delta) >= kSwipePixels) {
        Vector2 position = paging->content.AnchoredPosition();
        position[axis] += delta;
        paging->content.SetAnchoredPosition(position);
        // A move to the left, or up in a vertical view, leads to the next page.
        const bool forward = axis == 0 ? delta <= 0.0f : delta >= 0.0f;
        index += forward ? 1 : -1;
    }
    ShowPage(*paging, ClampPage(*paging, index), true);
}

void PagingScrollViewController::SetCurrentPage(int pageIndex) {
    if (const Handle<Ui::ScrollRect> scroll = CachedScrollRect()) {
        scroll->StopMovement();
    }
    if (const std::optional<Paging> paging = GetPaging()) {
        ShowPage(*paging, ClampPage(*paging, pageIndex), false);
    }
}

int PagingScrollViewController::ClampPage(const Paging& paging, int index) const {
    const int pages = paging.content.GetTransform()->ChildCount();
    // With no pages the inner result is -1, and the outer max brings it back to 0.
    return std::max(std::min(index, pages - 1), 0);
}

void PagingScrollViewController::ScalePage(const Paging& paging, int index, float value, bool animated) {
    const Handle<Transform> content = paging.content.GetTransform();
    if (index < 0 || index >= content->ChildCount()) {
        return;
    }
    const Handle<Transform> page = content->Child(index);
    // A tween still running on this page would go on writing its scale over the new one.
    Tween::KillAll(kPageScale, page->Owner());
    if (animated) {
        Tween::Scale(*page, Vector3(value), animationDuration)->id = kPageScale;
    } else {
        page->SetLocalScale(Vector3(value));
    }
}

Vector2 PagingScrollViewController::PagePosition(const Paging& paging, int index) const {
    Vector2 position = paging.content.AnchoredPosition();
    position[paging.axis] = static_cast<float>(index) * paging.step;
    return position;
}

void PagingScrollViewController::ShowPage(const Paging& paging, int index, bool animated) {
    StopSlide();
    // Must come before prevPageIndex changes. When old and new are the same page, the later
    // ScalePage replaces this one, and the page ends at inScale.
    ScalePage(paging, prevPageIndex, 1.0f, animated);
    prevPageIndex = index;
    if (animated) {
        m_slide = Tween::AnchoredPosition(paging.content, PagePosition(paging, index), animationDuration);
    } else {
        paging.content.SetAnchoredPosition(PagePosition(paging, index));
    }
    if (pageControl) {
        pageControl->SetCurrentPage(index);
    }
    ScalePage(paging, index, inScale, animated);
    // Raised last, so that a listener finds the new index, dot and scales already set or under
    // way.
    Base::RaiseGuarded(onScroll, index);
}

void PagingScrollViewController::StopSlide() {
    if (const std::shared_ptr<Tween> slide = std::exchange(m_slide, nullptr)) {
        slide->Kill();
    }
}
