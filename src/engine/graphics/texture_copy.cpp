/*
 * Copies a rectangle of texels between two flat textures by the cheapest route open to it. The
 * short CopyTexture checks that the sizes match and calls the long one, which validates both
 * regions and then tries three routes in order: memory to memory, a copy on the GPU, and last a
 * read into bytes that Upload passes on. Cut extracts the rectangle's rows for the routes that go
 * through memory. Where the GPU's copy is changed directly, the destination gives up its pixels in
 * memory, since they no longer match.
 */
#include "engine/graphics/texture_copy.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "engine/graphics/device.h"
#include "engine/graphics/pixel_formats.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture_3d.h"

namespace Engine::Graphics {
namespace {

/// A rectangle of a mip level, in pixels, and the same in blocks of its format.
struct Region {
    // The position and size are in pixels of this level, not of level 0, for compressed formats
    // too.
    int mip;
    int x;
    int y;
    int width;
    int height;
};

// A full chain halves the longer side down to 1: for 256 x 64, bit_width(256) gives 9 levels. A
// render texture answers for itself, and a compressed texture counts as having one level.
int MipCountOf(const Texture& texture) {
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        return target->MipCount();
    }
    const bool chain = texture.mipmaps && !PixelFormats::IsCompressed(texture.Format());
    return chain ? std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height()))) : 1;
}

/// Throws unless the region lies in its mip level and on the corners of its blocks.
void Check(const Texture& texture, int element, const Region& region) {
    if (dynamic_cast<const Texture3D*>(&texture)) {
        throw std::invalid_argument(fmt::format("\"{}\" is a 3D texture, which copies do not take", texture.Name()));
    }
    if (element != 0) {
        throw std::out_of_range(fmt::format("\"{}\" is flat: it has no element {}", texture.Name(), element));
    }
    if (region.mip < 0 || region.mip >= MipCountOf(texture)) {
        throw std::out_of_range(fmt::format("\"{}\" has no mip level {}", texture.Name(), region.mip));
    }
    // Each level halves the one before, rounding down, but no side goes below 1.
    const int width = std::max(1, texture.Width() >> region.mip);
    const int height = std::max(1, texture.Height() >> region.mip);
    const int block = PixelFormats::Of(texture.Format()).block;
    // A region may end inside a block only where the level itself ends. With blocks of 4 on a side
    // of 10, start 8 and size 2 pass, while start 4 and size 2 do not. With a block of 1
    // everything passes.
    const auto cornered = [&](int start, int size, int side) {
        return start % block == 0 && (size % block == 0 || start + size == side);
    };
    // The size is compared with the room left, not added to the start, so that a huge size cannot
    // overflow. The test for negative starts has to come first for that to hold.
    if (std::min({region.x, region.y}) < 0 || region.width <= 0 || region.height <= 0 ||
        region.width > width - region.x || region.height > height - region.y) {
        throw std::out_of_range(fmt::format("({}, {}, {} x {}) is not inside mip level {} of \"{}\", of {} x {}",
                                            region.x, region.y, region.width, region.height, region.mip, texture.Name(),
                                            width, height));
    }
    if (!cornered(region.x, region.width, width) || !cornered(region.y, region.height, height)) {
        throw std::invalid_argument(fmt::format("({}, {}, {} x {}) of \"{}\" does not follow its blocks of {} x {}",
                                                region.x, region.y, region.width, region.height, texture.Name(), block,
                                                block));
    }
}

/// The bytes of `region` of `all`, a whole mip level of `width` pixels in `format`, as `Texture::Write` takes them.
std::vector<std::uint8_t> Cut(std::span<const std::uint8_t> all, PixelFormat format, int width, const Region& region) {
    const PixelFormats::Layout& layout = PixelFormats::Of(format);
    // Measured at a height of 1, which for a compressed format means one row of blocks. For
    // Etc2Rgba8, 16 pixels wide, a region of 8 x 8 at (4, 8) has across 64, row 32 and left 16, so
    // its two lines start at bytes 144 and 208.
    const std::size_t across = PixelFormats::ByteCount(format, width, 1);
    const std::size_t row = PixelFormats::ByteCount(format, region.width, 1);
    const std::size_t left = PixelFormats::ByteCount(format, region.x, 1);
    std::vector<std::uint8_t> bytes(PixelFormats::ByteCount(format, region.width, region.height));
    for (std::size_t line = 0; line * row < bytes.size(); ++line) {
        const std::size_t from = across * (region.y / layout.block + line) + left;
        std::memcpy(&bytes[line * row], &all[from], row);
    }
    return bytes;
}

/// Into the GPU's copy of the destination, for a device that copies nothing itself.
void Upload(Texture& destination, const Region& region, std::span<const std::uint8_t> bytes) {
    // Writing to memory is enough here: the texture sends its changed rows to the GPU when it is
    // next drawn.
    if (destination.IsReadable() && region.mip == 0) {
        destination.Write(region.x, region.y, region.width, region.height, bytes);
        return;
    }
    const PixelFormats::Layout& layout = PixelFormats::Of(destination.Format());
    // GpuTexture makes the texture and sends pending changes first, so the new bytes land on top
    // of them and are not overwritten later.
    glBindTexture(GL_TEXTURE_2D, destination.GpuTexture());
    GLint storage = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, region.mip, GL_TEXTURE_INTERNAL_FORMAT, &storage);
    // The GPU's copy may be stored in another format than the layout names, and then these bytes
    // would not fit it.
    if (static_cast<unsigned>(storage) != layout.storage) {
        throw std::logic_error(fmt::format(
            "\"{}\" is kept in four channels for kernels, and this device cannot copy into it", destination.Name()));
    }
    // The rows are tightly packed. GL's default alignment of 4 would misread rows such as three
    // Rgb8 pixels, which take 9 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (layout.kind == PixelFormats::Kind::Compressed) {
        glCompressedTexSubImage2D(GL_TEXTURE_2D, region.mip, region.x, region.y, region.width, region.height,
                                  layout.storage, static_cast<GLsizei>(bytes.size()), bytes.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, region.mip, region.x, region.y, region.width, region.height, layout.channels,
                        layout.type, bytes.data());
    }
    destination.KeepOnGpuOnly();
}

}  // namespace

