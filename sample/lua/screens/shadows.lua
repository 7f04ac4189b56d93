-- A planar shadow that follows the key light round, and two cards: one turns grey and back, and the cards' fake light
-- sweeps its highlight across them.
local kit = require "ui.kit"
local openStudio = require "ui.studio"
local resources = Ilvo.ResourceManager.Instance
local Shadow, Graphics = Torvik.Graphics.Shadow, Torvik.Graphics

local CARDS = "Assets/InBundle/UI/UIModel/Models/playcard/Materials/"
local LIGHT_TURNS_PER_SECOND = 0.15

local function addCard(page, name, x, art, lit)
    local frame = kit.card(page, name, {x, 0, 240, 330})
    frame.owner:AddComponent(Engine.Ui.Mask)
    local image = kit.node(frame, "Art", {12, 12, 216, 306}):AddComponent(Engine.Ui.Image)
    image.sprite, image.material, image.color = art, lit, "#4f9dff"
    kit.text(frame, "Title", {0, 270, 240, 40}, name, "heading", {align = "Center"})
    return frame.owner:AddComponent(Graphics.CardMaterialController)
end

local function open(page)
    local artAsset = resources:Load("Assets/InBundle/Emblems/Quest.png", Engine.Sprite)
    local litAsset = resources:Load(CARDS .. "CardFakeLit.mat", Engine.Material)
    local studio, rabbit, removeStudio = openStudio("rabbit_shadowed.glb")

    -- The mesh's second sub-mesh is for the shadow: leave its slot free, and the shadow takes it.
    local body = rabbit:GetComponent(Engine.SkinnedRenderer, "AllChildren")
    body.sharedMaterials = {body.sharedMaterials[1]}
    Shadow.ShadowUtil.SetPlanerShadowCreateOnTarget(rabbit)
    local key = studio.transform:Find("KeyLight")
    key.owner:AddComponent(Shadow.ShadowSetting).Intensity = 1

    local light = Graphics.CardFakeLight.current
    light.enableCardFakeLight, light.cardFakeLightIntensity = true, 1
    local plain = addCard(page, "Ready", 616, artAsset.raw, litAsset.raw)
    local spent = addCard(page, "Spent", 880, artAsset.raw, litAsset.raw)

    local grey = false
    local _, label
    _, label = kit.button(page, "Grey", {616, 350, 504, 60}, "Turn it grey", function()
        grey = not grey
        if grey then spent:SetAllMaterialsGray() else spent:RevertAllMaterials() end
        label.text = grey and "Bring its colours back" or "Turn it grey"
    end)
    local status = kit.text(page, "Status", {616, 430, 504, 40}, "", "caption")

    local clock = 0
    local function tick(seconds)
        clock = clock + seconds
        local turn = 360 * LIGHT_TURNS_PER_SECOND * clock
        key.eulerAngles = {40, turn % 360, 0}
        light.transform.eulerAngles = {25 * math.sin(clock * 1.3), 30 * math.sin(clock * 0.9), 0}
        status.text = ("Key light at %d degrees"):format(math.floor(turn % 360))
    end
    tick(0)
    Ilvo.Launcher.Instance:ListenUpdate(tick)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        light.enableCardFakeLight = false
        Shadow.ShadowUtil.SetPlanerShadowDestroyOnTarget(rabbit)
        removeStudio()
        artAsset:Release()
        litAsset:Release()
        plain, spent = nil, nil
    end
end

return {
    title = "Shadows",
    summary = "A planar shadow that follows the light, and a card that turns grey under a moving highlight.",
    seeThrough = true,
    open = open,
}
