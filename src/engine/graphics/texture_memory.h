#pragma once

#include <cstdint>

namespace Engine {

/// What the living textures take, for developers' overlays. Main thread only.
struct TextureMemory {
    /// Those drawn from pixels, and their bytes in memory and on the GPU.
    int textures = 0;
    std::int64_t memoryBytes = 0;
    std::int64_t gpuBytes = 0;
    /// Those drawn into, and their bytes on the GPU, depth buffers included.
    int renderTextures = 0;
    std::int64_t renderTextureBytes = 0;

    /// The sum over every texture that has not been destroyed. It walks all engine objects, so ask now and then.
    [[nodiscard]] static TextureMemory Measure();
};

}  // namespace Engine
