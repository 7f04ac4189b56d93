#pragma once

#include <lua.hpp>

#include "base/type_info.h"

/// Registered types inside Lua: a table for each class, and userdata for objects and small values. Members are looked
/// up in the registry when a script first names them, so binding costs next to nothing and later additions are seen.
/// Private to this module.
namespace Binding {

/// The value inside one of our userdata; null for anything else.
[[nodiscard]] Base::Value* Unbox(lua_State* lua, int index) noexcept;
/// A new userdata for a small value or a living object.
void PushBox(lua_State* lua, const Base::Value& value);

/// The type that a class table stands for; null for any other table.
[[nodiscard]] const Base::TypeInfo* TypeOfClassTable(lua_State* lua, int index);
void PushClassTable(lua_State* lua, const Base::TypeInfo& type);
/// Makes the class table reachable from the globals by the type's dotted name.
void PublishClass(lua_State* lua, const Base::TypeInfo& type);

}  // namespace Binding
