-- Ten thousand entries on a few cells: a grid of cells that a ScrollRectLooper cloned once, which this script moves and
-- fills as it scrolls, and a list that InitScrollLoop sets up and fills by itself. The trace shows their cells being
-- made, refreshed and returned, and each card counts the cells that exist, which stays the same however far it goes.
-- Each row of the grid, and of the list, takes the next of the kit's colours, so a far place looks unlike the start.
local kit = require "ui.kit"
local theme = require "ui.theme"
local color = theme.color

local ENTRIES = 10000
local FAR_CELL = 5000
local FAR_ROW = 9000
-- Four columns of cells 88 square, 8 apart, in a view 408 × 384: the looper fits 4 × (4 + 2) cells.
local CELL, GAP, MARGIN = 88, 8, 12
local GRID_VIEW = {24, 88, 408, 384}
local ROW_HEIGHT, ROW_GAP = 52, 6
local function entryName(index)
    return ("#%04d"):format(index)
end

--- The model of a grid cell: a tile with its entry's number and row. The looper clones it and hides it.
local function gridModel(cells)
    local tile = kit.panel(cells, "Model", {0, 0, CELL, CELL}, {radius = 14})
    -- The looper places a cell by its middle.
    tile.rectTransform.pivot = {0.5, 0.5}
    kit.text(tile, "Number", {0, 22, CELL, 28}, "", "heading", {fontSize = 20, align = "Center", color = color.night})
    kit.text(tile, "Row", {0, 50, CELL, 20}, "", "caption", {fontSize = 13, align = "Center", color = color.night})
    return tile.owner
end

