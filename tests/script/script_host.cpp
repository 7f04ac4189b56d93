/*
 * Registers the types that scripts may use, shuts the application down at the end, and gives tests
 * ways to supply scripts and assets. Registration happens in the constructor, before a derived
 * class starts the host, because starting it binds the registered types to Lua.
 */
#include "script/script_host.h"

#include "base/files.h"
#include "binding/binding_types.h"
#include "core/core_types.h"
#include "engine/assets/packer.h"
#include "engine/engine_types.h"
#include "engine/host/desktop_host.h"
#include "engine/loop/application.h"
#include "fixedpoint/fixedpoint_types.h"
#include "resources/manager/resource_manager.h"
#include "script/loader/host_script_loader.h"
#include "script/script_hooks.h"
#include "script/script_types.h"
#include "support/temp_folder.h"

namespace Testing {

ScriptHost::ScriptHost() {
    Base::TypeRegistry& types = Base::Types();
    Engine::RegisterEngineTypes(types);
    FixedPoint::RegisterFixedPointTypes(types);
    Binding::RegisterBindingTypes(types);
    Framework::RegisterCoreTypes(types);
    RegisterScriptTypes(types);
    // A static local, so the handler is added once per process however many hosts the tests
    // construct.
    [[maybe_unused]] static const bool bound = (
        Torvik::Lua::ScriptHooks::Get().bindLua += [](Binding::LuaState& state) { state.BindTypes(); }, true);
}

ScriptHost::~ScriptHost() {
    Engine::Application::Shutdown();
}

void ScriptHost::Write(std::string_view file, std::string_view source) const {
    Base::WriteBytes(Base::JoinPath(Ilvo::HostScriptLoader::kStandaloneRoot(), file), source);
}

void ScriptHost::Install(const std::map<std::string, std::string>& files) {
    const TempFolder source;
    for (const auto& [path, content] : files) {
        source.Write(path, content);
    }
    const Engine::PackResult packed = Engine::Pack(source.Path(), device.folders.data);
    // The persistent folder is carried over. The folders must be replaced before the resource
    // manager starts, since it reads the manifest of the packed application.
    device.folders = Engine::FoldersOfApp(packed.appFolder, device.folders.persistent);
    Ilvo::ResourceManager::Instance().InitInEditorMode();
}

std::string ScriptHost::ErrorOf(std::string_view script) {
    // Only script errors become text; other exceptions pass through and fail the test.
    try {
        Run(script);
        return "";
    } catch (const Base::ScriptError& error) {
        return error.what();
    }
}

}  // namespace Testing
