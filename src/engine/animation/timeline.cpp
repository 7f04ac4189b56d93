/*
 * Checks the clips of a timeline as it is made and works out its length from them.
 */
#include "engine/animation/timeline.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

Timeline::Timeline(std::vector<Clip> clips) : m_clips(std::move(clips)) {
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        const Clip& clip = m_clips[i];
        const auto valid = [](double seconds) { return std::isfinite(seconds) && seconds >= 0.0; };
        if (!clip.asset) {
            throw std::invalid_argument(fmt::format("clip {} of the timeline has no asset", i + 1));
        }
        // Two finite numbers can still add up to infinity, so the end is tested too.
        if (!valid(clip.start) || !valid(clip.duration) || !std::isfinite(clip.start + clip.duration)) {
            throw std::invalid_argument(fmt::format("clip {} of the timeline starts at {} and lasts {}: both must be "
                                                    "finite and at least 0",
                                                    i + 1, clip.start, clip.duration));
        }
        // Clips may overlap or come in any order: 0 to 2 and 1 to 2.5 give 2.5.
        m_duration = std::max(m_duration, clip.start + clip.duration);
    }
}

}  // namespace Engine
