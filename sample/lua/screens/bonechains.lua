-- Bone chains: the rabbit turns and cross-fades its clips, and a tail of bones on its hips swings after the animation
-- and drapes over a bar behind it, a capsule collider. The tail runs on one of three paths: the bone chain manager's
-- jobs after the frame's animation, a job inside the rabbit's animation graph, or the main thread after the animation.
local kit = require "ui.kit"
local openStudio = require "ui.studio"
local resources = Ilvo.ResourceManager.Instance
local Chains, Colliders = Torvik.BoneChains, Torvik.AnimJobBoneChains

local FOLDER = "Assets/Character/"
local BONES, BONE_LENGTH = 7, 0.11
local TURN_DEGREES_PER_SECOND = 40
local FADE_SECONDS, SECONDS_PER_CLIP = 0.35, 2.5
local CLIPS = {"Idle", "Walk", "Dance"}

-- Each path: its button, its label, and the chain component that it takes.
local PATHS = {
    {name = "Manager", label = "Job system", says = "in the job system's workers, after the animation",
     class = Chains.BoneChainSettings},
    {name = "Graph", label = "Animation job", says = "as a job in the animation graph, on the pose stream",
     class = Colliders.BoneChainAnimationJobSettings, useAnimationJob = true},
    {name = "MainThread", label = "Main thread", says = "on the main thread, after the animation",
     class = Colliders.BoneChainAnimationJobSettings, useAnimationJob = false},
}

local function look(parent, mesh, material, scale)
    local object = Engine.SceneObject("Look")
    object.transform:SetParent(parent, false)
    object.transform.localScale = scale
    local renderer = object:AddComponent(Engine.MeshRenderer)
    renderer.mesh, renderer.sharedMaterial = mesh, material
end

-- The tail's bones in a row backwards from the hips, each with a ball that shrinks towards the tip.
local function addTail(hips, mesh, material)
    local parent = hips
    for index = 1, BONES do
        local bone = Engine.SceneObject("Tail" .. index)
        bone.transform:SetParent(parent, false)
        bone.transform.localPosition = index == 1 and {0, 0, -0.3} or {0, 0, -BONE_LENGTH}
        local size = 0.15 - 0.012 * index
        look(bone.transform, mesh, material, {size, size, size})
        parent = bone.transform
    end
    return hips:Find("Tail1")
end

local function open(page)
    local tailMaterial = resources:Load("Assets/BoneChains/tail.mat", Engine.Material)
    local barMaterial = resources:Load("Assets/BoneChains/bar.mat", Engine.Material)
    local sphere = Engine.BuiltIn.Load("meshes/sphere", Engine.Mesh)
    local studio, rabbit, removeStudio = openStudio()
    local spot = studio.transform:Find("Spot")
    local agent = rabbit:AddComponent(Framework.Animation.AnimationPlayerAgent)

    -- The bar lies across, behind the rabbit and below its hips, and turns with it.
    local bar = Engine.SceneObject("Bar")
    bar.transform:SetParent(rabbit.transform, false)
    bar.transform.localPosition = {0, 0.3, -0.6}
    local capsule = bar:AddComponent(Colliders.BoneChainCollider)
    capsule.m_Direction, capsule.m_Radius, capsule.m_Height = Colliders.BoneChainColliderBase.Direction.X, 0.06, 0.9
    look(bar.transform, sphere, barMaterial.raw, {0.9, 0.12, 0.12})

    local tail = addTail(rabbit.transform:Find("Hips"), sphere, tailMaterial.raw)
    local chain, current, simulated = nil, nil, true

    -- A chain starts on its path when it starts, so a new path is a new chain on the same bones.
    local function attach(path)
        if chain then
            chain:DestroyNow()
        end
        current = path
        chain = rabbit:AddComponent(path.class)
        if path.useAnimationJob ~= nil then
            chain.m_UseAnimationJob = path.useAnimationJob
        end
        chain.m_Root = tail
        chain.m_Damping, chain.m_Elasticity, chain.m_Stiffness = 0.2, 0.03, 0.1
        chain.m_Force = {0, -0.002, 0}
        chain.m_Radius = 0.04
        chain.m_Colliders = {capsule}
        -- The animation job keeps the weight that its chain has when it starts, so the weight button starts it again.
        chain:SetWeight(simulated and 1 or 0)
    end

    local card = kit.card(page, "Controls", {636, 0, 484, 508})
    local status = kit.text(card, "Status", {32, 24, 420, 40}, "", "heading")
    local lengths = kit.text(card, "Lengths", {32, 72, 420, 28}, "", "caption")
    local collider = kit.text(card, "Collider", {32, 104, 420, 28}, "", "caption")
    kit.text(card, "ClipTitle", {32, 152, 420, 28}, "Cross-fade to", "caption")

    local clip, clock, nextFade = 1, 0, SECONDS_PER_CLIP
    local function play(index)
        clip = index
        agent.animPlayer:PushAnimQuest(FOLDER .. CLIPS[clip] .. ".motion", FADE_SECONDS, true, 0)
        status.text = CLIPS[clip] .. ", turning"
    end
    for index, name in ipairs(CLIPS) do
        kit.quietButton(card, name, {32 + (index - 1) * 144, 188, 132, 52}, name, function() play(index) end)
    end
    local _, weightLabel
    _, weightLabel = kit.quietButton(card, "Weight", {32, 260, 420, 52}, "Hold the animated pose", function()
        simulated = not simulated
        if current.useAnimationJob then
            attach(current)
        else
            chain:SetWeight(simulated and 1 or 0)
        end
        weightLabel.text = simulated and "Hold the animated pose" or "Simulate the tail"
    end)
    kit.text(card, "PathTitle", {32, 332, 420, 28}, "Run the tail", "caption")
    local where = kit.text(card, "Path", {32, 440, 420, 28}, "", "caption")
    local function choose(path)
        attach(path)
        where.text = "Simulated " .. path.says
    end
    for index, path in ipairs(PATHS) do
        kit.quietButton(card, path.name, {32 + (index - 1) * 144, 368, 132, 52}, path.label, function() choose(path) end)
    end
    choose(PATHS[1])

    -- Every bone keeps its length within a hundredth; the label shows the worst of them.
    local function measure()
        local worst, lowest, previous = 0, math.huge, chain.m_Root
        for index = 2, BONES do
            local bone = previous:Find("Tail" .. index)
            local length = (bone.position - previous.position).length
            worst = math.max(worst, math.abs(length - BONE_LENGTH) / BONE_LENGTH)
            lowest = math.min(lowest, bone.position.y)
            previous = bone
        end
        lengths.text = ("%d bones, lengths within %.2f%%"):format(BONES, 100 * worst)
        local under = bar.transform.position.y + 0.06 - lowest
        collider.text = ("lowest bone %.2f %s the bar's top"):format(math.abs(under), under > 0 and "below" or "above")
    end

    local function tick(seconds)
        clock = clock + seconds
        spot.localEulerAngles = {0, 165 + TURN_DEGREES_PER_SECOND * clock, 0}
        if clock >= nextFade then
            nextFade = nextFade + SECONDS_PER_CLIP
            play(clip % #CLIPS + 1)
        end
        measure()
    end
    Ilvo.Launcher.Instance:ListenUpdate(tick)
    play(1)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        removeStudio()
        tailMaterial:Release()
        barMaterial:Release()
    end
end

return {
    title = "Bone chains",
    summary = "A turning, cross-fading rabbit whose tail swings after the animation and drapes over a bar.",
    seeThrough = true,
    open = open,
}
