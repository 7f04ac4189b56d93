#include "engine/graphics/texture.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <glm/gtc/packing.hpp>
#include <map>
#include <utility>

#include "engine/graphics/device.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/screen.h"

namespace Engine {
namespace {

template <class T>
T Load(const std::uint8_t* bytes) {
    T stored;
    std::memcpy(&stored, bytes, sizeof stored);
    return stored;
}

template <class T>
void Store(std::uint8_t* bytes, T stored) {
    std::memcpy(bytes, &stored, sizeof stored);
}

struct FormatTraits {
    GLint storage;
    GLenum channels;
    GLenum type;
    std::size_t bytes;
    Color (*read)(const std::uint8_t* pixel);
    void (*write)(std::uint8_t* pixel, Color color);
};

/// In the order of `PixelFormat`.
constexpr FormatTraits kFormats[] = {
    {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4, [](auto* at) { return ToColor(Vector4(Load<glm::u8vec4>(at)) / 255.0f); },
     [](auto* at, Color c) { Store(at, glm::u8vec4(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a))); }},
    {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1, [](auto* at) { return Color(1.0f, 1.0f, 1.0f, *at / 255.0f); },
     [](auto* at, Color c) { *at = ToByte(c.a); }},
    {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8,
     [](auto* at) { return ToColor(glm::unpackHalf4x16(Load<glm::uint64>(at))); },
     [](auto* at, Color c) { Store(at, glm::packHalf4x16(ToVector(c))); }},
    {GL_RGBA32F, GL_RGBA, GL_FLOAT, 16, [](auto* at) { return ToColor(Load<Vector4>(at)); },
     [](auto* at, Color c) { Store(at, ToVector(c)); }},
    {GL_R32F, GL_RED, GL_FLOAT, 4, [](auto* at) { return Color(Load<float>(at), 0.0f, 0.0f, 1.0f); },
     [](auto* at, Color c) { Store(at, c.r); }},
    {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE, 3,
     [](auto* at) { return ToColor(Vector4(Vector3(Load<glm::u8vec3>(at)) / 255.0f, 1.0f)); },
     [](auto* at, Color c) { Store(at, glm::u8vec3(ToByte(c.r), ToByte(c.g), ToByte(c.b))); }},
    {GL_R11F_G11F_B10F, GL_RGB, GL_UNSIGNED_INT_10F_11F_11F_REV, 4,
     [](auto* at) { return ToColor(Vector4(glm::unpackF2x11_1x10(Load<glm::uint32>(at)), 1.0f)); },
     [](auto* at, Color c) { Store(at, glm::packF2x11_1x10(glm::max(Vector3(c.r, c.g, c.b), Vector3(0.0f)))); }},
};

const FormatTraits& TraitsOf(PixelFormat format) {
    return kFormats[static_cast<int>(format)];
}

/// Whether the device filters anisotropically, asked once for each opening.
bool FiltersAnisotropically() {
    static unsigned askedOf = 0;
    static bool supported = false;
    if (std::exchange(askedOf, Device::Generation()) != askedOf) {
        supported = Device::HasExtension("GL_EXT_texture_filter_anisotropic");
    }
    return supported;
}

void SetSampling(TextureFilter filter, TextureWrap wrap, bool mipmaps, int anisoLevel) {
    constexpr GLint kFlat[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR};
    constexpr GLint kMipmapped[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    constexpr GLint kWraps[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, (mipmaps ? kMipmapped : kFlat)[static_cast<int>(filter)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, kFlat[static_cast<int>(filter)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kWraps[static_cast<int>(wrap)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kWraps[static_cast<int>(wrap)]);
    if (FiltersAnisotropically()) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(std::max(anisoLevel, 1)));
    }
}

void SampleRedAsAlpha() {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

}  // namespace

std::pair<unsigned, unsigned> UploadLayout(PixelFormat format) {
    return {TraitsOf(format).channels, TraitsOf(format).type};
}

Texture::Texture(GpuOnly, int width, int height, PixelFormat format)
    : m_width(width), m_height(height), m_format(format) {
    CheckImageSize(width, height);
}

Texture::Texture(int width, int height, PixelFormat format) : Texture(GpuOnly{}, width, height, format) {
    m_pixels.resize(Offset(0, height));
}

Texture::Texture(const Image& image) : Texture(GpuOnly{}, image.Width(), image.Height(), PixelFormat::Rgba8) {
    m_pixels.assign(image.Bytes().begin(), image.Bytes().end());
}

Handle<Texture> Texture::Plain(Color color) {
    static auto& plain = *new std::map<std::array<std::uint8_t, 4>, Handle<Texture>>;
    Handle<Texture>& texture = plain[{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}];
    if (!texture) {
        texture = Create<Texture>(Image(1, 1, color));
        texture->SetName(FormatColor(color));
    }
    return texture;
}

void Texture::Resize(int width, int height) {
    CheckImageSize(width, height);
    if (!m_pixels.empty()) {
        const std::size_t row = Offset(width, 0);
        std::vector<std::uint8_t> pixels(row * height);
        for (int y = 0; y < std::min(height, m_height); ++y) {
            std::memcpy(&pixels[row * y], &m_pixels[Offset(0, y)], std::min(row, Offset(m_width, 0)));
        }
        m_pixels = std::move(pixels);
    }
    m_width = width;
    m_height = height;
    m_storage.Reset();
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
    RequirePixels();
    if (std::min({x, y, width, height}) < 0 || width > m_width - x || height > m_height - y) {
        throw std::out_of_range(fmt::format("the rectangle leaves the texture \"{}\"", Name()));
    }
    const std::size_t row = Offset(width, 0);
    if (bytes.size() != row * height) {
        throw std::invalid_argument(fmt::format("the rectangle takes {} bytes, not {}", row * height, bytes.size()));
    }
    if (bytes.empty()) {
        return;
    }
    for (int line = 0; line < height; ++line) {
        std::memcpy(&m_pixels[Offset(x, y + line)], &bytes[row * line], row);
    }
    m_staleBegin = m_staleBegin < m_staleEnd ? std::min(m_staleBegin, y) : y;
    m_staleEnd = std::max(m_staleEnd, y + height);
}

void Texture::SetPixel(int x, int y, Color color) {
    std::uint8_t pixel[sizeof(Vector4)];
    TraitsOf(m_format).write(pixel, color);
    Write(x, y, 1, 1, {pixel, TraitsOf(m_format).bytes});
}

void Texture::Assign(const Image& image) {
    RequirePixels();
    m_pixels.assign(image.Bytes().begin(), image.Bytes().end());
    m_width = image.Width();
    m_height = image.Height();
    m_format = PixelFormat::Rgba8;
    m_storage.Reset();
}

void Texture::ReadPixels(Rect area, int x, int y) {
    RequirePixels();
    const RenderTexture& source = RenderTexture::Active() ? *RenderTexture::Active() : Screen::Target();
    const int left = static_cast<int>(area.x);
    const int bottom = static_cast<int>(area.y);
    const int width = static_cast<int>(area.width);
    const int height = static_cast<int>(area.height);
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || width > m_width - x || height > m_height - y) {
        throw std::out_of_range(
            fmt::format("{} x {} pixels do not fit at ({}, {}) of \"{}\"", width, height, x, y, Name()));
    }
    const Image pixels = source.ReadArea(left, bottom, width, height);
    const FormatTraits& format = TraitsOf(m_format);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            format.write(&m_pixels[Offset(x + column, y + row)], pixels.At(column, row));
        }
    }
    m_staleBegin = m_staleBegin < m_staleEnd ? std::min(m_staleBegin, y) : y;
    m_staleEnd = std::max(m_staleEnd, y + height);
}

