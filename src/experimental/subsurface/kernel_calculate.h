#pragma once

#include <vector>

#include "engine/maths/maths.h"

namespace Torvik::Experimental::SSS {

/// The separable scattering kernel of skin: a sum of five Gaussians per colour channel, sampled at offsets that
/// crowd towards the centre. Main thread only.
struct KernelCalculate {
    /// Refills `kernel` with `nSamples` entries (at least 2; fewer throw): x, y, z the weights of red, green and blue,
    /// w the offset. Entry 0 is the centre; then come the negative offsets and the positive ones, each in increasing
    /// order. Each channel's weights sum to 1 before `strength` (0 to 1 per channel) moves weight from the
    /// others to the centre: a strength of 0 leaves the centre alone at 1. `falloff` widens each channel's profile.
    static void CalculateKernel(std::vector<Engine::Vector4>& kernel, int nSamples, Engine::Vector3 strength,
                                Engine::Vector3 falloff);
    /// The diffusion profile at distance `r`, per channel, with the falloff of the last `CalculateKernel`.
    [[nodiscard]] static Engine::Vector3 profile(float r);
    /// One Gaussian of the profile, of that variance, per channel with the falloff of the last `CalculateKernel`.
    [[nodiscard]] static Engine::Vector3 gaussian(float variance, float r);

    /// The falloff that `profile` and `gaussian` use; (1, 1, 1) in a fresh run.
    static Engine::Vector3& Falloff();
};

}  // namespace Torvik::Experimental::SSS
