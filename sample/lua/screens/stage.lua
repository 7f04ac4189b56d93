-- The story stage: a picture book whose cover shows the chapter that a lens of its own films, and a hero who plays a
-- show in three stages. The show talks to this screen through its signal clips: the first only tells, the second
-- holds the show until "Go on" resumes it, and the last says that the show has ended.
local kit, theme = require "ui.kit", require "ui.theme"
local resources = Ilvo.ResourceManager.Instance
local MainStage = Gameplay.MainStage

local STAGE = "Assets/MainStage/stage.prefab"
local RABBIT = "Assets/Character/rabbit.glb"
local CHART = "Assets/MainStage/hero.chart"
local EVENTS = {"STAGE_LINE", "STAGE_QUESTION", "HERO_SHOW_TIMELINE_END"}
local PAUSED = Engine.Director.State.Paused

local function open(page)
    local rabbitAsset = resources:Load(RABBIT, Engine.SceneObject)
    local chartAsset = resources:Load(CHART, Engine.StateChart)
    local root = MainStage.MainStageRoot.CreateMainStageRoot(STAGE)
    local heroObject = root.transform:Find("Hero")
    local hero = heroObject.owner:GetComponent(MainStage.HeroPlayer)
    local director = hero.Playable
    -- The stage holds the place and the show; the hero it shows is the screen's choice.
    local body = rabbitAsset.raw:Clone(heroObject:Find("Spot")):AddComponent(Engine.AnimationController)
    body.chart = chartAsset.raw
    director:SetReference("hero", body)

    local card = kit.card(page, "Controls", {720, 0, 400, 496})
    kit.text(card, "Title", {28, 20, 344, 36}, "The hero's show", "heading")
    local status = kit.text(card, "Status", {28, 64, 344, 28}, "Ready", "body", {color = theme.color.accent})
    local line = kit.text(card, "Line", {28, 96, 344, 56}, "", "caption", {align = "TopLeft"})
    local heard = kit.text(card, "Heard", {28, 156, 344, 84}, "", "caption", {align = "TopLeft"})
    local starts = {}
    for index, seconds in ipairs(hero.adapterOriTimeList) do
        starts[index] = ("%.2f"):format(seconds)
    end
    kit.text(card, "Stages", {28, 244, 344, 28}, "Stages start at " .. table.concat(starts, ", ") .. " s", "caption")

    local counts = {}
    for _, name in ipairs(EVENTS) do counts[name] = 0 end
    local function tell()
        local parts = {}
        for index, name in ipairs(EVENTS) do
            parts[index] = ("×%d  %s"):format(counts[name], name)
        end
        heard.text = table.concat(parts, "\n")
    end
    tell()
    GameEventManager.Instance:RegisterSendHandlerEvent(function(name, arguments)
        if not counts[name] then return end
        counts[name] = counts[name] + 1
        tell()
        if name == "STAGE_LINE" then
            line.text = arguments[1]
        elseif name == "STAGE_QUESTION" then
            status.text, line.text = "Paused: waiting for you", arguments[1]
        else
            status.text, line.text = "The show has ended", ""
            hero:SetCameraEnable(false)
        end
    end)

    local function play(stage, label)
        hero:SetCameraEnable(true)
        hero:PlayInStage(stage)
        status.text = label
    end
    local function row(y, buttons)
        local width = (344 + 12) / #buttons
        for index, choice in ipairs(buttons) do
            kit.quietButton(card, choice[1], {28 + (index - 1) * width, y, width - 12, 52}, choice[2], choice[3])
        end
    end
    row(288, {{"Play", "Play", function() director:Stop() play(0, "Stage 0: greeting") end},
              {"Dance", "Stage 1", function() play(1, "Stage 1: dancing") end},
              {"GoOn", "Go on", function()
                  if director.state == PAUSED then
                      director:Resume()
                      status.text, line.text = "Playing on", ""
                  end
              end}})
    local chapterShown = true
    row(352, {{"Stop", "Stop", function()
                  hero:StopPlayable()
                  hero:SetCameraEnable(false)
                  status.text = "Stopped"
              end},
              {"Chapter", "Chapter", function()
                  -- The player gives its picture back while disabled, and the cover is left blank once the pool lets
                  -- it go. The root shows the player's new picture on the cover as it is enabled.
                  chapterShown = not chapterShown
                  root.player.enabled = chapterShown
                  if chapterShown then
                      root.enabled = false
                      root.enabled = true
                  end
                  status.text = chapterShown and "Chapter shown" or "Chapter hidden"
              end}})
    kit.text(card, "Hint", {28, 420, 344, 56}, "The cover is a live picture of the chapter, filmed by its own lens.",
        "caption", {align = "TopLeft"})

    return function()
        GameEventManager.Instance:RegisterSendHandlerEvent(nil)
        MainStage.MainStageRoot.DestroyMainStageRoot(STAGE, root)
        rabbitAsset:Release()
        chartAsset:Release()
    end
end

return {
    title = "Stage",
    summary = "A book with a live cover, and a show that waits for Lua.",
    seeThrough = true,
    open = open,
}
