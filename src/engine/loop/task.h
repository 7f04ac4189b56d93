#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/convert.h"
#include "engine/scene/engine_object.h"

namespace Engine {

// What a task can await. It can also await another task, and any pointer or handle to something with `IsDone()`.

struct NextFrame {};
/// After drawing, in this frame if that is still to come.
struct EndOfFrame {};
/// Of scaled time. Like `RealSeconds`, at least until the next frame.
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
/// Asks at once, and then once a frame.
struct Until {
    explicit Until(std::function<bool()> condition) : isDone(std::move(condition)) {}
    std::function<bool()> isDone;
};

/// A function that runs across frames. It does nothing until a component starts it or another task awaits it; then its
/// first step runs at once. A task that awaits another goes on in the frame in which that one ends, and gets its
/// failure.
///
/// A task whose first parameter is an object (as a member function's is) looks after it: a shared object is kept alive,
/// and the task ends early when an entity is destroyed. Other references and views dangle at the first suspension, so
/// pass by value, and make no capturing lambda a task. g++ 12 mishandles temporaries in a `co_await`: name those that
/// have destructors first.
class [[nodiscard]] Task {
public:
    class promise_type;
    enum class Moment { Update, EndOfFrame };

    Task() = default;
    Task(Task&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Task();

    /// Runs to the next suspension if what the task awaits has come. True once it has ended; rethrows its failure.
    /// Only for code that drives a task by hand: components do this for the tasks that they start.
    bool Advance(Moment moment = Moment::Update);

private:
    explicit Task(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

class Task::promise_type {
public:
    promise_type() = default;

    template <class First, class... Rest>
    promise_type(First& first, Rest&...) {
        // g++ 12 deduces a reference type for a member function's object.
        using Class = std::remove_reference_t<First>;
        if constexpr (std::is_base_of_v<Base::Entity, Class>) {
            m_entity = first.Id();
        } else if constexpr (std::is_base_of_v<Base::Object, Class>) {
            m_shared = first.weak_from_this().lock();
        }
    }

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { m_failure = std::current_exception(); }

    struct Suspension {
        [[nodiscard]] bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;

        promise_type* promise;
        bool ready;
    };

    Suspension await_transform(NextFrame);
    Suspension await_transform(EndOfFrame);
    Suspension await_transform(Seconds wait);
    Suspension await_transform(RealSeconds wait);
    Suspension await_transform(const Until& wait);
    Suspension await_transform(Task&& nested);

    /// A null or absent operation counts as done.
    template <class Pointer, class = decltype(std::declval<const Pointer&>()->IsDone())>
    Suspension await_transform(const Pointer& operation) {
        return await_transform(Until([operation] { return !operation || operation->IsDone(); }));
    }

private:
    friend Task;

    struct Wait {
        Moment moment = Moment::Update;
        std::int64_t frame = 0;
        double time = 0.0;
        double (*clock)() = nullptr;
        std::function<bool()> isDone;
        Task nested;
    };

    [[nodiscard]] bool MayResume(Moment moment);
    /// Steps the nested task and keeps its failure for `await_resume`.
    [[nodiscard]] bool AdvanceNested(Moment moment);

    Base::EntityId m_entity;
    std::shared_ptr<const Base::Object> m_shared;
    Wait m_wait;
    std::exception_ptr m_failure;
};

/// A task as an object: what a script gets for one, and what a component gives back for one that it has started.
class TaskRun final : public Base::Object {
public:
    explicit TaskRun(Task task) : m_task(std::move(task)) {}

    /// True once it has ended, failed or been stopped.
    [[nodiscard]] bool IsDone() const noexcept { return m_done; }
    /// Drops the task where it stands. A task may stop itself; it then runs on to its next suspension.
    void Stop();

    /// Runs the first step, and the rest frame by frame for as long as `owner` lives. A failure is logged and ends it.
    /// Throws if it has been started before.
    void Start(Handle<EngineObject> owner);
    /// Gives up a task that has not been started.
    [[nodiscard]] Task Take();

    static void StopAllOf(Handle<EngineObject> owner);
    /// For the frame loop.
    static void AdvanceAll(Task::Moment moment);

private:
    void Advance(Task::Moment moment);

    Task m_task;
    Handle<EngineObject> m_owner;
    bool m_started = false;
    bool m_running = false;
    bool m_done = false;
};

}  // namespace Engine

template <>
struct Base::Converter<Engine::Task> {
    static constexpr Shape kShape = Converter<Engine::TaskRun>::kShape;

    static Value Adopt(Engine::Task task) { return ToValue(std::make_shared<Engine::TaskRun>(std::move(task))); }
    static Engine::Task From(const Value& value) { return FromValue<Engine::TaskRun>(value).Take(); }
};
