#pragma once

#include <functional>
#include <string>

#include "base/ordered_map.h"
#include "resources/requests/asset_request.h"

namespace Framework::Asset {

/// Keeps one request for each path, from its start until its last reference is freed. A request that fails, or that
/// nobody holds when it finishes, leaves the pool there and then. Main thread only.
class AbstractRequestPool {
public:
    virtual ~AbstractRequestPool() = default;

    [[nodiscard]] bool ContainsRequest(const std::string& path) const { return FindRequest(path) != nullptr; }
    [[nodiscard]] bool ContainsRequest(const AssetRequestPtr& request) const;
    /// Null if the path is neither loaded nor loading.
    [[nodiscard]] AssetRequestPtr FindRequest(const std::string& path) const;
    bool TryFindRequest(const std::string& path, AssetRequestPtr& request) const;

    /// Takes note that a request has finished.
    void RecordRequest(const AssetRequestPtr& request);
    /// Does nothing for a path that the pool does not hold.
    void FreeRequest(const std::string& path);
    void FreeRequest(const AssetRequestPtr& request);
    /// Forgets the requests, and leaves what they have loaded.
    void Dispose();

protected:
    /// The request under `path`, finished or not, or else a new one. Unless `weakReference`, it gains a reference.
    AssetRequestPtr FindOrStart(const std::string& path, bool weakReference,
                                const std::function<AssetRequestPtr()>& create);

    /// For a request whose last reference has gone. Leaves to their bundle the kinds of asset that others may share.
    virtual void UnloadAsset(IAssetRequest& request);
    /// For a request that finishes without a reference.
    virtual void UnloadSelfAsset(IAssetRequest& request) { UnloadAsset(request); }

private:
    void UnloadRequest(const AssetRequestPtr& request);
    void Forget(const AssetRequestPtr& request);

    Base::StringMap<AssetRequestPtr> m_loadedDict;
    Base::StringMap<AssetRequestPtr> m_loadingDict;
};

class BundleRequestPool final : public AbstractRequestPool {
public:
    BundleRequestPtr GetRequest(const FileSys::BundleFileInfoPtr& info, bool isAsync, bool weakReference);

private:
    void UnloadAsset(IAssetRequest& request) override;
};

template <class Request>
class AssetRequestPool : public AbstractRequestPool {
public:
    AssetRequestPtr GetRequest(const FileSys::AssetFileInfo& info, const Base::TypeInfo& type, bool isAsync,
                               bool weakReference) {
        return FindOrStart(info.path, weakReference, [&] { return std::make_shared<Request>(info, type, isAsync); });
    }
};

class BundleAssetRequestPool final : public AssetRequestPool<BundleAssetRequest> {
    void UnloadSelfAsset(IAssetRequest& request) override;
};

// The asset manager has neither of these: whoever makes one passes its finished requests to `RecordRequest`.
using EditorAssetRequestPool = AssetRequestPool<EditorAssetRequest>;
using ResourceAssetRequestPool = AssetRequestPool<ResourceAssetRequest>;

}  // namespace Framework::Asset
