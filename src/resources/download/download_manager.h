#pragma once

#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "core/singletons/runtime.h"
#include "resources/download/download_task.h"

namespace Ilvo {

class IDownloadJob;

/// Brings single files from the content network to local paths: one task to a path, queued by priority, a few running
/// at a time. Main thread only, which is also where every callback runs.
class DownloadManager final : public SingletonBehaviour<DownloadManager> {
public:
    /// Raised after the finish callback of every task whose job fails; not for one that was stopped. The application's
    /// shutdown removes its handlers.
    [[nodiscard]] static Base::Event<const DownloadTaskPtr&>& errorCallback();
    /// Of all downloads together, smoothed, in bytes per second.
    [[nodiscard]] static float speed();

    /// Queues the file, or joins the task that has its path: that one takes the request's limits and callbacks.
    /// Throws if that task has another MD5.
    DownloadTaskPtr Download(const DownloadRequest& request);
    /// As `Download`, but at the highest priority, and at once unless `kDownloadTaskImmediateMax` jobs are running.
    DownloadTaskPtr DownloadImmediate(DownloadRequest request);
    /// Queues the task anew, by the priority that it has now.
    void UpdateDownload(const DownloadTaskPtr& task);
    /// A task that has not ended fails, and its finish callback runs inside this call.
    void StopDownload(DownloadTaskPtr task);
    /// Ends every task without a callback, and waits for the threads.
    void Cleanup();

    /// The task that is waiting or running for that path, or null.
    [[nodiscard]] DownloadTaskPtr FindTask(const std::string& path) const;

    /// The step of each frame, for callers that wait without returning to the frame loop; and its two halves.
    void UpdateDownloadState();
    void _UpdateDownloadJobs();
    void _UpdateDownloadTasks();

private:
    void Update() override { UpdateDownloadState(); }
    void OnQuit() override { Cleanup(); }
    void OnDestroy() override { Cleanup(); }

    DownloadTaskPtr _CreateTask(const DownloadRequest& request);
    void StartJob(const DownloadTaskPtr& task);
    void Forget(const DownloadTaskPtr& task);

    std::vector<std::shared_ptr<IDownloadJob>> m_downloadJobs;
    /// Highest priority first.
    std::vector<DownloadTaskPtr> m_downloadTasks;
    Base::StringMap<DownloadTaskPtr> m_tasks;
};

}  // namespace Ilvo
