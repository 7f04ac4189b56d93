/*
 * Shows a long list with only the cells that its view needs. Layout does the work: it measures the
 * visible band, gives back the cells outside it, places those that remain and takes cells for the
 * gaps. The cells in m_shown stand for consecutive elements from m_first on, while m_spare holds
 * hidden ones for reuse. The refill, remove and scroll requests need Init first, and change the
 * element count or the content's position. Callbacks may call back into the list, so each Layout
 * pass takes a number from m_layouts and stops once a newer pass has begun.
 */
#include "ui/scroll/recycled_list.h"

#include <cmath>

#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "ui/scroll/scroll_maths.h"

using namespace Engine;

namespace UI {
namespace {

constexpr float kRefillSeconds = 0.3f;

Vector2 Planar(Vector3 point) {
    return {point.x, point.y};
}

}  // namespace

void RecycledList::Init(Handle<RectTransform> content, Create create, Refresh refresh, Return giveBack) {
    // Both checks throw before anything is changed, so a failed Init leaves an earlier set-up as
    // it was.
    if (!content) {
        throw Base::NullError(fmt::format("the list on \"{}\" needs a content to lay its cells in", Name()));
    }
    const Handle<Ui::ScrollRect> scroll = Owner()->GetComponent<Ui::ScrollRect>();
    if (!scroll) {
        throw Base::NullError(fmt::format("the list on \"{}\" needs an Engine.Ui.ScrollRect on its object", Name()));
    }
    // A second start leaves the cells of the first hidden where they are.
    StopGlide();
    for (const Handle<RectTransform> cell : m_shown) {
        if (cell) {
            cell->Owner()->SetActive(false);
        }
    }
    // Done while m_scroll and m_scrolled still hold the earlier subscription; otherwise a second
    // start would leave the list subscribed twice.
    if (m_scroll) {
        m_scroll->onValueChanged -= m_scrolled;
    }
    m_shown.clear();
    m_spare.clear();
    m_made = 0;
    m_count = 0;
    // Zero makes Step measure a cell from the new create callback.
    m_cellLength = 0.0f;

    m_scroll = scroll;
    m_content = content;
    m_create = std::move(create);
    m_refresh = std::move(refresh);
    m_return = std::move(giveBack);
    scroll->content = content;
    scroll->horizontal = axis == ScrollAxis::Horizontal;
    scroll->vertical = axis == ScrollAxis::Vertical;
    // The content is stretched across the view and pinned, with its pivot, to the start edge, so
    // that a change of length extends it only downwards or to the right.
    if (axis == ScrollAxis::Vertical) {
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 0.0f});
    } else {
        content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 0.5f});
        content->SetSizeDelta({0.0f, 0.0f});
    }
    content->SetAnchoredPosition({0.0f, 0.0f});
    m_scrolled = {this, &RecycledList::OnScrolled};
    scroll->onValueChanged += m_scrolled;
}

void RecycledList::RefillCells(int count, bool resetPosition, int startItem) {
    if (count < 0) {
        throw std::invalid_argument(fmt::format("the list on \"{}\" cannot hold {} elements", Name(), count));
    }
    RequireInit();
    StopGlide();
    m_count = count;
    if (const float step = Step(); step > 0.0f) {
        // The length has to be set before PositionAt, which clamps to the content's present size:
        // with the old one, a start far down a longer list would be cut short.
        SetContentLength();
        if (resetPosition) {
            m_scroll->StopMovement();
            const int start = std::clamp(startItem, 0, std::max(count - 1, 0));
            m_content->SetAnchoredPosition(PositionAt(static_cast<float>(start) * step));
        }
    }
    // From 0, so that cells which stay in view are refreshed too.
    Layout(0);
}

void RecycledList::RefillCellsAnimated(int count, bool resetPosition, int startItem) {
    // No reset here: the content stays where it is, and the glide does the moving.
    RefillCells(count, false, startItem);
    if (resetPosition) {
        ScrollToElement(startItem, kRefillSeconds);
    }
}

