#pragma once

#include <memory>

#include "binding/lua_reference.h"
#include "core/states/state_machine.h"

namespace Framework::SM {

/// A state written in Lua: a table with a text "Name" and any of a state's functions, which are called as its methods.
class ScriptState final : public State {
public:
    /// Throws when the table has no name.
    ScriptState(StateMachine& machine, std::shared_ptr<Binding::LuaTable> table)
        : State(machine), m_table(std::move(table)), m_name(Base::Require(m_table, "the table").Get("Name").AsText()) {}

    [[nodiscard]] const std::shared_ptr<Binding::LuaTable>& Table() const noexcept { return m_table; }

    [[nodiscard]] std::string Name() const override { return m_name; }
    void Dispose() override { Call("Dispose"); }
    void Enter(const Base::Value& enterParams, const std::string& preStateName) override {
        Call("Enter", enterParams, preStateName);
    }
    void Exit(const std::string& nextStateName, const Base::Value& exitParams) override {
        Call("Exit", nextStateName, exitParams);
    }
    void OnEnter() override { Call("OnEnter"); }
    void Update(float deltaTime) override { Call("Update", deltaTime); }
    void FixedTick(FixedPoint::FP deltaTime) override { Call("FixedTick", deltaTime); }
    void LateUpdate(float deltaTime) override { Call("LateUpdate", deltaTime); }

private:
    /// The machine may outlive the script's state.
    template <class... Args>
    void Call(std::string_view name, const Args&... args) const {
        if (const auto method = m_table->Expired() ? nullptr : m_table->FindFunction(name)) {
            method->Call(m_table, args...);
        }
    }

    std::shared_ptr<Binding::LuaTable> m_table;
    std::string m_name;
};

}  // namespace Framework::SM
