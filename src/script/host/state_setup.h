#pragma once

#include "binding/lua_state.h"

/// The steps by which any host makes a new state ready for a game's scripts.
namespace Torvik::Lua {

/// Opens the native modules that scripts may `require`, but for JSON and "mime.core".
void OpenNativeModules(Binding::LuaState& state);
/// Opens "cjson" and "cjson.safe".
void OpenCJson(Binding::LuaState& state);

/// Makes `require` ask the current file loader, right after the preload table: the module "a.b.c" is the file "a/b/c".
void InitLoader(Binding::LuaState& state);

/// Adds `LuaInternalFunction.SetLoaderEnv(table)`. The modules that the module loader loads from then on have that
/// table as their globals, until it is called with nil. Files that are run by name are not affected.
void RegisterInternalFunction(Binding::LuaState& state);

}  // namespace Torvik::Lua
