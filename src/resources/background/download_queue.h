#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"

namespace Torvik::NetworkDownloader {

enum class DownloadTaskStatus : std::int32_t { Paused, Waiting, Downloading, Checking, Finished, Failed };
enum class DownloadTaskErrorCode : std::int32_t { Success, NetworkError, IOError, Md5Dismatch };
/// How many times in a row a task may be started as a retry.
enum class RetryTimes : std::int32_t { Normal_Retry = 3, Quiet_Retry = 5 };

struct DownloadTaskStatusExtension {
    using Status = DownloadTaskStatus;

    static constexpr bool CanStart(Status status) { return IsPaused(status) || HasError(status); }
    static constexpr bool CanPause(Status status) { return IsWaiting(status) || status == Status::Downloading; }
    static constexpr bool HasError(Status status) { return status == Status::Failed; }
    static constexpr bool IsPaused(Status status) { return status == Status::Paused; }
    static constexpr bool IsWaiting(Status status) { return status == Status::Waiting; }
    static constexpr bool IsChecking(Status status) { return status == Status::Checking; }
};

struct DownloadTaskInfo {
    /// In lower case: the task's key, what its file must hash to, and that file's name.
    std::string md5;
    std::string url;
    std::string localPath;
    DownloadTaskStatus status = DownloadTaskStatus::Paused;
    std::int64_t totalSize = 0;
    std::int64_t finishedSize = 0;
    /// It is paused instead of being downloaded over a carrier's network.
    bool quiet_mode = false;
    DownloadTaskErrorCode errorCode = DownloadTaskErrorCode::Success;
};

struct DownloadTaskErrorInfo {
    DownloadTaskErrorCode errorCode = DownloadTaskErrorCode::Success;
    /// For a failure of the network, its `Base::HttpError::Kind`.
    int innerErrorCode = 0;
    std::string errorMessage;
};

/// Downloads tasks into one folder, one at a time and in the order started, on a thread that runs while there is work.
/// Any thread may call it. Only the destructor and the application's shutdown wait for the transfer, which they break
/// off; a pause takes effect at the next block. An unknown MD5 gives false.
class DownloadManager final : public Base::Object {
public:
    struct TaskEndArgs {
        DownloadTaskInfo TaskInfo;
    };

    explicit DownloadManager(std::string rootDir);
    ~DownloadManager() override;

    /// A new task is paused; one that exists keeps its address. Throws for an `md5` that leads out of the folder.
    DownloadTaskInfo AddTask(const std::string& md5, const std::string& url);
    /// False unless the task is paused or has failed, and for a `retry` beyond `RetryTimes`.
    bool StartTask(const std::string& md5, bool quiet = false, bool retry = false, bool auto_speedlimit = true);
    /// False unless the task is waiting or downloading.
    bool PauseTask(const std::string& md5);
    /// Also gives the tasks their retries back.
    void PauseAllTask(bool reinit = false);
    /// Pauses the task, whatever its status, and forgets its sizes. Its files stay.
    bool ClearTask(const std::string& md5);
    bool RemoveTask(const std::string& md5);
    /// Removes every task.
    void Dispose();

    bool FindTask(const std::string& md5, DownloadTaskInfo& info) const;
    /// False unless the task has failed.
    bool GetTaskErrorInfo(const std::string& md5, DownloadTaskErrorInfo& errorInfo) const;
    [[nodiscard]] std::vector<DownloadTaskInfo> Tasks() const;

    /// On the worker thread, for a task that has finished or failed. A handler may call the manager, but not destroy
    /// it.
    Base::Event<DownloadManager&, const TaskEndArgs&> TaskEndEvent;

private:
    struct Task : DownloadTaskInfo {
        bool auto_limit = false;
        int retry_times = 0;
        int innerErrorCode = 0;
        std::string errorMessage;
    };
    using TaskPtr = std::shared_ptr<Task>;

    // These need the lock.
    [[nodiscard]] TaskPtr Find(const std::string& md5) const;
    bool Pause(const TaskPtr& task);
    void UpdateActiveTask();
    [[nodiscard]] bool Adopt(const TaskPtr& task, DownloadTaskStatus status);

    // These run on the worker.
    void WorkProc(const std::stop_token& stop);
    void WorkOnce(const TaskPtr& task, const std::stop_token& stop);
    [[nodiscard]] bool Enter(const TaskPtr& task, DownloadTaskStatus status);
    [[nodiscard]] bool Fetch(const TaskPtr& task, const std::stop_token& stop);
    [[nodiscard]] bool FinishIfWhole(const TaskPtr& task);
    void End(const TaskPtr& task, DownloadTaskErrorInfo outcome);

    void Stop();

    const std::string m_rootDir;
    mutable std::mutex m_lock;
    Base::OrderedMap<std::string, TaskPtr> m_taskMap;
    std::deque<TaskPtr> m_taskQueue;
    bool m_isWorking = false;
    bool m_isStopped = false;
    std::jthread m_worker;
};

}  // namespace Torvik::NetworkDownloader
