#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

/// Make sounds and videos out of formulas, so that the repository holds no binary files. Both throw on failure.
namespace Sample {

/// The sample, from -1 to 1, at a time in seconds.
using Wave = std::function<double(double time)>;
/// Red, green and blue from 0 to 1, at a point from (0, 0) at the top left to (1, 1).
using Scene = std::function<glm::vec3(glm::vec2 point, float time)>;

/// One channel: Vorbis if the path ends in ".ogg", else WAV.
void WriteSound(const std::string& path, double seconds, const Wave& wave);
/// H.264, in the container that the extension names. The size must be even.
void WriteVideo(const std::string& path, glm::ivec2 size, int frames, int framesPerSecond, const Scene& scene);

}  // namespace Sample
