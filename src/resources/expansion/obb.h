#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "resources/file_system/c_file_system.h"

// Expansion files (".obb"): an application's large data, kept in the device's external storage. Main thread only.
namespace Torvik::GooglePlay {

/// Where the expansion files lie. A path is nothing while the host has no external storage mounted.
struct ObbHelper {
    using Path = std::optional<std::string>;

    /// The application's identifier.
    [[nodiscard]] static std::string ObbPackage();
    /// The first number of the application's version.
    [[nodiscard]] static int ObbVersion();

    [[nodiscard]] static Path GetExpansionFilePath();
    [[nodiscard]] static std::string GetOBBFileName(const std::string& prefix);
    [[nodiscard]] static Path GetOBBPackagePath(const Path& expansionFilePath, const std::string& prefix,
                                                bool unused = false);
    [[nodiscard]] static std::string GetMainOBBName() { return GetOBBFileName("main"); }
    [[nodiscard]] static std::string GetPatchOBBName() { return GetOBBFileName("patch"); }
    [[nodiscard]] static Path GetMainOBBPath() { return GetOBBPackagePath(GetExpansionFilePath(), "main"); }
    [[nodiscard]] static Path GetPatchOBBPath() { return GetOBBPackagePath(GetExpansionFilePath(), "patch"); }
};

/// Fetches the main expansion file from the content network. Without external storage, both tasks end at once.
struct ObbManager {
    /// The stage, "remote_obb" or "downloading obb", and a message.
    using ErrorCallback = Base::Action<const std::string&, const std::string&>;

    /// The addresses of the record, "MD5|LENGTH", and what `PreUpdate` has read there.
    static inline std::vector<std::string> CDN_REMOTE_ROOT_FILE_URLS;
    static inline std::string CDN_REMOTE_MD5;
    static inline std::int64_t CDN_REMOTE_FILELENGTH = 0;
    [[nodiscard]] static std::string TEMP_OBB_ROOT();

    /// The loading screen leaves expansion files alone; a script may fetch one.
    [[nodiscard]] static bool IsObbApplication() { return false; }
    [[nodiscard]] static bool IsObbExist();
    static bool TryGetLocalObbPath(ObbHelper::Path& path);

    /// Reads the record. One without a length, such as an error page, is a "remote_obb" error.
    static Engine::Task PreUpdate(ErrorCallback onError);
    /// Downloads the file that the record describes. An older one is replaced only by one that has been verified.
    static Engine::Task DoUpdateOBB(Framework::FileSys::ProgressCallback onProgress, ErrorCallback onError);
};

struct ObbDownLoader final : Base::Object {};

}  // namespace Torvik::GooglePlay
