-- Six heroes opened through the character UI model manager: five on the stage's spots, the sixth on a character root
-- that registers two frames after the model was asked for. Closing parks them in pools of recent heroes, five at most,
-- so the pool used longest ago goes; opening them again loads only that one.
local kit = require "ui.kit"
local actors = require "data.actors"
local resources = Ilvo.ResourceManager.Instance

local STAGE = "Assets/InBundle/UI/UIModel/heroes.prefab"
local FIRST_HERO, HEROES = 101, 6
-- The sixth hero stands on this root, which turns it a little towards the others.
local ROOT_ID, ROOT_FRAMES, ROOT_TURN = 6, 2, 192
local ANIMATIONS = {"idle", "dance", "idle", "walk", "idle", "dance"}

local function open(page)
    local manager = Gameplay.Character.CCharacterUIModelMgr.Instance
    local stageAsset = resources:Load(STAGE, Engine.SceneObject)
    local stage = stageAsset.raw:Clone()
    -- The screen keeps one reference of its own to each hero's asset, to show how many the models hold.
    local assets = {}
    for index = 1, HEROES do
        assets[index] = resources:LoadAsync(actors[FIRST_HERO + index - 1].model, Engine.SceneObject)
    end

    local card = kit.card(page, "Controls", {0, 356, 1120, 140})
    local status = kit.text(card, "Status", {32, 18, 700, 34}, "", "heading")
    local details = kit.text(card, "Details", {32, 58, 700, 28}, "", "caption")
    local rootState = kit.text(card, "Root", {32, 92, 700, 28}, "", "caption")

    local models, built, reused, frames, root = {}, 0, 0, 0, nil
    local function references()
        local count = 0
        for _, asset in ipairs(assets) do count = count + asset.count - 1 end
        return count
    end
    local function refresh()
        local evicted = {}
        for index, model in pairs(models) do
            if model.isReleased then evicted[#evicted + 1] = actors[FIRST_HERO + index - 1].name end
        end
        status.text = ("Built %d, reused %d"):format(built, reused)
        details.text = ("%d pools, %d parked, %d open, %d references; evicted: %s"):format(manager.poolCount,
            manager.parkedCount, #manager.openModels, references(), #evicted > 0 and table.concat(evicted, ", ") or "none")
        rootState.text = manager:GetCharacterRoot(ROOT_ID) and ("Root %d is registered"):format(ROOT_ID)
            or ("Root %d has not registered yet"):format(ROOT_ID)
    end

    local function openAll()
        if #manager.openModels > 0 then return end
        for index = 1, HEROES do
            local id = FIRST_HERO + index - 1
            local model
            if index == ROOT_ID then
                model = manager:OpenUIModelOnCharacterRoot(id, ROOT_ID, true, ROOT_TURN)
            else
                model = manager:OpenUIModel(id, stage.transform:Find("Slot" .. index .. "/Spot"))
            end
            if model.IsLoaded then
                reused = reused + 1
            else
                model.OnResLoaded = function() built = built + 1 end
            end
            model:PlayBattleAnimation(ANIMATIONS[index], 0.2, false, 0)
            models[index] = model
        end
    end

    -- The root waits, inactive, and so unregistered, for two frames.
    local rootObject = Engine.SceneObject("HeroRoot")
    rootObject.transform:SetParent(stage.transform:Find("Slot" .. ROOT_ID), false)
    rootObject:SetActive(false)
    rootObject:AddComponent(Gameplay.Character.CharacterRoot).ID = ROOT_ID
    local function tick()
        frames = frames + 1
        if frames == ROOT_FRAMES then rootObject:SetActive(true) end
        refresh()
    end
    Ilvo.Launcher.Instance:ListenUpdate(tick)
    openAll()

    kit.quietButton(card, "CloseAll", {760, 18, 164, 52}, "Close all", function() manager:CloseAllUIModels() end)
    kit.quietButton(card, "OpenAll", {936, 18, 164, 52}, "Open all", openAll)
    kit.quietButton(card, "ReleaseAll", {760, 78, 340, 44}, "Release all", function()
        manager:ClearAll(false)
        models = {}
    end)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        manager:ClearAll(false)
        stage:DestroyNow()
        stageAsset:Release()
        for _, asset in ipairs(assets) do asset:Release() end
    end
end

return {
    title = "Heroes",
    summary = "Six animated heroes, parked in pools when closed.",
    seeThrough = true,
    open = open,
}
