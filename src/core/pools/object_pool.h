#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/delegate.h"

namespace Ilvo {

/// Reuses objects, the last released first. It neither clears nor checks what it is given: an element comes back as its
/// last user left it, unless a callback resets it. Main thread only.
template <class T>
class ObjectPool {
    struct Store;

public:
    using Callback = Base::Action<T&>;

    /// Releases its element when it is disposed of or goes out of scope, whichever is first.
    class PooledObject {
    public:
        PooledObject(PooledObject&&) noexcept = default;
        ~PooledObject() { Dispose(); }

        [[nodiscard]] const std::shared_ptr<T>& value() const noexcept { return m_value; }
        T& operator*() const { return Base::Require(m_value, "the pooled object"); }
        T* operator->() const { return &**this; }

        void Dispose() {
            if (m_value) {
                m_store->Release(std::move(m_value));
            }
        }

    private:
        friend ObjectPool;

        PooledObject(std::shared_ptr<T> value, std::shared_ptr<Store> store)
            : m_value(std::move(value)), m_store(std::move(store)) {}

        std::shared_ptr<T> m_value;
        std::shared_ptr<Store> m_store;
    };

    explicit ObjectPool(Callback actionOnGet = {}, Callback actionOnRelease = {})
        : m_store(std::make_shared<Store>(std::move(actionOnGet), std::move(actionOnRelease))) {}

    /// How many elements the pool has made.
    [[nodiscard]] int countAll() const noexcept { return m_store->made; }
    [[nodiscard]] int countInactive() const noexcept { return static_cast<int>(m_store->parked.size()); }
    [[nodiscard]] int countActive() const noexcept { return countAll() - countInactive(); }

    [[nodiscard]] std::shared_ptr<T> Get() { return m_store->Get(); }
    [[nodiscard]] PooledObject Get(std::shared_ptr<T>& value) { return {value = Get(), m_store}; }
    [[nodiscard]] PooledObject GetDisposable() { return {Get(), m_store}; }

    /// Once for each `Get`. Throws for null.
    void Release(std::shared_ptr<T> element) { m_store->Release(std::move(element)); }

private:
    /// Shared with the `PooledObject`s, which may outlive the pool.
    struct Store {
        std::shared_ptr<T> Get() {
            if (parked.empty()) {
                parked.push_back(std::make_shared<T>());
                ++made;
            }
            std::shared_ptr<T> element = std::move(parked.back());
            parked.pop_back();
            if (onGet) {
                onGet(*element);
            }
            return element;
        }

        void Release(std::shared_ptr<T> element) {
            T& released = Base::Require(element, "the released element");
            if (onRelease) {
                onRelease(released);
            }
            parked.push_back(std::move(element));
        }

        Callback onGet;
        Callback onRelease;
        std::vector<std::shared_ptr<T>> parked;
        int made = 0;
    };

    std::shared_ptr<Store> m_store;
};

/// The process's pool of `T`.
template <class T>
class GenericPool {
public:
    using Pool = ObjectPool<T>;

    /// Starts afresh with these callbacks; the elements parked so far are dropped.
    static Pool& Init(typename Pool::Callback actionOnGet, typename Pool::Callback actionOnRelease) {
        return s_Pool() = Pool(std::move(actionOnGet), std::move(actionOnRelease));
    }

    /// Never destroyed, since the destructors of other statics release to it.
    [[nodiscard]] static Pool& s_Pool() {
        static auto& pool = *new Pool;
        return pool;
    }

    [[nodiscard]] static std::shared_ptr<T> Get() { return s_Pool().Get(); }
    [[nodiscard]] static auto Get(std::shared_ptr<T>& value) { return s_Pool().Get(value); }
    [[nodiscard]] static auto GetDisposable() { return s_Pool().GetDisposable(); }
    static void Release(std::shared_ptr<T> toRelease) { s_Pool().Release(std::move(toRelease)); }
};

template <class T>
using ListPool = GenericPool<std::vector<T>>;
template <class T>
using HashSetPool = GenericPool<std::unordered_set<T>>;
template <class Key, class Value>
using DictionaryPool = GenericPool<std::unordered_map<Key, Value>>;

}  // namespace Ilvo
