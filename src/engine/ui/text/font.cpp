/*
 * Measures and draws the glyphs of one font file through FreeType. Ascent, descent, advances and
 * kerning are in ems and hold for any size, while rasterizing sets a pixel size on the face and
 * copies the finished glyph out of it. Advances and bitmaps of characters that the face lacks come
 * from the default font.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdlib>

#include "base/files.h"
#include "base/text.h"

namespace Engine::Ui {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
/// Leans a glyph by about 12 degrees; the numbers are in 65536ths.
constexpr FT_Matrix kSlant{0x10000, 0x3600, 0, 0x10000};

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        // If this throws, the static stays uninitialized and the next call tries again.
        if (FT_Init_FreeType(&opened) != 0) {
            throw std::runtime_error("FreeType could not start");
        }
        return opened;
    }();
    return library;
}

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64.0f);
}

float ToEms(FT_Face face, FT_Long units) {
    return static_cast<float>(units) / face->units_per_EM;
}

}  // namespace

Font::Font(std::string bytes) : m_bytes(std::move(bytes)) {
    const auto* data = reinterpret_cast<const FT_Byte*>(m_bytes.data());
    // FreeType reads from these bytes without copying them, so `m_bytes` must stay unchanged for
    // as long as the face lives.
    if (FT_New_Memory_Face(Library(), data, static_cast<FT_Long>(m_bytes.size()), 0, &m_face) != 0) {
        throw Base::FormatError("not a font file");
    }
    if (!FT_IS_SCALABLE(m_face) || m_face->units_per_EM == 0) {
        // The destructor does not run for a constructor that throws.
        FT_Done_Face(m_face);
        throw Base::FormatError("not a scalable font");
    }
    SetName(m_face->family_name ? m_face->family_name : "Font");
}

Font::~Font() {
    FT_Done_Face(m_face);
}

Handle<Font> Font::Default() {
    static Handle<Font> font;
    if (!font) {
        const char* chosen = std::getenv("TORVIK_FONT");
        if (!chosen && !Base::FileExists(kSystemFont)) {
            throw Base::FileError("there is no font: install fonts-wqy-microhei, or name a font file in TORVIK_FONT");
        }
        font = Create<Font>(Base::ReadBytes(chosen ? chosen : kSystemFont));
    }
    return font;
}

float Font::Ascent() const {
    return ToEms(m_face, m_face->ascender);
}

float Font::Descent() const {
    // FreeType gives depths below the baseline as negative: -512 units of 2048 become 0.25.
    return ToEms(m_face, -m_face->descender);
}

Font& Font::Supplier(char32_t code) {
    // Index 0 is the missing glyph. The default font is the last resort, even if it lacks the
    // character too.
    return FT_Get_Char_Index(m_face, code) != 0 ? *this : *Default();
}

float Font::Advance(char32_t code) {
    const auto [known, isNew] = m_advances.try_emplace(code);
    if (isNew) {
        const FT_Face face = Supplier(code).m_face;
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &units);
        // Divided by the units of the face that supplied the glyph, which may differ from this
        // one's.
        known->second = ToEms(face, units);
    }
    return known->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    FT_Vector units{};
    if (FT_HAS_KERNING(m_face)) {
        FT_Get_Kerning(m_face, FT_Get_Char_Index(m_face, left), FT_Get_Char_Index(m_face, right), FT_KERNING_UNSCALED,
                       &units);
    }
    return ToEms(m_face, units.x);
}

GlyphBitmap Font::Rasterize(const GlyphLook& look) {
    // Light hinting puts horizontal strokes on the pixel grid and leaves the widths alone.
    const FT_Face face = Supplier(look.code).m_face;
    // At 72 dots per inch a point is a pixel, so the size is the em in pixels.
    if (FT_Set_Char_Size(face, 0, ToFixed(look.size), 72, 72) != 0 ||
        FT_Load_Char(face, look.code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_GlyphSlot slot = face->glyph;
    if (look.bold) {
        const float widening = look.size * kBoldWidening;
        // Whole pixels upwards keep the hinted strokes on the grid: a widening of 2 adds 2 across
        // and 1 up.
        FT_Outline_EmboldenXY(&slot->outline, ToFixed(widening), ToFixed(std::floor(widening * 0.75f)));
    }
    if (look.italic) {
        FT_Outline_Transform(&slot->outline, &kSlant);
    }
    FT_Outline_Translate(&slot->outline, ToFixed(look.shift), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }

    GlyphBitmap bitmap;
    bitmap.size = {slot->bitmap.width, slot->bitmap.rows};
    // From the baseline to the bottom edge: a top of 10 with 13 rows gives -3.
    bitmap.offset = {slot->bitmap_left, slot->bitmap_top - bitmap.size.y};
    // FreeType's rows start at the top here, and the coverage starts at the bottom. A row may be
    // padded, so only its width is copied.
    for (int row = bitmap.size.y - 1; row >= 0; --row) {
        const std::uint8_t* first = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.size.x);
    }
    return bitmap;
}

}  // namespace Engine::Ui
