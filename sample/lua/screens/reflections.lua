-- A floor that reflects a tower of two boxes (and not the box under it), seen through the reduced-resolution pipeline;
-- a pop-up that sits on a blurred still of the screen; and footprints that fade on a patch of ground in front.
local kit = require "ui.kit"
local resources = Ilvo.ResourceManager.Instance
local Graphics = Torvik.Graphics
local Printer = Graphics.NormalPrinterManager

local FOLDER = "Assets/Character/"
local PATCH = {x = 0.65, z = -1.3, size = 0.35}
local STEP_SECONDS = 0.6

local function box(parent, name, color, position, size)
    local object = Engine.SceneObject(name)
    object.transform:SetParent(parent, false)
    object.transform.localPosition, object.transform.localScale = position, {size, size, size}
    local material = Engine.Material(Engine.Shader.Find("Torvik/Unlit"))
    material:SetColor("_Color", color)
    local renderer = object:AddComponent(Engine.MeshRenderer)
    renderer.mesh, renderer.sharedMaterial = Engine.Mesh.cube, material
    return material
end

local function addMirror(parent)
    local object = Engine.SceneObject("Mirror")
    object.transform:SetParent(parent, false)
    local material = Engine.Material(Engine.Shader.Find("Torvik/ReflectPlane"))
    material:SetColor("_Color", "#33467a")
    material:SetFloat("_ReflectStrength", 0.85)
    local renderer = object:AddComponent(Engine.MeshRenderer)
    renderer.mesh, renderer.sharedMaterial = Printer.CreatMesh(1.8), material
    -- A tile of the same mirror that reads the last, most blurred level of its chain.
    local tile = Engine.SceneObject("RoughTile")
    tile.transform:SetParent(parent, false)
    tile.transform.localPosition = {-1.35, 0.005, -0.4}
    local rough = Engine.Material(Engine.Shader.Find("Torvik/ReflectPlane"))
    rough:SetColor("_Color", "#000000")
    rough:SetFloat("_ReflectBlur", 9)
    local tileRenderer = tile:AddComponent(Engine.MeshRenderer)
    tileRenderer.mesh, tileRenderer.sharedMaterial = Printer.CreatMesh(0.3), rough
    local plane = object:AddComponent(Graphics.ReflectPlane)
    plane.enabled = false
    plane.sharedRenderers = {tileRenderer}
    plane.enabled = true
    return plane, {material, rough}
end

local function addFootprints(parent)
    local ground = Engine.SceneObject("Ground")
    ground.transform:SetParent(parent, false)
    ground.transform.localPosition = {PATCH.x, 0.01, PATCH.z}
    local renderer = ground:AddComponent(Engine.MeshRenderer)
    local material = Engine.Material(Engine.Shader.Find("Torvik/FootprintGround"))
    material:SetColor("_Color", "#d8c9a8")
    renderer.mesh, renderer.sharedMaterial = Printer.CreatMesh(PATCH.size), material

    local printer = Engine.SceneObject("PrintCamera")
    printer.transform:SetParent(parent, false)
    printer.transform.localPosition, printer.transform.eulerAngles = {PATCH.x, 1, PATCH.z}, {90, 0, 0}
    local camera = printer:AddComponent(Engine.Camera)
    camera.orthographicSize, camera.depth = PATCH.size, -1
    local print = printer:AddComponent(Graphics.NormalPrinterCamera)
    print.width, print.height = 256, 256
    printer:AddComponent(Printer)
    return material
end

local function addPopUp(page, onClose)
    local popUp = kit.node(page, "PopUp")
    popUp.active = false
    local still = popUp:AddComponent(Graphics.UI.UISnapshotBlur)
    still.m_DesamplingRate = Graphics.UI.DownSamplingRate.x2
    local card = kit.card(popUp, "Card", {340, 120, 440, 240})
    kit.text(card, "Title", {32, 24, 376, 48}, "A pop-up", "heading", {align = "Center"})
    kit.text(card, "Body", {32, 80, 376, 60}, "The screen behind it is a blurred still.", "caption", {align = "Center"})
    kit.button(card, "Close", {120, 160, 200, 56}, "Close", onClose)
    return popUp, still
end

