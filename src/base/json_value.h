#pragma once

#include <string>
#include <string_view>

#include "base/convert.h"
#include "base/json_fwd.h"

namespace Base {

/// Arrays become lists and objects maps with text keys, in order.
[[nodiscard]] Value JsonToValue(const Json& json);
/// Lists and maps, a script's tables (an array if the keys are 1 to n), and the stored fields of small values and
/// shared objects. Throws `CastError` for anything else, and for a value that contains itself.
[[nodiscard]] Json ValueToJson(const Value& value);

/// A file written by hand, which may have comments and trailing commas. Throws a `FormatError` that names `source`.
[[nodiscard]] Value ParseDocument(std::string_view text, std::string_view source);

/// The entry of a map, or nil if it has none. Throws `CastError` if `map` is not one.
[[nodiscard]] Value Member(const Value& map, std::string_view key);
/// The entry as a `T`, or `fallback` if there is none. Throws a `CastError` that names the key.
template <class T>
[[nodiscard]] T MemberOr(const Value& map, std::string_view key, T fallback) {
    const Value value = Member(map, key);
    try {
        return value.IsNil() ? fallback : T(FromValue<T>(value));
    } catch (const CastError& failure) {
        throw CastError(std::string(key) + ": " + failure.what());
    }
}
/// Throws a `CastError` that names the first key of `map` that is not `known`.
void CheckKeys(const Value& map, std::initializer_list<std::string_view> known);

}  // namespace Base
