#pragma once

#include <lua.hpp>

#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "base/value.h"

/// Values on the stack of a `LuaState` or of one of its coroutines, for code that uses Lua's C interface directly.
namespace Binding {

/// A list or a map becomes a new table, a type its class table, and a destroyed object nil. An object is the same
/// userdata for as long as a script holds it.
void Push(lua_State* lua, const Base::Value& value);

/// A whole number becomes an integer, a table a `LuaTable` and a function a `LuaFunction`.
[[nodiscard]] Base::Value Read(lua_State* lua, int index);

/// A number if one holds it exactly, else as `PushInt64`.
void PushInteger(lua_State* lua, std::int64_t integer);
/// A boxed 64-bit integer, such as the literal `1LL` makes.
void PushInt64(lua_State* lua, std::int64_t integer);
/// The bits of a boxed 64-bit integer, signed or not; nothing for any other value.
[[nodiscard]] std::optional<std::int64_t> ReadInt64(lua_State* lua, int index);

/// Pushes the message of the Lua error that stands for `failure`, with the calling script's file and line.
void PushFailure(lua_State* lua, std::string_view owner, std::string_view member, const std::exception& failure);

/// The body of a function that Lua calls: gives what `body` returns, and turns its failure into a Lua error that names
/// `owner.member`.
template <class Body>
int Border(lua_State* lua, std::string_view owner, std::string_view member, Body body) {
    try {
        return body();
    } catch (const std::exception& failure) {
        PushFailure(lua, owner, member, failure);
    }
    return lua_error(lua);
}

}  // namespace Binding
