#pragma once

#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "resources/download/download_task.h"
#include "resources/loading/resource.h"
#include "resources/manifest/catalogue.h"

namespace Engine {
class Bundle;
class LoadOperation;
}  // namespace Engine

namespace Ilvo {

/// The handle of one bundle file. It loads the bundles that its entry depends on, one level deep, and lets them go with
/// its own last direct reference.
///
/// A file that is not on the device is fetched first. An asynchronous load waits for it as long as it takes. A
/// synchronous one blocks for `Settings::kDownloadRetryTimes` passes over the addresses, and then fails.
///
/// A handle finds its entry, its dependencies and its file's addresses in the catalogue that it was first loaded
/// through, and tells `onDownloadResource` of that catalogue before it fetches its file in the background.
class ResourceBundle final : public Resource {
public:
    /// Registers loaders bound to `catalogue`, which outlives them.
    static void Register(ByType<ResourceCreator>& creators, ByType<ResourceLoader>& loaders,
                         ByType<ResourceLoaderAsync>& loadersAsync, const Catalogue& catalogue);

    // Only the file name of `path` counts, in any case. A handle that is registered under that name is used as it is;
    // otherwise the catalogue is asked, and if it does not have the name, that is logged and the result is null.
    static ResourcePtr Load(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo& type,
                            Arguments args);
    static ResourcePtr LoadAsync(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo& type,
                                 ResourceCallback completed, Arguments args);
    /// The handle under that name, made if need be, without loading it.
    static ResourcePtr Create(const std::string& path, const Base::TypeInfo& type, Arguments args);
    /// Forgets every handle, for a release of all resources.
    static void _ReleaseAll();

    /// Every dependency holds its bundle.
    bool depBundlesLoaded = false;

    [[nodiscard]] Engine::Handle<Engine::Bundle> assetBundle() const;
    [[nodiscard]] bool mainBundleLoaded() const { return static_cast<bool>(raw); }
    /// How many of the references are those of other bundles.
    [[nodiscard]] int DependentCount() const noexcept { return m_depRefCount; }

    /// The file's path on the device.
    [[nodiscard]] std::string path() const override;
    [[nodiscard]] float progress() const override;
    void Release() override;

private:
    using Ptr = std::shared_ptr<ResourceBundle>;

    /// The handles by lower-case file name. A handle stays for the life of the resources, unloaded or not.
    static Base::StringMap<Ptr>& ms_bundles;

    static Ptr _LoadInternal(const Catalogue& catalogue, const std::string& name, bool async,
                             ResourceCallback completed, bool loadDep);
    static ResourcePtr LoadDirectly(const Catalogue& catalogue, const std::string& path, bool async,
                                    ResourceCallback completed);

    void _LoadDeps(bool async);
    void _UnloadDeps();
    [[nodiscard]] std::span<const Ptr> Dependencies() const;

    void _OnLoad() override;
    void _OnLoadAsync() override;
    void _OnLoadImmediate() override;
    void _OnUpdateLoading() override;
    void _OnUnused() override { _UnloadDeps(); }
    void _OnUnload() override;
    /// Once this file and those of the dependencies have all been opened or given up.
    void Conclude();

    /// The attempt at this bundle's own file has ended, with or without a bundle.
    [[nodiscard]] bool IsFileSettled() const { return m_bundle || m_fileFailed; }
    /// 1 once the file is settled, opened or given up: a failed handle would otherwise never reach 1.
    [[nodiscard]] float FileProgress() const;
    void LoadFileNow();
    /// Takes the load of the file one step on; true once it is settled.
    bool _UpdateMainBundleLoadingStatus();
    void SettleFile(Engine::Handle<Engine::Bundle> bundle);

    void _DownloadImpl();
    void _DownloadAssetBundle();
    void _FinishDownloadAssetBudnle(const DownloadTaskPtr& task);

    const Catalogue* m_catalogue = nullptr;
    ResourceFileMetaPtr m_meta;
    /// The same as `raw`, but kept when a dependency has failed: other bundles may need only this one.
    Engine::Handle<Engine::Bundle> m_bundle;
    bool m_fileFailed = false;
    std::shared_ptr<Engine::LoadOperation> m_request;
    DownloadTaskPtr m_downloading;
    /// Nothing while the bundle has no direct reference.
    std::optional<std::vector<Ptr>> m_dependencies;
    int m_depRefCount = 0;
};

}  // namespace Ilvo
