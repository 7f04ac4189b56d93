/*
 * Describes each pixel format in one table row: its GL names, its size in bytes, the image formats
 * that kernels may use for it, and a pair of functions that turn one pixel into a `Color` and
 * back. The functions at the end all read that table. `StorageImageFormat` and
 * `WidenImageDeclarations` belong together: one picks the wider format for a texture, the other
 * rewrites shader code to declare the same one, and both take it from the same row.
 */
#include "engine/graphics/pixel_formats.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <glm/gtc/packing.hpp>
#include <regex>
#include <stdexcept>

namespace Engine::PixelFormats {
namespace {

// Copies the bytes because a pixel may start at any address, while reading through a cast pointer
// would need an aligned one. `T` must be trivially copyable.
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

/// The nearest integer, and 0 for what is not a number.
template <class Integer>
Integer ToInteger(float number) {
    if (std::isnan(number)) {
        return 0;
    }
    // The limits are held as doubles because a float cannot hold 2147483647 and would round it up
    // to 2147483648, one too many for the cast. Clamping comes before the cast, which is undefined
    // for a number out of range. For `std::uint32_t`, -3 gives 0 and 1e12 gives 4294967295.
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Integer>::lowest());
    constexpr double kHighest = static_cast<double>(std::numeric_limits<Integer>::max());
    return static_cast<Integer>(std::clamp(std::round(static_cast<double>(number)), kLowest, kHighest));
}

// Red has the top five bits, green the middle six and blue the low five. The value 0xF800 thus
// reads as pure red: 31 / 31, 0 and 0. There is no alpha, so it reads as 1.
Color ReadRgb565(const std::uint8_t* at) {
    const auto packed = Load<std::uint16_t>(at);
    return {static_cast<float>(packed >> 11) / 31.0f, static_cast<float>((packed >> 5) & 63) / 63.0f,
            static_cast<float>(packed & 31) / 31.0f, 1.0f};
}

void WriteRgb565(std::uint8_t* at, Color c) {
    const auto scaled = [](float channel, int most) {
        // Clamped before scaling, so that no channel spills into the bits of its neighbour. A
        // green of 0.5 is scaled to 31.5, stored as 32 and read back as about 0.508.
        return static_cast<unsigned>(std::lround(Clamp(std::isnan(channel) ? 0.0f : channel, 0.0f, 1.0f) * most));
    };
    Store(at, static_cast<std::uint16_t>((scaled(c.r, 31) << 11) | (scaled(c.g, 63) << 5) | scaled(c.b, 31)));
}

constexpr Kind kUnorm = Kind::Normalised;
constexpr Kind kFloat = Kind::Float;

/// In the order of `PixelFormat`.
const Layout kLayouts[] = {
    {"Rgba8", GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, kUnorm, 4, 1, "rgba8", GL_RGBA8, "rgba8",
     [](auto* at) { return ToColor(Vector4(Load<glm::u8vec4>(at)) / 255.0f); },
     [](auto* at, Color c) { Store(at, glm::u8vec4(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a))); }},
    {"Alpha8", GL_R8, GL_RED, GL_UNSIGNED_BYTE, kUnorm, 1, 1, nullptr, 0, nullptr,
     [](auto* at) { return Color(1.0f, 1.0f, 1.0f, *at / 255.0f); }, [](auto* at, Color c) { *at = ToByte(c.a); }},
    {"RgbaHalf", GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, kFloat, 8, 1, "rgba16f", GL_RGBA16F, "rgba16f",
     [](auto* at) { return ToColor(glm::unpackHalf4x16(Load<glm::uint64>(at))); },
     [](auto* at, Color c) { Store(at, glm::packHalf4x16(ToVector(c))); }},
    {"RgbaFloat", GL_RGBA32F, GL_RGBA, GL_FLOAT, kFloat, 16, 1, "rgba32f", GL_RGBA32F, "rgba32f",
     [](auto* at) { return ToColor(Load<Vector4>(at)); }, [](auto* at, Color c) { Store(at, ToVector(c)); }},
    {"RedFloat", GL_R32F, GL_RED, GL_FLOAT, kFloat, 4, 1, "r32f", GL_R32F, "r32f",
     [](auto* at) { return Color(Load<float>(at), 0.0f, 0.0f, 1.0f); }, [](auto* at, Color c) { Store(at, c.r); }},
    {"Rgb8", GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE, kUnorm, 3, 1, nullptr, 0, nullptr,
     [](auto* at) { return ToColor(Vector4(Vector3(Load<glm::u8vec3>(at)) / 255.0f, 1.0f)); },
     [](auto* at, Color c) { Store(at, glm::u8vec3(ToByte(c.r), ToByte(c.g), ToByte(c.b))); }},
    {"RgbPackedFloat", GL_R11F_G11F_B10F, GL_RGB, GL_UNSIGNED_INT_10F_11F_11F_REV, kFloat, 4, 1, "r11f_g11f_b10f",
     GL_RGBA16F, "rgba16f",
     [](auto* at) { return ToColor(Vector4(glm::unpackF2x11_1x10(Load<glm::uint32>(at)), 1.0f)); },
     [](auto* at, Color c) { Store(at, glm::packF2x11_1x10(glm::max(Vector3(c.r, c.g, c.b), Vector3(0.0f)))); }},
    {"Red8", GL_R8, GL_RED, GL_UNSIGNED_BYTE, kUnorm, 1, 1, "r8", GL_RGBA8, "rgba8",
     [](auto* at) { return Color(*at / 255.0f, 0.0f, 0.0f, 1.0f); }, [](auto* at, Color c) { *at = ToByte(c.r); }},
    {"Rg8", GL_RG8, GL_RG, GL_UNSIGNED_BYTE, kUnorm, 2, 1, "rg8", GL_RGBA8, "rgba8",
     [](auto* at) { return Color(at[0] / 255.0f, at[1] / 255.0f, 0.0f, 1.0f); },
     [](auto* at, Color c) { Store(at, glm::u8vec2(ToByte(c.r), ToByte(c.g))); }},
    {"Rgb565", GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, kUnorm, 2, 1, nullptr, 0, nullptr, &ReadRgb565,
     &WriteRgb565},
    {"RgHalf", GL_RG16F, GL_RG, GL_HALF_FLOAT, kFloat, 4, 1, "rg16f", GL_RGBA16F, "rgba16f",
     [](auto* at) { return ToColor(Vector4(glm::unpackHalf2x16(Load<glm::uint32>(at)), 0.0f, 1.0f)); },
     [](auto* at, Color c) { Store(at, glm::packHalf2x16(Vector2(c.r, c.g))); }},
    {"RgFloat", GL_RG32F, GL_RG, GL_FLOAT, kFloat, 8, 1, "rg32f", GL_RGBA32F, "rgba32f",
     [](auto* at) { return ToColor(Vector4(Load<Vector2>(at), 0.0f, 1.0f)); },
     [](auto* at, Color c) { Store(at, Vector2(c.r, c.g)); }},
    {"RgInt", GL_RG32I, GL_RG_INTEGER, GL_INT, Kind::SignedInteger, 8, 1, "rg32i", GL_RGBA32I, "rgba32i",
     [](auto* at) { return ToColor(Vector4(Vector2(Load<glm::ivec2>(at)), 0.0f, 1.0f)); },
     [](auto* at, Color c) { Store(at, glm::ivec2(ToInteger<std::int32_t>(c.r), ToInteger<std::int32_t>(c.g))); }},
    {"RgbaUInt", GL_RGBA32UI, GL_RGBA_INTEGER, GL_UNSIGNED_INT, Kind::UnsignedInteger, 16, 1, "rgba32ui", GL_RGBA32UI,
     "rgba32ui", [](auto* at) { return ToColor(Vector4(Load<glm::uvec4>(at))); },
     [](auto* at, Color c) {
         // Negative channels are stored as 0. A `Color` holds floats, which are exact for whole
         // numbers only up to 16777216, so larger values may change on their way through it.
         Store(at, glm::uvec4(ToInteger<std::uint32_t>(c.r), ToInteger<std::uint32_t>(c.g),
                              ToInteger<std::uint32_t>(c.b), ToInteger<std::uint32_t>(c.a)));
     }},
    {"Etc2Rgba8", GL_COMPRESSED_RGBA8_ETC2_EAC, 0, 0, Kind::Compressed, 16, 4, nullptr, 0, nullptr, nullptr, nullptr},
};

