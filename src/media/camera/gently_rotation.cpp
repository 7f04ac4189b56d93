/*
 * Turns an object by touch drags, with inertia, an elastic zone and a hard limit, and runs a
 * separate one-way swipe for a guide. In the first, touch handlers record the last step and the
 * drag state, and the frame update plays the inertia, brakes or springs back, then limits the
 * result. Angles are measured as offsets from the resting rotation, so that rotation must be saved
 * before the limits mean anything. The swipe component turns its camera straight from the touch
 * notifications and has no frame update.
 */
#include "media/camera/gently_rotation.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/events/game_event_manager.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace Framework::Utils::EngineEx {
namespace {

using Engine::Clamp;
using Engine::Clamp01;
using Engine::Vector2;
using Engine::Vector3;
using Noti::NotiCenter;
using namespace Noti::FrameworkNotis;

/// A step this short is no movement.
bool ApproximateZero(Vector2 step) {
    // The length is compared squared, so the threshold is 0.01 degrees.
    return Engine::SquaredLength(step) < 0.0001f;
}

// Clamps pitch and yaw separately, so the range is a rectangle and not a circle. Neither half may
// be negative.
Vector2 ClampEach(Vector2 value, Vector2 half) {
    return {Clamp(value.x, -half.x, half.x), Clamp(value.y, -half.y, half.y)};
}

/// Degrees of turn for a drag of `delta` pixels.
Vector2 DragStep(Vector2 delta, float sensitivity) {
    // At a sensitivity of 1, a drag of 100 pixels turns 0.5 degrees.
    return delta * 0.005f * sensitivity;
}

// The handlers call this before they change anything, so a refused touch leaves the drag state as
// it was. A NaN let through would end up in the rotation.
void RequireFinite(Vector2 value, std::string_view what) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        throw std::invalid_argument(fmt::format("a touch's {} must be finite, not ({}, {})", what, value.x, value.y));
    }
}

}  // namespace

Vector2 SwingRange::HalfLimit() const {
    return Vector2{maxXAngle, maxYAngle} * 0.5f * factor;
}

Vector2 SwingRange::HalfNormal() const {
    return Vector2{maxXAngle, maxYAngle} * 0.5f;
}

// The diagonal of the zone's corner: ranges of 10 and a factor of 1.1 leave 0.5 degrees on each
// axis, which makes about 0.707.
float SwingRange::ElasticZone() const {
    return glm::length(Vector2{maxXAngle, maxYAngle} * (factor - 1.0f) * 0.5f);
}

Vector2 SwingOffset(Vector3 euler, Vector3 rest) {
    return {Engine::AngleDifference(rest.x, euler.x), Engine::AngleDifference(rest.y, euler.y)};
}

// Measured against that diagonal, the depth reaches 1 only in a corner of the limit. With the
// default range an offset of (5.5, 0) is 0.5 degrees out, a depth of about 0.707.
float ElasticDepth(Vector2 offset, const SwingRange& range) {
    const float zone = range.ElasticZone();
    const float depth = glm::distance(offset, ClampEach(offset, range.HalfNormal()));
    return zone > 0.0f ? depth / zone : 0.0f;
}

Vector2 SpringBack(Vector2 offset, const SwingRange& range, float elasticity, float k) {
    const Vector2 target = ClampEach(offset, range.HalfNormal());
    if (glm::distance(offset, target) < 0.01f) {
        return offset;
    }
    // The lower bound makes sure that a shallow offset still gets home, and the upper one that a
    // long frame cannot overshoot. For the offset (5.5, 0) with an elasticity of 0.1 and k = 1, t
    // is about 0.07 and the pitch drops to about 5.465.
    const float t = Clamp(ElasticDepth(offset, range) * k * elasticity, 0.01f, 1.0f);
    return offset + (target - offset) * t;
}

void GentlyRotation::SaveInitAngle() {
    _initRot = GetTransform()->Rotation();
}

