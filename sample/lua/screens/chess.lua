-- The chess board: a 20 x 10 board on a table whose 9 x 6 window glides after a marker. The buttons step the marker a
-- tile at a time, and a revealer in the middle of the window clears the fog of war around it; the tiles it has seen
-- stay half lit behind it. A finger dragging the board takes the view over until "Follow" hands it back. A tap names
-- the tile under it, found where the camera's ray meets the board.
local kit, theme = require "ui.kit", require "ui.theme"
local Chess = Torvik.Experimental.Chess

local WIDTH, DEPTH = 20, 10

local function open(page)
    local system = Chess.ChessSystem.instance
    system:Init({X = WIDTH, Y = DEPTH, BorderSize = 0.3})
    local map = Chess.ChessMapData.New()
    local tiles = {}
    for v = 0, DEPTH - 1 do
        for u = 0, WIDTH - 1 do
            -- A wall across the middle with a gap, and a few rocks.
            tiles[#tiles + 1] = (u == 10 and v ~= 4 and v ~= 5) or (u + 3 * v) % 17 == 0
        end
    end
    map:Init(WIDTH, DEPTH, tiles)
    system.Board:SetStaticMapTexture(map:GetChessMapTexture())

    local marker = Engine.SceneObject("ChessMarker")
    local spot = {x = 0, z = 0}
    system.Foundation.BindTarget = marker.transform
    local revealer = system.FogManager:AddRevealer(4, 3, 3)

    local card = kit.card(page, "Controls", {900, 0, 300, 400})
    kit.text(card, "Title", {24, 20, 252, 36}, "Chess board", "heading")
    local status = kit.text(card, "Status", {24, 64, 252, 28}, "", "body", {color = theme.color.accent})
    local window = kit.text(card, "Window", {24, 96, 252, 28}, "", "caption")
    local tile = kit.text(card, "Tile", {24, 124, 252, 28}, "Tap the board", "caption")
    local function step(dx, dz)
        spot.x = math.max(0, math.min(WIDTH - 9, spot.x + dx))
        spot.z = math.max(0, math.min(DEPTH - 6, spot.z + dz))
        marker.transform.position = Engine.Vector3(spot.x, 0, spot.z)
        revealer:SetPosition(spot.x + 4, spot.z + 3)
        status.text = ("Marker at %d, %d"):format(spot.x, spot.z)
    end
    step(0, 0)
    local buttons = {{"West", "West", -1, 0}, {"East", "East", 1, 0}, {"South", "South", 0, -1}, {"North", "North", 0, 1}}
    for index, b in ipairs(buttons) do
        local column, row = (index - 1) % 2, math.floor((index - 1) / 2)
        kit.quietButton(card, b[1], {24 + column * 130, 168 + row * 64, 122, 52}, b[2], function() step(b[3], b[4]) end)
    end
    kit.quietButton(card, "Follow", {24, 296, 252, 52}, "Follow", function()
        system.Foundation:ResetToTarget()
        status.text = "Following the marker"
    end)

    local function tick()
        system:Tick(Engine.Time.delta)
        local sight = system.Foundation.sightRect.Sight
        window.text = ("Window from %.1f, %.1f"):format(sight.x, sight.y)
        local camera = system.Camera
        for _, touch in ipairs(Engine.Input.touches) do
            if touch.phase == Engine.TouchPhase.Began and not Engine.Ui.Events.IsPointerOverUi(touch.finger) then
                local hit = camera:GetWorldPosFromRay(Torvik.Lua.Util.ScreenPointToRay(camera.Cam, touch.position))
                tile.text = ("Tile %d, %d"):format(math.floor(hit.x), math.floor(hit.z))
            end
        end
    end
    Ilvo.Launcher.Instance:ListenUpdate(tick)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        system:Release()
        map:Release()
        marker:Destroy()
    end
end

return {
    title = "Chess",
    summary = "A chess board under a fog of war, on a table whose window follows a marker, or a finger.",
    seeThrough = true,
    open = open,
}
