#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "base/event.h"
#include "resources/background/download_data.h"

namespace Torvik::NetworkDownloader {

/// The seconds to wait before taking `bytes`, `sinceLastRead` seconds after the last block was taken, to hold reading
/// to `limit` bytes per second. A limit that is not positive limits nothing.
[[nodiscard]] double CappedReadPause(std::size_t bytes, int limit, double sinceLastRead);

struct DownloadEventArgs {
    DownloadEventArgs(std::int64_t totalFileSize, std::int64_t currentFileSize);
    explicit DownloadEventArgs(std::string state) : DownloadState(std::move(state)) {}
    DownloadEventArgs(int percentDone, std::string state) : PercentDone(percentDone), DownloadState(std::move(state)) {}

    int PercentDone = 0;
    std::string DownloadState;
    std::int64_t TotalFileSize = 0;
    std::int64_t CurrentFileSize = 0;
};

/// Downloads one address into one file, and continues what an earlier try has left. It serves one download at a time,
/// and raises its events on that download's thread.
class FileDownloader final : public Base::Object {
public:
    using Urls = std::vector<std::string>;

    static constexpr std::size_t downloadBlockSize = 8192;
    /// In bytes per second.
    static constexpr int kAutoSpeedLimit = 32768;
    /// The cap that the next download starts with, which is the one that the last has left. 0 is none.
    static inline std::atomic<int> SpeedLimit = 0;

    [[nodiscard]] static std::string MakeFingerPrintFilePath(const std::string& path) { return path + ".fp"; }
    /// Whether the file is partial.
    [[nodiscard]] static bool IsFileInProgress(const std::string& path);

    /// Blocks until the file is whole, or the download has been cancelled or stopped. A failure of the network is a
    /// `Base::HttpError`. Whatever ends it, the bytes that have arrived stay for the next try.
    void Download(const std::string& url, const std::string& destination, bool auto_speedlimit = true,
                  const std::stop_token& stop = {});
    /// Tries each address in turn, and throws the last one's failure.
    void Download(const std::optional<Urls>& urls, const std::string& destination, const std::stop_token& stop = {});

    /// Main thread, on a downloader that a shared pointer owns. These download on another thread and log a failure.
    /// Without a destination, the file goes into the persistent folder under the name that the first address ends in.
    void AsyncDownload(const std::string& url, const std::string& destination);
    void AsyncDownload(const Urls& urls, const std::string& destination = {});

    /// Any thread. The running download stops after the block that it is reading.
    void Cancel() noexcept { m_canceled = true; }

    /// Any thread. A running download keeps the one that it began with.
    [[nodiscard]] Proxy GetProxy() const;
    void SetProxy(Proxy proxy);

    /// After every block, if the size is known, and at the end.
    Base::Event<FileDownloader&, const DownloadEventArgs&> ProgressChanged;
    Base::Event<FileDownloader&> DownloadComplete;

private:
    /// False if it was cancelled.
    bool Transfer(DownloadData& data, int speedLimit, const std::stop_token& stop);
    void RaiseProgressChanged(std::int64_t current, std::int64_t target);

    std::atomic<bool> m_canceled = false;
    mutable std::mutex m_proxyLock;
    Proxy m_proxy;
};

}  // namespace Torvik::NetworkDownloader
