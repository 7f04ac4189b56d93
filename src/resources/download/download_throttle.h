#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace Ilvo {

/// The bounds of a speed-limited job's pause after each read, in milliseconds.
inline constexpr int kDownloadSleepLimitMin = 5;
inline constexpr int kDownloadSleepLimitMax = 200;

/// The pause after each read, scaled by how far `speed` is from `limit`. A limit that is not positive limits nothing.
[[nodiscard]] int NextThrottlePause(int current, float speed, float limit);

/// Measures what all download jobs receive together, and steers the speed-limited ones towards the setting. Any thread.
class DownloadThrottle {
public:
    [[nodiscard]] static DownloadThrottle& Get();

    void Count(std::int64_t bytes) noexcept { m_bytes += bytes; }
    /// Takes a new measure if one is due.
    void _AdjustDownloadSpeed();

    /// Smoothed, in bytes per second.
    [[nodiscard]] float Speed() const noexcept { return m_speed; }
    [[nodiscard]] int PauseMilliseconds() const noexcept { return m_pause; }

private:
    static constexpr int kInitialPause = 10;

    void Reset();

    std::atomic<std::int64_t> m_bytes = 0;
    std::atomic<int> m_pause = kInitialPause;
    std::atomic<float> m_speed = 0.0f;
    std::mutex m_checkMutex;
    double m_checkTime = 0.0;
};

}  // namespace Ilvo
