#include "binding/binding_types.h"

#include "binding/lua_state.h"
#include "binding/script_driver.h"
#include "binding/script_file_loader.h"

namespace Binding {

void RegisterBindingTypes(Base::TypeRegistry& types) {
    types.Describe("Binding", "The Lua binding: states, the frame events and the script file loader.");
    types.Describe("Torvik", "The client core's own classes, under its name.");
    types.Describe("Base", "What every other type stands on: objects, callbacks and events.");
    // Declared for their names, which errors use.
    types.Class<LuaTable>("Binding.LuaTable").Doc("A Lua table that C++ holds.");
    types.Class<LuaFunction>("Binding.LuaFunction").Doc("A Lua function that C++ holds.");

    types.Class<FrameEvents>("Binding.FrameEvents")
        .Doc("What scripts subscribe to for work in every frame: the global `Frame`.")
        .Event("onUpdate", &FrameEvents::onUpdate)
        .Event("onLateUpdate", &FrameEvents::onLateUpdate)
        .Event("onFixedUpdate", &FrameEvents::onFixedUpdate);
    types.Class<ScriptDriver, Engine::Component>("Binding.ScriptDriver")
        .Doc("The component that raises the frame events of a Lua state.");

    types.Class<LuaState>("Binding.LuaState")
        .Doc("One Lua state: runs files and binds the registered types.")
        .ReadOnly("bytesInUse", &LuaState::BytesInUse)
        .Method("AddSearchRoot", &LuaState::AddSearchRoot)
        .Method("BindTypes", &LuaState::BindTypes)
        .Method("DoFile", &LuaState::DoFile);

    types.Class<ScriptFileLoader>("Binding.ScriptFileLoader")
        .Doc("Turns a script's name into its bytes, through search roots.")
        .StaticProperty("current", &ScriptFileLoader::Current)
        .ReadOnly("searchRoots", &ScriptFileLoader::SearchRoots)
        .Method("AddSearchRoot", &ScriptFileLoader::AddSearchRoot)
        .Method("FindFile", &ScriptFileLoader::FindFile)
        .Method("ReadFile", &ScriptFileLoader::ReadFile)
        .Method("Dispose", &ScriptFileLoader::Dispose);
}

}  // namespace Binding
