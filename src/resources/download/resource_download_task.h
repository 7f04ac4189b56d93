#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "resources/download/download_task.h"
#include "resources/manifest/catalogue.h"
#include "resources/manifest/resource_file_meta.h"

namespace Ilvo {

/// A batch: fetches a set of bundle files, a few at a time, with one progress figure. Main thread only. It is owned by
/// shared pointers, and its running downloads keep it alive.
class ResourceDownloadTask : public Base::Object {
public:
    /// The seconds that one sample of the speed covers.
    static constexpr float kCalcTimeInterval = 0.5f;

    /// An `immediate` batch does not wait in the download manager's queue. `count` items download at once. The files'
    /// addresses come from `catalogue`, which outlives the batch.
    ResourceDownloadTask(const Catalogue& catalogue, bool limitSpeed, bool pauseOnError, bool immediate, int count = 2);
    /// A batch of the game's catalogue, the resource manager's, as scripts make one.
    ResourceDownloadTask(bool limitSpeed, bool pauseOnError, bool immediate, int count = 2);

    /// True when every item is present; false on a failure, after which both events have lost their handlers.
    Base::Event<bool> OnFinished;
    /// Items present, items in all, bytes present, bytes in all.
    Base::Event<int, int, double, double> OnUpdated;
    /// A failure pauses the batch until `Retry`. Otherwise a file is asked for until it comes.
    bool pauseOnError;
    bool limitSpeed;

    /// Both ignore a file that is present, and count one that is added twice as two items.
    /// Without a priority, each file has its own.
    virtual void AddResourceFile(const ResourceFileMetaPtr& resource, std::optional<int> priority = {});
    void AddResourceFiles(const ResourceFileMetas& resources, std::optional<int> priority = {});

    virtual void Start() { Resume(); }
    /// Items that have been requested go on, as they do after `Cancel`.
    void Pause() { m_pause = true; }
    void Resume();
    /// Clears the error, asks again for what failed, and resumes.
    void Retry();
    void Cancel();

    [[nodiscard]] bool isError() const noexcept { return m_isError; }
    /// The task of the item that failed last.
    [[nodiscard]] const DownloadTaskPtr& itemError() const noexcept { return m_itemError; }
    [[nodiscard]] bool isFinish() const noexcept { return m_itemDownloaded == m_itemTotal; }
    [[nodiscard]] std::int64_t sizeTotal() const noexcept { return m_sizeTotal; }
    [[nodiscard]] std::int64_t sizeDownloaded() const noexcept { return m_sizeDownloaded; }
    [[nodiscard]] float sizeProgress() const noexcept;
    [[nodiscard]] int itemTotal() const noexcept { return m_itemTotal; }
    [[nodiscard]] int itemDownloaded() const noexcept { return m_itemDownloaded; }
    [[nodiscard]] float itemProgress() const noexcept;
    /// Smoothed, in bytes per second.
    [[nodiscard]] float speed();

private:
    struct DownloadInfo {
        ResourceFileMetaPtr m_resource;
        int m_priority = 0;
        /// What the batch's total has counted of it so far.
        std::int64_t m_curBytes = 0;
    };
    using Items = std::vector<DownloadInfo>;

    void _UpdateTaskQueue();
    void _DownloadResourceImpl(DownloadInfo item);
    void RequestAgain(const DownloadTaskPtr& task);
    void _OnTaskUpdated(const DownloadTaskPtr& task);
    void _OnTaskFinished(const DownloadTaskPtr& task);
    void Fail(const DownloadTaskPtr& task);
    void CountBytes(DownloadInfo& item, std::int64_t bytes);
    void RaiseUpdated() const;
    void RaiseLastFinished(bool succeeded);
    void _UpdateSpeed();
    void RestartSpeedSample();

protected:
    const Catalogue& m_catalogue;

private:
    int m_concurrency;
    bool m_immediate;
    bool m_pause = false;
    bool m_isError = false;
    DownloadTaskPtr m_itemError;

    float m_speed = 0.0f;
    std::int64_t m_speedDataStart = 0;
    double m_speedTimeStart = -1.0;

    /// Items for the same file share a task.
    Base::OrderedMap<DownloadTaskPtr, Items> m_downloading;
    std::deque<DownloadInfo> m_waitDownloadInfos;
    std::int64_t m_sizeTotal = 0;
    std::int64_t m_sizeDownloaded = 0;
    int m_itemTotal = 0;
    int m_itemDownloaded = 0;
};

/// A batch of the bundles that hold some assets, and of those that they depend on.
class AssetDownloadTask final : public ResourceDownloadTask {
public:
    using ResourceDownloadTask::ResourceDownloadTask;

    /// An asset that no bundle holds is ignored.
    void AddAsset(const std::string& asset);
    void AddAssets(const std::vector<std::string>& assets);
    /// Does nothing: files come in through their assets.
    void AddResourceFile(const ResourceFileMetaPtr&, std::optional<int> = {}) override {}

    void Start() override { Start(std::nullopt); }
    void Start(std::optional<int> priority);

private:
    Base::OrderedSet<ResourceFileMetaPtr> m_resources;
};

using ResourceDownloadTaskPtr = std::shared_ptr<ResourceDownloadTask>;

/// As good as endless, for a file that the game cannot do without.
inline constexpr int kEndlessRetries = 999999;

/// The request for a bundle file from the content network, with nothing set but what the entry and the catalogue's
/// bases say.
[[nodiscard]] DownloadRequest RequestFor(const Catalogue& catalogue, const ResourceFileMeta& resource);

}  // namespace Ilvo
