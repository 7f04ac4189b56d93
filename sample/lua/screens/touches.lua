-- A ScreenToucher turns fingers, and the mouse, into notifications. The UI blocks all but the "_IGNORE_UI" ones.
local kit, theme = require "ui.kit", require "ui.theme"
local center, color = Framework.Noti.NotiCenter, theme.color

local NAMES = {"DOWN", "UP", "CLICK", "DOWN_IGNORE_UI", "UP_IGNORE_UI", "CLICK_IGNORE_UI", "MOVE"}

local function open(page)
    page:AddComponent(Framework.Utils.EngineEx.ScreenToucher)
    local pad = kit.card(page, "Pad", {0, 0, 736, 496}, {color = color.well, catchesPointer = false})
    kit.text(pad, "Hint", {0, 200, 736, 40}, "Tap or drag here", "heading", {align = "Center", color = color.muted})
    local place = kit.text(pad, "Place", {0, 244, 736, 28}, "", "caption", {align = "Center"})
    kit.button(pad, "Blocker", {228, 408, 280, 56}, "A button blocks them", function() end)

    -- The menu's tap that opened this screen ends in this very frame, and is no touch of this screen's.
    local card, listeners, openedIn = kit.card(page, "Counts", {760, 0, 360, 496}), {}, Engine.Time.frameCount
    kit.text(card, "Title", {32, 24, 296, 40}, "Heard so far", "heading")
    for index, name in ipairs(NAMES) do
        local row, count = kit.node(card, name, {32, 32 + index * 56, 296, 40}), 0
        kit.text(row, "Name", nil, name)
        local label = kit.text(row, "Count", nil, "0", "heading", {align = "Right", color = color.good})
        listeners["SCREEN_TOUCH_" .. name] = function(touch)
            if Engine.Time.frameCount == openedIn then return end
            count = count + 1
            label.text = tostring(count)
            place.text = ("Finger %d at %d, %d"):format(touch.data1, touch.data2.x, touch.data2.y)
        end
    end
    for name, listener in pairs(listeners) do center.AddStaticListener(name, listener) end

    return function()
        for name, listener in pairs(listeners) do center.RemoveStaticListener(name, listener) end
    end
end

return {title = "Touches", summary = "Downs, moves, ups and clicks, with and without regard to the UI.", open = open}
