/*
 * Keeps the chess camera over a followed transform and answers picking and visibility questions.
 * Init builds the camera object and stores the handles, Tick rewrites its position from the
 * target, and Release destroys both objects and nulls the handles, so later calls stop at the null
 * checks. Picking needs only the ray; the view tests read the live camera.
 */
#include "scenes/chess/checker_camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Torvik::Experimental::Chess {

using Engine::Vector3;

namespace {

/// The board plane y = 0.
constexpr Engine::Plane kBoardPlane{{0.0f, 1.0f, 0.0f}, 0.0f};
constexpr Engine::Color kClearColor{51.0f / 255.0f, 60.0f / 255.0f, 75.0f / 255.0f, 1.0f};
constexpr float kFieldOfView = 23.0f;

}  // namespace

bool CheckerCamera::Init(Engine::Handle<Engine::Transform> bindTarget) {
    const auto object = Engine::Create<Engine::SceneObject>("ChessCamera", nullptr);
    m_Cam = object->AddComponent<Engine::Camera>();
    m_Cam->clearMode = Engine::ClearMode::Color;
    m_Cam->backgroundColor = kClearColor;
    m_Cam->fieldOfView = kFieldOfView;
    m_CameraTransform = object->GetTransform();
    // Only a starting place: a Tick with a target overwrites all three coordinates, so over a
    // target at the world origin the default height 6 becomes 15.8.
    m_CameraTransform->SetPosition({0.0f, m_CamHeight, 0.0f});
    m_CameraTransform->SetEulerAngles(m_CamEularAngle);
    object->MoveToScene(*Engine::Scene::Active());
    object->KeepAcrossScenes();
    m_Target = std::move(bindTarget);
    return true;
}

bool CheckerCamera::Tick(float /*deltaTime*/) {
    if (m_Cam && m_CameraTransform && m_Target) {
        m_CameraTransform->SetPosition(m_Target->Position() + CameraPosOffset);
    }
    return true;
}

bool CheckerCamera::Release() {
    if (m_CameraTransform) {
        Engine::Destroy(m_CameraTransform->Owner());
    }
    if (m_Target) {
        Engine::Destroy(m_Target->Owner());
    }
    m_Cam = nullptr;
    m_CameraTransform = nullptr;
    m_Target = nullptr;
    return true;
}

void CheckerCamera::SetEularAngle(Vector3 eularAngle) {
    if (m_CameraTransform) {
        m_CameraTransform->SetEulerAngles(eularAngle);
    }
    // Stored even without a camera, so that a later Init starts with it.
    m_CamEularAngle = eularAngle;
}

void CheckerCamera::SetHeight(float height) {
    if (m_CameraTransform) {
        Vector3 position = m_CameraTransform->Position();
        position.y = height;
        m_CameraTransform->SetPosition(position);
    }
    m_CamHeight = height;
}

void CheckerCamera::SetFov(float fov) {
    // The value is not stored: before Init the call has no effect, and Init sets kFieldOfView.
    if (m_Cam) {
        m_Cam->fieldOfView = fov;
    }
}

Vector3 CheckerCamera::GetWorldPosFromRay(const Engine::Ray& ray) const {
    const float along = glm::dot(ray.direction, kBoardPlane.normal);
    const float tolerance = std::max(1e-6f * std::abs(along), std::numeric_limits<float>::denorm_min() * 8.0f);
    if (std::abs(along) < tolerance) {
        return {};
    }
    // The signs cancel, so a ray from below that points up hits too. Origin (2, 10, 3) and
    // direction (0, -2, 0) give along -2, distance 5 and the point (2, 0, 3).
    const float distance = -kBoardPlane.DistanceTo(ray.origin) / along;
    // The negated test also catches a NaN distance.
    if (!(distance > 0.0f)) {
        return {};
    }
    return ray.origin + ray.direction * distance;
}

bool CheckerCamera::isPosInCameraView(Vector3 pos) const {
    if (!m_Cam || !m_CameraTransform) {
        return false;
    }
    const Vector3 view = m_Cam->WorldToViewport(pos);
    const bool ahead = glm::dot(pos - m_CameraTransform->Position(), m_CameraTransform->Forward()) > 0.0f;
    return ahead && view.x >= 0.0f && view.x <= 1.0f && view.y >= 0.0f && view.y <= 1.0f;
}

bool CheckerCamera::GetWorldPosToView(Vector3 worldPos, Vector3& ResultViewPos) const {
    ResultViewPos = {};
    if (!m_Cam || !m_CameraTransform) {
        return false;
    }
    const Vector3 view = m_Cam->WorldToViewport(worldPos);
    const float x = std::clamp(view.x, 0.0f, 1.0f);
    const float y = std::clamp(view.y, 0.0f, 1.0f);
    // Behind the camera the projection is flipped, so x 0.2 becomes 0.8.
    ResultViewPos = view.z > 0.0f ? Vector3(x, y, 0.0f) : Vector3(1.0f - x, 1.0f - y, 0.0f);
    return isPosInCameraView(worldPos);
}

}  // namespace Torvik::Experimental::Chess
