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
    /// 0 outside links; inside one, its place in the text's list of links, counted from 1.
    int link = 0;
};

/// With `markup`, reads `<b>`, `<i>`, `<size=20>`, `<color=#rrggbb>` or `<color=red>`, and `<link=ID>` or
/// `<link="ID">`, each up to its closing tag or the end. Whatever else looks like a tag is text. The ids of the links,
/// in the order in which they open, go to `links`; a link inside another ends the outer one's letters.
[[nodiscard]] std::vector<Letter> ToLetters(std::string_view text, bool markup,
                                            std::vector<std::string>* links = nullptr);

/// The text up to its first `count` letters. Tags left open need no closing.
[[nodiscard]] std::string_view FirstLetters(std::string_view text, std::size_t count, bool markup);

}  // namespace Engine::Ui
