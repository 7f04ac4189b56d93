/*
 * Keeps the open downloads in m_tasks by path, the waiting ones in m_downloadTasks, and a job for
 * each that has started. Requests pass through _CreateTask, which makes a task or joins the open
 * one, and go on to the queue or straight to StartJob. UpdateDownloadState moves things along: it
 * settles the jobs first, so that slots freed there are filled from the queue in the same step.
 * StopDownload and Cleanup end the tasks themselves before they abort the jobs.
 */
#include "resources/download/download_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/settings/settings.h"
#include "engine/loop/application.h"
#include "resources/download/download_job.h"

namespace Ilvo {
namespace {

/// Behind the first task of equal priority that a binary search meets, which need not be the last of them.
std::ptrdiff_t QueuePlace(const std::vector<DownloadTaskPtr>& queue, int priority) {
    // Needs the queue sorted from high to low. For priority 4 in [5, 5, 5, 3] the middles are 1, 2
    // and 3, and low ends at 3, just before the lower one. For priority 5 the first middle, 1,
    // already matches, and the place is 2.
    std::ptrdiff_t low = 0;
    std::ptrdiff_t high = std::ssize(queue) - 1;
    while (low <= high) {
        const std::ptrdiff_t middle = (low + high) / 2;
        if (queue[middle]->priority == priority) {
            return middle + 1;
        }
        if (queue[middle]->priority < priority) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

}  // namespace

Base::Event<const DownloadTaskPtr&>& DownloadManager::errorCallback() {
    static auto& event = []() -> Base::Event<const DownloadTaskPtr&>& {
        // Its handlers belong to the run that added them.
        Engine::Application::OnShutDown() += [] { errorCallback().Clear(); };
        return *new Base::Event<const DownloadTaskPtr&>;
    }();
    return event;
}

float DownloadManager::speed() {
    return DownloadJob::speed();
}

DownloadTaskPtr DownloadManager::Download(const DownloadRequest& request) {
    const DownloadTaskPtr task = _CreateTask(request);
    // A joined task may be running already. It is queued all the same, and StartJob passes over it
    // when its turn comes.
    UpdateDownload(task);
    return task;
}

DownloadTaskPtr DownloadManager::DownloadImmediate(DownloadRequest request) {
    request.priority = Settings::kResourceHighestPriority;
    const DownloadTaskPtr task = _CreateTask(request);
    if (task->downloading) {
        return task;
    }
    if (std::ssize(m_downloadJobs) < Settings::kDownloadTaskImmediateMax) {
        std::erase(m_downloadTasks, task);
        StartJob(task);
    } else {
        UpdateDownload(task);
    }
    return task;
}

void DownloadManager::UpdateDownload(const DownloadTaskPtr& task) {
    const int priority = Base::Require(task, "the download task").priority;
    std::erase(m_downloadTasks, task);
    m_downloadTasks.insert(m_downloadTasks.begin() + QueuePlace(m_downloadTasks, priority), task);
}

void DownloadManager::StopDownload(DownloadTaskPtr task) {
    // Ended first, or the aborted thread might get there before us.
    const bool stopped = Base::Require(task, "the download task").End(DownloadTask::Outcome::Failed);
    std::erase(m_downloadTasks, task);
    Forget(task);
    for (const auto& job : m_downloadJobs) {
        if (job->task() == task) {
            // The job stays in the list until _UpdateDownloadJobs sees the abort, cleans it up and
            // removes it.
            job->Abort();
        }
    }
    // False when the task had ended before this call; the report is then left to its job's Update.
    if (stopped) {
        task->Report();
    }
}

void DownloadManager::Cleanup() {
    for (const auto& [path, task] : std::exchange(m_tasks, {})) {
        task->End(DownloadTask::Outcome::Failed);
        task->DropCallbacks();
    }
    m_downloadTasks.clear();
    const auto jobs = std::exchange(m_downloadJobs, {});
    for (const auto& job : jobs) {
        // A job's task can be missing from m_tasks: once it has ended, a new request for its path
        // replaces the entry.
        job->task()->DropCallbacks();
        job->Abort();
    }
    // All are aborted before the first is waited for, so that the threads wind down side by side.
    for (const auto& job : jobs) {
        job->Cleanup();
    }
}

DownloadTaskPtr DownloadManager::FindTask(const std::string& path) const {
    const auto found = m_tasks.find(path);
    return found != m_tasks.end() && !found->second->isDone() ? found->second : nullptr;
}

void DownloadManager::UpdateDownloadState() {
    _UpdateDownloadJobs();
    _UpdateDownloadTasks();
}

void DownloadManager::_UpdateDownloadJobs() {
    // A callback may start or stop jobs, or even run this step again from a blocking load.
    for (const auto& job : std::vector(m_downloadJobs.rbegin(), m_downloadJobs.rend())) {
        const bool aborted = job->IsNeedAbort();
        if (job->Update() || aborted) {
            job->Cleanup();
            std::erase(m_downloadJobs, job);
            Forget(job->task());
        }
    }
}

void DownloadManager::_UpdateDownloadTasks() {
    // Immediate jobs count too, so the number can be zero or negative, and then nothing starts.
    // With a maximum of 5 and 3 jobs in the list, up to two start.
    for (auto slots = Settings::kDownloadTaskMax - std::ssize(m_downloadJobs); slots > 0; --slots) {
        if (m_downloadTasks.empty()) {
            return;
        }
        const DownloadTaskPtr task = m_downloadTasks.front();
        m_downloadTasks.erase(m_downloadTasks.begin());
        StartJob(task);
    }
}

DownloadTaskPtr DownloadManager::_CreateTask(const DownloadRequest& request) {
    const DownloadTaskPtr task = FindTask(request.path);
    if (!task) {
        return m_tasks[request.path] = std::make_shared<DownloadTask>(request);
    }
    if (!request.md5.empty() && request.md5 != task->md5) {
        const std::string url = request.urls.empty() ? "" : request.urls.front();
        throw std::invalid_argument(
            fmt::format("Download {}=>{} override with diff md5 {}=>{}", url, request.path, task->md5, request.md5));
    }
    // The addresses, the MD5 and the expected size stay those of the request that made the task.
    task->Join(request);
    return task;
}

void DownloadManager::StartJob(const DownloadTaskPtr& task) {
    if (task->isDone() || std::exchange(task->downloading, true)) {
        return;
    }
    for (const auto& job : m_downloadJobs) {
        // An aborted job may still be writing the same partial file.
        if (job->task()->path == task->path) {
            job->Cleanup();
        }
    }
    m_downloadJobs.push_back(std::make_shared<DownloadJob>(task));
}

void DownloadManager::Forget(const DownloadTaskPtr& task) {
    // The path may belong to a newer task by now, whose entry must stay.
    if (const auto found = m_tasks.find(task->path); found != m_tasks.end() && found->second == task) {
        m_tasks.erase(found);
    }
}

}  // namespace Ilvo
