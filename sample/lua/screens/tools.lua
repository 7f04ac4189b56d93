-- Developers' overlays of the immediate GUI: the frame-rate window (drag it about), and the curve tool's three buttons
-- along the top, whose third asks the game to replay a boss's drop. The request comes back here as a game event.
local kit, theme = require "ui.kit", require "ui.theme"
local color = theme.color
local Util = Torvik.Lua.Util

local SHAPES = {"Liner", "Curve1", "Up", "Down"}

local function open(page)
    Util.ShowFPS(true)
    local tool = kit.node(page, "CurveTool", {0, 0, 1, 1}):AddComponent(Other.CustomAniCurve)
    tool.height, tool.timer, tool.curveType = 1.5, 1, Other.CurveType.Curve1

    local drops = kit.card(page, "Drops", {0, 0, 548, 496})
    kit.text(drops, "Title", {32, 24, 484, 40}, "Replay requests", "heading")
    local count = kit.text(drops, "Count", {32, 80, 484, 40}, "None yet: press 重新掉落 above", nil, {color = color.muted})
    local values = kit.text(drops, "Values", {32, 136, 484, 300}, "", "caption", {align = "TopLeft"})
    local heard = 0
    GameEventManager.Instance:RegisterSendHandlerEvent(function(name, arguments)
        if name ~= "UI_BOSS_DROP" then return end
        heard = heard + 1
        count.text = ("Heard %d: %s"):format(heard, name)
        local names = {"Radius", "DropHeightMin", "DropHeightMax", "DropTime", "BounceHeightRatio",
                       "BounceRadiusRatio", "BounceTime"}
        local lines = {}
        for index, value in ipairs(arguments) do lines[index] = ("%s  %.2f"):format(names[index], value) end
        values.text = table.concat(lines, "\n")
    end)

    local curve = kit.card(page, "Curve", {572, 0, 548, 496})
    kit.text(curve, "Title", {32, 24, 484, 40}, "Recorded curve", "heading")
    local summary = kit.text(curve, "Summary", {32, 80, 484, 40}, "")
    local shape = 2
    kit.button(curve, "Shape", {32, 408, 232, 60}, "Next shape", function()
        shape = shape % #SHAPES + 1
        tool.curveType = Other.CurveType[SHAPES[shape]]
    end)
    local function tick()
        local keys = tool.animationCurve.keys
        local last = keys[#keys]
        summary.text = ("%s: %d keys over %.2f s%s"):format(SHAPES[shape], #keys, last and last.time or 0,
            tool._count_down and ", recording" or "")
    end
    tick()
    Ilvo.Launcher.Instance:ListenUpdate(tick)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        GameEventManager.Instance:RegisterSendHandlerEvent(nil)
        Util.ShowFPS(false)
    end
end

return {title = "Tools", summary = "The frame-rate window and the curve tool, drawn by the immediate GUI.", open = open}
