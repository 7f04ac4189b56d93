#pragma once

#include "engine/graphics/texture.h"

/// Copies between textures that leave the pixels as they are. Main thread; the device must be open.
namespace Engine::Graphics {

/// The whole of `source` into `destination`, at the same size, in formats whose texels are of one size: blocks of a
/// compressed format count as texels, so that a render texture of `RgbaUInt` with one texel a block copies into an
/// `Etc2Rgba8` texture four times its size.
void CopyTexture(Handle<Texture> source, Handle<Texture> destination);
/// `width` x `height` texels of a mip level of `source`, from (x, y), into a mip level of `destination` at (x, y), in
/// its own texels (pixels, for a compressed one, at a corner of a block). Both elements are 0: the textures are flat.
///
/// On the GPU where `Device::SupportsTextureCopy`; elsewhere it reads a render texture back and uploads, which a
/// compressed source, or one whose pixels are on the GPU alone, cannot. Between two textures whose pixels are in
/// memory it copies them there. A texture whose pixels are in memory keeps them up to date, unless its source's are
/// on the GPU alone, when it too is read through the GPU from then on. Throws where a region leaves its texture, and
/// for formats of different sizes.
void CopyTexture(Handle<Texture> source, int sourceElement, int sourceMip, int sourceX, int sourceY, int width,
                 int height, Handle<Texture> destination, int destinationElement, int destinationMip, int destinationX,
                 int destinationY);

}  // namespace Engine::Graphics
