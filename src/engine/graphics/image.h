#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"

namespace Engine {

/// No picture is wider or higher.
inline constexpr int kMaxImageSize = 16384;
/// Throws unless both are from 1 to `kMaxImageSize`.
void CheckImageSize(int width, int height);
/// Throws for a pixel outside a picture of that size.
void CheckPixel(int x, int y, int width, int height);

/// A channel as eight bits; 0 for what is not a number.
[[nodiscard]] constexpr std::uint8_t ToByte(float channel) {
    // Positive here, so adding a half and cutting off rounds to nearest.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return channel > 0.0f ? static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f) : 0;
}

/// Eight-bit RGBA pixels in memory, the bottom row first. Any thread.
class Image {
public:
    Image(int width, int height, Color fill = kTransparent);

    /// Reads a PNG or a JPEG. Throws `Base::FormatError`.
    [[nodiscard]] static Image Decode(std::string_view bytes);
    /// Reads a TGA file: true colour or grey, plain or run-length encoded. The format has no signature, so only a
    /// caller that knows the file to be one (by its extension) asks for it. Throws `Base::FormatError`.
    [[nodiscard]] static Image DecodeTarga(std::string_view bytes);
    /// Without alpha, the file has three channels and the pixels' alpha is dropped.
    [[nodiscard]] std::string EncodePng(bool withAlpha = true) const;

    [[nodiscard]] int Width() const noexcept { return m_width; }
    [[nodiscard]] int Height() const noexcept { return m_height; }
    [[nodiscard]] std::span<std::uint8_t> Bytes() noexcept { return m_bytes; }
    [[nodiscard]] std::span<const std::uint8_t> Bytes() const noexcept { return m_bytes; }

    /// Both throw for a pixel outside the image.
    [[nodiscard]] Color At(int x, int y) const;
    void Set(int x, int y, Color color);

private:
    [[nodiscard]] std::size_t Offset(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace Engine
