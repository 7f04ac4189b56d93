#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "base/value.h"
#include "engine/graphics/box_collider.h"
#include "engine/maths/maths.h"

namespace Framework::Noti {
class INotification;
}

namespace Gameplay {

/// What scripts hand to a state as it is entered: boxed values, any of which may be missing.
using StateArguments = Base::Value::List;

/// Reads of state arguments that accept a script's number of any kind, as scripts do not say which one they mean.
namespace StateArgument {
/// The item as an integer: integers as they are, floats rounded to the nearest (ties to even). Nothing for an item
/// that is missing, nil, not a number, or out of the range of 32 bits.
[[nodiscard]] std::optional<int> Integer(const StateArguments& arguments, std::size_t index);
[[nodiscard]] inline int Integer(const StateArguments& arguments, std::size_t index, int fallback) {
    return Integer(arguments, index).value_or(fallback);
}
/// A boolean as it is, and a number as whether it is not 0. Nothing for anything else.
[[nodiscard]] std::optional<bool> Flag(const StateArguments& arguments, std::size_t index);
/// The item, or nil for one that is missing.
[[nodiscard]] const Base::Value& At(const StateArguments& arguments, std::size_t index);
}  // namespace StateArgument

/// Whether a touch at a point of the screen counts for a screen that may only listen within a collider: a ray from
/// the main camera through the point, at most `maxDistance` long, must meet the collider. Without a collider every
/// touch counts; without a main camera none does.
[[nodiscard]] bool TouchHitsCollider(const Engine::Handle<Engine::BoxCollider>& collider, Engine::Vector2 screenPoint,
                                     float maxDistance = 20.0f);

/// One state of a screen controller (the die, the card lottery, the tower). Its controller makes one of each type
/// when it is made, and keeps them for its life; `controller` is that owner.
template <class Controller>
class ScreenState {
public:
    explicit ScreenState(Controller& controller) : m_controller(&controller) {}
    virtual ~ScreenState() = default;
    ScreenState(const ScreenState&) = delete;
    ScreenState& operator=(const ScreenState&) = delete;

    [[nodiscard]] Controller& controller() const noexcept { return *m_controller; }

    [[nodiscard]] virtual int type() const = 0;
    /// `previous` is 0 for the first state.
    virtual void OnEnter(int /*previous*/, const StateArguments& /*objs*/) {}
    virtual void OnExit(int /*next*/) {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    // Only the states of a touch screen hear these.
    virtual void OnTouchDown(Framework::Noti::INotification& /*noti*/) {}
    virtual void OnTouchUp(Framework::Noti::INotification& /*noti*/) {}
    virtual void OnTouchMove(Framework::Noti::INotification& /*noti*/) {}

private:
    Controller* m_controller;
};

/// The states of one controller, by type, and the one that runs. Main thread only.
///
/// States may change state from inside their callbacks: the entered state is current before its `OnEnter`, so a
/// change made there exits it in turn.
template <class State>
class ScreenStateMachine {
public:
    /// `owner` names the controller in the log, for example "DiceController".
    explicit ScreenStateMachine(std::string_view owner) : m_owner(owner) {}

    /// Keyed by its type, which it must not share with another.
    void Add(std::unique_ptr<State> state) {
        const int type = state->type();
        m_states.emplace(type, std::move(state));
    }

    /// Exits the current state and enters that of `type`, even when it is the current one. A type that has no state
    /// is logged and changes nothing: the current state goes on.
    void ChangeState(int type, const StateArguments& objs) {
        const auto found = m_states.find(type);
        if (found == m_states.end()) {
            Base::LogError("{}.ChangeState: there is no state of type {}", m_owner, type);
            return;
        }
        int previous = 0;
        if (m_current) {
            previous = m_current->type();
            m_current->OnExit(type);
        }
        m_current = found->second.get();
        m_current->OnEnter(previous, objs);
    }

    /// Null before the first change.
    [[nodiscard]] State* Current() const noexcept { return m_current; }
    /// 0 before the first change.
    [[nodiscard]] int CurrentType() const { return m_current ? m_current->type() : 0; }
    /// Null for a type that has no state.
    [[nodiscard]] State* Find(int type) const {
        const auto found = m_states.find(type);
        return found == m_states.end() ? nullptr : found->second.get();
    }

    void Update(float deltaTime) {
        if (m_current) {
            m_current->OnUpdate(deltaTime);
        }
    }

private:
    std::string_view m_owner;
    std::map<int, std::unique_ptr<State>> m_states;
    State* m_current = nullptr;
};

}  // namespace Gameplay
