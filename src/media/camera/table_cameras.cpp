/*
 * Moves two kinds of camera by hand input: a map camera that is dragged and pinched within
 * borders, and a demo camera that orbits a pivot. For the map camera, drags and pinches both end
 * in SetPosition, which clamps to borders that depend on the current lens. Its gestures count only
 * while a camera rig exists and no other mount is live. The demo camera's touch handler just
 * stores angles, and its update writes them, with distance and lens, to a chain of nested
 * transforms.
 */
#include "media/camera/table_cameras.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/logging/c_logger.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"

namespace Framework::Utils::EngineEx {
namespace {

using Engine::Clamp;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;
using Noti::NotiCenter;
using namespace Noti::FrameworkNotis;

// Degrees, so a drag of 100 pixels turns 15.
constexpr float kTurnPerPixel = 0.15f;

Engine::Handle<DemoCameraCtrl>& LiveDemoCamera() {
    static Engine::Handle<DemoCameraCtrl> live;
    return live;
}

/// The first child of `parent`, or null.
Engine::Handle<Engine::Transform> FirstChild(const Engine::Handle<Engine::Transform>& parent) {
    return parent && parent->ChildCount() > 0 ? parent->Child(0) : nullptr;
}

}  // namespace

// How far the lens is zoomed in: 0 at the full view, 1 at the narrowest. Between 20 and 60
// degrees, a lens of 30 gives (30 - 60) / (20 - 60) = 0.75. The narrowest lens must not exceed the
// full view, as they are the bounds of the clamp.
float ZoomShare(const MapBorders& borders, float fov) {
    const float span = borders.zoomMinFov - borders.fullViewFov;
    if (span == 0.0f) {
        return 0.0f;
    }
    return (Clamp(fov, borders.zoomMinFov, borders.fullViewFov) - borders.fullViewFov) / span;
}

// Zooming in widens the allowed area: with a share of 0.75 and a `mapWeight` of 10, a left border
// of -5 moves out to -12.5. The top border is the lower bound of y and the bottom border the upper
// one.
Vector3 ClampToMap(const MapBorders& borders, Vector3 position, float fov) {
    const float share = ZoomShare(borders, fov);
    const float w = borders.mapWeight * share;
    const float h = borders.mapHeight * share;
    return {Clamp(position.x, borders.leftBorder - w, borders.rightBorder + w),
            Clamp(position.y, borders.topBorder - h, borders.bottomBorder + h), position.z};
}

void WorldMapTableCameraCtrl::SetPosition(Vector3 pos, float fov) {
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y) || !std::isfinite(pos.z) || !std::isfinite(fov)) {
        throw std::invalid_argument(fmt::format(
            "a map camera's position and lens must be finite, not ({}, {}, {}) at {}", pos.x, pos.y, pos.z, fov));
    }
    const MapBorders borders{zoomMinFov, fullViewFov,  mapWeight,  mapHeight,
                             topBorder,  bottomBorder, leftBorder, rightBorder};
    GetTransform()->SetLocalPosition(ClampToMap(borders, pos, fov));
}

void WorldMapTableCameraCtrl::Start() {
    m_myVirtualCamera = Owner()->GetComponent<Engine::CameraMount>();
    if (!m_myVirtualCamera) {
        Log::CLogger::LogError(fmt::format("\"{}\" has no camera mount for its map camera to move", Name()));
    }
    FindBrain();
    const Vector2 screen = Engine::Screen::Size();
    if (screen.x > 0.0f && screen.y > 0.0f) {
        // Keeps narrower screens from seeing less to the sides: at 4:3 the factor is 4/3, so a
        // lens of 60 becomes 80. The fields are multiplied in place, so a second run would widen
        // them again.
        const float widening = (16.0f / 9.0f) / (screen.x / screen.y);
        zoomMaxFov *= widening;
        fullViewFov *= widening;
    }
}

// Keeps the rig once found and searches again if it is destroyed. Finding one rearms the error
// message for the next loss.
bool WorldMapTableCameraCtrl::FindBrain() {
    if (m_rigBrain) {
        return true;
    }
    for (const auto found : Engine::SceneObject::FindComponents(Base::TypeOf<Engine::CameraRig>())) {
        m_rigBrain = found.As<Engine::CameraRig>();
        m_missingReported = false;
        return true;
    }
    // Once for each time that it goes missing, not every frame.
    if (!std::exchange(m_missingReported, true)) {
        Log::CLogger::LogError(fmt::format("\"{}\" found no camera rig in the scene", Name()));
    }
    return false;
}

void WorldMapTableCameraCtrl::Update() {
    if (!FindBrain() || !m_myVirtualCamera) {
        return;
    }
    // With another mount live, the touches are ignored. No live mount at all does not block them.
    if (const auto live = Engine::CameraRig::LiveMount(); live && live != m_myVirtualCamera) {
        if (Engine::Input::IsHeld(Engine::MouseButton::Left)) {
            m_lastMousePos = Vector3{Engine::Input::MousePosition(), 0.0f};
        }
        return;
    }
    const std::span<const Engine::Touch> touches = Engine::Input::Touches();
    // Three or more fingers do nothing.
    if (touches.size() == 2) {
        Pinch(touches[0], touches[1]);
    } else if (touches.size() == 1) {
        Drag(touches[0]);
    }
}

