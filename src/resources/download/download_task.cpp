/*
 * Gathers the requests for one path in a task that ends once and reports once; the outcome is
 * settled atomically, as a job's thread and the main thread may both try to end it.
 */
#include "resources/download/download_task.h"

#include "base/log.h"
#include "core/settings/settings.h"

namespace Ilvo {

DownloadTask::DownloadTask(const DownloadRequest& request)
    : urls(request.urls), path(request.path), md5(request.md5), expectSize(request.expectSize) {
    Join(request);
}

float DownloadTask::progress() const noexcept {
    return expectSize > 0 ? static_cast<float>(downloadBytes()) / static_cast<float>(expectSize) : 0.0f;
}

void DownloadTask::Join(const DownloadRequest& request) {
    priority = request.priority;
    retryNum = request.retry > 0 ? request.retry : Settings::kDownloadRetryTimes.load();
    timeout = request.timeout > 0 ? request.timeout : Settings::kDownloadTimeOut.load();
    limitSpeed = request.limitSpeed;
    // Removed before it is added, so that joining twice with the same callback does not raise it
    // twice.
    finishCallback -= request.finishCallback;
    finishCallback += request.finishCallback;
    progressCallback -= request.progressCallback;
    progressCallback += request.progressCallback;
}

bool DownloadTask::End(Outcome outcome) noexcept {
    Outcome open = Outcome::Open;
    return m_outcome.compare_exchange_strong(open, outcome);
}

void DownloadTask::Report() {
    if (!std::exchange(m_reported, true)) {
        // Holds the task while its callbacks run, as one of them may drop the last other pointer
        // to it.
        const DownloadTaskPtr self = Base::Share(this);
        Base::RaiseGuarded(finishCallback, self);
        DropCallbacks();
    }
}

void DownloadTask::DropCallbacks() {
    m_reported = true;
    finishCallback.Clear();
    progressCallback.Clear();
}

}  // namespace Ilvo
