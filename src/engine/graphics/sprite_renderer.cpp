/*
 * Draws a sprite as the shared unit quad, stretched and moved by a matrix, with the texture, its
 * part and the color passed as values of this renderer, so the shared material stays unchanged.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/scene/transform.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() {
    SetSharedMaterial(Material::Default(Shaders::kSprite));
}

Bounds SpriteRenderer::GetBounds() const {
    return Mesh::Quad()->GetBounds().Transformed(Placement());
}

void SpriteRenderer::Collect(const Camera& /*camera*/, RenderQueue& queue) {
    static const PropertyId kTiling = MainTextureId().Tiling();
    if (!sprite || !SharedMaterial()) {
        return;
    }
    const Rect uv = sprite->Uv();
    const Material& material = *SharedMaterial();
    m_values.SetTexture(MainTextureId(), sprite->texture);
    m_values.SetVector(kTiling, {uv.Size(), uv.Min()});
    m_values.SetColor(MainColorId(), material.GetColor(MainColorId()) * color);
    Enqueue(queue, Mesh::Quad(), Placement(), &m_values);
}

Matrix4 SpriteRenderer::Placement() const {
    const Rect rect = sprite ? sprite->LocalRect() : Rect{};
    // Flipping both center and size mirrors about the pivot: a sprite from 0 to 2 has its center
    // moved to -1 and covers -2 to 0.
    const Vector2 flip(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
    return GetTransform()->LocalToWorld() *
           Compose({rect.Center() * flip, 0.0f}, kIdentityRotation, {rect.Size() * flip, 1.0f});
}

}  // namespace Engine
