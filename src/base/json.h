#pragma once

#include <boost/json/value.hpp>
#include <string>
#include <string_view>

#include "base/json_fwd.h"
#include "base/text.h"

/// Boost.JSON is slow to compile: include this file from sources only. Headers make do with "base/json_fwd.h".
namespace Base {

enum class JsonSyntax {
    Strict,
    HandWritten,  ///< Also comments and trailing commas.
};

/// Objects keep their keys in order, and a byte-order mark is skipped. Throws a `FormatError` that gives `source`, the
/// line and the column, also for a text nested deeper than `kMaxJsonDepth`. The document's memory comes from `storage`.
[[nodiscard]] Json ParseJson(std::string_view text, std::string_view source = "JSON",
                             JsonSyntax syntax = JsonSyntax::Strict, boost::json::storage_ptr storage = {});
inline constexpr int kMaxJsonDepth = 200;

/// No white space, floats in their shortest form, and null for those that are not finite.
[[nodiscard]] std::string WriteJson(const Json& json);
/// The same, with every character outside printable ASCII escaped, in upper-case digits.
[[nodiscard]] std::string WriteAsciiJson(const Json& json);

}  // namespace Base
