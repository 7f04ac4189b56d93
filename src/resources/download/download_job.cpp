/*
 * Downloads one task's file on a thread of its own, trying each URL in turn over several passes. A
 * try streams the body into a temporary file while counting and hashing it, then checks size and
 * digest, and only a body that passes takes the final name. The worker ends the task; Update,
 * called from outside, watches for that and runs the progress, result and error callbacks. Speed
 * limiting goes through a throttle shared by the jobs.
 */
#include "resources/download/download_job.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "base/digest.h"
#include "base/file_writer.h"
#include "base/files.h"
#include "base/http.h"
#include "base/http_transfer.h"
#include "base/log.h"
#include "base/text.h"
#include "core/dispatch/synchronization_context.h"
#include "core/logging/c_logger.h"
#include "engine/host/host.h"
#include "resources/download/download_manager.h"
#include "resources/download/download_throttle.h"

namespace Ilvo {
namespace {

using Framework::Log::CLogger;

constexpr int kLeastRetryPause = 1000;

/// A buffer of one of the two sizes, on loan from that size's pool.
class ReadBuffer {
public:
    explicit ReadBuffer(bool limited) : m_pool(PoolOf(limited)) {
        const std::lock_guard lock(m_pool.mutex);
        if (!m_pool.spare.empty()) {
            m_bytes = std::move(m_pool.spare.back());
            m_pool.spare.pop_back();
        }
        m_bytes.resize(limited ? DownloadJob::kDownloadLimitSegment : DownloadJob::kDownloadUnlimitSegment);
    }
    ReadBuffer(const ReadBuffer&) = delete;
    ~ReadBuffer() {
        const std::lock_guard lock(m_pool.mutex);
        m_pool.spare.push_back(std::move(m_bytes));
    }

    [[nodiscard]] std::span<char> Bytes() { return m_bytes; }

private:
    struct Pool {
        std::mutex mutex;
        std::vector<std::vector<char>> spare;
    };

    static Pool& PoolOf(bool limited) {
        // Never destroyed, so a worker still running during static destruction can return its
        // buffer.
        static auto& pools = *new std::array<Pool, 2>;
        return pools[limited];
    }

