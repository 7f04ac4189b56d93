#pragma once

#include <vector>

#include "engine/graphics/texture.h"

/// FFT ocean water: a wind-driven wave spectrum is evaluated on the GPU every frame, turned into heights and horizontal
/// displacements by inverse transforms, and combined into the displacement and normal maps that the water samples.
/// Main thread only.
namespace Torvik::Experimental {

/// The tables that the ocean's kernels and its water shader read.
struct FFTUtil {
    /// Texels of the Fresnel table.
    static constexpr int kFresnelLUTSize = 512;

    /// Schlick's approximation of the reflectance of water, for the cosine of the angle between the view and the
    /// normal.
    [[nodiscard]] static float Schilick(float cosTheta);
    /// `kFresnelLUTSize` x 1, one float channel: texel i holds `Schilick(1 - i / 511)`, so a shader reads it at
    /// u = 1 - cos.
    [[nodiscard]] static Engine::Handle<Engine::Texture> GetFresnelLUT();
    /// The twiddle factors of an `N`-point transform (`ButterflyTable`) as an N x log2(N) texture of two half floats,
    /// without mipmaps. With the device open it is uploaded at once and kept on the GPU alone. Throws unless `N` is a
    /// power of two of at least 2.
    [[nodiscard]] static Engine::Handle<Engine::Texture> GetButterflyTexture(int N);
};

/// The factors by which each stage of a radix-2 transform of `N` points weighs its pairs, stage by stage (row s of N
/// entries is stage s). At stage s the pairs are `span` = 2^s apart; entry x holds the factor of the lower input of
/// the pair that x belongs to, e^(-2 pi i k / 2 span) for the first of the pair and its negative for the second, k
/// being the place in the span. Throws unless `N` is a power of two of at least 2.
[[nodiscard]] std::vector<Engine::Vector2> ButterflyTable(int N);

/// log2 of a power of two.
[[nodiscard]] int StageCount(int N);

}  // namespace Torvik::Experimental
