-- Texts in three languages that one event switches, with a flag from the language's own folder and a long story that
-- fits its box by font size; a postcard from the picture server that outlives the server in the disk cache; and links
-- in a text.
local kit = require "ui.kit"
local theme = require "ui.theme"
local languages = require "data.languages"
local color = theme.color
local events = GameEventManager.Instance

local CHANGE_LANGUAGE = "UI_COMMOM_CHANGE_LANGUAGE"
local LANGUAGE_KEY = "CurrentLanguage_Str"
-- The flag's authored path: the folder's tail is replaced by the current language.
local FLAG = "Assets/InBundle/UI/Flag_EN/flag.png"
local POSTCARD = "postcards/harbour.png"

--- The scripts' side of the event bus, for as long as the screen is open: it keeps the native handlers, and hands
--- each event to those registered for its name. Gives the function that takes it down.
local function listenToEvents()
    local handlers = {}
    events:RegisterHandlerEvent(function(name, handler) handlers[#handlers + 1] = {name, handler} end)
    events:RegisterRemoveHandlerEvent(function(name, handler)
        for index, entry in ipairs(handlers) do
            if entry[1] == name and entry[2] == handler then return table.remove(handlers, index) end
        end
    end)
    events:RegisterSendHandlerEvent(function(name, arguments)
        for _, entry in ipairs(handlers) do
            if entry[1] == name then events:RunGameEventHandler(entry[2], arguments) end
        end
    end)
    return function()
        events:RegisterHandlerEvent(nil)
        events:RegisterRemoveHandlerEvent(nil)
        events:RegisterSendHandlerEvent(nil)
    end
end

--- Builds an object's components while it is inactive, so that they start, and ask for their text, once they are set.
local function built(object, build)
    object:SetActive(false)
    local result = build()
    object:SetActive(true)
    return result
end

--- A text that LanguageHelper fills with the entry `id` of the language table.
local function localised(parent, name, box, id, style, fields)
    local label = kit.text(parent, name, box, "", style, fields)
    built(label.owner, function() label.owner:AddComponent(LanguageHelper).id = id end)
    return label
end

local function languageCard(page)
    local card = kit.card(page, "Language", {0, 0, 548, 496})
    localised(card, "Greeting", {32, 24, 360, 40}, 101, "heading")
    localised(card, "Name", {32, 66, 360, 52}, 102, "caption", {align = "TopLeft"})
    local flagObject = kit.node(card, "Flag", {408, 28, 108, 72})
    built(flagObject, function()
        local flag = flagObject:AddComponent(TorvikImage)
        flag._isLocalSprite, flag.SpritePath = true, FLAG
    end)

    local function choose(code)
        Engine.Preferences.SetText(LANGUAGE_KEY, code)
        events:SendEvent(CHANGE_LANGUAGE)
    end
    kit.choiceRow(card, 120, "Choose a language", {
        {"EN", function() choose "EN" end, "English"},
        {"CHS", function() choose "CHS" end, "中文"},
        {"JP", function() choose "JP" end, "日本語"},
    })

    kit.panel(card, "Page", {32, 224, 484, 212}, {radius = 14, color = color.well, borderWidth = 1,
        borderColor = color.line})
    local storyObject = kit.node(card, "Story", {48, 236, 452, 188})
    local story = built(storyObject, function()
        local text = storyObject:AddComponent(TextForCHS)
        text.align, text.lineSpacing, text.color = "TopLeft", 1.2, color.text
        -- As a template would have it: the text takes these as its range when it starts, and is fitted within it
        -- each time the language helper writes it.
        text.fontSize, text.bestFitMinSize = 36, 14
        storyObject:AddComponent(LanguageHelper).id = 103
        return text
    end)
    local line = kit.text(card, "Status", {32, 448, 484, 28}, "", "caption")
    return function()
        line.text = ("%s: the story fits at %d px"):format(languages.current(), story.fontSize)
    end
end

local function webCard(page, server)
    local card = kit.card(page, "Web", {572, 0, 548, 300})
    kit.text(card, "Title", {32, 20, 484, 36}, "A picture from the web", "heading")
    kit.panel(card, "Frame", {32, 68, 248, 168}, {radius = 8, color = color.well, borderWidth = 1,
        borderColor = color.line})
    kit.text(card, "Empty", {36, 72, 240, 160}, "No picture yet", "caption", {align = "Center"})
    local pictureObject = kit.node(card, "Postcard", {36, 72, 240, 160})
    local picture = pictureObject:AddComponent(Engine.Ui.Image)
    local loader = pictureObject:AddComponent(WebRequestImage)
    local state = kit.text(card, "Picture", {32, 244, 484, 24}, "", "caption")
    local serverState = kit.text(card, "Server", {32, 268, 484, 24}, "Serving at " .. server, "caption")
    local url = server .. POSTCARD
    local kept = WebRequestImage.cacheFolder .. "/harbour.png"
    -- The sprite last shown, and whether it came from the disk; the request that stops the server, then the one that
    -- finds it gone.
    local shown, fromDisk, stopping, probe

    local function onDisk()
        local file = io.open(kept, "rb")
        if file then file:close() end
        return file ~= nil
    end
    local function show()
        shown, fromDisk, picture.sprite, picture.alpha = nil, onDisk(), nil, 0
        state.text = fromDisk and "Reading DownloadImage/harbour.png" or "Downloading " .. url
        loader:DownLoadSprite(url)
    end
    picture.alpha = 0
    kit.quietButton(card, "Download", {304, 68, 212, 48}, "Download", show)
    kit.quietButton(card, "Stop", {304, 128, 212, 48}, "Stop the server", function()
        if stopping == nil then stopping = Engine.WebRequest.Get(server .. "stop"):Send() end
    end)
    kit.quietButton(card, "Again", {304, 188, 212, 48}, "Show it again", show)

    return function()
        if picture.sprite and picture.sprite ~= shown then
            shown, picture.alpha = picture.sprite, 1
            state.text = fromDisk and "Shown from the copy in DownloadImage/harbour.png"
                or onDisk() and "Downloaded, and kept in DownloadImage/harbour.png" or "Downloaded"
        end
        if stopping and stopping.isDone then
            serverState.text = stopping.error and "Still serving: " .. stopping.error or "Stopped"
            stopping, probe = false, Engine.WebRequest.Get(url):Send()
        end
        if probe and probe.isDone then
            serverState.text = probe.error and "Stopped: nobody answers at " .. server or "Still serving"
            probe = nil
        end
    end
end

local function linksCard(page)
    local card = kit.card(page, "Links", {572, 324, 548, 172})
    kit.text(card, "Title", {32, 16, 484, 36}, "Links in a text", "heading")
    local link = "<color=" .. color.accent .. "><b>%s</b></color>"
    local terms = kit.text(card, "Terms", {32, 60, 484, 28},
        ("Read the <link=\"https://torvik.invalid/terms?lang=EN&v=2\">%s</link> first."):format(
            link:format("terms of play")), "body", {align = "Center"})
    -- Without a listener, a web address goes to the device's browser.
    terms.owner:AddComponent(HyperClickHelper)
    local chat = kit.text(card, "Chat", {32, 96, 484, 28},
        ("Mira found the <link=item:4217>%s</link> today."):format(link:format("Ember Key")), "body",
        {align = "Center"})
    local clicked = kit.text(card, "Clicked", {32, 132, 484, 24}, "The terms open in the browser; the key comes here.",
        "caption", {align = "Center"})
    chat.owner:AddComponent(HyperClickHelper):OnClickLink(function(id)
        clicked.text = "The listener was handed " .. id
    end)
end

local function open(page)
    local before = Engine.Preferences.GetText(LANGUAGE_KEY)
    Engine.Preferences.SetText(LANGUAGE_KEY, "EN")
    local stopListening = listenToEvents()
    local server = require("cjson").decode(Ilvo.Launcher.Instance.versionServer).pictures
    local ticks = {languageCard(page), webCard(page, server)}
    linksCard(page)

    local function tick()
        for _, each in ipairs(ticks) do each() end
    end
    Ilvo.Launcher.Instance:ListenUpdate(tick)
    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        stopListening()
        Engine.Preferences.SetText(LANGUAGE_KEY, before)
    end
end

return {
    title = "Texts",
    summary = "One event switches the language of texts and a flag; a picture outlives its server; links in a text.",
    open = open,
}
