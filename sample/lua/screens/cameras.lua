-- Two camera mounts over one map on a table, and a rig that follows the live one. Drags swing the first, a
-- GentlyRotation, which springs back once they let go; on the second, a WorldMapTableCameraCtrl, one finger pans and
-- two pinch the lens between its limits.
local kit, theme = require "ui.kit", require "ui.theme"
local solids = require "ui.solids"
local hex, shadedCube = solids.hex, solids.shadedCube
local Ex, center = Framework.Utils.EngineEx, Framework.Noti.NotiCenter

local COLUMNS, ROWS = 12, 8
local SWING_LIMITS = "Springs back to 15 of yaw and 8 of pitch, and stops at 18.75 and 10."
local PINCH_FRAMES, PINCH_STEP = 24, 12

-- The map's tiles, each of its own colour, as one unlit mesh lying on y = 0.
local function mapMesh()
    local positions, colors, triangles = {}, {}, {}
    local land, sea = {hex "#4f9d69", hex "#6dbb7e"}, hex "#3b7bbf"
    for row = 0, ROWS - 1 do
        for column = 0, COLUMNS - 1 do
            local x, z = column - COLUMNS / 2, row - ROWS / 2
            local tile = math.abs(column - row * 1.5 - 1) < 1 and sea or land[(row + column) % 2 + 1]
            local first = #positions
            for _, corner in ipairs{{x, z}, {x, z + 1}, {x + 1, z + 1}, {x + 1, z}} do
                positions[#positions + 1] = {corner[1], 0, corner[2]}
                colors[#colors + 1] = tile
            end
            for _, index in ipairs{0, 1, 2, 0, 2, 3} do triangles[#triangles + 1] = first + index end
        end
    end
    return Engine.Mesh.New{positions = positions, colors = colors, subMeshes = {triangles}}
end

local function buildTable(material)
    local root = Engine.SceneObject("Table")
    local map = Engine.SceneObject("Map")
    map.transform:SetParent(root.transform, false)
    local renderer = map:AddComponent(Engine.MeshRenderer)
    renderer.mesh, renderer.sharedMaterial = mapMesh(), material
    local towers = {{-4.5, -2.5, "#ffb347"}, {3.5, 2.5, "#ef5d6c"}, {0.5, -0.5, "#eef2fb"}, {5.5, -3.5, "#b58cff"}}
    for index, tower in ipairs(towers) do
        local cube = Engine.SceneObject("Tower" .. index)
        cube.transform:SetParent(root.transform, false)
        cube.transform.localPosition, cube.transform.localScale = {tower[1], 0.6, tower[2]}, {0.7, 1.2, 0.7}
        local drawn = cube:AddComponent(Engine.MeshRenderer)
        drawn.mesh, drawn.sharedMaterial = shadedCube(hex(tower[3])), material
    end
    return root
end

local function open(page)
    page:AddComponent(Ex.ScreenToucher)
    local material = Engine.Material.New(Engine.Shader.Find("Torvik/Unlit"))
    local table = buildTable(material)

    local eye = Engine.SceneObject("Eye")
    eye:AddComponent(Engine.Camera).backgroundColor = theme.color.night
    eye:AddComponent(Engine.CameraRig)

    -- The swing's mount looks at the map from its side. Drags turn it up to 18.75 degrees either way in yaw, and the
    -- spring brings it back within 15.
    local swingMount = Engine.SceneObject("SwingMount")
    swingMount.transform.position, swingMount.transform.eulerAngles = {2, 7, -9}, {38, 0, 0}
    local swingLens = swingMount:AddComponent(Engine.CameraMount)
    swingLens.priority = 1
    local swing = swingMount:AddComponent(Ex.GentlyRotation)
    swing:ChangeCameraParam(16, 30, 6, 0.1, 1.25)

    -- The table's mount looks straight down; it pans in its parent's x and y, which are the map's x and z.
    local tableRig = Engine.SceneObject("TableRig")
    tableRig.transform.position, tableRig.transform.eulerAngles = {1.5, 12, 0}, {90, 0, 0}
    local tableMount = Engine.SceneObject("TableMount")
    tableMount.transform:SetParent(tableRig.transform, false)
    local tableLens = tableMount:AddComponent(Engine.CameraMount)
    tableLens.fieldOfView = 50
    local map = tableMount:AddComponent(WorldMapTableCameraCtrl)
    map.zoomMinFov, map.zoomMaxFov, map.fullViewFov, map.zoomSpeed = 20, 56, 50, 0.04
    map.cameraDragMoveSpeed, map.mapWeight, map.mapHeight = 0.012, 2.2, 1.5
    map.topBorder, map.bottomBorder, map.leftBorder, map.rightBorder = -1, 1, -1.5, 1

    -- The swing hears what the screen's toucher tells, but for touches that went down on the controls.
    local function fed(feed) return function(touch) if swing.enabled then feed(touch) end end end
    local listeners = {
        SCREEN_TOUCH_DOWN = fed(function(touch) swing:OnTouchDown(touch.data1, touch.data2) end),
        SCREEN_TOUCH_MOVE = fed(function(touch) swing:OnTouchMove(touch.data1, touch.data2, touch.data3) end),
        SCREEN_TOUCH_UP_IGNORE_UI = fed(function(touch) swing:OnTouchUp(touch.data1, touch.data2) end),
    }
    for name, listener in pairs(listeners) do center.AddStaticListener(name, listener) end

    local card = kit.card(page, "Controls", {0, 0, 400, 496})
    local mode = kit.text(card, "Mode", {32, 24, 336, 40}, "", "heading")
    local status = kit.text(card, "Status", {32, 72, 336, 120}, "", "body")
    local hint = kit.text(card, "Hint", {32, 196, 336, 84}, "", "caption")

    -- Enabling the swing takes its rest from where the mount stands, so it goes back there first.
    local function useSwing(on)
        if on then swingMount.transform.eulerAngles = {38, 0, 0} end
        swingLens.priority, swing.enabled = on and 1 or 0, on
        mode.text = on and "Gentle rotation" or "Table camera"
        hint.text = on and "Drag the view, and let go. " .. SWING_LIMITS
            or "Drag to pan. Spread or pinch two fingers to zoom; the closer in, the farther it pans."
    end
    useSwing(true)

    -- Two fingers of our own, moving apart (which zooms in) or together, a few pixels a frame.
    local pinch
    local function startPinch(direction)
        useSwing(false)
        pinch = {frame = 0, direction = direction}
    end
    local function stepPinch()
        if not pinch then return end
        local Input, frame, spread = Engine.Input, pinch.frame, 0
        if pinch.direction < 0 then spread = PINCH_FRAMES * PINCH_STEP end
        local apart = 120 + spread + pinch.direction * frame * PINCH_STEP
        local first, second = {840 - apart, 360}, {840 + apart, 360}
        if frame == 0 then
            Input.InjectTouch(5, "Began", first)
        elseif frame == 1 then
            Input.InjectTouch(6, "Began", second)
        elseif frame <= PINCH_FRAMES + 1 then
            Input.InjectTouch(5, "Moved", first)
            Input.InjectTouch(6, "Moved", second)
        else
            Input.InjectTouch(5, "Ended", first)
            Input.InjectTouch(6, "Ended", second)
            pinch = nil
            return
        end
        pinch.frame = frame + 1
    end

    local function tick()
        stepPinch()
        if swing.enabled then
            local angles, rest = swingMount.transform.eulerAngles, {38, 0}
            local pitch = Engine.Maths.AngleDifference(rest[1], angles.x)
            local yaw = Engine.Maths.AngleDifference(rest[2], angles.y)
            local outside = math.abs(yaw) > 15.01 or math.abs(pitch) > 8.01
            local state = swing._dragging and "dragging" or (swing._damping and "coasting")
                or (outside and "springing back" or "at rest")
            status.text = ("Yaw %+.1f, pitch %+.1f degrees\n%s"):format(yaw, pitch, state)
        else
            local at = tableMount.transform.localPosition
            status.text = ("Lens %.1f degrees (%.1f to %.1f)\nPanned to %.2f, %.2f"):format(
                tableLens.fieldOfView, map.zoomMinFov, map.zoomMaxFov, at.x, at.y)
        end
    end
    tick()
    Ilvo.Launcher.Instance:ListenUpdate(tick)

    local function row(y, choices)
        for index, choice in ipairs(choices) do
            kit.quietButton(card, choice[1], {32 + (index - 1) * 174, y, 162, 56}, choice[2], choice[3])
        end
    end
    row(304, {{"Swing", "Swing", function() useSwing(true) end}, {"Map", "Table", function() useSwing(false) end}})
    row(376, {{"Spread", "Spread", function() startPinch(1) end}, {"Pinch", "Pinch", function() startPinch(-1) end}})

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        for name, listener in pairs(listeners) do center.RemoveStaticListener(name, listener) end
        eye:Destroy()
        swingMount:Destroy()
        tableRig:Destroy()
        table:Destroy()
        material:Destroy()
    end
end

return {title = "Cameras", summary = "Drags swing a springy camera; on the table, one finger pans and two pinch to zoom.",
        open = open, seeThrough = true}
