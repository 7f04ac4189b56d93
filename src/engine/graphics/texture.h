#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/graphics/gpu_name.h"
#include "engine/graphics/image.h"
#include "engine/scene/engine_object.h"

namespace Engine {

/// `Alpha8` has one byte a pixel, which shaders see as the alpha of white; `Rgb8` has three, and is opaque.
/// `RgbPackedFloat` packs small unsigned floats of 11, 11 and 10 bits into four bytes: an opaque picture that may go
/// above 1, at half the size of `RgbaHalf`.
enum class PixelFormat { Rgba8, Alpha8, RgbaHalf, RgbaFloat, RedFloat, Rgb8, RgbPackedFloat };
/// The channels and the component type with which the GPU takes pixels of the format: GL's enumerations.
[[nodiscard]] std::pair<unsigned, unsigned> UploadLayout(PixelFormat format);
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
    /// rectangle leaves the texture or `bytes` has another length.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);
    void SetPixel(int x, int y, Color color);
    /// Takes the image's size, format and pixels.
    void Assign(const Image& image);
    /// Copies `area` of the active render target (`RenderTexture::Active`, or the screen) to (x, y) of this texture's
    /// pixels in memory. Throws without a device, and where the area leaves the target or does not fit here.
    void ReadPixels(Rect area, int x, int y);
    /// Tightly packed rows in the texture's format, the bottom row first. Throws for one that is drawn into.
    [[nodiscard]] std::span<const std::uint8_t> RawData() const;
    /// In the texture's channels: without alpha for `Rgb8`.
    [[nodiscard]] std::string EncodePng() const;

    /// Both throw outside the texture. `Pixel` keeps the range of a float format.
    [[nodiscard]] virtual Color Pixel(int x, int y) const;
    [[nodiscard]] virtual Image Read() const;

    /// Brings the GPU's copy up to date and binds it to the active unit. The device must be open.
    void Bind();

    /// Of the pixels that it keeps in memory.
    [[nodiscard]] std::size_t MemoryBytes() const noexcept { return m_pixels.size(); }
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

    GpuName m_storage{GpuName::Kind::Texture};
    bool m_mipsStale = true;

private:
    void Upload();
    void RequirePixels() const;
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
