#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "core/singletons/runtime.h"
#include "core/singletons/singleton.h"
#include "resources/download/resource_download_task.h"
#include "resources/loading/load_budget.h"
#include "resources/loading/resource.h"
#include "resources/manifest/catalogue.h"
#include "resources/manifest/resource_manifest.h"

namespace Ilvo {

/// Whatever the mode, the validation checks only that a file is present: a download is verified before it gets its
/// name.
enum class EResourceManifestUpdateMode { CheckNone = 0, CheckFileName = 1, CheckMD5 = 2 };

/// Entries checked so far, and in all.
using ValidationProgress = Base::Action<int, int>;

/// The one way to content: it keeps the working manifest up to date, downloads bundles and hands out counted handles.
/// Paths are compared without case. Main thread only.
///
/// Start-up is `Init`, a manifest update, and only then the first lookup of an asset: that lookup builds the asset maps
/// from the manifest as it stands, and they are never built again.
///
/// What the content is and where it lies is the manager's `Catalogue`, which the loaders are bound to at `Init`; the
/// manager itself is the budget of the resource tick. The application's shutdown releases everything, so that the next
/// `Init` starts as in a new process.
class ResourceManager final : public Singleton<ResourceManager>, public LoadBudget {
    /// Made before the public members below that refer to it.
    Catalogue m_catalogue;

public:
    /// Ticks the manager once a frame.
    class Updater final : public SingletonBehaviour<Updater> {
    public:
        void Init() {}

    private:
        void Update() override { ResourceManager::Instance().Update(); }
    };

    ResourceManager();

    /// The content network's bases, as the last remote update was given them: the catalogue's.
    std::vector<std::string>& cdns = m_catalogue.cdns;
    /// Called just before an asynchronous load starts to fetch a bundle: the catalogue's.
    Base::Action<const ResourceFileMetaPtr&>& onDownloadResource = m_catalogue.onDownloadResource;

    /// Reads the installed manifest and registers the loaders. A second call does nothing until a release.
    void Init();
    /// From `Init` to `Release`.
    [[nodiscard]] bool IsInitialised() const noexcept { return m_initialised; }
    /// `Init`, and then the local manifest without validation.
    void InitInEditorMode();
    void Update();
    void _Cleanup() {}
    /// Lets go of every handle, the catalogue, the loaders and the versions, and puts the budget back; a callback
    /// that a script set goes too. The application's shutdown calls it.
    void Release();

    // Loading. `type` is `Engine::Bundle`, `Engine::Scene` or the class of an asset. Each load takes one reference. A
    // path that the catalogue does not know gives null, which the forms without "Try" also log.

    ResourcePtr TryLoad(const std::string& path, const Base::TypeInfo& type, Resource::Arguments args = {});
    ResourcePtr Load(const std::string& path, const Base::TypeInfo& type, Resource::Arguments args = {});
    ResourcePtr TryLoadAsync(const std::string& path, const Base::TypeInfo& type, ResourceCallback callback = {},
                             Resource::Arguments args = {});
    ResourcePtr LoadAsync(const std::string& path, const Base::TypeInfo& type, ResourceCallback callback = {},
                          Resource::Arguments args = {});

    /// The object, which holds one reference; or null, when it is missing or no `T`, and then no reference is kept.
    template <class T>
    Engine::Handle<T> LoadAsset(const std::string& name) {
        return TakeAsset(Load(name, Base::TypeOf<T>()), Base::TypeOf<T>()).template As<T>();
    }
    template <class T>
    Engine::Handle<T> TryLoadAsset(const std::string& name) {
        return TakeAsset(TryLoad(name, Base::TypeOf<T>()), Base::TypeOf<T>()).template As<T>();
    }
    /// The loaded object if it is a `type`; otherwise null, and the load's reference is given back.
    static Engine::Handle<Engine::EngineObject> TakeAsset(const ResourcePtr& resource, const Base::TypeInfo& type);
    /// Gives back one reference to what was loaded under that name. The name of an asset's bundle counts as loaded.
    void UnloadAsset(const std::string& name);

    // The catalogue.

    [[nodiscard]] const Catalogue& catalogue() const noexcept { return m_catalogue; }
    [[nodiscard]] const ResourceManifest& Manifest() const noexcept { return m_catalogue.Manifest(); }
    /// The entry of the bundle that holds the asset, or that has that name; null if there is none.
    [[nodiscard]] ResourceFileMetaPtr GetResourceFileMetaByAsset(const std::string& asset) const {
        return m_catalogue.GetResourceFileMetaByAsset(asset);
    }
    bool TryGetResourceFileMetaByAsset(const std::string& asset, ResourceFileMetaPtr& meta) const {
        return m_catalogue.TryGetResourceFileMetaByAsset(asset, meta);
    }
    /// The path as the catalogue spells it, or in lower case if it is unknown.
    [[nodiscard]] std::string GetAssetPath(const std::string& asset) const { return m_catalogue.GetAssetPath(asset); }
    /// By the bundle's exact name. Throws if there is none.
    [[nodiscard]] ResourceFileMetaPtr GetResourceFileMeta(const std::string& file) const {
        return m_catalogue.GetResourceFileMeta(file);
    }
    bool TryGetResourceFileMeta(const std::string& file, ResourceFileMetaPtr& meta) const {
        return m_catalogue.TryGetResourceFileMeta(file, meta);
    }
    /// The file's address under each of `cdns`.
    [[nodiscard]] std::vector<std::string> GetUrls(const std::string& name) const { return m_catalogue.GetUrls(name); }

