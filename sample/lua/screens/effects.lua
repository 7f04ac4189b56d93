-- Three effects written as text: one stands, one follows a parent, and one is played over and over from the cache.
local kit, theme = require "ui.kit", require "ui.theme"

local ZERO, ONE = {0, 0, 0}, {1, 1, 1}
local SECONDS_PER_FIREWORK = 0.9

local function open(page)
    local game = Gameplay.CGame.Instance
    local function play(name, seconds, parent, position)
        local path = "Assets/InBundle/Sfx/" .. name .. ".prefab"
        return game.SfxMgr:PlaySfx(path, seconds, nil, nil, parent, nil, position, ZERO, ONE, "Local", "PosRotate")
    end

    local eye, carrier = Engine.SceneObject("Eye"), Engine.SceneObject("Carrier")
    eye.transform.position, eye.transform.eulerAngles = {0, 3, -7.5}, {14, 0, 0}
    eye:AddComponent(Engine.Camera).backgroundColor = theme.color.night
    -- On a screen narrower than 16:9 the UI shrinks to fit its width. The rig's mount steps back along the view, so
    -- that the fireworks, 8.5 ahead, shrink alike: at a square screen by 16/9 - 1 of that.
    eye:AddComponent(Engine.CameraRig)
    eye:AddComponent(Engine.CameraMount)
    local fit = eye:AddComponent(Framework.Utils.EngineEx.VirtualCameraScreenFit)
    fit.fit_position_11, fit.fit_fov_11 = {0, 4.6, -13.92}, 60

    local status = kit.text(page, "Status", {0, 436, 560, 60}, "", "caption")
    local clock, fireworks, players, seen = 0, 0, 0, {}
    local function launchFirework()
        fireworks = fireworks + 1
        local player = play("firework", 1.7, nil, {fireworks % 2 == 0 and -4.4 or 4.4, 1.6 + math.random() * 0.6, 1})
        if not seen[player.ID] then seen[player.ID], players = true, players + 1 end
        status.text = ("%d fireworks, played by %d cached objects"):format(fireworks, players)
    end

    local function tick(seconds)
        if not game.paused then clock = clock + seconds end
        local turn = clock * 2.4
        carrier.transform.position = {2.6 * math.cos(turn), 1.1 + 0.7 * math.cos(turn - 0.5), 2 * math.sin(turn)}
        if clock >= fireworks * SECONDS_PER_FIREWORK then launchFirework() end
    end
    tick(0)
    Ilvo.Launcher.Instance:ListenUpdate(tick)
    play("fire", 0, nil, ZERO)
    local comet = play("comet", 0, carrier.transform, ZERO)

    local _, cometLabel, pauseLabel
    _, cometLabel = kit.quietButton(page, "Comet", {632, 436, 232, 60}, "Stop the comet", function()
        if comet then game.SfxMgr:StopSfx(comet.ID) end
        comet = not comet and play("comet", 0, carrier.transform, ZERO)
        cometLabel.text = comet and "Stop the comet" or "Play the comet"
    end)
    _, pauseLabel = kit.button(page, "Pause", {888, 436, 232, 60}, "Pause", function()
        game.paused = not game.paused
        pauseLabel.text = game.paused and "Go on" or "Pause"
    end)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        game.paused = false
        game.SfxMgr:StopAllSfx()
        eye:Destroy()
        carrier:Destroy()
    end
end

return {title = "Effects", summary = "Particles and trails that follow, freeze with the game and replay from a cache.",
        open = open, seeThrough = true}
