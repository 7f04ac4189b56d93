#pragma once

#include <string>

#include "core/singletons/singleton.h"
#include "resources/requests/request_pool.h"

namespace Framework::Noti {
class INotification;
}

namespace Framework::Asset {

/// Switches for scripts to consult; nothing here reads them.
struct AssetManagerSettings {
    static inline bool ASSETDATABASE_FALL_BACK = true;
    static inline bool TEMP_FILE_IO_FALL_BACK = true;
};

/// The asset manager's two pools, and the file system's lookups in front of them.
class AssetRequestFactory {
public:
    AssetRequestFactory();
    void Dispose();

    AssetRequestPtr GetAssetRequest(const std::string& assetPath, const Base::TypeInfo& type, bool isAsync,
                                    bool weakReference);
    BundleRequestPtr GetBundleRequest(const std::string& bundlePath, bool isAsync, bool weakReference);
    /// Starts nothing and takes no reference.
    [[nodiscard]] BundleRequestPtr FindBundleRequest(const std::string& bundlePath) const;
    [[nodiscard]] bool ContainsAssetRequest(const std::string& assetPath) const;

    void FreeAssetRequest(const std::string& assetPath) { s_bundleAssetRequestPool.FreeRequest(assetPath); }
    /// Ignores a request that is not for an asset of a bundle.
    void FreeAssetRequest(const AssetRequestPtr& request);
    void FreeBundleRequest(const std::string& bundlePath) { s_bundleRequestPool.FreeRequest(bundlePath); }
    void FreeBundleRequest(const BundleRequestPtr& request) { s_bundleRequestPool.FreeRequest(request); }

private:
    static void OnRequestFinished(Noti::INotification& notification);

    BundleRequestPool s_bundleRequestPool;
    BundleAssetRequestPool s_bundleAssetRequestPool;
};

/// Loads the assets and bundles that `FileSys::CFileSystem` knows, by their exact paths. Main thread only.
///
/// There is one request for each path: a second load gets the first's, even if that is not done yet. Each load takes a
/// reference, which `UnloadAsset` or `UnloadBundle` gives back. A weak load takes none, so what nobody else holds is
/// unloaded as soon as it has been loaded. A failed load holds nothing. An unknown path is logged, and gives null.
///
/// The application's shutdown disposes of it, so that the next start begins without requests.
class AssetManager final : public Utils::NonEngine::Singleton<AssetManager> {
public:
    AssetManager();

    /// Called when the request finishes; at once if it has, or is null.
    using Callback = IAssetRequest::Callback;

    AssetRequestPtr LoadAsset(const std::string& assetPath, const Base::TypeInfo& type, bool weakReference = false);
    AssetRequestPtr LoadAssetAsync(const std::string& assetPath, const Base::TypeInfo& type, Callback callback,
                                   bool weakReference = false);
    template <class T>
    AssetRequestPtr LoadAsset(const std::string& assetPath, bool weakReference = false) {
        return LoadAsset(assetPath, Base::TypeOf<T>(), weakReference);
    }
    template <class T>
    AssetRequestPtr LoadAssetAsync(const std::string& assetPath, Callback callback, bool weakReference = false) {
        return LoadAssetAsync(assetPath, Base::TypeOf<T>(), std::move(callback), weakReference);
    }

    // These two throw until the file system has a catalogue.
    BundleRequestPtr LoadBundle(const std::string& bundlePath, bool weakReference = false);
    BundleRequestPtr LoadBundleAsync(const std::string& bundlePath, Callback callback, bool weakReference = false);

    void UnloadAsset(const std::string& assetPath) { m_factory.FreeAssetRequest(assetPath); }
    void UnloadBundle(const std::string& bundlePath) { m_factory.FreeBundleRequest(bundlePath); }
    /// Whether the asset is loaded or loading.
    [[nodiscard]] bool ContainsAssetRequest(const std::string& assetPath) const;

    /// Forgets the requests, and leaves what they have loaded.
    void Dispose() override;

    [[nodiscard]] AssetRequestFactory& Factory() noexcept { return m_factory; }

private:
    static void DisposeCurrent();

    AssetRequestFactory m_factory;
};

}  // namespace Framework::Asset
