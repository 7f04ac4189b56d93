#pragma once

#include "engine/graphics/compute.h"
#include "engine/graphics/renderer.h"

namespace Torvik::Experimental {

/// Fur that trails behind a moving body: while it is enabled, `mr`'s mesh gets a buffer of two 40-byte records a
/// vertex, which the fur shader fills as it draws, bound as random-write target 1. Main thread only.
class FurDynamic final : public Engine::Component {
public:
    static constexpr int kRandomWriteTarget = 1;
    static constexpr int kRecordBytes = 40;

    /// A skinned renderer, or a mesh renderer.
    Engine::Handle<Engine::Renderer> mr;
    /// While it is enabled on a renderer with a mesh.
    Engine::Handle<Engine::ComputeBuffer> buffer;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Torvik::Experimental
