-- A skinned model: an animation player cross-fades its clips and adds a wave, and a material controller tints it.
local kit = require "ui.kit"
local openStudio = require "ui.studio"

local FOLDER = "Assets/Character/"
local FADE_SECONDS = 0.35

local function open(page)
    local studio, rabbit, removeStudio = openStudio()
    local agent = rabbit:AddComponent(Framework.Animation.AnimationPlayerAgent)
    local materials = rabbit:AddComponent(Torvik.Graphics.MaterialController)

    local card = kit.card(page, "Controls", {636, 0, 484, 496})
    local status = kit.text(card, "Status", {32, 24, 420, 40}, "", "heading")
    local steps = kit.text(card, "Steps", {32, 24, 420, 40}, "", "caption", {align = "Right"})
    agent.animator.onEvent:Add(function(_, foot) steps.text = foot .. " foot" end)

    local clip, waving
    local function play(newClip, newWaving)
        clip, waving = newClip, newWaving
        local path = FOLDER .. clip .. ".motion"
        if waving then
            agent.animPlayer:PushAnimQuestWithExt(path, FOLDER .. "wave.motion", FADE_SECONDS, true, 0)
        else
            agent.animPlayer:PushAnimQuest(path, FADE_SECONDS, true, 0)
        end
        status.text, steps.text = clip .. (waving and " + Wave" or ""), ""
    end
    local function clipChoice(name) return {name, function() play(name, waving) end} end
    local function tintChoice(name, color) return {name, function() materials:AddHue(color) end} end

    kit.choiceRow(card, 80, "Cross-fade to", {clipChoice "Idle", clipChoice "Walk", clipChoice "Dance"})
    kit.choiceRow(card, 188, "Additive layer", {{"Wave", function() play(clip, true) end}, {"None", function() play(clip) end}})
    kit.choiceRow(card, 296, "Tint",
        {tintChoice("Rose", "#ffa8bc"), tintChoice("Mint", "#a0ffd8"), {"Restore", function() materials:Clear() end}})
    kit.text(card, "SpeedTitle", {32, 404, 420, 28}, "Speed", "caption")
    kit.slider(card, "Speed", {32, 448, 420, 12}, 0.5, function(value) agent.animPlayer:SetPlayerSpeed(2 * value) end)
    play("Idle", true)

    return function()
        removeStudio()
    end
end

return {
    title = "Character",
    summary = "A skinned model that cross-fades clips, waves on an additive layer and takes a tint.",
    seeThrough = true,
    open = open,
}