// Catches a missing or surplus row, but not two rows in the wrong order, which would still
// compile.
static_assert(std::size(kLayouts) == static_cast<std::size_t>(PixelFormat::Etc2Rgba8) + 1);

}  // namespace

// The format is the index into the table, so it must be one of the enumerators. The row lives as
// long as the program. Its two conversion functions are null for the compressed format, so check
// before calling them.
const Layout& Of(PixelFormat format) {
    return kLayouts[static_cast<int>(format)];
}

ImageFormat StorageImageFormat(PixelFormat format, bool moreImageFormats) {
    const Layout& layout = Of(format);
    if (!layout.imageFormat) {
        throw std::invalid_argument(fmt::format("a texture in {} cannot be written by kernels", layout.name));
    }
    // Gives the format's own storage if the device takes it or if there is nothing wider to use.
    // `Rg8` is GL_RG8 with `moreImageFormats` and GL_RGBA8 without, while `Rgba8` is the same in
    // both cases.
    if (moreImageFormats || layout.wideStorage == layout.storage) {
        return {layout.storage, layout.imageFormat};
    }
    return {layout.wideStorage, layout.wideImageFormat};
}

// Rewrites only what stands inside `layout(...)`, so a variable that happens to be called `r8`
// keeps its name. For example, `layout(rg16f, binding = 1)` becomes `layout(rgba16f, binding =
// 1)`.
std::string WidenImageDeclarations(const std::string& code) {
    static const std::regex kLayout(R"(layout\s*\([^)]*\))");
    std::string widened;
    // Marks the end of the source text that is already in `widened`.
    auto copied = code.cbegin();
    for (auto match = std::sregex_iterator(code.begin(), code.end(), kLayout); match != std::sregex_iterator();
         ++match) {
        std::string qualifier = match->str();
        for (const Layout& layout : kLayouts) {
            // Rows that are already wide are skipped, and the wide names all belong to such rows,
            // so no later turn of the loop replaces a name again.
            if (layout.imageFormat && layout.storage != layout.wideStorage) {
                // The word boundaries keep `r8` from matching inside a longer name such as `r8ui`.
                qualifier = std::regex_replace(qualifier, std::regex(fmt::format("\\b{}\\b", layout.imageFormat)),
                                               layout.wideImageFormat);
            }
        }
        widened.append(copied, code.cbegin() + match->position()).append(qualifier);
        copied = code.cbegin() + match->position() + match->length();
    }
    // Adds the rest after the last match, which is the whole code if there was none.
    return widened.append(copied, code.cend());
}

std::size_t ByteCount(PixelFormat format, int width, int height) {
    const Layout& layout = Of(format);
    // Rounds up to whole blocks, as a compressed image cannot store part of one. In `Etc2Rgba8`, 5
    // x 5 pixels take 2 x 2 blocks of 16 bytes, so 64, and even 1 x 1 takes 16. The other formats
    // have blocks of one pixel, so 5 x 5 in `Rgb8` is 75 bytes, with no padding between rows.
    const auto blocks = [&](int side) { return static_cast<std::size_t>((side + layout.block - 1) / layout.block); };
    return blocks(width) * blocks(height) * layout.bytes;
}

}  // namespace Engine::PixelFormats
