/*
 * Runs single loads from start to finish: bundles with their dependencies, assets inside bundles,
 * and built-in resources. A bundle waits for its unfinished dependencies and an asset for its
 * bundle, each by subscribing to the other's finish event. Loads then end in Complete, at once or
 * through CompleteAfter, and _Internal_OnFinished announces the result to the pools and the
 * callbacks. Bundles taken on the way are remembered, so that FreeBundles can give them back.
 */
#include "resources/requests/asset_request.h"

#include <fmt/format.h>

#include "base/log.h"
#include "core/logging/c_logger.h"
#include "core/notifications/noti_center.h"
#include "engine/assets/built_in.h"
#include "resources/requests/asset_manager.h"

namespace Framework::Asset {
namespace {

using Loaded = Engine::Handle<Engine::EngineObject>;

std::string MissingBundleError(const std::string& name) {
    return fmt::format("Bundle file {} not exists !!!", name);
}

}  // namespace

void AbstractAssetRequest::Dispose() {
    onFinished.Clear();
    m_asyncOperation.reset();
    // Tells a load still under way to discard its result when it arrives, as Complete checks this
    // first.
    m_isDisposed = true;
    m_isDone = false;
    m_progress = 0;
    m_error = "Disposed";
}

float AbstractAssetRequest::progress() const {
    // The operation is held weakly; once it is gone, the stored figure is reported.
    const auto operation = m_asyncOperation.lock();
    return operation ? operation->Progress() : m_progress;
}

BundleRequestPtr AbstractAssetRequest::TakeBundle(const std::string& name, bool isAsync) {
    const BundleRequestPtr bundle = AssetManager::Instance().Factory().GetBundleRequest(name, isAsync, false);
    if (bundle) {
        // Recorded before the error check, so that a bundle that has failed is given back as well.
        m_takenBundles.push_back(bundle);
    }
    if (!bundle || bundle->hasError()) {
        Fail(bundle ? bundle->error() : MissingBundleError(name));
        return nullptr;
    }
    return bundle;
}

void AbstractAssetRequest::FreeBundles() {
    // The list is emptied before the first release, so a repeated or nested call frees nothing
    // twice.
    for (const BundleRequestPtr& bundle : std::exchange(m_takenBundles, {})) {
        AssetManager::Instance().Factory().FreeBundleRequest(bundle);
    }
}

void AbstractAssetRequest::Complete(Loaded loaded, std::string errorIfNull) {
    if (m_isDisposed) {
        Discard(loaded);
        return;
    }
    m_asset = loaded;
    if (!loaded) {
        m_error = std::move(errorIfNull);
    }
    _Internal_OnFinished();
}

void AbstractAssetRequest::CompleteAfter(const std::shared_ptr<Engine::LoadOperation>& operation,
                                         std::string errorIfNull) {
    m_asyncOperation = operation;
    // The callback owns the request, which therefore lives until the load ends. The request holds
    // the operation only weakly, so the two don't keep each other alive.
    operation->WhenDone([self = Base::Share(this), error = std::move(errorIfNull)](Engine::LoadOperation& done) {
        self->Complete(done.Result(), error);
    });
}

void AbstractAssetRequest::_Internal_OnFinished() {
    // Keeps the request alive to the end, even if a listener drops the last other reference.
    const AssetRequestPtr self = Base::Share(this);
    m_progress = 1;
    m_isDone = true;
    if (hasError()) {
        Log::CLogger::LogError(fmt::format("BundleRequest error : m_path = {}; error info:{}", m_path, m_error));
    }
    // The state is set before this, so listeners see a finished request. The pools hear of it
    // before the callbacks run.
    Noti::NotiCenter::DispatchStatic(Noti::FrameworkNotis::ASSET_REQUEST_FINISHED, self);
    // Other requests may be waiting behind a loader's callback, so its failure must not stop them.
    Base::RaiseGuarded(std::exchange(onFinished, {}), self);
}

BundleRequest::BundleRequest(FileSys::BundleFileInfoPtr info, bool isAsync)
    : AbstractAssetRequest(Base::Require(info, "the bundle file").name, isAsync),
      m_bundleInfo(std::move(info)),
      m_realPath(m_bundleInfo->filePath()) {}

void BundleRequest::Start() {
    // Marks this bundle while its dependencies are being started. If A needs B and B needs A, B
    // finds A marked and skips it; otherwise each would wait for the other for good.
    m_isOnChain = true;
    const bool requested = _Internal_LoadDependentRequest();
    m_isOnChain = false;
    // TakeBundle has already reported the failure.
    if (!requested) {
        return;
    }
    if (m_loadingDependencies.empty()) {
        _Internal_StartLoad();
    }
    // Subscribes only once the list is complete, because the finish count is compared with its
    // size.
    for (const BundleRequestPtr& dependency : m_loadingDependencies) {
        dependency->onFinished += {this, &BundleRequest::_Internal_OnDependFinished};
    }
}

bool BundleRequest::_Internal_LoadDependentRequest() {
    for (const std::string& name : m_bundleInfo->dependencies.value_or(std::vector<std::string>())) {
        const BundleRequestPtr known = AssetManager::Instance().Factory().FindBundleRequest(name);
        if (known && known->m_isOnChain) {
            continue;
        }
        const BundleRequestPtr dependency = TakeBundle(name, m_isAsync);
        if (!dependency) {
            return false;
        }
        if (!dependency->isDone()) {
            // Dependencies that are already done are not waited for, nor counted.
            m_loadingDependencies.push_back(dependency);
        }
    }
    return true;
}

void BundleRequest::_Internal_OnDependFinished(const AssetRequestPtr& dependency) {
    if (IsDone()) {
        return;
    }
    if (dependency->hasError()) {
        // Collects the failures of several dependencies: errors x and y give "|x|y".
        m_error += "|" + dependency->error();
    }
    // With three dependencies the first two calls return here, and the third starts the load or
    // reports the errors.
    if (++m_finishedDependencies < m_loadingDependencies.size()) {
        return;
    }
    if (hasError()) {
        _Internal_OnFinished();
    } else {
        _Internal_StartLoad();
    }
}

void BundleRequest::_Internal_StartLoad() {
    if (!m_realPath) {
        Fail(MissingBundleError(m_path));
        return;
    }
    std::string error = fmt::format("Fail load assetBundle at {} !!!", *m_realPath);
    if (m_isAsync) {
        CompleteAfter(Engine::Bundle::OpenAsync(*m_realPath), std::move(error));
    } else {
        Complete(Engine::Bundle::Open(*m_realPath), std::move(error));
    }
}

void BundleRequest::Discard(Loaded loaded) {
    // Reached when the request was disposed of during the load; the opened bundle has no owner
    // then, so it is unloaded.
    if (const auto bundle = loaded.As<Engine::Bundle>()) {
        bundle->Unload();
    }
}

void BundleRequest::SetPersist(bool persist) {
    AbstractAssetRequest::SetPersist(persist);
    for (const BundleRequestPtr& dependency : m_loadingDependencies) {
        dependency->SetPersist(persist);
    }
}

BundleAssetRequest::BundleAssetRequest(const FileSys::AssetFileInfo& info, const Base::TypeInfo& type, bool isAsync)
    : AbstractAssetRequest(info.path, isAsync),
      m_type(type),
      m_bundlePath(Base::Require(info.belongBundle, "the asset's bundle").name) {}

void BundleAssetRequest::Start() {
    // The bundle is asked for synchronously even if the asset is to load asynchronously. It can
    // still be unfinished when an earlier asynchronous load of it is under way, hence the branch
    // below.
    m_bundleRequest = TakeBundle(m_bundlePath, false);
    if (!m_bundleRequest) {
        return;
    }
    if (m_bundleRequest->isDone()) {
        _Internal_StartLoadAsset();
    } else {
        m_bundleRequest->onFinished += {this, &BundleAssetRequest::_Internal_OnBundleFinished};
    }
}

void BundleAssetRequest::_Internal_OnBundleFinished(const AssetRequestPtr& bundle) {
    if (IsDone()) {
        return;
    }
    if (bundle->hasError()) {
        Fail(bundle->error());
    } else {
        _Internal_StartLoadAsset();
    }
}

void BundleAssetRequest::_Internal_StartLoadAsset() {
    // The bundle counts as the first half of the work.
    m_progress = 0.5f;
    const auto bundle = m_bundleRequest->bundle();
    // Composed before the load, since it is needed only if the result is null; its wording tells a
    // missing bundle from a missing asset.
    std::string error =
        fmt::format("Fail load {}: {} in assetBundle: {} !!!", bundle ? "asset" : "bundle", m_path, m_bundlePath);
    if (!bundle) {
        Fail(std::move(error));
    } else if (m_isAsync) {
        CompleteAfter(bundle->LoadAsync(m_path, m_type), std::move(error));
    } else {
        Complete(bundle->Load(m_path, m_type), std::move(error));
    }
}

// Needs no bundle, so the load starts directly.
void ResourceAssetRequest::Start() {
    std::string error = fmt::format("Fail load resources at {} !!!", m_path);
    if (m_isAsync) {
        CompleteAfter(Engine::BuiltIn::LoadAsync(m_path, m_type), std::move(error));
    } else {
        Complete(Engine::BuiltIn::Load(m_path, m_type), std::move(error));
    }
}

void EditorAssetRequest::Start() {
    m_error = "Not in Editor. Can't load EditorAsset !!!";
    m_progress = 1;
    m_isDone = true;
}

}  // namespace Framework::Asset
