/*
 * Builds the mesh of an image as one quad, nine slices or a partial fill, and names the texture to
 * go with it. `BuildMesh` picks the sprite through `ShownSprite`, settles the rectangle, then
 * hands over to a helper for the mode. The helpers work in fractions from 0 to 1, so that one
 * fraction cuts the rectangle and the texture area alike.
 */
#include "engine/ui/widgets/image.h"

#include <cmath>

namespace Engine::Ui {
namespace {

constexpr Rect kUnitSquare{0.0f, 0.0f, 1.0f, 1.0f};

/// `part` is in fractions of `whole`.
Rect PartOf(Rect whole, Rect part) {
    return {whole.x + part.x * whole.width, whole.y + part.y * whole.height, part.width * whole.width,
            part.height * whole.height};
}

// The smaller of the two scales wins: a 50 by 50 shape in a 200 by 100 rectangle is scaled by 2,
// not 4, and leaves 50 free on the left and right. Neither side of `shape` may be zero, as both
// are divisors.
Rect FitInside(Rect rect, Vector2 shape) {
    const Vector2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    const Vector2 corner = rect.Center() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

/// The four edges of three slices, in fractions of `length`. Borders that do not fit shrink.
std::array<float, 4> SliceEdges(float length, float before, float after) {
    // Length 100 with borders 10 and 20 gives 0, 0.1, 0.8, 1. Length 20 is less than the 30
    // needed, so 30 is the divisor and both inner edges land on 1/3, leaving no middle. The tiny
    // minimum prevents a division by zero.
    const float whole = std::max({length, before + after, 1e-6f});
    return {0.0f, before / whole, 1.0f - after / whole, 1.0f};
}

void AddSliced(MeshData& mesh, Rect rect, const Sprite& sprite, Color color) {
    const auto cells = [&](Vector2 size) {
        return [xs = SliceEdges(size.x, sprite.border.x, sprite.border.z),
                ys = SliceEdges(size.y, sprite.border.y, sprite.border.w)](int x, int y) {
            return Rect{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
        };
    };
    // The same border is measured against two sizes. A border of 8 is 0.08 of a rectangle 100 wide
    // but 0.25 of a sprite 32 wide, which is what keeps the corners from stretching.
    const auto shown = cells(rect.Size());
    const auto source = cells(sprite.rect.Size());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (const Rect cell = shown(x, y); cell.width > 0.0f && cell.height > 0.0f) {
                mesh.AddQuad(PartOf(rect, cell), PartOf(sprite.Uv(), source(x, y)), color);
            }
        }
    }
}

/// A fan from the centre, an eighth of a turn at a time, so that no triangle goes round a corner.
void AddSector(MeshData& mesh, Rect rect, Rect uv, Color color, float fill, bool clockwise) {
    const auto add = [&](Vector2 at) {
        mesh.positions.emplace_back(rect.Min() + rect.Size() * at, 0.0f);
        mesh.uvs[0].push_back(uv.Min() + uv.Size() * at);
        mesh.colors.push_back(color);
    };
    const auto onEdge = [&](float turns) {
        const Vector2 way(std::sin(turns * 2.0f * kPi) * (clockwise ? 1.0f : -1.0f), std::cos(turns * 2.0f * kPi));
        // Dividing by the longer component pushes the direction out to the square's edge: no turn
        // gives (0.5, 1), and an eighth clockwise gives the corner (1, 1).
        return 0.5f + way / (2.0f * std::max(std::abs(way.x), std::abs(way.y)));
    };
    add(Vector2(0.5f));
    add(onEdge(0.0f));
    mesh.subMeshes.resize(1);
    // A fill of 0.3 is 2.4 eighths, so three triangles are added, ending at 0.125, 0.25 and 0.3 of
    // a turn. A fill of 0 adds none.
    for (std::uint32_t eighth = 0; static_cast<float>(eighth) < fill * 8.0f; ++eighth) {
        add(onEdge(std::min(static_cast<float>(eighth + 1) / 8.0f, fill)));
        mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {0, eighth + 1, eighth + 2});
    }
}

void AddFilled(MeshData& mesh, Rect rect, Rect uv, Color color, float fill, FillDirection direction) {
    using enum FillDirection;
    if (direction == Clockwise || direction == Anticlockwise) {
        AddSector(mesh, rect, uv, color, fill, direction == Clockwise);
        return;
    }
    // Left and Down grow from the far end: a fill of 0.25 starts at 0.75. The texture is cut by
    // the same part, so the sprite is uncovered, not squeezed.
    const float start = direction == Right || direction == Up ? 0.0f : 1.0f - fill;
    const bool across = direction == Right || direction == Left;
    const Rect part = across ? Rect{start, 0.0f, fill, 1.0f} : Rect{0.0f, start, 1.0f, fill};
    mesh.AddQuad(PartOf(rect, part), PartOf(uv, part), color);
}

}  // namespace

void Image::SizeToSprite() {
    if (m_sprite) {
        // Uses the image's own sprite, so a state sprite does not affect the size.
        GetRect()->SetSize(m_sprite->rect.Size());
    }
}

void Image::BuildMesh(MeshData& mesh, Rect rect, float /*density*/) {
    const Handle<Sprite> sprite = ShownSprite();
    if (sprite && m_mode == ImageMode::Sliced) {
        AddSliced(mesh, rect, *sprite, GetColor());
        return;
    }
    // The size checks guard the divisions in `FitInside`.
    if (sprite && m_keepsAspect && sprite->rect.width > 0.0f && sprite->rect.height > 0.0f) {
        rect = FitInside(rect, sprite->rect.Size());
    }
    const Rect uv = sprite ? sprite->Uv() : kUnitSquare;
    if (m_mode == ImageMode::Filled) {
        AddFilled(mesh, rect, uv, GetColor(), m_fill, m_fillDirection);
    } else {
        mesh.AddQuad(rect, uv, GetColor());
    }
}

Handle<Texture> Image::MainTexture() const {
    // Must choose the sprite as `BuildMesh` does, or the texture coordinates would belong to
    // another texture.
    const Handle<Sprite> sprite = ShownSprite();
    return sprite ? sprite->texture : nullptr;
}

}  // namespace Engine::Ui
