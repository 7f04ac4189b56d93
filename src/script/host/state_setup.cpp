/*
 * Equips a Lua state for scripts by opening native modules and putting a searcher into
 * `package.loaders`. A `require` then reaches Loader, which turns the module name into a file name
 * and has PushModule read and compile it. SetLoaderEnv leaves a table in the registry, and
 * PushModule gives that table to the chunks it compiles afterwards.
 */
#include "script/host/state_setup.h"

#include "base/files.h"
#include "base/text.h"
#include "binding/modules/native_modules.h"
#include "binding/script_file_loader.h"
#include "binding/stack.h"

namespace Torvik::Lua {
namespace {

void Open(Binding::LuaState& state, std::initializer_list<std::string_view> nativeModules) {
    state.Protect([&](lua_State* lua) {
        for (const std::string_view module : nativeModules) {
            Binding::OpenNativeModule(lua, module);
        }
    });
}

/// Under a key of the registry, the environment belongs to its state and needs no reference to be released.
constexpr const char* kEnvironmentKey = "torvik.loaderEnv";

/// Pushes the module's chunk, or else the text that `require` adds to its error.
void PushModule(lua_State* lua, const std::string& file) {
    // Asked for on each load, so a replaced file loader takes effect without installing the
    // searcher again.
    Binding::ScriptFileLoader& files = Binding::ScriptFileLoader::Current();
    const std::optional<std::string> bytes = files.ReadFile(file);
    if (!bytes) {
        Binding::Push(lua, files.NotFoundMessage(file));
        return;
    }
    const std::string_view chunk = Base::StripBom(*bytes);
    // The leading "@" tells Lua that the chunk name is a file name, so messages read like
    // "a/b/c:12:" and do not quote the source.
    if (luaL_loadbuffer(lua, chunk.data(), chunk.size(), ("@" + file).c_str()) != LUA_OK) {
        throw Base::ScriptError(lua_tostring(lua, -1));
    }
    lua_getfield(lua, LUA_REGISTRYINDEX, kEnvironmentKey);
    // Both branches take the fetched value off the stack, so the chunk is on top when Loader
    // returns its one result. Without a table the chunk keeps the state's own globals.
    if (lua_istable(lua, -1)) {
        lua_setfenv(lua, -2);
    } else {
        lua_pop(lua, 1);
    }
}

int Loader(lua_State* lua) {
    // Checked before any C++ object exists here, as a Lua error may leave by longjmp and skip
    // destructors.
    const char* module = luaL_checkstring(lua, 1);
    return Binding::Border(lua, "LuaScriptMgr", "Loader", [&] {
        PushModule(lua, Base::ReplaceAll(module, ".", "/"));
        return 1;
    });
}

int SetLoaderEnv(lua_State* lua) {
    // A missing argument becomes nil, so calling with nothing also removes the environment. Values
    // of other types are ignored and the current one stays.
    lua_settop(lua, 1);
    if (lua_istable(lua, 1) || lua_isnil(lua, 1)) {
        lua_setfield(lua, LUA_REGISTRYINDEX, kEnvironmentKey);
    }
    return 0;
}

}  // namespace

void OpenNativeModules(Binding::LuaState& state) {
    Open(state, {"pb", "lpeg", "bit", "socket.core", "libluabitwise", "libluabpack", "liblualongnumber"});
}

void OpenCJson(Binding::LuaState& state) {
    Open(state, {"cjson", "cjson.safe"});
}

void InitLoader(Binding::LuaState& state) {
    state.Protect([](lua_State* lua) {
        constexpr int kPlace = 2;
        lua_getglobal(lua, "package");
        lua_getfield(lua, -1, "loaders");
        luaL_checktype(lua, -1, LUA_TTABLE);
        // Moves entries up from the last one, so none is overwritten before it is copied. With the
        // usual four, 4 goes to 5, 3 to 4 and 2 to 3; Loader then takes place 2, and the preload
        // searcher stays at 1.
        for (int place = static_cast<int>(lua_objlen(lua, -1)); place >= kPlace; --place) {
            lua_rawgeti(lua, -1, place);
            lua_rawseti(lua, -2, place + 1);
        }
        lua_pushcfunction(lua, &Loader);
        lua_rawseti(lua, -2, kPlace);
    });
}

void RegisterInternalFunction(Binding::LuaState& state) {
    // The empty last entry is the end mark that luaL_register looks for.
    static constexpr luaL_Reg kFunctions[] = {{"SetLoaderEnv", &SetLoaderEnv}, {}};
    state.Protect([](lua_State* lua) { luaL_register(lua, "LuaInternalFunction", kFunctions); });
}

}  // namespace Torvik::Lua
