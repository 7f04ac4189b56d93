-- Directional occlusion with colour bleeding on the camera: a red wall stands on a white floor with a green box before
-- it. Switched on, the floor darkens where the wall and the box hide its sky and takes on their colours; switched
-- off, the picture is what the camera draws without it. The screen starts with the effect off.
local kit = require "ui.kit"
local theme = require "ui.theme"
local Util = Torvik.Lua.Util

local RADIUS, POWER = 2.5, 10

local function box(name, color, position, size)
    local object = Engine.SceneObject(name)
    object.transform.position, object.transform.localScale = position, size
    local material = Engine.Material(Engine.Shader.Find("Torvik/Unlit"))
    material:SetColor("_Color", color)
    local renderer = object:AddComponent(Engine.MeshRenderer)
    renderer.mesh, renderer.sharedMaterial = Engine.Mesh.cube, material
    return object, material
end

local function open(page)
    local eye = Engine.SceneObject("Eye")
    eye.transform.position, eye.transform.eulerAngles = {1.4, 2.4, -4.2}, {22, 0, 0}
    local camera = eye:AddComponent(Engine.Camera)
    camera.backgroundColor, camera.farPlane = theme.color.night, 40
    local things = {
        {box("Floor", "#ffffff", {0, -0.1, 2}, {12, 0.2, 10})},
        {box("Wall", "#e01010", {0, 1, 2.2}, {12, 2, 0.4})},
        {box("Box", "#10c020", {-0.9, 0.4, 0.6}, {0.8, 0.8, 0.8})},
    }

    -- Effects added while the switch is off start off.
    Util.SetSSDOEnable(false)
    Util.AddSSDO2Camera(camera, RADIUS, POWER)
    local effect = eye:GetComponent(Torvik.Experimental.SSDO)

    local card = kit.card(page, "Controls", {736, 0, 384, 496})
    local status = kit.text(card, "Status", {32, 24, 320, 40}, "", "body")
    kit.text(card, "Settings", {32, 72, 320, 64},
        ("Radius %g, bled-light power %g, %d samples a pixel"):format(RADIUS, POWER, effect.Quality), "caption")
    local on, alone = false, false
    local function describe()
        status.text = not on and "Switched off" or alone and "The bled light alone" or "Switched on"
    end
    describe()
    kit.button(card, "Switch", {32, 320, 320, 60}, "Switch it on or off", function()
        on = not on
        Util.SetSSDOEnable(on)
        describe()
    end)
    kit.quietButton(card, "Alone", {32, 400, 320, 60}, "Bled light alone, or mixed", function()
        alone = not alone
        effect.OutputGiOnly = alone
        describe()
    end)

    return function()
        eye:Destroy()
        for _, thing in ipairs(things) do
            thing[1]:Destroy()
            thing[2]:Destroy()
        end
        Util.SetSSDOEnable(true)
    end
end

return {
    title = "Occlusion",
    summary = "A red wall and a green box darken a white floor and tint it with their colours, switched on and off.",
    seeThrough = true,
    open = open,
}
