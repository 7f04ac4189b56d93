#pragma once

#include "core/notifications/noti_center.h"
#include "engine/scene/transform.h"

namespace Framework::Utils::EngineEx {

/// How far a swing may go around its rest, in degrees: `maxXAngle` of pitch and `maxYAngle` of yaw make the normal
/// range, half on each side, and `factor` times that is the hard limit. A zero range leaves that angle at rest.
struct SwingRange {
    float maxXAngle = 10.0f;
    float maxYAngle = 10.0f;
    float factor = 1.1f;

    /// Half the hard limit, pitch and yaw.
    [[nodiscard]] Engine::Vector2 HalfLimit() const;
    /// Half the normal range.
    [[nodiscard]] Engine::Vector2 HalfNormal() const;
    /// The size of the zone between the two, which springs back.
    [[nodiscard]] float ElasticZone() const;
};

/// Pitch and yaw of `euler` less those of `rest`, each the shorter way round, in (-180, 180]. Measuring from the rest
/// keeps a swing around a resting yaw of 180 from wrapping to the opposite limit.
[[nodiscard]] Engine::Vector2 SwingOffset(Engine::Vector3 euler, Engine::Vector3 rest);

/// How deep `offset` lies in the elastic zone, as a share of the zone's size: 0 for a zone of no size.
[[nodiscard]] float ElasticDepth(Engine::Vector2 offset, const SwingRange& range);

/// The offset brought back towards the normal range by one frame's spring (`k` is the frame time times 60). Within
/// 0.01 degrees of the range it stays where it is.
[[nodiscard]] Engine::Vector2 SpringBack(Engine::Vector2 offset, const SwingRange& range, float elasticity, float k);

/// A springy swing of its object, a little around the world rotation that it had when it was enabled. Drags turn it,
/// a release leaves some inertia, and beyond the normal range it is braked and springs back; it never passes the hard
/// limit. Something else feeds the touches in, such as a script that listens to the screen-touch notifications.
/// Main thread only.
class GentlyRotation final : public Engine::Component {
public:
    /// Takes the object's world rotation as the rest.
    void SaveInitAngle();
    void ChangeCameraParam(float max_XAngle, float max_YAngle, float touch_sensitivity, float elasticity,
                           float elasticity_max_angle_factor);

    // A delta is in pixels. A position or delta that is not a finite number is refused.
    void OnTouchDown(int touch_id, Engine::Vector2 touch_pos);
    void OnTouchMove(int touch_id, Engine::Vector2 touch_pos, Engine::Vector2 delta_pos);
    void OnTouchUp(int touch_id, Engine::Vector2 touch_pos);

    float maxXAngle = 10.0f;
    float maxYAngle = 10.0f;
    float touchSensitivity = 1.0f;
    float elasticity = 0.1f;
    float elasticityMaxAngleFactor = 1.1f;
    // Kept for the scenes that set them; nothing reads them.
    bool enableGyroscope = false;
    float gyroScopeSensitivity = 1.0f;

    [[nodiscard]] bool IsDragging() const noexcept { return _dragging; }
    [[nodiscard]] bool IsDamping() const noexcept { return _damping; }

private:
    void OnEnable() override { SaveInitAngle(); }
    void Update() override;

    /// The range as it stands, and with no elasticity there is no elastic zone: the factor becomes 1 for good.
    SwingRange Range();
    /// Turns the object by the last step: x of the step is yaw, y is pitch.
    void Turn();
    void Spring(float k);
    void Limit();

    bool _dragging = false;
    bool _damping = false;
    /// Degrees.
    Engine::Vector2 _lastDeltaPos{};
    /// The share of the last step that a release keeps: 1 after a move, less every frame.
    float _dampingInitVelocityFactor = 0.0f;
    Engine::Quaternion _initRot = Engine::kIdentityRotation;
};

/// The newbie guide's swipe on the main stage: it listens to the screen's touches itself, turns a camera towards
/// positive yaw by leftward swipes only, and once the camera has turned far enough sends the game event
/// "UI_NEWBIE_GUIDE_MAINSTAGE_SLIDE" and stops listening until it is enabled again. Main thread only.
class NBGGentlyRotation final : public Engine::Component {
public:
    void SetGameraTransform(Engine::Handle<Engine::Transform> CameraTrans) { m_CameraTrans = CameraTrans; }

    float maxYAngle = 10.0f;
    float touchSensitivity = 1.0f;
    float elasticity = 0.1f;
    float elasticityMaxAngleFactor = 1.1f;
    float gyroScopeSensitivity = 1.0f;
    /// The camera that turns; when enabled it takes that of a `GentlyRotation` in the scene, if there is one.
    Engine::Handle<Engine::Transform> m_CameraTrans;
    /// The share of the limit at which the guide counts the swipe as done.
    float EndPercentage = 0.95f;
    /// Lets rightward swipes count too, without turning the camera.
    bool IsFreeRotate = false;

    [[nodiscard]] bool IsListening() const noexcept { return m_listening; }

private:
    void OnEnable() override;
    void OnDisable() override { StopListening(); }

    void OnTouchDown(Noti::INotification& touch);
    void OnTouchUp(Noti::INotification& touch);
    void OnTouchMove(Noti::INotification& touch);
    void StopListening();

    bool _dragging = false;
    bool _damping = false;
    Engine::Vector2 _lastDeltaPos{};
    float _dampingInitVelocityFactor = 0.0f;
    bool m_listening = false;
};

}  // namespace Framework::Utils::EngineEx
