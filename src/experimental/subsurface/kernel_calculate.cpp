/*
 * Turns a strength and a falloff per channel into a list of weighted offsets. CalculateKernel
 * stores the falloff in a static that gaussian reads by way of profile, so the store must come
 * before the first weight is taken. The static outlives the call: what profile returns later
 * depends on the last kernel built.
 */
#include "experimental/subsurface/kernel_calculate.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/loop/application.h"

namespace Torvik::Experimental::SSS {
namespace {

using Engine::Vector3;
using Engine::Vector4;

constexpr float kExponent = 2.0f;

/// A restart begins with the falloff of a fresh run.
const bool kResetAtShutdown = (
    Engine::Application::OnShutDown() += [] { KernelCalculate::Falloff() = Vector3(1.0f); }, true);

}  // namespace

Vector3& KernelCalculate::Falloff() {
    static Vector3 falloff(1.0f);
    return falloff;
}

Vector3 KernelCalculate::gaussian(float variance, float r) {
    Vector3 g;
    for (int i = 0; i < 3; ++i) {
        // The 0.001 keeps a channel with a falloff of 0 from dividing by zero.
        const float rr = r / (Falloff()[i] + 0.001f);
        g[i] = std::exp(-(rr * rr) / (2.0f * variance)) / (6.28f * variance);
    }
    return g;
}

Vector3 KernelCalculate::profile(float r) {
    // These factors add up to 0.767, not 1; CalculateKernel divides the total out, a direct caller
    // of profile does not.
    return 0.100f * gaussian(0.0484f, r) + 0.118f * gaussian(0.187f, r) + 0.113f * gaussian(0.567f, r) +
           0.358f * gaussian(1.99f, r) + 0.078f * gaussian(7.41f, r);
}

void KernelCalculate::CalculateKernel(std::vector<Vector4>& kernel, int nSamples, Vector3 strength, Vector3 falloff) {
    // Tested before anything is written, so a throw leaves the old kernel and falloff; a single
    // sample would make the step divide by zero.
    if (nSamples < 2) {
        throw std::invalid_argument(fmt::format("a scattering kernel takes at least 2 samples, not {}", nSamples));
    }
    Falloff() = falloff;
    const auto n = static_cast<std::size_t>(nSamples);
    const float range = nSamples > 20 ? 3.0f : 2.0f;
    const float step = 2.0f * range / static_cast<float>(nSamples - 1);
    kernel.assign(n, Vector4(0.0f));
    for (std::size_t i = 0; i < n; ++i) {
        const float o = -range + static_cast<float>(i) * step;
        const float sign = o < 0.0f ? -1.0f : 1.0f;
        // Squaring loses the sign, so it is put back: with a range of 3, an o of -1.5 becomes
        // -0.75, while -3 stays -3.
        kernel[i].w = range * sign * std::pow(std::abs(o), kExponent) / std::pow(range, kExponent);
    }
    for (std::size_t i = 0; i < n; ++i) {
        // A sample's weight covers half the gap to each neighbour; the two end samples have a
        // neighbour on one side only.
        const float below = i > 0 ? std::abs(kernel[i].w - kernel[i - 1].w) : 0.0f;
        const float above = i + 1 < n ? std::abs(kernel[i].w - kernel[i + 1].w) : 0.0f;
        const Vector3 weight = (below + above) / 2.0f * profile(kernel[i].w);
        kernel[i] = Vector4(weight, kernel[i].w);
    }
    // The centre goes first.
    std::rotate(kernel.begin(), kernel.begin() + static_cast<long>(n / 2),
                kernel.begin() + static_cast<long>(n / 2) + 1);
    Vector3 sum(0.0f);
    for (const Vector4& entry : kernel) {
        sum += Vector3(entry);
    }
    for (Vector4& entry : kernel) {
        entry = Vector4(Vector3(entry) / sum, entry.w);
    }
    // With a strength of 0.5, a centre of 0.2 becomes 0.6 and the others shrink from 0.8 to 0.4 in
    // total, so the sum stays 1.
    kernel[0] = Vector4((1.0f - strength) + strength * Vector3(kernel[0]), kernel[0].w);
    for (std::size_t i = 1; i < n; ++i) {
        kernel[i] = Vector4(strength * Vector3(kernel[i]), kernel[i].w);
    }
}

}  // namespace Torvik::Experimental::SSS
