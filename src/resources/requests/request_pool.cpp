/*
 * Files requests by path, first as loading and then as loaded. `FindOrStart` hands out or creates
 * them, `RecordRequest` sorts out each one that finishes, and `FreeRequest` unloads one whose last
 * reference is gone. The virtual `UnloadAsset` and `UnloadSelfAsset` decide what becomes of the
 * loaded asset.
 */
#include "resources/requests/request_pool.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Framework::Asset {

// Compares the request itself, not just its path: false for null, and for an old request whose
// path now belongs to another.
bool AbstractRequestPool::ContainsRequest(const AssetRequestPtr& request) const {
    return request && FindRequest(request->path()) == request;
}

AssetRequestPtr AbstractRequestPool::FindRequest(const std::string& path) const {
    for (const auto* requests : {&m_loadedDict, &m_loadingDict}) {
        if (const auto found = requests->find(path); found != requests->end()) {
            return found->second;
        }
    }
    return nullptr;
}

bool AbstractRequestPool::TryFindRequest(const std::string& path, AssetRequestPtr& request) const {
    request = FindRequest(path);
    return request != nullptr;
}

AssetRequestPtr AbstractRequestPool::FindOrStart(const std::string& path, bool weakReference,
                                                 const std::function<AssetRequestPtr()>& create) {
    AssetRequestPtr request;
    const bool isNew = !TryFindRequest(path, request);
    if (isNew) {
        request = create();
        // Filed before `Start`, which can finish the load at once: `RecordRequest` must find it
        // here to take it out of the loading ones.
        m_loadingDict[path] = request;
    }
    // The reference, too, has to come before `Start`: a request that finishes inside it with a
    // count of 0 would be unloaded by `RecordRequest`.
    if (!weakReference) {
        request->Reference();
    }
    if (isNew) {
        request->Start();
    }
    return request;
}

void AbstractRequestPool::RecordRequest(const AssetRequestPtr& request) {
    Forget(request);
    if (!request->HasReference()) {
        UnloadSelfAsset(*request);
        request->FreeBundles();
    } else if (request->hasError()) {
        // A failed request stays out of the pool, so the next call for its path starts afresh. Its
        // holders can still read the error.
        request->FreeBundles();
    } else if (!ContainsRequest(request->path())) {
        m_loadedDict[request->path()] = request;
    }
}

void AbstractRequestPool::FreeRequest(const std::string& path) {
    // This copy keeps the request alive while `Forget` erases the pool's own pointers.
    if (AssetRequestPtr request = FindRequest(path)) {
        FreeRequest(request);
    }
}

void AbstractRequestPool::FreeRequest(const AssetRequestPtr& request) {
    Base::Require(request, "the request").UnReference();
    if (!request->HasReference()) {
        UnloadRequest(request);
    }
}

void AbstractRequestPool::UnloadRequest(const AssetRequestPtr& request) {
    Forget(request);
    // The asset goes first, while the references on its bundles are still held.
    UnloadAsset(*request);
    request->FreeBundles();
    request->Dispose();
}

void AbstractRequestPool::Forget(const AssetRequestPtr& request) {
    // The path may belong to a later request by now.
    if (ContainsRequest(request)) {
        m_loadedDict.erase(request->path());
        m_loadingDict.erase(request->path());
    }
}

void AbstractRequestPool::Dispose() {
    m_loadedDict.clear();
    m_loadingDict.clear();
}

void AbstractRequestPool::UnloadAsset(IAssetRequest& request) {
    const bool spared = request.As<Engine::SceneObject>() || request.As<Engine::Component>() ||
                        request.As<Engine::Texture>() || request.As<Engine::Sprite>();
    if (!spared) {
        Engine::DestroyNow(request.asset());
    }
}

BundleRequestPtr BundleRequestPool::GetRequest(const FileSys::BundleFileInfoPtr& info, bool isAsync,
                                               bool weakReference) {
    const auto create = [&] { return std::make_shared<BundleRequest>(info, isAsync); };
    // The cast relies on this pool holding nothing but bundle requests. `isAsync` counts only for
    // a new request: one that is found keeps its own mode.
    return std::static_pointer_cast<BundleRequest>(
        FindOrStart(Base::Require(info, "the bundle file").name, weakReference, create));
}

void BundleRequestPool::UnloadAsset(IAssetRequest& request) {
    if (const auto bundle = request.As<Engine::Bundle>()) {
        bundle->Unload();
    }
}

void BundleAssetRequestPool::UnloadSelfAsset(IAssetRequest& request) {
    UnloadAsset(request);
    request.Dispose();
}

}  // namespace Framework::Asset