void CopyTexture(Handle<Texture> source, Handle<Texture> destination) {
    if (!source || !destination) {
        throw std::invalid_argument("a texture copy needs a source and a destination");
    }
    const int sourceBlock = PixelFormats::Of(source->Format()).block;
    const int destinationBlock = PixelFormats::Of(destination->Format()).block;
    // Compares the sizes in blocks, multiplied crosswise to avoid a division that rounds. A source
    // 64 wide with blocks of 1 matches a destination 256 wide with blocks of 4, since 64 * 4 = 256
    // * 1.
    if (source->Width() * destinationBlock != destination->Width() * sourceBlock ||
        source->Height() * destinationBlock != destination->Height() * sourceBlock) {
        throw std::invalid_argument(fmt::format("\"{}\" of {} x {} does not cover \"{}\" of {} x {}", source->Name(),
                                                source->Width(), source->Height(), destination->Name(),
                                                destination->Width(), destination->Height()));
    }
    CopyTexture(source, 0, 0, 0, 0, source->Width(), source->Height(), destination, 0, 0, 0, 0);
}

void CopyTexture(Handle<Texture> source, int sourceElement, int sourceMip, int sourceX, int sourceY, int width,
                 int height, Handle<Texture> destination, int destinationElement, int destinationMip, int destinationX,
                 int destinationY) {
    if (!source || !destination) {
        throw std::invalid_argument("a texture copy needs a source and a destination");
    }
    const PixelFormats::Layout& from = PixelFormats::Of(source->Format());
    const PixelFormats::Layout& to = PixelFormats::Of(destination->Format());
    // For a compressed format this is the size of a block, so one block can trade places with one
    // texel of 16 bytes.
    if (from.bytes != to.bytes) {
        throw std::invalid_argument(fmt::format("\"{}\" in {} and \"{}\" in {} have texels of {} and {} bytes",
                                                source->Name(), from.name, destination->Name(), to.name, from.bytes,
                                                to.bytes));
    }
    const Region read{sourceMip, sourceX, sourceY, width, height};
    Check(*source, sourceElement, read);
    // Turns source pixels into blocks, rounding up, and those into destination pixels. Three
    // RgbaUInt texels become 12 pixels of Etc2Rgba8; 10 pixels of Etc2Rgba8 become 3 texels of
    // RgbaUInt.
    const Region write{destinationMip, destinationX, destinationY, (width + from.block - 1) / from.block * to.block,
                       (height + from.block - 1) / from.block * to.block};
    const int destinationWidth = std::max(1, destination->Width() >> destinationMip);
    const int destinationHeight = std::max(1, destination->Height() >> destinationMip);
    // A last block may reach past the destination's edge.
    Region clipped = write;
    // In a destination 10 wide, a block of 4 written at x = 8 is cut to 2. The lower bound of 1
    // leaves a start beyond the edge with a positive size, so that Check reports it as outside the
    // level.
    clipped.width = std::min(write.width, std::max(1, destinationWidth - destinationX));
    clipped.height = std::min(write.height, std::max(1, destinationHeight - destinationY));
    Check(*destination, destinationElement, clipped);

    // Tried before the device is asked for, so this route works without an open one. Only level 0
    // is ever in memory.
    if (source->IsReadable() && sourceMip == 0 && destination->IsReadable() && destinationMip == 0) {
        destination->Write(clipped.x, clipped.y, clipped.width, clipped.height,
                           Cut(source->RawData(), source->Format(), source->Width(), read));
        return;
    }
    if (!Device::IsOpen()) {
        throw Device::Error(fmt::format("copying \"{}\" on the GPU needs a graphics device", source->Name()));
    }
    if (Device::SupportsTextureCopy()) {
        // GL takes the size in the source's texels and works out the destination's extent from the
        // two formats, so the unconverted width and height are passed.
        glCopyImageSubData(source->GpuTexture(), GL_TEXTURE_2D, sourceMip, sourceX, sourceY, 0,
                           destination->GpuTexture(), GL_TEXTURE_2D, destinationMip, destinationX, destinationY, 0,
                           width, height, 1);
        destination->KeepOnGpuOnly();
        return;
    }
    std::vector<std::uint8_t> bytes;
    if (const auto target = source.As<RenderTexture>()) {
        // The rows read back are as wide as the chosen level, not as the whole texture.
        bytes = Cut(target->ReadBytes(sourceMip), source->Format(), target->MipSize(sourceMip).x, read);
    } else if (source->IsReadable() && sourceMip == 0) {
        bytes = Cut(source->RawData(), source->Format(), source->Width(), read);
    } else {
        throw Device::Error(fmt::format("this device copies no texture on the GPU, and the pixels of \"{}\" are not "
                                        "in memory",
                                        source->Name()));
    }
    Upload(*destination, clipped, bytes);
}

}  // namespace Engine::Graphics
