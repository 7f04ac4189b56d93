#pragma once

#include <string_view>
#include <vector>

namespace Engine {

struct EmbeddedFile {
    std::string_view path;
    std::string_view bytes;
};

/// The files of resources/. The build writes the definition (cmake/embed.cmake).
[[nodiscard]] std::vector<EmbeddedFile> EmbeddedFiles();

}  // namespace Engine
