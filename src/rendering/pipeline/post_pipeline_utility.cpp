/*
 * Works out the size of the post pipeline's buffers and creates their textures. GetResolutionSize
 * turns a resolution class into a largest size, turned to match the screen, and FitScreenAspect
 * shrinks the screen's size towards it while keeping the shape.
 */
#include "rendering/pipeline/post_pipeline_utility.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/graphics/screen.h"

namespace Torvik::Graphics::RenderPipeline {
namespace {

using Size = PostPipelineUtility::Size;

// A square screen counts as landscape.
Size Oriented(int longSide, int shortSide) {
    return Engine::Screen::Width() < Engine::Screen::Height() ? Size(shortSide, longSide) : Size(longSide, shortSide);
}

/// The short side once the long one is `fitted`. Halves round to even.
int ScaledSide(int shortSide, int longSide, int fitted) {
    const float share = static_cast<float>(shortSide) / static_cast<float>(std::max(longSide, 1));
    return static_cast<int>(std::nearbyintf(share * static_cast<float>(fitted)));
}

}  // namespace

Size PostPipelineUtility::GetResolutionSize(CameraResolution resolution) {
    switch (resolution) {
        case CameraResolution::SD:
            return Oriented(960, 540);
        case CameraResolution::HD:
            return Oriented(1280, 720);
        case CameraResolution::FULLHD:
            return Oriented(1920, 1080);
        // With the screen's own size as the limit, FitScreenAspect returns it unchanged.
        default:
            return {Engine::Screen::Width(), Engine::Screen::Height()};
    }
}

Size PostPipelineUtility::FitScreenAspect(int width, int height, int maxWidth, int maxHeight) {
    if (std::min({width, height, maxWidth, maxHeight}) < 1) {
        throw std::invalid_argument(
            fmt::format("FitScreenAspect: {} x {} cannot be fitted into {} x {}: each side must be "
                        "at least 1",
                        width, height, maxWidth, maxHeight));
    }
    // A screen within the limits is never enlarged: 800 x 480 stays as it is for a limit of 1280 x
    // 720.
    if (width <= maxWidth && height <= maxHeight) {
        return {width, height};
    }
    if (height < width) {
        // The long side sets the scale and the short one follows: 2400 x 1080 with a limit of 1280
        // x 720 gives 1280, a share of 0.45 and so 1280 x 576.
        const int fitted = std::min(width, maxWidth);
        return {fitted, ScaledSide(height, width, fitted)};
    }
    // A square screen comes here too, and is sized by its height.
    const int fitted = std::min(height, maxHeight);
    return {ScaledSide(width, height, fitted), fitted};
}

Engine::Handle<Engine::RenderTexture> PostPipelineUtility::GetRenderTextureColorDepth(int width, int height) {
    return Engine::Create<Engine::RenderTexture>(width, height, 24);
}

Engine::Handle<Engine::RenderTexture> PostPipelineUtility::GetRenderTextureColorOnly(int width, int height) {
    return Engine::Create<Engine::RenderTexture>(width, height, 0);
}

}  // namespace Torvik::Graphics::RenderPipeline
