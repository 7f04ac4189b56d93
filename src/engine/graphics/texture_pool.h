#pragma once

#include "engine/graphics/render_texture.h"

/// Lends render textures for as long as a picture is needed. One that nobody has borrowed for a few frames is
/// destroyed. Main thread only.
namespace Engine::TexturePool {

/// Sampled as a new one is; its content is whatever the last borrower left.
[[nodiscard]] Handle<RenderTexture> Borrow(int width, int height, int depthBits = 0,
                                           PixelFormat format = PixelFormat::Rgba8);
/// Ignores a texture that is absent or has been returned already.
void Return(Handle<RenderTexture> texture);

}  // namespace Engine::TexturePool
