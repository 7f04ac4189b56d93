-- The character drawn through the post pipeline: into a smaller frame buffer that a blit-back camera copies to the
-- screen, at a dynamic scale, with the opaque picture grabbed for distortion shaders; and a screenshot saved as a PNG.
local kit = require "ui.kit"
local openStudio = require "ui.studio"
local Pipeline, Graphics = Torvik.Graphics.RenderPipeline, Torvik.Graphics

local function open(page)
    local studio, _, removeStudio = openStudio()
    local camera = studio.transform:Find("Camera").owner
    local pipeline = camera:AddComponent(Pipeline.PostPipeline)

    local card = kit.card(page, "Pipeline", {636, 0, 484, 560})
    local size = kit.text(card, "Size", {32, 24, 420, 40}, "", "heading")
    local saved = kit.text(card, "Saved", {32, 504, 420, 40}, "", "caption")
    local grabbed = kit.node(card, "Grabbed", {32, 380, 192, 108}):AddComponent(Engine.Ui.RawImage)
    kit.text(card, "GrabbedTitle", {240, 380, 212, 108}, "The opaque picture, grabbed at half size", "caption")

    local setting = Pipeline.PostPipelineSetting()
    setting.grabPass, setting.allowDynamicResolution = Pipeline.GrabPass.GrabPassHalf, true
    local capture
    local function describe()
        local buffer = pipeline:GetFrameBuffer()
        local scale = pipeline:GetDynamicResolution()
        if buffer then
            size.text = ("%d x %d at %d%%"):format(buffer.width, buffer.height, math.floor(scale * 100 + 0.5))
        else
            size.text = ("The screen, %d x %d"):format(Engine.Screen.width, Engine.Screen.height)
        end
        grabbed.texture = pipeline:GetGrabPassBuffer()
    end
    local function apply(resolution)
        setting.cameraResolution = resolution
        pipeline:SetSetting(setting)
        pipeline:Apply()
        -- The screenshot is copied once the picture is on the screen: after the blit-back camera, where there is one.
        local last = pipeline:GetBlitBackCamera() or camera:GetComponent(Engine.Camera)
        capture = last.owner:GetComponent(Graphics.CameraCaptureTool)
        if not capture then
            capture = last.owner:AddComponent(Graphics.CameraCaptureTool)
            capture.onSavedToPersist:Add(function() saved.text = "Saved " .. capture.fileName end)
        end
        describe()
    end

    kit.text(card, "ResolutionTitle", {32, 88, 420, 28}, "Frame buffer", "caption")
    local choices = {{"SD", Pipeline.CameraResolution.SD}, {"HD", Pipeline.CameraResolution.HD},
        {"Screen", Pipeline.CameraResolution.RAW}}
    for index, choice in ipairs(choices) do
        kit.quietButton(card, choice[1], {32 + (index - 1) * 144, 124, 132, 52}, choice[1], function() apply(choice[2]) end)
    end
    kit.text(card, "ScaleTitle", {32, 200, 420, 28}, "Dynamic scale", "caption")
    kit.slider(card, "Scale", {32, 244, 420, 12}, 0.5, function(value)
        pipeline:SetDynamicResolution(0.1 + 0.9 * value)
        describe()
    end)
    kit.button(card, "Screenshot", {32, 292, 420, 60}, "Take a screenshot", function() capture:Capture() end)

    apply(Pipeline.CameraResolution.HD)
    pipeline:SetDynamicResolution(0.55)
    describe()

    return function()
        pipeline:SetDynamicResolution(1)
        removeStudio()
    end
end

return {
    title = "Pipeline",
    summary = "The character drawn into a smaller frame buffer at a dynamic scale, and a screenshot saved as a PNG.",
    seeThrough = true,
    open = open,
}
