/*
 * Passes the static calls on CFileSystem to a single IFileSystem, which the first of them selects
 * and which then serves until the application shuts down. GetInstance fills the shared holder and
 * the shutdown handler empties it, so a later start in the same process selects afresh.
 * EmptyFileSystem is the variant without a catalogue: its updates only let a frame pass, and its
 * lookups need no update first.
 */
#include "resources/file_system/c_file_system.h"

#include "base/files.h"
#include "core/settings/choice_file.h"
#include "engine/loop/application.h"
#include "resources/file_system/file_system.h"

namespace Framework::FileSys {
namespace {

/// Chosen once in each run: the application's shutdown forgets it.
std::shared_ptr<IFileSystem>& Chosen() {
    // The initialiser runs once, so the shutdown handler is registered once. The holder is never
    // deleted, which keeps the reference valid even while other statics are destroyed.
    static auto& chosen = []() -> std::shared_ptr<IFileSystem>& {
        Engine::Application::OnShutDown() += [] { Chosen().reset(); };
        return *new std::shared_ptr<IFileSystem>;
    }();
    return chosen;
}

}  // namespace

Engine::Task EmptyFileSystem::PreUpdate(ErrorCallback) {
    co_await Engine::NextFrame{};
}

Engine::Task EmptyFileSystem::DoUpdate(ProgressCallback, ErrorCallback) {
    co_await Engine::NextFrame{};
}

bool EmptyFileSystem::AssetExists(const std::string& assetPath) const {
    return Base::FileExists(assetPath);
}

bool EmptyFileSystem::TryGetAssetFileInfo(const std::string& assetPath, AssetFileInfoPtr& info) const {
    // The path is not checked, so a missing file gets an info too; AssetExists is the test for
    // that.
    info = std::make_shared<AssetFileInfo>(assetPath);
    return true;
}

bool EmptyFileSystem::TryGetBundleFileInfo(const std::string&, BundleFileInfoPtr& info) const {
    info = nullptr;
    return false;
}

IFileSystem& CFileSystem::GetInstance() {
    std::shared_ptr<IFileSystem>& _sys = Chosen();
    if (!_sys) {
        // The holder is assigned only after creation, so a throw leaves it empty.
        _sys = Base::FileExists(std::string(DI_FILE)) ? CreateChosen<IFileSystem>(std::string(DI_FILE), DEFAULT)
                                                      : std::make_shared<FileSystem>();
    }
    return *_sys;
}

Engine::Task CFileSystem::PreUpdate(ErrorCallback onError) {
    // This is no coroutine: the instance is chosen at the call, and a failure to choose it throws
    // here rather than at the await.
    return GetInstance().PreUpdate(std::move(onError));
}

Engine::Task CFileSystem::DoUpdate(ProgressCallback onProgress, ErrorCallback onError) {
    return GetInstance().DoUpdate(std::move(onProgress), std::move(onError));
}

int CFileSystem::GetNeedDownloadFileCount() {
    return GetInstance().GetNeedDownloadFileCount();
}

std::int64_t CFileSystem::GetNeedDownloadBytes() {
    return GetInstance().GetNeedDownloadBytes();
}

bool CFileSystem::BundleExists(const std::string& bundlePath) {
    return GetInstance().BundleExists(bundlePath);
}

bool CFileSystem::AssetExists(const std::string& assetPath) {
    return GetInstance().AssetExists(assetPath);
}

bool CFileSystem::TryGetAssetFileInfo(const std::string& assetPath, AssetFileInfoPtr& info) {
    return GetInstance().TryGetAssetFileInfo(assetPath, info);
}

bool CFileSystem::TryGetBundleFileInfo(const std::string& bundlePath, BundleFileInfoPtr& info) {
    return GetInstance().TryGetBundleFileInfo(bundlePath, info);
}

NameList CFileSystem::GetBundleDependencies(const std::string& bundlePath) {
    return GetInstance().GetBundleDependencies(bundlePath);
}

void CFileSystem::SetCarrierDataNetworkPremitted(bool permitted) {
    GetInstance().SetCarrierDataNetworkPremitted(permitted);
}

}  // namespace Framework::FileSys
