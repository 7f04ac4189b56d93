/*
 * Keeps the 32 layer names in one static array, indexed by layer, which `SetName` writes and
 * `Find` searches from the lowest layer up.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

namespace Engine::Layers {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names{"Default"};
    return names;
}

}  // namespace

void SetName(int layer, std::string name) {
    if (layer < 0 || layer >= std::ssize(Names())) {
        throw std::out_of_range(fmt::format("there is no layer {}", layer));
    }
    Names()[layer] = std::move(name);
}

std::optional<int> Find(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    // Unnamed layers hold empty strings, so an empty name would otherwise find one of those.
    if (name.empty() || found == Names().end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - Names().begin());
}

}  // namespace Engine::Layers
