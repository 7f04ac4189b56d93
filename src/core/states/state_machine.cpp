#include "core/states/state_machine.h"

namespace Framework::SM {

StateMachine::StateMachine(const Base::Value& owner) {
    // A reference to a script's table has no other holder to keep it.
    if (owner.GetKind() == Base::Value::Kind::Object && !Base::Cast<Base::Reference>(owner.GetObject())) {
        m_sharedOwner = owner.GetObject()->weak_from_this();
    } else {
        m_owner = owner;
    }
}

Base::Value StateMachine::owner() const {
    const auto shared = m_sharedOwner.lock();
    return shared ? Base::Value::Of(shared.get()) : m_owner;
}

std::string StateMachine::currStateName() const {
    return m_currState ? m_currState->Name() : "";
}

void StateMachine::AddState(std::shared_ptr<State> state) {
    const std::string name = Base::Require(state, "the state").Name();
    if (const auto replaced = FindState(name)) {
        replaced->Dispose();
    }
    m_states.insert_or_assign(name, std::move(state));
}

void StateMachine::AddNewState(std::shared_ptr<State> state, Utils::NonEngine::ITuple* instParams) {
    if (instParams) {
        instParams->Close();
    }
    if (FindState(state->Name())) {
        throw std::invalid_argument("StateMachine->AddState state already added : " + state->Name());
    }
    AddState(std::move(state));
}

void StateMachine::RemoveState(std::string_view name) {
    if (FindState(name) != m_currState) {
        m_states.erase(name);
    }
}

void StateMachine::ChangeState(std::string_view stateName, Base::Value enterParams, bool reEnterSelf,
                               const Base::Value& exitParams) {
    const std::shared_ptr<State> next = FindState(stateName);
    const std::string preStateName = currStateName();
    if (!next || (!reEnterSelf && preStateName == next->Name())) {
        return;
    }
    if (const auto previous = currState()) {
        previous->Exit(next->Name(), exitParams);
    }
    m_currState = next;
    next->Enter(enterParams, preStateName);
    next->OnEnter();
    if (auto* disposable = Base::Cast<Utils::NonEngine::IDisposable>(enterParams.GetObject())) {
        disposable->Dispose();
    }
}

void StateMachine::Update(float deltaTime) {
    if (const auto state = currState()) {
        state->Update(deltaTime);
    }
}

void StateMachine::FixedTick(FixedPoint::FP deltaTime) {
    if (const auto state = currState()) {
        state->FixedTick(deltaTime);
    }
}

void StateMachine::LateUpdate(float deltaTime) {
    if (const auto state = currState()) {
        state->LateUpdate(deltaTime);
    }
}

void StateMachine::Dispose() {
    const auto states = std::exchange(m_states, {});
    for (const auto& [name, state] : states) {
        state->Dispose();
    }
}

std::shared_ptr<State> StateMachine::FindState(std::string_view name) const {
    const auto* found = m_states.Find(name);
    return found ? *found : nullptr;
}

}  // namespace Framework::SM
