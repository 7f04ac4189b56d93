#pragma once

#include "engine/tweens/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets/scroll_rect.h"

class PageControl;

/// The integer nearest to `value`, an exact half going to the even one; 0 for a value that is not a number, and the
/// ends of the range for one beyond them.
[[nodiscard]] int NearestPage(float value);

/// What the views of a screen share: their own rectangle, looked up once.
class ViewController : public Engine::Component {
public:
    [[nodiscard]] Engine::Handle<Engine::RectTransform> CachedRectTransform();

private:
    Engine::Handle<Engine::RectTransform> cachedRectTransform;
};

/// A scroll view that snaps to whole pages. The content of the scroll rect on its object is a grid with a cell for each
/// page; when a drag ends, it slides the content to the nearest page, or to the next one for a quick swipe that did
/// not get halfway, enlarges that page, moves the indicator dots and reports the page. It keeps the pages centred in
/// its rectangle by the grid's padding, whenever that rectangle is resized.
class PagingScrollViewController final : public ViewController, public Engine::Ui::Listener {
public:
    /// Of the slide and of each page's change of scale, in seconds.
    float animationDuration = 0.3f;
    /// Of the current page; the others are at 1.
    float inScale = 1.2f;
    Engine::Handle<PageControl> pageControl;
    /// The rectangle that the padding was worked out for.
    Engine::Rect currentViewRect;
    int prevPageIndex = 0;
    /// With the page index, after each change of page by a drag or by `SetCurrentPage`.
    Base::Event<int> onScroll;

    [[nodiscard]] Engine::Handle<Engine::Ui::ScrollRect> CachedScrollRect();

    /// Jumps to a page, clamped to those there are, without a slide.
    void SetCurrentPage(int pageIndex);

    [[nodiscard]] bool Accepts(Engine::Ui::EventKind kind) const override;
    void Receive(Engine::Ui::EventKind kind, Engine::Ui::Pointer& pointer) override;

private:
    struct Paging {
        Engine::RectTransform& content;
        Engine::Ui::GridLayout& grid;
        int axis;
        float step;
    };

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override { StopSlide(); }

    /// Null unless the scroll rect, its content and the content's grid are there and it scrolls one way.
    [[nodiscard]] std::optional<Paging> GetPaging();
    void UpdateMargins();
    void EndDrag(const Engine::Ui::Pointer& pointer);
    [[nodiscard]] int ClampPage(const Paging& paging, int index) const;
    /// Nothing for a page that is not there.
    void ScalePage(const Paging& paging, int index, float value, bool animated);
    [[nodiscard]] Engine::Vector2 PagePosition(const Paging& paging, int index) const;
    void ShowPage(const Paging& paging, int index, bool animated);
    void StopSlide();

    Engine::Handle<Engine::Ui::ScrollRect> cachedScrollRect;
    std::shared_ptr<Engine::Tween> m_slide;
};