std::span<const std::uint8_t> Texture::RawData() const {
    RequirePixels();
    return m_pixels;
}

std::string Texture::EncodePng() const {
    return Read().EncodePng(m_format != PixelFormat::Rgb8 && m_format != PixelFormat::RgbPackedFloat);
}

Color Texture::Pixel(int x, int y) const {
    CheckPixel(x, y, m_width, m_height);
    return TraitsOf(m_format).read(&m_pixels[Offset(x, y)]);
}

Image Texture::Read() const {
    Image image(m_width, m_height);
    if (m_format == PixelFormat::Rgba8) {
        std::ranges::copy(m_pixels, image.Bytes().begin());
        return image;
    }
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            image.Set(x, y, Pixel(x, y));
        }
    }
    return image;
}

void Texture::Bind() {
    Upload();
    if (mipmaps && MakesMips() && std::exchange(m_mipsStale, false)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    SetSampling(filter, wrap, mipmaps, anisoLevel);
}

std::size_t Texture::GpuBytes() const noexcept {
    if (!m_storage) {
        return 0;
    }
    const std::size_t level = std::size_t{1} * m_width * m_height * TraitsOf(m_format).bytes;
    // A full chain of smaller copies adds a third, give or take the rounding of the smallest.
    return mipmaps ? level + level / 3 : level;
}

void Texture::Upload() {
    const FormatTraits& format = TraitsOf(m_format);
    const bool isNew = !m_storage;
    glBindTexture(GL_TEXTURE_2D, isNew ? m_storage.Make() : m_storage.Get());
    if (!isNew && m_staleBegin == m_staleEnd) {
        return;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, format.storage, m_width, m_height, 0, format.channels, format.type,
                     m_pixels.empty() ? nullptr : m_pixels.data());
        if (m_format == PixelFormat::Alpha8) {
            SampleRedAsAlpha();
        }
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleBegin, m_width, m_staleEnd - m_staleBegin, format.channels,
                        format.type, &m_pixels[Offset(0, m_staleBegin)]);
    }
    m_staleBegin = 0;
    m_staleEnd = 0;
    m_mipsStale = true;
}

void Texture::RequirePixels() const {
    if (m_pixels.empty()) {
        throw std::logic_error(fmt::format("the texture \"{}\" can only be drawn into", Name()));
    }
}

std::size_t Texture::Offset(int x, int y) const {
    return (std::size_t{1} * y * m_width + x) * TraitsOf(m_format).bytes;
}

}  // namespace Engine