void GentlyRotation::ChangeCameraParam(float max_XAngle, float max_YAngle, float touch_sensitivity, float elasticity_,
                                       float elasticity_max_angle_factor) {
    maxXAngle = max_XAngle;
    maxYAngle = max_YAngle;
    touchSensitivity = touch_sensitivity;
    elasticity = elasticity_;
    elasticityMaxAngleFactor = elasticity_max_angle_factor;
}

void GentlyRotation::OnTouchDown(int /*touch_id*/, Vector2 touch_pos) {
    RequireFinite(touch_pos, "position");
    _dragging = true;
    _damping = false;
    _lastDeltaPos = {};
}

void GentlyRotation::OnTouchMove(int /*touch_id*/, Vector2 touch_pos, Vector2 delta_pos) {
    RequireFinite(touch_pos, "position");
    RequireFinite(delta_pos, "movement");
    if (!_dragging) {
        return;
    }
    // Replaces the step rather than adding to it, since it is applied at once and kept only as the
    // speed for a release.
    _lastDeltaPos = DragStep(delta_pos, touchSensitivity);
    _dampingInitVelocityFactor = 1.0f;
    Turn();
    // Reaching the limit clears the step, so letting go there leaves no inertia.
    Limit();
}

void GentlyRotation::OnTouchUp(int /*touch_id*/, Vector2 touch_pos) {
    RequireFinite(touch_pos, "position");
    _dragging = false;
    // A finger that rested before it lifted should not fling the object: ten updates at 60 frames
    // a second after the last move, the factor is down to about 0.028.
    _lastDeltaPos *= _dampingInitVelocityFactor;
    _damping = !ApproximateZero(_lastDeltaPos);
}

void GentlyRotation::Update() {
    // 1 at 60 frames a second, so the rates below are shares per frame at that speed.
    const float k = Engine::Time::Delta() * 60.0f;
    // Clamping matters on slow frames: at 15 a second k is 4 and the product 1.2, which would
    // otherwise turn the factor negative.
    _dampingInitVelocityFactor *= 1.0f - Clamp01(0.3f * k);
    if (_damping) {
        _lastDeltaPos *= 1.0f - Clamp01(0.05f * k);
        if (ApproximateZero(_lastDeltaPos)) {
            _damping = false;
            return;
        }
        Turn();
    }
    if (!_dragging) {
        Spring(k);
    }
    // Comes last, so that whatever the inertia or the spring did, the frame ends within the limit.
    Limit();
}

// Writes to the component as well as reading it: giving it elasticity again later also takes a new
// factor, as through ChangeCameraParam.
SwingRange GentlyRotation::Range() {
    if (Engine::Approximately(elasticity, 0.0f)) {
        elasticityMaxAngleFactor = 1.0f;
    }
    return {maxXAngle, maxYAngle, elasticityMaxAngleFactor};
}

void GentlyRotation::Turn() {
    Engine::Transform& transform = *GetTransform();
    // Multiplying on the right turns about the object's own axes, which can bring in some roll;
    // Limit puts the rest's roll back.
    transform.SetRotation(transform.Rotation() * Engine::FromEuler({_lastDeltaPos.y, -_lastDeltaPos.x, 0.0f}));
}

// While the inertia runs this only brakes the step and leaves the rotation alone; the pull back
// towards the normal range starts once the inertia has ended.
void GentlyRotation::Spring(float k) {
    Engine::Transform& transform = *GetTransform();
    const SwingRange range = Range();
    const Vector3 rest = Engine::ToEuler(_initRot);
    const Vector2 offset = SwingOffset(transform.EulerAngles(), rest);
    if (_damping) {
        // The deeper the swing is in the elastic zone, the harder it brakes.
        _lastDeltaPos *= 1.0f - Clamp01(ElasticDepth(offset, range) * k);
        return;
    }
    const Vector2 sprung = SpringBack(offset, range, elasticity, k);
    transform.SetEulerAngles({rest.x + sprung.x, rest.y + sprung.y, 0.0f});
}

