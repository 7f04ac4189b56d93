-- Progress bars whose middle bar trails the value, a switch that a state chart animates, and a panel that its
-- template's tweens open and close and whose animation proxy plays its "Claimed" state.
local kit = require "ui.kit"
local theme = require "ui.theme"
local assets = Torvik.Lua.LuaAssetHelper.Instance
local resources = Ilvo.ResourceManager.Instance
local color = theme.color

local PANEL = "Assets/InBundle/Panels/Reward.prefab"
local SWITCH = "Assets/InBundle/UI/Switch/switch.chart"
-- A state is played by the hash of its name, worked out once.
local CLAIMED = Engine.StateChart.Hash("Claimed")

--- Two sliders: the middle one runs back from the old value over a fixed time.
local function shieldBar(parent, box)
    local mid = kit.bar(parent, "ShieldMid", box, color.accentDeep)
    local front = kit.bar(parent, "ShieldFront", box, color.accent)
    front.owner:GetComponent(Engine.Ui.Panel).color = "#00000000"
    local group = mid.owner:AddComponent(UI.ProgressBarGroup)
    group.front, group.mid = front, mid
    group.tweenSpeed, group.delayTime, group.fixedTweenTime = 0.6, 0.3, true
    group:SetValue(1, true)
    return group
end

--- A track with a knob: an animation toggle whose state chart slides the knob and tints the track by its "isOn".
local function animatedSwitch(parent, name, box, chart)
    local track = kit.panel(parent, name, box, {radius = box[4] / 2, color = color.well, borderWidth = 1,
        borderColor = color.line})
    local knob = box[4] - 8
    kit.panel(track, "Knob", {4, 4, knob, knob}, {radius = knob / 2, color = color.muted})
    track.owner:AddComponent(Engine.AnimationController).chart = chart
    return track.owner:AddComponent(UI.AnimationToggle)
end

local function open(page)
    local switchChart = resources:Load(SWITCH, Engine.StateChart)
    local card = kit.card(page, "Bars", {0, 0, 548, 496})
    kit.text(card, "Title", {32, 24, 484, 40}, "Progress bars", "heading")
    kit.text(card, "Note", {32, 64, 484, 28}, "The front jumps; the middle follows after a pause.", "caption")
    kit.text(card, "HealthCaption", {32, 112, 484, 28}, "Health, at a steady speed", "caption")
    local health = kit.trailingBar(card, "Health", {32, 144, 484, 28},
        {radius = 8, front = color.good, speed = 0.5, delay = 0.4})
    kit.text(card, "ShieldCaption", {32, 192, 484, 28}, "Shield, over a fixed time", "caption")
    local shield = shieldBar(card, {32, 224, 484, 28})
    kit.text(card, "SnapCaption", {32, 376, 400, 28}, "A hit moves the middle bar at once", "caption")
    local snap = animatedSwitch(card, "Snap", {444, 372, 72, 36}, switchChart.raw)
    local log = kit.log(card, "Log", {32, 424, 484, 52})
    snap.onValueChanged:Add(function(on) log(on and "Hits move both bars" or "Hits leave the middle to trail") end)

    local function change(by, withMid)
        withMid = withMid or snap.isOn
        health:SetValue(health.m_value + by, withMid)
        shield:SetValue(math.max(0, math.min(1, shield.m_value + by)), withMid)
        log(("Health %d%%%s"):format(math.floor(health.m_value * 100 + 0.5), withMid and ", both bars at once" or ""))
    end
    kit.choiceRow(card, 272, "Change the value", {
        {"Hit", function() change(-0.2, false) end},
        {"Heal", function() change(0.3, true) end},
        {"Empty", function() health:SetZero() shield:SetValue(0, true) log("Emptied") end},
    })

    local stage = kit.card(page, "Stage", {572, 0, 548, 496})
    kit.text(stage, "Title", {32, 24, 484, 40}, "Tweens on a template", "heading")
    kit.text(stage, "Note", {32, 64, 484, 28}, "Open and close replay its tweens; Claim plays its state.", "caption")
    local shown, helper, closer, proxy
    local function popOpen()
        -- Deactivating sends the panel's state chart back to "Shown"; the badge comes back with a new reward.
        shown:SetActive(false)
        shown.transform:Find("Badge").owner:SetActive(true)
        closer.delayTime = 0
        shown:SetActive(true)
        helper:PopPanel(true)
        local hint = Torvik.Lua.Util.Get(shown, Engine.Ui.Text, "Hint")
        Engine.Tween.KillAll("", hint)
        TweenEx.TypeText(hint, "<b>+250</b> gold, found in the old mine", 1.2, true, "Lowercase").delay = 0.35
        log("Opened")
    end
    kit.quietButton(stage, "Open", {32, 112, 148, 52}, "Open", function()
        if shown then return popOpen() end
        assets:LoadPanelPrefabPoolAsync(PANEL, function(panel)
            if not panel or not Engine.Object.IsAlive(stage) then return end
            shown = panel
            panel.transform:SetParent(stage.transform, false)
            panel.transform.localScale = {0.4, 0.4, 1}
            helper, closer = panel:GetComponent(TweenPanelHelper), panel:GetComponent(AutoDisable)
            proxy = panel:GetComponent(UIAnimProxy)
            popOpen()
        end)
    end)
    kit.quietButton(stage, "Close", {196, 112, 148, 52}, "Close", function()
        if not shown or not shown.active then return end
        helper:PopPanel(false)
        -- Hides the panel once its close tweens have played.
        closer.delayTime = helper.durationClose
        closer.enabled = false
        closer.enabled = true
        log(("Closing, for %.2f s"):format(helper.durationClose))
    end)
    kit.quietButton(stage, "Claim", {360, 112, 148, 52}, "Claim", function()
        if not shown or not shown.active then return end
        -- The proxy hides the "NEW" badge, then plays the state from its start.
        proxy:PlayByHash(CLAIMED)
        local hint = Torvik.Lua.Util.Get(shown, Engine.Ui.Text, "Hint")
        Engine.Tween.KillAll("", hint)
        TweenEx.TypeText(hint, "Claimed: <b>+250</b> gold is in your purse", 0.6, true, "None")
        log("Claimed")
    end)

    local function tick()
        health:TweenMid(Engine.Time.delta)
        shield:TweenMid(Engine.Time.delta)
    end
    Ilvo.Launcher.Instance:ListenUpdate(tick)
    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        if shown then assets:UnLoadPanelPrefabPool(PANEL, shown) end
        switchChart:Release()
    end
end

return {
    title = "Bars and tweens",
    summary = "Trailing progress bars, an animated switch, and a panel that tweens open and shut.",
    open = open,
}
