/*
 * Drives four scrolling helpers from Lua: a recycled list, a late-show group, a pager and a
 * recycled grid. The fixture's constructor defines the script helpers that the tests build their
 * scenes with. Script callbacks append lines to the global `trace`, and `Trace` fetches and
 * empties it, so each comparison covers what happened since the last one. Layout, glides and
 * swipes advance as the tests step frames.
 */
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "support/log_capture.h"
#include "ui_script_host.h"

namespace {

using enum Engine::TouchPhase;
using testing::IsEmpty;

/// A canvas over an 800 × 600 screen, and a helper `node(parent, name, x, y, width, height)` that places an object by
/// its bottom-left corner in its parent's.
class ScrollViewsFromLua : public Testing::ScriptTest<UI::Testing::UiScriptHost> {
protected:
    // The resolution is set before the canvas is made, so that the canvas starts at the size the
    // coordinates assume. `canvas`, `node`, `trace` and `said` are globals because each later
    // `Run` has to see them. `node` returns the object and its rect, and callers take whichever
    // they need.
    ScrollViewsFromLua() {
        Engine::Screen::SetResolution(800, 600);
        Run(R"(
            canvas = Engine.SceneObject("Canvas"):AddComponent(Engine.Ui.Canvas)
            function node(parent, name, x, y, width, height)
                local object = Engine.SceneObject(name)
                object.transform:SetParent(parent.transform, false)
                local rect = object:AddComponent(Engine.RectTransform)
                rect.pin = {0, 0}
                rect.anchoredPosition = {x, y}
                rect.sizeDelta = {width, height}
                return object, rect
            end
            trace = {}
            function said(line) trace[#trace + 1] = line end
        )");
    }

    /// The finger lifts one step on from where it last moved, as a quick swipe does.
    static void Drag(Engine::Vector2 from, Engine::Vector2 to) {
        Finger(Began, from);
        for (int step = 1; step <= 8; ++step) {
            Finger(Moved, from + (to - from) * (static_cast<float>(step) / 8.0f));
        }
        // Lifting a step beyond the last move keeps the finger in motion up to the end. A drag
        // from 600 to 640 moves 5 at a time and lifts at 645.
        Finger(Ended, to + (to - from) / 8.0f);
    }

    static void Finger(Engine::TouchPhase phase, Engine::Vector2 at) {
        Engine::Input::InjectTouch(0, phase, at);
        Engine::StepFrame(0.01f);
    }

    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Engine::StepFrame(0.01f);
        }
    }

    // The list is emptied as it is read, so calling this and ignoring the result discards earlier
    // lines.
    std::string Trace() { return Run<std::string>("local all = table.concat(trace, ' ') trace = {} return all"); }

    const Testing::LogCapture log;
};

