#pragma once

#include <vector>

#include "resources/loading/resource.h"

namespace Engine {
class LoadOperation;
}

namespace Ilvo {

/// The handle of one asset. It holds a reference to its bundle from the start of its load to its unload, and fails with
/// the bundle's error if that does. The object itself goes when the bundle unloads.
class ResourceAsset : public Resource {
public:
    /// Adds nothing: assets are what the default loaders load.
    static void Register(ByType<ResourceCreator>&, ByType<ResourceLoader>&, ByType<ResourceLoaderAsync>&) {}
    static void RegisterDefault(ResourceLoader& loader, ResourceLoaderAsync& loaderAsync);

    // Null if no bundle of the catalogue holds the path.
    static ResourcePtr Load(const std::string& path, const Base::TypeInfo& type, Arguments args);
    static ResourcePtr LoadAsync(const std::string& path, const Base::TypeInfo& type, ResourceCallback completed,
                                 Arguments args);

    // For callers' own use: nothing here fills them.
    std::vector<Engine::Handle<Engine::EngineObject>> subAssets;
    bool isSubAssets = false;

    /// The bundle's handle, or null.
    [[nodiscard]] const ResourcePtr& owner() const noexcept { return m_owner; }
    [[nodiscard]] float progress() const override { return Progress(0.8f); }

protected:
    /// The handle of that path, which assets and scenes share; the first request makes it with `make`.
    static std::shared_ptr<ResourceAsset> HandleOf(const std::string& path, const Base::TypeInfo& type,
                                                   std::shared_ptr<ResourceAsset> (*make)());

    /// Starts to take the object out of the owner's bundle, which is loaded.
    [[nodiscard]] virtual std::shared_ptr<Engine::LoadOperation> BeginRead() const;
    [[nodiscard]] float Progress(float ownerShare) const;

    void _OnLoad() override;
    void _OnLoadAsync() override { HoldOwner(true); }
    void _OnLoadImmediate() override { _OnLoad(); }
    void _OnUpdateLoading() override;
    void _OnUnload() override;
    void _OnUnloaded() override;

private:
    static ResourcePtr _LoadInternal(const std::string& path, const Base::TypeInfo& type, bool async,
                                     ResourceCallback completed);

    /// Loads the bundle, or completes or retries its load, and ends up with one reference to it.
    void HoldOwner(bool async);
    /// Starts the read unless it is under way. If there is no bundle to read from, fails the load and gives false.
    bool EnsureRequest();
    /// Takes the request's object, forcing it if need be.
    void TakeResult();

    ResourcePtr m_owner;
    ResourceFileMetaPtr m_ownerMeta;
    std::shared_ptr<Engine::LoadOperation> m_request;
};

}  // namespace Ilvo