--- A recycled grid over ENTRIES. The looper makes its cells once, sized for the view and two rows more, and this
--- script gives each cell the entry of whichever of those rows it stands for, so that the rows roll round as the
--- content scrolls.
local function gridCard(page, tell, count)
    local card = kit.card(page, "Grid", {0, 0, 456, 496})
    kit.text(card, "Title", {24, 16, 220, 36}, "A recycled grid", "heading")
    local made = kit.text(card, "Made", {24, 54, 408, 24}, "", "caption")
    local view = kit.panel(card, "View", GRID_VIEW, {radius = 12, color = color.well})
    view.owner:AddComponent(Engine.Ui.Mask)
    local scroll = view.owner:AddComponent(Engine.Ui.ScrollRect)
    scroll.horizontal = false
    -- The content is as tall as all the rows. The looper sizes the rectangle that it sits on to its active cells, never
    -- more than the view holds and two rows, so it sits on a layer at the content's top-left corner.
    local step = CELL + GAP
    local _, content = kit.node(view, "Content", {0, 0, GRID_VIEW[3], 0})
    scroll.content = content
    local cells = kit.node(content, "Cells", {0, 0, GRID_VIEW[3], 0})
    local model = gridModel(cells)

    -- Added to an inactive object, the looper makes its cells as the object wakes, with its fields set.
    cells:SetActive(false)
    local looper = cells:AddComponent(ScrollRectLooper)
    looper.model, looper.scrollrect = model, scroll
    looper.cellSize, looper.spacing = {CELL, CELL}, {GAP, GAP}
    looper.left, looper.right, looper.top, looper.bottom = MARGIN, MARGIN, MARGIN, MARGIN
    cells:SetActive(true)
    local columns, ring, grid = looper.horizontalCount, looper.verticalCount + 2, looper.scrollList
    content.sizeDelta = {GRID_VIEW[3], 2 * MARGIN + math.ceil(ENTRIES / columns) * step - GAP}
    tell("gridMake", ("<color=%s>grid makes</color> %d cells, %d × %d"):format(color.accent, #grid, columns, ring))

    -- Each cell's own refresh: it shows the entry at its index.
    for _, cell in ipairs(grid) do
        cell.onRefresh = function()
            local row = math.floor(cell.index / columns)
            local face, colors = cell.owner:GetComponent(Engine.Ui.Panel), kit.hue(row)
            face.color, face.bottomColor = colors[1], colors[2]
            Torvik.Lua.Util.Get(cell.owner, Engine.Ui.Text, "Number").text = entryName(cell.index)
            Torvik.Lua.Util.Get(cell.owner, Engine.Ui.Text, "Row").text = "row " .. row + 1
        end
    end

    local function showMade()
        -- Every child of the layer but the model is a cell.
        made.text = ("%d cells made for %s entries"):format(cells.transform.childCount - 1, kit.grouped(ENTRIES))
    end
    -- The cell in place k of the looper's list stands for the rows k / columns, that row plus `ring`, plus twice `ring`
    -- and so on: of those, the one among the rows from the first in sight.
    local run, wasDragging = 1, false
    local function lay()
        -- Each drag, and each glide, has lines of its own.
        if scroll.isDragging and not wasDragging then run = run + 1 end
        wasDragging = scroll.isDragging
        local first = math.max(math.floor((content.anchoredPosition.y - MARGIN) / step), 0)
        for place, cell in ipairs(grid) do
            local slot = place - 1
            local row = first + (math.floor(slot / columns) - first) % ring
            local entry = row * columns + slot % columns
            local shown = cell.owner.active
            if shown and cell.index ~= entry then
                count("gridReturn" .. run, "grid returns", cell.index, entryName, true)
            end
            if entry < ENTRIES and (cell.index ~= entry or not shown) then
                cell.index = entry
                cell.onRefresh()
                count("gridFill" .. run, "grid refreshes", entry, entryName, true)
            end
            cell.owner:SetActive(entry < ENTRIES)
        end
        looper:UpdatePosition()
        showMade()
    end
    lay()
    scroll.onValueChanged:Add(lay)

    local glide
    kit.quietButton(card, "Far", {252, 14, 180, 40}, "Glide to " .. entryName(FAR_CELL), function()
        if glide then glide:Kill() end
        scroll:StopMovement()
        run = run + 1
        local row = math.floor(FAR_CELL / columns)
        -- Its row at the top, the one before it just out of sight.
        glide = Engine.Tween.AnchoredPosition(content, {0, row * step + MARGIN - GAP}, 0.6)
        glide.ease = "OutCubic"
    end)
    return function()
        if glide then glide:Kill() end
    end
end

--- The template of a list row: the number that InitScrollLoop writes on its first child, and a swatch for its colour.
local function listRow(parent)
    local row, rect = kit.node(parent, "Row", {0, 0, 0, ROW_HEIGHT})
    -- As wide as the list, less a margin on each side.
    rect.anchorMin, rect.anchorMax, rect.pivot, rect.sizeDelta = {0, 1}, {1, 1}, {0.5, 1}, {-16, ROW_HEIGHT}
    rect.anchoredPosition = {0, 0}
    local face = row:AddComponent(Engine.Ui.Panel)
    face.radius, face.color, face.borderWidth, face.borderColor = 12, color.surface, 1, color.line
    kit.text(row, "Number", {56, 0, 160, ROW_HEIGHT}, "", "body", {bold = true})
    kit.panel(row, "Swatch", {14, 14, 24, 24}, {radius = 12, color = color.line})
    row:SetActive(false)
    return row
end

--- A list of ENTRIES rows that InitScrollLoop sets up on a UI.RecycledList. Its callbacks are its own; this script
--- reads what they did from the cells, after the list has laid them out, and colours each row's swatch.
local function listCard(page, tell, count)
    local card = kit.card(page, "List", {472, 0, 320, 496})
    kit.text(card, "Title", {24, 16, 272, 36}, "A looping list", "heading")
    local made = kit.text(card, "Made", {24, 54, 272, 24}, "", "caption")
    local view = kit.panel(card, "View", {24, 88, 272, 332}, {radius = 12, color = color.well})
    view.owner:AddComponent(Engine.Ui.Mask)
    local scroll = view.owner:AddComponent(Engine.Ui.ScrollRect)
    local list = view.owner:AddComponent(UI.RecycledList)
    list.spacing = ROW_GAP
    local _, content = kit.node(view, "Content")
    local loop = view.owner:AddComponent(InitScrollLoop)
    loop.cellTemplate, loop.content, loop.fill_count = listRow(card), content, ENTRIES

    -- Each cell met so far, and the element that each cell in sight showed when last looked at.
    local known, met, seen = {}, 0, {}
    local run, wasDragging = 1, false
    local function observe()
        if scroll.isDragging and not wasDragging then run = run + 1 end
        wasDragging = scroll.isDragging
        local now = {}
        for index = list.firstShown, list.firstShown + list.shownCount - 1 do
            local cell = list:CellOf(index)
            local id = cell.owner.instanceId
            if not known[id] then
                known[id], met = true, met + 1
                count("listCreate" .. run, "list creates", met, tostring)
            end
            now[id] = index
            if seen[id] ~= index then
                local number = cell.transform:Child(0).owner:GetComponent(Engine.Ui.Text).text
                if number ~= tostring(index) then
                    local wrong = ("row %d shows %s"):format(index, number)
                    tell("wrong", ("<color=%s>%s</color>"):format(color.bad, wrong))
                    Engine.Log.Error("the looping list's " .. wrong)
                end
                count("listFill" .. run, "list refreshes", index, kit.grouped, true)
                local colors = kit.hue(index)
                Torvik.Lua.Util.Get(cell.owner, Engine.Ui.Panel, "Swatch").color = colors[1]
            end
        end
        for id, was in pairs(seen) do
            if now[id] ~= was then count("listReturn" .. run, "list returns", was, kit.grouped, true) end
        end
        seen = now
        -- Every child of the content is a cell.
        made.text = ("%d cells made for %s rows"):format(content.transform.childCount, kit.grouped(ENTRIES))
    end
    -- The list listens to its scroll rect from its start on; this listens after it.
    local function listenOnceStarted()
        if not loop.m_loop then return end
        Frame.onUpdate:Remove(listenOnceStarted)
        observe()
        scroll.onValueChanged:Add(observe)
    end
    Frame.onUpdate:Add(listenOnceStarted)

    kit.quietButton(card, "Far", {24, 436, 132, 44}, "To " .. kit.grouped(FAR_ROW), function()
        loop.scroll_to, loop.scroll_time, loop.scroll = FAR_ROW, 0.6, true
        run = run + 1
    end)
    kit.quietButton(card, "Refill", {164, 436, 132, 44}, "Refill", function()
        loop.start_index, loop.refill = 0, true
        run = run + 1
    end)
    return function() Frame.onUpdate:Remove(listenOnceStarted) end
end

local function open(page)
    local traceCard = kit.card(page, "Callbacks", {808, 0, 312, 496})
    local tell, count = kit.callbackLog(traceCard, {16, 16, 280, 464})
    local closeGrid = gridCard(page, tell, count)
    local closeList = listCard(page, tell, count)
    return function()
        closeGrid()
        closeList()
    end
end

return {
    title = "Grid",
    summary = "A recycled grid and a looping list of ten thousand, on a few cells each.",
    open = open,
}
