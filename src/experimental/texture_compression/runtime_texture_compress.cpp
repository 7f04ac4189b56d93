/*
 * Runs the GPU side of ETC2 compression on one shared state, which TheState makes on first use and
 * clears at shutdown. Init picks the size, loads the kernel and makes the block texture and the
 * result texture. CompressTexture then binds the source, dispatches the kernel into the block
 * texture and copies the blocks into the result. Init has to come first, since CompressTexture
 * gives null until both textures exist. The block count per side comes from m_Size through
 * QuadSize, so size, textures and dispatch have to change together.
 */
#include "experimental/texture_compression/runtime_texture_compress.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/log.h"
#include "engine/assets/built_in.h"
#include "engine/graphics/device.h"
#include "engine/graphics/texture_copy.h"
#include "engine/loop/application.h"

namespace Torvik::Experimental::RTC {
namespace {

using Engine::Handle;
using Engine::PixelFormat;

constexpr const char* kProgram = "TextureCompressETC2";
/// A block is 4 x 4 pixels; the kernel encodes 8 x 8 blocks a group.
constexpr int kBlockSide = 4;
constexpr int kGroupSide = 8;

struct State {
    bool IsInit = false;
    Handle<Engine::ComputeShader> shader;
    int m_Size = 256;
    PixelFormat m_DscFormat = PixelFormat::Etc2Rgba8;
    Handle<Engine::RenderTexture> m_CompressTexture;
    Handle<Engine::Texture> m_DecodeTexture;
};

/// Lasts as long as the run: the textures it names go with it.
State& TheState() {
    static State state;
    // The comma expression adds the handler and yields true, so the static's one-time
    // initialisation registers it on the first call and not again. The lambda needs no capture
    // because state is itself static.
    static const bool forgotten = (
        Engine::Application::OnShutDown() += [] { state = {}; }, true);
    static_cast<void>(forgotten);
    return state;
}

void ReleaseTextures(State& state) {
    if (state.m_CompressTexture) {
        state.m_CompressTexture->Release();
    }
    // Each handle is nulled before its texture is destroyed, so the state does not name a texture
    // that is going. On a first Init both are already null.
    Engine::DestroyNow(std::exchange(state.m_CompressTexture, nullptr));
    Engine::DestroyNow(std::exchange(state.m_DecodeTexture, nullptr));
}

}  // namespace

void RuntimeTextureCompress::Init(int size) {
    State& state = TheState();
    ReleaseTextures(state);
    // Zero and negative sizes end up as 4 too, which leaves one block per side, 4 / 4 = 1, rather
    // than an empty texture.
    state.m_Size = std::max(size, kBlockSide);
    state.m_DscFormat = PixelFormat::Etc2Rgba8;
    state.shader = Engine::BuiltIn::Load<Engine::ComputeShader>(kProgram);
    // QuadSize reads m_Size back through TheState, so the new size has to be stored by now.
    const int blocks = QuadSize();
    state.m_CompressTexture = Engine::Create<Engine::RenderTexture>(blocks, blocks, 0, PixelFormat::RgbaUInt);
    state.m_CompressTexture->SetName("RuntimeTextureCompress Blocks");
    state.m_CompressTexture->filter = Engine::TextureFilter::Point;
    state.m_CompressTexture->enableRandomWrite = true;
    if (Engine::Device::IsOpen()) {
        state.m_CompressTexture->Create();
    }
    state.m_DecodeTexture = Engine::Create<Engine::Texture>(state.m_Size, state.m_Size, state.m_DscFormat);
    state.m_DecodeTexture->SetName("RuntimeTextureCompress Result");
    state.IsInit = true;
}

bool RuntimeTextureCompress::IsSupported() {
    // Every OpenGL ES 3 device decodes ETC2.
    return Engine::ComputeShader::IsSupported() && Engine::RenderTexture::SupportsRandomWrite(PixelFormat::RgbaUInt);
}

bool RuntimeTextureCompress::SupportsCopyTextureBetweenRTAndTexture() {
    return Engine::Device::SupportsTextureCopy();
}

Handle<Engine::Texture> RuntimeTextureCompress::CompressTexture(Handle<Engine::Texture> source) {
    State& state = TheState();
    if (!IsInit() || !IsSupported()) {
        Base::LogWarning("TextureCompress UnSupport on Current platform");
        return nullptr;
    }
    // IsInit does not look at the program, so a null shader gets past the check above and is
    // caught here.
    if (!state.shader) {
        Base::LogError("TextureCompress ComputeShader is NULL");
        return nullptr;
    }
    const Engine::Texture& pixels = Base::Require(source, "the texture to compress");
    if (pixels.Width() < state.m_Size || pixels.Height() < state.m_Size) {
        // The kernel would read past its edges.
        const std::string named = pixels.Name().empty() ? "" : fmt::format(" \"{}\"", pixels.Name());
        throw std::invalid_argument(fmt::format("the texture to compress{} is {} x {}, smaller than the {} x {} that "
                                                "Init set up",
                                                named, pixels.Width(), pixels.Height(), state.m_Size, state.m_Size));
    }
    const int blocks = QuadSize();
    // Rounded up so that a partly filled group still runs: 256 pixels give 64 blocks and (64 + 7)
    // / 8 = 8 groups, while 36 pixels give 9 blocks and 16 / 8 = 2 groups.
    const int groups = (blocks + kGroupSide - 1) / kGroupSide;
    state.shader->SetInt("_Size", state.m_Size);
    state.shader->SetTexture(0, "RenderTexture0", source);
    state.shader->SetTexture(0, "Result", state.m_CompressTexture);
    state.shader->Dispatch(0, groups, groups, 1);
    // Texel for block: on the GPU where the device copies textures, else read back and uploaded.
    Engine::Graphics::CopyTexture(state.m_CompressTexture, 0, 0, 0, 0, blocks, blocks, state.m_DecodeTexture, 0, 0, 0,
                                  0);
    return state.m_DecodeTexture;
}

bool RuntimeTextureCompress::IsInit() {
    const State& state = TheState();
    // The flag alone does not suffice: a repeated Init that throws between the release and the new
    // textures leaves it true with a null handle.
    return state.IsInit && state.m_CompressTexture && state.m_DecodeTexture;
}

int RuntimeTextureCompress::Size() {
    return TheState().m_Size;
}

PixelFormat RuntimeTextureCompress::DscFormat() {
    return TheState().m_DscFormat;
}

Handle<Engine::ComputeShader> RuntimeTextureCompress::Shader() {
    return TheState().shader;
}

Handle<Engine::RenderTexture> RuntimeTextureCompress::CompressTextureTarget() {
    return TheState().m_CompressTexture;
}

Handle<Engine::Texture> RuntimeTextureCompress::DecodeTexture() {
    return TheState().m_DecodeTexture;
}

}  // namespace Torvik::Experimental::RTC
