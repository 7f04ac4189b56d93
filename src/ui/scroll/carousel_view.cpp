/*
 * Shows a list of any length with a small pool of item objects that are placed anew as the scroll
 * position changes. The position comes from the snap scroller, whose two delegates lead through
 * `OnScrollerMoved` and `OnSelectionChanged` to `UpdatePosition`; that finds the first slot in
 * sight, grows the pool if it is too short and hands over to `UpdateItems`. A pick runs the other
 * way, from the item through `OnItemSelected` to the scroller, and the selection follows once the
 * scroller reports it. Script callbacks run in the middle of a layout and may start another, which
 * `m_layouts` detects.
 */
#include "ui/scroll/carousel_view.h"

#include <climits>
#include <cmath>

#include "base/log.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "ui/scroll/scroll_maths.h"
#include "ui/scroll/snap_scroller.h"

namespace TavrelTools {
namespace {

using Engine::Handle;
using UI::CircularIndex;

constexpr float kScrollSeconds = 0.3f;
/// The pool fills the view at `mItemInterval` apart: an interval that would take more items than this is surely wrong,
/// and would stall the game while it copies them.
constexpr float kMostItems = 1000.0f;

}  // namespace

bool CarouselItem::mIsVisible() const {
    return Owner()->IsActiveSelf();
}

// No entry has the index -1, so the first layout that shows the item also fills it.
void CarouselItem::Initialize() {
    mDataIndex = -1;
    mIsSelected = false;
}

void CarouselItem::SetVisible(bool visible) {
    // Asks the virtual `mIsVisible`, so a subclass that overrides it also decides when the object
    // is switched.
    if (mIsVisible() != visible) {
        Owner()->SetActive(visible);
    }
}

void CarouselItem::OnSelected() {
    if (OnSelectedCallBack) {
        OnSelectedCallBack(mDataIndex);
    }
}

void CarouselView::SetDataCount(int count) {
    mDataCount = count;
    // Without a scroller the count is still kept, and the items can be laid out though not
    // scrolled.
    if (UI::SnapScroller* scroller = Scroller()) {
        scroller->loop = mLoop;
        scroller->SetTotalCount(count);
    }
}

void CarouselView::SetItemCallback(UpdateItemCallback func, IndexCallback clickFunc, IndexCallback selectChangedFunc) {
    onUpdateItemCallback = std::move(func);
    onItemClickCallback = std::move(clickFunc);
    onSelectChangeCallback = std::move(selectChangedFunc);
}

void CarouselView::RefreshList(int count, int index, bool isRefreshData, bool isTween) {
    mCurrentPosition = 0.0f;
    // Goes back to 0 without telling `onSelectChangeCallback`; that hears only of a different
    // index that the scroller reports later.
    mSelectedIndex = 0;
    SetDataCount(count);
    // On a fresh view this layout makes the pool, which is still empty until then and is indexed
    // below.
    UpdatePosition(0.0f, true, isRefreshData);
    // By the pool's slot, whatever index that item shows.
    if (index > 0 && static_cast<std::size_t>(index) < mItemList.size()) {
        // Acts like a click on that item. With the default placing, 10 entries and a new pool of
        // 6, `index` 2 finds an item showing entry 2, and the click callback gets 2. The item for
        // `index` 3 would stand at 1.1, out of sight, so it still holds -1 and `OnItemSelected`
        // drops it.
        if (const Handle<CarouselItem> item = mItemList[static_cast<std::size_t>(index)]) {
            item->OnSelected();
        }
    }
    // Comes after the pick above, which may have started a glide of its own, so that `index` is
    // the last target the scroller is given.
    if (UI::SnapScroller* scroller = Scroller()) {
        if (isTween) {
            scroller->ScrollTo(index, kScrollSeconds, Engine::Ease::OutCubic);
        } else {
            scroller->JumpTo(index);
        }
    }
}

void CarouselView::OnCreate() {
    mSelectedIndex = 0;
    // A scroller added after the view is found when the view is first used; only then is its absence an error.
    if (Owner()->GetComponent<UI::SnapScroller>()) {
        static_cast<void>(Scroller());
    }
}

void CarouselView::OnDestroy() {
    onUpdateItemCallback = nullptr;
    onItemClickCallback = nullptr;
    onSelectChangeCallback = nullptr;
}

// Looks for the scroller again on each call until one is found, but logs its absence once:
// `std::exchange` sets the flag and returns what it was before.
UI::SnapScroller* CarouselView::Scroller() {
    if (!mScrollView) {
        mScrollView = Owner()->GetComponent<UI::SnapScroller>();
        if (!mScrollView) {
            if (!std::exchange(m_saidNoScroller, true)) {
                Base::LogError("CarouselView on '{}' has no UI.SnapScroller on its object, and cannot scroll", Name());
            }
            return nullptr;
        }
        mScrollView->onPositionChanged = {this, &CarouselView::OnScrollerMoved};
        mScrollView->onSelectionChanged = {this, &CarouselView::OnSelectionChanged};
    }
    return mScrollView.Get();
}

void CarouselView::UpdatePosition(float position, bool forceRefresh, bool isRefreshData) {
    mCurrentPosition = position;
    // `p` is the fractional index at the start of the view. At position 0 with the defaults it is
    // 0 - 0.5 / 0.2 = -2.5, so the first slot is -2, standing at 0.5 * 0.2 = 0.1, and entry 0
    // comes to 0.1 + 2 * 0.2 = 0.5, the scroll offset.
    const float p = position - mScrollOffset / mItemInterval;
    const float first = std::ceil(p);
    const float firstPosition = (first - p) * mItemInterval;
    // The negated comparison also catches NaN. An infinite offset or interval shows up in
    // `firstPosition`, and the last test keeps the pool size computed in `GrowPool` bounded.
    if (!(mItemInterval > 0.0f) || !std::isfinite(firstPosition) || 1.0f / mItemInterval > kMostItems) {
        if (!std::exchange(m_saidBadPlacing, true)) {
            Base::LogError("CarouselView on '{}' cannot place its items: mItemInterval must be above 0, finite and at "
                           "least 1/{} of the view, not {}, and mScrollOffset a finite number, not {}",
                           Name(), kMostItems, mItemInterval, mScrollOffset);
        }
        for (const Handle<CarouselItem>& item : mItemList) {
            if (item) {
                item->SetVisible(false);
            }
        }
        return;
    }
    if (firstPosition + mItemInterval * static_cast<float>(mItemList.size()) < 1.0f) {
        GrowPool(firstPosition);
    }
    UpdateItems(firstPosition, UI::SaturatedInt(first), forceRefresh, isRefreshData);
}

void CarouselView::GrowPool(float firstPosition) {
    // The extra item is for the far edge, which counts as in sight: from 0 at 0.2 apart, 1 / 0.2 =
    // 5 steps have 6 items, at 0 to 1.0. From 0.1 it is ceil(4.5) + 1 = 6 as well.
    const int needed = UI::CeilToInt((1.0f - firstPosition) / mItemInterval) + 1;
    if (!mItemTemplate) {
        if (!std::exchange(m_saidNoTemplate, true)) {
            Base::LogError("CarouselView on '{}' has no mItemTemplate to make its items of", Name());
        }
        return;
    }
    // The refused template is remembered, so the error comes once for it and again if another
    // unfit one takes its place.
    if (!mItemTemplate->GetComponent<CarouselItem>()) {
        // Every clone would be thrown away again.
        if (std::exchange(m_refusedTemplate, mItemTemplate) != mItemTemplate) {
            Base::LogError("item class need Inheritance 'CarouselItem' class: the template '{}' of CarouselView '{}' "
                           "has none",
                           mItemTemplate->Name(), Name());
        }
        return;
    }
    // Counts attempts, not items gained, so the loop ends even where `AddItem` throws its copy
    // away.
    for (auto count = static_cast<int>(mItemList.size()); count < needed; ++count) {
        AddItem();
    }
}

void CarouselView::AddItem() {
    const Handle<Engine::Transform> parent = mItemParent ? mItemParent : GetTransform();
    const Handle<Engine::SceneObject> copy = Engine::Clone(*mItemTemplate, parent);
    const Handle<CarouselItem> item = copy->GetComponent<CarouselItem>();
    if (!item) {
        Base::LogError("item class need Inheritance 'CarouselItem' class: a copy of '{}' has lost it",
                       mItemTemplate->Name());
        Engine::DestroyNow(copy);
        return;
    }
    // Hidden and without an index until `UpdateItems` gives it a slot.
    item->Initialize();
    item->SetVisible(false);
    item->OnSelectedCallBack = {this, &CarouselView::OnItemSelected};
    mItemList.push_back(item);
}

void CarouselView::UpdateItems(float firstPosition, int firstIndex, bool forceRefresh, bool isRefreshData) {
    // `ShowIndex` can re-enter this method through the script's callback; a counter that has moved
    // on shows that a newer layout ran.
    const unsigned layout = ++m_layouts;
    const auto n = static_cast<int>(mItemList.size());
    for (int i = 0; i < n; ++i) {
        // In 64 bits: the first index may stand at the end of the range.
        const long long slot = static_cast<long long>(firstIndex) + i;
        // The slot picks the pool item by remainder, so an entry keeps its item while it stays in
        // sight and need not be refilled. In a pool of 6, slot 3 uses item 3 whether it is sixth
        // in the view or, one step later, fifth.
        const Handle<CarouselItem> item =
            mItemList[static_cast<std::size_t>(CircularIndex(static_cast<int>(slot % n), n))];
        if (!item) {
            continue;
        }
        int d = static_cast<int>(std::clamp<long long>(slot, INT_MIN, INT_MAX));
        if (mLoop) {
            // `std::max` keeps the remainder from dividing by zero when the list is empty.
            d = CircularIndex(static_cast<int>(slot % std::max(mDataCount, 1)), mDataCount);
        } else if (d < 0) {
            item->SetVisible(false);
            continue;
        }
        const float pos = firstPosition + mItemInterval * static_cast<float>(i);
        if (pos < 0.0f || pos > 1.0f || d >= mDataCount) {
            item->SetVisible(false);
            continue;
        }
        // An item that comes back into sight with its old index gets its selected state again, but
        // not its data.
        if (forceRefresh || d != item->mDataIndex || !item->mIsVisible()) {
            item->SetVisible(true);
            if (isRefreshData || d != item->mDataIndex) {
                ShowIndex(*item, d);
                // The callback has refreshed or cleared the list, and that layout stands.
                if (m_layouts != layout) {
                    return;
                }
            }
            // In a short looping list one entry can take two slots. With 5 entries and 6 items
            // from slot -2, the indices are 3, 4, 0, 1, 2, 3; n / 2 - 2 = 1 bars the first item,
            // so entry 3 is marked only at the far end.
            const bool selected = d == mSelectedIndex && (mDataCount > n || i >= n / 2 - 2);
            item->mIsSelected = selected;
            item->RefreshDataSelectedState(selected);
        }
        // Runs for unchanged items too, since they move with each scroll step.
        item->UpdatePosition(pos);
        if (layer_curve) {
            const float order = layer_curve->Evaluate(pos) * static_cast<float>(n);
            item->GetTransform()->SetSiblingIndex(std::max(UI::SaturatedInt(order), 0));
        }
    }
}

void CarouselView::ShowIndex(CarouselItem& item, int index) {
    // Set before the callbacks, so that a layout started from one of them already finds the item's
    // new index.
    item.mDataIndex = index;
    item.RefreshData(index);
    if (onUpdateItemCallback) {
        onUpdateItemCallback(item.GetTransform(), index);
    }
}

void CarouselView::OnItemSelected(int index) {
    // Drops the -1 of an unfilled item, an index left from a longer list, and a pick of the entry
    // already selected.
    if (index < 0 || index >= mDataCount || index == mSelectedIndex) {
        return;
    }
    ScrollTo(index);
    if (onItemClickCallback) {
        onItemClickCallback(index);
    }
}

void CarouselView::OnSelectionChanged(int index) {
    if (index == mSelectedIndex) {
        return;
    }
    mSelectedIndex = index;
    if (onSelectChangeCallback) {
        onSelectChangeCallback(index);
    }
    // Forces the selected state onto the items in sight without refilling them. It reads
    // `mCurrentPosition` after the callback, which may have refreshed the list and moved it.
    UpdatePosition(mCurrentPosition, true, false);
}

void CarouselView::ScrollTo(int index) {
    if (UI::SnapScroller* scroller = Scroller()) {
        scroller->ScrollTo(index, kScrollSeconds, Engine::Ease::OutCubic);
    }
}

}  // namespace TavrelTools
