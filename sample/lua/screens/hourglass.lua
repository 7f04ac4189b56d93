-- An hourglass of two liquid bulbs: upright, the upper bulb drains into the lower; flipped, the full bulb is on top and
-- drains back. The liquid is no simulation: each bulb's shader cuts its mesh at the surface that its container works
-- out from the fill level and the vessel's movement.
local kit = require "ui.kit"
local theme = require "ui.theme"
local Fluid = Torvik.Experimental.Fluid

local FLIP_SECONDS = 1.2
local EMPTY, FULL = 0.05, 0.95

local function bulb(parent, name, y, color)
    local object = Engine.SceneObject(name)
    object.transform:SetParent(parent, false)
    object.transform.localPosition, object.transform.localScale = {0, y, 0}, {1.4, 1.6, 1.4}
    local material = Engine.Material(Engine.Shader.Find("Experimental/Fluid/Liquid"))
    material:SetColor("_Color", color)
    local renderer = object:AddComponent(Engine.MeshRenderer)
    renderer.mesh, renderer.sharedMaterial = Engine.Mesh.cube, material
    local container = object:AddComponent(Fluid.LiquidContainer)
    container.liquidRender = renderer
    return container, material
end

local function frame(parent, name, y, size, color)
    local object = Engine.SceneObject(name)
    object.transform:SetParent(parent, false)
    object.transform.localPosition, object.transform.localScale = {0, y, 0}, size
    local material = Engine.Material(Engine.Shader.Find("Torvik/Unlit"))
    material:SetColor("_Color", color)
    local renderer = object:AddComponent(Engine.MeshRenderer)
    renderer.mesh, renderer.sharedMaterial = Engine.Mesh.cube, material
    return material
end

local function open(page)
    local eye = Engine.SceneObject("Eye")
    eye.transform.position = {0, 0, -9}
    eye:AddComponent(Engine.Camera).backgroundColor = theme.color.night

    local glass = Engine.SceneObject("HourGlass")
    glass.transform.position = {-2.6, -0.2, 0}
    local hourglass = glass:AddComponent(Fluid.HourGlass)
    local first, firstMaterial = bulb(glass.transform, "BulbA", 0.95, "#4f9dff")
    local second, secondMaterial = bulb(glass.transform, "BulbB", -0.95, "#4fd1c5")
    local materials = {
        firstMaterial, secondMaterial,
        frame(glass.transform, "Neck", 0, {0.2, 0.3, 0.2}, "#93a3c4"),
        frame(glass.transform, "CapA", 1.85, {1.8, 0.2, 1.8}, "#8a5a33"),
        frame(glass.transform, "CapB", -1.85, {1.8, 0.2, 1.8}, "#8a5a33"),
    }
    hourglass.Container_Top, hourglass.Container_Bottom = first, second
    hourglass.Container_TopFill_Min, hourglass.Container_TopFill_Max = EMPTY, FULL
    hourglass.Container_BottomFill_Min, hourglass.Container_BottomFill_Max = EMPTY, FULL
    first.fillAmountPercent, second.fillAmountPercent = FULL, EMPTY

    local card = kit.card(page, "Controls", {616, 0, 504, 300})
    kit.text(card, "Title", {32, 24, 440, 40}, "Two bulbs of one hourglass", "heading")
    local levels = kit.text(card, "Levels", {32, 80, 440, 32}, "", "body")
    local state = kit.text(card, "State", {32, 120, 440, 32}, "", "caption")

    local turn, turning = 0, nil
    kit.button(card, "Flip", {32, 200, 440, 60}, "Flip it", function()
        turning = turning or turn + 180
    end)

    local function tick(seconds)
        if turning then
            turn = math.min(turning, turn + 180 * seconds / FLIP_SECONDS)
            if turn >= turning then turning = nil end
            glass.transform.eulerAngles = {0, 0, turn % 360}
        end
        local upperIsFirst = glass.transform.up.y > 0
        local upper, lower = upperIsFirst and first or second, upperIsFirst and second or first
        levels.text = ("Upper bulb %.2f, lower bulb %.2f"):format(upper.fillAmountPercent, lower.fillAmountPercent)
        local upright = math.abs(glass.transform.up.y) > 0.7
        local position = turning and "Turning" or (upperIsFirst and "Upright" or "Upside down")
        local drained = upright and upper.fillAmountPercent < EMPTY + 0.05 and lower.fillAmountPercent > FULL - 0.05
        state.text = position .. (drained and ", drained" or (upright and ", draining" or ""))
    end
    tick(0)
    Ilvo.Launcher.Instance:ListenUpdate(tick)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        eye:Destroy()
        glass:Destroy()
        for _, material in ipairs(materials) do material:Destroy() end
    end
end

return {
    title = "Hourglass",
    summary = "Two bulbs of liquid in an hourglass: the upper drains into the lower, and back once it is flipped.",
    seeThrough = true,
    open = open,
}
