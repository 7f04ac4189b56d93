/*
 * Loads bundle files, downloading those that are not on the device, and keeps one handle for each
 * file name. A direct request goes through LoadDirectly and also loads the bundles it depends on;
 * those are loaded without their own dependencies. Each handle tracks its file (m_request,
 * m_bundle, m_fileFailed) apart from its status, and Conclude sets the status once its own file
 * and those of its dependencies are settled. The tick gets there through _OnUpdateLoading, a
 * synchronous load by blocking in LoadFileNow. References taken by dependents are also counted in
 * m_depRefCount, which tells Release when the last direct user goes.
 */
#include "resources/loading/resource_bundle.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "core/logging/c_logger.h"
#include "core/settings/settings.h"
#include "engine/assets/bundle.h"
#include "engine/host/host.h"
#include "resources/download/download_manager.h"
#include "resources/download/resource_download_task.h"
#include "resources/loading/bundle_order_log.h"
#include "resources/loading/resource_moniter.h"

namespace Ilvo {
namespace {

using Framework::Log::CLogger;

/// Drives the download manager until the task ends. Gives up once it has failed the usual number of passes, or has
/// been kept in the queue for as long as one try may stall.
void BlockUntilDone(const DownloadTask& task) {
    constexpr double kPollSeconds = 0.05;
    Engine::Host& host = Engine::CurrentHost();
    // The setting is in milliseconds and the host's clock in seconds. This limit ends the wait
    // only while the task is not downloading.
    const double startBy = host.Now() + Settings::kDownloadTimeOut / 1000.0;
    const std::int64_t passes = std::max(Settings::kDownloadRetryTimes.load(), 1);
    // One pass tries every address once, and failures from before this call do not count. With 3
    // passes, 2 addresses and 1 earlier failure the wait ends at 1 + 3 * 2 = 7 failed tries.
    const std::int64_t lastTry = task.failedTries() + passes * std::max<std::int64_t>(std::ssize(task.urls), 1);
    while (!task.isDone() && task.failedTries() < lastTry && (task.downloading || host.Now() < startBy)) {
        host.Sleep(kPollSeconds);
        DownloadManager::Instance().UpdateDownloadState();
    }
}

}  // namespace

Base::StringMap<ResourceBundle::Ptr>& ResourceBundle::ms_bundles = *new Base::StringMap<Ptr>;

void ResourceBundle::Register(ByType<ResourceCreator>& /*creators*/, ByType<ResourceLoader>& loaders,
                              ByType<ResourceLoaderAsync>& loadersAsync, const Catalogue& catalogue) {
    const Base::TypeInfo* bundleType = &Base::TypeOf<Engine::Bundle>();
    loaders[bundleType] = [&catalogue](const std::string& path, const Base::TypeInfo& type, Arguments args) {
        return Load(catalogue, path, type, args);
    };
    loadersAsync[bundleType] = [&catalogue](const std::string& path, const Base::TypeInfo& type,
                                            ResourceCallback completed, Arguments args) {
        return LoadAsync(catalogue, path, type, std::move(completed), args);
    };
}

ResourcePtr ResourceBundle::Load(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo&,
                                 Arguments) {
    return LoadDirectly(catalogue, path, false, nullptr);
}

ResourcePtr ResourceBundle::LoadAsync(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo&,
                                      ResourceCallback completed, Arguments) {
    return LoadDirectly(catalogue, path, true, std::move(completed));
}

// Neither loads nor takes a reference. The handle has no catalogue entry yet; _LoadInternal adds
// it on the first load, and until then path() falls back to the base class.
ResourcePtr ResourceBundle::Create(const std::string& path, const Base::TypeInfo&, Arguments) {
    Ptr& bundle = ms_bundles[Base::ToLower(path)];
    if (!bundle) {
        bundle = std::make_shared<ResourceBundle>();
        bundle->name = path;
        bundle->type = &Base::TypeOf<Engine::Bundle>();
    }
    return bundle;
}

void ResourceBundle::_ReleaseAll() {
    // Out of the map first: a handle's destructor may let go of others.
    const auto leaving = std::exchange(ms_bundles, {});
}

ResourcePtr ResourceBundle::LoadDirectly(const Catalogue& catalogue, const std::string& path, bool async,
                                         ResourceCallback completed) {
    BundleOrderLog::DirectRequests().Note(Base::FileName(path));
    return _LoadInternal(catalogue, path, async, std::move(completed), true);
}

ResourceBundle::Ptr ResourceBundle::_LoadInternal(const Catalogue& catalogue, const std::string& name, bool async,
                                                  ResourceCallback completed, bool loadDep) {
    const std::string fileName = Base::FileName(name);
    const auto known = ms_bundles.find(Base::ToLower(fileName));
    // A handle that only Create has made has no entry, so it is looked up like a new name; Create
    // then gives back that same handle.
    Ptr bundle = known != ms_bundles.end() && known->second->m_meta ? known->second : nullptr;
    if (!bundle) {
        // Only a new name is looked up: a registered handle keeps its entry, even once a merge has dropped it.
        const ResourceFileMetaPtr entry = catalogue.GetResourceFileMetaByAsset(fileName);
        if (!entry) {
            CLogger::LogError("can not load assetbundle:" + fileName);
            return nullptr;
        }
        bundle = std::static_pointer_cast<ResourceBundle>(Create(fileName, Base::TypeOf<Engine::Bundle>(), {}));
        bundle->m_catalogue = &catalogue;
        bundle->m_meta = entry;
        BundleOrderLog::Loads().Note(fileName);
    }
    bundle->AddCallback(std::move(completed));
    if (loadDep) {
        // Must come before _Load, which in a synchronous load already goes through m_dependencies
        // and concludes. Dependencies pass false for loadDep, so two bundles that name each other
        // do not recurse.
        bundle->_LoadDeps(async);
    }
    bundle->_Load(async);
    return bundle;
}

void ResourceBundle::_LoadDeps(bool async) {
    // An empty list still counts as loaded; only a missing one means that the dependencies were
    // never asked for or have been let go.
    if (m_dependencies && status != EResourceState::FailedToLoad) {
        return;
    }
    // The bundle was loaded as a dependency, without its own, and is now asked for directly. It
    // goes back to Loading until their files are settled too.
    if (status == EResourceState::SuccessToLoad) {
        status = EResourceState::Loading;
        TickLoading();
    }
    // After a failure the dependencies are loaded anew, so that those which failed try again.
    std::vector<Ptr> dependencies;
    for (const std::string& dependencyName : std::vector(m_meta->depends)) {
        // A name that the catalogue does not know is logged and left out of the list, so Conclude
        // does not wait for it or fail over it.
        if (const Ptr dependency = _LoadInternal(*m_catalogue, dependencyName, async, nullptr, false)) {
            ++dependency->m_depRefCount;
            dependencies.push_back(dependency);
        }
    }
    // The old references go after the new ones are taken, so a dependency in both lists does not
    // drop to a count of 0 in between.
    _UnloadDeps();
    m_dependencies = std::move(dependencies);
}

void ResourceBundle::_UnloadDeps() {
    depBundlesLoaded = false;
    // The list is emptied before the loop, so a nested call finds nothing left to release.
    for (const Ptr& dependency : std::exchange(m_dependencies, {}).value_or(std::vector<Ptr>())) {
        // Lowered first, because Release compares it with the count.
        --dependency->m_depRefCount;
        dependency->Release();
    }
}

std::span<const ResourceBundle::Ptr> ResourceBundle::Dependencies() const {
    return m_dependencies ? std::span(*m_dependencies) : std::span<const Ptr>();
}

Engine::Handle<Engine::Bundle> ResourceBundle::assetBundle() const {
    return As<Engine::Bundle>();
}

std::string ResourceBundle::path() const {
    return m_meta ? m_meta->path() : Resource::path();
}

// The mean over this file and those of the dependencies: files at 1, 0.5 and 0 give 1.5 / 3 = 0.5.
float ResourceBundle::progress() const {
    float sum = FileProgress();
    for (const Ptr& dependency : Dependencies()) {
        sum += dependency->FileProgress();
    }
    return sum / static_cast<float>(1 + Dependencies().size());
}

void ResourceBundle::Release() {
    // True when no direct reference remains after this release. With a count of 3, of which 2
    // belong to dependents, the last direct user is leaving: the dependencies are let go, and the
    // bundle stays loaded with a count of 2.
    if (count == m_depRefCount + 1) {
        _UnloadDeps();
    }
    Resource::Release();
}

void ResourceBundle::_OnLoad() {
    // Clears an earlier failure, so that this load tries the file again.
    m_fileFailed = false;
    _OnLoadImmediate();
}

void ResourceBundle::_OnLoadAsync() {
    m_fileFailed = false;
    if (m_meta->state == EResourceFileState::Network && !m_downloading) {
        if (const auto& onDownload = m_catalogue->onDownloadResource) {
            Base::Guarded([&] { onDownload(m_meta); });
        }
        _DownloadImpl();
    }
    // Starts to open a file that is already there now, instead of in the next tick.
    _UpdateMainBundleLoadingStatus();
}

void ResourceBundle::_OnLoadImmediate() {
    // A copy, since other downloads' callbacks run while a fetch blocks.
    for (const Ptr& dependency : m_dependencies.value_or(std::vector<Ptr>())) {
        // Settles only the dependency's file; its status is left to its own load.
        dependency->LoadFileNow();
    }
    LoadFileNow();
    Conclude();
}

void ResourceBundle::_OnUpdateLoading() {
    // Their files count and not their states, since two bundles may be waiting for each other.
    if (status == EResourceState::Loading && _UpdateMainBundleLoadingStatus() &&
        std::ranges::all_of(Dependencies(), &ResourceBundle::IsFileSettled)) {
        Conclude();
    }
}

void ResourceBundle::Conclude() {
    const std::span<const Ptr> dependencies = Dependencies();
    const auto missing = std::ranges::find_if(dependencies, [](const Ptr& other) { return !other->m_bundle; });
    depBundlesLoaded = m_dependencies && missing == dependencies.end();
    // Without a dependency list the span is empty, so a bundle loaded as a dependency succeeds on
    // its own file alone.
    if (m_bundle && missing == dependencies.end()) {
        raw = m_bundle;
        _Finish();
        return;
    }
    // m_bundle may stay open here, but assets read through raw and must not use a bundle whose
    // dependencies are missing.
    raw = nullptr;
    // Names the bundle's own file if that is missing, else the first dependency without one. With
    // m_bundle set, missing cannot be the end here.
    _Finish("load bundle failed:" + (m_bundle ? (*missing)->path() : path()));
    CLogger::LogError(error);
}

void ResourceBundle::_OnUnload() {
    status = EResourceState::Invalid;
    raw = nullptr;
    if (const auto bundle = std::exchange(m_bundle, nullptr)) {
        bundle->Unload(true);
    }
}

// A failed file counts as 1. A download is not counted, so progress stays at 0 until the file is
// being opened.
float ResourceBundle::FileProgress() const {
    if (IsFileSettled()) {
        return 1.0f;
    }
    return m_request ? m_request->Progress() : 0.0f;
}

void ResourceBundle::LoadFileNow() {
    if (!IsFileSettled()) {
        _DownloadAssetBundle();
    }
    // Checked again, since callbacks that ran during the blocking fetch may have settled the file.
    if (IsFileSettled()) {
        return;
    }
    if (m_request) {
        // Forces the open that is under way instead of opening the file a second time.
        SettleFile(m_request->ResultAs<Engine::Bundle>());
    } else {
        SettleFile(m_meta->isValid() ? Engine::Bundle::Open(path(), ResourceFileMeta::kPrefixBytes) : nullptr);
    }
}

bool ResourceBundle::_UpdateMainBundleLoadingStatus() {
    if (IsFileSettled()) {
        return true;
    }
    if (m_downloading && m_downloading->isDone()) {
        // Passes a copy, because the callee takes a reference and clears m_downloading.
        _FinishDownloadAssetBudnle(DownloadTaskPtr(m_downloading));
    }
    if (m_request) {
        if (m_request->IsDone()) {
            SettleFile(m_request->ResultAs<Engine::Bundle>());
        }
    } else if (m_meta->isValid()) {
        // The result is picked up by a later call, so this one still reports the file as not
        // settled.
        m_request = Engine::Bundle::OpenAsync(path(), ResourceFileMeta::kPrefixBytes);
    } else if (!m_downloading) {
        SettleFile(nullptr);
    }
    return IsFileSettled();
}

void ResourceBundle::SettleFile(Engine::Handle<Engine::Bundle> bundle) {
    m_request = nullptr;
    m_bundle = bundle;
    m_fileFailed = !bundle;
    // Set while the status is still Loading; Conclude takes it back if a dependency is missing.
    raw = bundle;
}

void ResourceBundle::_DownloadImpl() {
    DownloadRequest request = RequestFor(*m_catalogue, *m_meta);
    request.finishCallback = {this, &ResourceBundle::_FinishDownloadAssetBudnle};
    // The task does not give up by itself; a blocking load limits its wait in BlockUntilDone.
    request.retry = kEndlessRetries;
    request.limitSpeed = false;
    m_downloading = DownloadManager::Instance().DownloadImmediate(request);
    ResourceMoniter::AddDownloadTask(m_downloading);
}

void ResourceBundle::_DownloadAssetBundle() {
    if (m_meta->state != EResourceFileState::Network) {
        return;
    }
    // Asked before _DownloadImpl adds a task for this path. A download that this handle's own
    // asynchronous load began counts as not ours, so it goes on after the wait ends.
    const bool ours = !DownloadManager::Instance().FindTask(path());
    if (!m_downloading) {
        _DownloadImpl();
    }
    // Held locally, since the finish callback can clear m_downloading during the wait.
    const DownloadTaskPtr task = m_downloading;
    BlockUntilDone(*task);
    if (ours && !task->isDone()) {
        DownloadManager::Instance().StopDownload(task);
    }
    // A fetch that others began goes on, and its callback will still mark the entry.
    _FinishDownloadAssetBudnle(task);
}

// Can run twice for one task, as its callback and from the code that waits for it; the second run
// changes nothing more. After a failure the entry stays at Network, so a later load downloads
// again.
void ResourceBundle::_FinishDownloadAssetBudnle(const DownloadTaskPtr& task) {
    if (task->isDone() && !task->isError()) {
        m_meta->state = EResourceFileState::External;
    }
    // A late callback of an older task must not clear a newer download.
    if (m_downloading == task) {
        m_downloading = nullptr;
    }
}

}  // namespace Ilvo
