#include "engine/graphics/instanced_draw.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"

namespace Engine {
namespace {

/// One draw that waits for the cameras of its frame. Entries that have been drawn are taken again, with their memory.
struct Pending {
    bool waiting = false;
    DrawCall call;
    std::vector<Matrix4> models;
    int layer = 0;
    /// Whether the draw is for one camera alone: then it is drawn for no other, even once that camera is gone.
    bool forOneCamera = false;
    Handle<Camera> camera;
    CommandList commands;
};

std::vector<std::unique_ptr<Pending>>& Draws() {
    static auto& draws = *new std::vector<std::unique_ptr<Pending>>;
    return draws;
}

void Enqueue(Camera& camera, RenderQueue& queue) {
    for (const auto& draw : Draws()) {
        const bool forCamera = !draw->forOneCamera || draw->camera == Handle<Camera>(&camera);
        if (draw->waiting && forCamera && camera.SeesLayer(draw->layer) && draw->call.mesh && draw->call.material) {
            queue.Add({.queue = draw->call.material->EffectiveQueue()}, draw->commands);
        }
    }
}

Pending& FreeEntry() {
    for (const auto& draw : Draws()) {
        if (!draw->waiting) {
            return *draw;
        }
    }
    auto& draw = *Draws().emplace_back(std::make_unique<Pending>());
    draw.commands.name = "Instanced draw";
    draw.commands.Add([&draw](Painter& painter) { painter.DrawInstanced(draw.call, draw.models); });
    return draw;
}

/// Once the cameras have drawn, and when the application shuts down: a draw asked for outside a frame is not left to
/// the next run's cameras.
void Forget() {
    for (const auto& draw : Draws()) {
        draw->waiting = false;
        draw->call = {};
        draw->camera = nullptr;
    }
}

}  // namespace

void DrawMeshInstanced(Handle<Mesh> mesh, int subMesh, Handle<Material> material, std::span<const Matrix4> models,
                       int layer, Handle<Camera> camera) {
    if (models.size() > static_cast<std::size_t>(kMaxInstances)) {
        throw std::length_error(
            fmt::format("an instanced draw takes at most {} instances, not {}", kMaxInstances, models.size()));
    }
    [[maybe_unused]] static const bool installed =
        (Camera::OnCollect() += &Enqueue, OnPhase(Phase::BeginGui) += &Forget, Application::OnShutDown() += &Forget,
         true);
    Pending& draw = FreeEntry();
    draw.waiting = true;
    draw.call = {.mesh = mesh, .material = material, .subMesh = subMesh};
    draw.models.assign(models.begin(), models.end());
    draw.layer = layer;
    draw.forOneCamera = bool(camera);
    draw.camera = camera;
}

}  // namespace Engine
