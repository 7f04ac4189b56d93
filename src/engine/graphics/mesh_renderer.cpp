/*
 * Gives out its mesh together with the object's local-to-world matrix, read anew on each call, so
 * a moved object needs no update here; without a mesh, the bounds are a default box under that
 * matrix.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/scene/transform.h"

namespace Engine {

Bounds MeshRenderer::GetBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(GetTransform()->LocalToWorld());
}

void MeshRenderer::Collect(const Camera& /*camera*/, RenderQueue& queue) {
    Enqueue(queue, mesh, GetTransform()->LocalToWorld());
}

Handle<Mesh> MeshRenderer::MeshToDraw(Matrix4& model, const Painter& /*painter*/) {
    model = GetTransform()->LocalToWorld();
    return mesh;
}

}  // namespace Engine
