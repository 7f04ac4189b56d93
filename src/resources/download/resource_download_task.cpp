/*
 * Runs a batch of resource files through DownloadManager and sums up its progress. Files wait in
 * m_waitDownloadInfos until _UpdateTaskQueue has room for them among the m_concurrency tasks of
 * m_downloading, where each task keeps the items that depend on it. The manager's callbacks lead
 * back here: progress updates the byte counts, a success frees a place and looks at the queue
 * again, and a failure either pauses the batch or requests the file anew. AssetDownloadTask
 * collects resources by asset name and fills the batch only in Start.
 */
#include "resources/download/resource_download_task.h"

#include <algorithm>

#include "base/log.h"
#include "engine/loop/time.h"
#include "resources/download/download_manager.h"

namespace Ilvo {
namespace {

float Fraction(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

/// A sample without progress lowers the speed more gently than one with progress moves it.
float SmoothSpeed(float speed, std::int64_t sampleBytes) {
    const float sample = static_cast<float>(sampleBytes) / ResourceDownloadTask::kCalcTimeInterval;
    // From a speed of 1000, a sample of 2000 gives 1300, while one of 0 gives 900.
    return sampleBytes >= 1 ? 0.7f * speed + 0.3f * sample : 0.9f * speed + 0.1f * sample;
}

}  // namespace

DownloadRequest RequestFor(const Catalogue& catalogue, const ResourceFileMeta& resource) {
    return {.urls = catalogue.GetUrls(resource.remotePath()),
            .path = resource.localPath(),
            .md5 = resource.md5,
            .expectSize = resource.size};
}

ResourceDownloadTask::ResourceDownloadTask(const Catalogue& catalogue, bool limitSpeed, bool pauseOnError,
                                           bool immediate, int count)
    : pauseOnError(pauseOnError),
      limitSpeed(limitSpeed),
      m_catalogue(catalogue),
      m_concurrency(count),
      m_immediate(immediate) {}

void ResourceDownloadTask::AddResourceFile(const ResourceFileMetaPtr& resource, std::optional<int> priority) {
    // Files that are valid already stay out of the totals too, so progress covers only what was
    // missing when it was added.
    if (!Base::Require(resource, "the resource file").isValid()) {
        m_waitDownloadInfos.push_back({resource, priority.value_or(resource->priority)});
        m_sizeTotal += resource->size;
        ++m_itemTotal;
    }
}

void ResourceDownloadTask::AddResourceFiles(const ResourceFileMetas& resources, std::optional<int> priority) {
    for (const ResourceFileMetaPtr& resource : resources) {
        AddResourceFile(resource, priority);
    }
}

void ResourceDownloadTask::Resume() {
    m_pause = false;
    // Without a new sample, the time spent paused would count as time without progress.
    RestartSpeedSample();
    _UpdateTaskQueue();
}

void ResourceDownloadTask::Retry() {
    m_isError = false;
    // Collected first, because RequestAgain removes and adds entries of the map that this loop
    // walks.
    std::vector<DownloadTaskPtr> failed;
    for (const auto& [task, items] : m_downloading) {
        if (task->isError()) {
            failed.push_back(task);
        }
    }
    for (const DownloadTaskPtr& task : failed) {
        RequestAgain(task);
    }
    Resume();
}

void ResourceDownloadTask::Cancel() {
    // Only the waiting files are dropped. Those handed to the manager go on downloading.
    m_waitDownloadInfos.clear();
    RaiseLastFinished(isFinish());
}

float ResourceDownloadTask::sizeProgress() const noexcept {
    return Fraction(m_sizeDownloaded, m_sizeTotal);
}

float ResourceDownloadTask::itemProgress() const noexcept {
    return Fraction(m_itemDownloaded, m_itemTotal);
}

float ResourceDownloadTask::speed() {
    _UpdateSpeed();
    // A sample is negative when a new try sets an item's bytes back, and it can pull the smoothed
    // speed below zero.
    return std::max(m_speed, 0.0f);
}

void ResourceDownloadTask::_UpdateTaskQueue() {
    if (m_pause) {
        return;
    }
    while (std::ssize(m_downloading) < m_concurrency && !m_waitDownloadInfos.empty()) {
        DownloadInfo item = std::move(m_waitDownloadInfos.front());
        m_waitDownloadInfos.pop_front();
        // The file may have become valid while it waited, for instance through another batch; it
        // then counts as downloaded at its full size.
        if (item.m_resource->isValid()) {
            CountBytes(item, item.m_resource->size);
            ++m_itemDownloaded;
        } else {
            _DownloadResourceImpl(std::move(item));
        }
    }
    if (isFinish()) {
        Base::RaiseGuarded(OnFinished, true);
    }
}

void ResourceDownloadTask::_DownloadResourceImpl(DownloadInfo item) {
    DownloadRequest request = RequestFor(m_catalogue, *item.m_resource);
    request.finishCallback = {Base::Share(this), &ResourceDownloadTask::_OnTaskFinished};
    request.progressCallback = {Base::Share(this), &ResourceDownloadTask::_OnTaskUpdated};
    request.priority = item.m_priority;
    // With -1, DownloadTask::Join takes the retry setting, so that the task can fail and the batch
    // pause.
    request.retry = pauseOnError ? -1 : kEndlessRetries;
    request.limitSpeed = limitSpeed;

    DownloadManager& manager = DownloadManager::Instance();
    const DownloadTaskPtr task = m_immediate ? manager.DownloadImmediate(request) : manager.Download(request);
    CountBytes(item, task->downloadBytes());
    m_downloading[task].push_back(std::move(item));
}

void ResourceDownloadTask::RequestAgain(const DownloadTaskPtr& task) {
    if (Items* found = m_downloading.Find(task)) {
        // Moved out before the entry goes, since found points into it. The old task has ended, so
        // the first item gets another task, which further items for the same path join.
        Items items = std::move(*found);
        m_downloading.erase(task);
        for (DownloadInfo& item : items) {
            _DownloadResourceImpl(std::move(item));
        }
    }
}

void ResourceDownloadTask::_OnTaskUpdated(const DownloadTaskPtr& task) {
    if (Items* items = m_downloading.Find(task)) {
        _UpdateSpeed();
        for (DownloadInfo& item : *items) {
            CountBytes(item, task->downloadBytes());
        }
        RaiseUpdated();
    }
}

void ResourceDownloadTask::_OnTaskFinished(const DownloadTaskPtr& task) {
    Items* items = m_downloading.Find(task);
    if (!items) {
        return;
    }
    if (task->isError()) {
        Fail(task);
        return;
    }
    for (DownloadInfo& item : *items) {
        item.m_resource->state = EResourceFileState::External;
        CountBytes(item, task->downloadBytes());
        ++m_itemDownloaded;
    }
    // Frees the place before the queue is looked at; items must not be used from here on.
    m_downloading.erase(task);
    RaiseUpdated();
    _UpdateTaskQueue();
}

void ResourceDownloadTask::Fail(const DownloadTaskPtr& task) {
    // Set before the event is raised, so that a handler can read which task failed.
    m_itemError = task;
    RaiseLastFinished(false);
    m_isError = true;
    if (pauseOnError) {
        Pause();
    } else {
        RequestAgain(task);
    }
}

void ResourceDownloadTask::CountBytes(DownloadInfo& item, std::int64_t bytes) {
    // Adds only the change: going from 400 to 1000 bytes adds 600, and a new try that starts at 0
    // takes the 1000 off again.
    m_sizeDownloaded += bytes - std::exchange(item.m_curBytes, bytes);
}

void ResourceDownloadTask::RaiseUpdated() const {
    Base::RaiseGuarded(OnUpdated, m_itemDownloaded, m_itemTotal, static_cast<double>(m_sizeDownloaded),
                       static_cast<double>(m_sizeTotal));
}

void ResourceDownloadTask::RaiseLastFinished(bool succeeded) {
    Base::RaiseGuarded(OnFinished, succeeded);
    // The batch has no handlers after this; whoever wants to follow a Retry adds them again.
    OnFinished.Clear();
    OnUpdated.Clear();
}

void ResourceDownloadTask::_UpdateSpeed() {
    if (Engine::Time::Real() - m_speedTimeStart > kCalcTimeInterval) {
        m_speed = SmoothSpeed(m_speed, m_sizeDownloaded - m_speedDataStart);
        RestartSpeedSample();
    }
}

void ResourceDownloadTask::RestartSpeedSample() {
    m_speedTimeStart = Engine::Time::Real();
    m_speedDataStart = m_sizeDownloaded;
}

void AssetDownloadTask::AddAsset(const std::string& asset) {
    const ResourceFileMetaPtr resource = m_catalogue.GetResourceFileMetaByAsset(asset);
    if (!resource || resource->isValid() || !m_resources.insert(resource).second) {
        return;
    }
    for (const std::string& name : resource->depends) {
        if (const ResourceFileMetaPtr dependency = m_catalogue.GetResourceFileMetaByAsset(name)) {
            // The dependency may be valid already; AddResourceFile passes over it in Start. As
            // this is a set, one that two assets share is counted once.
            m_resources.insert(dependency);
        }
    }
}

void AssetDownloadTask::AddAssets(const std::vector<std::string>& assets) {
    for (const std::string& asset : assets) {
        AddAsset(asset);
    }
}

void AssetDownloadTask::Start(std::optional<int> priority) {
    for (const ResourceFileMetaPtr& resource : m_resources) {
        ResourceDownloadTask::AddResourceFile(resource, priority);
    }
    ResourceDownloadTask::Start();
}

}  // namespace Ilvo
