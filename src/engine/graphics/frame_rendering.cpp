/*
 * Draws one frame by clearing to black, rendering each running camera and then raising the overlay
 * event.
 */
#include "engine/graphics/frame_rendering.h"

#include "base/log.h"
#include "engine/graphics/camera.h"

namespace Engine {

void RenderFrame() {
    Painter().Clear(kBlack);
    for (const Handle<Camera> camera : Camera::All()) {
        if (camera && camera->IsRunning()) {
            Base::Guarded([&] { camera->Render(); });
        }
    }
    // No colour is given, so the cameras' picture stays beneath the overlay.
    Painter().Clear(std::nullopt);
    Base::RaiseGuarded(OnOverlay());
}

Base::Event<>& OnOverlay() {
    static auto& event = *new Base::Event<>;
    return event;
}

void DrawOverlay(const CommandList& commands) {
    commands.Play(Painter());
}

}  // namespace Engine