void RecycledList::RemoveElement(int index) {
    if (index < 0 || index >= m_count) {
        throw std::out_of_range(
            fmt::format("the list on \"{}\" has {} elements, and no element {} to remove", Name(), m_count, index));
    }
    RequireInit();
    --m_count;
    // Later elements move down by one index, so cells from here on need new contents and earlier
    // ones keep theirs: with 2 to 8 shown, removing 4 refreshes from 4.
    Layout(index);
}

void RecycledList::ScrollToElement(int index, float seconds, Base::Action<> done) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        throw std::invalid_argument(
            fmt::format("the list on \"{}\" scrolls in 0 seconds or more, not in {}", Name(), seconds));
    }
    RequireInit();
    StopGlide();
    const float step = Step();
    if (!(step > 0.0f)) {
        return;
    }
    const int target = std::clamp(index, 0, std::max(m_count - 1, 0));
    const Vector2 end = PositionAt(static_cast<float>(target) * step);
    m_scroll->StopMovement();
    if (seconds == 0.0f) {
        m_content->SetAnchoredPosition(end);
        // Passing m_count asks for no refresh of the cells that stay in view; newly taken ones are
        // filled in any case.
        Layout(m_count);
        if (done) {
            done();
        }
        return;
    }
    m_glide = Tween::AnchoredPosition(*m_content, end, seconds);
    m_glide->ease = Ease::OutCubic;
    m_glide->unscaledTime = true;
    if (done) {
        m_glide->onComplete += std::move(done);
    }
}

Handle<RectTransform> RecycledList::CellOf(int index) const {
    // With m_first at 5 and four cells shown, index 7 is slot 2, and index 9 has no cell.
    if (index < m_first || index >= m_first + ShownCount()) {
        return nullptr;
    }
    return m_shown[static_cast<std::size_t>(index - m_first)];
}

void RecycledList::OnDestroy() {
    StopGlide();
    if (m_scroll) {
        m_scroll->onValueChanged -= m_scrolled;
    }
    m_create = nullptr;
    m_refresh = nullptr;
    m_return = nullptr;
}

void RecycledList::RequireInit() const {
    if (!m_scroll || !m_content) {
        throw Base::NullError(
            fmt::format("the list on \"{}\" has no content or no scroll rect: Init it first", Name()));
    }
}

// The distance from one element's start to the next, or 0 when there is no cell to measure or the
// sum is unusable; callers then lay out nothing. A negative spacing is accepted while the sum
// stays positive: 100 and -20 give 80.
float RecycledList::Step() {
    if (!(m_cellLength > 0.0f)) {
        // The first cell sets the length of them all. It waits among the spares until an element needs it.
        const Handle<RectTransform> cell = TakeCell();
        if (!cell) {
            return 0.0f;
        }
        m_cellLength = cell->Size()[Axis()];
        cell->Owner()->SetActive(false);
        m_spare.push_back(cell);
    }
    const float step = m_cellLength + spacing;
    if (!(step > 0.0f) || !std::isfinite(step)) {
        if (!std::exchange(m_saidBadStep, true)) {
            Base::LogError("the list on \"{}\" has cells {} long, {} apart: they must take up some room", Name(),
                           m_cellLength, spacing);
        }
        return 0.0f;
    }
    return step;
}

// The visible part as a start and a length, in the content's own units from its start edge. The
// start is negative while the content is pulled past its beginning.
std::pair<float, float> RecycledList::ViewBand() const {
    const auto corners = m_scroll->ViewRect().WorldCorners();
    const Transform& content = *m_content->GetTransform();
    const Vector2 a = Planar(content.PointToLocal(corners[0]));
    const Vector2 b = Planar(content.PointToLocal(corners[2]));
    const Rect rect = m_content->LocalRect();
    if (axis == ScrollAxis::Vertical) {
        return {rect.Max().y - std::max(a.y, b.y), std::abs(b.y - a.y)};
    }
    return {std::min(a.x, b.x) - rect.Min().x, std::abs(b.x - a.x)};
}

