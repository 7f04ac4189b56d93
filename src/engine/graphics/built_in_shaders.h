#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The text of the file in resources/shaders/ that declares that name. Both texts last as long as the process.
[[nodiscard]] std::optional<std::string_view> BuiltInShaderText(std::string_view name);
/// The GLSL that goes before every shader's own.
[[nodiscard]] std::string_view ShaderPrelude();

}  // namespace Engine
