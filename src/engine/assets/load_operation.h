#pragma once

#include <functional>
#include <memory>

#include "base/event.h"
#include "engine/scene/engine_object.h"

namespace Engine {

/// A load, or an unload, that the engine carries out at the start of a later frame: in the order begun, and as many in
/// one frame as fit in a few milliseconds. It completes even if nobody keeps it. A task can await it. Main thread only.
class LoadOperation final : public Base::Object {
public:
    using Work = std::function<Handle<EngineObject>()>;

    /// What `work` throws is logged, and gives a null result.
    static std::shared_ptr<LoadOperation> Begin(Work work);

    [[nodiscard]] bool IsDone() const noexcept { return m_done; }
    [[nodiscard]] float Progress() const noexcept { return m_done ? 1.0f : 0.0f; }

    /// What was loaded, or null. Asking completes the operation there and then if it is not done.
    Handle<EngineObject> Result();
    template <class T>
    Handle<T> ResultAs() {
        return Result().As<T>();
    }

    /// Calls `action` when the operation completes, or at once if it has.
    void WhenDone(Base::Action<LoadOperation&> action);

private:
    explicit LoadOperation(Work work) : m_work(std::move(work)) {}

    Work m_work;
    Handle<EngineObject> m_result;
    bool m_done = false;
    Base::Event<LoadOperation&> m_onDone;
};

}  // namespace Engine