Vector2 RecycledList::PositionAt(float offset) const {
    const auto [start, length] = ViewBand();
    const float end = std::max(m_content->Size()[Axis()] - length, 0.0f);
    // The band's start is where the view is now, so the difference is the way still to go: in a
    // content 1000 long with a view of 300 at 200, an offset of 900 is held to 700 and moves 500.
    const float moved = std::clamp(offset, 0.0f, end) - start;
    Vector2 position = m_content->AnchoredPosition();
    // The view goes down a vertical list as the content goes up, and along a horizontal one as it goes left.
    if (axis == ScrollAxis::Vertical) {
        position.y += moved;
    } else {
        position.x -= moved;
    }
    return position;
}

void RecycledList::SetContentLength() {
    // The last element has no gap after it: 5 cells of 100 with a spacing of 10 take 540.
    const float length = m_count > 0 ? static_cast<float>(m_count) * (m_cellLength + spacing) - spacing : 0.0f;
    Vector2 size = m_content->SizeDelta();
    size[Axis()] = std::max(length, 0.0f);
    if (size != m_content->SizeDelta()) {
        m_content->SetSizeDelta(size);
    }
}

void RecycledList::Layout(int refreshFrom) {
    if (!m_scroll || !m_content) {
        return;
    }
    // A callback that starts another pass raises m_layouts, and this pass must then stop, because
    // its band and indices are out of date.
    const unsigned layout = ++m_layouts;
    const float step = Step();
    // Step may have run the create callback, so the number is already checked here.
    if (m_layouts != layout || !(step > 0.0f)) {
        return;
    }
    SetContentLength();
    // A cell destroyed by someone else leaves a gap that the cells after it close up.
    const auto lost = std::ranges::find_if(m_shown, [](Handle<RectTransform> cell) { return !cell; });
    if (lost != m_shown.end()) {
        // The cells after the gap now stand for lower indices: with m_first at 10 and the third
        // cell lost, the refresh starts at 12.
        refreshFrom = std::min(refreshFrom, m_first + static_cast<int>(lost - m_shown.begin()));
        std::erase_if(m_shown, [](Handle<RectTransform> cell) { return !cell; });
    }

    const auto [start, length] = ViewBand();
    // With a step of 110, a start of 250 and a length of 300, first is floor(2.27) = 2 and last is
    // ceil(5) - 1 = 4: element 5 begins just where the band ends and is left out. An empty list
    // gives 0 and -1, so no cell is kept or taken.
    const int first = SaturatedInt(std::clamp(std::floor(start / step), 0.0f, static_cast<float>(m_count)));
    const int last =
        SaturatedInt(std::clamp(std::ceil((start + length) / step) - 1.0f, -1.0f, static_cast<float>(m_count - 1)));
    while (!m_shown.empty() && m_first < first) {
        const Handle<RectTransform> cell = m_shown.front();
        // The list and m_first are brought up to date before GiveBack, whose callback may lay out
        // the list again.
        m_shown.erase(m_shown.begin());
        ++m_first;
        GiveBack(cell);
        if (m_layouts != layout) {
            return;
        }
    }
    while (!m_shown.empty() && m_first + ShownCount() - 1 > last) {
        const Handle<RectTransform> cell = m_shown.back();
        m_shown.pop_back();
        GiveBack(cell);
        if (m_layouts != layout) {
            return;
        }
    }
    if (m_shown.empty()) {
        // With no cell kept, the run can start afresh at the band, however far the view has
        // jumped.
        m_first = first;
    }
    for (int i = 0; i < ShownCount(); ++i) {
        const int index = m_first + i;
        Place(*m_shown[static_cast<std::size_t>(i)], index);
        if (index >= refreshFrom && !Fill(m_shown[static_cast<std::size_t>(i)], index, layout)) {
            return;
        }
    }
    // The gap before the run is filled backwards, then the one after it: with 5 to 7 shown and 3
    // to 9 wanted, the order is 4, 3, 8, 9.
    while (m_first > first || (m_first + ShownCount() <= last)) {
        const bool before = m_first > first;
        const int index = before ? m_first - 1 : m_first + ShownCount();
        const Handle<RectTransform> cell = TakeCell();
        if (m_layouts != layout) {
            // The cell is in neither list yet, so it is hidden and put among the spares, or it
            // would stay on view with nothing keeping track of it.
            if (cell) {
                cell->Owner()->SetActive(false);
                m_spare.push_back(cell);
            }
            return;
        }
        // Without a cell the loop's condition would not change, and it would never end.
        if (!cell) {
            return;
        }
        if (before) {
            m_shown.insert(m_shown.begin(), cell);
            m_first = index;
        } else {
            m_shown.push_back(cell);
        }
        // The cell is already in m_shown, so CellOf finds it from within the refresh callback.
        Place(*cell, index);
        if (!Fill(cell, index, layout)) {
            return;
        }
    }
}

