-- Layouts that fit the window, a notch and their content, and markers that keep to places in the world: a label over
-- each tower while it is in view, and an arrow at the window's edge towards it while it is not. A road map draws a
-- smooth line through its nodes.
local kit, theme = require "ui.kit", require "ui.theme"
local solids = require "ui.solids"
local hex, shadedCube = solids.hex, solids.shadedCube
local Ex = Framework.Utils.EngineEx
local color = theme.color

local NOTCH = 88
local ORBIT_SPEED = 24
local TOWERS = {
    {"Beacon", {-2.5, 1.8}, "#ffb347"},
    {"Forge", {2.5, -1.2}, "#ef5d6c"},
    {"Well", {0.8, 3.2}, "#4fd1c5"},
    {"Ruin", {-11, -9}, "#b58cff"},
}
local SAYINGS = {"Hello", "Hello there, traveller", "Hello there, traveller: the road runs north"}

--- A square of ground, and the towers on it.
local function buildWorld(material)
    local root = Engine.SceneObject("Land")
    local ground = Engine.SceneObject("Ground")
    ground.transform:SetParent(root.transform, false)
    ground.transform.localScale = {30, 0.1, 30}
    local drawn = ground:AddComponent(Engine.MeshRenderer)
    drawn.mesh, drawn.sharedMaterial = shadedCube(hex "#2c4a3a"), material
    local towers = {}
    for _, tower in ipairs(TOWERS) do
        local cube = Engine.SceneObject(tower[1])
        cube.transform:SetParent(root.transform, false)
        cube.transform.localPosition, cube.transform.localScale = {tower[2][1], 0.8, tower[2][2]}, {0.9, 1.6, 0.9}
        local renderer = cube:AddComponent(Engine.MeshRenderer)
        renderer.mesh, renderer.sharedMaterial = shadedCube(hex(tower[3])), material
        towers[#towers + 1] = cube
    end
    return root, towers
end

--- An overlay of its own above the page, laid out in `reference` units (in pixels without one), that taps pass.
local function overlay(name, reference)
    local object = Engine.SceneObject(name)
    local canvas = object:AddComponent(Engine.Ui.Canvas)
    canvas.sortingOrder = 10
    if reference then canvas.referenceSize = reference end
    -- Only shows: taps go through to the page.
    object:AddComponent(Engine.Ui.Group).catchesPointer = false
    return canvas
end

--- A node anchored at its parent's bottom-left corner, centred on the point that it is placed at.
local function marker(parent, name, size)
    local object, rect = kit.node(parent, name, {0, 0, size[1], size[2]})
    rect.anchorMin, rect.anchorMax, rect.pivot = {0, 0}, {0, 0}, {0.5, 0.5}
    return object, rect
end

--- A name tag that follows a tower while it is in view, and an arrow that points at it from the edge while not.
local function addMarkers(canvas, edge, camera, tower, tint)
    local tag = marker(canvas, tower.name .. "Tag", {150, 44})
    kit.panel(tag, "Pill", nil, {radius = 22, color = color.surface, borderWidth = 2, borderColor = tint})
    kit.text(tag, "Name", nil, tower.name, "body", {align = "Center", bold = true})
    tag:AddComponent(Engine.Ui.Group)
    local sync = tag:AddComponent(UIWorldPosSync)
    sync.WorldTarget, sync.WorldPosOffset, sync.Camera3D = tower.transform, {0, 1.5, 0}, camera
    sync.RectTarget = tag:GetComponent(Engine.RectTransform)

    local arrow, arrowRect = marker(canvas, tower.name .. "Arrow", {64, 64})
    kit.panel(arrow, "Disc", nil, {radius = 32, color = tint, borderWidth = 3, borderColor = color.night})
    -- The direction part's up points back to the middle of the view, so its tip, below it, points at the tower.
    local dir, dirRect = marker(arrow, "Dir", {0, 0})
    dirRect.anchorMin, dirRect.anchorMax = {0.5, 0.5}, {0.5, 0.5}
    local tip, tipRect = marker(dir, "Tip", {26, 26})
    tipRect.anchorMin, tipRect.anchorMax, tipRect.anchoredPosition = {0.5, 0.5}, {0.5, 0.5}, {0, -40}
    tip.transform.localEulerAngles = {0, 0, 45}
    kit.panel(tip, "Face", nil, {radius = 3, color = tint})
    kit.text(arrow, "Letter", nil, tower.name:sub(1, 1), "body", {align = "Center", bold = true,
        color = color.onAccent})
    -- Not on the arrow itself, which it hides.
    local pointer = kit.node(canvas, tower.name .. "Pointer"):AddComponent(UIEdgeArrow)
    pointer.CanvasRect, pointer.arrow, pointer.arrowDir = edge, arrowRect, dirRect
    pointer:SetCamera3D(camera)
    return sync, pointer
end

--- A switch: a track that a toggle tints through a ToggleHelper, and a knob that shows while it is on.
local function switch(parent, name, box, onChanged)
    local track = kit.panel(parent, name, box, {radius = box[4] / 2, color = color.well, borderWidth = 1,
        borderColor = color.line})
    local knob = box[4] - 8
    local checkmark = kit.panel(track, "Knob", {box[3] - knob - 4, 4, knob, knob},
        {radius = knob / 2, color = color.onAccent})
    local toggle = track.owner:AddComponent(Engine.Ui.Toggle)
    toggle.checkmark = checkmark
    local helper = track.owner:AddComponent(ToggleHelper)
    helper.targetList = {{selected = color.accent, unselect = color.well, target = track.owner}}
    helper:InitListener()
    toggle.onValueChanged:Add(onChanged)
    return toggle
end

--- The road's nodes across a box of `size`, in its own space, which runs right and up from its top-left corner: a
--- path that winds up and down.
local function roadNodes(size, count)
    local nodes = {}
    for index = 0, count - 1 do
        local x = 28 + index * (size[1] - 56) / (count - 1)
        local y = -size[2] / 2 + (index % 2 == 0 and -1 or 1) * size[2] * (0.14 + 0.1 * (index % 3))
        nodes[#nodes + 1] = Engine.Vector2.New(x, y)
    end
    return nodes
end

local function addRoad(card, box)
    local road = kit.panel(card, "Road", box, {radius = 14, color = color.well})
    local line = road.owner:AddComponent(UI.SmoothLine)
    line.color, line.thickness, line.segments = color.accent, 6, 12
    local map = road.owner:AddComponent(UI.UIChapterRoadMap)
    map.RoadNodeList = roadNodes({box[3], box[4]}, 6)
    map:SyncRenderData()
    for index, node in ipairs(map.RoadNodeList) do
        local dot, rect = kit.node(road, "Node" .. index, {0, 0, 22, 22})
        rect.anchorMin, rect.anchorMax, rect.pivot = {0, 1}, {0, 1}, {0.5, 0.5}
        rect.anchoredPosition = node
        local last = index == #map.RoadNodeList
        kit.panel(dot, "Dot", nil, {radius = 11, color = last and color.good or color.text, borderWidth = 3,
            borderColor = color.accentDeep})
    end
    return map
end

local function open(page)
    local material = Engine.Material.New(Engine.Shader.Find("Torvik/Unlit"))
    local land, towers = buildWorld(material)
    local eye = Engine.SceneObject("Eye")
    local camera = eye:AddComponent(Engine.Camera)
    camera.backgroundColor, camera.fieldOfView = color.night, 50
    local angle, orbiting = 20, false
    local function placeEye()
        local radians = math.rad(angle)
        eye.transform.position = {math.sin(radians) * 12, 7, -math.cos(radians) * 12}
        eye.transform:LookAt(Engine.Vector3.New(0.5, 0.5, 1))
    end
    placeEye()

    -- The markers work in units of a 1920 x 1080 layout, by the resolution scale.
    local markers = overlay("Markers", {1920, 1080})
    local edge = select(2, kit.node(markers, "Edge"))
    -- Arrows keep to the safe area, and stop short of its edge by more than their size.
    edge.stretch = {64, 64}
    edge.owner:AddComponent(SafeAreaShow)
    local syncs, pointers = {}, {}
    for index, tower in ipairs(towers) do
        syncs[index], pointers[index] = addMarkers(markers, edge, camera, tower, TOWERS[index][3])
    end

    -- The safe area in pixels: a frame around it, a notch drawn in the corner it cuts, and a rail that moves clear.
    local safe = overlay("Safe")
    local notch = kit.panel(safe, "Notch", nil, {radius = 0, color = "#000000"})
    local notchRect = notch.owner:GetComponent(Engine.RectTransform)
    notchRect.anchorMin, notchRect.anchorMax, notchRect.pivot = {0, 0}, {0, 1}, {0, 0.5}
    notchRect.sizeDelta = {0, 0}
    local frame = kit.node(safe, "SafeFrame")
    frame:AddComponent(SafeAreaShow)
    for _, side in ipairs{{{0, 0}, {1, 0}, {0, 3}}, {{0, 1}, {1, 1}, {0, 3}}, {{0, 0}, {0, 1}, {3, 0}},
                          {{1, 0}, {1, 1}, {3, 0}}} do
        local bar = select(2, kit.node(frame, "Side"))
        bar.anchorMin, bar.anchorMax, bar.pivot, bar.sizeDelta = side[1], side[2], side[1], side[3]
        bar.anchoredPosition = {0, 0}
        bar.owner:AddComponent(Engine.Ui.Panel).color = color.good
    end
    local rail = kit.panel(safe, "Rail", {12, 14, 180, 12}, {radius = 6, color = color.good})
    -- Pinned to the top-left corner, it hugs two edges, and the top one would decide; it is told which one counts.
    rail.owner:AddComponent(SafeArea).leftAlign = true

    local card = kit.card(page, "Layouts", {0, 0, 400, 496})
    kit.text(card, "Title", {28, 20, 344, 40}, "Layouts that fit", "heading")
    kit.text(card, "Note", {28, 60, 344, 28}, "The bubble takes its text's size.", "caption")
    local bubble = kit.panel(card, "Bubble", {28, 100, 120, 48}, {radius = 12, color = color.accent})
    local said = bubble.owner:AddComponent(Engine.Ui.Text)
    said.text, said.fontSize, said.bold, said.align, said.color = SAYINGS[1], 20, true, "Center", color.onAccent
    -- Its width first, up to the card's, and then the height that the text takes at that width.
    local fitter = bubble.owner:AddComponent(ContentSizeFitterEx)
    fitter.minSize, fitter.maxSize = {120, 48}, {344, 96}
    fitter.horizontalFit, fitter.verticalFit = "PreferredSize", "PreferredSize"
    kit.text(card, "RoadCaption", {28, 206, 344, 28}, "The road map's nodes", "caption")
    local road = addRoad(card, {28, 238, 344, 124})
    local status = kit.text(card, "Status", {28, 378, 344, 100}, "", "caption", {align = "TopLeft",
        lineSpacing = 1.3})
    local adapter = card.owner:AddComponent(UI.ResolutionAdapter)
    adapter:Apply(0)
    adapter.m_Pad_Pos, adapter.m_Pad_Width, adapter.m_Pad_Height = {0, 0}, 400, 496
    adapter.m_Pad_Scale = {0.8, 0.8, 1}

    local controls = kit.card(page, "Controls", {720, 376, 400, 120})
    local saying = 1
    kit.quietButton(controls, "Say", {20, 34, 110, 52}, "Say more", function()
        saying = saying % #SAYINGS + 1
        said.text = SAYINGS[saying]
    end)
    local notched = false
    local function fakeNotch()
        local width, height = Engine.Screen.width, Engine.Screen.height
        Engine.Host.safeArea = notched and {x = NOTCH, y = 0, width = width - NOTCH, height = height} or nil
        -- A notch comes with a turn of the device, which is what a safe-area panel looks at.
        Engine.Host.orientation = notched and "LandscapeLeft" or "Unknown"
        notchRect.sizeDelta = {notched and NOTCH * 0.6 or 0, -height * 0.55}
    end
    kit.quietButton(controls, "Notch", {144, 34, 110, 52}, "Notch", function()
        notched = not notched
        fakeNotch()
    end)
    kit.text(controls, "OrbitLabel", {270, 10, 110, 28}, "Orbit", "caption", {align = "Center"})
    switch(controls, "Orbit", {284, 44, 84, 40}, function(on) orbiting = on end)

    local function fit()
        Ex.ResolutionFitter.Init()
        -- The markers' canvas scales as the resolution scale does: by the height on a wide screen, else the width.
        local wide = Ex.ResolutionFitter.GetCurrentResolutionTypeInt() >= 4
        markers.fit = wide and "Height" or "Width"
        adapter:Show(UI.ResolutionAdapter.type == UI.e_Type_Resolution.Pad and 1 or 0)
        fakeNotch()
    end
    fit()
    Engine.Screen.onResized:Add(fit)

    local function tick()
        if orbiting then
            angle = (angle + ORBIT_SPEED * Engine.Time.delta) % 360
            placeEye()
        end
        -- A pointer keeps the place that it moved in front of the camera, so it is told the tower's again.
        for index, pointer in ipairs(pointers) do pointer:SetWorldPos(towers[index].transform.position) end
        -- A tag out of view stays where it was last; it is faded out there.
        local seen = 0
        for _, sync in ipairs(syncs) do
            seen = seen + (sync.isInScreen and 1 or 0)
            sync.owner:GetComponent(Engine.Ui.Group).alpha = sync.isInScreen and 1 or 0
        end
        local area = Engine.Screen.safeArea
        status.text = ("%d x %d, %s layout\n%d of %d towers in view\nSafe from x %d; road of %d nodes"):format(
            Engine.Screen.width, Engine.Screen.height,
            UI.ResolutionAdapter.type == UI.e_Type_Resolution.Pad and "pad" or "regular",
            seen, #syncs, math.floor(area.x + 0.5), road:GetNodeNumber())
    end
    tick()
    Ilvo.Launcher.Instance:ListenUpdate(tick)
    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        Engine.Screen.onResized:Remove(fit)
        notched = false
        fakeNotch()
        markers.owner:Destroy()
        safe.owner:Destroy()
        eye:Destroy()
        land:Destroy()
        material:Destroy()
    end
end

return {
    title = "Layouts and markers",
    summary = "Layouts that fit the window and a notch, markers on the towers, and a road map.",
    seeThrough = true,
    open = open,
}
