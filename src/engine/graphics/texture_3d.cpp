/*
 * Keeps a volume of voxels in memory and brings a GL 3D texture up to date with it lazily.
 * SetVoxel only marks the volume stale and Resize drops the GL texture; the next Bind uploads the
 * whole volume, makes the smaller copies if they are wanted and sets the sampling state. The base
 * class holds the size, format and sampling settings, but none of the pixels.
 */
#include "engine/graphics/texture_3d.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/graphics/pixel_formats.h"

namespace Engine {

Texture3D::Texture3D(int width, int height, int depth, PixelFormat format)
    : Texture(GpuOnly{}, width, height, format), m_depth(depth) {
    CheckImageSize(width, depth);
    if (PixelFormats::IsCompressed(format)) {
        throw std::invalid_argument("a 3D texture cannot be compressed");
    }
    m_voxels.resize(PixelFormats::Of(format).bytes * width * height * depth);
}

std::size_t Texture3D::OffsetOf(int x, int y, int z) const {
    if (std::min({x, y, z}) < 0 || x >= Width() || y >= Height() || z >= m_depth) {
        throw std::out_of_range(
            fmt::format("({}, {}, {}) is outside \"{}\" of {} x {} x {}", x, y, z, Name(), Width(), Height(), m_depth));
    }
    // x runs fastest, then y, then z. In a 4 x 3 x 2 volume of Rgba8, (1, 2, 1) gives ((1 * 3 + 2)
    // * 4 + 1) * 4 = 84. The leading size_t keeps the product from overflowing an int.
    return ((std::size_t{1} * z * Height() + y) * Width() + x) * PixelFormats::Of(Format()).bytes;
}

void Texture3D::SetVoxel(int x, int y, int z, Color color) {
    PixelFormats::Of(Format()).write(&m_voxels[OffsetOf(x, y, z)], color);
    m_stale = true;
}

Color Texture3D::Voxel(int x, int y, int z) const {
    return PixelFormats::Of(Format()).read(&m_voxels[OffsetOf(x, y, z)]);
}

Image Texture3D::Read() const {
    Image image(Width(), Height());
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            image.Set(x, y, Voxel(x, y, 0));
        }
    }
    return image;
}

void Texture3D::Resize(int width, int height) {
    CheckImageSize(width, height);
    Texture::Resize(width, height);
    m_voxels.assign(PixelFormats::Of(Format()).bytes * width * height * m_depth, 0);
    // Without a GL texture the next Bind counts as new and uploads, so m_stale need not be set
    // here.
    m_volume.Reset();
}

std::size_t Texture3D::GpuBytes() const noexcept {
    if (!m_volume) {
        return 0;
    }
    // A full chain of smaller volumes adds a seventh, give or take the rounding of the smallest.
    return m_mipsMade ? m_voxels.size() + m_voxels.size() / 7 : m_voxels.size();
}

void Texture3D::Bind() {
    const PixelFormats::Layout& layout = PixelFormats::Of(Format());
    const bool isNew = !m_volume;
    glBindTexture(GL_TEXTURE_3D, isNew ? m_volume.Make() : m_volume.Get());
    // For a new texture the exchange is skipped, which is why m_stale is cleared again inside.
    if (isNew || std::exchange(m_stale, false)) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage3D(GL_TEXTURE_3D, 0, static_cast<GLint>(layout.storage), Width(), Height(), m_depth, 0,
                     layout.channels, layout.type, m_voxels.data());
        m_stale = false;
        m_mipsMade = false;
    }
    // An upload replaces level 0 alone, so the smaller levels are made again once after each one,
    // or when mipmaps is first switched on.
    if (mipmaps && !std::exchange(m_mipsMade, true)) {
        glGenerateMipmap(GL_TEXTURE_3D);
    }
    // GL treats an integer texture with a linear filter as incomplete, so those formats fall back
    // to nearest.
    const bool linear = filter != TextureFilter::Point && layout.kind != PixelFormats::Kind::SignedInteger &&
                        layout.kind != PixelFormats::Kind::UnsignedInteger;
    const GLint magnified = linear ? GL_LINEAR : GL_NEAREST;
    const GLint minified = !mipmaps ? magnified : (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    constexpr GLint kWraps[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, minified);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, magnified);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(GL_TEXTURE_3D, axis, kWraps[static_cast<int>(wrap)]);
    }
}

}  // namespace Engine
