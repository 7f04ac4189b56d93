#pragma once

#include <functional>
#include <string_view>

#include "base/type_info.h"
#include "engine/scene/engine_object.h"

namespace Engine {

/// Finds the object of that class that a text in a file stands for.
using ReferenceResolver = std::function<Handle<EngineObject>(std::string_view reference, const Base::TypeInfo& type)>;

/// The class that the key "class" of a map names. Throws `CastError` unless there is one and it is a `base`.
[[nodiscard]] const Base::TypeInfo& ClassOf(const Base::Value& map, const Base::TypeInfo& base);

/// Sets the fields that a map from a file names, in its order, "class" aside. References are followed wherever they
/// stand: in lists, maps, records and inner objects too. Throws `CastError`.
void ReadFields(Base::Value target, const Base::Value& fields, const ReferenceResolver& resolve);

}  // namespace Engine
