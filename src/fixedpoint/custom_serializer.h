#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace FixedPoint {

/// A value that writes itself as text and reads itself back. `Serialize` may answer with its argument when the value
/// is empty. A concept rather than a base class, so that the values stay plain bytes.
template <class T>
concept ICustomSerializer = requires(T value, std::string_view text) {
    { value.Serialize(text) } -> std::same_as<std::string>;
    value.Deserialize(text);
};

}  // namespace FixedPoint
