#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

/// Scene components that try the massive shadows out. Main thread only.
namespace Torvik::Experimental::Harnesses {

/// Starts the massive shadows, without alpha clipping, when it is created, and ends them when it is destroyed. Every
/// hundredth frame it drops a casting copy of `casterTemplate` somewhere on the ground within 20 units of the origin,
/// at whole units and turned by whole degrees; past 70 copies, the oldest 30 go.
class MShadowTest final : public Engine::Component {
public:
    static constexpr std::int64_t kEveryFrames = 100;
    static constexpr std::size_t kMostCopies = 70;
    static constexpr std::size_t kCopiesDropped = 30;

    Engine::Handle<Engine::SceneObject> casterTemplate;

    /// Oldest first.
    [[nodiscard]] const std::deque<Engine::Handle<Engine::SceneObject>>& Copies() const noexcept { return m_copies; }

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    std::deque<Engine::Handle<Engine::SceneObject>> m_copies;
};

/// Starts the massive-shadow lightmapper when it is created, and ends it when it is destroyed.
class MShadowLightmapperTest final : public Engine::Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Torvik::Experimental::Harnesses
