#pragma once

#include <string_view>

/// Marks for registered members: `.Field("speed", &Unit::speed).Mark(DataSerializeAttribute)`. A mark's arguments are
/// its content, as a list when there are several.

/// `CXmlHelper` copies the member to and from the attribute of its name.
inline constexpr std::string_view DataSerializeAttribute = "DataSerializeAttribute";

// The rest are for editors; the client reads none of them.
inline constexpr std::string_view NonDataSerializeAttribute = "NonDataSerializeAttribute";
/// paramIndex.
inline constexpr std::string_view DataPoolParamsAttribute = "DataPoolParamsAttribute";
inline constexpr std::string_view DataPoolDStructAttribute = "DataPoolDStructAttribute";
/// isEqual, memberName, memberValues.
inline constexpr std::string_view FieldDependencyAttribute = "FieldDependencyAttribute";
/// label.
inline constexpr std::string_view DrawSplitLineAttribute = "DrawSplitLineAttribute";
/// acceptType, rootDir, hasExtension.
inline constexpr std::string_view AcceptDragPathAttribute = "AcceptDragPathAttribute";
