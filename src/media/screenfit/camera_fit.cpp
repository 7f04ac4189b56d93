/*
 * Blends camera positions and lenses between a wide and a narrow setting by the shape of the
 * screen. ResolutionUpdateCamera measures the screen itself, while VirtualCameraScreenFit uses the
 * ratio stored by ResolutionFitter::Init, which should therefore run before Start.
 */
#include "media/screenfit/camera_fit.h"

#include "core/logging/c_logger.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "media/screenfit/resolution_fitter.h"

namespace Framework::Utils::EngineEx {
namespace {

// The factor is not capped at 1, so shapes beyond narrowRatio extrapolate. Towards a square, 4:3
// gives (1440 - 1080) / (1920 - 1080), about 0.43: a lens of 40 against 60 becomes about 48.6.
template <class T>
T Fit(const T& wide, const T& narrow, float ratio, float narrowRatio) {
    return wide + (narrow - wide) * ScreenFitFactor(ratio, narrowRatio);
}

template <class T>
T FitTowardsSquare(const T& wide, const T& square) {
    return Fit(wide, square, ResolutionFitter::m_fit_ratio, 1.0f);
}

// Scripts may change the window's limits; the game of a restart starts with them as they were made.
const bool kResetAtShutdown = (
    Engine::Application::OnShutDown() +=
    [ratio = StrictWindowSizeController::aspectRatio, width = StrictWindowSizeController::minWidth,
     height = StrictWindowSizeController::minHeight] {
        StrictWindowSizeController::aspectRatio = ratio;
        StrictWindowSizeController::minWidth = width;
        StrictWindowSizeController::minHeight = height;
    },
    true);

}  // namespace

void ResolutionUpdateCamera::OnCreate() {
    constexpr float kPadRatio = 1.333f;
    GetTransform()->SetLocalPosition(Fit(Pos_Greater_16_9, Pos_Smaller_4_3, ScreenRatio(), kPadRatio));
}

void VirtualCameraScreenFit::Start() {
    m_virtual_camera = Owner()->GetComponent<Engine::CameraMount>();
    if (!m_virtual_camera) {
        Log::CLogger::LogError(fmt::format("\"{}\" has no camera mount to fit to the screen", Name()));
        return;
    }
    // Read before the setters below overwrite them. Later fits start from these values again, so
    // repeated calls do not add up.
    m_start_position = GetTransform()->LocalPosition();
    m_start_fov = m_virtual_camera->fieldOfView;
    SetScreenFitPosition(fit_position_11);
    SetScreenFitFov(fit_fov_11);
}

void VirtualCameraScreenFit::SetScreenFitPosition(Engine::Vector3 position_11) {
    fit_position_11 = position_11;
    if (m_virtual_camera) {
        GetTransform()->SetLocalPosition(FitTowardsSquare(m_start_position, fit_position_11));
    }
}

void VirtualCameraScreenFit::SetScreenFitFov(float fov_11) {
    fit_fov_11 = fov_11;
    if (m_virtual_camera) {
        m_virtual_camera->fieldOfView = FitTowardsSquare(m_start_fov, fit_fov_11);
    }
}

}  // namespace Framework::Utils::EngineEx
