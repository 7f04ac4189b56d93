#include "resources/loading/resource.h"

#include <algorithm>

#include "base/log.h"
#include "core/logging/c_logger.h"
#include "core/pools/fast_array.h"
#include "engine/loop/time.h"
#include "engine/scene/scene.h"

namespace Ilvo {
namespace {

using ResourceList = FastArray<ResourcePtr>;

struct TickLists {
    /// Lists a handle once for each load that has not been completed.
    ResourceList loading;
    ResourceList unused;
    ResourceList unloading;
};

TickLists& Lists() {
    static auto& lists = *new TickLists;
    return lists;
}

/// From the last to the first: runs `advance`, and if that says so, takes the handle off the list and runs `leave`.
/// False if the time slice ran out. Both may load and release, and so change the list.
bool Walk(const LoadBudget& budget, ResourceList& list, auto advance, auto leave) {
    for (int i = list.Length() - 1; i >= 0; i = std::min(i, list.Length()) - 1) {
        if (budget.busy()) {
            return false;
        }
        const ResourcePtr resource = list[i];
        Base::Guarded([&] {
            if (advance(*resource)) {
                list.RemoveSwapBackAt(i);
                leave(*resource);
            }
        });
    }
    return true;
}

}  // namespace

void LoadBudget::BeginTick() {
    ms_realtimeSinceUpdateStartup = Engine::Time::Real();
}

bool LoadBudget::busy() const {
    return ms_enableUpdateTimeSlice && Engine::Time::Real() - ms_realtimeSinceUpdateStartup >= ms_maxUpdateTimeSlice;
}

void Resource::TickFrame(const LoadBudget& budget) {
    // A handle that was loaded and released during a tick can be unloaded before its turn on a list has come.
    const auto isSettled = [](const Resource& resource) { return resource.isDone() || resource.isUnloaded(); };
    const auto advanceLoad = [&](Resource& resource) {
        resource._OnUpdateLoading();
        return isSettled(resource);
    };
    const auto unloadIfUnused = [](Resource& resource) {
        if (resource.unused() && !resource.isUnloaded()) {
            resource._OnUnload();
        }
    };
    const auto advanceUnload = [](Resource& resource) {
        resource._OnUpdateUnloading();
        return resource.isUnloaded();
    };
    if (Walk(budget, Lists().loading, advanceLoad, std::mem_fn(&Resource::_OnComplete)) &&
        Walk(budget, Lists().unused, isSettled, unloadIfUnused)) {
        Walk(budget, Lists().unloading, advanceUnload, std::mem_fn(&Resource::_OnUnloaded));
    }
}

void Resource::_ReleaseAll() {
    // Out of the lists first: a handle's destructor may let go of others.
    const TickLists leaving = std::exchange(Lists(), TickLists());
}

Engine::Handle<Engine::Scene> Resource::scene() const {
    throw Base::CastError(fmt::format("The resource {} is not a scene", name));
}

void Resource::_Load(bool async) {
    if (!isUnloaded() && unused()) {
        Lists().unused.RemoveSwapBack(Base::Share(this));
    }
    ++count;
    TickLoading();
    if (isUnloaded() || status == EResourceState::FailedToLoad) {
        BeginLoad(async);
    } else if (!isDone() && !async) {
        _OnLoadImmediate();
    }
}

void Resource::Release() {
    if (unused()) {
        Framework::Log::CLogger::LogError(fmt::format("Release {} {} count<0.", name, path()));
    } else if (--count == 0) {
        Lists().unused.Add(Base::Share(this));
        _OnUnused();
    }
}

void Resource::Forget() {
    if (unused() && !isUnloaded()) {
        Lists().unused.RemoveSwapBack(Base::Share(this));
        _OnUnload();
    }
}

void Resource::BeginLoad(bool async) {
    status = EResourceState::Loading;
    error.clear();
    if (async) {
        _OnLoadAsync();
    } else {
        _OnLoad();
    }
}

void Resource::TickLoading() {
    Lists().loading.Add(Base::Share(this));
}

void Resource::TickUnloading() {
    Lists().unloading.Add(Base::Share(this));
}

void Resource::_Finish(std::string errorCode) {
    error = std::move(errorCode);
    status = hasError() ? EResourceState::FailedToLoad : EResourceState::SuccessToLoad;
}

void Resource::_OnComplete() {
    // Callbacks that are added meanwhile are for the next completion.
    const Base::Event<const ResourcePtr&> due = m_onCompleted;
    m_onCompleted.Clear();
    Base::RaiseGuarded(due, Base::Share(this));
}

}  // namespace Ilvo
