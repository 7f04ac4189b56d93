/*
 * Groups running loads and fetches under monitors kept on one shared stack, and works out when a
 * group has ended and how far along it is. New work goes to the monitor on top; each completion
 * raises a counter, and `CheckFinished` compares the counters with the sizes of the sets. Once a
 * closed monitor has caught up, `Finish` calls back, then reports to the parent or, at the root,
 * returns the tree to the pool.
 */
#include "resources/loading/resource_moniter.h"

#include <algorithm>

#include "base/log.h"
#include "core/logging/c_logger.h"
#include "core/logging/stack_trace.h"
#include "core/pools/object_pool.h"
#include "core/singletons/runtime.h"
#include "engine/loop/time.h"

namespace Ilvo {
namespace {

using Ptr = ResourceMoniter::Ptr;

struct Monitors {
    std::vector<Ptr> open;
    /// Every monitor that is out of the pool: a script need not keep the one that it waits for.
    std::vector<Ptr> inUse;
};

// Allocated once and never destroyed, so the lists can still be used while other statics are torn
// down at exit.
Monitors& All() {
    static auto& monitors = *new Monitors;
    return monitors;
}

/// The mean over a monitor's own work and all that is below it; 1 if there is none.
float MeanProgress(const auto& own, const std::vector<Ptr>& children, float ResourceMoniter::*childProgress,
                   int (ResourceMoniter::*childCount)() const) {
    // A child weighs as much as the work it counts. Own work at 0.5 and 1.0 with a child at 0.25
    // that counts two gives (1.5 + 0.5) / 4 = 0.5; a child without work weighs nothing.
    float sum = 0.0f;
    auto count = static_cast<float>(own.size());
    for (const auto& work : own) {
        sum += work->progress();
    }
    for (const Ptr& child : children) {
        const auto weight = static_cast<float>(std::invoke(childCount, child));
        sum += std::invoke(childProgress, child) * weight;
        count += weight;
    }
    return count > 0.0f ? sum / count : 1.0f;
}

}  // namespace

Ptr ResourceMoniter::BeginEx(Callback callback, bool isRoot, float updateTime) {
    const Ptr outer = current();
    if (outer && isRoot) {
        Framework::Log::CLogger::LogError("Begin ResourceMoniter current is not null!\n" +
                                          Framework::Log::CurrentStackTrace());
    }
    const Ptr monitor = GenericPool<ResourceMoniter>::Get();
    if (outer) {
        monitor->m_parent = outer;
        outer->m_children.push_back(monitor);
    }
    All().open.push_back(monitor);
    All().inUse.push_back(monitor);
    monitor->m_stage = Stage::Open;
    monitor->m_onComplete += std::move(callback);
    monitor->m_updateInterval = updateTime;
    return monitor;
}

void ResourceMoniter::End() {
    // With A, B and C begun in that order, `A->End()` closes C, B and then A, where the loop
    // stops. A second call does nothing.
    while (m_stage == Stage::Open) {
        const Ptr closed = current();
        All().open.pop_back();
        closed->m_stage = Stage::Waiting;
        closed->CheckFinished();
    }
}

void ResourceMoniter::_ReleaseAll() {
    const Monitors leaving = std::exchange(All(), {});
}

Ptr ResourceMoniter::current() {
    return All().open.empty() ? nullptr : All().open.back();
}

void ResourceMoniter::AddResourceTask(const ResourcePtr& resource) {
    const Ptr monitor = current();
    // The set takes a resource once, so it gets one callback and the counter can match the size.
    if (monitor && resource && !resource->isDone() && monitor->m_resources.insert(resource).second) {
        resource->AddCallback({monitor.get(), &ResourceMoniter::OnLoadFinished});
    }
}

void ResourceMoniter::AddDownloadTask(const DownloadTaskPtr& task) {
    const Ptr monitor = current();
    if (!monitor || !task || (task->isDone() && !task->isError()) || !monitor->m_downloadings.insert(task).second) {
        return;
    }
    // A fetch that has already failed is listed but counted as finished at once, since no callback
    // is attached to it.
    if (task->isError()) {
        ++monitor->m_downloadFinished;
    } else {
        task->finishCallback += {monitor.get(), &ResourceMoniter::OnDownloadFinished};
    }
}

float ResourceMoniter::progress() {
    UpdateProgress();
    return m_progress;
}

int ResourceMoniter::downloadingCount() const {
    auto count = static_cast<int>(m_downloadings.size());
    for (const Ptr& child : m_children) {
        count += child->downloadingCount();
    }
    return count;
}

int ResourceMoniter::loadingCount() const {
    auto count = static_cast<int>(m_resources.size());
    for (const Ptr& child : m_children) {
        count += child->loadingCount();
    }
    return count;
}

void ResourceMoniter::SetChildren(std::vector<Ptr> children) {
    // All are checked before the list is replaced, so a throw leaves the old children in place. A
    // cycle would make the recursive counts endless.
    for (const Ptr& child : children) {
        if (Base::Require(child, "a child monitor").Contains(*this)) {
            throw std::invalid_argument("a monitor cannot be below itself");
        }
    }
    m_children = std::move(children);
}

bool ResourceMoniter::Contains(const ResourceMoniter& other) const {
    return this == &other || std::ranges::any_of(m_children, [&](const Ptr& child) { return child->Contains(other); });
}

void ResourceMoniter::OnLoadFinished(const ResourcePtr&) {
    ++m_loadFinished;
    CheckFinished();
}

void ResourceMoniter::OnDownloadFinished(const DownloadTaskPtr&) {
    ++m_downloadFinished;
    CheckFinished();
}

void ResourceMoniter::CheckFinished() {
    // An open monitor does not finish, since work may still be added. Moving on to `Finishing`
    // keeps a later call from starting `Finish` twice.
    if (m_stage == Stage::Waiting && m_downloadFinished >= std::ssize(m_downloadings) &&
        m_loadFinished >= std::ssize(m_resources) && m_childrenFinished >= std::ssize(m_children)) {
        m_stage = Stage::Finishing;
        Runtime::Instance().StartTask(Finish());
    }
}

Engine::Task ResourceMoniter::Finish() {
    constexpr int kFramesBeforeReuse = 3;
    co_await Engine::NextFrame{};
    Base::RaiseGuarded(m_onComplete, Base::Share(this));
    // A child stops here and stays out of the pool until its root releases it.
    if (const Ptr outer = parent()) {
        ++outer->m_childrenFinished;
        outer->CheckFinished();
        co_return;
    }
    for (int frame = 0; frame < kFramesBeforeReuse; ++frame) {
        co_await Engine::NextFrame{};
    }
    Release();
}

void ResourceMoniter::Release() {
    if (m_stage == Stage::Resting) {
        return;
    }
    // Keeps this monitor alive once the lists have let go of it.
    const Ptr self = Base::Share(this);
    std::erase(All().open, self);
    std::erase(All().inUse, self);
    const std::vector<Ptr> below = std::move(m_children);
    std::for_each(below.rbegin(), below.rend(), std::mem_fn(&ResourceMoniter::Release));
    *this = ResourceMoniter();
    GenericPool<ResourceMoniter>::Release(self);
}

void ResourceMoniter::UpdateProgress() {
    const double now = Engine::Time::Real();
    if (m_updatePrevTime && now - *m_updatePrevTime < m_updateInterval) {
        return;
    }
    m_updatePrevTime = now;
    // Children go first, as the means below read their fields.
    std::ranges::for_each(m_children, &ResourceMoniter::UpdateProgress);
    progressDownloading = MeanProgress(m_downloadings, m_children, &ResourceMoniter::progressDownloading,
                                       &ResourceMoniter::downloadingCount);
    progressLoading =
        MeanProgress(m_resources, m_children, &ResourceMoniter::progressLoading, &ResourceMoniter::loadingCount);
    // Fetching at 0.6 and loading at 0.3 give 0.6; once fetching reaches 1, the result drops to
    // 0.3.
    m_progress = progressDownloading < 1.0f ? progressDownloading : std::min(progressLoading, 1.0f);
}

}  // namespace Ilvo
