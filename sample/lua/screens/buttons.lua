-- A virtual button whose held press drains a charge bar, and taps that pass through an overlay to the buttons beneath.
local kit = require "ui.kit"
local theme = require "ui.theme"
local resources = Ilvo.ResourceManager.Instance
local color = theme.color

local ART = "Assets/InBundle/Controls/"
local LOOKS = {"Fire", "FireHighlighted", "FirePressed", "FireDisabled", "Disc", "Frame"}
-- The frame's pixels on each side that keep their size when it is stretched.
local FRAME_BORDER = 20
-- The charge's steps: each hold notification takes one.
local STEPS = 20
-- Seconds before a recharged button can be held again.
local COOLDOWN = 1.2
-- The lower colour of an opened chest or door.
local OPENED = "#2a9d92"

--- A well that lists the latest callbacks, newest last, and `waiting` until the first. Gives `say(line, key)`: a line
--- with the same key as the one before it takes that one's place, so that a run of repeating holds keeps to one line.
local function trace(parent, box, waiting)
    local well = kit.panel(parent, "Trace", box, {radius = 12, color = color.well})
    kit.text(well, "Heading", {16, 10, box[3] - 32, 24}, "CALLBACKS", "caption", {fontSize = 14, bold = true})
    local label = kit.text(well, "Lines", {16, 36, box[3] - 32, box[4] - 44}, waiting, "body",
        {fontSize = 16, align = "TopLeft", lineSpacing = 1.2, markup = false, color = color.muted})
    local room = math.floor((box[4] - 44) / (16 * 1.2))
    local lines, lastKey = {}, nil
    return function(line, key)
        if key and key == lastKey then
            lines[#lines] = line
        else
            lines[#lines + 1] = line
        end
        lastKey, label.color = key, color.text
        while #lines > room do table.remove(lines, 1) end
        label.text = table.concat(lines, "\n")
    end
end

--- A rounded chip with a coloured dot, for the button's on and off objects.
local function chip(parent, name, box, text, tint)
    local face = kit.panel(parent, name, box, {radius = box[4] / 2, color = color.well, borderWidth = 1, borderColor = tint})
    kit.panel(face, "Dot", {16, box[4] / 2 - 6, 12, 12}, {radius = 6, color = tint})
    kit.text(face, "Label", {38, 0, box[3] - 48, box[4]}, text, "body", {bold = true, color = tint})
    return face.owner
end

local function holdCard(page, art)
    local card = kit.card(page, "Hold", {0, 0, 548, 496})
    kit.text(card, "Title", {32, 24, 484, 40}, "Hold to fire", "heading")
    kit.text(card, "Note", {32, 64, 484, 28}, "A hold after half a second, then one every tenth.", "caption")
    kit.text(card, "ChargeCaption", {32, 100, 240, 24}, "Charge", "caption")
    local percent = kit.text(card, "Percent", {276, 100, 240, 24}, "100%", "caption", {align = "Right", bold = true})
    -- The charge: a front that drops at once over a red middle that trails it.
    local bar = kit.trailingBar(card, "Charge", {32, 128, 484, 20},
        {radius = 6, front = color.accent, speed = 0.6, delay = 0.35})

    local face = kit.node(card, "Fire", {32, 168, 120, 120}):AddComponent(Engine.Ui.Image)
    face.sprite = art.Fire
    local sweep = kit.node(face, "Cooldown"):AddComponent(Engine.Ui.Image)
    sweep.sprite, sweep.color, sweep.catchesPointer = art.Disc, "#0b1120b8", false
    sweep.mode, sweep.fillDirection, sweep.fill = "Filled", "Clockwise", 0
    local button = face.owner:AddComponent(UI.VirtualButton)
    button.targetGraphic, button.cdImage = face, sweep
    button.highlightedSprite, button.pressedSprite = art.FireHighlighted, art.FirePressed
    button.disabledSprite = art.FireDisabled
    button.onObj = chip(card, "Charged", {176, 180, 148, 40}, "Charged", color.good)
    button.offObj = chip(card, "Drained", {176, 180, 148, 40}, "Drained", color.bad)

    kit.text(card, "HoldsCaption", {340, 168, 176, 24}, "holds this press", "caption", {align = "Right"})
    local holds = kit.text(card, "Holds", {340, 188, 176, 52}, "0", "title", {align = "Right"})
    local say = trace(card, {32, 304, 484, 168}, "Press the button and keep your finger on it.")

    local charge, cooldown = STEPS, 0
    local function show()
        percent.text = ("%d%%"):format(math.floor(charge / STEPS * 100 + 0.5))
        button.isOn = charge > 0
    end
    kit.quietButton(card, "Recharge", {176, 236, 148, 52}, "Recharge", function()
        if cooldown > 0 then return end
        charge = STEPS
        bar:SetValue(1, true)
        cooldown = COOLDOWN
        button:SetInteractable(false)
        button.cdProgress = 1
        show()
        say("recharged, cooling down")
    end)

    button:OnDown(function()
        holds.text = "0"
        say("down")
    end)
    button:OnUp(function() say("up") end)
    button:OnClick(function() say("click") end)
    button:OnEnter(function() say("enter") end)
    button:OnExit(function() say("exit") end)
    button:OnHold(function(entered, count)
        charge = math.max(0, charge - 1)
        bar:SetValue(charge / STEPS, false)
        holds.text = tostring(count)
        -- The timed holds that follow the first share a line.
        say(("hold(%s, %d)"):format(tostring(entered), count), entered and "timed" or nil)
        show()
        if charge == 0 then
            say("drained: switched off")
            button:SetInteractable(false)
        end
    end)

    return function(seconds)
        bar:TweenMid(seconds)
        if cooldown > 0 then
            cooldown = math.max(0, cooldown - seconds)
            button.cdProgress = cooldown / COOLDOWN
            if cooldown == 0 then
                button:SetInteractable(true)
                say("ready")
            end
        end
    end
end

--- A button beneath the hint, named `name` and noted with `tag`, that traces its down, up and click; once opened it
--- turns green.
local function target(parent, name, box, tag, look, say)
    local make = look == "accent" and kit.button or kit.quietButton
    local lower, opened = name:lower(), 0
    local control, label, face = make(parent, name, box, name, function() end)
    label.rectTransform.offsetMin, label.rectTransform.offsetMax = {0, 16}, {0, 0}
    local note = kit.text(face, "Note", {0, box[4] - 40, box[3], 24}, tag .. ", opened 0", "caption",
        {align = "Center", color = look == "accent" and color.onAccent or color.muted})
    local relay = control.owner:AddComponent(Engine.Ui.EventRelay)
    relay:Add("Down", function() say(lower .. " down") end)
    relay:Add("Up", function() say(lower .. " up") end)
    control.onClick:Add(function()
        opened = opened + 1
        note.text = ("%s, opened %d"):format(tag, opened)
        face.color, face.bottomColor = color.good, OPENED
        label.color, note.color = color.onAccent, color.onAccent
        say(lower .. " click")
    end)
    return control
end

local function throughCard(page, frame)
    local card = kit.card(page, "Pass", {572, 0, 548, 496})
    kit.text(card, "Title", {32, 24, 484, 40}, "Through an overlay", "heading")
    kit.text(card, "Note", {32, 64, 484, 28}, "The hint lets taps through; only a tagged button is clicked.", "caption")
    local say = trace(card, {32, 304, 484, 168}, "Tap the chest, the door or the claim badge.")
    target(card, "Chest", {32, 120, 230, 92}, "tagged", "accent", say).owner.tag = "event_penetrate"
    target(card, "Door", {286, 120, 230, 92}, "no tag", "quiet", say)

    -- The hint over both buttons: it hears every tap, and passes each one on to what lies beneath.
    local hint = kit.panel(card, "Hint", {20, 108, 508, 116},
        {radius = 18, color = "#0b112080", borderWidth = 2, borderColor = color.muted})
    local spot = kit.node(hint, "Spot", {4, 4, 246, 108}):AddComponent(Engine.Ui.Image)
    spot.sprite, spot.mode, spot.color, spot.catchesPointer = frame, "Sliced", color.accent, false
    local tab = kit.panel(hint, "Tab", {300, -14, 190, 28}, {radius = 14, color = color.line, catchesPointer = false})
    kit.text(tab, "Label", nil, "Tutorial hint: tap the chest", "caption", {fontSize = 14, align = "Center",
        color = color.text})
    local pass = hint.owner:AddComponent(UI.EventPenetrate)
    pass:AddDown(function() say("hint down") end)
    pass:AddUp(function() say("hint up") end)
    pass:AddClick(function() say("hint click") end)

    -- A claim badge on a reward: its click clicks the reward beneath it too.
    local reward = kit.panel(card, "Reward", {32, 236, 484, 56},
        {radius = 14, color = color.line, borderWidth = 1, borderColor = color.line})
    local rewardLabel = kit.text(reward, "Label", {20, 0, 320, 56}, "Reward: 250 gold", "body", {bold = true})
    local rewardButton = reward.owner:AddComponent(Engine.Ui.Button)
    local claimed = 0
    rewardButton.onClick:Add(function()
        claimed = claimed + 1
        rewardLabel.text = ("Reward: 250 gold, claimed %d"):format(claimed)
        say("reward click")
    end)
    local claim = kit.panel(card, "Claim", {400, 242, 108, 44}, {radius = 12, color = color.good})
    kit.text(claim, "Label", nil, "Claim", "body", {bold = true, align = "Center", color = color.onAccent})
    claim.owner:AddComponent(TransimButton).onClick:Add(function() say("claim click") end)
end

local function open(page)
    local loaded, art = {}, {}
    for _, name in ipairs(LOOKS) do
        local asset = resources:Load(ART .. name .. ".png", Engine.Sprite)
        loaded[#loaded + 1], art[name] = asset, asset.raw
    end
    local tick = holdCard(page, art)
    -- The frame is stretched around the chest, its corners kept.
    local frame = Engine.Sprite(art.Frame.texture, art.Frame.rect)
    frame.border = {FRAME_BORDER, FRAME_BORDER, FRAME_BORDER, FRAME_BORDER}
    throughCard(page, frame)
    Ilvo.Launcher.Instance:ListenUpdate(tick)
    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        for _, asset in ipairs(loaded) do asset:Release() end
    end
end

return {
    title = "Buttons",
    summary = "A held button drains a bar; taps pass an overlay to the buttons beneath.",
    open = open,
}
