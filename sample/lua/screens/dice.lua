-- The summon die: it spins while idle, a drag throws it, an opening plays its effects in turn, and a region's picture
-- goes onto a face that turns towards you.
local kit = require "ui.kit"
local resources = Ilvo.ResourceManager.Instance
local Dice = Gameplay.Character.Dice
local Utility, STATE = Dice.DiceControllerUtility, Dice.DICE_STATE_TYPE

local FOLDER = "Assets/InBundle/UI/UIModel/Models/dice/"
local STATE_NAMES = {[STATE.IDLE] = "Idle", [STATE.DRAGGING] = "Dragging", [STATE.OPENNING] = "Opening",
                     [STATE.REDIRECTING] = "Redirecting"}
local REGIONS = {
    {"City", Utility.REGION_CITY_FACE_INFO}, {"Tribe", Utility.REGION_TRIBE_FACE_INFO},
    {"Natural", Utility.REGION_NATURAL_FACE_INFO}, {"Dark", Utility.REGION_DARK_FACE_INFO},
}
local TYPES = {{"All", "ALL"}, {"Blue", "BLUE"}, {"Gold", "GOLD"}, {"Heart", "HEART"}}
-- How long a face takes to turn to you, less a little.
local TURNED_SECONDS = 0.9

local function open(page)
    page:AddComponent(Framework.Utils.EngineEx.ScreenToucher)
    local stageAsset = resources:Load(FOLDER .. "stage.prefab", Engine.SceneObject)
    local diceAsset = resources:Load(FOLDER .. "dice.prefab", Engine.SceneObject)
    local stage = stageAsset.raw:Clone()
    local root = diceAsset.raw:Clone()
    local dice = root.transform:Find("dice").owner:GetComponent(Dice.DiceController)

    local card = kit.card(page, "Controls", {636, 0, 484, 496})
    local status = kit.text(card, "Status", {32, 20, 420, 36}, "", "heading")
    local faceText = kit.text(card, "Face", {32, 56, 420, 28}, "Drag the die to throw it", "caption")

    -- The faces that have had a picture, whose opening effects an opening plays.
    local nextFace, turning, turned, pictured = 6, nil, 0, {}
    local function turnFace(name, info)
        local index = nextFace
        pictured[#pictured + 1] = index
        nextFace = (nextFace + 7) % #dice.diceFaces
        turning, turned = {index = index, name = name}, 0
        faceText.text = ("Face %d turns to you with the %s picture"):format(index + 1, name)
        dice:ChangeState(STATE.REDIRECTING, {dice:GetDiceFace(index), true, info})
    end
    local regionChoices = {}
    for _, region in ipairs(REGIONS) do
        regionChoices[#regionChoices + 1] = {region[1], function() turnFace(region[1], region[2]) end}
    end
    local typeChoices = {}
    for _, type in ipairs(TYPES) do
        typeChoices[#typeChoices + 1] = {type[1], function() dice.diceType = Dice.DICE_TYPE[type[2]] end}
    end
    kit.choiceRow(card, 104, "Turn a face to you", regionChoices)
    kit.choiceRow(card, 208, "Summon", {
        {"Open", function()
            faceText.text = "The opening: spin, stop, shake, blow and a card"
            dice:ChangeState(STATE.OPENNING, {3, 2, 3, pictured})
        end, "A rare summon"},
        {"OpenPlain", function()
            faceText.text = "The opening of a plain summon"
            dice:ChangeState(STATE.OPENNING, {1})
        end, "A plain one"},
    })
    kit.choiceRow(card, 312, "Body", typeChoices)

    local function tick(seconds)
        local state = dice.curStateType
        status.text = "The die: " .. (STATE_NAMES[state] or "?")
        if turning and state == STATE.REDIRECTING then
            turned = turned + seconds
            if turned >= TURNED_SECONDS then
                faceText.text = ("Face %d shows the %s picture towards you"):format(turning.index + 1, turning.name)
                turning = nil
            end
        end
    end
    tick(0)
    Ilvo.Launcher.Instance:ListenUpdate(tick)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        root:DestroyNow()
        stage:DestroyNow()
        diceAsset:Release()
        stageAsset:Release()
    end
end

return {
    title = "Dice",
    summary = "A twenty-faced die that you throw, that opens a summon and turns a new face to you.",
    seeThrough = true,
    open = open,
}
