-- The card lottery: a camera develops the draw, the cards fall from the holder into two rows (each announced by the
-- holder's falling state as it lands), may be picked up and tilted, and go into the book.
local kit = require "ui.kit"
local Card = Gameplay.Character.PlayerCard
local State = Card.PLAYER_CARD_LOTTERY_STATE_TYPE
local EventKind = Engine.Ui.EventKind
local Graphics = Torvik.Graphics
local resources = Ilvo.ResourceManager.Instance

local CARD_COUNT = 11
local STATE_NAMES = {[0] = "None", "Idle", "Developing", "Viewing", "Collecting"}
-- The heroes of a full draw, with their rarity: 2 rare, 3 epic, 4 legendary.
local HEROES = {
    {"Aria", 2}, {"Borin", 2}, {"Cael", 3}, {"Dara", 2}, {"Eskel", 2}, {"Fen", 3},
    {"Gwyn", 2}, {"Hale", 4}, {"Ivo", 2}, {"Juno", 3}, {"Kestrel", 4},
}
local RARITY = {
    [2] = {"Rare", "#2f6fd1", "#173a78"}, [3] = {"Epic", "#8a45d6", "#431f73"}, [4] = {"Legendary", "#e0a526", "#7a4c0c"},
}

--- Puts a face on a card: its picture then has a second child, so that it takes clicks and show-ups.
local function attachFace(viewer, hero)
    local rarity = RARITY[hero[2]]
    local face = kit.panel(viewer.card, "Face", nil,
        {radius = 12, color = rarity[2], bottomColor = rarity[3], borderWidth = 5, borderColor = "#f3dc9a"})
    kit.panel(face, "Portrait", {20, 22, 130, 130},
        {radius = 65, color = "#f6ead0", bottomColor = "#c9b48a", borderWidth = 4, borderColor = "#f3dc9a"})
    kit.text(face, "Initial", {20, 22, 130, 130}, hero[1]:sub(1, 1), "heading",
        {fontSize = 64, bold = true, color = rarity[3], align = "Center"})
    kit.text(face, "Name", {8, 160, 154, 40}, hero[1], "heading", {fontSize = 30, color = "#ffffff", align = "Center"})
    kit.text(face, "Rarity", {8, 198, 154, 30}, rarity[1], "caption", {fontSize = 20, color = "#f3dc9a", align = "Center"})
end

local function clearFace(viewer)
    local face = viewer.card.transform:Find("Face")
    if face then face.owner:DestroyNow() end
end

local function open(page)
    local asset = resources:Load("Assets/Cards/lottery.prefab", Engine.SceneObject)
    local scene = asset.raw:Clone()
    local lottery = scene:GetComponent(Card.PlayerCardLotteryController)
    local camera = scene.transform:Find("Camera").owner:GetComponent(Engine.Camera)
    local studio = Graphics.Photostudio.current or Graphics.Photostudio.Create()
    studio.handlingCamera = camera
    studio:SetActive(true)

    local card = kit.card(page, "Controls", {0, 376, 1120, 120})
    local status = kit.text(card, "Status", {32, 14, 520, 32}, "", "heading")
    local counts = kit.text(card, "ShowUps", {32, 52, 520, 28}, "", "caption")
    local hint = kit.text(card, "Hint", {32, 82, 520, 28}, "", "caption")

    local entered, shown, drawn, best = 0, 0, 0, 1
    local function describe()
        counts.text = ("Show-ups: %d entered, %d cards shown"):format(entered, shown)
    end

    -- Picking a card up: it glides to the close view and may be tilted; a click or the mask puts it back.
    local function putBack()
        local viewer = lottery.watchingViewer
        if not viewer then return end
        viewer:SetDragRotationEnabled(false)
        viewer:SetPos(viewer.luaView.restAt, 0.2)
        viewer.blackMask.active = false
        lottery.watchingViewer = nil
        hint.text = "Pick a card up to look at it"
    end
    local function pickUp(viewer)
        if lottery.watchingViewer == viewer then return putBack() end
        putBack()
        viewer.luaView.restAt = viewer.transform.position
        viewer:SetPos(lottery.closeViewHandle.position, 0.2)
        viewer:SetDragRotationEnabled(true)
        lottery.watchingViewer = viewer
        hint.text = ("Drag to tilt %s; tap it again to put it back"):format(viewer.luaView.hero[1])
    end

    for index = 1, CARD_COUNT do
        local viewer = lottery.cardViewers[index]
        viewer.luaView = {hero = HEROES[index]}
        viewer.onPlayerCardShowUpEnter = function() entered = entered + 1; describe() end
        viewer.onPlayerCardShowUpByCard = function() shown = shown + 1; describe() end
        viewer.onClick = pickUp
        viewer.onClickBlackMask = putBack
        viewer.owner:GetComponent(Engine.Ui.Canvas).camera = camera
        local relay = viewer.owner:GetComponent(Engine.Ui.EventRelay)
        relay:Add(EventKind.Down, function(pointer) viewer:OnPointerDown(pointer) end)
        relay:Add(EventKind.Up, function(pointer) viewer:OnPointerUp(pointer) end)
        relay:Add(EventKind.Drag, function(pointer) viewer:OnDrag(pointer) end)
        relay:Add(EventKind.Click, function(pointer) viewer:OnClick(pointer) end)
    end

    local function draw(count, quality)
        putBack()
        drawn, best, entered, shown = count, quality, 0, 0
        for index = 1, CARD_COUNT do
            local viewer = lottery.cardViewers[index]
            clearFace(viewer)
            -- A single card is the one in front; a full draw fills every card.
            if count > 1 or index == CARD_COUNT then attachFace(viewer, HEROES[index]) end
        end
        describe()
        lottery:ChangeState(State.OPENNING, {count, quality})
    end
    local function collect(again)
        putBack()
        lottery:ChangeState(State.COLLECT, {drawn, drawn, again, best})
        if again then entered, shown = 0, 0 end
    end

    local touchable = false
    local function tick()
        -- The view lets the cards be touched once they have settled.
        local caster = lottery.cardViewers[CARD_COUNT].owner:GetComponent(Engine.Ui.RayCaster)
        if caster.enabled ~= touchable then
            touchable = caster.enabled
            if touchable then hint.text = "Pick a card up to look at it" end
        end
        status.text = ("%s · %d card%s, best %s"):format(STATE_NAMES[lottery.curStateType] or "?", drawn,
            drawn == 1 and "" or "s", RARITY[best] and RARITY[best][1] or "Common")
    end
    tick()
    Ilvo.Launcher.Instance:ListenUpdate(tick)
    hint.text = "Draw one card, or a full draw of eleven"

    local buttons = {
        {"DrawOne", "Draw 1", function() draw(1, HEROES[CARD_COUNT][2]) end},
        {"DrawFull", "Draw 11", function() draw(CARD_COUNT, 4) end},
        {"Collect", "Collect", function() collect(false) end},
        {"Again", "Collect + again", function() collect(true) end},
    }
    for index, button in ipairs(buttons) do
        kit.quietButton(card, button[1], {560 + (index - 1) * 136, 32, 124, 56}, button[2], button[3])
    end

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        for index = 1, CARD_COUNT do
            local viewer = lottery.cardViewers[index]
            viewer.onClick, viewer.onClickBlackMask = nil, nil
            viewer.onPlayerCardShowUpEnter, viewer.onPlayerCardShowUpByCard = nil, nil
            viewer.luaView = nil
        end
        studio.handlingCamera = nil
        studio.profile = nil
        studio:SetActive(false)
        scene:DestroyNow()
        asset:Release()
    end
end

return {
    title = "Cards",
    summary = "A card draw: a camera develops it, the cards fall into view one by one, and go into a book.",
    seeThrough = true,
    open = open,
}
