/*
 * Builds one carousel and its item template in code, then lets tests drive it by touch and read
 * back what it shows. The constructor writes a small chart and motion clip to the host's data
 * folder, gives them to the template's animator and hands the template to the view. Calls that the
 * view makes to its callbacks land in three vectors, in call order, which tests compare or clear
 * between steps. `ShownItems` reads the pool itself, so a test can check the callbacks against the
 * items.
 */
#pragma once

#include <map>

#include "base/files.h"
#include "base/type_registry.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/state_chart.h"
#include "engine/assets/built_in.h"
#include "engine/engine_types.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/image.h"
#include "support/log_capture.h"
#include "support/test_host.h"
#include "ui/scroll/carousel_view.h"
#include "ui/scroll/lua_carousel_item.h"
#include "ui/scroll/snap_scroller.h"
#include "ui/ui_types.h"

namespace UI::Testing {

/// A carousel 1000 units wide, whose items are `LuaCarouselItem`s, and what its callbacks have heard.
class CarouselTest : public Engine::Ui::UiTest {
protected:
    struct Shown {
        float position = 0.0f;
        bool selected = false;

        friend bool operator==(const Shown&, const Shown&) = default;
    };

    // The members below are initialised before this body runs, so `itemTemplate` already exists
    // when components are added to it.
    CarouselTest() {
        Engine::RegisterEngineTypes(Base::Types());
        RegisterUiTypes(Base::Types());
        const auto rect = Add<Engine::RectTransform>({0, 0, 1000, 200}, nullptr, "Carousel");
        scroller = rect->Owner()->AddComponent<SnapScroller>();
        // 200 of the 1000 units is one entry, so a drag of 400 units moves the list by two.
        scroller->itemSize = 200.0f;
        view = rect->Owner()->AddComponent<TavrelTools::CarouselView>();
        itemTemplate->AddComponent<Engine::RectTransform>()->SetSizeDelta({150, 150});
        itemTemplate->AddComponent<Engine::Ui::Image>();
        // "scroll" runs an item from the left edge of the carousel to the right.
        Base::WriteBytes(host.folders.data + "/Resources/item.chart",
                         R"({"layers": [{"states": [{"name": "scroll", "clip": "item.motion"}]}]})");
        // The clip maps an item's position to its place: 0 gives x -500, 0.5 gives 0 and 1 gives
        // 500.
        Base::WriteBytes(host.folders.data + "/Resources/item.motion",
                         R"({"tracks": [{"path": "", "class": "Engine.RectTransform", "field": "anchoredPosition",
                                         "keys": [[0, [-500, 0]], [1, [500, 0]]]}]})");
        const auto animator = itemTemplate->AddComponent<Engine::AnimationController>();
        // Both files have to be written before this load, which names the chart without its
        // extension.
        animator->SetChart(Engine::BuiltIn::Load<Engine::StateChart>("item"));
        itemTemplate->AddComponent<LuaCarouselItem>()->mAnimator = animator;
        view->mItemTemplate = itemTemplate;
        view->SetItemCallback([this](Engine::Handle<Engine::Transform>, int index) { filled.push_back(index); },
                              [this](int index) { clicked.push_back(index); },
                              [this](int index) { selected.push_back(index); });
    }

    /// The visible items by the index that they show.
    [[nodiscard]] std::multimap<int, Shown> ShownItems() const {
        // A looping list shorter than its pool shows one index in several items at once, hence a
        // multimap.
        std::multimap<int, Shown> shown;
        for (const auto& item : view->Items()) {
            if (item->mIsVisible()) {
                shown.emplace(item->mDataIndex, Shown{item->mCurrentPosition, item->mIsSelected});
            }
        }
        return shown;
    }

    static void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 10) {
        using enum Engine::TouchPhase;
        Finger(Began, from);
        for (int step = 1; step <= steps; ++step) {
            // Counting from 1 makes the last move land exactly on `to`; the casts keep the
            // fraction from being cut to 0 by integer division.
            Finger(Moved, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        }
        Finger(Ended, to);
    }

    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Settle();
        }
    }

    ::Testing::TestHost& host = ::Testing::TestHost::Install();
    ::Testing::LogCapture log;
    Engine::Handle<SnapScroller> scroller;
    Engine::Handle<TavrelTools::CarouselView> view;
    const Engine::Handle<Engine::SceneObject> itemTemplate = Engine::Create<Engine::SceneObject>("Item", nullptr);
    std::vector<int> filled;
    std::vector<int> clicked;
    std::vector<int> selected;
};

}  // namespace UI::Testing
