#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "engine/loop/task.h"
#include "resources/file_system/file_manifest.h"

namespace Framework::FileSys {

/// The phases that an update reports, by the loading screen's numbers.
namespace UpdatePhase {
inline constexpr int kDownloading = 0;
inline constexpr int kExtracting = 1;
inline constexpr int kBuildAsset = 3;
inline constexpr int kReadPackageMd5 = 6;
inline constexpr int kReadLocalMd5 = 7;
inline constexpr int kReadRemoteMd5 = 8;
}  // namespace UpdatePhase

/// The phase and a message.
using ErrorCallback = Base::Action<int, const std::string&>;
/// The phase, the progress of the whole and of the current file, the number of files and that file's index, and its
/// size and received bytes.
using ProgressCallback = Base::Action<int, float, float, int, int, std::int64_t, std::int64_t>;

/// Where the asset manager finds bundles and assets. Main thread only.
///
/// An update is `PreUpdate` and then `DoUpdate`. Each ends early after calling the error callback, and has succeeded if
/// it has not called it. Either callback may be empty.
class IFileSystem : public Base::Object {
public:
    /// Works out what there is to download.
    virtual Engine::Task PreUpdate(ErrorCallback onError) = 0;
    /// Downloads it, and makes the assets known.
    virtual Engine::Task DoUpdate(ProgressCallback onProgress, ErrorCallback onError) = 0;
    [[nodiscard]] virtual int GetNeedDownloadFileCount() const = 0;
    [[nodiscard]] virtual std::int64_t GetNeedDownloadBytes() const = 0;

    [[nodiscard]] virtual bool BundleExists(const std::string& bundlePath) const = 0;
    [[nodiscard]] virtual bool AssetExists(const std::string& assetPath) const = 0;
    virtual bool TryGetAssetFileInfo(const std::string& assetPath, AssetFileInfoPtr& info) const = 0;
    virtual bool TryGetBundleFileInfo(const std::string& bundlePath, BundleFileInfoPtr& info) const = 0;
    [[nodiscard]] virtual NameList GetBundleDependencies(const std::string& bundlePath) const = 0;

    /// Has no effect: the loading screen asks the player before it starts a download.
    virtual void SetCarrierDataNetworkPremitted(bool /*permitted*/) {}
};

/// Has no catalogue, and takes asset paths for plain files.
class EmptyFileSystem final : public IFileSystem {
public:
    Engine::Task PreUpdate(ErrorCallback onError) override;
    Engine::Task DoUpdate(ProgressCallback onProgress, ErrorCallback onError) override;
    [[nodiscard]] int GetNeedDownloadFileCount() const override { return 0; }
    [[nodiscard]] std::int64_t GetNeedDownloadBytes() const override { return 0; }

    [[nodiscard]] bool BundleExists(const std::string&) const override { return false; }
    [[nodiscard]] bool AssetExists(const std::string& assetPath) const override;
    /// Always succeeds, with an asset that is in no bundle.
    bool TryGetAssetFileInfo(const std::string& assetPath, AssetFileInfoPtr& info) const override;
    bool TryGetBundleFileInfo(const std::string& bundlePath, BundleFileInfoPtr& info) const override;
    [[nodiscard]] NameList GetBundleDependencies(const std::string&) const override { return std::nullopt; }
};

/// The process's file system.
///
/// The first call chooses it for good: the registered class that the file `DI_FILE` names, or else a `FileSystem`. If
/// that class cannot be made, or is no file system, the call throws and the next tries again.
class CFileSystem {
public:
    static constexpr std::string_view DI_FILE = "DI/FileSystem.txt";
    static constexpr std::string_view DEFAULT = "Framework.FileSys.FileSystem";

    static void CheckInstance() { GetInstance(); }
    static IFileSystem& GetInstance();

    static Engine::Task PreUpdate(ErrorCallback onError);
    static Engine::Task DoUpdate(ProgressCallback onProgress, ErrorCallback onError);
    [[nodiscard]] static int GetNeedDownloadFileCount();
    [[nodiscard]] static std::int64_t GetNeedDownloadBytes();
    [[nodiscard]] static bool BundleExists(const std::string& bundlePath);
    [[nodiscard]] static bool AssetExists(const std::string& assetPath);
    static bool TryGetAssetFileInfo(const std::string& assetPath, AssetFileInfoPtr& info);
    static bool TryGetBundleFileInfo(const std::string& bundlePath, BundleFileInfoPtr& info);
    [[nodiscard]] static NameList GetBundleDependencies(const std::string& bundlePath);
    static void SetCarrierDataNetworkPremitted(bool permitted);
};

}  // namespace Framework::FileSys