    Pool& m_pool;
    std::vector<char> m_bytes;
};

void Pause(int milliseconds, std::stop_token stop) {
    // The 1000.0 keeps the fraction: 250 becomes 0.25, where integer division would give 0.
    Engine::CurrentHost().Sleep(milliseconds / 1000.0, std::move(stop));
}

}  // namespace

DownloadJob::DownloadJob(DownloadTaskPtr task) : m_task(std::move(task)) {
    const int passes = Base::Require(m_task, "the download task").retryNum;
    m_thread = std::jthread([this, passes](std::stop_token stop) {
        bool succeeded = false;
        Base::Guarded([&] { succeeded = !m_task->urls.empty() && TryAllPasses(passes, stop); });
        // Reached after a guarded failure as well, with `succeeded` still false. Until End is
        // called, Update cannot report the task as finished.
        m_task->End(succeeded ? DownloadTask::Outcome::Succeeded : DownloadTask::Outcome::Failed);
    });
}

float DownloadJob::speed() {
    return DownloadThrottle::Get().Speed();
}

bool DownloadJob::Update() {
    DownloadThrottle::Get()._AdjustDownloadSpeed();
    // Read before the count, so that the final count is always reported before the end.
    const bool ended = m_task->isDone();
    // Compares the previous count with the new one while storing it, so an unchanged count raises
    // no callback. The count can also fall, when a new try starts again from 0.
    if (const std::int64_t bytes = m_task->downloadBytes(); std::exchange(m_lastDownloadBytes, bytes) != bytes) {
        Base::RaiseGuarded(m_task->progressCallback, m_task);
    }
    if (!ended || m_task->m_reported) {
        return ended;
    }
    // The worker writes these two strings without a lock, so they are read only once the task has
    // ended.
    if (m_task->isError()) {
        m_task->errorMsg = m_errorMsg;
        m_task->errorUri = m_errorUri;
    }
    m_task->Report();
    if (m_task->isError()) {
        Base::RaiseGuarded(DownloadManager::errorCallback(), m_task);
    }
    return true;
}

void DownloadJob::Cleanup() {
    if (IsNeedAbort() && m_thread.joinable()) {
        m_thread.join();
    }
}

bool DownloadJob::TryAllPasses(int passes, const std::stop_token& stop) {
    ReadBuffer buffer(m_task->limitSpeed);
    for (int pass = 0; pass < passes; ++pass) {
        for (const std::string& url : m_task->urls) {
            if (_ExecuteDownload(url, buffer.Bytes(), stop)) {
                return true;
            }
            m_errorUri = url;
            ++m_task->m_failedTries;
            if (stop.stop_requested()) {
                return false;
            }
            // The text is formatted here because the worker may change m_errorMsg before the
            // posted call runs.
            SynchronizationContext::Instance().Post(
                [text = fmt::format("download {} error!\n{}", path(), m_errorMsg)] { CLogger::LogWarning(text); });
            // The pause grows as passes run out. With a timeout of 6000 and 3 passes it is 2000,
            // 3000 and 6000 ms; with 1500 the first two, 500 and 750, are raised to 1000.
            Pause(std::max(m_task->timeout / (passes - pass), kLeastRetryPause), stop);
        }
    }
    return false;
}

bool DownloadJob::_ExecuteDownload(const std::string& url, std::span<char> buffer, const std::stop_token& stop) {
    try {
        const std::chrono::milliseconds timeout(m_task->timeout);
        Base::HttpStream response({.url = url, .headTimeout = timeout, .stallTimeout = timeout, .proxy = ""}, stop);
        // A body of unknown length could never pass, and might never end.
        const std::optional<std::int64_t> length = response.Head().length;
        const std::string digest = length ? Receive(response, buffer, stop) : std::string();
        // Without a length this is unequal for any count, so the try fails here although Receive
        // was not called.
        if (length != m_task->downloadBytes()) {
            m_errorMsg = fmt::format("download size invalid:{}.\n", url);
        } else if (!m_task->md5.empty() && !Base::EqualsIgnoringCase(m_task->md5, digest)) {
            m_errorMsg = fmt::format("download md5 invalid:{}.\n", url);
        } else {
            // Comes last, so the file gets its final name only after the checks above.
            Base::ReplaceFile(pathTemp(), path());
            return true;
        }
    } catch (const std::exception& failure) {
        // A job may go on trying for days.
        constexpr std::size_t kMaxHistory = std::size_t{16} * 1024;
        // Keeps the newest 16384 characters: from 20000, the first 3616 go. A shorter text loses
        // none.
        m_errorMsg.erase(0, m_errorMsg.size() - std::min(m_errorMsg.size(), kMaxHistory));
        m_errorMsg += fmt::format("download exception:{}.\n{}", url, failure.what());
    }
    return false;
}

std::string DownloadJob::Receive(Base::HttpStream& response, std::span<char> buffer, std::stop_token stop) {
    DownloadThrottle& throttle = DownloadThrottle::Get();
    FileSystem::MakeDir(Base::ParentPath(pathTemp()));
    Base::FileWriter file(pathTemp());
    Base::Md5 md5;
    // Reset for each try, or bytes of a failed one would spoil the size check.
    m_task->m_downloadBytes = 0;
    const Base::TransferSteps steps{
        .onBytes =
            [&](std::size_t bytes) {
                m_task->m_downloadBytes += static_cast<std::int64_t>(bytes);
                throttle.Count(static_cast<std::int64_t>(bytes));
            },
        .pace =
            [&](std::size_t) {
                Pause(m_task->limitSpeed ? throttle.PauseMilliseconds() : kDownloadSleepUnlimit, stop);
                throttle._AdjustDownloadSpeed();
            },
        .sink =
            [&](std::string_view block) {
                md5.Add(block);
                file.Write(block);
                return true;
            },
    };
    Base::Transfer(response, buffer, steps, stop);
    // A file that is present counts as good ever after, so it must be on the disk before it gets its name.
    file.Sync();
    return Base::ToHex(md5.Finish());
}

void FileSystem::MakeDir(const std::string& path) {
    try {
        Base::CreateFolders(path);
    } catch (const Base::FileError& failure) {
        // The failure goes no further than the log, so callers cannot take the folder for granted.
        CLogger::LogError(fmt::format("MakeDirValidFail2: {}, {}", path, failure.what()));
    }
}

}  // namespace Ilvo
