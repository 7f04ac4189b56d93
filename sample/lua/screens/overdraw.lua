-- The developers' overdraw panel over a stage that one camera draws. Its buttons are its own, along the left edge:
-- "开始绘制" tiles the whole view once more, so the measured fill rate rises by one; "清除" hides the tiles; "替换贴图"
-- puts a checker on the two puppets, one on a canvas and one drawn as a mesh, and the second press takes it off;
-- "FillRate" switches the measurement, and "ShowNum" prints each block's overdraw. The frame time heads the panel.
local kit = require "ui.kit"
local theme = require "ui.theme"
local resources = Ilvo.ResourceManager.Instance
local color, frame = theme.color, theme.screen

local PUPPET = "Assets/InBundle/Tools/puppet.png"
local PAGE_SIZE = 256
-- Along the camera's view, far to near: the stage, the puppet drawn as a mesh, and the panel's canvas with its tiles.
local EYE_Z, STAGE_DISTANCE, PUPPET_DISTANCE, BENCH_DISTANCE = -500, 300, 250, 100
-- The puppets' feet, in the page's units.
local CANVAS_PUPPET, MESH_PUPPET = {440, 330}, {620, 330}

--- A part of the puppet's page, which puppet.py draws: its box from the page's top left, and as large in the puppet.
local function region(name, x, y, width, height)
    return {name = name, page = 0, size = {width, height},
        uv = {x / PAGE_SIZE, 1 - (y + height) / PAGE_SIZE, width / PAGE_SIZE, height / PAGE_SIZE}}
end

local function atlasOf(page)
    local material = Engine.Material(Engine.Shader.Find("Torvik/Sprite"))
    material:SetTexture("_MainTex", page)
    local atlas = Engine.SkeletonAtlas()
    atlas.materials = {material}
    atlas.regions = {region("head", 0, 0, 128, 112), region("torso", 128, 0, 128, 128),
        region("arm", 0, 128, 48, 128), region("leg", 48, 128, 56, 128)}
    return atlas, material
end

--- A small robot of six parts on eleven bones, its feet at the origin. `waving` raises its right arm.
local function puppetData(atlas, waving)
    local data = Engine.SkeletonData()
    data.bones = {
        {name = "root", parent = -1, scale = {0.72, 0.72}},
        {name = "torso", parent = 0, position = {0, 164}},
        {name = "head", parent = 1, position = {0, 96}, rotation = waving and -6 or 5},
        {name = "shoulderL", parent = 1, position = {-60, 36}, rotation = -14},
        {name = "armL", parent = 3, position = {0, -42}},
        {name = "shoulderR", parent = 1, position = {60, 36}, rotation = waving and 150 or 14},
        {name = "armR", parent = 5, position = {0, -42}},
        {name = "hipL", parent = 1, position = {-24, -46}, rotation = -4},
        {name = "legL", parent = 7, position = {0, -54}},
        {name = "hipR", parent = 1, position = {24, -46}, rotation = 4},
        {name = "legR", parent = 9, position = {0, -54}},
    }
    data.slots = {
        {name = "legL", bone = 8, region = "leg"}, {name = "legR", bone = 10, region = "leg"},
        {name = "torso", bone = 1, region = "torso"}, {name = "armL", bone = 4, region = "arm"},
        {name = "armR", bone = 6, region = "arm"}, {name = "head", bone = 2, region = "head"},
    }
    data.atlasAssets = {atlas}
    return data
end

--- A canvas that covers the camera's view at a distance, laid out as the sample's frame, with the sample's backdrop
--- behind the frame where `backdrop` is true.
local function cameraCanvas(name, camera, distance, backdrop)
    local object = Engine.SceneObject(name)
    local canvas = object:AddComponent(Engine.Ui.Canvas)
    canvas.space, canvas.camera, canvas.distance = "Camera", camera, distance
    canvas.referenceSize = {frame.width, frame.height}
    if backdrop then
        kit.panel(object, "Backdrop", nil, {radius = 0, color = color.sky, bottomColor = color.night,
            catchesPointer = false})
    end
    local inside, rect = kit.node(object, "Frame")
    rect.pin = {0.5, 0.5}
    rect.sizeDelta = {frame.width, frame.height}
    return object, inside
end

--- A label and its value on one line of the card.
local function readout(card, name, y, caption)
    kit.text(card, name .. "Caption", {32, y, 220, 28}, caption, "caption")
    return kit.text(card, name, {252, y, 136, 28}, "", "body", {align = "Right", bold = true})
end

