-- A skinned model whose material controller stacks timed effects and a hue: only the newest effect shows, the ones
-- behind it come back when it goes, and Clear brings back the model as it was. A timeline plays effects too.
local kit = require "ui.kit"
local openStudio = require "ui.studio"
local resources = Ilvo.ResourceManager.Instance
local Type, Mode = Torvik.Graphics.MATERIAL_EFFECT_TYPE, Torvik.Graphics.MATERIAL_EFFECT_MODE
local CTuple = Framework.Utils.NonEngine.CTuple

local FOLDER = "Assets/Character/"

local function open(page)
    local studio, rabbit, removeStudio = openStudio()
    local agent = rabbit:AddComponent(Framework.Animation.AnimationPlayerAgent)
    agent.animPlayer:PushAnimQuest(FOLDER .. "idle.motion", 0, true, 0)
    local look = rabbit:AddComponent(Torvik.Graphics.MaterialController)
    -- A timeline of effect clips: a freeze, then a dissolve, played on the controller that "rabbit" names.
    local showAsset = resources:Load(FOLDER .. "show.timeline", Engine.Timeline)
    local director = rabbit:AddComponent(Engine.Director)
    director.playOnAwake = false
    director.wrap = "None"
    director.timeline = showAsset.raw
    director:SetReference("rabbit", look)

    local card = kit.card(page, "Controls", {636, 0, 484, 568})
    local status = kit.text(card, "Status", {32, 24, 420, 40}, "As it is", "heading")
    local function row(y, title, choices)
        kit.text(card, title, {32, y, 420, 28}, title, "caption")
        local width = (420 + 12) / #choices
        for index, choice in ipairs(choices) do
            local label, action = choice[1], choice[2]
            kit.quietButton(card, title .. label, {32 + (index - 1) * width, y + 36, width - 12, 52}, label, function()
                action()
                status.text = title .. ": " .. label
            end)
        end
    end
    local function effect(type, forward, back)
        return {{"On", function() look:PlayMaterialEffect(type, Mode.FORWARD, forward()) end},
                {"Off", function() look:PlayMaterialEffect(type, Mode.BACK, back()) end}}
    end

    row(72, "Freeze", effect(Type.FREEZE, function() return CTuple.Create(1, Engine.Vector3(0, -1, 0)) end,
        function() return CTuple.Create(0, Engine.Vector3(0, -1, 0)) end))
    row(164, "Dissolve", {
        {"On", function() look:PlayMaterialEffectByParams(Type.DISSOLVE, Mode.FORWARD, {1.5, 0.06, "#ffb000"}) end},
        {"Off", function() look:PlayMaterialEffectByParams(Type.DISSOLVE, Mode.BACK, {1.5, 0.06, "#ffb000"}) end}})
    row(256, "Sparkle", {
        {"On", function() look:PlayMaterialEffectByParams(Type.RIM_LIGHT_SPARKLE, Mode.FORWARD, {1, "#40e0ff", 0.3}) end},
        {"Off", function() look:PlayMaterialEffectByParams(Type.RIM_LIGHT_SPARKLE, Mode.BACK, {0.5, "#40e0ff"}) end}})
    row(348, "Hue", {{"Rose", function() look:AddHue("#ff80a0") end}, {"Mint", function() look:AddHue("#80ffc0") end},
        {"Clear", function() look:Clear() end}})
    row(440, "Timeline", {{"Play", function() director:Stop() director:Play() end},
        {"Stop", function() director:Stop() end}})

    return function()
        removeStudio()
        showAsset:Release()
    end
end

return {
    title = "Materials",
    summary = "Timed material effects and hues stacked on a skinned model, and taken off again to the same pixels.",
    seeThrough = true,
    open = open,
}
