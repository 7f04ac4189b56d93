#pragma once

#include <tuple>

#include "engine/graphics/render_texture.h"

namespace Torvik::Graphics::RenderPipeline {

enum class CameraResolution { None = 0, SD = 1, HD = 2, FULLHD = 3, RAWRT = 4, RAW = 5 };

struct PostPipelineUtility {
    /// Width and height.
    using Size = std::tuple<int, int>;

    /// The largest picture of that class, upright if the screen is. Those without a size of their own give the
    /// screen's.
    [[nodiscard]] static Size GetResolutionSize(CameraResolution resolution);
    /// Unless the size fits already, limits its longer side and keeps its shape.
    /// Halves of a pixel go to the even side. Throws `std::invalid_argument` for a side below 1.
    [[nodiscard]] static Size FitScreenAspect(int width, int height, int maxWidth, int maxHeight);
    /// New textures in the default colour format, with a depth buffer of 24 bits and with none.
    [[nodiscard]] static Engine::Handle<Engine::RenderTexture> GetRenderTextureColorDepth(int width, int height);
    [[nodiscard]] static Engine::Handle<Engine::RenderTexture> GetRenderTextureColorOnly(int width, int height);
};

}  // namespace Torvik::Graphics::RenderPipeline
