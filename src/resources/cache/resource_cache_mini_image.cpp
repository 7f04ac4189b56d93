/*
 * Fills one shared table that maps asset paths to sprites from a single bundle, and answers Load
 * from it. Both ways of filling build a local table and move it into place when it is complete, so
 * a bundle that cannot be loaded leaves the previous sprites available. The asynchronous way runs
 * as a task that downloads the bundle if its entry is not valid, then loads the sprites in slices
 * spread over frames.
 */
#include "resources/cache/resource_cache_mini_image.h"

#include "engine/assets/bundle.h"
#include "engine/graphics/sprite.h"
#include "engine/loop/time.h"
#include "resources/manager/resource_manager.h"

namespace Ilvo {
namespace {

using Engine::Handle;
using SpriteTable = Base::StringMap<Handle<Engine::Sprite>>;

constexpr double kSecondsPerFrame = 0.05;

SpriteTable& Table() {
    static SpriteTable table;
    return table;
}

/// Keeps the reference only if there is a bundle to keep.
Handle<Engine::Bundle> LoadForGood(const ResourceFileMeta& entry) {
    // Each successful call takes a reference that nothing here releases, even for a bundle that
    // was loaded before.
    const ResourcePtr resource = ResourceManager::Instance().Load(entry.name, Base::TypeOf<Engine::Bundle>());
    if (resource && !resource->raw) {
        resource->Release();
    }
    return resource ? resource->As<Engine::Bundle>() : nullptr;
}

void AddSprite(SpriteTable& table, Engine::Bundle& bundle, const std::string& path) {
    if (const auto sprite = bundle.Load<Engine::Sprite>(path)) {
        table[path] = sprite;
    }
}

Engine::Task Download(std::string bundleName, Base::Action<float> progress) {
    const std::vector<std::string> names(1, bundleName);
    const auto batch = ResourceManager::Instance().DownloadResourcesWithDeps(names, false, false, true);
    while (!batch->isFinish()) {
        progress(0.5f * batch->sizeProgress());
        co_await Engine::NextFrame{};
    }
}

}  // namespace

void ResourceCacheMiniImage::InitMiniImage(const std::string& bundleName) {
    const ResourceFileMetaPtr entry = ResourceManager::Instance().GetResourceFileMetaByAsset(bundleName);
    if (const Handle<Engine::Bundle> bundle = entry ? LoadForGood(*entry) : nullptr) {
        SpriteTable table;
        for (const std::string& path : entry->assets) {
            AddSprite(table, *bundle, path);
        }
        Table() = std::move(table);
    }
}

void ResourceCacheMiniImage::InitMiniImageAsync(std::string bundleName, Base::Action<bool> finish,
                                                Base::Action<float> progress) {
    if (!finish || !progress) {
        throw Base::NullError("InitMiniImageAsync needs both callbacks");
    }
    Runtime::Instance().StartTask(_LoadMiniImageImpl(std::move(bundleName), std::move(finish), std::move(progress)));
}

Handle<Engine::Sprite> ResourceCacheMiniImage::Load(const std::string& spritePath) {
    const auto found = Table().find(spritePath);
    return found != Table().end() ? found->second : nullptr;
}

// Takes its arguments by value: they must live in the coroutine's frame after InitMiniImageAsync
// has returned.
Engine::Task ResourceCacheMiniImage::_LoadMiniImageImpl(std::string bundleName, Base::Action<bool> finish,
                                                        Base::Action<float> progress) {
    co_await Engine::NextFrame{};
    const ResourceFileMetaPtr entry = ResourceManager::Instance().GetResourceFileMetaByAsset(bundleName);
    if (entry && !entry->isValid()) {
        Engine::Task download = Download(entry->name, progress);
        co_await std::move(download);
    }
    const Handle<Engine::Bundle> bundle = entry ? LoadForGood(*entry) : nullptr;
    if (!bundle) {
        finish(false);
        co_return;
    }
    // A copy, since the loop is suspended between frames and must not depend on the entry's list
    // staying unchanged.
    const std::vector<std::string> paths = entry->assets;
    SpriteTable table;
    double sliceStart = Engine::Time::Real();
    for (const std::string& path : paths) {
        AddSprite(table, *bundle, path);
        // Tested after each sprite, so a slice loads at least one path. At 20 ms a sprite, the
        // third passes the 50 ms limit and ends the slice.
        if (Engine::Time::Real() - sliceStart > kSecondsPerFrame) {
            // Counts sprites found, not paths tried: 40 sprites out of 100 paths give 0.7. The end
            // is told by `finish`, not by reaching 1.
            progress(0.5f + 0.5f * static_cast<float>(table.size()) / static_cast<float>(paths.size()));
            co_await Engine::NextFrame{};
            sliceStart = Engine::Time::Real();
        }
    }
    // In place before the callback, which may call Load at once.
    Table() = std::move(table);
    finish(true);
}

}  // namespace Ilvo
