/*
 * Runs queued downloads one after another on a single worker thread and accepts a file once its
 * MD5 matches. Public calls change tasks under `m_lock`, while the worker fetches and hashes
 * without it, so the callers are not held up. The two sides meet in the task's status: a pause
 * sets it, and the worker looks at it through `Adopt` before each step and gives up if it is
 * Paused. The worker ends when the queue is empty, and a later start creates a new one.
 */
#include "resources/background/download_queue.h"

#include <filesystem>

#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/loop/application.h"
#include "resources/background/file_downloader.h"
#include "resources/resource_hooks.h"

namespace Torvik::NetworkDownloader {
namespace {

using Status = DownloadTaskStatus;
using Is = DownloadTaskStatusExtension;
using ErrorCode = DownloadTaskErrorCode;

/// An empty text and 0 for a file that cannot be read.
std::pair<std::string, std::int64_t> CalcFileMd5AndSize(const std::string& path) {
    try {
        // A failing `file_size` throws `filesystem_error`, which is a `runtime_error`, so it ends
        // in the same empty result.
        return {Base::Md5HexOfFile(path), std::filesystem::file_size(path)};
    } catch (const std::runtime_error&) {
        return {};
    }
}

bool IsOnCarrierData() {
    const auto& ask = Ilvo::ResourceHooks::Get().isCarrierDataNetwork;
    // An unset hook counts as not being on carrier data.
    return ask && ask();
}

}  // namespace

DownloadManager::DownloadManager(std::string rootDir) : m_rootDir(std::move(rootDir)) {
    Engine::Application::OnQuitting() += {this, &DownloadManager::Stop};
}

DownloadManager::~DownloadManager() {
    Engine::Application::OnQuitting() -= {this, &DownloadManager::Stop};
    Stop();
}

void DownloadManager::Stop() {
    std::unique_lock lock(m_lock);
    // Set before the worker is taken away, so no later `StartTask` can create another one.
    m_isStopped = true;
    // Joined as it goes out of scope.
    const std::jthread worker = std::move(m_worker);
    // The worker needs the lock to finish, so joining it while holding the lock would hang.
    // `PauseAllTask` then empties the queue, which lets the worker's loop end. A second `Stop`
    // finds no thread to join.
    lock.unlock();
    PauseAllTask();
}

DownloadTaskInfo DownloadManager::AddTask(const std::string& md5, const std::string& url) {
    const Task task{{.md5 = md5, .url = url, .localPath = Base::JoinContained(m_rootDir, md5)}};
    const std::lock_guard lock(m_lock);
    // An MD5 that is already known keeps its first task, address included, and the caller gets a
    // copy of that one.
    return *m_taskMap.try_emplace(md5, std::make_shared<Task>(task)).first->second;
}

bool DownloadManager::StartTask(const std::string& md5, bool quiet, bool retry, bool auto_speedlimit) {
    const std::lock_guard lock(m_lock);
    const TaskPtr task = Find(md5);
    const auto retries = static_cast<int>(quiet ? RetryTimes::Quiet_Retry : RetryTimes::Normal_Retry);
    // If the limit were 3, three retries in a row would pass and the fourth would be refused. A
    // start that is no retry sets the count back to 0.
    if (m_isStopped || !task || !Is::CanStart(task->status) || (retry && task->retry_times >= retries)) {
        return false;
    }
    task->retry_times = retry ? task->retry_times + 1 : 0;
    task->errorCode = ErrorCode::Success;
    task->quiet_mode = quiet;
    task->auto_limit = auto_speedlimit;
    task->status = Status::Waiting;
    // Only waiting tasks are ever in the queue, so this one is not.
    m_taskQueue.push_back(task);
    UpdateActiveTask();
    return true;
}

bool DownloadManager::PauseTask(const std::string& md5) {
    const std::lock_guard lock(m_lock);
    const TaskPtr task = Find(md5);
    return task && Pause(task);
}

void DownloadManager::PauseAllTask(bool /*reinit*/) {
    const std::lock_guard lock(m_lock);
    for (const auto& [md5, task] : m_taskMap) {
        // Tasks that could not be paused, such as finished ones, keep their retry count.
        if (Pause(task)) {
            task->retry_times = 0;
        }
    }
}

bool DownloadManager::ClearTask(const std::string& md5) {
    const std::lock_guard lock(m_lock);
    const TaskPtr task = Find(md5);
    if (task) {
        Pause(task);
        // Forces the status even where `Pause` refused, so a finished or failed task is reset as
        // well. The file on disk stays.
        task->status = Status::Paused;
        task->totalSize = 0;
        task->finishedSize = 0;
    }
    return task != nullptr;
}

bool DownloadManager::RemoveTask(const std::string& md5) {
    const std::lock_guard lock(m_lock);
    if (const TaskPtr task = Find(md5)) {
        // The worker may still hold this task after it has left the map. The Paused status, seen
        // through the shared pointer, is what makes it give up.
        Pause(task);
    }
    return m_taskMap.erase(md5);
}

void DownloadManager::Dispose() {
    const std::lock_guard lock(m_lock);
    for (const auto& [md5, task] : m_taskMap) {
        Pause(task);
    }
    // Does not stop the manager; new tasks can be added and started afterwards.
    m_taskMap.clear();
}

bool DownloadManager::FindTask(const std::string& md5, DownloadTaskInfo& info) const {
    const std::lock_guard lock(m_lock);
    const TaskPtr task = Find(md5);
    info = task ? DownloadTaskInfo(*task) : DownloadTaskInfo();
    return task != nullptr;
}

bool DownloadManager::GetTaskErrorInfo(const std::string& md5, DownloadTaskErrorInfo& errorInfo) const {
    const std::lock_guard lock(m_lock);
    const TaskPtr task = Find(md5);
    const bool failed = task && Is::HasError(task->status);
    errorInfo = failed ? DownloadTaskErrorInfo{task->errorCode, task->innerErrorCode, task->errorMessage}
                       : DownloadTaskErrorInfo{};
    return failed;
}

std::vector<DownloadTaskInfo> DownloadManager::Tasks() const {
    const std::lock_guard lock(m_lock);
    std::vector<DownloadTaskInfo> tasks;
    for (const auto& [md5, task] : m_taskMap) {
        tasks.push_back(*task);
    }
    return tasks;
}

DownloadManager::TaskPtr DownloadManager::Find(const std::string& md5) const {
    const TaskPtr* found = m_taskMap.Find(md5);
    return found ? *found : nullptr;
}

// The caller must hold `m_lock`. A task being downloaded is no longer in the queue, so for it the
// status alone changes, and the worker notices at its next step.
bool DownloadManager::Pause(const TaskPtr& task) {
    if (!Is::CanPause(task->status)) {
        return false;
    }
    task->status = Status::Paused;
    std::erase(m_taskQueue, task);
    return true;
}

void DownloadManager::UpdateActiveTask() {
    // A worker that has cleared the flag needs the lock no more, so the assignment can wait for its end.
    if (!m_isWorking) {
        // The new thread first waits for `m_lock`, which the caller holds. So `m_isWorking` is set
        // to true before the worker can clear it.
        m_worker = std::jthread([this](const std::stop_token& stop) { WorkProc(stop); });
        m_isWorking = true;
    }
}

/// Moves the active task on, unless it has been paused. One that has been started again since leaves the queue.
bool DownloadManager::Adopt(const TaskPtr& task, Status status) {
    if (Is::IsPaused(task->status)) {
        return false;
    }
    // Paused and started again while the worker was still busy with it: the current run carries
    // on, and the queued entry must go or the task would run twice.
    if (Is::IsWaiting(task->status)) {
        std::erase(m_taskQueue, task);
    }
    task->status = status;
    return true;
}

bool DownloadManager::Enter(const TaskPtr& task, Status status) {
    const std::lock_guard lock(m_lock);
    return Adopt(task, status);
}

void DownloadManager::WorkProc(const std::stop_token& stop) {
    std::unique_lock lock(m_lock);
    // The test for an empty queue and the clearing of `m_isWorking` happen under one lock. A task
    // pushed by `StartTask` is therefore either seen here or gets a new worker.
    while (!m_taskQueue.empty()) {
        const TaskPtr task = m_taskQueue.front();
        m_taskQueue.pop_front();
        task->status = Status::Downloading;
        lock.unlock();
        try {
            WorkOnce(task, stop);
        } catch (const Base::HttpError& failure) {
            // One failed task does not end the loop. If the task was paused meanwhile, `End` drops
            // the error and the task stays Paused.
            End(task, {ErrorCode::NetworkError, static_cast<int>(failure.kind), failure.what()});
        } catch (const std::exception& failure) {
            End(task, {ErrorCode::IOError, 0, failure.what()});
        }
        lock.lock();
    }
    m_isWorking = false;
}

void DownloadManager::WorkOnce(const TaskPtr& task, const std::stop_token& stop) {
    // A file that is there and not in progress may already be whole, so it is hashed before
    // anything is fetched. If it does not match, it is deleted and downloaded again.
    if (Base::FileExists(task->localPath) && !FileDownloader::IsFileInProgress(task->localPath)) {
        if (!Enter(task, Status::Checking) || FinishIfWhole(task) || !Enter(task, Status::Downloading)) {
            return;
        }
    }
    if (Fetch(task, stop) && Enter(task, Status::Checking) && !FinishIfWhole(task)) {
        End(task, {ErrorCode::Md5Dismatch});
    }
}

/// False if the task is paused before its file is whole.
bool DownloadManager::Fetch(const TaskPtr& task, const std::stop_token& stop) {
    // `StartTask` can change both settings from another thread, so they are read under the lock.
    std::unique_lock lock(m_lock);
    if (task->quiet_mode && IsOnCarrierData()) {
        Pause(task);
        return false;
    }
    const bool limited = task->auto_limit;
    lock.unlock();

    FileDownloader downloader;
    bool cancelled = false;
    downloader.ProgressChanged += [&](FileDownloader&, const DownloadEventArgs& progress) {
        const std::lock_guard reporting(m_lock);
        if (Adopt(task, Status::Downloading)) {
            task->totalSize = progress.TotalFileSize;
            task->finishedSize = progress.CurrentFileSize;
        } else {
            // Remembered apart from the status, because the task may have been started again, and
            // so be Waiting, by the time `Download` returns. Its queued entry then does the work.
            cancelled = true;
            downloader.Cancel();
        }
    };
    Base::CreateFolders(m_rootDir);
    downloader.Download(task->url, task->localPath, limited, stop);
    return !cancelled && !stop.stop_requested();
}

/// Deletes a file that has another MD5.
bool DownloadManager::FinishIfWhole(const TaskPtr& task) {
    const auto [md5, size] = CalcFileMd5AndSize(task->localPath);
    // An empty digest marks an unreadable file, and must not match a task whose own MD5 is empty.
    if (md5.empty() || md5 != task->md5) {
        Base::RemoveFile(task->localPath);
        return false;
    }
    {
        const std::lock_guard lock(m_lock);
        if (!Is::IsPaused(task->status)) {
            task->totalSize = size;
            task->finishedSize = size;
        }
    }
    // For a task paused during the check this changes nothing. The whole file stays on disk, and
    // the next start finds it by its MD5.
    End(task, {});
    return true;
}

void DownloadManager::End(const TaskPtr& task, DownloadTaskErrorInfo outcome) {
    std::unique_lock lock(m_lock);
    // A paused task gets no outcome and raises no event.
    if (!Adopt(task, outcome.errorCode == ErrorCode::Success ? Status::Finished : Status::Failed)) {
        return;
    }
    task->errorCode = outcome.errorCode;
    task->innerErrorCode = outcome.innerErrorCode;
    task->errorMessage = std::move(outcome.errorMessage);
    const TaskEndArgs args{*task};
    // The event works on a copy and is raised without the lock, so a handler can call back into
    // the manager. It runs on the worker thread.
    lock.unlock();
    Base::RaiseGuarded(TaskEndEvent, *this, args);
}

}  // namespace Torvik::NetworkDownloader
