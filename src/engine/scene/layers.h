#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The names that a game gives to the layers of its objects. At first there is only "Default", for layer 0.
namespace Engine::Layers {

/// Throws unless `layer` is from 0 to 31.
void SetName(int layer, std::string name);
/// The lowest layer of that name.
[[nodiscard]] std::optional<int> Find(std::string_view name);

}  // namespace Engine::Layers
