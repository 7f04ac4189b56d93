-- Skin's light that scatters below the surface: a camera draws a wall of black and white checks, half of it behind a
-- pane of skin that marks the stencil, and the scattering effect blurs only the skin. Its picture is shown on the left,
-- the same as it leaves the camera.
local kit = require "ui.kit"
local SSS = Torvik.Experimental.SSS

local WIDTH, HEIGHT = 512, 384

local function checker(size)
    local texture = Engine.Texture(size, size)
    texture.filter, texture.wrap = "Point", "Repeat"
    for y = 0, size - 1 do
        for x = 0, size - 1 do
            texture:SetPixel(x, y, (x + y) % 2 == 0 and "#ffffff" or "#000000")
        end
    end
    return texture
end

local function pane(name, shader, position, size, texture)
    local object = Engine.SceneObject(name)
    object.transform.position, object.transform.localScale = position, {size[1], size[2], 1}
    local material = Engine.Material(Engine.Shader.Find(shader))
    material:SetTexture("_MainTex", texture)
    material:SetFloat("_Glossiness", 0)
    local renderer = object:AddComponent(Engine.MeshRenderer)
    renderer.mesh, renderer.sharedMaterial = Engine.Mesh.quad, material
    return object, material
end

local function open(page)
    local texture = checker(48)
    local target = Engine.RenderTexture(WIDTH, HEIGHT, 24)
    local eye = Engine.SceneObject("ScatterEye")
    eye.transform.position = {0, 0, -5}
    local camera = eye:AddComponent(Engine.Camera)
    camera.orthographic, camera.orthographicSize, camera.target = true, 1.5, target
    local light = Engine.SceneObject("ScatterLight")
    light:AddComponent(Engine.Light)
    local wall, wallMaterial = pane("Wall", "Torvik/Unlit", {0, 0, 1}, {4, 3}, texture)
    local skin, skinMaterial = pane("Skin", "Experimental/Skin/StencilSkin", {-1, 0, 0.5}, {2, 3}, texture)
    skinMaterial:SetColor("_Color", "#ffffff")
    local effect = eye:AddComponent(SSS.SubsurfaceScatterPostProcess)
    effect.Scaler, effect.MainColor, effect.Falloff = 0.4, "#ffffff", "#ffffff"

    local picture = kit.node(page, "Picture", {0, 0, WIDTH, HEIGHT}):AddComponent(Engine.Ui.RawImage)
    picture.texture = target
    kit.text(page, "Caption", {0, 400, WIDTH, 32}, "Left half: skin, which marks the stencil; right half: a plain wall",
        "caption")
    local card = kit.card(page, "Controls", {616, 0, 504, 260})
    kit.text(card, "Title", {32, 24, 440, 40}, "Separable scattering", "heading")
    local status = kit.text(card, "Status", {32, 80, 440, 32}, "", "body")
    local function show()
        status.text = effect.enabled and "Scattering the skin" or "Scattering off"
    end
    local _, label
    _, label = kit.button(card, "Toggle", {32, 160, 440, 60}, "Switch it off", function()
        effect.enabled = not effect.enabled
        label.text = effect.enabled and "Switch it off" or "Switch it on"
        show()
    end)
    show()

    return function()
        eye:Destroy()
        light:Destroy()
        wall:Destroy()
        skin:Destroy()
        wallMaterial:Destroy()
        skinMaterial:Destroy()
        target:Destroy()
        texture:Destroy()
    end
end

return {
    title = "Scatter",
    summary = "Light that scatters below skin: only the pixels that the skin marks in the stencil are blurred.",
    open = open,
}
