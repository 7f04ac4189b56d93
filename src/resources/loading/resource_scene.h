#pragma once

#include "engine/assets/scene_loader.h"
#include "resources/loading/resource_asset.h"

namespace Ilvo {

struct SceneLoadParameters {
    Engine::SceneLoadMode loadSceneMode = Engine::SceneLoadMode::Additive;
    /// Kept for the caller; the engine has no physics to isolate.
    int localPhysicsMode = 0;
};

/// The handle of one scene. The scene comes hidden, with all its roots inactive, and is unloaded over several frames.
/// `name` is its file name without the extension in lower case, and `path` the same in the catalogue's case.
class ResourceScene final : public ResourceAsset {
public:
    /// Registers loaders bound to `catalogue`, which outlives them.
    static void Register(ByType<ResourceCreator>& creators, ByType<ResourceLoader>& loaders,
                         ByType<ResourceLoaderAsync>& loadersAsync, const Catalogue& catalogue);

    // Both throw if the path has been loaded as an asset. A load during the unload starts when that has ended.
    static ResourcePtr Load(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo& type,
                            Arguments args);
    static ResourcePtr LoadAsync(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo& type,
                                 ResourceCallback completed, Arguments args);
    /// The arguments, both optional, are the load mode and the physics mode.
    [[nodiscard]] static SceneLoadParameters CreateSceneParams(Arguments args);

    /// A synchronous load has been asked for since the last unload began.
    bool syncLoading = false;

    [[nodiscard]] Engine::Handle<Engine::Scene> scene() const override { return As<Engine::Scene>(); }
    [[nodiscard]] float progress() const override { return Progress(0.3f); }

private:
    static ResourcePtr _LoadInternal(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo& type,
                                     bool async, ResourceCallback completed, Arguments args);

    [[nodiscard]] std::shared_ptr<Engine::LoadOperation> BeginRead() const override;
    void _Finish(std::string errorCode) override;
    void _OnLoadImmediate() override;
    void _OnUnload() override;
    void _OnUpdateUnloading() override;
    void _OnUnloaded() override;

    /// In full, since scenes in two folders may share a name.
    std::string m_assetPath;
    SceneLoadParameters m_sceneParams;
    std::shared_ptr<Engine::LoadOperation> m_sceneUnloadOp;
};

}  // namespace Ilvo
