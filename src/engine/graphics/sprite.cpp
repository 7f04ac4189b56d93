/*
 * Turns a sprite's pixel rectangle into texture coordinates and into world units: 200 x 100 pixels
 * at 100 per unit with a centered pivot become 2 x 1 units starting at (-1, -0.5).
 */
#include "engine/graphics/sprite.h"

namespace Engine {

Sprite::Sprite(Handle<Texture> whole) : Sprite(whole, {0.0f, 0.0f, whole->Size().x, whole->Size().y}) {}

Rect Sprite::Uv() const {
    if (!texture) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const Vector2 size = texture->Size();
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

Rect Sprite::LocalRect() const {
    const Vector2 size = rect.Size() / pixelsPerUnit;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace Engine
