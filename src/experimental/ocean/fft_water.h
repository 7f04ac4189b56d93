#pragma once

#include <memory>

#include "engine/graphics/camera.h"
#include "experimental/ocean/fft_gpu_spectrum.h"

namespace Torvik::Experimental {

/// Ocean water in a scene: while it is enabled on a device that runs compute kernels, a spectrum of `Size` animates
/// every frame and feeds `WaterMaterial`, which a renderer of a flat mesh in the xz plane draws.
class FFTWater final : public Engine::Component {
public:
    /// Compute kernels run here, and so does shader level 50.
    [[nodiscard]] static bool IsSupport();

    [[nodiscard]] bool isInit() const noexcept { return m_isInit; }
    [[nodiscard]] std::shared_ptr<FFTGPUSpectrum> fft() const { return m_fft; }

    /// Cells a side of the grid; takes effect when the component is next enabled.
    int Size = 256;
    /// In metres a second. At the default the sea is all but calm: a breeze of 2 to 5 raises waves over a patch of
    /// 10 to 50 metres.
    float windVelocity = 0.1f;
    /// The side of the patch in metres, which repeats across the water. One that is not a positive number is logged,
    /// and the water keeps the last good one.
    float L = 10.0f;
    /// Seconds of the waves a second of game time.
    float Speed = 0.5f;
    Engine::Handle<Engine::Material> WaterMaterial;
    /// Made to render a depth texture, for water shaders that read what lies beneath.
    Engine::Handle<Engine::Camera> cam;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    bool m_isInit = false;
    /// Whether the `L` being refused has been logged, so that it is once and not every frame.
    bool m_refusedL = false;
    std::shared_ptr<FFTGPUSpectrum> m_fft;
};

}  // namespace Torvik::Experimental
