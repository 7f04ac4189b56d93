/*
 * Keeps a texture's pixels in memory and brings the copy on the GPU up to date when the texture is
 * bound. Writes change the bytes and widen a range of stale rows; `Bind` then uploads those rows,
 * rebuilds the smaller copies if needed and sets the sampling. A texture whose byte list is empty
 * lives on the GPU alone: it cannot be written from here, and reading it draws it into a temporary
 * render texture. Compressed textures are read by that route as well, since their pixels cannot be
 * picked out of the blocks one by one.
 */
#include "engine/graphics/texture.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <glm/gtc/packing.hpp>
#include <map>
#include <utility>

#include "engine/graphics/device.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/pixel_formats.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/screen.h"

namespace Engine {
namespace {

using PixelFormats::Kind;

const PixelFormats::Layout& TraitsOf(PixelFormat format) {
    return PixelFormats::Of(format);
}

/// Whether the device has the extension, asked once for each opening.
template <const char* Extension>
bool HasOnThisOpening() {
    // Each extension has its own pair of these, as each makes its own copy of the template. A
    // changed generation means the device was opened anew and the answer may differ.
    static unsigned askedOf = 0;
    static bool supported = false;
    if (askedOf != Device::Generation()) {
        askedOf = Device::Generation();
        supported = Device::HasExtension(Extension);
    }
    return supported;
}

// Named arrays, because a template argument cannot point to a string literal.
constexpr char kAnisotropic[] = "GL_EXT_texture_filter_anisotropic";
constexpr char kFloatFiltering[] = "GL_OES_texture_float_linear";

bool FiltersAnisotropically() {
    return HasOnThisOpening<kAnisotropic>();
}

bool FiltersFloats() {
    return HasOnThisOpening<kFloatFiltering>();
}

/// Integers are never filtered, and 32-bit floats only where the device allows it: a texture that asks for more
/// would sample as black.
TextureFilter FilterFor(PixelFormat format, TextureFilter filter) {
    const bool wideFloat =
        format == PixelFormat::RgbaFloat || format == PixelFormat::RgFloat || format == PixelFormat::RedFloat;
    return PixelFormats::IsInteger(format) || (wideFloat && !FiltersFloats()) ? TextureFilter::Point : filter;
}

// Works on the texture that is bound at the moment. The tables are indexed by the numbers of the
// enums and must keep their order.
void SetSampling(TextureFilter filter, TextureWrap wrap, bool mipmaps, int anisoLevel) {
    constexpr GLint kFlat[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR};
    constexpr GLint kMipmapped[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    constexpr GLint kWraps[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};
    // A filter that uses mipmaps on a texture without them would make it incomplete, and it would
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, (mipmaps ? kMipmapped : kFlat)[static_cast<int>(filter)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, kFlat[static_cast<int>(filter)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kWraps[static_cast<int>(wrap)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kWraps[static_cast<int>(wrap)]);
    if (FiltersAnisotropically()) {
        // GL rejects a level below 1.
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(std::max(anisoLevel, 1)));
    }
}

// The single channel of an `Alpha8` texture is stored as red; shaders see white with that value as
// alpha. The swizzle belongs to the texture object, so it is set once, when the storage is made.
void SampleRedAsAlpha() {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

}  // namespace

Texture::Texture(GpuOnly, int width, int height, PixelFormat format)
    : m_width(width), m_height(height), m_format(format) {
    CheckImageSize(width, height);
}

Texture::Texture(int width, int height, PixelFormat format) : Texture(GpuOnly{}, width, height, format) {
    m_pixels.resize(PixelFormats::ByteCount(format, width, height));
}

Texture::Texture(const Image& image) : Texture(GpuOnly{}, image.Width(), image.Height(), PixelFormat::Rgba8) {
    m_pixels.assign(image.Bytes().begin(), image.Bytes().end());
}

Handle<Texture> Texture::Plain(Color color) {
    // The map is never destroyed, so no handle in it is released during the program's exit, when
    // the engine may be gone.
    static auto& plain = *new std::map<std::array<std::uint8_t, 4>, Handle<Texture>>;
    // Colors are matched by their bytes, so those that round alike share one texture, and a write
    // to it would show for all its users.
    Handle<Texture>& texture = plain[{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}];
    if (!texture) {
        texture = Create<Texture>(Image(1, 1, color));
        texture->SetName(FormatColor(color));
    }
    return texture;
}

// Keeps the pixels that both sizes have in common, and the rest become zero bytes. A texture on
// the GPU alone loses its content, since the storage is dropped and made anew at the next bind.
void Texture::Resize(int width, int height) {
    CheckImageSize(width, height);
    if (!m_pixels.empty()) {
        const int block = TraitsOf(m_format).block;
        const std::size_t row = PixelFormats::ByteCount(m_format, width, 1);
        const std::size_t oldRow = PixelFormats::ByteCount(m_format, m_width, 1);
        std::vector<std::uint8_t> pixels(PixelFormats::ByteCount(m_format, width, height));
        // One step is a whole row of blocks. `Offset` still reckons with the old width, so the
        // members change only after the copying.
        for (int y = 0; y < std::min(height, m_height); y += block) {
            std::memcpy(&pixels[row * (y / block)], &m_pixels[Offset(0, y)], std::min(row, oldRow));
        }
        m_pixels = std::move(pixels);
    }
    m_width = width;
    m_height = height;
    m_storage.Reset();
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
    RequirePixels();
    // Negative numbers are ruled out first. Subtracting from the side, rather than adding to the
    // corner, then cannot overflow for a huge width or height.
    if (std::min({x, y, width, height}) < 0 || width > m_width - x || height > m_height - y) {
        throw std::out_of_range(fmt::format("the rectangle leaves the texture \"{}\"", Name()));
    }
    const int block = TraitsOf(m_format).block;
    // A rectangle must start on a block and end on one, or at the texture's edge, where the last
    // block may be cut. With blocks of 4 and a side of 10, start 8 and size 2 pass, but start 4
    // and size 2 do not.
    const auto cornered = [&](int start, int size, int side) {
        return start % block == 0 && (size % block == 0 || start + size == side);
    };
    if (!cornered(x, width, m_width) || !cornered(y, height, m_height)) {
        throw std::invalid_argument(
            fmt::format("the rectangle ({}, {}, {} x {}) of \"{}\" does not follow its blocks of "
                        "{} x {} pixels",
                        x, y, width, height, Name(), block, block));
    }
    const std::size_t row = PixelFormats::ByteCount(m_format, width, 1);
    const std::size_t size = PixelFormats::ByteCount(m_format, width, height);
    if (bytes.size() != size) {
        throw std::invalid_argument(fmt::format("the rectangle takes {} bytes, not {}", size, bytes.size()));
    }
    // An empty rectangle may lie on the far edge, where there is no byte to take the address of.
    if (bytes.empty()) {
        return;
    }
    for (int line = 0; line * block < height; ++line) {
        std::memcpy(&m_pixels[Offset(x, y + line * block)], &bytes[row * line], row);
    }
    MarkStale(y, y + height);
}

// Keeps one range that spans all writes: rows 2 to 4 and then 10 to 11 give 2 to 11, with the
// untouched rows between uploaded too. Equal ends mean that nothing is stale.
void Texture::MarkStale(int begin, int end) {
    m_staleBegin = m_staleBegin < m_staleEnd ? std::min(m_staleBegin, begin) : begin;
    m_staleEnd = std::max(m_staleEnd, end);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (PixelFormats::IsCompressed(m_format)) {
        throw std::logic_error(fmt::format("the compressed texture \"{}\" is written block by block", Name()));
    }
    // Room for four floats, the widest pixel; only the format's own byte count is passed on.
    std::uint8_t pixel[sizeof(Vector4)];
    TraitsOf(m_format).write(pixel, color);
    Write(x, y, 1, 1, {pixel, TraitsOf(m_format).bytes});
}

// Copies from the active render texture, or from the screen's target when none is active, into
// this texture's memory. The GPU copy follows at the next bind.
void Texture::ReadPixels(Rect area, int x, int y) {
    RequirePixels();
    if (PixelFormats::IsCompressed(m_format)) {
        throw std::logic_error(fmt::format("the compressed texture \"{}\" is written block by block", Name()));
    }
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
    const PixelFormats::Layout& format = TraitsOf(m_format);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            format.write(&m_pixels[Offset(x + column, y + row)], pixels.At(column, row));
        }
    }
    MarkStale(y, y + height);
}

std::span<const std::uint8_t> Texture::RawData() const {
    RequirePixels();
    return m_pixels;
}

std::string Texture::EncodePng() const {
    return Read().EncodePng(m_format != PixelFormat::Rgb8 && m_format != PixelFormat::RgbPackedFloat);
}

// For a texture without readable bytes each call draws and reads back the whole image, so `Read`
// is the better choice for more than a few pixels.
Color Texture::Pixel(int x, int y) const {
    CheckPixel(x, y, m_width, m_height);
    if (m_pixels.empty() || PixelFormats::IsCompressed(m_format)) {
        return ReadThroughGpu().At(x, y);
    }
    return TraitsOf(m_format).read(&m_pixels[Offset(x, y)]);
}

Image Texture::Read() const {
    if (m_pixels.empty() || PixelFormats::IsCompressed(m_format)) {
        return ReadThroughGpu();
    }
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
    // Has to come first: it binds the texture that the calls below act on, and marks the smaller
    // copies stale when it uploads.
    Upload();
    const bool compressed = PixelFormats::IsCompressed(m_format);
    // The flag is cleared last in the chain, so it stays set while mipmaps are off and the copies
    // are made once they are turned on.
    if (mipmaps && !compressed && MakesMips() && std::exchange(m_mipsStale, false)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    SetSampling(FilterFor(m_format, filter), wrap, mipmaps && !compressed, anisoLevel);
}

std::size_t Texture::GpuBytes() const noexcept {
    if (!m_storage) {
        return 0;
    }
    const std::size_t level = PixelFormats::ByteCount(m_format, m_width, m_height);
    // A full chain of smaller copies adds a third, give or take the rounding of the smallest.
    return mipmaps && !PixelFormats::IsCompressed(m_format) ? level + level / 3 : level;
}

unsigned Texture::GpuTexture() {
    Bind();
    return m_storage.Get();
}

// The empty list is what marks the texture as being on the GPU alone. The stale range must go with
// it, or the next upload would read rows that are no longer there.
void Texture::KeepOnGpuOnly() {
    m_pixels = {};
    m_staleBegin = 0;
    m_staleEnd = 0;
    m_mipsStale = true;
}

unsigned Texture::GpuStorageFormat() const {
    return TraitsOf(m_format).storage;
}

int Texture::StorageLevels() const {
    const bool chain = mipmaps && !PixelFormats::IsCompressed(m_format);
    // Halving the longer side down to 1 takes as many levels as that number has bits: 256 needs 9,
    // from 256 to 1.
    return chain ? std::bit_width(static_cast<unsigned>(std::max(m_width, m_height))) : 1;
}

void Texture::Upload() {
    const PixelFormats::Layout& format = TraitsOf(m_format);
    const bool isNew = !m_storage;
    glBindTexture(GL_TEXTURE_2D, isNew ? m_storage.Make() : m_storage.Get());
    // Without bytes there is nothing to send, so the storage is only reserved, to be drawn into.
    if (isNew && m_pixels.empty()) {
        AllocateGpuStorage();
        return;
    }
    if (!isNew && m_staleBegin == m_staleEnd) {
        return;
    }
    // Rows are packed without gaps. With GL's default alignment of 4, a row of three `Rgb8` pixels
    // would be read as 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Used only when the storage exists already; a new one takes the whole image whatever the
    // range says.
    const int rows = m_staleEnd - m_staleBegin;
    if (format.kind == Kind::Compressed) {
        if (isNew) {
            glCompressedTexImage2D(GL_TEXTURE_2D, 0, format.storage, m_width, m_height, 0,
                                   static_cast<GLsizei>(m_pixels.size()), m_pixels.data());
        } else {
            glCompressedTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleBegin, m_width, rows, format.storage,
                                      static_cast<GLsizei>(PixelFormats::ByteCount(m_format, m_width, rows)),
                                      &m_pixels[Offset(0, m_staleBegin)]);
        }
    } else if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format.storage), m_width, m_height, 0, format.channels,
                     format.type, m_pixels.data());
        if (m_format == PixelFormat::Alpha8) {
            SampleRedAsAlpha();
        }
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleBegin, m_width, rows, format.channels, format.type,
                        &m_pixels[Offset(0, m_staleBegin)]);
    }
    // Only the full-size level has been specified here; `Bind` generates the others when they are
    // wanted.
    m_storageLevels = 1;
    m_staleBegin = 0;
    m_staleEnd = 0;
    m_mipsStale = true;
}

