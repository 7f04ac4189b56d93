#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A text that may be null. The SDKs tell null from the empty text, so it travels unchanged from a script to Java.
using Text = std::optional<std::string>;

/// How a text appears in a log line: null prints as nothing.
[[nodiscard]] inline std::string_view OrEmpty(const Text& text) noexcept {
    return text ? std::string_view(*text) : std::string_view();
}

}  // namespace Platform
