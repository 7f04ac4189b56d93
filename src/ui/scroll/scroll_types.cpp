/*
 * Describes the scroll classes to the type registry under the names that scripts use. Each type
 * has one chain of calls, in which Doc speaks of the type, and DocMember and Names of the member
 * declared just before them, so moving a line can attach it to another member. RegisterScrollTypes
 * runs the two helpers and then the grid types' own registration. The quoted names are independent
 * of the C++ ones: renaming a C++ member changes only the pointer here, while changing a string
 * changes what scripts must write.
 */
#include "ui/scroll/scroll_types.h"

#include "base/type_registry.h"
#include "engine/animation/animation_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "ui/scroll/carousel_view.h"
#include "ui/scroll/grid_scroll_types.h"
#include "ui/scroll/lua_carousel_item.h"
#include "ui/scroll/snap_scroller.h"

namespace UI {
namespace {

// Scripts get different grades of access here. Settings such as `loop` and `itemSize` are bound to
// the members themselves, so writing one moves nothing until the scroller next uses it. `position`
// and `selection` can only be read; a script moves the list with ScrollTo or JumpTo, which report
// to the two callbacks.
void RegisterSnapScroller(Base::TypeRegistry& types) {
    // Declared ahead of the class whose `axis` field has this type. A value added to ScrollAxis
    // has no name for scripts until it is listed here.
    types
        .Enum<ScrollAxis>("UI.ScrollAxis", {{"Horizontal", ScrollAxis::Horizontal}, {"Vertical", ScrollAxis::Vertical}})
        .Doc("Which way a scroller follows the finger.");
    // `totalCount` needs its setter: SetTotalCount turns a negative count into 0 and runs MoveTo,
    // so cutting a list without `loop` from 10 items to 5 while item 9 is selected reports item 4.
    // The parameter names follow the order of the C++ signature. ScrollTo throws for seconds that
    // are negative or not a number.
    types.Class<SnapScroller, Engine::Component>("UI.SnapScroller")
        .Doc(
            "Scrolls evenly spaced items by drag, coasts, and comes to rest on an item; reports its position in items.")
        .Field("axis", &SnapScroller::axis)
        .Field("loop", &SnapScroller::loop)
        .DocMember("The position runs on past both ends, and the selection wraps round.")
        .Field("itemSize", &SnapScroller::itemSize)
        .DocMember("How far a finger moves one item, in the units of the object's rectangle.")
        .Field("decelerationRate", &SnapScroller::decelerationRate)
        .DocMember("The share of its speed that the coasting keeps after one second.")
        .Field("snapSpeed", &SnapScroller::snapSpeed)
        .DocMember("Items a second below which the coasting ends and it glides to the nearest item.")
        .Field("snapSeconds", &SnapScroller::snapSeconds)
        .Field("totalCount", &SnapScroller::TotalCount, &SnapScroller::SetTotalCount)
        .ReadOnly("position", &SnapScroller::Position)
        .ReadOnly("selection", &SnapScroller::Selection)
        .Property("onPositionChanged", &SnapScroller::onPositionChanged)
        .Property("onSelectionChanged", &SnapScroller::onSelectionChanged)
        .Method("ScrollTo", &SnapScroller::ScrollTo)
        .Names({"index", "seconds", "ease", "done"})
        .DocMember("Glides to the item; with loop the shorter way round. `done` runs on arrival.")
        .Method("JumpTo", &SnapScroller::JumpTo)
        .Names({"index"})
        .Method("StopMotion", &SnapScroller::StopMotion);
}

// Declares the base item first, then the item derived from it, then the view that pools items.
void RegisterCarousel(Base::TypeRegistry& types) {
    using TavrelTools::CarouselItem;
    using TavrelTools::CarouselView;
    types.Class<CarouselItem, Engine::Component>("TavrelTools.CarouselItem")
        .Doc("One item object of a carousel view; the base of the kinds of item.")
        .ReadOnly("mIsVisible", &CarouselItem::mIsVisible)
        .Property("mDataIndex", &CarouselItem::mDataIndex)
        .Property("mIsSelected", &CarouselItem::mIsSelected)
        .Property("mCurrentPosition", &CarouselItem::mCurrentPosition)
        .Method("Initialize", &CarouselItem::Initialize)
        .Method("SetVisible", &CarouselItem::SetVisible)
        .Names({"visible"})
        .Method("OnSelected", &CarouselItem::OnSelected)
        .DocMember("Picks the item's entry, as a click on it does.")
        .Method("RefreshData", &CarouselItem::RefreshData)
        .Names({"index"})
        .Method("RefreshDataSelectedState", &CarouselItem::RefreshDataSelectedState)
        .Names({"isSelected"})
        .Method("UpdatePosition", &CarouselItem::UpdatePosition)
        .Names({"position"});
    // The second template argument is the base, so only what LuaCarouselItem adds is listed.
    // `Scroll` is static: it belongs to the class, while `mAnimator` and `curve` belong to each
    // item.
    types.Class<LuaCarouselItem, CarouselItem>("LuaCarouselItem")
        .Doc("The carousel item that scripts fill; its animator's state \"scroll\", held at the item's position, "
             "places it.")
        .Field("mAnimator", &LuaCarouselItem::mAnimator)
        .Field("curve", &LuaCarouselItem::curve)
        .Field("siblingIndex", &LuaCarouselItem::siblingIndex)
        .StaticProperty("Scroll", &LuaCarouselItem::Scroll)
        .Method("OnPointerClick", &LuaCarouselItem::OnPointerClick);
    // `DataCount` has a getter and a setter, so a script's assignment runs SetDataCount, whereas
    // fields such as `mItemInterval` are bound directly. The names given for SetItemCallback and
    // RefreshList must stay in step with the C++ parameters: RefreshList takes the count before
    // the index.
    types.Class<CarouselView, Engine::Component>("TavrelTools.CarouselView")
        .Doc("A list of a few pooled items that place themselves along the view as a UI.SnapScroller moves; scripts "
             "fill them through callbacks.")
        .Field("mItemInterval", &CarouselView::mItemInterval)
        .DocMember("The distance between neighbouring items, in view lengths; at least 1/1000.")
        .Field("mScrollOffset", &CarouselView::mScrollOffset)
        .DocMember("Where along the view, from 0 to 1, the item at the scroll position stands.")
        .Field("mLoop", &CarouselView::mLoop)
        .Field("mItemParent", &CarouselView::mItemParent)
        .Field("mItemTemplate", &CarouselView::mItemTemplate)
        .DocMember("The template of one item; its root carries a TavrelTools.CarouselItem.")
        .Field("layer_curve", &CarouselView::layer_curve)
        .DocMember("Maps an item's position to its draw order, as a fraction of the pool's size.")
        .Property("DataCount", &CarouselView::DataCount, &CarouselView::SetDataCount)
        .ReadOnly("mItemList", &CarouselView::Items)
        .ReadOnly("mCurrentPosition", &CarouselView::CurrentPosition)
        .ReadOnly("mSelectedIndex", &CarouselView::SelectedIndex)
        .Method("SetItemCallback", &CarouselView::SetItemCallback)
        .Names({"func", "clickFunc", "selectChangedFunc"})
        .DocMember("`func` (transform, index) fills an item shown at a new index; `clickFunc` (index) hears a click "
                   "on an item; `selectChangedFunc` (index) the scroller's new selection.")
        .Method("RefreshList", &CarouselView::RefreshList)
        .Names({"count", "index", "isRefreshData", "isTween"})
        .DocMember("Starts afresh with count entries and goes to index, gliding with isTween.");
}

}  // namespace

// The two helpers above are in an unnamed namespace, so other sources reach them only through this
// function. The grid types bring a registration function of their own.
void RegisterScrollTypes(Base::TypeRegistry& types) {
    RegisterSnapScroller(types);
    RegisterCarousel(types);
    RegisterGridScrollTypes(types);
}

}  // namespace UI