TEST_F(ScrollViewsFromLua, AScriptFillsARecycledListOfTenThousandAsAFingerDragsIt) {
    Run(R"(
        local view = node(canvas, "List", 0, 0, 300, 200)
        view:AddComponent(Engine.Ui.Image)
        view:AddComponent(Engine.Ui.ScrollRect).inertia = false
        list = view:AddComponent(UI.RecycledList)
        local _, content = node(view, "Content", 0, 0, 300, 200)
        local cell = node(canvas, "Cell", 0, 0, 300, 50)
        cell:AddComponent(Engine.Ui.Image)
        node(cell, "Label", 0, 0, 300, 50):AddComponent(Engine.Ui.Text)
        cell:SetActive(false)
        list:Init(content, function()
            return cell:Clone():GetComponent(Engine.RectTransform)
        end, function(rect, index)
            rect.transform:Find("Label").owner:GetComponent(Engine.Ui.Text).text = "Row " .. index
            said("fill " .. index)
        end, function(rect) said("return") end)
        list:RefillCells(10000, true, 0)
    )");
    // Rows 50 high fill the view of 200 with four cells, and no cell goes back because none was on
    // show before.
    EXPECT_EQ(Trace(), "fill 0 fill 1 fill 2 fill 3");

    Drag({150, 40}, {150, 190});
    Frames(10);
    const int first = Run<int>("return list.firstShown");
    EXPECT_GT(first, 0);
    // Away from a row boundary the view touches five rows, so one cell more than the first four is
    // made and the rest are reused.
    EXPECT_EQ(Run<int>("return list.cellsMade"), 5);
    // Reused cells must carry the text of the row they show now, not of the one they showed
    // before.
    EXPECT_TRUE(Run<bool>(R"(
        for index = list.firstShown, list.firstShown + list.shownCount - 1 do
            local label = list:CellOf(index).transform:Find("Label").owner:GetComponent(Engine.Ui.Text)
            if label.text ~= "Row " .. index then return false end
        end
        return true
    )"));
    Trace();

    Run(R"(list:ScrollToElement(5000, 0.2, function() said("arrived at " .. list.firstShown) end))");
    // 40 frames of 0.01 s outlast the glide of 0.2 s, so its end callback has run by the time the
    // trace is read.
    Frames(40);
    // Cells go back and are filled again on the way, a few a frame, and the glide ends on the element asked for.
    const std::string glide = Trace();
    EXPECT_THAT(glide, testing::HasSubstr("fill 5000 fill 5001 fill 5002 fill 5003"));
    EXPECT_THAT(glide, testing::EndsWith("arrived at 5000"));
    Run("list:RemoveElement(5001)");
    // Removing 5001 moves the following elements up by one, so the cells from there down are
    // filled again, while 5000 above them is left alone.
    EXPECT_EQ(Trace(), "fill 5001 fill 5002 fill 5003");
    EXPECT_EQ(Run<int>("return list.totalCount"), 9999);
    EXPECT_EQ(Run<int>("return list.cellsMade"), 5);
    // With 9999 elements left the last index is 9998, so 9999 is just past the end and raises a
    // script error.
    EXPECT_NE(ErrorOf("list:RemoveElement(9999)").find("no element 9999"), std::string::npos);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ScrollViewsFromLua, AGridShowsItsItemsLateAndAPagerSnapsAndReportsItsPages) {
    Run(R"(
        -- Thirty items, three a row, in a view two rows high.
        local view = node(canvas, "Grid", 0, 0, 300, 200)
        view:AddComponent(Engine.Ui.Image)
        local scroll = view:AddComponent(Engine.Ui.ScrollRect)
        scroll.horizontal, scroll.inertia = false, false
        local _, content = node(view, "Content", 0, 0, 300, 1000)
        content.pin = {0, 1}
        scroll.content = content
        local grid = content.owner:AddComponent(Engine.Ui.GridLayout)
        grid.cellSize, grid.constraint, grid.constraintCount = {100, 100}, "FixedColumnCount", 3
        late = view:AddComponent(UI.LateSetActiveGroup)
        for index = 1, 30 do
            local item = node(content, "Item" .. index, 0, 0, 10, 10)
            item:AddComponent(Engine.Ui.Image).color = "#336699"
            late:RegisterLateShow(index, function() said("show " .. index) end)
        end
        gridContent = content

        -- Four pages 300 wide, 20 apart, in a view 400 wide, and a dot for each.
        local pagerView = node(canvas, "Pager", 400, 300, 400, 200)
        pagerView:AddComponent(Engine.Ui.Image)
        local pagerScroll = pagerView:AddComponent(Engine.Ui.ScrollRect)
        pagerScroll.vertical, pagerScroll.movement = false, "Unrestricted"
        local _, pages = node(pagerView, "Pages", 0, 0, 1280, 200)
        pages.pin = {0, 1}
        pagerScroll.content = pages
        local pageGrid = pages.owner:AddComponent(Engine.Ui.GridLayout)
        pageGrid.cellSize, pageGrid.spacing = {300, 160}, {20, 0}
        pageGrid.constraint, pageGrid.constraintCount = "FixedRowCount", 1
        for index = 1, 4 do node(pages, "Page" .. index, 0, 0, 10, 10):AddComponent(Engine.Ui.Image) end
        local dots = node(canvas, "Dots", 400, 260, 100, 20)
        local control = dots:AddComponent(PageControl)
        local dot = node(dots, "Dot", 0, 0, 20, 20)
        control.indicatorBase = dot:AddComponent(Engine.Ui.Toggle)
        control.indicatorBase.group = dots:AddComponent(Engine.Ui.ToggleGroup)
        pager = pagerView:AddComponent(PagingScrollViewController)
        pager.pageControl = control
        pager.onScroll:Add(function(page) said("page " .. page) end)
        control:SetNumberOfPages(4)
        function dotsOn()
            local on = {}
            for index, toggle in ipairs(control.indicators) do on[index] = toggle.isOn and "on" or "off" end
            return table.concat(on, " ")
        end
    )");
    Frames(1);
    // At the top, rows 1 to 4 count as visible: the two in view and two beyond. The functions run
    // newest first, and since the script registered 1 to 30 in order, that gives 12 down to 1.
    EXPECT_EQ(Trace(), "show 12 show 11 show 10 show 9 show 8 show 7 show 6 show 5 show 4 show 3 show 2 show 1");
    // The 18 items not yet reached are still waiting.
    EXPECT_EQ(Run<int>("return late.pending"), 18);
    // The script never set these fields; the group found the content, the grid and the viewport by
    // itself.
    EXPECT_TRUE(Run<bool>("return late.contentTr == gridContent and late.gridLayoutGroup.constraintCount == 3 and "
                          "late.viewportTr.size.y == 200"));
    // Scrolling by 500 passes five rows of three, so the range starts at item 16 and ends at 27.
    // Items 13 to 15 were skipped over and are not run.
    Run("gridContent.anchoredPosition = {0, 500}");
    Frames(1);
    EXPECT_EQ(Trace(),
              "show 27 show 26 show 25 show 24 show 23 show 22 show 21 show 20 show 19 show 18 show 17 show 16");

    Run("pager:SetCurrentPage(2)");
    EXPECT_EQ(Trace(), "page 2");
    // Pages count from 0, so page 2 lights the third dot.
    EXPECT_EQ(Run<std::string>("return dotsOn()"), "off off on off");
    // A short, quick swipe to the right goes back a page.
    Drag({600, 400}, {640, 400});
    Frames(40);
    // The finger moved 45 units, far less than half of the 320 from one page to the next, so it is
    // the speed of the swipe that turns the page.
    EXPECT_EQ(Trace(), "page 1");
    // Once the pager has settled this holds the page it landed on, in spite of the name.
    EXPECT_EQ(Run<int>("return pager.prevPageIndex"), 1);
    // The rect has the width of the view, 400, and not that of a page, 300.
    EXPECT_EQ(Run<float>("return pager.currentViewRect.width"), 400.0f);
    EXPECT_EQ(Run<std::string>("return dotsOn()"), "off on off off");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ScrollViewsFromLua, ARecycledGridMadeByAScriptSizesItsContentToTheCellsItShows) {
    // The content is switched off while the looper is added and its fields are set, so that it has
    // its model, scroll rect and cell size when it becomes active. Seven cells are then switched
    // on by hand.
    Run(R"(
        local view = node(canvas, "Looper", 0, 0, 300, 200)
        local scroll = view:AddComponent(Engine.Ui.ScrollRect)
        scroll.horizontal = false
        local content = node(view, "Content", 0, 0, 300, 200)
        content:GetComponent(Engine.RectTransform).pin = {0, 1}
        scroll.content = content:GetComponent(Engine.RectTransform)
        local model = node(content, "Cell", 0, 0, 100, 100)
        model:AddComponent(Engine.Ui.Image)
        content:SetActive(false)
        looper = content:AddComponent(ScrollRectLooper)
        looper.model, looper.scrollrect, looper.cellSize = model, scroll, {100, 100}
        content:SetActive(true)
        for index = 1, 7 do looper.scrollList[index].owner:SetActive(true) end
        looperContent = content:GetComponent(Engine.RectTransform)
    )");
    Frames(2);
    // Two checks in one number: 3 columns, from a width of 300 and cells of 100, and 12 cells in
    // the pool.
    EXPECT_EQ(Run<int>("return looper.horizontalCount * 100 + #looper.scrollList"), 312);
    // Seven active cells at three a row need three rows of 100; the inactive cells in the pool add
    // no height.
    EXPECT_EQ(Run<float>("return looperContent.size.y"), 300.0f);
    // Lua counts from 1, so this is the fifth cell: second row, middle column, with its centre at
    // 150.
    EXPECT_EQ(Run<float>("return looper.scrollList[5].transform.localPosition.x"), 150.0f);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