    // The manifest update. Both forms merge into the working manifest, validate the files on a thread, record the
    // version and call `finish` once.

    /// Fetches the manifest `path` ("manifest" if that is empty) unless this version's is on the device: first with
    /// `zipSuffix`, then plain. `md5` may be empty. Ends with false, and nothing changed, if no readable one is to be
    /// had.
    void UpdateRemoteManifestAsync(int app, int channel, int res, std::vector<std::string> bases,
                                   ValidationProgress progress, Base::Action<bool> finish, const std::string& path,
                                   const std::string& md5, const std::string& zipSuffix,
                                   EResourceManifestUpdateMode mode);
    /// Makes do with the manifest of the last update.
    void UpdateLocalManifestAsync(ValidationProgress progress, Base::Action<bool> finish, const std::string& zipSuffix,
                                  EResourceManifestUpdateMode mode);
    /// Unpacks the archive into `outPutPath` and deletes it. If both names are given, only the file `renameFrom` is
    /// unpacked, from the archive's root, and moved to `renameTo`; an archive without it, or with it twice, fails.
    bool UnZipManifest(const std::string& zipFile, const std::string& outPutPath, const std::string& renameFrom,
                       const std::string& renameTo);
    /// Deletes the files of dropped entries and finds out which of the others are present, on the calling thread.
    void ValidateResource(const ValidationProgress& progress, EResourceManifestUpdateMode mode);
    /// Makes the remote version the local one, if its manifest is on the device. Throws if that cannot be stored.
    void UpdateLocalVersion();
    void _UpdateRemoteVersion(int app, int channel, int res);

    // Versions, which read "application.channel.resource".

    [[nodiscard]] std::string GetVersionInstall() const;
    [[nodiscard]] int GetVersionApp() const;
    [[nodiscard]] int GetVersionChannel() const;
    [[nodiscard]] int GetVersionInstallRes() const;
    [[nodiscard]] std::string GetVersionLocal() const { return GetVersionLocalRes(); }
    [[nodiscard]] std::string GetVersionLocalRes() const;
    [[nodiscard]] std::string GetVersionRemote() const;
    // Each is -1 before the first remote update.
    [[nodiscard]] int GetVersionRemoteApp() const noexcept { return m_remoteVersionApp; }
    [[nodiscard]] int GetVersionRemoteChannel() const noexcept { return m_remoteVersionChannel; }
    [[nodiscard]] int GetVersionRemoteRes() const noexcept { return m_remoteVersionRes; }

    // Downloads ahead of use. Each starts a batch of the chosen files that are not on the device. Bundles are named in
    // exact case, and unknown names are skipped.

    /// The manifest's `orders`, and then, at the lowest priority, every bundle whose own is not negative.
    ResourceDownloadTaskPtr DownloadResourcesAll(bool limitSpeed, bool pauseOnError);
    ResourceDownloadTaskPtr DownloadResourcesByGroup(int group, bool limitSpeed, bool pauseOnError, bool immediate);
    ResourceDownloadTaskPtr DownloadResources(const ResourceFileMetas& metas, bool limitSpeed, bool pauseOnError,
                                              bool immediate);
    ResourceDownloadTaskPtr DownloadResources(const std::vector<std::string>& files, bool limitSpeed, bool pauseOnError,
                                              bool immediate);
    /// A bundle that is present brings no dependencies in.
    ResourceDownloadTaskPtr DownloadResourcesWithDeps(const ResourceFileMetas& files, bool limitSpeed,
                                                      bool pauseOnError, bool immediate);
    ResourceDownloadTaskPtr DownloadResourcesWithDeps(const std::vector<std::string>& files, bool limitSpeed,
                                                      bool pauseOnError, bool immediate);

private:
    friend class ManifestUpdate;

    ResourcePtr Remember(const std::string& key, ResourcePtr resource);

    void MergeLocalManifest();
    [[nodiscard]] std::string LocalManifestPath() const;
    [[nodiscard]] std::string RemoteManifestPath() const;

    bool m_initialised = false;
    int m_remoteVersionApp = -1;
    int m_remoteVersionChannel = -1;
    int m_remoteVersionRes = -1;

    Resource::ByType<Resource::ResourceCreator> m_resourceCreator;
    Resource::ByType<Resource::ResourceLoader> m_resourceLoaders;
    Resource::ByType<Resource::ResourceLoaderAsync> m_resourceLoadersAsync;
    Resource::ResourceLoader m_defaultLoader;
    Resource::ResourceLoaderAsync m_defaultLoaderAsync;

    /// By lower-case path, the first handle that a load through the manager gave; and by lower-case name, the bundle of
    /// each asset and scene that it gave.
    Base::StringMap<ResourcePtr> m_resources;
};

}  // namespace Ilvo
