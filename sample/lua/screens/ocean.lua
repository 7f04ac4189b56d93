-- Ocean water whose waves come from a wind-driven spectrum, evaluated and transformed on the GPU every frame: the
-- crests sharpen and foam as the wind rises, and the sky shows in the water at a slant. "Wind" steps through three
-- winds; "Grid" takes the next grid size, which the water takes up when it is enabled again.
local kit, theme = require "ui.kit", require "ui.theme"
local Ocean = Torvik.Experimental

local WINDS = {{speed = 3, label = "a breeze"}, {speed = 6, label = "a fresh wind"}, {speed = 0.1, label = "calm"}}
local GRIDS = {128, 256, 64}
-- The patch of waves repeats every PATCH metres over a sheet of SIDE metres of CELLS x CELLS quads.
local PATCH, SIDE, CELLS = 24, 120, 160

--- A flat sheet in the xz plane, centred on the origin, facing up.
local function sheet()
    local positions, normals, triangles = {}, {}, {}
    for row = 0, CELLS do
        for column = 0, CELLS do
            positions[#positions + 1] = {(column / CELLS - 0.5) * SIDE, 0, (row / CELLS - 0.5) * SIDE}
            normals[#normals + 1] = {0, 1, 0}
        end
    end
    for row = 0, CELLS - 1 do
        for column = 0, CELLS - 1 do
            local corner = row * (CELLS + 1) + column
            for _, index in ipairs {0, CELLS + 1, 1, 1, CELLS + 1, CELLS + 2} do
                triangles[#triangles + 1] = corner + index
            end
        end
    end
    return Engine.Mesh({positions = positions, normals = normals, subMeshes = {triangles}})
end

local function open(page)
    local view = Engine.SceneObject("OceanCamera")
    view.transform.position, view.transform.eulerAngles = {0, 7, -30}, {14, 0, 0}
    local camera = view:AddComponent(Engine.Camera)
    camera.backgroundColor, camera.farPlane = "#9ebcdb", 200
    local sun = Engine.SceneObject("Sun")
    sun.transform.eulerAngles = {28, 160, 0}
    local light = sun:AddComponent(Engine.Light)
    light.kind, light.color, light.intensity = Engine.LightKind.Directional, "#fff1d6", 1.1

    local material = Engine.Material(Engine.Shader.Find("FFT/Water"))
    material:SetTexture("_FresnelLUT", Ocean.FFTUtil.GetFresnelLUT())
    local water = Engine.SceneObject("Ocean")
    local renderer = water:AddComponent(Engine.MeshRenderer)
    local mesh = sheet()
    renderer.mesh, renderer.sharedMaterial = mesh, material
    local ocean = water:AddComponent(Ocean.FFTWater)
    local wind, grid = 1, 1
    local function restart()
        ocean.enabled = false
        ocean.Size, ocean.L, ocean.Speed = GRIDS[grid], PATCH, 1
        ocean.windVelocity = WINDS[wind].speed
        ocean.WaterMaterial, ocean.cam = material, camera
        ocean.enabled = true
    end
    restart()

    local status = kit.text(page, "Status", {0, 0, 1120, 40}, "", "caption", {color = theme.color.text})
    kit.button(page, "Wind", {0, 56, 248, 60}, "Wind", function()
        wind = wind % #WINDS + 1
        ocean.windVelocity = WINDS[wind].speed
    end)
    kit.quietButton(page, "Grid", {272, 56, 248, 60}, "Grid", function()
        grid = grid % #GRIDS + 1
        restart()
    end)
    local function tick()
        local fft = ocean.m_fft
        if not (ocean.isInit and fft) then
            status.text = Ocean.FFTWater.IsSupport() and "The ocean could not start: see the log."
                or "This device runs no compute kernels: the water stands still."
            return
        end
        status.text = ("Grid %d x %d (kernels %d and %d), a patch of %g m, %s of %g m/s"):format(fft.N, fft.N,
            fft.kernelFFTX, fft.kernelFFTY, fft.m_L, WINDS[wind].label, WINDS[wind].speed)
    end
    tick()
    Ilvo.Launcher.Instance:ListenUpdate(tick)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        for _, object in ipairs {view, sun, water} do object:Destroy() end
        -- The engine keeps what a script made until it is destroyed: the sheet alone is a few megabytes.
        mesh:Destroy()
        material:Destroy()
    end
end

return {title = "Ocean", summary = "Waves of a wind-driven spectrum, transformed on the GPU each frame.", open = open,
        seeThrough = true}
