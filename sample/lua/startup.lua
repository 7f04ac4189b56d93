-- The first script. The launch runs it once the content is up to date, and from here on the game is Lua's.

-- Native code reads the game's data tables through these functions.
local actors = require "data.actors"
local actorList = {}
for id in pairs(actors) do actorList[#actorList + 1] = id end
table.sort(actorList)
for index, id in ipairs(actorList) do actorList[index] = actors[id] end
g_game = {datapool = {
    actor = function(id) return actors[id] end,
    actor_all = function() return actors end,
    actor_list = function() return actorList end,
}}

-- The King's tower, by key: its groups and its floors, and the exploration maps' sizes; their lists in the order of
-- their keys.
local tower = require "data.kingstower"
local maps = require "data.map_editor"
for name, rows in pairs {kingstower_group = tower.groups, kingstower = tower.floors, e_map_editor_export = maps} do
    local pool, list = g_game.datapool, {}
    for id in pairs(rows) do list[#list + 1] = id end
    table.sort(list)
    for index, id in ipairs(list) do list[index] = rows[id] end
    pool[name] = function(id) return rows[id] end
    pool[name .. "_all"] = function() return rows end
    pool[name .. "_list"] = function() return list end
end

-- The game object loads the settings, and from now on ticks the network, the effects and the audio.
Gameplay.CGame.CreateInstance()
Gameplay.CGame.Instance:Init()

require("catalogue").update(function()
    -- Take the loading screen down, but leave it alive: its dialog still serves Ilvo.Launcher.Instance:MessageBox.
    local loading = GameUpdater.instance
    loading:EnableRoot(false)
    loading:StopVideo()
    loading.panel_loading:SetActive(false)
    loading.panel_update:SetActive(false)

    require("menu").show(require "screens")
end)

-- The game object calls this as the game ends, before the scripts go; the sample has nothing left to keep by then.
function ExitGameState() end
