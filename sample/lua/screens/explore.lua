-- An exploration map, the isle of Varn, as its asset builds it: the terrain's tiles, the blockers on its ridge and its
-- lake (red markers) and its three triggers (blue markers). Revealing a row marks the fog map's tiles and lights them.
local kit, theme = require "ui.kit", require "ui.theme"
local Explore = Explore
local resources = Ilvo.ResourceManager.Instance

local MAP_ID = 101
local LOOKS = {
    ground = "#3e7a4a", dark = "#1d3326", wall = "#6b6f7a", lake = "#2b5d9c", seen = "#9fd38a",
}

local function paint(hex)
    local material = Engine.Material(Engine.Shader.Find("Torvik/Unlit"))
    material:SetColor("_Color", hex)
    return material
end

local function lookOf(tile, revealed)
    if not tile.isWalkable then return tile.style == 2 and "lake" or "wall" end
    if revealed then return "seen" end
    return tile.isDarkzone and "dark" or "ground"
end

local function open(page)
    local row = DataPoolProxy.Instance:FindByKey("e_map_editor_export", MAP_ID)
    local path = row:GetString("asset")
    local map = resources:LoadAsset(path, Explore.RegionalMapClientScriptableObject)
    Explore.RegionalMap.RawExploreMapData = map
    Explore.DynamicBlockDataMap.Init(map.width, map.height)
    Explore.TriggerIDMap.Init(map.width, map.height)
    local terrain = Explore.TerrainData.CreateFromExploreMapScriptableObject(map)
    local triggers = Explore.TriggerMapData.CreateFromExploreMapScriptableObject(map)
    for _, trigger in ipairs(triggers:GetAllTriggerTileData()) do
        Explore.TriggerIDMap.Add(trigger.worldPos, trigger.entityId)
    end
    local fog = Explore.FogDataMap.CreateFromTemplateID(MAP_ID)
    Explore.DynamicBlockDataMap.DebugShow(true)
    Explore.TriggerIDMap.DebugShow(true)

    -- From 13 above, looking down, a 16:9 screen shows 15 tiles from top to bottom, and the isle lies left of the
    -- controls. On a narrower screen the UI shrinks to fit its width, and the eye rises alike to keep the isle beside them.
    local eye = Engine.SceneObject("Eye")
    eye.transform.eulerAngles = {90, 0, 0}
    eye:AddComponent(Engine.Camera).backgroundColor = theme.color.night
    local function fit()
        local aspect = Engine.Screen.width / math.max(Engine.Screen.height, 1)
        local rise = math.max(1, theme.screen.width / theme.screen.height / aspect)
        eye.transform.position = {map.width / 2 + 5, 13 * rise, map.height / 2 + 1.6}
    end
    fit()
    Engine.Screen.onResized:Add(fit)

    local materials = {}
    for name, hex in pairs(LOOKS) do materials[name] = paint(hex) end
    local board = Engine.SceneObject("Isle")
    local renderers = {}
    for v = 0, map.height - 1 do
        for u = 0, map.width - 1 do
            local tile = Engine.SceneObject(("Tile %d,%d"):format(u, v))
            tile.transform:SetParent(board.transform, false)
            tile.transform.localPosition, tile.transform.eulerAngles = {u + 0.5, 0, v + 0.5}, {90, 0, 0}
            tile.transform.localScale = {0.96, 0.96, 0.96}
            local renderer = tile:AddComponent(Engine.MeshRenderer)
            renderer.mesh = Engine.Mesh.quad
            renderers[u + v * map.width + 1] = renderer
        end
    end

    local status = kit.text(page, "Status", {700, 200, 420, 64}, "", "body")
    local revealedRows = 0
    local function refresh()
        local seen = 0
        for index, renderer in ipairs(renderers) do
            local u, v = (index - 1) % map.width, math.floor((index - 1) / map.width)
            local _, tile = terrain:TryGetTile(u, v)
            local _, revealed = fog:TryGetTile(u, v)
            if revealed then seen = seen + 1 end
            renderer.sharedMaterial = materials[lookOf(tile, revealed)]
        end
        status.text = ("%s\n%d x %d tiles, %d triggers, %d revealed"):format(row:GetString("name"), map.width,
            map.height, #triggers:GetAllTriggerTileData(), seen)
    end
    kit.button(page, "Reveal", {700, 290, 420, 60}, "Reveal the next row", function()
        if revealedRows < map.height then
            local first = revealedRows * map.width - 32768
            fog:SetTileRangeActive(first, first + map.width - 1)
            revealedRows = revealedRows + 1
        end
        refresh()
    end)
    refresh()

    return function()
        Engine.Screen.onResized:Remove(fit)
        Explore.DynamicBlockDataMap.DebugShow(false)
        Explore.TriggerIDMap.DebugShow(false)
        Explore.DynamicBlockDataMap.Release()
        Explore.TriggerIDMap.Release()
        Explore.RegionalMap.LoadMap(MAP_ID)
        resources:UnloadAsset(path)
        eye:Destroy()
        board:Destroy()
        for _, material in pairs(materials) do material:Destroy() end
    end
end

return {
    title = "Explore",
    summary = "An island's map from its asset: terrain, blockers, triggers and a fog map.",
    seeThrough = true,
    open = open,
}
