#pragma once

#include "engine/graphics/texture.h"

namespace Engine {

/// A rectangle of a texture, which it does not own.
class Sprite final : public EngineObject {
public:
    Sprite() = default;
    /// All of the texture.
    explicit Sprite(Handle<Texture> whole);
    Sprite(Handle<Texture> source, Rect part) : texture(source), rect(part) {}

    /// `rect` in texture coordinates; the unit square without a texture.
    [[nodiscard]] Rect Uv() const;
    /// `rect` in world units, around the pivot.
    [[nodiscard]] Rect LocalRect() const;

    Handle<Texture> texture;
    /// In pixels.
    Rect rect;
    /// From (0, 0), the bottom-left corner of `rect`, to (1, 1).
    Vector2 pivot{0.5f};
    /// The left, bottom, right and top margins, in pixels, that slicing does not stretch.
    Vector4 border{0.0f};
    float pixelsPerUnit = 100.0f;
};

}  // namespace Engine
