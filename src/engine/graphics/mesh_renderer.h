#pragma once

#include "engine/graphics/renderer.h"

namespace Engine {

/// Draws a mesh, which it does not own, where its object is.
class MeshRenderer final : public Renderer {
public:
    [[nodiscard]] Bounds GetBounds() const override;
    void Collect(const Camera& camera, RenderQueue& queue) override;
    [[nodiscard]] Handle<Mesh> MeshToDraw(Matrix4& model, const Painter& painter) override;

    Handle<Mesh> mesh;
};

}  // namespace Engine
