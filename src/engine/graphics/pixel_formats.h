#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/graphics/texture.h"

/// How the GPU keeps and takes the pixels of each `PixelFormat`. For the graphics classes; nothing here needs a device,
/// but `StorageImageFormat` asks the open one.
namespace Engine::PixelFormats {

enum class Kind { Normalised, Float, SignedInteger, UnsignedInteger, Compressed };

struct Layout {
    /// As scripts know it.
    const char* name;
    /// GL's internal format, and the channels and component type with which pixels are uploaded and read back.
    unsigned storage;
    unsigned channels;
    unsigned type;
    Kind kind;
    /// Of a pixel, or of a block of `block` x `block` pixels.
    std::size_t bytes;
    int block;
    /// The format's name in a GLSL image declaration, or null where it cannot be a storage image. A two-channel or
    /// single-byte one needs the driver's extension for further image formats; without it the texture is kept in
    /// `wideStorage`, which every device takes.
    const char* imageFormat;
    unsigned wideStorage;
    const char* wideImageFormat;
    /// Both null for a compressed format. A float channel of an integer format holds its number.
    Color (*read)(const std::uint8_t* pixel);
    void (*write)(std::uint8_t* pixel, Color color);
};

[[nodiscard]] const Layout& Of(PixelFormat format);
[[nodiscard]] inline bool IsInteger(PixelFormat format) {
    const Kind kind = Of(format).kind;
    return kind == Kind::SignedInteger || kind == Kind::UnsignedInteger;
}
[[nodiscard]] inline bool IsCompressed(PixelFormat format) {
    return Of(format).kind == Kind::Compressed;
}

/// The extension that lets two-channel and single-byte formats be storage images.
inline constexpr const char* kMoreImageFormats = "GL_NV_image_formats";

struct ImageFormat {
    unsigned storage;
    const char* glsl;
};
/// What a random-write texture of that format is kept in, on this device: the format itself, or its four-channel
/// widening. Throws for a format that cannot be a storage image.
[[nodiscard]] ImageFormat StorageImageFormat(PixelFormat format, bool moreImageFormats);

/// GLSL code in which each image declaration of a format that `StorageImageFormat` widens names the widened format,
/// for a device without `kMoreImageFormats`.
[[nodiscard]] std::string WidenImageDeclarations(const std::string& code);

/// Bytes of a rectangle of tightly packed rows of whole blocks.
[[nodiscard]] std::size_t ByteCount(PixelFormat format, int width, int height);

}  // namespace Engine::PixelFormats
