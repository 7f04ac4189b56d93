#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace UI {

/// One pending piece of work for an item of the grid: `listIndex` counts from 1.
struct LateSetActiveConfig {
    int listIndex = 0;
    Base::Action<> callback;
};

/// The rows of a vertical grid that a viewport shows, scrolled `contentY` down, and one row more: as list indices
/// that count from 1, both ends included. Empty (`start` above `end`) for rows of no height.
struct VisibleItems {
    int start = 0;
    int end = 0;
};
[[nodiscard]] VisibleItems VisibleGridItems(float contentY, float viewportHeight, const Engine::Ui::GridLayout& grid);

/// Puts off work on the items of a long scrolling grid until they come into view. Each registration is run once,
/// and dropped, in the first scroll change (or `ManualRefresh`) that finds its item in the visible rows or in the one
/// below them.
///
/// It sits on an object inside a scroll rect whose content has a `GridLayout` with a fixed count of columns, found
/// when it is created.
class LateSetActiveGroup final : public Engine::Component {
public:
    Engine::Handle<Engine::Ui::ScrollRect> scrollRect;
    std::vector<LateSetActiveConfig> needShowItemList;
    Engine::Handle<Engine::RectTransform> contentTr;
    Engine::Handle<Engine::RectTransform> viewportTr;
    Engine::Handle<Engine::Ui::GridLayout> gridLayoutGroup;

    /// Duplicates are kept, and each runs.
    void RegisterLateShow(int listIndex, Base::Action<> callback);
    void ManualRefresh() { OnScrollMove({}); }
    /// Drops every registration without running it.
    void Clear() { needShowItemList.clear(); }
    /// The visibility pass: the newest registrations in range run first. The position is not read.
    void OnScrollMove(Engine::Vector2 position);
    /// Does nothing.
    void SetActiveWhenInViewport() {}

private:
    void OnCreate() override;
    void OnDestroy() override;

    Base::Action<Engine::Vector2> m_listener;
};

}  // namespace UI
