/*
 * Builds the ocean's lookup tables and wraps them in textures: the twiddle factors that the FFT
 * kernels read and a Fresnel curve for water shading. GetButterflyTexture takes its texels from
 * ButterflyTable and its height from StageCount, and both reject a bad size before a texture is
 * created.
 */
#include "experimental/ocean/fft_util.h"

#include <fmt/format.h>
#include <glm/gtc/packing.hpp>

#include <bit>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/graphics/device.h"

namespace Torvik::Experimental {

using namespace Engine;

namespace {

// The view borrows the vector's storage, so the vector must outlive its use.
template <class T>
std::span<const std::uint8_t> BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const std::uint8_t*>(values.data()), values.size() * sizeof(T)};
}

void RequirePowerOfTwo(int N) {
    // 1 has a single bit too, but a transform of one point has no stages, hence the separate lower
    // bound.
    if (N < 2 || !std::has_single_bit(static_cast<unsigned>(N))) {
        throw std::invalid_argument(fmt::format("a transform of {} points: it takes a power of two of at least 2", N));
    }
}

}  // namespace

int StageCount(int N) {
    RequirePowerOfTwo(N);
    // The zeros below the only set bit count the stages: 256 gives 8.
    return std::countr_zero(static_cast<unsigned>(N));
}

std::vector<Vector2> ButterflyTable(int N) {
    const int stages = StageCount(N);
    std::vector<Vector2> table(static_cast<std::size_t>(N) * stages);
    for (int stage = 0; stage < stages; ++stage) {
        const int span = 1 << stage;
        const int blocks = std::max(N / (span * 2), 1);
        // In single precision, step by step, so that the table is the same wherever it is built.
        const float step = static_cast<float>(blocks) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(N);
        Vector2* row = table.data() + static_cast<std::size_t>(stage) * N;
        for (int block = 0; block < N / (span * 2); ++block) {
            for (int k = 0; k < span; ++k) {
                const float angle = step * static_cast<float>(k);
                // For N = 8 at stage 1, span and blocks are both 2 and step is pi / 2; k = 1 gives
                // about (0, -1), stored at entries 1 and 5, with its negative at 3 and 7.
                const Vector2 weight(std::cos(angle), -std::sin(angle));
                row[2 * span * block + k] = weight;
                row[2 * span * block + k + span] = -weight;
            }
        }
    }
    return table;
}

float FFTUtil::Schilick(float cosTheta) {
    return 0.020373184f + 0.97962683f * std::pow(1.0f - cosTheta, 5.0f);
}

Handle<Texture> FFTUtil::GetFresnelLUT() {
    const auto texture = Create<Texture>(kFresnelLUTSize, 1, PixelFormat::RedFloat);
    std::vector<float> values(kFresnelLUTSize);
    for (int i = 0; i < kFresnelLUTSize; ++i) {
        // Runs from Schilick(1), about 0.02, at the first texel to Schilick(0), about 1, at the
        // last.
        values[i] = Schilick(1.0f - static_cast<float>(i) / static_cast<float>(kFresnelLUTSize - 1));
    }
    texture->Write(0, 0, kFresnelLUTSize, 1, BytesOf(values));
    texture->filter = TextureFilter::Bilinear;
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

Handle<Texture> FFTUtil::GetButterflyTexture(int N) {
    const std::vector<Vector2> table = ButterflyTable(N);
    const int stages = StageCount(N);
    std::vector<glm::uint> halves(table.size());
    // Each pair packs into 32 bits, one RgHalf texel, with the cosine in the low half.
    std::ranges::transform(table, halves.begin(), [](Vector2 weight) { return glm::packHalf2x16(weight); });
    const auto texture = Create<Texture>(N, stages, PixelFormat::RgHalf);
    texture->Write(0, 0, N, stages, BytesOf(halves));
    // Neighbouring entries are separate factors, so blending them would give wrong weights.
    texture->filter = TextureFilter::Point;
    texture->wrap = TextureWrap::Clamp;
    texture->mipmaps = false;
    // Only kernels read it: once on the GPU, the copy in memory goes.
    if (Device::IsOpen()) {
        static_cast<void>(texture->GpuTexture());
        texture->KeepOnGpuOnly();
    }
    return texture;
}

}  // namespace Torvik::Experimental
