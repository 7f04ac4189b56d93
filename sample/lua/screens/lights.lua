-- Realtime lights: five point lights of which the group publishes four, the showcase studio blending between two
-- profiles, and the scene light dimmed and restored by counted requests.
local kit = require "ui.kit"
local Graphics = Torvik.Graphics
local resources = Ilvo.ResourceManager.Instance

local PROFILES = Graphics.PhotostudioDefine.PROFILE_FILES_FOLDER .. "/"
-- Above each ball from left to right: colour, priority, and whether it is the main light.
local LAMPS = {
    {"#ff4040", 2}, {"#40ff60", 0}, {"#4080ff", 1}, {"#ffd040", 0}, {"#ff40ff", 3, true},
}

local function open(page)
    local stageAsset = resources:Load("Assets/Lights/stage.prefab", Engine.SceneObject)
    local stage = stageAsset.raw:Clone()
    local group = Graphics.RealtimeLightGroup.current or Graphics.RealtimeLightGroup.Create()
    local center = Graphics.ControlCenter.current or Graphics.ControlCenter.Create()
    local studio = Graphics.Photostudio.current or Graphics.Photostudio.Create()
    local profiles = {}
    for _, name in ipairs {"Warm", "Cool"} do
        profiles[name] = resources:Load(PROFILES .. name .. ".asset", Graphics.PhotostudioProfile)
    end

    local card = kit.card(page, "Controls", {0, 312, 1120, 184})
    local status = kit.text(card, "Status", {32, 16, 1056, 32}, "", "caption")
    local published = kit.text(card, "Published", {32, 48, 1056, 32}, "", "caption")

    local lamps = {}
    local function describe(_, points)
        local names = {}
        for index = 1, #points do
            names[index] = points[index].owner.name
        end
        published.text = ("The group has %d point lights: %s; the first four are published"):format(
            #points, table.concat(names, ", "))
    end
    group.OnLightRefreshCallback:Add(describe)

    local function showLamps(shown)
        for _, lamp in ipairs(lamps) do
            lamp.enabled = shown
        end
    end
    for index, spec in ipairs(LAMPS) do
        local lamp = Graphics.RealtimeLight.CreatePointLight()
        lamp.enabled = false
        lamp.owner.name = "Lamp" .. index
        lamp.owner.transform.position = {-6 + 2 * index, 1.5, -0.9}
        lamp.priority = spec[2]
        if spec[3] then lamp.owner.tag = "MainLight" end
        lamp.lightComp.color, lamp.lightComp.range, lamp.lightComp.intensity = spec[1], 2.2, 1.4
        lamps[index] = lamp
    end
    showLamps(true)

    local function useStudio(name)
        showLamps(false)
        studio.profile = profiles[name].raw
        studio:SetActive(true)
        status.text = "The studio blends into the " .. name .. " profile"
    end
    local function leaveStudio()
        studio:SetActive(false)
        studio.profile = nil
        showLamps(true)
        status.text = "Five point lights"
    end
    local function dim(force)
        center:LightsOff(0.08, 0.2, force)
        status.text = ("Lights off: %d request(s) outstanding"):format(center.lightsOffCount)
    end
    local function restore()
        center:LightsOn(0.08)
        status.text = ("Lights on: %d request(s) outstanding"):format(center.lightsOffCount)
    end
    status.text = "Five point lights"

    local buttons = {
        {"Lamps", "Five lamps", leaveStudio}, {"Warm", "Studio: warm", function() useStudio "Warm" end},
        {"Cool", "Studio: cool", function() useStudio "Cool" end}, {"LightsOff", "Lights off", function() dim(false) end},
        {"LightsOn", "Lights on", restore},
    }
    for index, button in ipairs(buttons) do
        kit.quietButton(card, button[1], {32 + (index - 1) * 212, 100, 200, 60}, button[2], button[3])
    end

    return function()
        group.OnLightRefreshCallback:Remove(describe)
        center:LightsOn(1, true)
        studio:SetActive(false)
        studio.profile = nil
        for _, lamp in ipairs(lamps) do
            lamp.owner:DestroyNow()
        end
        stage:DestroyNow()
        stageAsset:Release()
        for _, profile in pairs(profiles) do
            profile:Release()
        end
    end
end

return {
    title = "Lights",
    summary = "Five realtime point lights, a studio that blends between profiles, and the scene light dimmed.",
    seeThrough = true,
    open = open,
}
