#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"

namespace Engine::Ui {

/// A character, and what the tags around it say.
struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
};

/// With `markup`, reads `<b>`, `<i>`, `<size=20>` and `<color=#rrggbb>` or `<color=red>`, each up to its closing tag or
/// the end. Whatever else looks like a tag is text.
[[nodiscard]] std::vector<Letter> ToLetters(std::string_view text, bool markup);

/// The text up to its first `count` letters. Tags left open need no closing.
[[nodiscard]] std::string_view FirstLetters(std::string_view text, std::size_t count, bool markup);

}  // namespace Engine::Ui
