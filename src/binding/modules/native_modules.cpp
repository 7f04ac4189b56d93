/*
 * Makes the natively linked Lua modules available to a state, either by running an open function
 * at once or by leaving it in `package.preload`. Both ways find the module's entry in one table
 * and hand it to a step that runs under `lua_cpcall`, so that a Lua error in the step reaches the
 * caller as a C++ exception.
 */
#include "binding/modules/native_modules.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "binding/modules/module_support.h"

// The packages' headers do not declare all of these.
extern "C" {
int luaopen_cjson(lua_State*);
int luaopen_cjson_safe(lua_State*);
int luaopen_lpeg(lua_State*);
int luaopen_mime_core(lua_State*);
int luaopen_socket_core(lua_State*);
}

namespace Binding {
namespace {

constexpr luaL_Reg kModules[] = {
    {"pb", &Modules::OpenProtocolBuffers},
    {"lpeg", &luaopen_lpeg},
    {"bit", &luaopen_bit},
    {"socket.core", &luaopen_socket_core},
    {"mime.core", &luaopen_mime_core},
    {"libluabitwise", &Modules::OpenBitwise},
    {"libluabpack", &Modules::OpenPack},
    {"liblualongnumber", &Modules::OpenLongNumber},
    {"cjson", &luaopen_cjson},
    {"cjson.safe", &luaopen_cjson_safe},
};

const luaL_Reg& FindModule(std::string_view name) {
    for (const luaL_Reg& module : kModules) {
        if (module.name == name) {
            return module;
        }
    }
    throw std::invalid_argument(fmt::format("there is no native Lua module \"{}\"", name));
}

int Open(lua_State* lua) {
    const auto& module = *static_cast<const luaL_Reg*>(lua_touserdata(lua, 1));
    // `require` looks in this table first, so it finds the module stored here without opening it
    // again.
    lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushcfunction(lua, module.func);
    // The open function gets the module's name, as it would from `require`.
    lua_pushstring(lua, module.name);
    lua_call(lua, 1, 1);
    lua_setfield(lua, -2, module.name);
    return 0;
}

int Preload(lua_State* lua) {
    const auto& module = *static_cast<const luaL_Reg*>(lua_touserdata(lua, 1));
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "preload");
    lua_pushcfunction(lua, module.func);
    lua_setfield(lua, -2, module.name);
    return 0;
}

void RunProtected(lua_State* lua, lua_CFunction step, std::string_view name) {
    // The lookup comes before the protected call, so its `std::invalid_argument` does not pass
    // through Lua. The cast only fits the `void*` parameter: both steps just read the entry, which
    // is static and so outlives the call.
    if (lua_cpcall(lua, step, const_cast<luaL_Reg*>(&FindModule(name))) != 0) {
        // Copied before the pop, after which Lua may collect the message.
        const std::string reason = lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "unknown error";
        lua_pop(lua, 1);
        throw Base::ScriptError(fmt::format("cannot open the Lua module \"{}\": {}", name, reason));
    }
}

}  // namespace

void OpenNativeModule(lua_State* lua, std::string_view name) {
    RunProtected(lua, &Open, name);
}

void PreloadNativeModule(lua_State* lua, std::string_view name) {
    RunProtected(lua, &Preload, name);
}

}  // namespace Binding
