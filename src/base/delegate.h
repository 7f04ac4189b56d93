#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/errors.h"
#include "base/object.h"

namespace Base {

template <class Signature>
class Delegate;

/// A callback that can be compared, and so unsubscribed. Two delegates are equal when they name the same method of the
/// same object, the same free function or the same script function; a lambda equals only copies of its delegate.
///
/// A delegate expires with its target. Calling it then does nothing, or throws if there is a result to give.
/// Making one allocates; copying and calling do not. A call survives the delegate being reassigned under it.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    /// What a delegate calls.
    struct Target {
        virtual ~Target() = default;
        virtual Result Call(Args... args) = 0;
        [[nodiscard]] virtual bool Equals(const Target& other) const { return this == &other; }
        [[nodiscard]] virtual bool Expired() const { return false; }
    };

    Delegate() = default;
    Delegate(std::nullptr_t) noexcept {}
    explicit Delegate(std::shared_ptr<Target> target) noexcept : m_target(std::move(target)) {}

    template <class Function, class = std::enable_if_t<!std::is_same_v<Function, Delegate> &&
                                                       std::is_invocable_r_v<Result, Function&, Args...>>>
    Delegate(Function function) {
        if constexpr (std::is_pointer_v<Function> || std::is_same_v<Function, std::function<Result(Args...)>>) {
            if (!function) {
                return;
            }
        }
        m_target.reset(static_cast<Target*>(new FunctionTarget<Function>(std::move(function))));
    }

    /// Does not keep `object` alive. An entity, or an object that shared pointers already own, is watched and makes the
    /// delegate expire; anything else (an object still in its constructor too) must outlive the delegate's last call.
    template <class T, class Method>
    Delegate(T* object, Method method) : m_target(static_cast<Target*>(new MethodTarget<Method>(object, method))) {}

    /// Keeps `object` alive.
    template <class T, class Method>
    Delegate(std::shared_ptr<T> object, Method method) {
        auto* target = new MethodTarget<Method>(object.get(), method);
        m_target.reset(static_cast<Target*>(target));
        target->kept = std::move(object);
    }

    /// Throws `NullError` when empty.
    Result operator()(Args... args) const {
        const std::shared_ptr<Target> target = m_target;
        return Require(target, "the callback").Call(std::forward<Args>(args)...);
    }

    /// False when empty or expired.
    explicit operator bool() const { return m_target && !m_target->Expired(); }

    bool operator==(const Delegate& other) const {
        return m_target == other.m_target || (m_target && other.m_target && m_target->Equals(*other.m_target));
    }

    /// Null when empty. Calling through it is cheaper, for a caller that keeps the delegate unchanged meanwhile.
    [[nodiscard]] Target* GetTarget() const noexcept { return m_target.get(); }

private:
    template <class Function>
    struct FunctionTarget final : Target {
        explicit FunctionTarget(Function callable) : function(std::move(callable)) {}

        Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }

        bool Equals(const Target& other) const override {
            if constexpr (std::is_pointer_v<Function>) {
                const auto* same = dynamic_cast<const FunctionTarget*>(&other);
                return same && same->function == function;
            }
            return this == &other;
        }

        Function function;
    };

    template <class Method>
    struct MethodTarget;

    template <class Class, class Signature>
    struct MethodTarget<Signature Class::*> final : Target {
        using Method = Signature Class::*;

        template <class T>
        MethodTarget(T* target, Method member) : object(&Require(target, "the callback's target")), method(member) {
            if constexpr (std::is_base_of_v<Entity, T>) {
                entity = target->Id();
            } else if constexpr (std::is_base_of_v<Object, T>) {
                owner = target->weak_from_this();
                shared = !owner.expired();
            }
        }

        Result Call(Args... args) override {
            const std::shared_ptr<const void> pinned = shared ? owner.lock() : nullptr;
            if (shared ? pinned != nullptr : !Expired()) {
                return static_cast<Result>((object->*method)(std::forward<Args>(args)...));
            }
            if constexpr (!std::is_void_v<Result>) {
                throw NullError("the callback's target has been destroyed");
            }
        }

        bool Equals(const Target& other) const override {
            const auto* same = dynamic_cast<const MethodTarget*>(&other);
            return same && same->object == object && same->method == method && same->entity == entity;
        }

        bool Expired() const override {
            return shared ? owner.expired() : entity != EntityId{} && !Entity::Find(entity);
        }

        Class* object;
        Method method;
        EntityId entity;
        bool shared = false;
        std::weak_ptr<const void> owner;
        std::shared_ptr<const void> kept;
    };

    std::shared_ptr<Target> m_target;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

}  // namespace Base
