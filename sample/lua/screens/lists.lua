-- Lists that a script fills as they scroll: a looping carousel of ten thousand entries drawn with a few items, a grid
-- whose items a deferred show group lights as they come into view, and a pager that snaps to whole pages.
local kit = require "ui.kit"
local theme = require "ui.theme"
local resources = Ilvo.ResourceManager.Instance
local color = theme.color

local ITEM_CHART = "Assets/Lists/carousel_item.chart"
local ENTRIES = 10000
-- Where the button sends the carousel, half-way round.
local FAR = 5000
local GRID_ITEMS = 60
local PAGES = {
    {"Morning", "#ffd59e", "#f0762b"}, {"Noon", "#90cdf4", "#3d7cc9"},
    {"Dusk", "#f6a5c0", "#8a4fb8"}, {"Night", "#4c5f9e", "#1a2848"},
}

local function entryName(index)
    return ("#%04d"):format(index)
end

--- The template of one carousel entry: a card that its animator moves along the strip.
local function carouselItem(strip, chart)
    local object, rect = kit.node(strip, "Item")
    rect.pin, rect.anchoredPosition, rect.sizeDelta = {0.5, 0.5}, {0, 0}, {112, 104}
    object:AddComponent(Engine.Ui.Panel).radius = 18
    kit.text(object, "Number", {0, 22, 112, 36}, "", "heading", {fontSize = 26, align = "Center", color = color.night})
    kit.text(object, "Caption", {0, 62, 112, 22}, "entry", "caption", {fontSize = 14, align = "Center",
        color = color.night})
    local animator = object:AddComponent(Engine.AnimationController)
    animator.chart = chart
    object:AddComponent(LuaCarouselItem).mAnimator = animator
    object:SetActive(false)
    return object
end