void GentlyRotation::Limit() {
    Engine::Transform& transform = *GetTransform();
    const SwingRange range = Range();
    const Vector3 rest = Engine::ToEuler(_initRot);
    const Vector2 offset = SwingOffset(transform.EulerAngles(), rest);
    const Vector2 half = range.HalfLimit();
    // With a range of zero every offset counts as being at the limit, which would stop the other
    // angle's inertia each frame, hence the test for zero.
    const bool pitchAtLimit = maxXAngle != 0.0f && (offset.x <= -half.x || offset.x >= half.x);
    const bool yawAtLimit = maxYAngle != 0.0f && (offset.y <= -half.y || offset.y >= half.y);
    if (pitchAtLimit || yawAtLimit) {
        _damping = false;
        _lastDeltaPos = {};
    }
    const Vector2 limited = ClampEach(offset, half);
    transform.SetEulerAngles({rest.x + limited.x, rest.y + limited.y, rest.z});
}

void NBGGentlyRotation::OnEnable() {
    NotiCenter::AddStaticListener(SCREEN_TOUCH_DOWN_IGNORE_UI, {this, &NBGGentlyRotation::OnTouchDown});
    NotiCenter::AddStaticListener(SCREEN_TOUCH_UP_IGNORE_UI, {this, &NBGGentlyRotation::OnTouchUp});
    NotiCenter::AddStaticListener(SCREEN_TOUCH_MOVE, {this, &NBGGentlyRotation::OnTouchMove});
    m_listening = true;
    for (const auto found : Engine::SceneObject::FindComponents(Base::TypeOf<GentlyRotation>())) {
        // Takes the first one found. With none in the scene, a camera set earlier stays in place.
        m_CameraTrans = found->GetTransform();
        break;
    }
}

// OnDisable calls this even after a finished swipe has, so the removals may be for listeners that
// are already gone.
void NBGGentlyRotation::StopListening() {
    NotiCenter::RemoveStaticListener(SCREEN_TOUCH_DOWN_IGNORE_UI, {this, &NBGGentlyRotation::OnTouchDown});
    NotiCenter::RemoveStaticListener(SCREEN_TOUCH_UP_IGNORE_UI, {this, &NBGGentlyRotation::OnTouchUp});
    NotiCenter::RemoveStaticListener(SCREEN_TOUCH_MOVE, {this, &NBGGentlyRotation::OnTouchMove});
    m_listening = false;
}

void NBGGentlyRotation::OnTouchDown(Noti::INotification& /*touch*/) {
    _dragging = true;
    _damping = false;
    _lastDeltaPos = {};
}

void NBGGentlyRotation::OnTouchUp(Noti::INotification& /*touch*/) {
    _dragging = false;
    _lastDeltaPos *= _dampingInitVelocityFactor;
    _damping = !ApproximateZero(_lastDeltaPos);
}

void NBGGentlyRotation::OnTouchMove(Noti::INotification& touch) {
    if (!_dragging) {
        return;
    }
    _lastDeltaPos = DragStep(touch.Get<Vector2>(2), touchSensitivity);
    _dampingInitVelocityFactor = 1.0f;
    // A rightward step is dropped here, but the yaw test below still runs.
    if (!IsFreeRotate && _lastDeltaPos.x > 0.0f) {
        _lastDeltaPos.x = 0.0f;
    }
    const Engine::Handle<Engine::Transform> camera = m_CameraTrans;
    if (!camera) {
        return;
    }
    if (_lastDeltaPos.x < 0.0f) {
        camera->SetRotation(camera->Rotation() * Engine::FromEuler({0.0f, -_lastDeltaPos.x, 0.0f}));
    }
    // Compares the camera's world yaw itself, not the turn since the touch began. The defaults
    // give 10 * 0.5 * 1.1 * 0.95 = 5.225 degrees.
    if (camera->EulerAngles().y >= maxYAngle * 0.5f * elasticityMaxAngleFactor * EndPercentage) {
        GameEventManager::Instance().SendEventImmediately("UI_NEWBIE_GUIDE_MAINSTAGE_SLIDE");
        // Runs inside the handling of the move notification, so this listener is removed while it
        // is being called.
        StopListening();
    }
}

}  // namespace Framework::Utils::EngineEx