local function open(page)
    local eye = Engine.SceneObject("StageCamera")
    eye.transform.position = {0, 0, EYE_Z}
    local camera = eye:AddComponent(Engine.Camera)
    camera.orthographic, camera.backgroundColor, camera.farPlane = true, color.night, 1000

    -- The stage: the sample's backdrop and a puppet on a canvas, both drawn by the measured camera.
    local stage, stageFrame = cameraCanvas("Stage", camera, STAGE_DISTANCE, true)
    local pageAsset = resources:Load(PUPPET, Engine.Texture)
    local atlas, material = atlasOf(pageAsset.raw)
    local canvasData, meshData = puppetData(atlas, false), puppetData(atlas, true)
    local at = theme.page
    local onCanvas = kit.node(stageFrame, "CanvasPuppet",
        {at.x + CANVAS_PUPPET[1] - 1, at.y + CANVAS_PUPPET[2] - 1, 2, 2}):AddComponent(Engine.Ui.SkeletonGraphic)
    onCanvas.data = canvasData

    -- The second puppet is a mesh in the world, one unit to a unit of the frame.
    local asMesh = Engine.SceneObject("MeshPuppet")
    asMesh.transform.position = {at.x + MESH_PUPPET[1] - frame.width / 2, frame.height / 2 - at.y - MESH_PUPPET[2],
        EYE_Z + PUPPET_DISTANCE}
    asMesh:AddComponent(Engine.MeshRenderer)
    asMesh:AddComponent(Engine.SkeletonMesh).data = meshData

    -- The panel tiles its own canvas, the nearest of the three, so its tiles cover the stage and both puppets.
    local bench = cameraCanvas("Bench", camera, BENCH_DISTANCE)
    local panel = bench:AddComponent(Ilvo.Tools.OverDrawShowTools)

    kit.text(page, "CanvasCaption", {CANVAS_PUPPET[1] - 90, CANVAS_PUPPET[2] + 16, 180, 28}, "On a canvas", "caption",
        {align = "Center"})
    kit.text(page, "MeshCaption", {MESH_PUPPET[1] - 90, MESH_PUPPET[2] + 16, 180, 28}, "As a mesh", "caption",
        {align = "Center"})

    local card = kit.card(page, "Fill", {720, 0, 400, 496})
    kit.text(card, "Title", {32, 24, 336, 40}, "Fill rate", "heading")
    kit.text(card, "Note", {32, 64, 336, 28}, "Fragments drawn per pixel of the view", "caption")
    local rateText = kit.text(card, "Rate", {32, 100, 336, 72}, "", "title", {fontSize = 64, color = color.accent})
    local meter = kit.bar(card, "Meter", {32, 184, 336, 12})
    local draws = readout(card, "Draws", 216, "Stress draws")
    local rise = readout(card, "Rise", 252, "Above the bare stage")
    local measuring = readout(card, "Measuring", 288, "Measuring")
    local checker = readout(card, "Checker", 324, "UV checker")
    kit.text(card, "Hint", {32, 372, 336, 100},
        "Each 开始绘制 lays the tiles over the whole view once more. 替换贴图 checks both puppets' UVs, " ..
        "and a second press gives their own pictures back.", "caption", {align = "TopLeft", wrap = true})

    -- What the stage alone costs: measured whenever no tile is showing.
    local bare
    local function tick()
        camera.orthographicSize = frame.height / 2 * math.max(1, frame.width / frame.height / camera.aspect)
        local dealer = panel.showFillRates:DealerOf(camera)
        -- A disabled dealer keeps its last ratio, but counts for nothing.
        local rate = dealer and dealer.enabled and dealer.OverdrawRatio or 0
        if panel.showFillRate and panel.showCount == 0 and rate > 0 then bare = rate end
        rateText.text = ("%.2f"):format(rate)
        meter.value = math.min(rate / 8, 1)
        draws.text = tostring(panel.drawNum)
        rise.text = bare and panel.showFillRate and ("+%.1f"):format(rate - bare) or "–"
        measuring.text = panel.showFillRate and "on" or "off"
        checker.text = panel.uvChecker.isCheckUv and ("on, %d records"):format(panel.uvChecker.recordCount) or "off"
    end
    Ilvo.Launcher.Instance:ListenUpdate(tick)
    tick()

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        -- The panel gives the puppets their pictures back as it goes.
        bench:Destroy()
        asMesh:Destroy()
        stage:Destroy()
        eye:Destroy()
        for _, thing in ipairs{canvasData, meshData, atlas, material} do thing:Destroy() end
        pageAsset:Release()
    end
end

return {
    title = "Overdraw",
    summary = "The developers' panel: stress tiles raise the measured fill rate, and a checker shows the puppets' UVs.",
    seeThrough = true,
    -- The panel's first buttons stand where the title would begin.
    headerLeft = 120,
    open = open,
}
