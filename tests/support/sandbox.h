#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace Testing {

/// What a test may touch when it calls code with arguments that it does not choose, such as paths and addresses: it
/// writes only inside `folder` and connects over TCP only to `ports`. Reading stays open, so libraries and resources
/// load as usual.
struct Sandbox {
    std::filesystem::path folder;
    std::vector<int> ports;
};

/// Inside the process that `RunInSandbox` started: the sandbox, now in force for this process and every thread that it
/// starts. Call it first in the test, before anything starts a thread. It drops root for an unprivileged user and then
/// lets the kernel refuse every write outside the folder; it throws where it cannot do either, so that nothing runs
/// unconfined. Anywhere else: nothing.
[[nodiscard]] std::optional<Sandbox> CurrentSandbox();

/// Runs the running test again, alone, in a new process confined to `sandbox`, and fails unless that run passes within
/// `patience`. Its standard output becomes ours.
void RunInSandbox(const Sandbox& sandbox, std::chrono::milliseconds patience);

}  // namespace Testing
