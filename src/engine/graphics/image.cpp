/*
 * Converts between picture files, which hold the top row first, and RGBA bytes in memory with the
 * bottom row first. Both decoders check the format themselves, then share `DecodeChecked`, which
 * checks the size, unpacks the pixels and flips the rows; the encoder flips them back. Reads and
 * writes of single pixels go through `Offset`, which checks the bounds.
 */
#include "engine/graphics/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "base/text.h"

namespace Engine {
namespace {

constexpr int kChannels = 4;

/// Files hold the top row first.
void CopyUpsideDown(const std::uint8_t* from, std::uint8_t* to, int width, int height) {
    const std::size_t row = std::size_t{kChannels} * width;
    for (int y = 0; y < height; ++y) {
        // With a height of 3, rows 0, 1 and 2 come from rows 2, 1 and 0. The same flip serves both
        // directions, but the two buffers must not overlap.
        std::memcpy(to + row * y, from + row * (height - 1 - y), row);
    }
}

[[noreturn]] void ThrowCorrupt() {
    const char* reason = stbi_failure_reason();
    throw Base::FormatError(fmt::format("the image is corrupt ({})", reason ? reason : "no reason given"));
}

}  // namespace

void CheckImageSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxImageSize) {
        throw std::invalid_argument(
            fmt::format("a picture cannot be {} x {}: each side is from 1 to {}", width, height, kMaxImageSize));
    }
}

Image::Image(int width, int height, Color fill) : m_width(width), m_height(height) {
    CheckImageSize(width, height);
    // The new bytes are zero and stay so for `kTransparent`. Any other fill is converted once, by
    // `Set` for the first pixel, whose four bytes are then copied over the rest.
    m_bytes.resize(std::size_t{kChannels} * width * height);
    if (fill != kTransparent) {
        Set(0, 0, fill);
        for (std::size_t offset = kChannels; offset < m_bytes.size(); offset += kChannels) {
            std::memcpy(&m_bytes[offset], m_bytes.data(), kChannels);
        }
    }
}

/// Any format that the library knows; the callers have checked which one it is.
static Image DecodeChecked(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // The cast keeps the value because both callers refuse data longer than an `int` can count.
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, nullptr)) {
        ThrowCorrupt();
    }
    // The size comes from the file's header alone, so an oversized picture is refused before
    // memory is taken for its pixels.
    if (std::max(width, height) > kMaxImageSize) {
        throw Base::FormatError(fmt::format("the image is too large: {} x {}", width, height));
    }
    // Four channels are asked for whatever the file holds, which is the layout `CopyUpsideDown`
    // expects. The pointer frees the library's buffer even if making the image throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, nullptr, kChannels), &stbi_image_free);
    if (!pixels) {
        ThrowCorrupt();
    }
    Image image(width, height);
    CopyUpsideDown(pixels.get(), image.Bytes().data(), width, height);
    return image;
}

Image Image::Decode(std::string_view bytes) {
    // The library knows more formats, whose decoders outside data need never reach.
    const bool known = bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
    if (!known || bytes.size() > std::numeric_limits<int>::max()) {
        throw Base::FormatError("the image is neither a PNG nor a JPEG");
    }
    return DecodeChecked(bytes);
}

Image Image::DecodeTarga(std::string_view bytes) {
    // The header's second byte (a colour map, or none) is 0 for the pictures read here, which no other format's
    // signature begins with, so the library cannot take the file for another kind.
    constexpr std::size_t kHeaderSize = 18;
    constexpr unsigned char kTypes[] = {2, 3, 10, 11};
    // Plain `char` may be signed, and a byte such as 0x80 would then turn negative in the sums
    // below. The index is not checked here, so the header's length is tested before the first use.
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    const bool targa = bytes.size() >= kHeaderSize && byte(1) == 0 && std::ranges::count(kTypes, byte(2)) == 1;
    if (!targa || bytes.size() > std::numeric_limits<int>::max()) {
        throw Base::FormatError("the image is no true-colour or grey TGA file");
    }
    // The library reads zeros past the end of the data, so a cut file is caught here.
    const std::size_t pixels = std::size_t{1} * (byte(12) | byte(13) << 8) * (byte(14) | byte(15) << 8);
    // Bits are rounded up to whole bytes: 15 bits take 2 bytes and 24 bits take 3.
    const std::size_t pixelSize = (byte(16) + 7) / 8;
    // The first header byte is the length of an optional text between the header and the pixels,
    // which has to be skipped.
    std::size_t at = kHeaderSize + byte(0);
    std::size_t read = pixels;
    // Of the accepted types, 2 and 3 are plain, so their length follows from the size; 10 and 11
    // are run-length encoded and have to be walked packet by packet.
    if (byte(2) < 8) {
        at += pixels * pixelSize;
    } else {
        // Run-length packets: a header byte, then one pixel to repeat or the pixels themselves.
        for (read = 0; read < pixels && at < bytes.size(); ++at) {
            // The low seven bits hold the count less one, and the high bit marks a repeat. With
            // 3-byte pixels, 0x83 means 4 pixels from 3 bytes and 0x03 means 4 pixels from 12
            // bytes. The loop's own `++at` accounts for the packet's header byte.
            const std::size_t count = (byte(at) & 0x7f) + 1;
            at += (byte(at) & 0x80) != 0 ? pixelSize : count * pixelSize;
            read += count;
        }
    }
    // The first test catches pixels or a packet running past the end, the second a file that stops
    // between packets. Ending exactly at the last byte is fine.
    if (at > bytes.size() || read < pixels) {
        throw Base::FormatError("the TGA file ends before its last pixel");
    }
    return DecodeChecked(bytes);
}

std::string Image::EncodePng(bool withAlpha) const {
    std::vector<std::uint8_t> rows(m_bytes.size());
    CopyUpsideDown(m_bytes.data(), rows.data(), m_width, m_height);
    const int channels = withAlpha ? kChannels : 3;
    if (!withAlpha) {
        for (std::size_t pixel = 0; pixel < rows.size() / kChannels; ++pixel) {
            // Pixels close up in place: pixel 1 moves from bytes 4-6 to bytes 3-5. The ranges
            // overlap, hence `memmove`, and going forwards reads each pixel before it is
            // overwritten.
            std::memmove(&rows[pixel * 3], &rows[pixel * kChannels], 3);
        }
    }
    std::string png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // The final 0 is the stride, which tells the library that the rows follow each other without
    // gaps.
    if (!stbi_write_png_to_func(append, &png, m_width, m_height, channels, rows.data(), 0)) {
        throw std::runtime_error("the image could not be encoded");
    }
    return png;
}

Color Image::At(int x, int y) const {
    glm::u8vec4 pixel;
    std::memcpy(&pixel, &m_bytes[Offset(x, y)], kChannels);
    return ToColor(Vector4(pixel) / 255.0f);
}

void Image::Set(int x, int y, Color color) {
    const glm::u8vec4 pixel(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    std::memcpy(&m_bytes[Offset(x, y)], &pixel, kChannels);
}

std::size_t Image::Offset(int x, int y) const {
    CheckPixel(x, y, m_width, m_height);
    // Row 0 is the bottom one. In an image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 =
    // 36.
    return (std::size_t{1} * y * m_width + x) * kChannels;
}

void CheckPixel(int x, int y, int width, int height) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range(fmt::format("pixel ({}, {}) is outside {} x {}", x, y, width, height));
    }
}

}  // namespace Engine
