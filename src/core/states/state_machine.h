#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "base/value.h"
#include "core/pools/tuple.h"
#include "fixedpoint/fp.h"

namespace Framework::SM {

class StateMachine;

/// One named state of a machine. A subclass that `StateMachine::AddState<T>` is to make has a constructor that takes
/// the machine and a `const Base::Value& instParams`, and copies what it needs out of the latter.
class State : public Base::Object {
public:
    [[nodiscard]] virtual std::string Name() const = 0;
    virtual void Dispose() = 0;

    virtual void Enter(const Base::Value& enterParams, const std::string& preStateName) = 0;
    virtual void Exit(const std::string& nextStateName, const Base::Value& exitParams) = 0;
    /// Right after `Enter`.
    virtual void OnEnter() = 0;

    virtual void Update(float deltaTime) = 0;
    virtual void FixedTick(FixedPoint::FP deltaTime) = 0;
    virtual void LateUpdate(float deltaTime) = 0;

protected:
    explicit State(StateMachine& machine) : m_machine(machine) {}

    StateMachine& m_machine;
};

/// Named states, of which at most one is current and gets the ticks. A state stays alive while one of its functions
/// runs, whatever that does to the machine; its failure reaches the caller. Main thread only.
class StateMachine final : public Base::Object {
public:
    /// An owner that is a shared object is not kept alive, since it is the one that keeps the machine. It must have its
    /// shared pointer by now.
    explicit StateMachine(const Base::Value& owner = {});

    [[nodiscard]] Base::Value owner() const;
    /// Null until the first change.
    [[nodiscard]] std::shared_ptr<State> currState() const { return m_currState; }
    [[nodiscard]] std::string currStateName() const;

    /// Disposes of any state of the same name, and takes its place.
    void AddState(std::shared_ptr<State> state);

    /// Makes a `T`, closes `instParams` and adds the state. Throws when its name is taken.
    template <std::derived_from<State> T>
    void AddState(const std::shared_ptr<Utils::NonEngine::ITuple>& instParams = nullptr) {
        AddNewState(std::make_shared<T>(*this, Base::ToValue(instParams)), instParams.get());
    }

    /// Does nothing for the current state. The state is not disposed of.
    void RemoveState(std::string_view name);

    /// Exits the current state, enters the named one, and then disposes of `enterParams` if it is a tuple. Nothing at
    /// all happens for an unknown name, or for the current state's unless `reEnterSelf`.
    void ChangeState(std::string_view stateName, Base::Value enterParams = {}, bool reEnterSelf = true,
                     const Base::Value& exitParams = {});

    void Update(float deltaTime);
    void FixedTick(FixedPoint::FP deltaTime);
    void LateUpdate(float deltaTime);

    /// Disposes of the states, oldest first, and forgets them. The machine is not to be used afterwards.
    void Dispose();

private:
    [[nodiscard]] std::shared_ptr<State> FindState(std::string_view name) const;
    void AddNewState(std::shared_ptr<State> state, Utils::NonEngine::ITuple* instParams);

    Base::OrderedMap<std::string, std::shared_ptr<State>> m_states;
    std::shared_ptr<State> m_currState;
    Base::Value m_owner;
    std::weak_ptr<Base::Object> m_sharedOwner;
};

}  // namespace Framework::SM
