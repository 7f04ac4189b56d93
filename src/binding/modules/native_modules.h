#pragma once

#include <string_view>

struct lua_State;

/// The Lua modules that are linked into the program: "pb", "lpeg", "bit", "socket.core", "mime.core",
/// "libluabitwise", "libluabpack", "liblualongnumber", "cjson" and "cjson.safe". See docs/lua-modules.md.
/// Ours need the state of a `LuaState`. Each function here throws `std::invalid_argument` for any other name.
namespace Binding {

/// Opens the module now, for `require` to find. Leaves the stack as it was; throws `Base::ScriptError` on failure.
void OpenNativeModule(lua_State* lua, std::string_view name);

/// Leaves the module for the first `require` to open.
void PreloadNativeModule(lua_State* lua, std::string_view name);

}  // namespace Binding
