#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/ordered_map.h"
#include "resources/background/download_queue.h"

namespace Framework::FileSys {

/// An optional file that the game fetches on demand.
struct ExpansionPackInfo {
    [[nodiscard]] bool IsValid() const noexcept { return true; }

    /// Its path below the persistent folder.
    std::string name;
    std::string url;
    /// In either case.
    std::string md5;
    std::string size;
};

enum class ExpansionPackStateType : std::int32_t { Missing = -1, None = 0, Downloaded = 1, Installed = 2 };

/// Downloads packs in the background, retries those that fail, and moves each finished one to its place. It is owned by
/// a shared pointer, and called on the main thread. Fill the table, `Init`, and then `AddAllTaskToDownloadManager`.
class ExpansionPackSystem final : public Base::Object {
public:
    using Packs = Base::OrderedMap<std::string, ExpansionPackInfo>;
    using TaskInfo = Torvik::NetworkDownloader::DownloadTaskInfo;
    using ErrorCode = Torvik::NetworkDownloader::DownloadTaskErrorCode;

    struct DownloadEndEventArgs {
        /// The pack's name.
        std::string id;
        bool bSucceeded = false;
        ErrorCode errorCode = ErrorCode::Success;
    };

    [[nodiscard]] static std::string LOCAL_ROOT();
    [[nodiscard]] static std::string TEMP_LOCAL_ROOT();

    /// A second call does nothing. What needs the downloader throws before the first.
    void Init();

    /// By the packs' names. A copy, since the downloader's thread reads the table too.
    [[nodiscard]] Packs PackInfoDict() const;
    void SetPackInfoDict(Packs packs);
    void AddAllTaskToDownloadManager();

    /// Hashes the whole file. Throws for a pack whose name leads out of the persistent folder.
    bool IsPackInstalled(const std::string& packName, bool deleteIfMd5Error) const;
    /// False for an unknown pack, and if the downloader refuses.
    bool StartDownload(const std::string& packName, bool quiet, bool retry, bool autoSpeedLimit);
    void PauseAllTask();
    bool GetDownloadingInfo(const std::string& packName, TaskInfo& info) const;

    void RaiseDownloadEndEvent(const std::string& packName, bool succeeded, ErrorCode errorCode);
    /// On the main thread: a pack is in its place, or has been given up. A quiet download that has run out of retries
    /// is not reported.
    Base::Event<ExpansionPackSystem&, const DownloadEndEventArgs&> DownloadEndEvent;

private:
    using Downloader = Torvik::NetworkDownloader::DownloadManager;

    [[nodiscard]] Downloader& GetDownloader() const;
    [[nodiscard]] std::optional<ExpansionPackInfo> FindPack(const std::string& packName) const;
    /// On the downloader's thread.
    void OnDownloadTaskEnd(Downloader& downloader, const TaskInfo& task);

    mutable std::mutex m_lock;
    Packs m_packs;
    /// Last, so that its thread has ended before the rest goes.
    std::unique_ptr<Downloader> m_downloadManager;
};

/// The scripts' way to one `ExpansionPackSystem`. It turns the end of each download into the game event
/// "C_EXPANSION_PACK_DOWNLOADED_CALLBACK", with the pack's name, whether it succeeded, and the error code.
/// Main thread only; all but `Init` throw before `Init`.
class ExpansionPackUtil {
public:
    static void Init();
    /// For filling the table, and for the answers that this facade drops.
    [[nodiscard]] static ExpansionPackSystem& System();

    /// Changes nothing.
    static bool SetPackInfo() { return false; }
    static void StartDownload(const std::string& packName, bool quiet, bool retry, bool autoSpeedLimit);
    static void PauseAllTask();
    static void IsPackInstalled(const std::string& packName, bool deleteIfMd5Error);
    /// `Failed` for an unknown pack.
    [[nodiscard]] static Torvik::NetworkDownloader::DownloadTaskStatus GetDownloadingInfo(const std::string& packName);
    /// From 0 to 1; 0 while the size is unknown.
    [[nodiscard]] static double GetDownloadingProgress(const std::string& packName);

private:
    static void OnDownloadedCallback(ExpansionPackSystem& sender,
                                     const ExpansionPackSystem::DownloadEndEventArgs& args);
};

}  // namespace Framework::FileSys
