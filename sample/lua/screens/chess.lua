-- The chess board, played from the keyboard: a CheckerTest builds a 20 x 10 board, Q places the player's pawn on tile
-- (5, 5), and W, A, S and D walk it a tile at a time (the buttons press the same keys). The pawn's revealer clears the
-- fog around it, and the tiles it has seen stay half lit behind it. The table's 9 x 6 window glides after a marker
-- that the arrow buttons step, or after a finger dragging the board; near the window's edge the pawn is cut, and
-- beyond it hidden. A tap names the tile under it, found where the camera's ray meets the board.
local kit, theme = require "ui.kit", require "ui.theme"
local Chess = Torvik.Experimental.Chess

local WIDTH, DEPTH = 20, 10

-- A wall across the middle with a gap, and a few rocks.
local function blockedTiles()
    local map = Chess.ChessMapData.New()
    local tiles = {}
    for v = 0, DEPTH - 1 do
        for u = 0, WIDTH - 1 do
            tiles[#tiles + 1] = (u == 10 and v ~= 4 and v ~= 5) or (u + 3 * v) % 17 == 0
        end
    end
    map:Init(WIDTH, DEPTH, tiles)
    return map
end

local function press(key)
    Engine.Input.InjectKey(key, true)
    Engine.Input.InjectKey(key, false)
end

local function open(page)
    local system = Chess.ChessSystem.instance
    local driver = Engine.SceneObject("CheckerTest")
    local test = driver:AddComponent(Chess.CheckerTest)
    local map = blockedTiles()
    local marker = Engine.SceneObject("ChessMarker")
    local spot = {x = 0, z = 0}
    local built = false

    local card = kit.card(page, "Controls", {900, 0, 300, 548})
    kit.text(card, "Title", {24, 20, 252, 36}, "Chess board", "heading")
    local status = kit.text(card, "Status", {24, 64, 252, 28}, "", "body", {color = theme.color.accent})
    local window = kit.text(card, "Window", {24, 96, 252, 28}, "", "caption")
    local tile = kit.text(card, "Tile", {24, 124, 252, 28}, "Tap the board", "caption")

    kit.text(card, "Keys", {24, 160, 252, 28}, "Keys: Q, then W, A, S, D", "caption")
    kit.quietButton(card, "Pawn", {24, 196, 252, 52}, "Place the pawn", function() press(Engine.Key.Q) end)
    local walks = {{"Up", "W", 1, 0}, {"Left", "A", 0, 1}, {"Down", "S", 1, 1}, {"Right", "D", 2, 1}}
    for _, w in ipairs(walks) do
        kit.quietButton(card, w[1], {24 + w[3] * 86, 256 + w[4] * 60, 80, 52}, w[1],
            function() press(Engine.Key[w[2]]) end)
    end
    local function step(dx, dz)
        spot.x = math.max(0, math.min(WIDTH - 9, spot.x + dx))
        spot.z = math.max(0, math.min(DEPTH - 6, spot.z + dz))
        marker.transform.position = Engine.Vector3(spot.x, 0, spot.z)
    end
    kit.text(card, "Marker", {24, 384, 252, 28}, "The window follows a marker", "caption")
    local moves = {{"West", -1, 0}, {"East", 1, 0}, {"South", 0, -1}, {"North", 0, 1}}
    for index, m in ipairs(moves) do
        local column, row = (index - 1) % 2, math.floor((index - 1) / 2)
        kit.quietButton(card, m[1], {24 + column * 130, 416 + row * 60, 122, 52}, m[1], function() step(m[2], m[3]) end)
    end

    -- After the driver's own update, which builds the board in its first frame and ticks it in every later one.
    local function tick()
        if not system.IsInited then
            return
        end
        if not built then
            built = true
            system.Board:SetStaticMapTexture(map:GetChessMapTexture())
            system.Foundation.BindTarget = marker.transform
        end
        local player = test.chessPlayer
        if player then
            local at = player.PosInt
            status.text = ("Pawn on %d, %d%s"):format(at.x, at.y, player.isVisible and "" or ", out of sight")
        else
            status.text = "Press Q for the pawn"
        end
        local sight = system.Foundation.sightRect.Sight
        window.text = ("Window from %.1f, %.1f"):format(sight.x, sight.y)
        local camera = system.Camera
        for _, touch in ipairs(Engine.Input.touches) do
            if touch.phase == Engine.TouchPhase.Began and not Engine.Ui.Events.IsPointerOverUi(touch.finger) then
                local hit = camera:GetWorldPosFromRay(Torvik.Lua.Util.ScreenPointToRay(camera.m_Cam, touch.position))
                local x, z = math.floor(hit.x), math.floor(hit.z)
                local fog = system.FogManager.m_core
                local seen = fog:IsVisible(x, z) and "in sight" or fog:IsExplored(x, z) and "seen before" or "in the fog"
                tile.text = ("Tile %d, %d, %s"):format(x, z, seen)
            end
        end
    end
    Ilvo.Launcher.Instance:ListenLateUpdate(tick)

    return function()
        Ilvo.Launcher.Instance:UnlistenLateUpdate(tick)
        driver:Destroy()
        map:Release()
        marker:Destroy()
    end
end

return {
    title = "Chess",
    summary = "A chess board under a fog of war: a pawn walked from the keyboard, and a window that follows a marker.",
    seeThrough = true,
    open = open,
}
