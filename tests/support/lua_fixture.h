#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <set>

#include "binding/binding_types.h"
#include "binding/lua_state.h"
#include "binding/script_driver.h"
#include "engine/engine_types.h"
#include "engine/scene/scene_object.h"

namespace Testing {

using Declaration = void (*)(Base::TypeRegistry&);

/// Declares a module's types once in a process, as the game does: a second declaration would overload every method.
inline void DeclareOnce(Declaration declare) {
    static std::set<Declaration> declared;
    if (!declared.contains(declare)) {
        declare(Base::Types());
        declared.insert(declare);
    }
}

/// A started and driven Lua state that sees the engine's types and those of the given modules.
/// Header-only, so that only the tests that use it link the binding layer.
class Lua {
public:
    explicit Lua(std::initializer_list<Declaration> modules = {}) {
        DeclareOnce(&Engine::RegisterEngineTypes);
        DeclareOnce(&Binding::RegisterBindingTypes);
        for (const Declaration declare : modules) {
            DeclareOnce(declare);
        }
        state->BindTypes();
        state->Start();
        const auto driver = Engine::Create<Engine::SceneObject>("ScriptDriver", Engine::Scene::Persistent());
        driver->AddComponent<Binding::ScriptDriver>()->Drive(*state);
    }

    /// The script's first result. A Lua error, such as a failed `assert`, is thrown and so fails the test.
    template <class Result = void>
    Result Run(std::string_view script) {
        return state->Load(script, "test")->Call<Result>();
    }

    /// The message of the error that the script raises; empty if it raises none.
    std::string ErrorOf(std::string_view script) {
        try {
            Run(script);
            return "";
        } catch (const Base::ScriptError& error) {
            return error.what();
        }
    }

    template <class T>
    void Set(std::string_view global, const T& content) {
        state->Globals()->Set(global, Base::ToValue(content));
    }

    const std::shared_ptr<Binding::LuaState> state = std::make_shared<Binding::LuaState>();
};

}  // namespace Testing
