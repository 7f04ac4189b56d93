#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/file_system/c_file_system.h"
#include "resources/file_system/file_session.h"
#include "resources/version/remote_version.h"

namespace Framework::FileSys {

struct PlatformUpdateConfig final : Base::Object {
    /// No platform has one, so this is always null.
    [[nodiscard]] static std::shared_ptr<PlatformUpdateConfig> CreateFromConfig() { return nullptr; }

    std::optional<std::string> Center_server_RemoteIP;
};

/// The file system that is filled from the text catalogues: the package's, the one of the last update, and the content
/// network's. The lookups of bundles throw until `PreUpdate` has run, and no asset is known until `DoUpdate` has.
/// Its statics are what the update, the loading screen and the settings share. Main thread only.
class FileSystem final : public IFileSystem, public RemoteVersion {
public:
    using FileSession = FileSys::FileSession;
    using Sessions = std::vector<FileSessionPtr>;
    using Text = const char*;

    static constexpr Text UPDATE_CONFIG_PLATFORM_TYPE_FILEPATH = "RES::Config/update_platform_cn";
    static constexpr Text UPDATE_LANGUAGE_FILEPATH = "RES::Config/update_language";
    static constexpr Text APP_ENVIRONMENT_FILEPATH = "RES::Config/app_environment";
    static constexpr Text PACKAGE_BUILD_NO_PATH = "RES::Config/BuildNo";
    static constexpr Text PACKAGE_APP_VERSION_PATH = "RES::Config/AppNo";
    static constexpr Text FILES_MD5_NAME = "FilesMD5.txt";
    static constexpr Text BUILD_NO_NAME = "BuildNo.txt";
    /// In seconds.
    static constexpr int DEFAULT_REQUEST_TIME_OUT = 30;
    static constexpr int REQUEST_MAX_RETRY_TIMES = 2;
    static constexpr int LOWEST_DOWNLOAD_SPEED = 20480;
    static constexpr std::array EXTRACT_EXTENSIONS{"dpc", "bytes", "txt", "lua", "engine3d"};

    /// The version server's address, with holes for the channel, application and resource numbers.
    static inline std::optional<std::string> CENTER_SERVER_URL;
    /// While false, an update makes do with what is on the device.
    static inline bool CHECK_VERSION = true;
    // The loading screen sets these three from `PACKAGE_APP_VERSION_PATH`.
    static inline int PACKAGE_APP_NO = 0;
    static inline int PACKAGE_CHANEL_NO = 0;
    static inline int PACKAGE_RES_NO = 0;
    /// The resource number whose files are all on the device.
    static inline int LOCAL_RES_NO = 0;
    /// Running downloads fail with "Interrupted" for as long as this is set.
    static inline bool needInterruptDownload = false;

    // These follow the host's folders. A folder's path ends in "/".
    [[nodiscard]] static std::string PACKAGE_ROOT();
    [[nodiscard]] static std::string LOCAL_ROOT();
    [[nodiscard]] static std::string TEMP_LOCAL_ROOT() { return LOCAL_ROOT() + "Temp/"; }
    [[nodiscard]] static std::string PACKAGE_BUNDLE_PATH() { return PACKAGE_ROOT() + "bundles/"; }
    [[nodiscard]] static std::string LOCAL_BUNDLE_PATH() { return LOCAL_ROOT() + "bundles/"; }
    [[nodiscard]] static std::string EXTRA_FILE_PATH() { return LOCAL_ROOT() + "data/extra/"; }
    [[nodiscard]] static std::string UPDATE_LANGUAGE_FILEPATH_OVERRIDE() {
        return LOCAL_ROOT() + "update_language.xml";
    }
    [[nodiscard]] static std::string UPDATE_LANGUAGE_SELECT() { return LOCAL_ROOT() + "update_language_select.txt"; }
    [[nodiscard]] static std::string PACKAGE_FILES_MD5_PATH() { return PACKAGE_ROOT() + FILES_MD5_NAME; }
    [[nodiscard]] static std::string LOCAL_FILES_MD5_PATH() { return LOCAL_ROOT() + LOCAL_RES_FILE_NAME(); }
    [[nodiscard]] static std::string LOCAL_BUILD_NO_PATH() { return LOCAL_ROOT() + BUILD_NO_NAME; }

    [[nodiscard]] static std::string LOCAL_RES_FILE_NAME();
    [[nodiscard]] static std::string REMOTE_RES_FILE_NAME();
    /// The saved copy of the remote catalogue, which is the local one once the update is complete.
    [[nodiscard]] static std::string LOCAL_REMOTE_RES_FILE_NAME();

    Engine::Task PreUpdate(ErrorCallback onError) override;
    Engine::Task DoUpdate(ProgressCallback onProgress, ErrorCallback onError) override;
    [[nodiscard]] int GetNeedDownloadFileCount() const override { return static_cast<int>(downloadSessions.size()); }
    [[nodiscard]] std::int64_t GetNeedDownloadBytes() const override { return TotalSize(downloadSessions); }

    [[nodiscard]] bool BundleExists(const std::string& bundlePath) const override;
    /// Answers from the resource manager's manifest, and not from this catalogue.
    [[nodiscard]] bool AssetExists(const std::string& assetPath) const override;
    bool TryGetAssetFileInfo(const std::string& assetPath, AssetFileInfoPtr& info) const override;
    bool TryGetBundleFileInfo(const std::string& bundlePath, BundleFileInfoPtr& info) const override;
    /// Logs an error for an unknown bundle.
    [[nodiscard]] NameList GetBundleDependencies(const std::string& bundlePath) const override;

    /// Notes the files that the update replaces, and marks those that an earlier run has downloaded. The replaced files
    /// are deleted only when the resource number advances, so a failed update leaves the old version whole.
    Engine::Task ValidateResource();
    /// Appends what is to be downloaded, and what is to be copied out of the package.
    void GatherDownloadAndExtractRequests(Sessions& downloads, Sessions& extractions, bool withDownloads,
                                          bool& isLatest);
    /// Fetches the files in order, as far as the first that fails; for that one, a line is appended to `errors`.
    Engine::Task DoFileSessions(Sessions sessions, ProgressCallback onProgress, std::shared_ptr<std::string> errors);

private:
    using ManifestPtr = std::shared_ptr<FileManifest>;

    /// Throws until there is a catalogue.
    [[nodiscard]] const ManifestPtr& Manifest() const;
    Engine::Task MergeRemoteManifest(ManifestPtr local, ErrorCallback onError);
    void Plan();
    Engine::Task BuildAssetMap(ProgressCallback onProgress);
    void MapAssetsOf(const BundleFileInfoPtr& entry);
    void CommitResourceNumber(int number);

    ManifestPtr m_manifest;
    Base::StringMap<AssetFileInfoPtr> s_assetInfoMap;
    Sessions downloadSessions;
    Sessions extractSessions;

    /// The number of the remote catalogue that has been merged into `m_manifest`, if one has.
    std::optional<int> m_mergedResNo;
    /// What that merge has pushed out of the local catalogue.
    std::vector<BundleFileInfoPtr> m_localInvalids;
    std::vector<std::string> m_replacedFiles;
};

}  // namespace Framework::FileSys
