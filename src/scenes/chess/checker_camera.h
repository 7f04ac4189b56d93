#pragma once

#include "base/object.h"
#include "engine/graphics/camera.h"
#include "engine/maths/maths.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Experimental::Chess {

/// The chess board's perspective camera, "ChessCamera": it looks down at a fixed angle and follows a target, normally
/// the table's root, at a fixed offset. It also tells where a screen ray meets the board and whether a point is in
/// view. Main thread only.
class CheckerCamera : public Base::Object {
public:
    /// The camera's place relative to its target.
    static constexpr Engine::Vector3 CameraPosOffset{5.0f, 15.8f, -3.08f};

    CheckerCamera() = default;
    CheckerCamera(float height, Engine::Vector3 eularAngle) : m_CamHeight(height), m_CamEularAngle(eularAngle) {}
    ~CheckerCamera() override = default;
    CheckerCamera(const CheckerCamera&) = delete;
    CheckerCamera& operator=(const CheckerCamera&) = delete;

    /// Creates the camera object, kept across scene loads, at the stored height and angles, following `bindTarget`.
    virtual bool Init(Engine::Handle<Engine::Transform> bindTarget);
    /// Puts the camera at the target's position plus the offset; the angles stay.
    virtual bool Tick(float deltaTime);
    /// Destroys the camera object and the target's object.
    virtual bool Release();

    void SetEularAngle(Engine::Vector3 eularAngle);
    /// Moves the camera to that world height, until the next `Tick` places it by its target again.
    void SetHeight(float height);
    void SetFov(float fov);
    void Shake() {}
    void Zoom() {}

    /// Where the ray meets the board plane y = 0; the origin when it runs along the plane or away from it.
    [[nodiscard]] Engine::Vector3 GetWorldPosFromRay(const Engine::Ray& ray) const;
    /// In front of the camera and inside its viewport, edges included.
    [[nodiscard]] bool isPosInCameraView(Engine::Vector3 pos) const;
    /// The same test; `ResultViewPos` is the point's viewport place clamped to [0, 1], mirrored for a point behind the
    /// camera.
    bool GetWorldPosToView(Engine::Vector3 worldPos, Engine::Vector3& ResultViewPos) const;

    [[nodiscard]] Engine::Handle<Engine::Camera> Cam() const { return m_Cam; }
    [[nodiscard]] Engine::Handle<Engine::Transform> Target() const { return m_Target; }
    [[nodiscard]] float Height() const noexcept { return m_CamHeight; }
    [[nodiscard]] Engine::Vector3 EularAngle() const noexcept { return m_CamEularAngle; }

private:
    Engine::Handle<Engine::Camera> m_Cam;
    Engine::Handle<Engine::Transform> m_CameraTransform;
    Engine::Handle<Engine::Transform> m_Target;
    float m_CamHeight = 6.0f;
    Engine::Vector3 m_CamEularAngle{70.0f, 0.0f, 0.0f};
};

}  // namespace Torvik::Experimental::Chess
