-- The home page, with a card for each screen, and the frame that an open screen stands in.
local kit, theme = require "ui.kit", require "ui.theme"
local color, area, gap = theme.color, theme.page, theme.gap

-- More screens make more columns, not shorter cards, whose summaries would have room for one line only.
local COLUMNS, MOST_ROWS = 3, 3
local TALLEST_CARD = 168
local SMALLEST_TEXT = 12

local menu = {}
local root, backdrop, home

local function newPage(name)
    local page, rect = kit.node(root, name)
    rect.pin = {0.5, 0.5}
    rect.sizeDelta = {theme.screen.width, theme.screen.height}
    return page
end

local function addHeader(page, title, summary)
    kit.text(page, "Title", {area.x, 44, area.width, 56}, title, "title")
    kit.text(page, "Summary", {area.x, 100, area.width, 28}, summary, "caption")
end

local function open(name, screen)
    local frame = newPage(name .. "-screen")
    local tidyUp
    addHeader(frame, screen.title, screen.summary)
    kit.quietButton(frame, "Back", {area.x + area.width - 128, 52, 128, 48}, "Back", function()
        frame:Destroy()
        home:SetActive(true)
        backdrop:SetActive(true)
        if tidyUp then tidyUp() end
    end)
    home:SetActive(false)
    backdrop:SetActive(not screen.seeThrough)
    tidyUp = screen.open((kit.node(frame, "Page", {area.x, area.y, area.width, area.height})))
end

local function addCard(name, box)
    local screen = require("screens." .. name)
    local card = kit.card(home, name, box)
    local width = box[3] - 2 * gap
    kit.panel(card, "Mark", {gap, 26, 6, 26}, {radius = 3, color = color.accent, bottomColor = color.accentDeep})
    local title = kit.text(card, "Title", {gap + 18, 20, width - 18, 36}, screen.title, "heading")
    local summary = kit.text(card, "Summary", {gap, 68, width, box[4] - 76}, screen.summary, "caption",
        {align = "TopLeft", lineSpacing = 1.15})
    card.owner:AddComponent(Engine.Ui.Button).onClick:Add(function() open(name, screen) end)
    return title, summary
end

-- Each label's own best fit would leave a long summary smaller than its neighbours. All of them take the largest size
-- at which every one fits its card.
local function fitAlike(labels, height)
    local size = labels[1].fontSize
    for _, label in ipairs(labels) do
        label.fontSize = size
        while size > SMALLEST_TEXT and label.preferredHeight > height do
            size = size - 1
            label.fontSize = size
        end
    end
    for _, label in ipairs(labels) do label.fontSize = size end
end

local function addCards(names)
    local columns = math.max(COLUMNS, math.ceil(#names / MOST_ROWS))
    local rows = math.ceil(#names / columns)
    local width = (area.width + gap) / columns - gap
    local height = math.min(TALLEST_CARD, (area.height + gap) / rows - gap)
    local titles, summaries = {}, {}
    for index, name in ipairs(names) do
        local column, row = (index - 1) % columns, math.floor((index - 1) / columns)
        titles[index], summaries[index] = addCard(name, {area.x + column * (width + gap), area.y + row * (height + gap), width, height})
    end
    fitAlike(titles, 36)
    fitAlike(summaries, height - 76)
end

local function addFooter()
    local text = ("Content %s   ·   Hot-update code %s"):format(
        Ilvo.ResourceManager.Instance:GetVersionLocal(), Hotfix and Hotfix.HotfixEntry.status or "absent")
    kit.text(home, "Footer", {area.x, area.y + area.height + 20, area.width, 28}, text, "caption")
end

function menu.show(names)
    root = Engine.SceneObject("Sample")
    root:KeepAcrossScenes()
    root:AddComponent(Engine.Ui.Canvas).referenceSize = {theme.screen.width, theme.screen.height}
    backdrop = kit.panel(root, "Backdrop", nil, {radius = 0, color = color.sky, bottomColor = color.night,
        catchesPointer = false}).owner

    home = newPage("Menu")
    addHeader(home, "Torvik", "Each screen is one short Lua file that uses one part of the client.")
    kit.quietButton(home, "Quit", {area.x + area.width - 128, 52, 128, 48}, "Quit", Engine.Application.Quit)
    addCards(names)
    addFooter()
end

return menu