local function carouselCard(page, chart, tell, count)
    local card = kit.card(page, "Carousel", {0, 0, 1120, 224})
    kit.text(card, "Title", {32, 20, 560, 36}, "A looping carousel", "heading")
    local pool = kit.text(card, "Pool", {600, 26, 488, 28}, "", "body", {align = "Right", color = color.muted})
    -- The strip catches the drags between items too, and clips them where they come in and go out.
    local stripObject = kit.panel(card, "Strip", {32, 72, 1056, 136}, {radius = 18, color = color.well}).owner
    stripObject:AddComponent(Engine.Ui.Mask)
    -- A drag of one item's distance along the strip moves the carousel by one entry.
    stripObject:AddComponent(UI.SnapScroller).itemSize = 132

    local view = stripObject:AddComponent(TavrelTools.CarouselView)
    view.mItemTemplate, view.mItemInterval, view.mScrollOffset, view.mLoop = carouselItem(stripObject, chart), 0.125,
        0.5, true

    local function look(item, index, selected)
        local face = item.owner:GetComponent(Engine.Ui.Panel)
        local colors = kit.hue(index)
        face.color, face.bottomColor = colors[1], colors[2]
        face.borderWidth, face.borderColor = selected and 4 or 0, color.text
        Torvik.Lua.Util.Get(item.owner, Engine.Ui.Text, "Caption").text = selected and "selected" or "entry"
    end
    local function showPool()
        pool.text = ("%s entries, %d items made"):format(kit.grouped(ENTRIES), #view.mItemList)
    end
    view:SetItemCallback(function(transform, index)
        Torvik.Lua.Util.Get(transform.owner, Engine.Ui.Text, "Number").text = entryName(index)
        look(transform, index, index == view.mSelectedIndex)
        count("fill", "carousel fills", index, entryName)
        showPool()
    end, function(index)
        tell("click", ("<color=%s>carousel click</color> %s"):format(color.accent, entryName(index)))
    end, function(index)
        count("select", "carousel selects", index, entryName)
        for _, item in ipairs(view.mItemList) do
            if item.mIsVisible then look(item, item.mDataIndex, item.mDataIndex == index) end
        end
    end)
    view:RefreshList(ENTRIES, 0, false, false)
    showPool()
    -- Half-way round in 0.3 s: every item shows a new entry in each frame of the glide, and the pool stays as it is.
    kit.quietButton(card, "Far", {388, 18, 188, 44}, "Glide to " .. entryName(FAR), function()
        view:RefreshList(ENTRIES, FAR, false, true)
    end)
end

--- Sixty dim tiles, three a row; each lights up, by a function of its own, once it scrolls into view.
local function gridCard(page, count)
    local card = kit.card(page, "Grid", {0, 240, 364, 256})
    kit.text(card, "Title", {24, 16, 316, 36}, "A deferred grid", "heading")
    local pending = kit.text(card, "Pending", {24, 54, 316, 24}, "", "caption")
    local viewport = kit.panel(card, "View", {24, 86, 316, 150}, {radius = 12, color = color.well})
    viewport.owner:AddComponent(Engine.Ui.Mask)
    local scroll = viewport.owner:AddComponent(Engine.Ui.ScrollRect)
    scroll.horizontal = false
    local _, content = kit.node(viewport, "Content", {0, 0, 316, 20 * 52 + 8})
    scroll.content = content
    local grid = content.owner:AddComponent(Engine.Ui.GridLayout)
    grid.cellSize, grid.spacing, grid.constraint, grid.constraintCount = {96, 44}, {8, 8}, "FixedColumnCount", 3
    grid.padding = {left = 6, right = 6, top = 8, bottom = 0}

    local tiles = {}
    for index = 1, GRID_ITEMS do
        local tile = kit.panel(content, "Tile" .. index, nil, {radius = 10, color = color.surface, borderWidth = 1,
            borderColor = color.line})
        tiles[index] = {tile, kit.text(tile, "Label", nil, "", "body", {bold = true, align = "Center",
            color = color.night})}
    end
    -- Found on the viewport, inside the scroll rect, once the content and its grid are there.
    local late = viewport.owner:AddComponent(UI.LateSetActiveGroup)
    local function showPending()
        pending.text = ("%d of %d tiles still to light"):format(late.pending, GRID_ITEMS)
    end
    for index = 1, GRID_ITEMS do
        late:RegisterLateShow(index, function()
            local tile, label = tiles[index][1], tiles[index][2]
            local colors = kit.hue(index)
            tile.color, tile.bottomColor, tile.borderWidth = colors[1], colors[2], 0
            label.text = tostring(index)
            count("show", "grid shows", index, tostring, true)
            showPending()
        end)
    end
    showPending()
end

--- Four pages that snap, the current one enlarged, and a dot for each.
local function pagerCard(page, tell)
    local card = kit.card(page, "Pager", {380, 240, 364, 256})
    kit.text(card, "Title", {24, 16, 220, 36}, "A paged view", "heading")
    local number = kit.text(card, "Page", {244, 22, 96, 28}, "", "body", {align = "Right", color = color.muted})
    local viewport = kit.panel(card, "View", {24, 64, 316, 150}, {radius = 12, color = color.well})
    viewport.owner:AddComponent(Engine.Ui.Mask)
    local scroll = viewport.owner:AddComponent(Engine.Ui.ScrollRect)
    scroll.vertical, scroll.movement = false, "Unrestricted"
    local _, content = kit.node(viewport, "Pages", {0, 0, 4 * 240 + 96, 150})
    scroll.content = content
    local grid = content.owner:AddComponent(Engine.Ui.GridLayout)
    grid.cellSize, grid.spacing, grid.constraint, grid.constraintCount = {220, 112}, {20, 0}, "FixedRowCount", 1
    for index, look in ipairs(PAGES) do
        local face = kit.panel(content, look[1], nil, {radius = 16, color = look[2], bottomColor = look[3]})
        kit.text(face, "Name", {18, 14, 184, 34}, look[1], "heading", {fontSize = 24})
        kit.text(face, "Number", {18, 64, 184, 34}, ("page %d of %d"):format(index, #PAGES), "caption",
            {color = color.text})
    end

    local dots = kit.node(card, "Dots", {136, 226, 92, 14})
    local row = dots:AddComponent(Engine.Ui.GridLayout)
    row.cellSize, row.spacing, row.constraint, row.constraintCount = {14, 14}, {12, 0}, "FixedRowCount", 1
    local base = kit.panel(dots, "Dot", {0, 0, 14, 14}, {radius = 7, color = color.line})
    local toggle = base.owner:AddComponent(Engine.Ui.Toggle)
    toggle.checkmark = kit.panel(base, "On", nil, {radius = 7, color = color.accent})
    toggle.group = dots:AddComponent(Engine.Ui.ToggleGroup)
    local control = dots:AddComponent(PageControl)
    control.indicatorBase = toggle

    local pager = viewport.owner:AddComponent(PagingScrollViewController)
    pager.pageControl, pager.inScale, pager.animationDuration = control, 1.08, 0.3
    pager.onScroll:Add(function(index)
        number.text = ("%d / %d"):format(index + 1, #PAGES)
        tell("page", ("<color=%s>pager on page</color> %d, %s"):format(color.good, index + 1, PAGES[index + 1][1]))
    end)
    control:SetNumberOfPages(#PAGES)
    -- A tapped dot turns to its page.
    for index, dot in ipairs(control.indicators) do
        dot.onValueChanged:Add(function(on)
            if on and pager.prevPageIndex ~= index - 1 then pager:SetCurrentPage(index - 1) end
        end)
    end
    pager:SetCurrentPage(0)
end

local function open(page)
    local chartAsset = resources:Load(ITEM_CHART, Engine.StateChart)
    local traceCard = kit.card(page, "Callbacks", {760, 240, 360, 256})
    local tell, count = kit.callbackLog(traceCard, {16, 16, 328, 224})
    carouselCard(page, chartAsset.raw, tell, count)
    gridCard(page, count)
    pagerCard(page, tell)
    return function() chartAsset:Release() end
end

return {
    title = "Lists",
    summary = "A looping carousel of ten thousand, a grid that lights as it scrolls, and a pager.",
    open = open,
}
