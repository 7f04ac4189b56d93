#pragma once

#include "engine/graphics/compute.h"
#include "engine/graphics/render_texture.h"

namespace Torvik::Experimental::RTC {

/// Compresses a square texture into ETC2 RGBA on the GPU at run time: the compute program "TextureCompressETC2"
/// encodes each 4 x 4 block of the source into one texel of an integer render texture, and those texels are then
/// moved, as they are, into a texture of the compressed format. One pair of textures serves every call: each
/// `CompressTexture` overwrites the texture the last one returned. The state lasts until the run ends. Main thread.
class RuntimeTextureCompress {
public:
    RuntimeTextureCompress() = delete;

    /// Loads the compute program and makes the two textures for sources of `size` x `size` pixels, releasing those of
    /// an earlier call first. Sizes below 4 are taken as 4: a block is 4 pixels wide.
    static void Init(int size);
    /// Compute programs run, and the device takes integer storage images and ETC2 textures.
    [[nodiscard]] static bool IsSupported();
    /// The compressed texture, or null after logging: before `Init` or where it is not supported, the warning
    /// "TextureCompress UnSupport on Current platform"; without the compute program, the error "TextureCompress
    /// ComputeShader is NULL". Reads the source's lower-left `m_Size` x `m_Size` pixels; throws
    /// `std::invalid_argument` for a null source or one smaller than that.
    [[nodiscard]] static Engine::Handle<Engine::Texture> CompressTexture(Engine::Handle<Engine::Texture> source);

    /// Whether the device copies texels both from render textures into textures and back. Where it cannot, the
    /// blocks are read back and uploaded instead.
    [[nodiscard]] static bool SupportsCopyTextureBetweenRTAndTexture();

    [[nodiscard]] static bool IsInit();
    [[nodiscard]] static int Size();
    /// ETC2 RGBA.
    [[nodiscard]] static Engine::PixelFormat DscFormat();
    /// Blocks per side.
    [[nodiscard]] static int QuadSize() { return Size() / 4; }
    [[nodiscard]] static Engine::Handle<Engine::ComputeShader> Shader();
    [[nodiscard]] static Engine::Handle<Engine::RenderTexture> CompressTextureTarget();
    [[nodiscard]] static Engine::Handle<Engine::Texture> DecodeTexture();
};

}  // namespace Torvik::Experimental::RTC
