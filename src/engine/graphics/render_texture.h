#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"

namespace Engine {

/// The scale that the textures which follow it take, from 0.1 to 1 each way. Main thread.
namespace ScalableBuffers {
[[nodiscard]] Vector2 Scale();
/// Clamps each to [0.1, 1] (what is not a number counts as 1) and resizes every texture that follows the scale,
/// losing their content.
void Resize(float widthScale, float heightScale);
}  // namespace ScalableBuffers

/// A texture that is drawn into. It lives on the GPU alone, from its first use: reading it without a device throws,
/// and so does writing pixels to it.
///
/// With `mipmaps` on and `autoGenerateMips` off, each smaller copy is a target of its own (`BindAsTarget(mip)`), for
/// whoever fills the chain level by level; with both on, the chain is made from the largest copy whenever it is sampled
/// after a change. With `enableRandomWrite`, compute kernels also write it as a storage image (`BindAsImage`).
/// `mipmaps` and `enableRandomWrite` shape the GPU's copy: set them before the first use, or the next change of them
/// makes a new, empty one. A texture that follows the dynamic scale (`SetDynamicScale`) has a size of
/// `UnscaledSize` times `ScalableBuffers::Scale`; cameras and copies draw into all of it.
class RenderTexture final : public Texture {
public:
    /// `depthBits` 0 gives no depth buffer, 1 to 16 one of 16 bits, and more 24 bits of depth and 8 of stencil. Throws
    /// for `Alpha8` and compressed formats, which nothing draws into.
    RenderTexture(int width, int height, int depthBits = 24, PixelFormat format = PixelFormat::Rgba8);

    /// The target that `Texture::ReadPixels` reads; null is the screen.
    [[nodiscard]] static Handle<RenderTexture> Active();
    static void SetActive(Handle<RenderTexture> target);
    /// Whether the device can draw in that format: 8-bit, 565 and integer ones always, half floats and floats with the
    /// extensions that allow it; never `Alpha8` or a compressed one. False without a device.
    [[nodiscard]] static bool SupportsFormat(PixelFormat format);
    /// Whether kernels can write a texture of that format: those of four channels and `RedFloat` on every device; those
    /// of two channels, `Red8` and `RgbPackedFloat` too, kept in four channels where the device has no image format of
    /// their own (`StorageFormatName` says which). False without a device.
    [[nodiscard]] static bool SupportsRandomWrite(PixelFormat format);
    /// The format in which a kernel declares the image of a random-write texture of that format on this device, such as
    /// "rg32f", or "rgba32f" where it is widened. Throws for one that cannot be written by kernels.
    [[nodiscard]] static std::string StorageFormatName(PixelFormat format);
    /// Whether draws into that format can blend with what is there: 8-bit ones always, half floats and floats only
    /// with the extensions that allow it, which lie beyond what every OpenGL ES 3.1 device has. False without a device.
    [[nodiscard]] static bool SupportsBlending(PixelFormat format);
    /// The format of pictures that go above 1: half floats.
    [[nodiscard]] static constexpr PixelFormat DefaultHdrFormat() { return PixelFormat::RgbaHalf; }

    [[nodiscard]] int DepthBits() const noexcept { return m_depthBits; }
    /// Of the largest copy and the smaller ones; 1 without `mipmaps`.
    [[nodiscard]] int MipCount() const;
    /// Of that copy: halved for each level, and at least 1.
    [[nodiscard]] glm::ivec2 MipSize(int mip) const;

    [[nodiscard]] std::size_t GpuBytes() const noexcept override;

    /// Both lose the content. A released texture takes GPU memory again when it is next used.
    void Resize(int width, int height) override;
    void Release();
    /// Takes GPU memory now, cleared to zero, rather than at the first use; a GPU copy that kernels or copies have
    /// written already keeps their content. Throws without a device, and where the device cannot draw in the format
    /// or, with `enableRandomWrite`, write it from kernels.
    void Create();
    [[nodiscard]] bool IsCreated() const noexcept { return static_cast<bool>(m_storage); }

    /// What it was made or resized to, before the dynamic scale.
    [[nodiscard]] glm::ivec2 UnscaledSize() const noexcept { return m_unscaled; }
    [[nodiscard]] bool UsesDynamicScale() const noexcept { return m_dynamic; }
    /// Takes the present scale at once, and each later one.
    void SetDynamicScale(bool follows);

    [[nodiscard]] Color Pixel(int x, int y) const override;
    [[nodiscard]] Image Read() const override;
    /// The pixels of that copy; throws for a level it does not have.
    [[nodiscard]] Image ReadMip(int mip) const;
    /// Pixels of the largest copy, clamped to 8 bits. Throws outside the texture.
    [[nodiscard]] Image ReadArea(int x, int y, int width, int height) const;
    /// That copy's pixels as `Texture::Write` takes them: tightly packed rows in the format, the bottom row first, so
    /// integers keep every bit. Throws for a level it does not have.
    [[nodiscard]] std::vector<std::uint8_t> ReadBytes(int mip = 0) const;

    /// Makes that copy what GL draws into and reads from. Only the largest has a depth buffer. Throws if the device
    /// cannot draw in its format, and for a level it does not have or whose chain is made from the largest.
    void BindAsTarget(int mip = 0);
    /// Makes that copy the storage image at `unit`, to be read and written by kernels. Throws without
    /// `enableRandomWrite`, and for a level it does not have.
    void BindAsImage(unsigned unit, int mip = 0);
    void Bind() override;
    /// Its GPU copy was written other than by drawing (by a copy): a first draw or `Create` keeps that content.
    void KeepOnGpuOnly() override;

    /// With `mipmaps`, whether the smaller copies are made from the largest whenever it is sampled after a change.
    bool autoGenerateMips = true;
    /// Whether kernels may write it as a storage image.
    bool enableRandomWrite = false;

private:
    friend void ScalableBuffers::Resize(float widthScale, float heightScale);

    [[nodiscard]] bool MakesMips() const override { return autoGenerateMips; }
    [[nodiscard]] unsigned GpuStorageFormat() const override;
    /// Drops a GPU copy that no longer has the shape that `mipmaps` and `enableRandomWrite` ask for.
    void DropIfReshaped();
    void ApplyScale();
    void CreateFramebuffer(int mip, bool clear);
    /// False when nothing has been drawn yet.
    [[nodiscard]] bool BindForReading(int mip) const;
    [[nodiscard]] std::vector<Color> ReadColors(int x, int y, int width, int height, int mip = 0) const;

    int m_depthBits;
    glm::ivec2 m_unscaled;
    bool m_dynamic = false;
    /// One for each copy that has been drawn into.
    std::vector<std::unique_ptr<GpuName>> m_framebuffers;
    GpuName m_depth{GpuName::Kind::Renderbuffer};
    /// What the GPU's copy was made for.
    bool m_madeForRandomWrite = false;
    /// Whether kernels or copies wrote the GPU's copy, which is then not cleared when it is first drawn into.
    bool m_writtenOffTarget = false;
};

/// Clears what GL draws into, whatever write masks the last draw left. The stencil goes with the depth.
void ClearBoundTarget(std::optional<Color> color, bool depth);
/// Clears the stencil alone of what GL draws into.
void ClearBoundStencil();
/// Clears the depth alone of what GL draws into.
void ClearBoundDepth();

}  // namespace Engine
