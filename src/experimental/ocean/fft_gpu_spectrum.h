#pragma once

#include <string_view>
#include <utility>

#include "base/object.h"
#include "engine/graphics/compute.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"

namespace Torvik::Experimental {

/// The ocean's work on the GPU, for a square patch of `m_L` metres on a grid of N x N: every `Tick` evaluates the
/// wind-driven spectrum at the game time, transforms it into heights and horizontal displacements, and combines
/// those into `bufferDisplacement` (x, height, z in metres) and `bufferNormalMap` (the normal, and in w the Jacobian of
/// the horizontal displacement, low where foam gathers). `TickRenderMaterial` hands both to the water material.
///
/// It owns every texture it makes, until `Release` or its end. Main thread only.
class FFTGPUSpectrum final : public Base::Object {
public:
    static constexpr int kMaxSize = 512;
    /// The smallest grid: the spectrum runs in groups of 8 x 8.
    static constexpr int kMinSize = 8;
    static constexpr std::string_view kSpectrumPath = "FFT/TorvikSpectrum";
    static constexpr std::string_view kFFTPath = "FFT/TorvikFFT";
    static constexpr std::string_view kCombinePath = "FFT/FFTCombine";

    FFTGPUSpectrum() = default;
    FFTGPUSpectrum(const FFTGPUSpectrum&) = delete;
    FFTGPUSpectrum& operator=(const FFTGPUSpectrum&) = delete;
    ~FFTGPUSpectrum() override;

    /// The grid that `Init` takes for `size`: at most `kMaxSize`, raised to a power of two and to `kMinSize`.
    [[nodiscard]] static int GridSize(int size);
    /// The row and column kernels of "FFT/TorvikFFT" for a grid of N: (0, 1) up to 256, (2, 3) for 512.
    [[nodiscard]] static std::pair<int, int> FFTKernels(int N);

    /// Builds everything for a grid of `GridSize(size)`, in place of what there was, for the same water material.
    /// Throws for a size below 1, without compute kernels or the float formats that they write, and when a compute
    /// program is missing, leaving it released. A missing combine material is logged, and then only the combine is
    /// skipped.
    void Init(int size);
    /// One frame at game time x `speed`: the spectrum, three inverse transforms, the combine. Nothing before `Init`.
    void Tick(float speed);
    /// `TickRenderMaterial`.
    void LateTick();
    /// With a water material: "_BumpMap", "_BumpMapTexelSize" (`m_L` x 2 / N), "_DispTex" and "L".
    void TickRenderMaterial();
    /// Destroys the twiddle table and the combine material's own copy, releases every texture and drops every
    /// reference. `Init` may follow.
    void Release();

    /// Throws for a side that is not a positive number, which would give no waves but NaN.
    void SetL(float L);
    /// Normalised; the zero vector when its length is at most 0.00001.
    void SetWindDir(float x, float y);
    void SetRenderTickMaterial(Engine::Handle<Engine::Material> material) { m_RenderMat = material; }

    [[nodiscard]] bool IsInitialised() const noexcept { return static_cast<bool>(m_shaderFFT); }
    [[nodiscard]] int N() const noexcept { return m_N; }
    [[nodiscard]] float L() const noexcept { return m_L; }
    [[nodiscard]] Engine::Vector2 WindDir() const noexcept { return m_windDir; }
    [[nodiscard]] int kernelFFTX() const noexcept { return m_kernelFFTX; }
    [[nodiscard]] int kernelFFTY() const noexcept { return m_kernelFFTY; }
    [[nodiscard]] Engine::Handle<Engine::Material> RenderMaterial() const { return m_RenderMat; }
    [[nodiscard]] Engine::Handle<Engine::Texture> texButterfly() const { return m_texButterfly; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> bufferSpectrumH0() const { return m_bufferSpectrumH0; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> bufferSpectrumH() const { return m_bufferSpectrumH; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> bufferSpectrumDx() const { return m_bufferSpectrumDx; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> bufferSpectrumDy() const { return m_bufferSpectrumDy; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> bufferHFinal() const { return m_bufferHFinal; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> bufferDxFinal() const { return m_bufferDxFinal; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> bufferDyFinal() const { return m_bufferDyFinal; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> bufferDisplacement() const { return m_bufferDisplacement; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> bufferNormalMap() const { return m_bufferNormalMap; }

    float windVelocity = 0.1f;

private:
    void InitFFT();
    void InitSpectrum();
    void InitCombine();
    void TickSpectrum(float time);
    /// One spectrum texture into one final texture, through the temporary.
    void InverseTransform(Engine::Handle<Engine::RenderTexture> spectrum, Engine::Handle<Engine::RenderTexture> result);
    void Combine();

    int m_N = 256;
    float m_L = 10.0f;
    Engine::Vector2 m_windDir{0.70710677f, 0.70710677f};

    Engine::Handle<Engine::Texture> m_texButterfly;

    Engine::Handle<Engine::ComputeShader> m_shaderSpectrum;
    int m_kernelSpectrumInit = 0;
    int m_kernelSpectrumUpdate = 0;
    Engine::Handle<Engine::RenderTexture> m_bufferSpectrumH0;
    Engine::Handle<Engine::RenderTexture> m_bufferSpectrumH;
    Engine::Handle<Engine::RenderTexture> m_bufferSpectrumDx;
    Engine::Handle<Engine::RenderTexture> m_bufferSpectrumDy;

    Engine::Handle<Engine::ComputeShader> m_shaderFFT;
    int m_kernelFFTX = 0;
    int m_kernelFFTY = 1;
    Engine::Handle<Engine::RenderTexture> m_bufferFFTTemp;
    Engine::Handle<Engine::RenderTexture> m_bufferHFinal;
    Engine::Handle<Engine::RenderTexture> m_bufferDxFinal;
    Engine::Handle<Engine::RenderTexture> m_bufferDyFinal;

    Engine::Handle<Engine::Material> m_combineMat;
    Engine::Handle<Engine::RenderTexture> m_bufferDisplacement;
    Engine::Handle<Engine::RenderTexture> m_bufferNormalMap;

    Engine::Handle<Engine::Material> m_RenderMat;
};

}  // namespace Torvik::Experimental
