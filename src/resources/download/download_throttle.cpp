/*
 * Adapts one shared pause to the speed of all download jobs together: Count gathers the bytes, and
 * _AdjustDownloadSpeed turns them at intervals into a smoothed speed and the next pause.
 */
#include "resources/download/download_throttle.h"

#include <algorithm>

#include "core/settings/settings.h"
#include "engine/loop/application.h"
#include "engine/loop/time.h"

namespace Ilvo {

int NextThrottlePause(int current, float speed, float limit) {
    // At three times the limit, a pause of 10 becomes 30. At a tenth of the limit or less, or
    // without a limit, 10 becomes 1, which the clamp lifts to 5.
    const float ratio = std::max(limit > 0.0f ? speed / limit : 0.0f, 0.1f);
    const float scaled = ratio * static_cast<float>(current);
    return static_cast<int>(std::clamp<float>(scaled, kDownloadSleepLimitMin, kDownloadSleepLimitMax));
}

DownloadThrottle& DownloadThrottle::Get() {
    static auto& throttle = []() -> DownloadThrottle& {
        // The next start measures afresh, on a clock that may have begun again.
        Engine::Application::OnShutDown() += [] { Get().Reset(); };
        return *new DownloadThrottle;
    }();
    return throttle;
}

void DownloadThrottle::Reset() {
    const std::lock_guard lock(m_checkMutex);
    m_bytes = 0;
    m_pause = kInitialPause;
    m_speed = 0.0f;
    m_checkTime = 0.0;
}

void DownloadThrottle::_AdjustDownloadSpeed() {
    const std::lock_guard lock(m_checkMutex);
    const double now = Engine::Time::Real();
    const auto elapsed = static_cast<float>(now - m_checkTime);
    // The first test keeps a zero interval, or a clock that went back, from reaching the division.
    if (elapsed <= 0.0f || elapsed < Settings::kDownloadSpeedCheckInterval) {
        return;
    }
    m_checkTime = now;
    // The exchange leaves bytes that arrive meanwhile to the next measure.
    m_speed = 0.2f * (static_cast<float>(m_bytes.exchange(0)) / elapsed) + 0.8f * m_speed;
    m_pause = NextThrottlePause(m_pause, m_speed, static_cast<float>(Settings::kDownloadSpeedLimit));
}

}  // namespace Ilvo
