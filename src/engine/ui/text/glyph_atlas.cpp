#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

namespace Engine::Ui {
namespace {

constexpr int kLargestSide = 4096;
/// Blank pixels on each side of a glyph, so that filtering neither cuts it off nor reaches its neighbours.
constexpr int kMargin = 1;
constexpr int kShelfStep = 4;
/// The block of ink at the origin.
constexpr int kSolidSide = 4;

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static auto& atlas = *new GlyphAtlas;
    return atlas;
}

void GlyphAtlas::Use(const std::function<void()>& build) {
    if (!m_texture) {
        Reset(m_side);
    }
    m_overflowed = false;
    build();
    // Emptying drops the sizes that are no longer shown. Only if that is not enough does it grow.
    for (int side = m_side; m_overflowed && side <= kLargestSide; side *= 2) {
        Reset(side);
        build();
    }
}

void GlyphAtlas::Reset(int side) {
    // The old one stays for this frame: canvases that are already merged still draw from it.
    Destroy(std::exchange(m_texture, Create<Texture>(side, side, PixelFormat::Alpha8)));
    m_side = side;
    m_glyphs.clear();
    m_overflowed = false;
    ++m_generation;

    m_shelves = {{0, kSolidSide, kSolidSide}};
    m_texture->Write(0, 0, kSolidSide, kSolidSide, std::vector<std::uint8_t>(kSolidSide * kSolidSide, 255));
}

std::optional<glm::ivec2> GlyphAtlas::Allot(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        m_shelves, [&](const Shelf& each) { return each.height == height && each.used + size.x <= m_side; });
    if (shelf == m_shelves.end()) {
        const int top = m_shelves.back().y + m_shelves.back().height;
        if (top + height > m_side || size.x > m_side) {
            return std::nullopt;
        }
        shelf = m_shelves.insert(shelf, {top, height, 0});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

GlyphAtlas::Glyph GlyphAtlas::Find(Font& font, const GlyphLook& look) {
    if (!m_texture) {
        Reset(m_side);
    }
    const std::pair key(font.InstanceId(), look);
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) {
        return known->second;
    }
    const GlyphBitmap bitmap = font.Rasterize(look);
    if (bitmap.coverage.empty()) {
        return m_glyphs[key];
    }
    const std::optional<glm::ivec2> place = Allot(bitmap.size + 2 * kMargin);
    if (!place) {
        m_overflowed = true;
        return {};
    }
    m_texture->Write(place->x + kMargin, place->y + kMargin, bitmap.size.x, bitmap.size.y, bitmap.coverage);

    const Vector2 offset = bitmap.offset - kMargin;
    const Vector2 size = bitmap.size + 2 * kMargin;
    const Vector4 uv = Vector4(*place, size) / static_cast<float>(m_side);
    return m_glyphs[key] = {{offset.x, offset.y, size.x, size.y}, {uv.x, uv.y, uv.z, uv.w}};
}

Rect GlyphAtlas::SolidUv() const {
    const float middle = kSolidSide / 2.0f / static_cast<float>(m_side);
    return {middle, middle, 0.0f, 0.0f};
}

}  // namespace Engine::Ui
