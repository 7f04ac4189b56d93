#pragma once

#include <atomic>
#include <thread>

#include "resources/manager/resource_manager.h"

namespace Ilvo {

/// Brings the working manifest in line with the device, on a thread that starts in the constructor: deletes the files
/// of dropped entries, and marks each entry that is not installed as present or missing. Main thread only. Destroying
/// it stops the scan.
class ResourceValidator final : public Base::Object {
public:
    ResourceValidator(ValidationProgress callback, Base::Action<bool> callbackFinished,
                      EResourceManifestUpdateMode mode);

    [[nodiscard]] bool isDone() const noexcept { return m_IsDone; }

    /// Once a frame: reports progress and, when the scan is over, records the version, calls back and gives false.
    /// A stale file that cannot be deleted is only logged; a version that cannot be recorded is a failure.
    bool Step();
    /// Steps until the end.
    Engine::Task Run();
    /// Throws: a validation runs once.
    void Reset();

private:
    ValidationProgress m_Callback;
    Base::Action<bool> m_CallbackFinished;
    std::atomic<int> m_TaskTotal = 0;
    std::atomic<int> m_TaskCur = 0;
    std::atomic<bool> m_scanned = false;
    std::atomic<bool> m_IsDone = false;
    /// Last, so that it is joined while the rest still stands.
    std::jthread m_worker;
};

}  // namespace Ilvo
