-- The King's tower: forty floors going down under a keep, which a finger scrolls with inertia. The tower lends its
-- five floor objects to the floors near the view, and this script labels each one as it lands; "Next floor" plays
-- the hand-over to the floor below, and the tower glides there.
local kit, theme = require "ui.kit", require "ui.theme"
local data = require "data.kingstower"
local Dungeons = Gameplay.Dungeons
local resources = Ilvo.ResourceManager.Instance

local FOLDER = "Assets/Dungeons/"
local GROUP = 1
-- The character root of banner.prefab, whose child "Banner" each floor's flag pole gets.
local BANNER_ROOT, BANNER = 901, "Banner"
local STATES = {[1] = "idle", [2] = "dragged", [3] = "changing floor"}
-- The hero slots' pictures: gold while the floor still stands, grey once it is cleared.
local CLEARED = {0.5, 0.5, 0.56, 1}
local FRESH = {0.95, 0.76, 0.31, 1}
-- The floor that the player has fought down to when the screen opens.
local REACHED = 36

local function open(page)
    -- Turns fingers into the screen's touch notifications, which the tower listens to.
    page:AddComponent(Framework.Utils.EngineEx.ScreenToucher)
    local stageAsset = resources:Load(FOLDER .. "stage.prefab", Engine.SceneObject)
    local bannerAsset = resources:Load(FOLDER .. "banner.prefab", Engine.SceneObject)
    local stage = stageAsset.raw:Clone()
    local banner = bannerAsset.raw:Clone()
    if not Torvik.Graphics.RealtimeLightGroup.current then Torvik.Graphics.RealtimeLightGroup.Create() end
    local tower = Dungeons.DungeonsFloorController.CreateTower(GROUP, FOLDER .. "tower.prefab", BANNER_ROOT, BANNER)

    local card = kit.card(page, "Controls", {636, 0, 484, 496})
    kit.text(card, "Title", {32, 24, 420, 40}, data.groups[GROUP].name, "heading")
    local status = kit.text(card, "Status", {32, 80, 420, 32}, "")
    local focus = kit.text(card, "Focus", {32, 120, 420, 32}, "")
    local moving = kit.text(card, "Moving", {32, 160, 420, 32}, "", "caption", {color = theme.color.muted})
    local landings = kit.text(card, "Landings", {32, 200, 420, 32}, "", "caption", {color = theme.color.muted})
    local changes = kit.text(card, "Changes", {32, 240, 420, 32}, "", "caption", {color = theme.color.muted})
    kit.text(card, "Hint", {32, 292, 420, 56}, "Drag the tower up or down; let go to send it coasting.", "caption",
        {wrap = true, align = "TopLeft"})

    -- What the hooks keep between calls; the tower hands it to each of them first.
    local tally = {landed = 0, starts = 0, stops = 0, disappeared = 0, resurrected = 0}
    tower.dungeonsCommunicator = tally

    local function fight() return tower.fightingFloorIndex end
    local function label(floor, object)
        local number, row = floor.floorIndex, data.floors[floor.floorID]
        local badge = object.towerBadge
        badge.floorText.text = number == 0 and "Keep" or ("B%d"):format(number)
        badge.arrow.owner:SetActive(number == fight())
        object.towerStageInfo.stageInfoBtn.owner.transform:Find("Text"):GetComponent(Engine.Ui.Text).text =
            row and row.guard or "Gate"
        object:Set3DHeroImageColor(number < fight() and CLEARED or FRESH)
        object:SetFireActive(number >= fight())
        -- The keep on the ground has no guards. Every floor below has two, and the rings they stand in; once the
        -- floor is cleared only their pictures stay, greyed.
        for _, hero in ipairs(object.towerHeroes) do
            hero.heroModel.owner:SetActive(number >= fight())
            hero.towerHero3D.owner:SetActive(number > 0)
        end
        for _, ring in ipairs(object.towerChessSFXs) do ring.owner:SetActive(number > 0) end
    end

    tower.refreshFire = function(_, floor, object) object:SetFireActive(floor.floorIndex >= fight()) end
    tower.refreshBadge = function(_, floor, object) label(floor, object) end
    tower.onTowerStartMove = function(counts)
        counts.starts = counts.starts + 1
        moving.text = "Moving"
    end
    tower.onTowerStopMove = function(counts)
        counts.stops = counts.stops + 1
        moving.text = ("Still, after %d stop(s)"):format(counts.stops)
    end
    tower.onClickStageInfo = function(_, floor)
        status.text = ("%s guards floor B%d"):format(data.floors[floor.floorID].guard, floor.floorIndex)
    end

    GameEventManager.Instance:RegisterSendHandlerEvent(function(name, arguments)
        if name == "C_UI_TOWER_CREATE_TOWER" then
            local floor, object = arguments[1], arguments[2]
            -- The object may have moved on to another floor, or the tower gone, since the event was queued.
            if object and floor.attachObj == object then
                label(floor, object)
                tally.landed = tally.landed + 1
                landings.text = ("%d floor object landing(s)"):format(tally.landed)
            end
        elseif name == "UI_DUNGEON_FLOOR_DISAPPEAR" then
            tally.disappeared = tally.disappeared + 1
            changes.text = ("Floor B%d falls silent"):format(fight())
        elseif name == "UI_DUNGEON_FLOOR_RESURRECT" then
            tally.resurrected = tally.resurrected + 1
            changes.text = ("Floor B%d wakes: %d change(s) done"):format(fight(), tally.resurrected)
        end
    end)

    kit.button(card, "Next", {32, 408, 200, 60}, "Next floor", function()
        if fight() < tower.floorCount - 1 then tower:ChangeFightingFloorWithAnim(fight(), fight() + 1) end
    end)
    kit.quietButton(card, "Retarget", {252, 408, 200, 60}, "Back to it", function() tower:Retarget(true) end)

    local function tick()
        status.text = ("Fighting floor B%d of %d"):format(fight(), tower.floorCount - 1)
        focus.text = ("Focused on %s, %s"):format(
            tower.focusedFloorIndex == 0 and "the keep" or "B" .. tower.focusedFloorIndex, STATES[tower.curStateType])
    end
    Ilvo.Launcher.Instance:ListenUpdate(tick)
    tower:ChangeFightingFloor(REACHED)
    tower:Retarget(true)
    tick()

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        GameEventManager.Instance:RegisterSendHandlerEvent(nil)
        Dungeons.DungeonsFloorController.DestroyTower(tower)
        banner:DestroyNow()
        stage:DestroyNow()
        bannerAsset:Release()
        stageAsset:Release()
    end
end

return {
    title = "Tower",
    summary = "Forty floors of a dungeon scrolled by a finger, five floor objects lent to those in view, and a floor change.",
    seeThrough = true,
    open = open,
}
