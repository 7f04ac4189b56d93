#pragma once

#include <chrono>
#include <thread>

namespace Testing {

/// Long enough for a loaded machine; only a failing test waits it out.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(60);

/// Polls `condition` until it holds. False if it still does not after `limit`.
template <class Condition>
[[nodiscard]] bool WaitUntil(Condition condition, std::chrono::milliseconds limit = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Testing
