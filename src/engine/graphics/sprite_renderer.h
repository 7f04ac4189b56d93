#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Engine {

/// Draws a sprite in its object's XY plane, with the pivot at the origin. It starts with the default sprite material.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();

    [[nodiscard]] Bounds GetBounds() const override;
    void Collect(const Camera& camera, RenderQueue& queue) override;

    Handle<Sprite> sprite;
    Color color = kWhite;
    bool flipX = false;
    bool flipY = false;

private:
    /// Takes the unit quad to the sprite's place in the world.
    [[nodiscard]] Matrix4 Placement() const;

    PropertySet m_values;
};

}  // namespace Engine
