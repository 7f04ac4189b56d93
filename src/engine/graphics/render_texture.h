#pragma once

#include "engine/graphics/texture.h"

namespace Engine {

/// A texture that is drawn into. It lives on the GPU alone, from its first use: reading it without a device throws,
/// and so does writing pixels to it.
class RenderTexture final : public Texture {
public:
    /// Any `depthBits` above 0 give 24 bits of depth and 8 of stencil.
    RenderTexture(int width, int height, int depthBits = 24, PixelFormat format = PixelFormat::Rgba8);

    [[nodiscard]] int DepthBits() const noexcept { return m_depthBits; }

    /// Both lose the content. A released texture takes GPU memory again when it is next used.
    void Resize(int width, int height) override;
    void Release();

    [[nodiscard]] Color Pixel(int x, int y) const override;
    [[nodiscard]] Image Read() const override;

    /// Makes it what GL draws into and reads from. Throws if the device cannot draw in its format.
    void BindAsTarget();

private:
    void CreateFramebuffer();
    /// False when nothing has been drawn yet.
    [[nodiscard]] bool BindForReading() const;
    [[nodiscard]] std::vector<Color> ReadColors(int x, int y, int width, int height) const;

    int m_depthBits;
    GpuName m_framebuffer{GpuName::Kind::Framebuffer};
    GpuName m_depth{GpuName::Kind::Renderbuffer};
};

/// Clears what GL draws into, whatever write masks the last draw left. The stencil goes with the depth.
void ClearBoundTarget(std::optional<Color> color, bool depth);
/// Clears the stencil alone of what GL draws into.
void ClearBoundStencil();

}  // namespace Engine
