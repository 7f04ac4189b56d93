#include "engine/graphics/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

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
    m_bytes.resize(std::size_t{kChannels} * width * height);
    if (fill != kTransparent) {
        Set(0, 0, fill);
        for (std::size_t offset = kChannels; offset < m_bytes.size(); offset += kChannels) {
            std::memcpy(&m_bytes[offset], m_bytes.data(), kChannels);
        }
    }
}

Image Image::Decode(std::string_view bytes) {
    // The library knows more formats, whose decoders outside data need never reach.
    const bool known = bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
    if (!known || bytes.size() > std::numeric_limits<int>::max()) {
        throw Base::FormatError("the image is neither a PNG nor a JPEG");
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, nullptr)) {
        ThrowCorrupt();
    }
    if (std::max(width, height) > kMaxImageSize) {
        throw Base::FormatError(fmt::format("the image is too large: {} x {}", width, height));
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, nullptr, kChannels), &stbi_image_free);
    if (!pixels) {
        ThrowCorrupt();
    }
    Image image(width, height);
    CopyUpsideDown(pixels.get(), image.m_bytes.data(), width, height);
    return image;
}

std::string Image::EncodePng(bool withAlpha) const {
    std::vector<std::uint8_t> rows(m_bytes.size());
    CopyUpsideDown(m_bytes.data(), rows.data(), m_width, m_height);
    const int channels = withAlpha ? kChannels : 3;
    if (!withAlpha) {
        for (std::size_t pixel = 0; pixel < rows.size() / kChannels; ++pixel) {
            std::memmove(&rows[pixel * 3], &rows[pixel * kChannels], 3);
        }
    }
    std::string png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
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
    return (std::size_t{1} * y * m_width + x) * kChannels;
}

void CheckPixel(int x, int y, int width, int height) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range(fmt::format("pixel ({}, {}) is outside {} x {}", x, y, width, height));
    }
}

}  // namespace Engine
