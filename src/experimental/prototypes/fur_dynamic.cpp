#include "experimental/prototypes/fur_dynamic.h"

#include <vector>

#include "base/log.h"
#include "engine/graphics/device.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Experimental {
namespace {

/// The skinned renderer's mesh, or that of the mesh renderer on the renderer's object.
Engine::Handle<Engine::Mesh> FurMesh(const Engine::Renderer& renderer) {
    if (const auto* skinned = dynamic_cast<const Engine::SkinnedRenderer*>(&renderer)) {
        return skinned->mesh;
    }
    const auto plain = renderer.Owner()->GetComponent<Engine::MeshRenderer>();
    return plain ? plain->mesh : nullptr;
}

}  // namespace

void FurDynamic::OnEnable() {
    if (!mr) {
        return;
    }
    const Engine::Handle<Engine::Mesh> mesh = FurMesh(*mr);
    if (!mesh || mesh->VertexCount() == 0) {
        return;
    }
    buffer = Engine::Create<Engine::ComputeBuffer>(2 * mesh->VertexCount(), kRecordBytes);
    buffer->SetName("FurDynamic");
    if (Engine::Device::IsOpen()) {
        // Records that are not yet filled say so.
        buffer->SetData(std::span<const float>(std::vector<float>(static_cast<std::size_t>(buffer->Count()) * 10)));
    }
    Engine::ComputeBuffer::SetRandomWriteTarget(kRandomWriteTarget, buffer);
    // The fur shader's block "_Buffer" sits at that binding: each of the renderer's own materials reads it there.
    mr->OwnMaterials();
    Base::LogInfo("FurDynamic Enable");
}

void FurDynamic::OnDisable() {
    if (!buffer) {
        return;
    }
    // A disposed buffer left bound would be written by the next draw that declares the binding.
    if (Engine::ComputeBuffer::RandomWriteTarget(kRandomWriteTarget) == buffer) {
        Engine::ComputeBuffer::SetRandomWriteTarget(kRandomWriteTarget, nullptr);
    }
    buffer->Release();
    Engine::DestroyNow(buffer);
    buffer = nullptr;
}

}  // namespace Torvik::Experimental
