#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <thread>

#include "resources/download/download_task.h"

namespace Base {
class HttpStream;
}

namespace Ilvo {

class IDownloadJob {
public:
    virtual ~IDownloadJob() = default;

    [[nodiscard]] virtual const DownloadTaskPtr& task() const = 0;
    virtual void Abort() = 0;
    [[nodiscard]] virtual bool IsNeedAbort() const = 0;
    /// Main thread. Reports progress; true once the task has ended and its finish callback has run.
    virtual bool Update() = 0;
    /// Once this returns, an aborted job touches no file any more.
    virtual void Cleanup() = 0;
};

/// Fetches one file on a thread of its own, trying each address in turn.
/// The destination changes only once the length and the MD5 both match. Destroying the job aborts it.
class DownloadJob final : public IDownloadJob {
public:
    /// The milliseconds that a job without a speed limit pauses after each buffer.
    static constexpr int kDownloadSleepUnlimit = 2;
    /// The read buffer's bytes, with and without a speed limit.
    static constexpr std::size_t kDownloadLimitSegment = 30720;
    static constexpr std::size_t kDownloadUnlimitSegment = 1048576;

    explicit DownloadJob(DownloadTaskPtr task);

    /// Of all jobs together, in bytes per second.
    [[nodiscard]] static float speed();
    /// Where the body for that destination lies until it has passed its checks.
    [[nodiscard]] static std::string PartialPathOf(const std::string& path) { return path + ".temp"; }

    [[nodiscard]] const DownloadTaskPtr& task() const override { return m_task; }
    [[nodiscard]] const std::string& path() const { return m_task->path; }
    [[nodiscard]] std::string pathTemp() const { return PartialPathOf(path()); }

    /// Cuts short any wait of the thread.
    void Abort() override { m_thread.request_stop(); }
    [[nodiscard]] bool IsNeedAbort() const override { return m_thread.get_stop_token().stop_requested(); }
    bool Update() override;
    void Cleanup() override;

private:
    // On the job's thread.
    bool TryAllPasses(int passes, const std::stop_token& stop);
    bool _ExecuteDownload(const std::string& url, std::span<char> buffer, const std::stop_token& stop);
    /// Writes the body to the partial file, and gives its MD5.
    std::string Receive(Base::HttpStream& response, std::span<char> buffer, std::stop_token stop);

    DownloadTaskPtr m_task;
    std::int64_t m_lastDownloadBytes = 0;
    /// These two are the thread's until it has ended the task.
    std::string m_errorMsg;
    std::string m_errorUri;
    /// Last, so that it is joined while the rest still stands.
    std::jthread m_thread;
};

/// The folder helper of the download layer.
struct FileSystem {
    /// Creates the folder with its parents. A failure is logged.
    static void MakeDir(const std::string& path);
};

}  // namespace Ilvo