void WorldMapTableCameraCtrl::Pinch(const Engine::Touch& first, const Engine::Touch& second) {
    const float distance = glm::distance(first.position, second.position);
    if (second.phase == TouchPhase::Began) {
        m_initialDistance = distance;
        return;
    }
    // The stored distance stays as it was while either finger rests, so the change in spread is
    // applied in the next frame in which both move.
    if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved) {
        return;
    }
    // Spreading the fingers narrows the lens: 100 pixels more at a speed of 0.1 take off 10
    // degrees.
    const float lens = m_myVirtualCamera->fieldOfView - (distance - m_initialDistance) * zoomSpeed;
    const float fov = Clamp(lens, zoomMinFov, zoomMaxFov);
    m_myVirtualCamera->fieldOfView = fov;
    m_initialDistance = distance;
    // The new lens changes the borders, so a camera near the edge has to be clamped again when
    // zooming out.
    SetPosition(GetTransform()->LocalPosition(), fov);
}

void WorldMapTableCameraCtrl::Drag(const Engine::Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            m_initialPos = touch.position;
            m_singleFingerTouched = true;
            break;
        case TouchPhase::Moved:
            // Until a touch has begun here there is no start position to measure from.
            if (m_singleFingerTouched) {
                const Vector2 step = (touch.position - m_initialPos) * cameraDragMoveSpeed;
                // The camera moves against the finger, so the map seems to follow it.
                const Vector3 here = GetTransform()->LocalPosition();
                SetPosition({here.x - step.x, here.y - step.y, here.z}, m_myVirtualCamera->fieldOfView);
                // The start moves along even when the border stopped the camera, so dragging back
                // takes effect at once.
                m_initialPos = touch.position;
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            m_singleFingerTouched = false;
            break;
        case TouchPhase::Stationary:
            break;
    }
}

Engine::Handle<DemoCameraCtrl> DemoCameraCtrl::Instance() {
    return LiveDemoCamera();
}

void DemoCameraCtrl::OnCreate() {
    // The camera created last becomes the instance.
    LiveDemoCamera() = this;
    // Each lookup accepts a null parent, so a broken chain leaves the remaining handles null
    // instead of failing.
    m_yawTrans = FirstChild(GetTransform());
    m_pitchTrans = FirstChild(m_yawTrans);
    m_distTrans = FirstChild(m_pitchTrans);
    const auto cameraObject = FirstChild(m_distTrans);
    p_camera = cameraObject ? cameraObject->Owner()->GetComponent<Engine::Camera>() : nullptr;
    if (!p_camera) {
        Log::CLogger::LogError(fmt::format(
            "\"{}\" needs a chain of first children, yaw, pitch and distance, with a camera on the last one's",
            Name()));
    }
    NotiCenter::AddStaticListener(SCREEN_TOUCH_MOVE, {this, &DemoCameraCtrl::OnTouchMove});
}

void DemoCameraCtrl::OnDestroy() {
    NotiCenter::RemoveStaticListener(SCREEN_TOUCH_MOVE, {this, &DemoCameraCtrl::OnTouchMove});
    // An older camera destroyed after a newer one was created must not clear the newer one's
    // entry.
    if (LiveDemoCamera() == Engine::Handle<DemoCameraCtrl>(this)) {
        LiveDemoCamera() = nullptr;
    }
}

void DemoCameraCtrl::OnTouchMove(Noti::INotification& touch) {
    if (touch.Get<int>(0) != Engine::Input::kMouseFinger) {
        return;
    }
    const Vector2 delta = touch.Get<Vector2>(2);
    // Pitch is held between its limits, while yaw runs on without wrapping.
    pitch = Clamp(pitch - delta.y * kTurnPerPixel, minPitchAngle, maxPitchAngle);
    yaw += delta.x * kTurnPerPixel;
}

// Control sends the wheel to the lens instead of the distance. Each part of the rig is checked by
// itself, so an incomplete one still moves as far as it goes.
void DemoCameraCtrl::Update() {
    const float wheel = Engine::Input::Wheel().y;
    if (Engine::Input::IsHeld(Engine::Key::Control)) {
        fov = Clamp(fov + wheel, minFov, maxFov);
    } else {
        dist = Clamp(dist + wheel, minDistance, maxDistance);
    }
    if (m_yawTrans) {
        m_yawTrans->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    }
    if (m_pitchTrans) {
        m_pitchTrans->SetLocalEulerAngles({pitch, 0.0f, 0.0f});
    }
    if (m_distTrans) {
        m_distTrans->SetLocalPosition({0.0f, 0.0f, -dist});
    }
    if (p_camera) {
        p_camera->fieldOfView = fov;
    }
}

}  // namespace Framework::Utils::EngineEx