local function open(page)
    local studioAsset = resources:Load(FOLDER .. "studio.prefab", Engine.SceneObject)
    local studio = studioAsset.raw:Clone()
    studio.transform:Find("Plinth").owner.active = false
    studio.transform:Find("Rim").owner.active = false
    -- Higher than the studio has it, looking down on the floor.
    local eye = studio.transform:Find("Camera")
    eye.owner:GetComponent(Framework.Utils.EngineEx.ResolutionUpdateCamera).enabled = false
    eye.position, eye.eulerAngles = {1.0, 2.3, -5.8}, {20, 0, 0}
    -- Seen through the reduced-resolution pipeline: the floor reflects into the camera's smaller frame buffer.
    local Pipeline = Graphics.RenderPipeline
    local pipeline = eye.owner:AddComponent(Pipeline.PostPipeline)
    local setting = Pipeline.PostPipelineSetting()
    setting.cameraResolution = Pipeline.CameraResolution.SD
    pipeline:SetSetting(setting)
    pipeline:Apply()
    Graphics.ReflectPlane.SetReflectPlaneEnabled(true)
    local plane, mirrorMaterials = addMirror(studio.transform)
    local materials = {
        box(studio.transform, "Base", "#e04040", {-0.45, 0.2, 0.2}, 0.4),
        box(studio.transform, "Top", "#40d060", {-0.45, 0.6, 0.2}, 0.4),
        box(studio.transform, "Under", "#ff40ff", {0.4, -0.6, 0.3}, 0.5),
        addFootprints(studio.transform),
    }

    local card = kit.card(page, "Controls", {616, 0, 504, 496})
    local status = kit.text(card, "Status", {32, 24, 440, 32}, "", "caption")
    local buffer = pipeline:GetFrameBuffer()
    kit.text(card, "Pipeline", {32, 440, 440, 32}, buffer and ("Seen through a %d x %d frame buffer"):format(
        buffer.width, buffer.height) or "Seen straight on the screen", "caption")
    local prints = kit.text(card, "Prints", {32, 200, 440, 32}, "No footprint yet", "caption")
    -- Each level of the reflection's chain, read back once it has been drawn: the last is one pixel.
    kit.text(card, "MipsLabel", {32, 256, 440, 32}, "Its mip levels, 0 to 9", "caption")
    local swatches, levels = {}, {}
    for level = 0, 9 do
        local swatch = kit.node(card, "Mip" .. level, {32 + 44 * level, 296, 40, 40}):AddComponent(Engine.Ui.RawImage)
        swatch.color = "#00000000"
        swatches[level] = swatch
    end
    local function showMips()
        local texture = plane.rtRefl
        for level = 0, texture.mipCount - 1 do
            levels[level] = texture:ReadMip(level)
            swatches[level].texture, swatches[level].color = levels[level], "#ffffff"
        end
    end
    local shown
    local popUp, still = addPopUp(page, function() shown = false end)
    kit.button(card, "Open", {32, 72, 440, 56}, "Open a pop-up", function() shown = true end)
    kit.quietButton(card, "Print", {32, 136, 440, 56}, "Leave a footprint", function()
        local rotation = Engine.Quaternion.FromEuler(0, 20, 0)
        Printer.AddFootPrinter({PATCH.x, 0.01, PATCH.z}, rotation, {0.35, 1, 0.55})
    end)

    -- The fade begins and ends within a frame of the moment, so the screen gives the nearest whole second.
    local function whole(seconds)
        return math.floor(seconds + 0.5)
    end

    -- The newest footprint's life, as the scripts see it: its age is what the manager has taken off its full time.
    local age, fadingAt, count, frames = nil, nil, 0, 0
    local function tick(seconds)
        frames = frames + 1
        if frames == 10 and plane.rtRefl then
            showMips()
        end
        if shown ~= nil and popUp.active ~= shown then
            popUp.active = shown
        end
        local snapshot = still.snapshot
        status.text = snapshot and ("Pop-up open on a %dx%d still"):format(snapshot.width, snapshot.height)
            or (plane.rtRefl and ("Reflecting into %d mip levels"):format(plane.rtRefl.mipCount) or "No reflection")
        local list = Printer.footPrinterList
        if #list > count then
            fadingAt = nil
        end
        count = #list
        local newest = list[#list]
        if newest then
            age = Printer.kFullStrengthSeconds - newest.alphaStartTime
        end
        if newest and newest.alpha >= 1 then
            prints.text = ("Footprint at full strength for %.1f s"):format(age)
        elseif newest then
            fadingAt = fadingAt or age
            prints.text = ("Footprint fading after %d s: %.2f"):format(whole(fadingAt), newest.alpha)
        elseif age then
            -- It went a frame's length after it was last seen.
            prints.text = ("Footprint faded between %d s and %d s"):format(whole(fadingAt or 0), whole(age + seconds))
            age = nil
        end
    end
    tick(0)
    Ilvo.Launcher.Instance:ListenUpdate(tick)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        Graphics.ReflectPlane.SetReflectPlaneEnabled(false)
        studio:DestroyNow()
        for _, material in ipairs(materials) do material:Destroy() end
        for _, material in ipairs(mirrorMaterials) do material:Destroy() end
        for _, texture in pairs(levels) do texture:Destroy() end
        studioAsset:Release()
    end
end

return {
    title = "Reflections",
    summary = "A floor that reflects, a pop-up on a blurred still of the screen, and footprints that fade.",
    seeThrough = true,
    open = open,
}
