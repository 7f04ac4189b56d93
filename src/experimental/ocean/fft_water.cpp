/*
 * Ties the life of a GPU ocean spectrum to a scene component. Enabling builds the spectrum and
 * hands it the water material, Update passes on the current settings and runs the simulation, and
 * LateUpdate then feeds the resulting maps to the material. Disabling releases it, so each
 * enabling starts from a new one.
 */
#include "experimental/ocean/fft_water.h"

#include <utility>

#include "base/log.h"
#include "engine/graphics/device.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Experimental {

using namespace Engine;

bool FFTWater::IsSupport() {
    return Device::SupportsComputeShaders() && Device::GraphicsShaderLevel() >= 50;
}

void FFTWater::OnEnable() {
    if (!IsSupport()) {
        Base::LogWarning("[FFTWater] \"{}\": this device runs no compute kernels, so the ocean stands still",
                         Owner()->Name());
        return;
    }
    auto spectrum = std::make_shared<FFTGPUSpectrum>();
    try {
        spectrum->Init(Size);
    } catch (const std::exception& failure) {
        Base::LogError("[FFTWater] \"{}\": {}; the ocean stands still", Owner()->Name(), failure.what());
        return;
    }
    spectrum->SetRenderTickMaterial(WaterMaterial);
    // Added to what the camera renders already: others may want its depth and normals too.
    if (cam) {
        cam->depthTexture = true;
    }
    // Stored only after Init has succeeded: a failure leaves m_fft null, and both update methods
    // then do nothing.
    m_fft = std::move(spectrum);
    m_isInit = true;
}

void FFTWater::OnDisable() {
    if (!IsSupport()) {
        return;
    }
    if (m_fft) {
        // Others may share the spectrum through fft(), so dropping this pointer alone might not
        // free its textures.
        m_fft->Release();
    }
    m_fft = nullptr;
    m_isInit = false;
}

void FFTWater::OnDestroy() {
    if (m_fft) {
        m_fft->Release();
    }
}

void FFTWater::Update() {
    if (!m_isInit) {
        return;
    }
    try {
        m_fft->SetL(L);
        m_refusedL = false;
    } catch (const std::invalid_argument& refused) {
        // The exchange yields the former flag, so only the first of a run of refusals is logged;
        // an accepted L clears it.
        if (!std::exchange(m_refusedL, true)) {
            Base::LogError("[FFTWater] \"{}\": {}; the waves keep a patch of {} metres", Owner()->Name(),
                           refused.what(), m_fft->L());
        }
    }
    m_fft->windVelocity = windVelocity;
    m_fft->Tick(Speed);
}

void FFTWater::LateUpdate() {
    if (m_fft) {
        m_fft->TickRenderMaterial();
    }
}

}  // namespace Torvik::Experimental
