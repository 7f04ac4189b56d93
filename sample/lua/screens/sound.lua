-- Music that cross-fades, sounds that replace each other by tag, mixer snapshots, and the speech codec.
local kit = require "ui.kit"
local codec = Torvik.Audio.AudioCodePlugin

local FADE_SECONDS = 2

local function clipPath(name)
    return "Assets/InBundle/Audio/" .. name:lower() .. ".wav"
end

-- One second of a sung "ah", at the codec's 8,000 samples a second.
local function sing()
    local samples = {}
    for index = 1, 8000 do
        local time = index / 8000
        local phase = 2 * math.pi * (150 * time + 20 * time * time)
        local voice = math.sin(phase) + 0.6 * math.sin(4 * phase) + 0.4 * math.sin(7 * phase)
        samples[index] = 0.12 * math.sin(math.pi * time) * voice
    end
    return samples
end

local function open(page)
    local audio = Framework.Audio.AudioManager.Instance
    local controls = kit.card(page, "Controls", {0, 0, 648, 496})
    local events = kit.card(page, "Events", {672, 0, 448, 496})
    kit.text(events, "Title", {32, 24, 384, 40}, "What happened", "heading")
    local say = kit.log(events, "Log", {32, 80, 384, 392})
    local voice = controls.owner:AddComponent(Engine.SoundSource)

    local function addRow(y, title, names, onClick)
        kit.text(controls, title, {32, y, 584, 32}, title)
        for index, name in ipairs(names) do
            local box = {32 + (index - 1) * 300, y + 38, 284, 56}
            local button = kit.quietButton(controls, name, box, name, function() onClick(name) end)
            button.owner:AddComponent(Torvik.ButtonSound):SetAudio("click")
        end
    end

    addRow(20, "Music cross-fades", {"Calm", "Battle"}, function(name)
        audio:PlayBGM(clipPath(name), FADE_SECONDS)
        say(name .. " music fades in")
    end)

    addRow(134, "Sounds with one tag replace each other", {"Bell", "Gong"}, function(name)
        local player = audio:PlaySound(clipPath(name), "Effect", "strike")
        if not player then return say("Effects are muted") end
        player.OnStopAction = function() say(name .. " has stopped") end
        say(name .. " rings")
    end)

    addRow(248, "Mixer snapshots", {"Duck", "Restore"}, function(name)
        local snapshot = name == "Duck" and "Battle_Ult" or "UI_Common"
        audio:TransitionTo(snapshot, 0.5)
        say("The mixer moves to " .. snapshot)
    end)

    addRow(362, "Speech, compressed and played back", {"MR475", "MR122"}, function(mode)
        local compressed = codec.Compress(sing(), Torvik.Audio.AudioCodeMode[mode])
        if voice.clip then voice.clip:Destroy() end
        voice.clip, voice.volume = codec.CreateAudioClip(compressed), audio:GetVolumeScale("Voice")
        voice:Play()
        say(("%g s of speech in %d bytes"):format(voice.clip.length, #compressed))
    end)

    -- The music plays on, so that the settings screen has something to turn down.
    return function()
        audio:StopSound("strike")
        audio:TransitionTo("UI_Common", 0.5)
        if voice.clip then voice.clip:Destroy() end
    end
end

return {title = "Sound", summary = "Cross-fading music, tagged sounds, mixer snapshots and speech.", open = open}
