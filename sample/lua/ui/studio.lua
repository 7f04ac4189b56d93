-- The character studio that several screens stand a model in: a plinth, lights and a camera.
local resources = Ilvo.ResourceManager.Instance

local FOLDER = "Assets/Character/"

--- Clones the studio with `model` (a file of the character folder, the rabbit by default) on its spot. Returns the
--- studio, the model and a function that destroys both and releases their assets.
return function(model)
    local studioAsset = resources:Load(FOLDER .. "studio.prefab", Engine.SceneObject)
    local modelAsset = resources:Load(FOLDER .. (model or "rabbit.glb"), Engine.SceneObject)
    local studio = studioAsset.raw:Clone()
    local placed = modelAsset.raw:Clone(studio.transform:Find("Spot"))
    return studio, placed, function()
        studio:DestroyNow()
        studioAsset:Release()
        modelAsset:Release()
    end
end
