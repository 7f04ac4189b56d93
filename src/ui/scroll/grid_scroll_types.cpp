#include "ui/scroll/grid_scroll_types.h"

#include "base/type_registry.h"
#include "engine/scene/scene_object.h"
#include "ui/scroll/late_set_active_group.h"
#include "ui/scroll/page_control.h"
#include "ui/scroll/paging_scroll_view.h"
#include "ui/scroll/scroll_rect_looper.h"

namespace UI {
namespace {

/// Cell sizes are whole units; scripts pass vectors.
template <glm::ivec2 ScrollRectLooper::*member>
void AddWholeVector(Base::TypeBuilder<ScrollRectLooper>& looper, std::string_view name) {
    looper.Property(
        name, [](const ScrollRectLooper& self) { return Engine::Vector2(self.*member); },
        [](ScrollRectLooper& self, Engine::Vector2 value) { self.*member = glm::ivec2(glm::round(value)); });
}

void RegisterLooper(Base::TypeRegistry& types) {
    types
        .Enum<ScrollDirection>("ScrollDirection", {{"UpToDown", ScrollDirection::UpToDown},
                                                   {"DownToUp", ScrollDirection::DownToUp},
                                                   {"LeftToRight", ScrollDirection::LeftToRight},
                                                   {"RightToLeft", ScrollDirection::RightToLeft}})
        .Doc("The way a recycled grid is meant to scroll; a record for screens.");
    types.Enum<ScrollType>("ScrollType", {{"Horzontal", ScrollType::Horzontal}, {"Vertical", ScrollType::Vertical}})
        .Doc("Whether a recycled grid runs in rows down the screen or in columns across it.");
    types.Class<ScrollRectLooperView, Engine::Component>("ScrollRectLooperView")
        .Doc("Marks a cell of a recycled grid with its place in the grid.")
        .Field("onRefresh", &ScrollRectLooperView::onRefresh)
        .Field("index", &ScrollRectLooperView::index);
    auto looper = types.Class<ScrollRectLooper, Engine::Component>("ScrollRectLooper")
                      .Doc("Fills a scroll rect's content with a fixed grid of cells cloned from a model, and sizes "
                           "the content to the active ones.");
    looper.Field("model", &ScrollRectLooper::model)
        .Field("scrollrect", &ScrollRectLooper::scrollrect)
        .Field("direction", &ScrollRectLooper::direction)
        .Field("scrollType", &ScrollRectLooper::scrollType)
        .Field("left", &ScrollRectLooper::left)
        .Field("right", &ScrollRectLooper::right)
        .Field("top", &ScrollRectLooper::top)
        .Field("bottom", &ScrollRectLooper::bottom)
        .ReadOnly("horizontalCount", [](const ScrollRectLooper& self) { return self.horizontalCount; })
        .ReadOnly("verticalCount", [](const ScrollRectLooper& self) { return self.verticalCount; })
        .ReadOnly("scrollList", [](const ScrollRectLooper& self) { return self.scrollList; })
        .Method("UpdatePosition", &ScrollRectLooper::UpdatePosition)
        .DocMember("Puts each cell of a vertical grid in its place.");
    AddWholeVector<&ScrollRectLooper::cellSize>(looper, "cellSize");
    AddWholeVector<&ScrollRectLooper::spacing>(looper, "spacing");
}

void RegisterLateShow(Base::TypeRegistry& types) {
    types.Class<LateSetActiveGroup, Engine::Component>("UI.LateSetActiveGroup")
        .Doc("Runs a script function for each item of a scrolling grid once, when the item first comes into view.")
        .ReadOnly("scrollRect", [](const LateSetActiveGroup& self) { return self.scrollRect; })
        .ReadOnly("pending",
                  [](const LateSetActiveGroup& self) { return static_cast<int>(self.needShowItemList.size()); })
        .Method("RegisterLateShow", &LateSetActiveGroup::RegisterLateShow)
        .Names({"listIndex", "callback"})
        .DocMember("The function runs with no arguments once the item at this index, counted from 1, is in view.")
        .Method("ManualRefresh", &LateSetActiveGroup::ManualRefresh)
        .Method("Clear", &LateSetActiveGroup::Clear)
        .Method("OnScrollMove", &LateSetActiveGroup::OnScrollMove)
        .Names({"pos"})
        .Method("SetActiveWhenInViewport", &LateSetActiveGroup::SetActiveWhenInViewport);
}

void RegisterPaging(Base::TypeRegistry& types) {
    types.Class<PageControl, Engine::Component>("PageControl")
        .Doc("A row of indicator dots, a toggle for each page, copied from a template.")
        .Field("indicatorBase", &PageControl::indicatorBase)
        .ReadOnly("indicators", [](const PageControl& self) { return self.indicators; })
        .Method("SetNumberOfPages", &PageControl::SetNumberOfPages)
        .Names({"number"})
        .Method("SetCurrentPage", &PageControl::SetCurrentPage)
        .Names({"index"});
    types.Class<ViewController, Engine::Component>("ViewController")
        .Doc("What the views of a screen share: their own rectangle.")
        .ReadOnly("CachedRectTransform", [](ViewController& self) { return self.CachedRectTransform(); });
    types.Class<PagingScrollViewController, ViewController>("PagingScrollViewController")
        .Doc("A scroll view over a grid of pages that snaps to whole pages, enlarges the current one and reports it.")
        .Field("animationDuration", &PagingScrollViewController::animationDuration)
        .Field("inScale", &PagingScrollViewController::inScale)
        .Field("pageControl", &PagingScrollViewController::pageControl)
        .ReadOnly("prevPageIndex", [](const PagingScrollViewController& self) { return self.prevPageIndex; })
        .ReadOnly("CachedScrollRect", [](PagingScrollViewController& self) { return self.CachedScrollRect(); })
        .Event("onScroll", &PagingScrollViewController::onScroll)
        .Method("SetCurrentPage", &PagingScrollViewController::SetCurrentPage)
        .Names({"pageIndex"})
        .DocMember("Jumps to the page, clamped to those there are, and reports it.");
}

}  // namespace

void RegisterGridScrollTypes(Base::TypeRegistry& types) {
    RegisterLooper(types);
    RegisterLateShow(types);
    RegisterPaging(types);
}

}  // namespace UI
