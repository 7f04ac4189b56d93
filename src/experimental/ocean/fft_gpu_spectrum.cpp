/*
 * Simulates a square patch of ocean on the GPU and hands a displacement and a normal texture to
 * the water material. Init makes the textures and loads the programs for a grid of m_N cells a
 * side. Tick then builds the spectrum, runs three inverse transforms and combines their results in
 * one draw; LateTick passes the outcome to m_RenderMat. The steps share the textures held as
 * members, so their order is fixed.
 */
#include "experimental/ocean/fft_gpu_spectrum.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <stdexcept>

#include "base/log.h"
#include "engine/assets/built_in.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/pixel_formats.h"
#include "engine/loop/time.h"
#include "engine/maths/maths.h"
#include "experimental/ocean/fft_util.h"

namespace Torvik::Experimental {

using namespace Engine;

namespace {

/// The spectrum runs in groups of 8 x 8 threads.
constexpr int kSpectrumGroup = 8;

struct WaterIds {
    PropertyId bumpMap = "_BumpMap";
    PropertyId bumpMapTexelSize = "_BumpMapTexelSize";
    PropertyId dispTex = "_DispTex";
    PropertyId L = "L";
    PropertyId N = "N";
    PropertyId invL = "invL";
    PropertyId inputH = "inputH";
    PropertyId inputDx = "inputDx";
    PropertyId inputDy = "inputDy";
};

const WaterIds& Ids() {
    static const WaterIds ids;
    return ids;
}

// Throws instead of returning null, so the Init steps can use the program unchecked.
Handle<ComputeShader> LoadProgram(std::string_view path) {
    const auto program = BuiltIn::Load<ComputeShader>(path);
    if (!program) {
        throw std::runtime_error(fmt::format("the ocean's compute program \"{}\" is missing", path));
    }
    return program;
}

/// N x N, written by kernels.
Handle<RenderTexture> StorageTexture(int N, PixelFormat format) {
    const auto texture = Create<RenderTexture>(N, N, 0, format);
    texture->enableRandomWrite = true;
    texture->filter = TextureFilter::Point;
    texture->wrap = TextureWrap::Repeat;
    return texture;
}

// Takes the handle by reference so that the member itself ends up null.
void ReleaseTexture(Handle<RenderTexture>& texture) {
    if (texture) {
        texture->Release();
        DestroyNow(texture);
    }
    texture = nullptr;
}

}  // namespace

FFTGPUSpectrum::~FFTGPUSpectrum() {
    Release();
}

// Clamped before rounding, so zero and negative sizes become 1 and do not turn huge when cast to
// unsigned. Between the bounds, 100 gives 128 and 128 stays 128.
int FFTGPUSpectrum::GridSize(int size) {
    const int capped = std::clamp(size, 1, kMaxSize);
    return std::max(static_cast<int>(std::bit_ceil(static_cast<unsigned>(capped))), kMinSize);
}

std::pair<int, int> FFTGPUSpectrum::FFTKernels(int N) {
    // A grid of 256 still takes the first pair; 512 takes the second.
    return N <= 256 ? std::pair(0, 1) : std::pair(2, 3);
}

void FFTGPUSpectrum::SetL(float L) {
    // Written as a negated comparison so that NaN is refused too; isfinite then stops infinity.
    // Combine divides by this value.
    if (!(L > 0.0f) || !std::isfinite(L)) {
        throw std::invalid_argument(fmt::format("an ocean patch of {} metres a side: it takes a positive number", L));
    }
    m_L = L;
}

void FFTGPUSpectrum::SetWindDir(float x, float y) {
    // The length is dropped: (3, 4) becomes (0.6, 0.8). Strength comes from windVelocity alone.
    m_windDir = Normalized(Vector2(x, y));
}

void FFTGPUSpectrum::Init(int size) {
    // These checks come before Release, so a refused call leaves a running grid as it was.
    if (size < 1) {
        throw std::invalid_argument(fmt::format("an ocean grid of {} cells a side: it takes at least 1", size));
    }
    if (!ComputeShader::IsSupported()) {
        throw std::runtime_error("the ocean needs compute kernels, which this device does not run");
    }
    for (const PixelFormat format : {PixelFormat::RgbaFloat, PixelFormat::RgFloat, PixelFormat::RedFloat}) {
        if (!RenderTexture::SupportsRandomWrite(format)) {
            throw std::runtime_error(fmt::format("the ocean's kernels write {} textures, which this device cannot",
                                                 PixelFormats::Of(format).name));
        }
    }
    // A new grid for the same water.
    const Handle<Material> water = m_RenderMat;
    Release();
    m_RenderMat = water;
    m_N = GridSize(size);
    m_texButterfly = FFTUtil::GetButterflyTexture(m_N);
    m_windDir = Normalized(m_windDir);
    try {
        InitFFT();
        InitSpectrum();
        InitCombine();
    } catch (...) {
        // A failure halfway gives up what was made, and lets go of the water material kept above,
        // before the exception goes on to the caller.
        Release();
        throw;
    }
}

void FFTGPUSpectrum::InitFFT() {
    m_shaderFFT = LoadProgram(kFFTPath);
    std::tie(m_kernelFFTX, m_kernelFFTY) = FFTKernels(m_N);
    // One scratch texture serves the three transforms, so they have to run one after another.
    m_bufferFFTTemp = StorageTexture(m_N, PixelFormat::RgFloat);
    m_bufferHFinal = StorageTexture(m_N, PixelFormat::RedFloat);
    m_bufferDxFinal = StorageTexture(m_N, PixelFormat::RedFloat);
    m_bufferDyFinal = StorageTexture(m_N, PixelFormat::RedFloat);
}

void FFTGPUSpectrum::InitSpectrum() {
    m_shaderSpectrum = LoadProgram(kSpectrumPath);
    m_kernelSpectrumInit = m_shaderSpectrum->FindKernel("TorvikSpectrumInit");
    m_kernelSpectrumUpdate = m_shaderSpectrum->FindKernel("TorvikSpectrumUpdate");
    m_bufferSpectrumH0 = StorageTexture(m_N, PixelFormat::RgbaFloat);
    m_bufferSpectrumH = StorageTexture(m_N, PixelFormat::RgbaFloat);
    m_bufferSpectrumDx = StorageTexture(m_N, PixelFormat::RgbaFloat);
    m_bufferSpectrumDy = StorageTexture(m_N, PixelFormat::RgbaFloat);
}

void FFTGPUSpectrum::InitCombine() {
    if (const auto shared = BuiltIn::Load<Material>(kCombinePath)) {
        // A copy of its own, as the inputs set on it are this spectrum's.
        m_combineMat = shared->Copy();
    } else {
        Base::LogError("[FFTWater] the combine material \"{}\" is missing: the water gets no displacement or normals",
                       kCombinePath);
    }
    // The two differ only in depth: the displacement texture has 24 bits of it, because Combine
    // uses that texture as the depth target as well.
    for (Handle<RenderTexture>* target : {&m_bufferDisplacement, &m_bufferNormalMap}) {
        *target = Create<RenderTexture>(m_N, m_N, target == &m_bufferDisplacement ? 24 : 0, PixelFormat::RgbaFloat);
        (*target)->enableRandomWrite = true;
        (*target)->mipmaps = true;
        (*target)->autoGenerateMips = true;
        (*target)->filter = TextureFilter::Bilinear;
        (*target)->wrap = TextureWrap::Repeat;
    }
}

// Also runs when nothing has been made yet, as Init calls it before its own work. The combine
// material is this object's own copy and is destroyed; the water material and the programs are
// only let go.
void FFTGPUSpectrum::Release() {
    DestroyNow(std::exchange(m_texButterfly, nullptr));
    DestroyNow(std::exchange(m_combineMat, nullptr));
    for (Handle<RenderTexture>* texture :
         {&m_bufferSpectrumH0, &m_bufferSpectrumH, &m_bufferSpectrumDx, &m_bufferSpectrumDy, &m_bufferFFTTemp,
          &m_bufferHFinal, &m_bufferDxFinal, &m_bufferDyFinal, &m_bufferDisplacement, &m_bufferNormalMap}) {
        ReleaseTexture(*texture);
    }
    m_shaderSpectrum = nullptr;
    m_shaderFFT = nullptr;
    m_RenderMat = nullptr;
}

void FFTGPUSpectrum::Tick(float speed) {
    if (!IsInitialised()) {
        return;
    }
    TickSpectrum(static_cast<float>(Time::Scaled() * speed));
    InverseTransform(m_bufferSpectrumH, m_bufferHFinal);
    InverseTransform(m_bufferSpectrumDx, m_bufferDxFinal);
    InverseTransform(m_bufferSpectrumDy, m_bufferDyFinal);
    Combine();
}

void FFTGPUSpectrum::TickSpectrum(float time) {
    ComputeShader& spectrum = *m_shaderSpectrum;
    // 256 cells make 32 groups of 8 threads a side. The division is exact for powers of two from 8
    // up, so no edge cells are left out.
    const int groups = m_N / kSpectrumGroup;
    spectrum.SetInt("N", m_N);
    spectrum.SetFloat("L", m_L);
    spectrum.SetFloats("windDir", {m_windDir.x, m_windDir.y});
    spectrum.SetFloat("windVelocity", windVelocity);
    // The initial spectrum follows the wind and the patch as they change, so it is made anew each frame.
    spectrum.SetTexture(m_kernelSpectrumInit, "outputH0", m_bufferSpectrumH0);
    spectrum.Dispatch(m_kernelSpectrumInit, groups, groups, 1);

    spectrum.SetFloat("time", time);
    spectrum.SetTexture(m_kernelSpectrumUpdate, "inputH0", m_bufferSpectrumH0);
    spectrum.SetTexture(m_kernelSpectrumUpdate, "outputH", m_bufferSpectrumH);
    spectrum.SetTexture(m_kernelSpectrumUpdate, "outputDx", m_bufferSpectrumDx);
    spectrum.SetTexture(m_kernelSpectrumUpdate, "outputDy", m_bufferSpectrumDy);
    spectrum.Dispatch(m_kernelSpectrumUpdate, groups, groups, 1);
}

// Works in two passes, along X into the scratch texture and along Y from there into result. What
// the scratch texture held before is overwritten, so nothing may be kept in it between calls. A
// grid of 256 dispatches 1 x 256 groups, then 256 x 1.
void FFTGPUSpectrum::InverseTransform(Handle<RenderTexture> spectrum, Handle<RenderTexture> result) {
    ComputeShader& fft = *m_shaderFFT;
    fft.SetInt("N", m_N);
    fft.SetTexture(m_kernelFFTX, "input", spectrum);
    fft.SetTexture(m_kernelFFTX, "inputButterfly", m_texButterfly);
    fft.SetTexture(m_kernelFFTX, "output", m_bufferFFTTemp);
    fft.Dispatch(m_kernelFFTX, 1, m_N, 1);

    fft.SetTexture(m_kernelFFTY, "input", m_bufferFFTTemp);
    fft.SetTexture(m_kernelFFTY, "inputButterfly", m_texButterfly);
    fft.SetTexture(m_kernelFFTY, "output", result);
    fft.Dispatch(m_kernelFFTY, m_N, 1, 1);
}

void FFTGPUSpectrum::Combine() {
    // Without the material the spectrum and the transforms still run, but both targets keep what
    // they held.
    if (!m_combineMat) {
        return;
    }
    Material& combine = *m_combineMat;
    combine.SetFloat(Ids().N, static_cast<float>(m_N));
    combine.SetFloat(Ids().L, m_L);
    combine.SetFloat(Ids().invL, 1.0f / m_L);
    combine.SetTexture(Ids().inputH, m_bufferHFinal);
    combine.SetTexture(Ids().inputDx, m_bufferDxFinal);
    combine.SetTexture(Ids().inputDy, m_bufferDyFinal);

    // Drawn between whatever else is being drawn, so the target that was active is active again after.
    const Handle<RenderTexture> active = RenderTexture::Active();
    const float n = static_cast<float>(m_N);
    const std::array<Handle<RenderTexture>, 2> targets = {m_bufferDisplacement, m_bufferNormalMap};
    Immediate::SetTargets(targets, m_bufferDisplacement);
    Immediate::PushMatrix();
    Immediate::LoadPixelMatrix(0.0f, n, n, 0.0f);
    Immediate::SetViewport({0.0f, 0.0f, n, n});
    // The quad covers n by n pixels with coordinates from 0 to 1, so pixels and input cells match
    // one to one. This single draw writes both targets.
    Immediate::DrawQuad(
        {Vector3(0.0f, 0.0f, 0.0f), Vector3(n, 0.0f, 0.0f), Vector3(n, n, 0.0f), Vector3(0.0f, n, 0.0f)},
        {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2(0.0f, 1.0f)}, m_combineMat, 0);
    Immediate::PopMatrix();
    // All of it, not the grid's corner.
    Immediate::SetTarget(active);
}

void FFTGPUSpectrum::LateTick() {
    TickRenderMaterial();
}

// Set anew on each call, so a water material assigned later, or textures remade by Init, are
// picked up without further steps.
void FFTGPUSpectrum::TickRenderMaterial() {
    if (!m_RenderMat) {
        return;
    }
    Material& water = *m_RenderMat;
    water.SetTexture(Ids().bumpMap, m_bufferNormalMap);
    // Twice a cell's side: a patch of 100 metres on a grid of 256 gives 200 / 256 = 0.78125.
    water.SetFloat(Ids().bumpMapTexelSize, m_L * 2.0f / static_cast<float>(m_N));
    water.SetTexture(Ids().dispTex, m_bufferDisplacement);
    water.SetFloat(Ids().L, m_L);
}

}  // namespace Torvik::Experimental
