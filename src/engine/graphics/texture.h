#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/graphics/gpu_name.h"
#include "engine/graphics/image.h"
#include "engine/scene/engine_object.h"

namespace Engine {

/// The layouts of pixels in memory and on the GPU.
/// - `Rgba8`, `Rgb8`: bytes per channel; `Rgb8` is opaque. `Alpha8` has one byte, which shaders see as the alpha of
///   white; `Red8` and `Rg8` have one and two bytes, seen as red (and green), with blue 0 and alpha 1. `Rgb565` packs
///   an opaque colour into 16 bits.
/// - `RgbaHalf`, `RgHalf`: 16-bit floats. `RgbaFloat`, `RgFloat`, `RedFloat`: 32-bit floats. `RgbPackedFloat` packs
///   small unsigned floats of 11, 11 and 10 bits into four bytes: an opaque picture that may go above 1, at half the
///   size of `RgbaHalf`.
/// - `RgInt`: two 32-bit signed integers; `RgbaUInt`: four 32-bit unsigned ones. Shaders read them through
///   `isampler2D` and `usampler2D`, never filtered; as colours, each channel holds its number.
/// - `Etc2Rgba8`: compressed, each block of 4 x 4 pixels in 16 bytes (8 of alpha, then 8 of colour), the blocks in rows
///   from the bottom. Its pixels are written block by block, and read back through the GPU, which decodes them.
enum class PixelFormat {
    Rgba8,
    Alpha8,
    RgbaHalf,
    RgbaFloat,
    RedFloat,
    Rgb8,
    RgbPackedFloat,
    Red8,
    Rg8,
    Rgb565,
    RgHalf,
    RgFloat,
    RgInt,
    RgbaUInt,
    Etc2Rgba8,
};
enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp, Mirror };

/// A picture that shaders sample, with its origin at the bottom left. Its pixels stay in memory; the GPU gets those
/// that have changed when the texture is next drawn.
class Texture : public EngineObject {
public:
    /// All zero. Throws for an impossible size.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba8);
    explicit Texture(const Image& image);

    /// Shared textures of one pixel.
    [[nodiscard]] static Handle<Texture> Plain(Color color);
    [[nodiscard]] static Handle<Texture> White() { return Plain(kWhite); }
    [[nodiscard]] static Handle<Texture> Black() { return Plain(kBlack); }

    [[nodiscard]] int Width() const noexcept { return m_width; }
    [[nodiscard]] int Height() const noexcept { return m_height; }
    [[nodiscard]] Vector2 Size() const noexcept { return {m_width, m_height}; }
    [[nodiscard]] PixelFormat Format() const noexcept { return m_format; }

    /// Keeps the pixels that still fit where they are, counted from the origin; the others are zero.
    virtual void Resize(int width, int height);
    /// Replaces a rectangle by tightly packed rows in the texture's format, the bottom row first. Throws when the
    /// rectangle leaves the texture or `bytes` has another length. In a compressed format the rows are rows of blocks,
    /// and the rectangle must start at a corner of a block and end at one or at the texture's edge.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);
    /// The whole texture, as `Write` takes it.
    void Write(std::span<const std::uint8_t> bytes) { Write(0, 0, m_width, m_height, bytes); }
    void SetPixel(int x, int y, Color color);
    /// Copies `area` of the active render target (`RenderTexture::Active`, or the screen) to (x, y) of this texture's
    /// pixels in memory. Throws without a device, and where the area leaves the target or does not fit here.
    void ReadPixels(Rect area, int x, int y);
    /// Tightly packed rows in the texture's format, the bottom row first. Throws for one that is drawn into, or whose
    /// content came from the GPU (`Graphics::CopyTexture`).
    [[nodiscard]] std::span<const std::uint8_t> RawData() const;
    /// Whether its pixels are in memory, where `SetPixel`, `Write` and `RawData` reach them.
    [[nodiscard]] bool IsReadable() const noexcept { return !m_pixels.empty(); }
    /// In the texture's channels: without alpha for `Rgb8`.
    [[nodiscard]] std::string EncodePng() const;

    /// Both throw outside the texture. `Pixel` keeps the range of a float format. A texture whose pixels are not in
    /// memory (a compressed one among them, once the GPU holds its content) is read through the GPU.
    [[nodiscard]] virtual Color Pixel(int x, int y) const;
    [[nodiscard]] virtual Image Read() const;

    /// Brings the GPU's copy up to date and binds it to the active unit. The device must be open.
    virtual void Bind();
    /// The GL texture, made and brought up to date if need be, bound to the active unit. The device must be open.
    [[nodiscard]] unsigned GpuTexture();
    /// Forgets the pixels in memory, since the GPU's copy has changed: from now on the texture is read through the GPU.
    virtual void KeepOnGpuOnly();

    /// Of the pixels that it keeps in memory.
    [[nodiscard]] virtual std::size_t MemoryBytes() const noexcept { return m_pixels.size(); }
    /// What its copy on the GPU takes, with the smaller copies (and a render texture's depth buffer); 0 while it has
    /// none.
    [[nodiscard]] virtual std::size_t GpuBytes() const noexcept;

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    /// Whether smaller copies are made, and sampled where the texture is drawn small.
    bool mipmaps = false;
    /// How many samples a texel seen at a slant may take, from 1 (none extra) up to what the device allows; above 1
    /// it applies only where the device filters anisotropically.
    int anisoLevel = 1;

protected:
    /// Keeps no pixels in memory: the content is whatever is drawn into it.
    struct GpuOnly {};
    Texture(GpuOnly, int width, int height, PixelFormat format);

    /// False where the smaller copies are drawn one by one, not made from the largest.
    [[nodiscard]] virtual bool MakesMips() const { return true; }
    /// GL's internal format of a texture that keeps no pixels in memory.
    [[nodiscard]] virtual unsigned GpuStorageFormat() const;
    /// Of the GPU's copy of a texture that keeps no pixels: all of the chain with `mipmaps`, else 1.
    [[nodiscard]] int StorageLevels() const;
    /// Those of the GPU's copy, once made; 0 before.
    int m_storageLevels = 0;

    GpuName m_storage{GpuName::Kind::Texture};
    bool m_mipsStale = true;

private:
    void Upload();
    void AllocateGpuStorage();
    void RequirePixels() const;
    [[nodiscard]] Image ReadThroughGpu() const;
    void MarkStale(int begin, int end);
    [[nodiscard]] std::size_t Offset(int x, int y) const;

    int m_width;
    int m_height;
    PixelFormat m_format;
    std::vector<std::uint8_t> m_pixels;
    /// The rows that the GPU lacks.
    int m_staleBegin = 0;
    int m_staleEnd = 0;
};

}  // namespace Engine