Handle<RectTransform> RecycledList::TakeCell() {
    Handle<RectTransform> cell;
    // Spares that were destroyed elsewhere are dropped on the way.
    while (!cell && !m_spare.empty()) {
        cell = m_spare.back();
        m_spare.pop_back();
    }
    if (!cell) {
        cell = m_create ? m_create() : nullptr;
        if (!cell) {
            if (!std::exchange(m_saidNoCell, true)) {
                Base::LogError("the list on \"{}\" asked for a cell, and its create callback gave none", Name());
            }
            return nullptr;
        }
        ++m_made;
        cell->GetTransform()->SetParent(m_content->GetTransform(), false);
        // Cells follow each other from the content's start edge, and keep their place across the list.
        Vector2 min = cell->AnchorMin();
        Vector2 max = cell->AnchorMax();
        const float edge = axis == ScrollAxis::Vertical ? 1.0f : 0.0f;
        // With both anchors on the start edge, the anchored position is an offset from that edge,
        // as Place expects.
        min[Axis()] = max[Axis()] = edge;
        cell->SetAnchors(min, max);
    }
    cell->Owner()->SetActive(true);
    return cell;
}

void RecycledList::GiveBack(Handle<RectTransform> cell) {
    if (!cell) {
        return;
    }
    // Hidden and among the spares before the callback runs, so that a layout started from there
    // can already reuse it.
    cell->Owner()->SetActive(false);
    m_spare.push_back(cell);
    if (m_return) {
        m_return(cell);
    }
}

void RecycledList::Place(RectTransform& cell, int index) const {
    const float along = static_cast<float>(index) * (m_cellLength + spacing);
    Vector2 position = cell.AnchoredPosition();
    // The offset runs to the cell's pivot, and y points up, hence the minus. For index 2 with
    // cells of 100, a spacing of 10 and a pivot of 0.5, y is -(220 + 50) = -270, and a horizontal
    // x is 270.
    if (axis == ScrollAxis::Vertical) {
        position.y = -(along + m_cellLength * (1.0f - cell.Pivot().y));
    } else {
        position.x = along + m_cellLength * cell.Pivot().x;
    }
    if (position != cell.AnchoredPosition()) {
        cell.SetAnchoredPosition(position);
    }
}

// False means that the refresh callback started a newer pass, and the caller must return without
// touching the cells again.
bool RecycledList::Fill(Handle<RectTransform> cell, int index, unsigned layout) {
    if (m_refresh) {
        m_refresh(cell, index);
    }
    return m_layouts == layout;
}

void RecycledList::StopGlide() {
    // The member is emptied before Kill, so a call back into here finds nothing left to stop.
    if (const std::shared_ptr<Tween> glide = std::exchange(m_glide, nullptr)) {
        glide->Kill();
    }
}

}  // namespace UI
