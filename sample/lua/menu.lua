-- The home page, with a tab for each section of the list and a card for each screen of the chosen one, and the frame
-- that an open screen stands in.
local kit, theme = require "ui.kit", require "ui.theme"
local color, area, gap = theme.color, theme.page, theme.gap

-- Every section's cards take the size that nine would have, so that a tab shows no larger cards for holding fewer: on a
-- wide screen three rows of three, on a tall one as few columns as give each card its tallest size.
local MOST_CARDS, MOST_COLUMNS = 9, 3
local TALLEST_CARD = 168
local SMALLEST_TEXT = 12
-- The cards' room ends this far above the bottom of the page, and the footer stands below it.
local FOOT = 72
-- The tabs end to the left of the Quit button and begin to the right of the title.
local TABS_LEFT, TAB_WIDTH = area.x + 180, 148

local menu = {}
local root, backdrop, home

local function newPage(name)
    local page, rect = kit.node(root, name)
    rect.pin = {0.5, 0.5}
    rect.sizeDelta = {theme.screen.width, theme.screen.height}
    return page
end

-- `left` units at the start of the header are left free.
local function addHeader(page, title, summary, left)
    left = left or 0
    kit.text(page, "Title", {area.x + left, 44, area.width - left, 56}, title, "title")
    kit.text(page, "Summary", {area.x + left, 100, area.width - left, 28}, summary, "caption")
end

local function open(name, screen)
    local frame = newPage(name .. "-screen")
    local tidyUp
    addHeader(frame, screen.title, screen.summary, screen.headerLeft)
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

-- Sections are a replay's words, and cards share the home page with them.
local function check(sections)
    for _, section in ipairs(sections) do
        local name = section.name
        if type(name) ~= "string" or not name:match "^%a+$" then
            error(("screens.lua: a section's name is one word, not %q"):format(tostring(name)), 0)
        end
        if #section > MOST_CARDS then
            error(("screens.lua: the section %s has %d screens, and its tab shows at most %d"):format(name, #section,
                MOST_CARDS), 0)
        end
    end
end

-- Its box changes with the layout.
local function addCard(name)
    local screen = require("screens." .. name)
    local card = kit.card(home, name, {0, 0, 0, 0})
    kit.panel(card, "Mark", {gap, 26, 6, 26}, {radius = 3, color = color.accent, bottomColor = color.accentDeep})
    local title = kit.text(card, "Title", {gap + 18, 20, 0, 36}, screen.title, "heading")
    local summary = kit.text(card, "Summary", {gap, 68, 0, 0}, screen.summary, "caption",
        {align = "TopLeft", lineSpacing = 1.15})
    card.owner:AddComponent(Engine.Ui.Button).onClick:Add(function() open(name, screen) end)
    return {rect = card.rectTransform, title = title, summary = summary}
end

-- Each label's own best fit would leave a long summary smaller than its neighbours. All of them take the largest size
-- at which every one fits its card.
local function fitAlike(labels, style, height)
    local size = theme.text[style].fontSize
    for _, label in ipairs(labels) do
        label.fontSize = size
        while size > SMALLEST_TEXT and label.preferredHeight > height do
            size = size - 1
            label.fontSize = size
        end
    end
    for _, label in ipairs(labels) do label.fontSize = size end
end

local function layOut(sections, footer)
    local room = home:GetComponent(Engine.RectTransform).rect.height - area.y - FOOT
    local columns = 1
    while columns < MOST_COLUMNS and math.ceil(MOST_CARDS / columns) * (TALLEST_CARD + gap) - gap > room do
        columns = columns + 1
    end
    local width = (area.width + gap) / columns - gap
    local titles, summaries, tallest = {}, {}, 0
    for _, section in ipairs(sections) do
        for _, card in ipairs(section.cards) do
            card.title.rectTransform.sizeDelta = {width - 2 * gap - 18, 36}
            card.summary.rectTransform.sizeDelta = {width - 2 * gap, 0}
            card.summary.fontSize = theme.text.caption.fontSize
            tallest = math.max(tallest, card.summary.preferredHeight)
            titles[#titles + 1], summaries[#summaries + 1] = card.title, card.summary
        end
    end
    -- No taller than the longest summary needs, with a margin below it.
    local height = math.min(TALLEST_CARD, (room + gap) / math.ceil(MOST_CARDS / columns) - gap, 88 + tallest)
    for _, section in ipairs(sections) do
        for index, card in ipairs(section.cards) do
            local column, row = (index - 1) % columns, math.floor((index - 1) / columns)
            card.rect.anchoredPosition = {area.x + column * (width + gap), -(area.y + row * (height + gap))}
            card.rect.sizeDelta = {width, height}
            card.summary.rectTransform.sizeDelta = {width - 2 * gap, height - 76}
        end
    end
    fitAlike(titles, "heading", 36)
    fitAlike(summaries, "caption", height - 76)
    footer.rectTransform.anchoredPosition = {area.x, -(area.y + room + 20)}
end

local function addSections(sections)
    local names = {}
    for index, section in ipairs(sections) do names[index] = section.name end
    local right = area.x + area.width - 128 - gap
    local width = math.min(#names * (TAB_WIDTH + 4) + 4, right - TABS_LEFT)
    local shown = {}
    local function show(chosen)
        for _, section in ipairs(shown) do
            for _, card in ipairs(section.cards) do card.rect.owner:SetActive(section.name == chosen) end
        end
    end
    local mark
    mark = kit.tabs(home, "Tabs", {right - width, 52, width, 48}, names, function(name)
        show(name)
        mark(name)
    end)
    for index, section in ipairs(sections) do
        local cards = {}
        for place, name in ipairs(section) do cards[place] = addCard(name) end
        shown[index] = {name = section.name, cards = cards}
    end
    show(names[1])
    mark(names[1])
    return shown
end

local function addFooter()
    local text = ("Content %s   ·   Hot-update code %s"):format(
        Ilvo.ResourceManager.Instance:GetVersionLocal(), Hotfix and Hotfix.HotfixEntry.status or "absent")
    return kit.text(home, "Footer", {area.x, 0, area.width, 28}, text, "caption")
end

-- `sections` is the list of screens.lua.
function menu.show(sections)
    check(sections)
    root = Engine.SceneObject("Sample")
    root:KeepAcrossScenes()
    root:AddComponent(Engine.Ui.Canvas).referenceSize = {theme.screen.width, theme.screen.height}
    backdrop = kit.panel(root, "Backdrop", nil, {radius = 0, color = color.sky, bottomColor = color.night,
        catchesPointer = false}).owner

    -- As wide as the frame, and as tall as the screen.
    local rect
    home, rect = kit.node(root, "Menu")
    rect.anchorMin, rect.anchorMax, rect.pivot = {0.5, 0}, {0.5, 1}, {0.5, 0.5}
    rect.anchoredPosition, rect.sizeDelta = {0, 0}, {theme.screen.width, 0}
    addHeader(home, "Torvik", "Each screen is one short Lua file that uses one part of the client.")
    kit.quietButton(home, "Quit", {area.x + area.width - 128, 52, 128, 48}, "Quit", Engine.Application.Quit)
    local shown, footer = addSections(sections), addFooter()
    layOut(shown, footer)
    rect.onResized:Add(function() layOut(shown, footer) end)
end

return menu