void Texture::AllocateGpuStorage() {
    m_storageLevels = StorageLevels();
    // This storage is immutable, so all its levels have to be asked for now.
    glTexStorage2D(GL_TEXTURE_2D, m_storageLevels, GpuStorageFormat(), m_width, m_height);
    if (m_format == PixelFormat::Alpha8) {
        SampleRedAsAlpha();
    }
    m_mipsStale = true;
}

Image Texture::ReadThroughGpu() const {
    if (!Device::IsOpen()) {
        throw Device::Error(fmt::format("\"{}\" is read through the GPU, and there is no graphics device", Name()));
    }
    // Nothing was ever drawn or stored, so the answer is known without using the GPU.
    if (!m_storage && m_pixels.empty()) {
        return Image(m_width, m_height, kTransparent);
    }
    // Float formats go through a float copy where the device can draw into one; otherwise the
    // values are reduced to 8 bits a channel.
    const bool floats = TraitsOf(m_format).kind == Kind::Float && RenderTexture::SupportsFormat(PixelFormat::RgbaFloat);
    const auto copy = Create<RenderTexture>(m_width, m_height, 0, floats ? PixelFormat::RgbaFloat : PixelFormat::Rgba8);
    // Drawing the texture binds it, which may upload and so changes the object, though not its
    // pixels.
    const Handle<Texture> self(const_cast<Texture*>(this));
    const TextureFilter kept = self->filter;
    // The copy has the same size, so point filtering carries each pixel over unblended. The
    // texture's own filter is put back afterwards.
    self->filter = TextureFilter::Point;
    Painter(copy).Blit(self);
    self->filter = kept;
    Image image = copy->Read();
    DestroyNow(copy);
    return image;
}

void Texture::RequirePixels() const {
    if (m_pixels.empty()) {
        throw std::logic_error(
            fmt::format("the pixels of the texture \"{}\" are on the GPU alone, since it is drawn into or was copied "
                        "there",
                        Name()));
    }
}

// Gives the first byte of the block that holds the pixel; where blocks are single pixels, that is
// the pixel itself. Widths round up to whole blocks: at width 10 with 4 x 4 blocks of 16 bytes
// there are 3 across, so (8, 4) is block 3 + 2 = 5, at byte 80.
std::size_t Texture::Offset(int x, int y) const {
    const PixelFormats::Layout& format = TraitsOf(m_format);
    const std::size_t blocksAcross = (m_width + format.block - 1) / format.block;
    return (blocksAcross * (y / format.block) + x / format.block) * format.bytes;
}

}  // namespace Engine
