/*
 * Finds the shaders among the embedded files by the name that each one's text declares, not by its
 * path. The first call of either function parses them all into one shared table; later calls only
 * read it.
 */
#include "engine/graphics/built_in_shaders.h"

#include <map>
#include <string>

#include "engine/assets/embedded_files.h"
#include "engine/graphics/shader_source.h"

namespace Engine {
namespace {

struct BuiltInShaders {
    BuiltInShaders() {
        for (const auto& [path, text] : EmbeddedFiles()) {
            if (path.ends_with(".shader")) {
                // Where two files declare the same name, emplace keeps the first.
                byName.emplace(ShaderSource::Parse(text).name, text);
            } else if (path == "shaders/prelude.glsl") {
                prelude = text;
            }
        }
    }

    std::map<std::string, std::string_view, std::less<>> byName;
    std::string_view prelude;
};

const BuiltInShaders& TheShaders() {
    static const auto& shaders = *new BuiltInShaders;
    return shaders;
}

}  // namespace

std::optional<std::string_view> BuiltInShaderText(std::string_view name) {
    const auto found = TheShaders().byName.find(name);
    return found != TheShaders().byName.end() ? std::optional(found->second) : std::nullopt;
}

std::string_view ShaderPrelude() {
    return TheShaders().prelude;
}

}  // namespace Engine
