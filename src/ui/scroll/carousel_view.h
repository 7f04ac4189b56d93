#pragma once

#include <optional>
#include <vector>

#include "base/delegate.h"
#include "engine/maths/curve.h"
#include "engine/scene/component.h"

namespace Engine {
class SceneObject;
}

namespace UI {
class SnapScroller;
}

/// A list whose items place themselves: the view keeps a few item objects, maps the scroll position to the data
/// indices that are in sight, and tells each item shown its index, whether it is the selected one, and where it stands
/// along the view, from 0 to 1. A script fills the items through its callbacks. Main thread.
namespace TavrelTools {

/// One item object of a carousel. A subclass shows the data and places itself.
class CarouselItem : public Engine::Component {
public:
    /// Its object is active by itself.
    [[nodiscard]] virtual bool mIsVisible() const;
    virtual void Initialize();
    virtual void SetVisible(bool visible);
    /// Tells the view that this item's entry was picked.
    virtual void OnSelected();

    virtual void RefreshData(int index) = 0;
    virtual void RefreshDataSelectedState(bool isSelected) = 0;
    /// `position` runs from 0 at the start of the view to 1 at its end. Keeps it in `mCurrentPosition`.
    virtual void UpdatePosition(float position) = 0;

    /// Set by the view, and called with `mDataIndex`.
    Base::Action<int> OnSelectedCallBack;
    /// -1 for none.
    int mDataIndex = -1;
    bool mIsSelected = false;
    float mCurrentPosition = 0.0f;

protected:
    /// Takes its place again.
    void OnEnable() override { UpdatePosition(mCurrentPosition); }
};

/// Drives its items from a `UI::SnapScroller` on the same object, which must be there when the view is first used.
/// Setting the data count gives the scroller the count, and `mLoop` as its `loop`.
///
/// The item pool grows to fill the view and never shrinks; its objects stay below `mItemParent` when the view goes.
class CarouselView final : public Engine::Component {
public:
    using UpdateItemCallback = Base::Action<Engine::Handle<Engine::Transform>, int>;
    using IndexCallback = Base::Action<int>;

    [[nodiscard]] int DataCount() const noexcept { return mDataCount; }
    void SetDataCount(int count);
    /// Any may be empty. `func` gets an item's transform and its new index, `clickFunc` the index of a clicked item,
    /// and `selectChangedFunc` the index that the scroller has come to.
    void SetItemCallback(UpdateItemCallback func, IndexCallback clickFunc, IndexCallback selectChangedFunc);
    /// Starts afresh with `count` entries and goes to `index`: at once, or in 0.3 s with `isTween`. `isRefreshData`
    /// has every item shown filled again, also those that keep their index.
    void RefreshList(int count, int index, bool isRefreshData, bool isTween);

    [[nodiscard]] const std::vector<Engine::Handle<CarouselItem>>& Items() const noexcept { return mItemList; }
    [[nodiscard]] float CurrentPosition() const noexcept { return mCurrentPosition; }
    [[nodiscard]] int SelectedIndex() const noexcept { return mSelectedIndex; }

    /// Between neighbouring items, in view lengths: from 1/1000, for a pool of at most about a thousand items.
    float mItemInterval = 0.2f;
    /// Where along the view the item at the scroll position stands. Where either is out of range, no item is shown.
    float mScrollOffset = 0.5f;
    /// Indices wrap round, for an endless carousel. Takes effect with the next data count.
    bool mLoop = false;
    Engine::Handle<Engine::Transform> mItemParent;
    /// Its root carries a `CarouselItem`.
    Engine::Handle<Engine::SceneObject> mItemTemplate;
    /// Where it is set, maps an item's position to its draw order, as a fraction of the pool's size.
    std::optional<Engine::Curve> layer_curve;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Finds the scroller and hooks it up, the first time that it is there.
    [[nodiscard]] UI::SnapScroller* Scroller();
    void OnScrollerMoved(float position) { UpdatePosition(position, false, false); }
    void UpdatePosition(float position, bool forceRefresh, bool isRefreshData);
    void GrowPool(float firstPosition);
    void AddItem();
    void UpdateItems(float firstPosition, int firstIndex, bool forceRefresh, bool isRefreshData);
    void ShowIndex(CarouselItem& item, int index);
    void OnItemSelected(int index);
    void OnSelectionChanged(int index);
    void ScrollTo(int index);

    std::vector<Engine::Handle<CarouselItem>> mItemList;
    float mCurrentPosition = 0.0f;
    int mSelectedIndex = 0;
    int mDataCount = 0;
    Engine::Handle<UI::SnapScroller> mScrollView;
    UpdateItemCallback onUpdateItemCallback;
    IndexCallback onItemClickCallback;
    IndexCallback onSelectChangeCallback;

    /// Counts the layouts, so that one that a callback started inside another is not undone by the outer one.
    unsigned m_layouts = 0;
    /// What has been logged already, to say it once.
    Engine::Handle<Engine::SceneObject> m_refusedTemplate;
    bool m_saidNoScroller = false;
    bool m_saidNoTemplate = false;
    bool m_saidBadPlacing = false;
};

}  // namespace TavrelTools
