-- Two experimental renderers. A picture made here is compressed into ETC2 on the GPU, drawn beside its source by the
-- driver's own decoding, and read back to tell how far the two differ. Behind the controls the character is drawn into
-- a frame buffer capped at SD or HD, which fills the window.
local kit = require "ui.kit"
local openStudio = require "ui.studio"
local RTC, Experimental = Torvik.Experimental.RTC, Torvik.Experimental

local SIZE = 256

--- Soft colour ramps under a few hard shapes, half of them see-through: every kind of block that a picture has.
local function makeSource()
    local texture = Engine.Texture(SIZE, SIZE)
    for y = 0, SIZE - 1 do
        for x = 0, SIZE - 1 do
            local u, v = x / (SIZE - 1), y / (SIZE - 1)
            local r, g, b, a = 0.15 + 0.7 * u, 0.25 + 0.6 * v, 0.9 - 0.6 * u * v, 1
            local dx, dy = x - 92, y - 150
            if dx * dx + dy * dy < 52 * 52 then
                r, g, b, a = 0.95, 0.35, 0.2, 0.6
            end
            if x > 150 and y > 40 and y < 110 and (math.floor(x / 8) + math.floor(y / 8)) % 2 == 0 then
                r, g, b = 0.1, 0.1, 0.12
            end
            if y > 200 and y < 216 then
                r, g, b = 1, 1, 1
            end
            texture:SetPixel(x, y, {r, g, b, a})
        end
    end
    return texture
end

--- The driver's decoding of `compressed`, drawn into a render texture and read back, against `source`: the peak
--- signal-to-noise ratio of the colour and the alpha, and the largest difference of a channel, in steps of 1/255.
local function compare(source, compressed)
    local target = Engine.RenderTexture(SIZE, SIZE, 0)
    target:Blit(compressed)
    local decoded = target:ReadMip(0)
    target:DestroyNow()
    local colourError, alphaError, worst = 0, 0, 0
    for y = 0, SIZE - 1 do
        for x = 0, SIZE - 1 do
            local s, d = source:GetPixel(x, y), decoded:GetPixel(x, y)
            local dr, dg, db, da = (s.r - d.r) * 255, (s.g - d.g) * 255, (s.b - d.b) * 255, (s.a - d.a) * 255
            colourError = colourError + dr * dr + dg * dg + db * db
            alphaError = alphaError + da * da
            worst = math.max(worst, math.abs(dr), math.abs(dg), math.abs(db), math.abs(da))
        end
    end
    decoded:DestroyNow()
    local function psnr(sum, count)
        return sum == 0 and math.huge or 10 * math.log10(255 * 255 * count / sum)
    end
    return psnr(colourError, SIZE * SIZE * 3), psnr(alphaError, SIZE * SIZE), math.floor(worst + 0.5)
end

local function open(page)
    local studio, _, removeStudio = openStudio()
    local camera = studio.transform:Find("Camera").owner
    local adjust = camera:AddComponent(Experimental.ResolutionAdjust)

    local card = kit.card(page, "Compress", {636, 0, 484, 496})
    kit.text(card, "Title", {32, 20, 420, 36}, "ETC2 on the GPU", "heading")
    local function picture(name, x, caption)
        local image = kit.node(card, name, {x, 64, 200, 200}):AddComponent(Engine.Ui.RawImage)
        kit.text(card, name .. "Caption", {x, 268, 200, 28}, caption, "caption")
        return image
    end
    local sourceImage = picture("Source", 32, "Source")
    local decodedImage = picture("Decoded", 252, "ETC2, decoded")
    local status = kit.text(card, "Status", {32, 300, 420, 56}, "", "body")

    local source = makeSource()
    sourceImage.texture = source
    RTC.RuntimeTextureCompress.Init(SIZE)
    if RTC.RuntimeTextureCompress.IsSupported() then
        local compressed = RTC.RuntimeTextureCompress.CompressTexture(source)
        decodedImage.texture = compressed
        local colour, alpha, worst = compare(source, compressed)
        status.text = ("%d x %d blocks: colour %.1f dB, alpha %.1f dB, at most %d/255 off"):format(
            RTC.RuntimeTextureCompress.m_QuadSize, RTC.RuntimeTextureCompress.m_QuadSize, colour, alpha, worst)
        print("ETC2 " .. status.text)
    else
        status.text = "This device cannot compress on the GPU"
    end

    kit.text(card, "ResolutionTitle", {32, 372, 420, 28}, "The character's frame buffer", "caption")
    local size = kit.text(card, "Size", {252, 408, 200, 52}, "", "body")
    local function apply(level)
        if level then
            adjust.enabled = true
            adjust:Apply(level)
        else
            adjust.enabled = false
        end
        local buffer = adjust.m_FrameBuffer
        size.text = buffer and ("%d x %d"):format(buffer.width, buffer.height) or "The screen"
    end
    local levels = Experimental.ResolutionAdjust.Resolution
    local choices = {{"Off", false}, {"SD", levels.SD}, {"HD", levels.HD}}
    for index, choice in ipairs(choices) do
        kit.quietButton(card, choice[1], {32 + (index - 1) * 72, 408, 64, 52}, choice[1], function() apply(choice[2]) end)
    end
    apply(levels.SD)

    return function()
        removeStudio()
        source:DestroyNow()
    end
end

return {
    title = "Compress",
    summary = "A picture compressed into ETC2 on the GPU and its error, and the character drawn at a capped resolution.",
    seeThrough = true,
    open = open,
}
