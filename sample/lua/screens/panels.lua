-- Panels are templates in a bundle. A closed one waits in a pool, so opening it again costs no load and no clone.
local kit = require "ui.kit"
local assets, Util = Torvik.Lua.LuaAssetHelper.Instance, Torvik.Lua.Util

local NAMES = {"Quest", "Mail", "Shop"}

local function open(page)
    local card = kit.card(page, "Controls", {0, 0, 548, 496})
    kit.text(card, "Title", {32, 24, 484, 40}, "Open a panel", "heading")
    kit.text(card, "Note", {32, 64, 484, 28}, "Here the pool has room for one closed panel.", "caption")
    local log = kit.log(card, "Log", {32, 208, 484, 264})
    local stage = kit.card(page, "Stage", {572, 0, 548, 496})
    Torvik.Lua.LuaPanelAssetPool.CapacitySize = 1

    local shown, shownPath
    local function close()
        if not shown then return end
        shown:SetActive(false)
        assets:UnLoadPanelPrefabPool(shownPath, shown)
        shown = nil
    end

    local function show(name)
        local path = ("Assets/InBundle/Panels/%s.prefab"):format(name)
        if shown and path == shownPath then return end
        local request = assets:LoadPanelPrefabPoolAsync(path, function(panel)
            if not panel then return end
            close()
            shown, shownPath = panel, path
            if not Engine.Object.IsAlive(stage) then return close() end
            panel.transform:SetParent(stage.transform, false)
            panel:SetActive(true)
            local emblem = Util.Get(panel, Engine.Ui.Image, "Emblem")
            assets:SetImageSprite(emblem, ("Assets/InBundle/Emblems/%s.png"):format(name))
        end)
        log(name .. (request and " was loaded from its bundle." or " came out of the pool."))
    end

    for index, name in ipairs(NAMES) do
        kit.button(card, name, {32 + (index - 1) * 168, 120, 148, 56}, name, function() show(name) end)
    end
    show(NAMES[1])

    return function()
        close()
        assets:ClearPanelPrefabPool()
    end
end

return {title = "Assets and panels", summary = "Templates and sprites from bundles, and a panel pool.", open = open}
