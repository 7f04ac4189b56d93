/*
 * Runs the carousel from a Lua script: the script builds the canvas, view and template, and the
 * C++ side sends touches, steps frames and reads the script's globals back. `filled`, `picked`,
 * `view` and `pool` are left global in Lua so that later `Run` calls can reach them.
 */
#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "support/log_capture.h"
#include "ui_script_host.h"

namespace {

using enum Engine::TouchPhase;
using testing::IsEmpty;

class CarouselFromLua : public Testing::ScriptTest<UI::Testing::UiScriptHost> {
protected:
    // Each touch is followed by a frame of 0.01 s, so the moves reach the view one by one and the
    // drag has a speed.
    static void Finger(Engine::TouchPhase phase, float x) {
        Engine::Input::InjectTouch(0, phase, {x, 100});
        Engine::StepFrame(0.01f);
    }

    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Engine::StepFrame(0.01f);
        }
    }
};

TEST_F(CarouselFromLua, AScriptFillsALoopingListOfTenThousandFromAFewItems) {
    const Testing::LogCapture log;
    Run(R"(
        local canvas = Engine.SceneObject("Canvas"):AddComponent(Engine.Ui.Canvas)
        local object = Engine.SceneObject("Carousel")
        object.transform:SetParent(canvas.transform, false)
        local rect = object:AddComponent(Engine.RectTransform)
        rect.pin = {0, 0}
        rect.sizeDelta = {1000, 200}
        object:AddComponent(UI.SnapScroller).itemSize = 200
        view = object:AddComponent(TavrelTools.CarouselView)

        local template = Engine.SceneObject("Item")
        template.transform:SetParent(object.transform, false)
        template:AddComponent(Engine.RectTransform).sizeDelta = {150, 150}
        template:AddComponent(Engine.Ui.Image)
        template:AddComponent(LuaCarouselItem)
        local label = Engine.SceneObject("Label")
        label.transform:SetParent(template.transform, false)
        label:AddComponent(Engine.Ui.Text)
        template:SetActive(false)

        view.mItemTemplate = template
        view.mLoop = true
        filled, picked = {}, {}
        view:SetItemCallback(function(transform, index)
            filled[#filled + 1] = index
            transform:Find("Label").owner:GetComponent(Engine.Ui.Text).text = "Entry " .. index
        end, nil, function(index) picked[#picked + 1] = index end)
        view:RefreshList(10000, 0, false, false)
        pool = #view.mItemList
    )");
    // Entry 0 stands in the middle with two neighbours on either side; the loop turns -2 and -1
    // into 9998 and 9999.
    EXPECT_EQ(Run<std::string>("return table.concat(filled, ' ')"), "9998 9999 0 1 2");
    EXPECT_EQ(Run<int>("return pool"), 6);

    Frames(1);
    // Dropping the first five fills makes the counts below cover the drag alone.
    Run("filled = {}");
    Finger(Began, 500);
    // The finger travels 400 units, two entries of 200; the coasting after it carries the list
    // further, so `landed` exceeds 2.
    for (const float x : {450, 400, 350, 300, 250, 200, 150, 100}) {
        Finger(Moved, x);
    }
    Finger(Ended, 100);
    Frames(400);

    const int landed = Run<int>("return view.mSelectedIndex");
    EXPECT_GT(landed, 2);
    EXPECT_EQ(Run<int>("return picked[#picked]"), landed);
    // Only the entries that came into sight were filled, once each, and the items read as theirs.
    EXPECT_EQ(Run<int>("return filled[1]"), 3);
    // Two entries stand to the right of the middle one, so the last to come into sight is `landed
    // + 2`.
    EXPECT_EQ(Run<int>("return filled[#filled]"), landed + 2);
    // Entries 3 to `landed + 2` make exactly `landed` fills: landing on 4 would fill 3, 4, 5 and
    // 6.
    EXPECT_EQ(Run<int>("return #filled"), landed);
    EXPECT_TRUE(Run<bool>(R"(
        for _, item in ipairs(view.mItemList) do
            local text = item.transform:Find("Label").owner:GetComponent(Engine.Ui.Text).text
            if item.mIsVisible and text ~= "Entry " .. item.mDataIndex then return false end
        end
        return #view.mItemList == pool
    )"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
