#include "binding/binding_types.h"

#include "binding/lua_state.h"
#include "binding/script_driver.h"
#include "binding/script_file_loader.h"

namespace Binding {

void RegisterBindingTypes(Base::TypeRegistry& types) {
    // Declared for their names, which errors use.
    types.Class<LuaTable>("Binding.LuaTable");
    types.Class<LuaFunction>("Binding.LuaFunction");

    types.Class<FrameEvents>("Binding.FrameEvents")
        .Event("onUpdate", &FrameEvents::onUpdate)
        .Event("onLateUpdate", &FrameEvents::onLateUpdate)
        .Event("onFixedUpdate", &FrameEvents::onFixedUpdate);
    types.Class<ScriptDriver, Engine::Component>("Binding.ScriptDriver");

    types.Class<LuaState>("Binding.LuaState")
        .ReadOnly("bytesInUse", &LuaState::BytesInUse)
        .Method("AddSearchRoot", &LuaState::AddSearchRoot)
        .Method("BindTypes", &LuaState::BindTypes)
        .Method("DoFile", &LuaState::DoFile);

    types.Class<ScriptFileLoader>("Binding.ScriptFileLoader")
        .StaticProperty("current", &ScriptFileLoader::Current)
        .ReadOnly("searchRoots", &ScriptFileLoader::SearchRoots)
        .Method("AddSearchRoot", &ScriptFileLoader::AddSearchRoot)
        .Method("FindFile", &ScriptFileLoader::FindFile)
        .Method("ReadFile", &ScriptFileLoader::ReadFile)
        .Method("Dispose", &ScriptFileLoader::Dispose);
}

}  // namespace Binding
