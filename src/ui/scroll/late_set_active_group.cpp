#include "ui/scroll/late_set_active_group.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/log.h"
#include "engine/scene/scene_object.h"

using namespace Engine;

namespace UI {
namespace {

/// A row number from a float that may be out of range, as for a viewport of no known height.
int Row(float value) {
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, -1e8f, 1e8f)) : 0;
}

/// `perRow` items for each row up to `row`, held within the integers' range.
int Items(int perRow, int row) {
    const std::int64_t items = static_cast<std::int64_t>(perRow) * row;
    return static_cast<int>(
        std::clamp<std::int64_t>(items, std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::max() - 1));
}

}  // namespace

VisibleItems VisibleGridItems(float contentY, float viewportHeight, const Ui::GridLayout& grid) {
    const float cell = grid.CellSize().y;
    const float spacing = grid.Spacing().y;
    const auto top = static_cast<float>(grid.GetPadding().top);
    const int perRow = grid.ConstraintCount();
    const float step = spacing + cell;
    // Rows of no height have no place in the view: nothing is in range.
    if (!(step > 0.0f)) {
        return {1, 0};
    }
    const int first = Row(std::floor((contentY - top - spacing) / step));
    const int last = Row(std::floor((contentY + viewportHeight - top + spacing) / step));
    return {Items(perRow, first) + 1, Items(perRow, last + 2)};
}

void LateSetActiveGroup::RegisterLateShow(int listIndex, Base::Action<> callback) {
    needShowItemList.push_back({listIndex, std::move(callback)});
}

void LateSetActiveGroup::OnScrollMove(Vector2 /*position*/) {
    if (!contentTr || !viewportTr || !gridLayoutGroup) {
        return;
    }
    const VisibleItems visible =
        VisibleGridItems(contentTr->AnchoredPosition().y, viewportTr->Size().y, *gridLayoutGroup);
    // Each registration leaves the list before its function runs, so a function that registers, clears or refreshes
    // meets a list that is already up to date.
    for (std::size_t i = needShowItemList.size(); i-- > 0;) {
        if (i >= needShowItemList.size()) {
            continue;
        }
        const int index = needShowItemList[i].listIndex;
        if (index < visible.start || index > visible.end) {
            continue;
        }
        const Base::Action<> callback = std::move(needShowItemList[i].callback);
        needShowItemList.erase(needShowItemList.begin() + static_cast<std::ptrdiff_t>(i));
        if (callback) {
            Base::Guarded([&] { callback(); });
        }
    }
}

void LateSetActiveGroup::OnCreate() {
    scrollRect = Owner()->GetComponent<Ui::ScrollRect>(SceneObject::Search::AllParents);
    if (!scrollRect) {
        Base::LogError("\"{}\" shows its items late only inside a scroll rect, and none is above it", Name());
        return;
    }
    contentTr = scrollRect->content;
    viewportTr = Handle<RectTransform>(&scrollRect->ViewRect());
    gridLayoutGroup = contentTr ? contentTr->Owner()->GetComponent<Ui::GridLayout>() : nullptr;
    if (!gridLayoutGroup) {
        Base::LogError("the content of the scroll rect above \"{}\" has no grid layout", Name());
    }
    m_listener = {this, &LateSetActiveGroup::OnScrollMove};
    scrollRect->onValueChanged += m_listener;
}

void LateSetActiveGroup::OnDestroy() {
    if (scrollRect) {
        scrollRect->onValueChanged -= m_listener;
    }
}

}  // namespace UI
