#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Base {

/// The main thread is the one that the process started on.
[[nodiscard]] bool IsMainThread() noexcept;

/// The root of everything that a `Value` or a script can refer to. An object is either an `Entity` or owned by shared
/// pointers. Interfaces need not derive from it; the classes that implement them do.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
};

/// A shared pointer to an object that already has an owner; throws `std::bad_weak_ptr` if it has none.
template <class T>
[[nodiscard]] std::shared_ptr<T> Share(T* object) {
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

/// `dynamic_cast`, with a short cut for an object of exactly that class.
template <class T>
[[nodiscard]] T* Cast(Object* object) noexcept {
    if constexpr (requires { static_cast<T*>(object); }) {
        if (object && &typeid(*object) == &typeid(T)) {
            return static_cast<T*>(object);
        }
    }
    return dynamic_cast<T*>(object);
}

/// A shared pointer that may be null. As a parameter of a registered function it lets nil in, which
/// `std::shared_ptr` does not.
template <class T>
struct Nullable : std::shared_ptr<T> {
    using std::shared_ptr<T>::shared_ptr;
    Nullable(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}
};

/// A slot of the entity table, and which of the slot's tenants is meant. No entity has generation 0.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const EntityId&) const = default;
};

/// An object with an explicit end, reached through `Handle`s. Main thread only, though handles may be copied anywhere.
class Entity : public Object {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity() override;

    [[nodiscard]] EntityId Id() const noexcept { return m_id; }
    [[nodiscard]] bool IsAlive() const noexcept { return Find(m_id) == this; }

    /// The living entity with that id, or null.
    [[nodiscard]] static Entity* Find(EntityId id) noexcept {
        const std::vector<Slot>& slots = Table().slots;
        return id.slot < slots.size() && slots[id.slot].generation == id.generation ? slots[id.slot].entity : nullptr;
    }

    /// The ids of all living entities.
    [[nodiscard]] static std::vector<EntityId> All();

protected:
    Entity();

    /// From now on every handle tests as absent. The memory may stay for as long as its owner likes.
    void Retire() noexcept;

private:
    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 1;
    };
    struct SlotTable {
        std::vector<Slot> slots;
        std::vector<std::uint32_t> vacant;
    };

    /// Never destroyed, since statics hold handles.
    static SlotTable& Table() noexcept {
        static auto& table = *new SlotTable;  // NOLINT(bugprone-unhandled-exception-at-new): at start-up
        return table;
    }

    EntityId m_id;
};

[[noreturn]] void ThrowAbsent(const std::type_info& type, bool destroyed);

/// A weak reference to an entity. Once the entity is destroyed the handle tests false and equals null, and using it
/// throws `NullError`. Two handles are equal when they were made from the same entity, so they stay good as keys.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) noexcept {}
    Handle(T* entity) noexcept : m_id(entity ? entity->Id() : EntityId{}) {}

    template <class Derived>
    requires std::derived_from<Derived, T> Handle(const Handle<Derived>& other)
    noexcept : m_id(other.Id()) {}

    /// Null when absent. The pointer is good until the end of the frame.
    [[nodiscard]] T* Get() const noexcept { return static_cast<T*>(Entity::Find(m_id)); }
    [[nodiscard]] EntityId Id() const noexcept { return m_id; }

    /// A null handle unless the entity lives and is a `U`.
    template <class U>
    [[nodiscard]] Handle<U> As() const noexcept {
        return Cast<U>(Entity::Find(m_id));
    }

    T& operator*() const {
        T* entity = Get();
        if (!entity) {
            ThrowAbsent(typeid(T), m_id != EntityId{});
        }
        return *entity;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const noexcept { return Entity::Find(m_id) != nullptr; }

    bool operator==(std::nullptr_t) const noexcept { return !*this; }
    bool operator==(const T* entity) const noexcept { return entity ? m_id == entity->Id() : !*this; }
    template <class U>
    bool operator==(const Handle<U>& other) const noexcept {
        return m_id == other.Id();
    }

private:
    EntityId m_id;
};

}  // namespace Base

template <class T>
struct std::hash<Base::Handle<T>> {
    std::size_t operator()(const Base::Handle<T>& handle) const noexcept {
        return std::uint64_t{handle.Id().generation} << 32 | handle.Id().slot;
    }
};
