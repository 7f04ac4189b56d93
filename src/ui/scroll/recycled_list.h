#pragma once

#include <memory>
#include <vector>

#include "base/delegate.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui/scroll/snap_scroller.h"

namespace Engine {
class Tween;
}

namespace UI {

/// A list of any length over a scroll rect that keeps cell objects only for the elements in sight. Whoever sets it up
/// hands it three callbacks: one that makes a new cell, one that fills a cell with an element, and one that hears of a
/// cell that is no longer in use. Main thread.
///
/// It sits on the object of the `Engine.Ui.ScrollRect`, which does the dragging and the gliding, and lays the cells out
/// itself, one after the other along `axis`, each as long as the first cell it was given, `spacing` apart. A cell that
/// goes out of sight is hidden, given back through the return callback and kept for the next element that comes into
/// sight, so the number of cells made stays that of the cells that fit. A cell is filled only when it shows an element
/// that it did not show before, or after a refill or a removal changed what its element is.
///
/// The callbacks may refill the list, remove elements or scroll it: the layout that such a call makes is the one that
/// stands.
class RecycledList final : public Engine::Component, public Engine::Ui::Listener {
public:
    using Create = Base::Delegate<Engine::Handle<Engine::RectTransform>()>;
    using Refresh = Base::Action<Engine::Handle<Engine::RectTransform>, int>;
    using Return = Base::Action<Engine::Handle<Engine::RectTransform>>;

    /// Which way the elements follow each other; set before `Init`.
    ScrollAxis axis = ScrollAxis::Vertical;
    /// Between neighbouring cells, in units.
    float spacing = 0.0f;

    /// Gives the scroll rect `content`, makes it scroll along `axis` alone, and pins the content to the start edge of
    /// its parent (the viewport) at the parent's full breadth. Throws for a null content or a missing scroll rect.
    void Init(Engine::Handle<Engine::RectTransform> content, Create create, Refresh refresh, Return giveBack);
    /// Shows `count` elements and fills every cell in sight again. With `resetPosition` the list starts at
    /// `startItem`; without it, it stays where it is, within the new length. Throws for a negative count.
    void RefillCells(int count, bool resetPosition, int startItem);
    /// As `RefillCells`, but the list glides to `startItem` in 0.3 s instead of jumping there.
    void RefillCellsAnimated(int count, bool resetPosition, int startItem);
    /// The elements after it move up by one, and the cells that show them are filled again. Throws for an index that
    /// is not an element's.
    void RemoveElement(int index);
    /// Glides until the element, held within those there are, is at the start of the view, or as near as the end of
    /// the list lets it; in `seconds`, out-cubic, or at once for 0. `done` runs on arrival, unless a drag or another
    /// move takes over first. Throws for a time that is negative or not a number.
    void ScrollToElement(int index, float seconds, Base::Action<> done = nullptr);

    [[nodiscard]] int TotalCount() const noexcept { return m_count; }
    /// The cells made so far, in sight or kept for later.
    [[nodiscard]] int CellsMade() const noexcept { return m_made; }
    /// The element at the first cell in sight, and how many are in sight; -1 and 0 for none.
    [[nodiscard]] int FirstShown() const noexcept { return m_shown.empty() ? -1 : m_first; }
    [[nodiscard]] int ShownCount() const noexcept { return static_cast<int>(m_shown.size()); }
    /// The cell that shows the element, or null.
    [[nodiscard]] Engine::Handle<Engine::RectTransform> CellOf(int index) const;

    [[nodiscard]] bool Accepts(Engine::Ui::EventKind kind) const override {
        return kind == Engine::Ui::EventKind::BeginDrag;
    }
    /// A finger takes over from a glide.
    void Receive(Engine::Ui::EventKind /*kind*/, Engine::Ui::Pointer& /*pointer*/) override { StopGlide(); }

private:
    void OnDestroy() override;

    [[nodiscard]] int Axis() const { return axis == ScrollAxis::Vertical ? 1 : 0; }
    /// Throws until `Init` has given the list its content.
    void RequireInit() const;
    /// The cell length plus the spacing; measures the first cell if none has been yet.
    [[nodiscard]] float Step();
    /// From the content's start edge to the view's, and the view's length, in the content's units.
    [[nodiscard]] std::pair<float, float> ViewBand() const;
    /// The content's anchored position at which the view starts `offset` down the list, within its ends.
    [[nodiscard]] Engine::Vector2 PositionAt(float offset) const;
    void SetContentLength();
    /// Places and fills cells for what is in sight; those from `refreshFrom` on are filled even if they keep their
    /// element.
    void Layout(int refreshFrom);
    /// Null, once logged, when the create callback gives none.
    [[nodiscard]] Engine::Handle<Engine::RectTransform> TakeCell();
    void GiveBack(Engine::Handle<Engine::RectTransform> cell);
    void Place(Engine::RectTransform& cell, int index) const;
    /// Fills a cell; false when the callback started another layout, which then stands.
    [[nodiscard]] bool Fill(Engine::Handle<Engine::RectTransform> cell, int index, unsigned layout);
    void StopGlide();
    void OnScrolled(Engine::Vector2 /*position*/) { Layout(m_count); }

    Engine::Handle<Engine::Ui::ScrollRect> m_scroll;
    Engine::Handle<Engine::RectTransform> m_content;
    Create m_create;
    Refresh m_refresh;
    Return m_return;
    Base::Action<Engine::Vector2> m_scrolled;

    int m_count = 0;
    /// The cells in sight, for the elements from `m_first` on.
    std::vector<Engine::Handle<Engine::RectTransform>> m_shown;
    int m_first = 0;
    /// Hidden cells, kept for reuse.
    std::vector<Engine::Handle<Engine::RectTransform>> m_spare;
    int m_made = 0;
    /// Along the axis, from the first cell; 0 until there is one.
    float m_cellLength = 0.0f;
    std::shared_ptr<Engine::Tween> m_glide;
    /// Counts the layouts, so that one that a callback started inside another is not undone by the outer one.
    unsigned m_layouts = 0;
    bool m_saidNoCell = false;
    bool m_saidBadStep = false;
};

}  // namespace UI
