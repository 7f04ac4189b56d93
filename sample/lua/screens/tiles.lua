-- Tiled light culling: 68 realtime point lights over a floor, of which the light group publishes four and the camera's
-- ForwardPlusMan culls the other 64 into lists for each 16 x 16 tile. "Check" renders the floor once through the tiles
-- and once through every light of the table, compares the two, and checks that each tile's list holds every light
-- that reaches the floor under it.
local kit = require "ui.kit"
local solids = require "ui.solids"
local hex = solids.hex
local Graphics, Experimental, Util = Torvik.Graphics, Torvik.Experimental, Torvik.Lua.Util

local COLUMNS, ROWS = 8, 8
local SPACING, HEIGHT, RANGE = 1.6, 0.35, 1.3
-- Every fourth pixel each way is compared; a channel may differ by this much, for sums taken in another order.
local STEP, TOLERANCE = 4, 0.02

-- A floor of 80 x 80 on y = 0, facing up.
local function floorMesh()
    local h = 40
    return Engine.Mesh.New{
        positions = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}},
        normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}},
        uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
        subMeshes = {{0, 1, 2, 0, 2, 3}},
    }
end

-- A bright colour at `turn` of the way round the colour wheel.
local function wheel(turn)
    local function channel(offset)
        return 0.5 + 0.5 * math.cos(2 * math.pi * (turn + offset))
    end
    return {channel(0), channel(2 / 3), channel(1 / 3), 1}
end

