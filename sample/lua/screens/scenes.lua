-- Two scenes are loaded side by side and one is shown, each with its own fog. A third is cancelled on its way.
local kit = require "ui.kit"
local scenes = Framework.SceneMgr.SceneMan.Instance

local function open(page)
    local say = kit.log(kit.card(page, "Events", {0, 316, 300, 180}), "Log", {24, 16, 252, 148})
    local function loaded(node) say("Loaded " .. node.sceneName) end
    local function unloaded(node) say("Unloaded " .. node.sceneName) end
    scenes.onSceneNodeLoaded:Add(loaded)
    scenes.onSceneNodeUnloaded:Add(unloaded)

    for index, name in ipairs{"Desert", "Harbour"} do
        scenes:LoadSceneBackground(name, true)
        kit.button(page, name, {328 + index * 184, 440, 160, 56}, name, function()
            if scenes:SetCurActiveScene(name) then say("Showing " .. name) end
        end)
    end
    scenes:SetCurActiveScene("Desert")

    kit.quietButton(page, "Cancel", {880, 440, 240, 56}, "Load and cancel", function()
        scenes:LoadSceneBackground("Cave", true, function(node)
            if not node then say("Cancelled Cave") end
        end)
        scenes:UnloadSceneBackground("Cave")
    end)

    return function()
        scenes.onSceneNodeLoaded:Remove(loaded)
        scenes.onSceneNodeUnloaded:Remove(unloaded)
        scenes:UnloadScene("Desert")
        scenes:UnloadScene("Harbour")
    end
end

return {title = "Scenes", summary = "Two scenes loaded side by side, each with its own fog.", open = open, seeThrough = true}
