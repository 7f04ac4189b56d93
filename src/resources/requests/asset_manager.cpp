/*
 * Finds the asset or bundle for a path and gets its request from one of two pools. AssetManager is
 * the public face and its factory owns the pools. When a request finishes, a static notification
 * brings it back to OnRequestFinished, which records it in the pool for its type. The
 * application's shutdown event leads to Dispose, which unsubscribes the factory, disposes of the
 * pools and then gives up the singleton.
 */
#include "resources/requests/asset_manager.h"

#include "core/logging/c_logger.h"
#include "core/notifications/noti_center.h"
#include "engine/loop/application.h"
#include "resources/file_system/c_file_system.h"

namespace Framework::Asset {
namespace {

using FileSys::CFileSystem;
using Log::CLogger;
using Noti::FrameworkNotis::ASSET_REQUEST_FINISHED;

/// Null, and an error in the log, unless the asset is in a bundle.
FileSys::AssetFileInfoPtr FindAsset(const std::string& assetPath) {
    // An unknown path and an asset without a bundle both give null, but log different errors.
    FileSys::AssetFileInfoPtr info;
    if (!CFileSystem::TryGetAssetFileInfo(assetPath, info)) {
        CLogger::LogError("AssetRequestFactory->GetAssetRequest Can't find AssetInfo with : " + assetPath);
        return nullptr;
    }
    if (!info->belongBundle) {
        CLogger::LogError("AssetRequestFactory->GetAssetRequest Can't find the belong BundleInfo for : " + assetPath);
        return nullptr;
    }
    return info;
}

// A pooled request may already be done, and its finish event won't come again, so the callback
// then runs at once, before the load method returns. A null request takes the same way and reaches
// the callback as null.
void CallWhenDone(const AssetRequestPtr& request, AssetManager::Callback callback) {
    if (request && !request->isDone()) {
        request->onFinished += std::move(callback);
    } else if (callback) {
        callback(request);
    }
}

}  // namespace

AssetRequestFactory::AssetRequestFactory() {
    Noti::NotiCenter::AddStaticListener(ASSET_REQUEST_FINISHED, &OnRequestFinished);
}

void AssetRequestFactory::Dispose() {
    // Comes before the pools are disposed of, so no finished request is recorded in them
    // afterwards.
    Noti::NotiCenter::RemoveStaticListener(ASSET_REQUEST_FINISHED, &OnRequestFinished);
    s_bundleRequestPool.Dispose();
    s_bundleAssetRequestPool.Dispose();
}

AssetRequestPtr AssetRequestFactory::GetAssetRequest(const std::string& assetPath, const Base::TypeInfo& type,
                                                     bool isAsync, bool weakReference) {
    const FileSys::AssetFileInfoPtr info = FindAsset(assetPath);
    return info ? s_bundleAssetRequestPool.GetRequest(*info, type, isAsync, weakReference) : nullptr;
}

BundleRequestPtr AssetRequestFactory::GetBundleRequest(const std::string& bundlePath, bool isAsync,
                                                       bool weakReference) {
    FileSys::BundleFileInfoPtr info;
    if (!CFileSystem::TryGetBundleFileInfo(bundlePath, info)) {
        CLogger::LogError("AssetRequestFactory->GetBundleRequest Can't find BundleInfo with : " + bundlePath);
        return nullptr;
    }
    return s_bundleRequestPool.GetRequest(info, isAsync, weakReference);
}

BundleRequestPtr AssetRequestFactory::FindBundleRequest(const std::string& bundlePath) const {
    // The unchecked cast relies on this pool holding bundle requests only, which the type test in
    // OnRequestFinished upholds when recording.
    return std::static_pointer_cast<BundleRequest>(s_bundleRequestPool.FindRequest(bundlePath));
}

bool AssetRequestFactory::ContainsAssetRequest(const std::string& assetPath) const {
    // Goes through the catalogue first, so asking about an unknown path logs an error as well as
    // giving false. The pool is then searched by the catalogue's path.
    const FileSys::AssetFileInfoPtr info = FindAsset(assetPath);
    return info && s_bundleAssetRequestPool.ContainsRequest(info->path);
}

void AssetRequestFactory::FreeAssetRequest(const AssetRequestPtr& request) {
    if (Base::Cast<BundleAssetRequest>(request.get())) {
        s_bundleAssetRequestPool.FreeRequest(request);
    }
}

void AssetRequestFactory::OnRequestFinished(Noti::INotification& notification) {
    const auto request = notification.Get<AssetRequestPtr>(0);
    // The listener is static and has no factory of its own, so it uses that of the current
    // manager.
    AssetRequestFactory& factory = AssetManager::Instance().Factory();
    // A request of neither type belongs to no pool and is ignored.
    if (Base::Cast<BundleAssetRequest>(request.get())) {
        factory.s_bundleAssetRequestPool.RecordRequest(request);
    } else if (Base::Cast<BundleRequest>(request.get())) {
        factory.s_bundleRequestPool.RecordRequest(request);
    }
}

AssetRequestPtr AssetManager::LoadAsset(const std::string& assetPath, const Base::TypeInfo& type, bool weakReference) {
    return m_factory.GetAssetRequest(assetPath, type, false, weakReference);
}

AssetRequestPtr AssetManager::LoadAssetAsync(const std::string& assetPath, const Base::TypeInfo& type,
                                             Callback callback, bool weakReference) {
    const AssetRequestPtr request = m_factory.GetAssetRequest(assetPath, type, true, weakReference);
    CallWhenDone(request, std::move(callback));
    return request;
}

BundleRequestPtr AssetManager::LoadBundle(const std::string& bundlePath, bool weakReference) {
    return m_factory.GetBundleRequest(bundlePath, false, weakReference);
}

BundleRequestPtr AssetManager::LoadBundleAsync(const std::string& bundlePath, Callback callback, bool weakReference) {
    const BundleRequestPtr request = m_factory.GetBundleRequest(bundlePath, true, weakReference);
    CallWhenDone(request, std::move(callback));
    return request;
}

bool AssetManager::ContainsAssetRequest(const std::string& assetPath) const {
    return m_factory.ContainsAssetRequest(assetPath);
}

AssetManager::AssetManager() {
    // The static makes this run once per process, though a manager may be created again after a
    // shutdown. The comma expression is there only to give the variable a value.
    static const bool subscribed = (Engine::Application::OnShutDown() += &DisposeCurrent, true);
    (void)subscribed;
}

void AssetManager::DisposeCurrent() {
    // Looks in the slot instead of asking for the instance, as there may be no manager to dispose
    // of. The local pointer keeps the manager alive until Dispose returns, even if the slot lets
    // go of it.
    if (const std::shared_ptr<AssetManager> current = Slot()) {
        current->Dispose();
    }
}

void AssetManager::Dispose() {
    // A script may still hold one that has been disposed of, and must not take its successor's listener away.
    if (Slot().get() == this) {
        m_factory.Dispose();
        Singleton::Dispose();
    }
}

}  // namespace Framework::Asset