-- The point lights: four that the group publishes, then an 8 x 8 grid of them, in colours that go round the wheel.
local function makeLamps()
    local lamps = {}
    local function lamp(name, position, tint, range)
        local light = Graphics.RealtimeLight.CreatePointLight()
        light.owner.name = name
        light.owner.transform.position = position
        light.lightComp.color, light.lightComp.range, light.lightComp.intensity = tint, range, 1.6
        lamps[#lamps + 1] = light
    end
    for index = 1, 4 do
        lamp("Published" .. index, {-8 + 4 * index, 1.5, 8}, hex "#ffffff", 3)
    end
    for row = 0, ROWS - 1 do
        for column = 0, COLUMNS - 1 do
            local x = (column - (COLUMNS - 1) / 2) * SPACING
            local z = (row - (ROWS - 1) / 2) * SPACING
            lamp(("Lamp%d_%d"):format(column, row), {x, HEIGHT, z}, wheel((row * COLUMNS + column) * 0.137), RANGE)
        end
    end
    return lamps
end

-- What the camera draws into a texture of the screen's size, as it stands.
local function picture(camera)
    local shot = Engine.RenderTexture(Engine.Screen.width, Engine.Screen.height, 24)
    camera.target = shot
    camera:Render()
    camera.target = nil
    local texture = shot:ReadMip(0)
    shot:Release()
    return texture
end

local function largestDifference(a, b)
    local largest, compared = 0, 0
    for y = 0, a.height - 1, STEP do
        for x = 0, a.width - 1, STEP do
            local p, q = a:GetPixel(x, y), b:GetPixel(x, y)
            largest = math.max(largest, math.abs(p.r - q.r), math.abs(p.g - q.g), math.abs(p.b - q.b))
            compared = compared + 1
        end
    end
    return largest, compared
end

-- Where the floor shows at a screen point.
local function onFloor(camera, x, y)
    local ray = camera:ScreenRay({x, y})
    local t = -ray.origin.y / ray.direction.y
    return {ray.origin.x + ray.direction.x * t, ray.origin.z + ray.direction.z * t}
end

local function segmentDistance(p, a, b)
    local dx, dz = b[1] - a[1], b[2] - a[2]
    local t = ((p[1] - a[1]) * dx + (p[2] - a[2]) * dz) / math.max(dx * dx + dz * dz, 1e-12)
    t = math.max(0, math.min(1, t))
    local ex, ez = a[1] + dx * t - p[1], a[2] + dz * t - p[2]
    return math.sqrt(ex * ex + ez * ez)
end

-- How far the floor under a tile lies from a point over the floor (x, z) at height h: the floor under a tile is the
-- quadrilateral between the floor points of its corner pixels' centres, which holds the floor points of all its pixels.
local function tileDistance(quad, x, h, z)
    local p, inside, nearest, first = {x, z}, true, math.huge, nil
    for i = 1, 4 do
        local a, b = quad[i], quad[i % 4 + 1]
        local side = (b[1] - a[1]) * (p[2] - a[2]) - (b[2] - a[2]) * (p[1] - a[1]) > 0
        if first == nil then first = side end
        inside = inside and side == first
        nearest = math.min(nearest, segmentDistance(p, a, b))
    end
    local across = inside and 0 or nearest
    return math.sqrt(across * across + h * h)
end

-- The tiles whose lists lack a light that reaches the floor under them, and how many such lights were found in all.
local function checkLists(camera, man)
    local lists, tableLights = man:ReadLightLists(), man.m_torviklightDatas
    local width, height = Engine.Screen.width, Engine.Screen.height
    local tilesX, tilesY = man.tileCountX, man.tileCountY
    local found, missing = 0, 0
    for ty = 0, tilesY - 1 do
        for tx = 0, tilesX - 1 do
            local x0, y0 = tx * 16 + 0.5, ty * 16 + 0.5
            local x1, y1 = math.min(tx * 16 + 16, width) - 0.5, math.min(ty * 16 + 16, height) - 0.5
            local quad = {onFloor(camera, x0, y0), onFloor(camera, x1, y0), onFloor(camera, x1, y1),
                onFloor(camera, x0, y1)}
            local held = {}
            for _, index in ipairs(lists[ty * tilesX + tx + 1]) do held[index] = true end
            for index, light in ipairs(tableLights) do
                local at = light.worldSpacePosition
                if light.enabled > 0 and tileDistance(quad, at.x, at.y, at.z) < light.range then
                    found = found + 1
                    if not held[index - 1] then missing = missing + 1 end
                end
            end
        end
    end
    return missing, found, tilesX * tilesY
end

local function open(page)
    local group = Graphics.RealtimeLightGroup.current or Graphics.RealtimeLightGroup.Create()
    local material = Engine.Material.New(Engine.Shader.Find("Torvik/ForwardPlus/Lit"))
    material:SetColor("_Color", hex "#c8c8c8")
    material:SetFloat("_Cull", 0)
    local floor = Engine.SceneObject("TileFloor")
    local drawn = floor:AddComponent(Engine.MeshRenderer)
    local mesh = floorMesh()
    drawn.mesh, drawn.sharedMaterial = mesh, material
    local atmosphere = floor:AddComponent(Engine.Atmosphere)
    atmosphere.ambientColor = {0.06, 0.06, 0.08, 1}
    local lamps = makeLamps()

    local eye = Engine.SceneObject("TileEye")
    eye.transform.position, eye.transform.eulerAngles = {0, 11, -9.5}, {52, 0, 0}
    local camera = eye:AddComponent(Engine.Camera)
    camera.backgroundColor, camera.depth = hex "#101018", -1

    local card = kit.card(page, "Tiles", {0, 376, 1120, 120})
    local status = kit.text(card, "Status", {32, 12, 700, 32}, "", "caption")
    local match = kit.text(card, "Match", {32, 44, 700, 32}, "", "caption")
    local lists = kit.text(card, "Lists", {32, 76, 700, 32}, "", "caption")

    local man
    if Util.IstForwardPlusSupport() then
        Util.AddForwardPlus2Camera(camera)
        Util.SetForwardPlusEnable(true)
        man = Experimental.ForwardPlusUtil.current
        status.text = ("%d point lights, %d x %d tiles"):format(#lamps, man.tileCountX, man.tileCountY)
    else
        status.text = "This device runs no compute kernels: the floor is lit by the published lights alone"
    end

    local function check()
        if not man then return end
        local tiled = picture(camera)
        material:SetKeyword("FORWARD_PLUS_ALL_LIGHTS", true)
        local everyLight = picture(camera)
        material:SetKeyword("FORWARD_PLUS_ALL_LIGHTS", false)
        local largest, compared = largestDifference(tiled, everyLight)
        match.text = ("Tiles against all 256 entries: %s, largest difference %.3f over %d pixels"):format(
            largest <= TOLERANCE and "match" or "differ", largest, compared)
        local missing, found, tiles = checkLists(camera, man)
        lists.text = ("Light lists: %d of %d lights that reach a tile are missing from its list, over %d tiles"):format(
            missing, found, tiles)
    end
    local function toggleDebugView()
        if man then man.DebugView = not man.DebugView end
    end
    kit.quietButton(card, "Check", {760, 16, 160, 52}, "Check", check)
    kit.quietButton(card, "Debug", {936, 16, 160, 52}, "Tiles", toggleDebugView)

    return function()
        Util.SetForwardPlusEnable(true)
        eye:DestroyNow()
        for _, lamp in ipairs(lamps) do
            lamp.owner:DestroyNow()
        end
        floor:DestroyNow()
        -- The engine keeps what a script made until it is destroyed, as it does a scene object.
        material:Destroy()
        mesh:Destroy()
    end
end

return {
    title = "Tiles",
    summary = "68 point lights culled into lists for each 16 x 16 tile, checked against every light and the CPU.",
    seeThrough = true,
    open = open,
}
