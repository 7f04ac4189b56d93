#pragma once

#include "core/singletons/runtime.h"
#include "engine/loop/application.h"

namespace Ilvo {

/// Passes the frames, the application's quit and its shortage of memory on to the reuse caches.
class ResourceCacheUpdater final : public SingletonBehaviour<ResourceCacheUpdater> {
public:
    /// The application is quitting: from its quit until the updater of the next start is made.
    [[nodiscard]] static bool IsQuit() noexcept { return ms_isQuit; }

    Base::Event<> update;
    Base::Event<> lowMemory;
    Base::Event<> quit;

private:
    void OnCreate() override {
        ms_isQuit = false;
        Engine::Application::OnLowMemory() += {this, &ResourceCacheUpdater::OnLowMemory};
    }
    void OnDestroy() override { Engine::Application::OnLowMemory() -= {this, &ResourceCacheUpdater::OnLowMemory}; }
    void Update() override { update(); }
    void OnLowMemory() { lowMemory(); }

    void OnQuit() override {
        ms_isQuit = true;
        quit();
    }

    static inline bool ms_isQuit = false;
};

}  // namespace Ilvo
