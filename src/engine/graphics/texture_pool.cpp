/*
 * Keeps returned render textures in a list, oldest first, and hands them out again to borrowers
 * who ask for the same size, depth and format. A borrowed texture is not in the list, so only
 * spares can grow stale and be destroyed.
 */
#include "engine/graphics/texture_pool.h"

#include <algorithm>

#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"

namespace Engine::TexturePool {
namespace {

constexpr int kFramesKept = 15;

struct Spare {
    Handle<RenderTexture> texture;
    std::int64_t returnedInFrame;
};

void DestroyStale();

std::vector<Spare>& Spares() {
    // The first use hooks DestroyStale into the Present phase, once. The list is never freed, so
    // it outlives other statics at exit.
    static auto& spares = []() -> auto& {
        OnPhase(Phase::Present) += &DestroyStale;
        return *new std::vector<Spare>;
    }
    ();
    return spares;
}

void DestroyStale() {
    std::vector<Spare>& spares = Spares();
    // Returns are appended in frame order, so the check can stop at the first young one. A texture
    // returned in frame 100 survives through 115 and goes in 116.
    while (!spares.empty() && Time::FrameCount() - spares.front().returnedInFrame > kFramesKept) {
        Destroy(spares.front().texture);
        spares.erase(spares.begin());
    }
}

}  // namespace

Handle<RenderTexture> Borrow(int width, int height, int depthBits, PixelFormat format) {
    const auto found = std::ranges::find_if(Spares(), [&](const Spare& spare) {
        const RenderTexture* texture = spare.texture.Get();
        return texture && texture->Width() == width && texture->Height() == height &&
               texture->DepthBits() == depthBits && texture->Format() == format;
    });
    if (found == Spares().end()) {
        return Create<RenderTexture>(width, height, depthBits, format);
    }
    const Handle<RenderTexture> texture = found->texture;
    Spares().erase(found);
    // The last borrower may have changed these.
    texture->filter = TextureFilter::Bilinear;
    texture->wrap = TextureWrap::Clamp;
    texture->mipmaps = false;
    texture->autoGenerateMips = true;
    texture->enableRandomWrite = false;
    texture->anisoLevel = 1;
    return texture;
}

void Return(Handle<RenderTexture> texture) {
    // A second entry would lend one texture to two borrowers.
    if (texture && std::ranges::count(Spares(), texture, &Spare::texture) == 0) {
        Spares().push_back({texture, Time::FrameCount()});
    }
}

}  // namespace Engine::TexturePool
