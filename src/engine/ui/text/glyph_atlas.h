#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/graphics/texture.h"
#include "engine/ui/text/font.h"

namespace Engine::Ui {

/// The one texture that holds the glyphs of every font, each drawn for the size at which it reaches the screen.
class GlyphAtlas {
public:
    struct Glyph {
        /// In pixels from the pen; empty when there is nothing to draw.
        Rect box;
        Rect uv;
    };

    [[nodiscard]] static GlyphAtlas& Instance();

    /// Runs `build`, which makes meshes with `Find`. If the atlas fills up meanwhile, it is emptied, or else made
    /// larger, and `build` runs again.
    void Use(const std::function<void()>& build);
    /// Changes whenever the atlas is emptied. What was found before that is no longer there.
    [[nodiscard]] unsigned Generation() const noexcept { return m_generation; }

    /// Draws the glyph if it is new. Empty if there is no room.
    [[nodiscard]] Glyph Find(Font& font, const GlyphLook& look);
    /// Texture coordinates that are all ink, for a caret.
    [[nodiscard]] Rect SolidUv() const;
    [[nodiscard]] Handle<Texture> GetTexture() const { return m_texture; }

private:
    /// A row for glyphs of about one height, filled from the left.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    void Reset(int side);
    [[nodiscard]] std::optional<glm::ivec2> Allot(glm::ivec2 size);

    Handle<Texture> m_texture;
    int m_side = 1024;
    std::vector<Shelf> m_shelves;
    /// By the font's instance id.
    std::map<std::pair<int, GlyphLook>, Glyph> m_glyphs;
    unsigned m_generation = 0;
    bool m_overflowed = false;
};

}  // namespace Engine::Ui
