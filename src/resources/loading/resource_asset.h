#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "resources/loading/resource.h"
#include "resources/manifest/catalogue.h"

namespace Engine {
class LoadOperation;
}

namespace Ilvo {

/// The handle of one asset. It holds a reference to its bundle from the start of its load to its unload, and fails with
/// the bundle's error if that does. The object itself goes when the bundle unloads.
///
/// The handle loads its bundle through the bundle loaders, with the catalogue that it was first loaded through.
class ResourceAsset : public Resource {
public:
    /// Adds nothing: assets are what the default loaders load.
    static void Register(ByType<ResourceCreator>&, ByType<ResourceLoader>&, ByType<ResourceLoaderAsync>&,
                         const Catalogue&) {}
    /// Gives loaders bound to `catalogue`, which outlives them.
    static void RegisterDefault(ResourceLoader& loader, ResourceLoaderAsync& loaderAsync, const Catalogue& catalogue);

    // Null if no bundle of the catalogue holds the path.
    static ResourcePtr Load(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo& type,
                            Arguments args);
    static ResourcePtr LoadAsync(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo& type,
                                 ResourceCallback completed, Arguments args);
    /// Forgets every handle of an asset or a scene, for a release of all resources.
    static void _ReleaseAll();

    // For callers' own use: nothing here fills them.
    std::vector<Engine::Handle<Engine::EngineObject>> subAssets;
    bool isSubAssets = false;

    /// The bundle's handle, or null.
    [[nodiscard]] const ResourcePtr& owner() const noexcept { return m_owner; }
    [[nodiscard]] float progress() const override { return Progress(0.8f); }

protected:
    /// The handles of assets and scenes, by the path as it was asked for. A handle stays for the life of the resources,
    /// and keeps the class that was first asked for.
    static Base::StringMap<std::shared_ptr<ResourceAsset>>& ms_resources;

    /// The handle of that path, which assets and scenes share; the first request makes it with `make`. Null if no
    /// bundle of the catalogue holds the path.
    static std::shared_ptr<ResourceAsset> HandleOf(const Catalogue& catalogue, const std::string& path,
                                                   const Base::TypeInfo& type,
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
    static ResourcePtr _LoadInternal(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo& type,
                                     bool async, ResourceCallback completed);

    /// Loads the bundle, or completes or retries its load, and ends up with one reference to it.
    void HoldOwner(bool async);
    /// Starts the read unless it is under way. If there is no bundle to read from, fails the load and gives false.
    bool EnsureRequest();
    /// Takes the request's object, forcing it if need be.
    void TakeResult();

    const Catalogue* m_catalogue = nullptr;
    ResourcePtr m_owner;
    ResourceFileMetaPtr m_ownerMeta;
    std::shared_ptr<Engine::LoadOperation> m_request;
};

}  // namespace Ilvo
