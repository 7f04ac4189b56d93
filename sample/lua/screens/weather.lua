-- Sparks and a turning cube drawn inside the UI, clipped by two nested masks, the sparks thinned by the device's
-- particle quality, and rain that leans into the wind of a zone.
local kit, theme, solids = require "ui.kit", require "ui.theme", require "ui.solids"
local Graphics, Weather = Torvik.Graphics, Torvik.Graphics.WeatherSystem
local Quality = Graphics.ParticleSystemQualityUtils

local SPARKS = "Assets/InBundle/Sfx/ui_sparks.prefab"
local MASKED_MODEL = "Assets/InBundle/UI/UIModel/MaskedModel.mat"
local CUBE_TURNS_PER_SECOND = 0.1
local GUST = 0.9

-- A sheet of rain: thin streaks spread over 7 x 20 units around its origin.
local function streaks(count)
    local positions, triangles = {}, {}
    for _ = 1, count do
        local x, y, z = math.random() * 7 - 3.5, math.random() * 20 - 10, math.random() * 2 - 1
        local first = #positions
        for _, corner in ipairs {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}} do
            positions[#positions + 1] = {x + corner[1] * 0.012, y + corner[2] * 0.3, z}
        end
        for _, index in ipairs {0, 1, 2, 2, 1, 3} do triangles[#triangles + 1] = first + index end
    end
    return Engine.Mesh({positions = positions, subMeshes = {triangles}})
end

local function makeRain()
    local weather, holder = Engine.SceneObject("Weather"), Engine.SceneObject("Rain")
    weather.transform.position = {5.4, 0, 0}
    holder.transform:SetParent(weather.transform, false)
    local look = Engine.Material(Engine.Shader.Find("Torvik/Unlit"))
    look:SetColor("_Color", "#9fc4ff")
    for index = 1, 2 do
        local sheet = Engine.SceneObject("Raindrop")
        sheet.transform:SetParent(holder.transform, false)
        sheet.transform.localPosition = {0, 5 - 10 * index, 0}
        sheet:AddComponent(Engine.MeshRenderer).sharedMaterial = look
    end
    local rain = weather:AddComponent(Weather.Rain)
    local meshes = {streaks(40), streaks(90), streaks(160)}
    rain.rainMeshes = meshes
    rain.dropSpeed = -9
    rain.intensity = Weather.RAIN_INTENSITY.MODERATE
    -- What the rain was made of, which the engine keeps until it is destroyed.
    local function destroyRain()
        weather:Destroy()
        for _, mesh in ipairs(meshes) do mesh:Destroy() end
        look:Destroy()
    end
    return weather, destroyRain
end

local function open(page)
    local sky = Engine.SceneObject("Sky")
    sky.tag = "MainCamera"
    sky.transform.position = {0, 0, -10}
    sky:AddComponent(Engine.Camera).backgroundColor = theme.color.night
    -- The scene's wind manager, or one of our own for as long as the screen is open.
    local ownManager = not Weather.WindForceManager.current
    local manager = Weather.WindForceManager.current or Weather.WindForceManager.Create()
    local gust = Engine.SceneObject("Gust")
    gust.transform.eulerAngles = {0, 90, 0}
    local zone = gust:AddComponent(Weather.WindForceZone)
    zone.windMain = GUST
    local _, destroyRain = makeRain()

    -- The card is one mask and the window another; the window reaches past the card, so the sparks show only where
    -- the two overlap.
    local card = kit.card(page, "Sparks", {0, 0, 560, 400})
    card.owner:AddComponent(Engine.Ui.Mask)
    local window = kit.panel(card, "Window", {200, 70, 440, 300}, {radius = 24, color = theme.color.well})
    window.owner:AddComponent(Engine.Ui.Mask)
    local status = kit.text(page, "Status", {0, 420, 560, 40}, "", "caption")

    -- A model among the graphics: the canvas draws it inside both masks, so the card's edge cuts it.
    local look = Ilvo.ResourceManager.Instance:Load(MASKED_MODEL, Engine.Material)
    local cube = Engine.SceneObject("Cube")
    cube.transform:SetParent(window.transform, false)
    cube.transform.localPosition = {360, -150, 0}
    cube.transform.localScale = {130, 130, 130}
    local body = cube:AddComponent(Engine.MeshRenderer)
    body.mesh, body.sharedMaterial = solids.shadedCube(solids.hex("#a070ff")), look.raw
    cube:AddComponent(UIStencilSet)

    local item
    local function loadSparks()
        if item then item:Release() end
        item = Ilvo.ResourceCache.defaultCache:Load(SPARKS, Engine.SceneObject)
        local sparks = item.prefabInstance
        sparks.transform:SetParent(window.transform, false)
        sparks:GetComponent(Engine.RectTransform).anchoredPosition = {0, 0}
    end
    local function setQuality(tier, scaler, inactive)
        Quality.SetParticleQuality(tier, scaler, inactive)
        loadSparks()
    end
    kit.button(page, "Full", {600, 0, 248, 60}, "Full quality", function() setQuality(3, 1, -1) end)
    kit.quietButton(page, "Low", {872, 0, 248, 60}, "Low quality", function() setQuality(1, 0.4, 2) end)
    local _, windLabel
    _, windLabel = kit.quietButton(page, "Wind", {600, 84, 520, 60}, "Calm the wind", function()
        zone.windMain = zone.windMain > 0 and 0 or GUST
        windLabel.text = zone.windMain > 0 and "Calm the wind" or "Let the wind blow"
    end)
    setQuality(3, 1, -1)

    local clock = 0
    local function tick(seconds)
        clock = clock + seconds
        cube.transform.eulerAngles = {25, 360 * CUBE_TURNS_PER_SECOND * clock % 360, 0}
        status.text = ("%d canvases bake %d vertices; %s quality"):format(Graphics.ParticleCanvas.ActiveParticleCount,
            Graphics.ParticleCanvas.BackMeshCount, Quality.IsLowQuality and "low" or "full")
    end
    Ilvo.Launcher.Instance:ListenUpdate(tick)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        Quality.SetParticleQuality(1, 1, -1)
        if item then item:Release() end
        look:Release()
        for _, object in ipairs {sky, gust} do object:Destroy() end
        destroyRain()
        if ownManager then manager.owner:Destroy() end
    end
end

return {title = "Weather", summary = "Sparks and a cube inside two masks; the quality setting thins the sparks; rain in the wind.",
        open = open, seeThrough = true}
