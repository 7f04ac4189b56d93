-- Two property tables trade blows. The rules are in Fighter.xml; this file only sends events and shows the values.
local kit, theme = require "ui.kit", require "ui.theme"
local Battle, FP = Gameplay.Battle.CC, FixedPoint.FP
local Tables = Battle.CPropertyTableDeclaration

local SECONDS_PER_BLOW = 0.3
local STATS = {{"Level", "level"}, {"Attack", "attack"}, {"Armour", "armour"}}

local function number(fighter, property)
    return tonumber(tostring(fighter:GetValue(property)))
end

--- Makes the fighter's table from a data row, and a card that follows it.
local function enter(page, id, x, color)
    local row = DataPoolProxy.Instance:FindByKey("actor", id)
    local fighter = Tables.CreateTable(row:GetString("name"), {"Fighter"})
    fighter:LoadData(row)
    fighter:UpdateValues()

    local card = kit.card(page, fighter.name, {x, 0, 548, 232})
    kit.text(card, "Name", {32, 24, 240, 40}, fighter.name, "heading")
    local hp = kit.text(card, "Hp", {276, 24, 240, 40}, "", "body", {align = "Right"})
    local bar = kit.bar(card, "Bar", {32, 80, 484, 16}, color)
    for index, stat in ipairs(STATS) do
        local left = 32 + (index - 1) * 168
        kit.text(card, stat[1], {left, 128, 148, 24}, stat[1], "caption")
        kit.text(card, stat[2], {left, 156, 148, 40}, tostring(fighter:GetValue(stat[2])), "heading")
    end

    local function send(event, ...)
        fighter:NotifyTableEvent(event, ...)
        fighter:UpdateValues()
        hp.text = ("%s / %s"):format(tostring(fighter:GetValue("hp")), tostring(fighter:GetValue("maxHp")))
        Engine.Tween.Field(bar, "value", number(fighter, "hp") / number(fighter, "maxHp"), 0.2)
    end
    send("spawn")
    return {values = fighter, send = send}
end

local function open(page)
    Battle.CPropertyTableGlobalEnvironment.instance:Rebuild()
    local first, second = enter(page, 1, 0, theme.color.good), enter(page, 2, 572, theme.color.bad)
    local arena = kit.card(page, "Arena", {0, 256, 1120, 240})
    local note, clearNotes = kit.log(arena, "Blows", {32, 28, 520, 190})
    local result = kit.text(arena, "Result", {604, 28, 484, 40}, "", "heading", {align = "Right"})
    local striker, target, wait, fight

    local function tick(seconds)
        wait = wait - seconds
        if wait > 0 then return end
        local before = target.values:GetValue("hp")
        target.send("hit", striker.values)
        local after = target.values:GetValue("hp")
        note(("%s hits %s for %s"):format(striker.values.name, target.values.name, tostring(before - after)))
        if after == FP._0 then
            result.text = striker.values.name .. " wins"
            fight.interactable = true
            Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        end
        striker, target, wait = target, striker, SECONDS_PER_BLOW
    end

    fight = kit.button(arena, "Fight", {856, 152, 232, 60}, "Fight", function()
        first.send("spawn")
        second.send("spawn")
        clearNotes()
        result.text, fight.interactable = "", false
        striker, target, wait = first, second, SECONDS_PER_BLOW
        Ilvo.Launcher.Instance:ListenUpdate(tick)
    end)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        Tables.ReleaseTable(first.values)
        Tables.ReleaseTable(second.values)
    end
end

return {title = "Duel", summary = "Property tables in fixed point: the same fight on every device.", open = open}
