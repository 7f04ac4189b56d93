#pragma once

#include <vector>

#include "engine/graphics/command_list.h"

namespace Torvik::Experimental::SSS {

/// The property ids that the scattering's drawing shares.
struct ShaderIDs {
    [[nodiscard]] static const Engine::PropertyId& _MainTex();
};

/// Full-screen draws recorded into a command list: each sets what its shader reads and where it draws, and then draws
/// one quad over all of that target with the identity matrix, sub-mesh 0 and the pass given. The quad's corners are in
/// clip space, and its v is 0 at the top, so its shaders turn v round. Main thread only.
struct GraphicUtils {
    using Target = Engine::RenderTargetId;
    using Material = Engine::Handle<Engine::Material>;

    /// The quad, made on first use and kept for the run.
    [[nodiscard]] static Engine::Handle<Engine::Mesh> FullScreenQuad();

    static void BlitSRT(Engine::CommandList& buffer, const Target& destination, Material material, int pass);
    /// Sets the global "_MainTex" to `source` first.
    static void BlitSRT(Engine::CommandList& buffer, Engine::Handle<Engine::Texture> source, const Target& destination,
                        Material material, int pass);
    static void BlitSRT(Engine::CommandList& buffer, const Target& source, const Target& destination, Material material,
                        int pass);
    /// Into every colour target at once, with the depth and stencil of `depth`.
    static void BlitMRT(Engine::CommandList& buffer, const std::vector<Target>& colors, const Target& depth,
                        Material material, int pass);
    static void BlitMRT(Engine::CommandList& buffer, Engine::Handle<Engine::Texture> source,
                        const std::vector<Target>& colors, const Target& depth, Material material, int pass);
    /// Into `color` with the depth and stencil of `depthStencil`, so that the pass can test the stencil.
    static void BlitStencil(Engine::CommandList& buffer, const Target& colorSource, const Target& color,
                            const Target& depthStencil, Material material, int pass);
    static void BlitStencil(Engine::CommandList& buffer, const Target& color, const Target& depthStencil,
                            Material material, int pass);
};

}  // namespace Torvik::Experimental::SSS
