#pragma once

#include "core/notifications/noti_center.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_rig.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"

namespace Framework::Utils::EngineEx {

/// The pan limits of a camera over a map, in local x and y.
struct MapBorders {
    float zoomMinFov = 0.0f;
    float fullViewFov = 60.0f;
    float mapWeight = 0.0f;
    float mapHeight = 0.0f;
    float topBorder = 0.0f;
    float bottomBorder = 0.0f;
    float leftBorder = 0.0f;
    float rightBorder = 0.0f;
};

/// How far `fov` is zoomed in: 0 at full view or wider, 1 at the closest zoom; 0 when the two are the same.
[[nodiscard]] float ZoomShare(const MapBorders& borders, float fov);

/// `position` kept within the borders, which widen by the map's size as the view zooms in. `topBorder` is the lower
/// limit of y. Borders that cross keep the lower one.
[[nodiscard]] Engine::Vector3 ClampToMap(const MapBorders& borders, Engine::Vector3 position, float fov);

/// The camera mount over a map that lies on a table: one finger pans, two pinch to zoom the lens, and the farther in it
/// zooms the farther it may pan, so that the map's edges stay reachable. It acts only while its mount is live, or no
/// mount is. It needs an `Engine.CameraMount` on its object and an `Engine.CameraRig` in the scene, and logs an error
/// when either is missing. Main thread only.
class WorldMapTableCameraCtrl final : public Engine::Component {
public:
    /// Moves the mount to `pos` within the borders that `fov` gives; the lens is left alone. Refuses what is not
    /// finite.
    void SetPosition(Engine::Vector3 pos, float fov);

    float zoomMinFov = 30.0f;
    float zoomMaxFov = 60.0f;
    float fullViewFov = 60.0f;
    /// Degrees of lens per pixel that the fingers move apart.
    float zoomSpeed = 0.1f;
    /// Local units per pixel of drag.
    float cameraDragMoveSpeed = 0.01f;
    /// The extra pan range at the closest zoom.
    float mapWeight = 0.0f;
    float mapHeight = 0.0f;
    /// The pan limits at full view; `topBorder` is the lower one of y.
    float topBorder = 0.0f;
    float bottomBorder = 0.0f;
    float leftBorder = 0.0f;
    float rightBorder = 0.0f;

    [[nodiscard]] Engine::Handle<Engine::CameraMount> VirtualCamera() const { return m_myVirtualCamera; }
    [[nodiscard]] Engine::Handle<Engine::CameraRig> RigBrain() const { return m_rigBrain; }
    [[nodiscard]] Engine::Vector3 LastMousePosition() const noexcept { return m_lastMousePos; }

private:
    /// Takes the mount and the rig, and widens the lens limits for a screen narrower than 16:9.
    void Start() override;
    void OnEnable() override { m_singleFingerTouched = false; }
    void Update() override;

    bool FindBrain();
    void Pinch(const Engine::Touch& first, const Engine::Touch& second);
    void Drag(const Engine::Touch& touch);

    Engine::Handle<Engine::CameraMount> m_myVirtualCamera;
    Engine::Handle<Engine::CameraRig> m_rigBrain;
    float m_initialDistance = 0.0f;
    Engine::Vector2 m_initialPos{};
    bool m_singleFingerTouched = false;
    Engine::Vector3 m_lastMousePos{};
    bool m_missingReported = false;
};

/// An orbit camera for demonstration scenes, over a chain of three objects below its own: the first child turns in
/// yaw, its first child in pitch, and that one's first child sits `dist` behind it, with the camera on its first
/// child. The wheel changes the distance, or the lens while Control is held; the mouse pointer's moves (finger -1 of
/// the screen-touch notifications) turn it, and fingers do not. Main thread only.
class DemoCameraCtrl final : public Engine::Component {
public:
    /// The newest one that lives; null when there is none.
    [[nodiscard]] static Engine::Handle<DemoCameraCtrl> Instance();

    float minDistance = 2.0f;
    float maxDistance = 18.0f;
    float minPitchAngle = 5.0f;
    float maxPitchAngle = 90.0f;
    float minFov = 30.0f;
    float maxFov = 90.0f;
    float dist = 24.0f;
    float pitch = 13.0f;
    float yaw = 121.0f;
    float fov = 60.0f;

    Engine::Handle<Engine::Transform> m_yawTrans;
    Engine::Handle<Engine::Transform> m_pitchTrans;
    Engine::Handle<Engine::Transform> m_distTrans;
    Engine::Handle<Engine::Camera> p_camera;

private:
    /// Finds the chain, logging an error for a link that is missing, and starts listening.
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void OnTouchMove(Noti::INotification& touch);
};

}  // namespace Framework::Utils::EngineEx
