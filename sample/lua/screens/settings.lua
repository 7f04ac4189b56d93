-- The device's settings file, and a preference: both are as they were left when the game next starts.
local kit = require "ui.kit"
local settings, preferences = Gameplay.CGameSetting, Gameplay.GP_Prefs.Instance

local VOLUMES = {
    {"Music", "Volume_BGM", settings.SetVolume_BGM},
    {"Effects", "Volume_Effect", settings.SetVolume_Effect},
    {"Voices", "Volume_Voice", settings.SetVolume_Voice},
}

local function percent(fraction)
    return ("%d%%"):format(fraction * 100 + 0.5)
end

local function addVolume(card, y, name, field, setVolume)
    local row = kit.node(card, name, {32, y, 484, 80})
    kit.text(row, "Name", {0, 0, 240, 32}, name)
    local amount = kit.text(row, "Amount", {244, 0, 240, 32}, percent(settings[field]), "caption", {align = "Right"})
    kit.slider(row, "Slider", {0, 48, 484, 12}, settings[field], function(volume)
        setVolume(volume)
        amount.text = percent(volume)
    end)
end

local function open(page)
    local device = kit.card(page, "Device", {0, 0, 548, 496})
    kit.text(device, "Title", {32, 24, 484, 40}, "This device", "heading")
    kit.text(device, "Note", {32, 64, 484, 28}, "Written to settings.ini when you go back.", "caption")
    for index, volume in ipairs(VOLUMES) do
        addVolume(device, 24 + index * 104, unpack(volume))
    end

    local player = kit.card(page, "Player", {572, 0, 548, 496})
    kit.text(player, "Title", {32, 24, 484, 40}, "This player", "heading")
    kit.text(player, "Note", {32, 64, 484, 28}, "A preference, kept as you type.", "caption")
    local motto = kit.input(player, "Motto", {32, 128, 484, 56}, "Your motto")
    motto.text = preferences:GetCustomString("motto", "", nil)
    motto.onValueChanged:Add(function(text) preferences:SetCustomString("motto", text, nil, false) end)

    return settings.SaveSettingData
end

return {title = "Settings", summary = "Volumes and preferences that are still there at the next start.", open = open}
