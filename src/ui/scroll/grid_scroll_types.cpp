/*
 * Declares the scrolling components to the script type registry: the fixed grid, the recycled list
 * and its set-up helper, the late-show group, and the paging views. `RegisterGridScrollTypes` is
 * the way in and calls one helper for each family. Each helper chains calls on a type builder,
 * where `Names` and `DocMember` describe the member declared just before them. Nothing here runs
 * the components; it fixes the names under which scripts see them, which members they may set and
 * which they can only read.
 */
#include "ui/scroll/grid_scroll_types.h"

#include "base/type_registry.h"
#include "engine/scene/scene_object.h"
#include "ui/scroll/init_scroll_loop.h"
#include "ui/scroll/late_set_active_group.h"
#include "ui/scroll/page_control.h"
#include "ui/scroll/paging_scroll_view.h"
#include "ui/scroll/recycled_list.h"
#include "ui/scroll/scroll_rect_looper.h"

namespace UI {
namespace {

/// Cell sizes are whole units; scripts pass vectors.
template <glm::ivec2 ScrollRectLooper::*member>
void AddWholeVector(Base::TypeBuilder<ScrollRectLooper>& looper, std::string_view name) {
    // The member is a template argument, so neither lambda has to capture anything. Scripts read a
    // float vector and write one that is rounded: (99.6, 40.2) is stored as (100, 40), where a
    // bare conversion to whole numbers would cut it to (99, 40).
    looper.Property(
        name, [](const ScrollRectLooper& self) { return Engine::Vector2(self.*member); },
        [](ScrollRectLooper& self, Engine::Vector2 value) { self.*member = glm::ivec2(glm::round(value)); });
}

void RegisterLooper(Base::TypeRegistry& types) {
    // The two enums are declared ahead of `ScrollRectLooper`, whose `direction` and `scrollType`
    // fields hold them.
    types
        .Enum<ScrollDirection>("ScrollDirection", {{"UpToDown", ScrollDirection::UpToDown},
                                                   {"DownToUp", ScrollDirection::DownToUp},
                                                   {"LeftToRight", ScrollDirection::LeftToRight},
                                                   {"RightToLeft", ScrollDirection::RightToLeft}})
        .Doc("The way a recycled grid is meant to scroll; a record for screens.");
    // The quoted strings are the names that scripts use. They are not tied to the C++ names, so a
    // change to one still compiles but breaks the scripts that use it.
    types.Enum<ScrollType>("ScrollType", {{"Horzontal", ScrollType::Horzontal}, {"Vertical", ScrollType::Vertical}})
        .Doc("Whether a recycled grid runs in rows down the screen or in columns across it.");
    types.Class<ScrollRectLooperView, Engine::Component>("ScrollRectLooperView")
        .Doc("Marks a cell of a recycled grid with its place in the grid.")
        .Field("onRefresh", &ScrollRectLooperView::onRefresh)
        .Field("index", &ScrollRectLooperView::index);
    // Kept in a variable, unlike the other builders, because `AddWholeVector` takes it by
    // reference to add two more properties after the chain.
    auto looper = types.Class<ScrollRectLooper, Engine::Component>("ScrollRectLooper")
                      .Doc("Fills a scroll rect's content with a fixed grid of cells cloned from a model, and sizes "
                           "the content to the active ones.");
    // `Field` lets scripts write the member, while `ReadOnly` takes a getter. The lambdas here
    // return by value, so a script that reads `scrollList` gets a copy of that member. The two
    // counts are read-only as well, so scripts can look at the grid's size but not set it here.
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
    // These two are `glm::ivec2` members and go through the rounding setter instead of `Field`, so
    // that scripts can work with the engine's own vector type.
    AddWholeVector<&ScrollRectLooper::cellSize>(looper, "cellSize");
    AddWholeVector<&ScrollRectLooper::spacing>(looper, "spacing");
}

void RegisterRecycledList(Base::TypeRegistry& types) {
    // The strings in `Names` follow the order of the method's parameters. The compiler cannot
    // check them against the C++ names, so a reordered parameter list in `Init` or `RefillCells`
    // needs the same change here. `DocMember` belongs to the member before it: a new member put
    // between a method and its text would take that text over. `Init` takes the callbacks that
    // make and fill the cells, so a script calls it before it asks for elements with
    // `RefillCells`.
    types.Class<RecycledList, Engine::Component>("UI.RecycledList")
        .Doc("A list of any length over the scroll rect on its object that keeps cells only for the elements in sight, "
             "and fills them through callbacks.")
        .Field("axis", &RecycledList::axis)
        .DocMember("Which way the elements follow each other; set it before Init.")
        .Field("spacing", &RecycledList::spacing)
        .ReadOnly("totalCount", &RecycledList::TotalCount)
        .ReadOnly("cellsMade", &RecycledList::CellsMade)
        .DocMember("The cells made so far, in sight or kept for later.")
        .ReadOnly("firstShown", &RecycledList::FirstShown)
        .DocMember("The element at the first cell in sight; -1 for none.")
        .ReadOnly("shownCount", &RecycledList::ShownCount)
        .Method("CellOf", &RecycledList::CellOf)
        .Names({"index"})
        .DocMember("The cell that shows the element, or nil.")
        .Method("Init", &RecycledList::Init)
        .Names({"content", "create", "refresh", "giveBack"})
        .DocMember("`create()` gives a new cell's Engine.RectTransform; `refresh(cell, index)` fills a cell with an "
                   "element, counted from 0; `giveBack(cell)` hears of a cell that is hidden and kept for later.")
        .Method("RefillCells", &RecycledList::RefillCells)
        .Names({"count", "resetPosition", "startItem"})
        .DocMember("Shows count elements and fills the cells in sight again; with resetPosition from startItem.")
        .Method("RefillCellsAnimated", &RecycledList::RefillCellsAnimated)
        .Names({"count", "resetPosition", "startItem"})
        .DocMember("As RefillCells, gliding to startItem in 0.3 s.")
        .Method("RemoveElement", &RecycledList::RemoveElement)
        .Names({"index"})
        .Method("ScrollToElement", &RecycledList::ScrollToElement)
        .Names({"index", "seconds", "done"})
        .DocMember("Glides until the element is at the start of the view; `done` runs on arrival.");
    // Requests are made by writing fields, not by calling methods. Each has a flag and the values
    // that go with it: `refill` with `fill_count` and `start_index`, `remove` with `remove_index`,
    // and `scroll` with `scroll_to` and `scroll_time`. As they are served in the next frame, a
    // script should set the values in the same frame as the flag. `m_loop` is read-only, so a
    // script can reach the list through it but not put another in its place.
    types.Class<InitScrollLoop, Engine::Component>("InitScrollLoop")
        .Doc("Sets up the UI.RecycledList on its object with cells cloned from a template and labelled with their "
             "index, and serves requests to refill, remove and scroll in the next frame.")
        .Field("cellTemplate", &InitScrollLoop::cellTemplate)
        .DocMember("Its root has an Engine.RectTransform, and its first child the Engine.Ui.Text of the label.")
        .Field("content", &InitScrollLoop::content)
        .Field("start_index", &InitScrollLoop::start_index)
        .Field("fill_count", &InitScrollLoop::fill_count)
        .Field("refill", &InitScrollLoop::refill)
        .DocMember("Set it to refill fill_count elements, gliding to start_index.")
        .Field("remove_index", &InitScrollLoop::remove_index)
        .Field("remove", &InitScrollLoop::remove)
        .DocMember("Set it to remove the element remove_index.")
        .Field("scroll_to", &InitScrollLoop::scroll_to)
        .Field("scroll_time", &InitScrollLoop::scroll_time)
        .Field("scroll", &InitScrollLoop::scroll)
        .DocMember("Set it to glide to scroll_to in scroll_time seconds.")
        .ReadOnly("m_loop", [](const InitScrollLoop& self) { return self.m_loop; });
}

void RegisterLateShow(Base::TypeRegistry& types) {
    // Indices count from 1 in this class but from 0 in `UI.RecycledList`, so a script that uses
    // both must shift by one: the element 0 of a list corresponds to `listIndex` 1 here. The
    // references to the scroll rect and its parts are read-only, since the group finds them
    // itself. `pending` gives just the number of entries in `needShowItemList`, converted from the
    // container's unsigned size to an int; the entries themselves stay out of reach of scripts.
    types.Class<LateSetActiveGroup, Engine::Component>("UI.LateSetActiveGroup")
        .Doc("Runs a script function for each item of a scrolling grid once, when the item first comes into view.")
        .ReadOnly("scrollRect", [](const LateSetActiveGroup& self) { return self.scrollRect; })
        .ReadOnly("contentTr", [](const LateSetActiveGroup& self) { return self.contentTr; })
        .ReadOnly("viewportTr", [](const LateSetActiveGroup& self) { return self.viewportTr; })
        .ReadOnly("gridLayoutGroup", [](const LateSetActiveGroup& self) { return self.gridLayoutGroup; })
        .DocMember("The scroll rect's content, its view and the content's grid, found when the group was added.")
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
    // `SetCurrentPage` exists here and on `PagingScrollViewController`. This one belongs to the
    // row of dots; the other moves the pages, and its `pageControl` field links the two.
    types.Class<PageControl, Engine::Component>("PageControl")
        .Doc("A row of indicator dots, a toggle for each page, copied from a template.")
        .Field("indicatorBase", &PageControl::indicatorBase)
        .ReadOnly("indicators", [](const PageControl& self) { return self.indicators; })
        .Method("SetNumberOfPages", &PageControl::SetNumberOfPages)
        .Names({"number"})
        .Method("SetCurrentPage", &PageControl::SetCurrentPage)
        .Names({"index"});
    // Declared before `PagingScrollViewController`, which names it as its base; keep the base
    // first. The getter takes a non-const object, as the one for `CachedScrollRect` does below, so
    // reading either property is allowed to change the component.
    types.Class<ViewController, Engine::Component>("ViewController")
        .Doc("What the views of a screen share: their own rectangle.")
        .ReadOnly("CachedRectTransform", [](ViewController& self) { return self.CachedRectTransform(); });
    // `onScroll` is declared with `Event` rather than `Field`, which sets it apart from the plain
    // values around it. `prevPageIndex` and `currentViewRect` are read-only, so a script changes
    // the page through `SetCurrentPage`, which also clamps and reports it, and not by writing the
    // index.
    types.Class<PagingScrollViewController, ViewController>("PagingScrollViewController")
        .Doc("A scroll view over a grid of pages that snaps to whole pages, enlarges the current one and reports it.")
        .Field("animationDuration", &PagingScrollViewController::animationDuration)
        .Field("inScale", &PagingScrollViewController::inScale)
        .Field("pageControl", &PagingScrollViewController::pageControl)
        .ReadOnly("prevPageIndex", [](const PagingScrollViewController& self) { return self.prevPageIndex; })
        .ReadOnly("currentViewRect", [](const PagingScrollViewController& self) { return self.currentViewRect; })
        .DocMember("The rectangle that the pages were last centred in.")
        .ReadOnly("CachedScrollRect", [](PagingScrollViewController& self) { return self.CachedScrollRect(); })
        .Event("onScroll", &PagingScrollViewController::onScroll)
        .Method("SetCurrentPage", &PagingScrollViewController::SetCurrentPage)
        .Names({"pageIndex"})
        .DocMember("Jumps to the page, clamped to those there are, and reports it.");
}

}  // namespace

// The helpers are local to this file, so a new one takes effect only when it is called from here.
void RegisterGridScrollTypes(Base::TypeRegistry& types) {
    RegisterLooper(types);
    RegisterRecycledList(types);
    RegisterLateShow(types);
    RegisterPaging(types);
}

}  // namespace UI
