-- A crowd of figures with massive shadows: each is rendered once into a tile of one atlas, which the card shows, and
-- its tile lies on the ground beside it. There are more figures than tiles: those past 64 wait without a shadow until
-- the shadows start again, and churning the crowd hands the freed tiles to newcomers.
local kit = require "ui.kit"
local theme = require "ui.theme"
local Util, Shadows = Torvik.Lua.Util, Torvik.Experimental

local COLUMNS, ROWS, SPACING = 9, 8, 2.2
local CHURN = 8
-- Each figure is one of these boxes: a size, and how high its middle stands.
local SHAPES = {
    {size = {0.3, 2.4, 0.3}, lift = 1.2},
    {size = {1.4, 0.3, 1.4}, lift = 1.4},
    {size = {0.9, 0.9, 0.9}, lift = 0.45},
    {size = {0.3, 1.2, 1.5}, lift = 0.6},
}

local function open(page)
    local eye = Engine.SceneObject("Eye")
    eye.transform.position, eye.transform.eulerAngles = {7.5, 21, -17}, {50, 0, 0}
    local camera = eye:AddComponent(Engine.Camera)
    camera.backgroundColor = theme.color.night
    local white = Engine.Material(Engine.Shader.Find("Torvik/Unlit"))
    local ground = Engine.SceneObject("Ground")
    ground.transform.eulerAngles, ground.transform.localScale = {90, 0, 0}, {26, 22, 1}
    local groundRenderer = ground:AddComponent(Engine.MeshRenderer)
    groundRenderer.mesh, groundRenderer.sharedMaterial = Engine.Mesh.quad, white

    Util.MegaShadowInit()
    local paints, figures, made = {}, {}, 0
    local function addFigure(slot)
        made = made + 1
        local shape = SHAPES[made % #SHAPES + 1]
        local paint = paints[made % 6 + 1]
        if not paint then
            paint = Engine.Material(Engine.Shader.Find("Torvik/Unlit"))
            paint:SetColor("_Color", kit.hue(made % 6)[1])
            paints[made % 6 + 1] = paint
        end
        local column, row = (slot - 1) % COLUMNS, math.floor((slot - 1) / COLUMNS)
        local figure = Engine.SceneObject(("Figure%d"):format(made))
        figure.transform.position = {(column - 4.5) * SPACING, shape.lift, (row - 3.5) * SPACING}
        figure.transform.localScale = shape.size
        local renderer = figure:AddComponent(Engine.MeshRenderer)
        renderer.mesh, renderer.sharedMaterial = Engine.Mesh.cube, paint
        Util.MegaShadowAddCasterToGameObject(figure)
        figures[#figures + 1] = {object = figure, slot = slot}
    end
    for slot = 1, COLUMNS * ROWS do addFigure(slot) end

    local card = kit.card(page, "Atlas", {656, 0, 464, 496})
    local atlas = kit.node(card, "Tiles", {32, 64, 400, 400}):AddComponent(Engine.Ui.RawImage)
    local status = kit.text(card, "Status", {32, 16, 400, 40}, "", "body")
    local changes = kit.text(page, "Changes", {0, 436, 620, 40}, "", "caption")

    local function describe()
        atlas.texture = Shadows.MShadowManager.megaTexture.megaTexture
        local listed, shadowed = 0, 0
        for _, caster in ipairs(Shadows.MShadowManager.casterList) do
            listed = listed + 1
            if caster.tileInfo then shadowed = shadowed + 1 end
        end
        local free = #Shadows.MShadowManager.megaTexture.FreeTileQueue
        status.text = ("%d listed, %d with a tile, %d free"):format(listed, shadowed, free)
    end
    describe()

    kit.button(page, "Churn", {0, 368, 300, 60}, "Churn the crowd", function()
        -- The oldest leave, and the newcomers take the tiles that they free.
        for _ = 1, CHURN do
            local oldest = table.remove(figures, 1)
            oldest.object:DestroyNow()
            addFigure(oldest.slot)
        end
        changes.text = ("%d figures made so far"):format(made)
        describe()
    end)
    kit.button(page, "Restart", {320, 368, 300, 60}, "Start the shadows again", function()
        Util.MegaShadowRelease()
        Util.MegaShadowInit()
        Shadows.MShadowManager.ReCreateAllCaster()
        changes.text = "Started again: the first 64 listed have their shadows"
        describe()
    end)

    return function()
        for _, figure in ipairs(figures) do figure.object:DestroyNow() end
        Util.MegaShadowRelease()
        eye:Destroy()
        ground:Destroy()
        white:Destroy()
        for _, paint in pairs(paints) do paint:Destroy() end
    end
end

return {
    title = "Crowd",
    summary = "Seventy-two figures with massive shadows from one atlas of 64 tiles, churned and started again.",
    seeThrough = true,
    open = open,
}
