// A headless frame of a looping carousel of 10,000 entries that shows 12 items, each an image with a text posed by its
// animator: in ours the position moves on by 12 items, so that every item gets a new index and its script callback
// sets its text; in the baseline the same carousel stands still and one script loop sets the same 12 texts to the
// same kind of values. Both frames draw.
#include "base/files.h"
#include "base/type_registry.h"
#include "bench/harness.h"
#include "engine/loop/frame_loop.h"
#include "script/script_host.h"
#include "support/allocation_counter.h"
#include "support/test_screen.h"
#include "ui/scroll/carousel_view.h"
#include "ui/scroll/snap_scroller.h"
#include "ui/ui_types.h"

namespace {

constexpr int kEntries = 10000;
constexpr int kShown = 12;

constexpr std::string_view kChart = R"({"layers": [{"states": [{"name": "scroll", "clip": "item.motion"}]}]})";
constexpr std::string_view kMotion = R"({"tracks": [{"path": "", "class": "Engine.RectTransform",
    "field": "anchoredPosition", "keys": [[0, [-128, 0]], [1, [128, 0]]]}]})";

/// Builds the carousel; `moved` fills an item from its callback, and `still` sets all texts in one loop.
constexpr std::string_view kScript = R"(
    local canvas = Engine.SceneObject("Canvas"):AddComponent(Engine.Ui.Canvas)
    local object = Engine.SceneObject("Carousel")
    object.transform:SetParent(canvas.transform, false)
    local rect = object:AddComponent(Engine.RectTransform)
    rect.pin = {0, 0}
    rect.sizeDelta = {256, 40}
    scroller = object:AddComponent(UI.SnapScroller)
    view = object:AddComponent(TavrelTools.CarouselView)

    local template = Engine.SceneObject("Item")
    template.transform:SetParent(object.transform, false)
    template:AddComponent(Engine.RectTransform).sizeDelta = {18, 18}
    template:AddComponent(Engine.Ui.Image).color = {0.2, 0.4, 0.8, 1}
    template:AddComponent(Engine.AnimationController).chart = Engine.BuiltIn.Load("item", Engine.StateChart)
    template:AddComponent(LuaCarouselItem).mAnimator = template:GetComponent(Engine.AnimationController)
    local label = Engine.SceneObject("Label")
    label.transform:SetParent(template.transform, false)
    label:AddComponent(Engine.RectTransform).sizeDelta = {18, 18}
    label:AddComponent(Engine.Ui.Text).fontSize = 8
    template:SetActive(false)

    view.mItemTemplate = template
    view.mItemInterval = 1 / 12
    view.mScrollOffset = 0.52
    view.mLoop = true
    local texts, names = {}, {}
    for index = 0, 9999 do names[index] = tostring(index) end
    function fill(transform, index)
        local text = texts[transform]
        if not text then
            text = transform:Find("Label").owner:GetComponent(Engine.Ui.Text)
            texts[transform] = text
        end
        text.text = names[index]
    end
    view:SetItemCallback(fill)
    view:RefreshList(10000, 0, false, false)

    local all, round = {}, 0
    function still()
        if #all == 0 then
            for _, text in pairs(texts) do all[#all + 1] = text end
        end
        round = (round + 12) % 9984
        for slot, text in ipairs(all) do text.text = names[round + slot] end
    end
)";

}  // namespace

int main() {
    Base::TypeRegistry& types = Base::Types();
    UI::RegisterUiTypes(types);
    Testing::StartedScriptHost scripts;
    Base::WriteBytes(scripts.device.folders.data + "/Resources/item.chart", kChart);
    Base::WriteBytes(scripts.device.folders.data + "/Resources/item.motion", kMotion);
    Testing::TestScreen screen(256, 64);
    scripts.Run(kScript);
    const auto view = scripts.Run<Engine::Handle<TavrelTools::CarouselView>>("return view");
    const auto scroller = scripts.Run<Engine::Handle<UI::SnapScroller>>("return scroller");
    const auto still = scripts.host.luaState()->Globals()->FindFunction("still");

    int visible = 0;
    for (const auto& item : view->Items()) {
        visible += item->mIsVisible() ? 1 : 0;
    }
    Bench::Note("{} items in the pool, {} of them in sight", view->Items().size(), visible);

    int position = 0;
    const auto move = [&] {
        position = (position + kShown) % kEntries;
        scroller->JumpTo(position);
    };
    const auto moved = [&] {
        move();
        Engine::StepFrame(1.0f / 60);
    };
    const auto stood = [&] {
        still->Call();
        Engine::StepFrame(1.0f / 60);
    };
    for (int warm = 0; warm < 100; ++warm) {
        moved();
        stood();
    }

    // What a move allocates in C++ once warm: with the script's callback, which fills the 12 items, and without it.
    // A move by the pool's size gives every item a new index and hides none; a move by 12 also hides one item and
    // shows another.
    const auto count = [&](int step) {
        const Testing::AllocationCounter allocations;
        for (int round = 0; round < 100; ++round) {
            position = (position + step) % kEntries;
            scroller->JumpTo(position);
        }
        return allocations.Count();
    };
    const int pool = static_cast<int>(view->Items().size());
    Bench::Note("C++ allocations in 100 moves by {} items, the script filling them: {}", kShown, count(kShown));
    view->SetItemCallback(nullptr, nullptr, nullptr);
    Bench::Note("C++ allocations in 100 moves without the script: {} by {} items, {} by {} items", count(pool), pool,
                count(kShown), kShown);
    scripts.Run("view:SetItemCallback(fill)");
    return Bench::Compare("carousel", 3.0, moved, stood);
}
