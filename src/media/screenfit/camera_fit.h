#pragma once

#include "engine/graphics/camera_rig.h"
#include "engine/maths/maths.h"

namespace Framework::Utils::EngineEx {

/// Puts its object between two local positions by the shape of the screen, once, when it is created.
class ResolutionUpdateCamera final : public Engine::Component {
public:
    Engine::Vector3 Pos_Greater_16_9{};
    Engine::Vector3 Pos_Smaller_4_3{};

private:
    void OnCreate() override;
};

/// Fits the camera mount of its object to the ratio that `ResolutionFitter` found: between its own local position and
/// lens, which are for 16:9, and these two, which are for a square screen. Without a mount it logs an error.
class VirtualCameraScreenFit final : public Engine::Component {
public:
    // Once it has started, these take effect at once.
    void SetScreenFitPosition(Engine::Vector3 position_11);
    void SetScreenFitFov(float fov_11);

    Engine::Vector3 fit_position_11{};
    float fit_fov_11 = 0.0f;

private:
    void Start() override;

    Engine::Handle<Engine::CameraMount> m_virtual_camera;
    Engine::Vector3 m_start_position{};
    float m_start_fov = 0.0f;
};

/// The shape and the least size that a window should keep. Nothing enforces them.
class StrictWindowSizeController final : public Engine::Component {
public:
    static inline Engine::Vector2 aspectRatio{13.0f, 6.0f};
    static inline int minWidth = 975;
    static inline int minHeight = 450;
};

}  // namespace Framework::Utils::EngineEx
