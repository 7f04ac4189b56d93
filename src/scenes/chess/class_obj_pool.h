#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "base/object.h"

namespace Torvik::Experimental::Chess {

class ClassObjPoolBase;

/// A plain object that a `ClassObjPool` hands out and takes back, so that short-lived things (fog revealers) cost no
/// allocation once the pool is warm. Held by shared pointers: scripts may keep one after it went back to its pool, and
/// then see it as its next user leaves it. Main thread only.
class PooledClassObject : public Base::Object {
public:
    PooledClassObject() = default;
    PooledClassObject(const PooledClassObject&) = delete;
    PooledClassObject& operator=(const PooledClassObject&) = delete;

    /// Put in order for a new user, inside `ClassObjPool<T>::Get`.
    virtual void OnInit() = 0;
    /// Tidied before it goes back to its pool.
    virtual void OnRelease() = 0;
    /// Called when its pool is disposed of, instead of being handed out again.
    virtual void Dispose() {}

    /// `OnRelease`, then back to the pool that handed it out. Once for each `Get`: a second release queues it twice.
    void Release();

    /// Set by the constructor; nothing reads it.
    bool bChkReset = true;
    /// The pool that handed it out last; null for an object that no pool made.
    ClassObjPoolBase* holder = nullptr;
    /// The request number while in use, 0 while pooled.
    std::uint32_t usingSeq = 0;
};

/// What every pool has, so that all of them can be disposed of at once.
class ClassObjPoolBase {
public:
    ClassObjPoolBase() = default;
    ClassObjPoolBase(const ClassObjPoolBase&) = delete;
    ClassObjPoolBase& operator=(const ClassObjPoolBase&) = delete;
    virtual ~ClassObjPoolBase() = default;

    virtual void Release(PooledClassObject& obj) = 0;
    /// Hands every queued object its `Dispose` and forgets it.
    virtual void OnDispose() = 0;

    static void AddInstance(ClassObjPoolBase& pool);
    /// `OnDispose` on every pool made so far, in the order they were made; then forgets the pools. A pool used again
    /// afterwards registers itself again.
    static void Dispose();

    /// Every pool made and not disposed of yet.
    [[nodiscard]] static std::vector<ClassObjPoolBase*>& instanceList();
};

/// The one pool of `T`s, made on first use. It reuses the oldest queued object first.
template <class T>
class ClassObjPool final : public ClassObjPoolBase {
public:
    /// Takes the oldest queued object, or makes one; numbers it, and calls its `OnInit`.
    [[nodiscard]] static std::shared_ptr<T> Get() {
        ClassObjPool& self = instance();
        if (!self.m_registered) {
            AddInstance(self);
            self.m_registered = true;
        }
        std::shared_ptr<T> obj;
        if (self.pool.empty()) {
            obj = std::make_shared<T>();
        } else {
            obj = std::move(self.pool.front());
            self.pool.pop_front();
        }
        obj->usingSeq = ++self.reqSeq;
        obj->holder = &self;
        obj->OnInit();
        return obj;
    }

    [[nodiscard]] static ClassObjPool& instance() {
        static ClassObjPool pool;
        return pool;
    }

    /// Queues the object, which must be a `T` that this pool handed out. Double releases are not detected.
    void Release(PooledClassObject& obj) override {
        obj.usingSeq = 0;
        pool.push_back(std::static_pointer_cast<T>(obj.shared_from_this()));
    }

    void OnDispose() override {
        std::deque<std::shared_ptr<T>> disposed;
        disposed.swap(pool);
        m_registered = false;
        for (const std::shared_ptr<T>& obj : disposed) {
            obj->Dispose();
        }
    }

    /// How many requests the pool has answered; wraps after four billion.
    std::uint32_t reqSeq = 0;
    std::deque<std::shared_ptr<T>> pool;

private:
    ClassObjPool() = default;

    bool m_registered = false;
};

}  // namespace Torvik::Experimental::Chess
