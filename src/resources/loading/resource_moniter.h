#pragma once

#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "resources/download/download_task.h"
#include "resources/loading/resource.h"

namespace Engine {
class Task;
}

namespace Ilvo {

/// Watches the asynchronous loads and the fetches that start between `Begin` and `End`, and calls back once, a frame
/// after it has been ended and they have all finished. One begun while another is open becomes its child, which the
/// parent waits for. Main thread only.
///
/// Monitors are pooled: a tree of them is reused three frames after its root has called back.
class ResourceMoniter final : public Base::Object {
public:
    using Ptr = std::shared_ptr<ResourceMoniter>;
    using Callback = Base::Action<const Ptr&>;

    static Ptr Begin(Callback callback) { return BeginEx(std::move(callback), false, 0.1f); }
    /// `isRoot` logs an error if another monitor is open. `progress` is worked out once in `updateTime` seconds.
    static Ptr BeginEx(Callback callback, bool isRoot, float updateTime);
    /// Also ends those begun since.
    void End();
    /// The open monitor that was begun last, or null.
    [[nodiscard]] static Ptr current();
    /// Forgets every monitor that is open or waits, without calling back. For a release of all resources.
    static void _ReleaseAll();

    // Both report to the current monitor, if there is one.
    static void AddResourceTask(const ResourcePtr& resource);
    static void AddDownloadTask(const DownloadTaskPtr& task);

    void DiscardCallback(const Callback& callback) { m_onComplete -= callback; }

    /// That of the fetches until they are complete, and then that of the loads.
    [[nodiscard]] float progress();
    void SetProgress(float progress) { m_progress = progress; }
    // These four take in the monitors below too.
    float progressDownloading = 0.0f;
    float progressLoading = 0.0f;
    [[nodiscard]] int downloadingCount() const;
    [[nodiscard]] int loadingCount() const;

    [[nodiscard]] Ptr parent() const { return m_parent.lock(); }
    void SetParent(ResourceMoniter* parent) { m_parent = Base::Share(parent); }
    [[nodiscard]] const std::vector<Ptr>& children() const noexcept { return m_children; }
    /// Throws for a null child, and for one that has this monitor below it.
    void SetChildren(std::vector<Ptr> children);

private:
    enum class Stage { Resting, Open, Waiting, Finishing };

    void OnLoadFinished(const ResourcePtr& resource);
    void OnDownloadFinished(const DownloadTaskPtr& task);
    void CheckFinished();
    Engine::Task Finish();
    void Release();
    void UpdateProgress();
    [[nodiscard]] bool Contains(const ResourceMoniter& other) const;

    Stage m_stage = Stage::Resting;
    std::weak_ptr<ResourceMoniter> m_parent;
    std::vector<Ptr> m_children;
    Base::OrderedSet<DownloadTaskPtr> m_downloadings;
    Base::OrderedSet<ResourcePtr> m_resources;
    int m_downloadFinished = 0;
    int m_loadFinished = 0;
    int m_childrenFinished = 0;
    float m_progress = 0.0f;
    /// Nothing until the progress is first worked out.
    std::optional<double> m_updatePrevTime;
    float m_updateInterval = 0.05f;
    Base::Event<const Ptr&> m_onComplete;
};

}  // namespace Ilvo
