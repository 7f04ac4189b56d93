/*
 * Builds and removes a child camera that draws into its own texture, and hands a water material
 * the place and size of another camera. `TrajectoryRender` makes the child when it is enabled and
 * destroys it when it is disabled, while `TrajectoryCamera` owns the texture. `WaterRippleCamera`
 * shares no state with those two and works afresh every update.
 */
#include "experimental/area_cameras/area_cameras.h"

#include "engine/graphics/painter.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Experimental {

using Engine::Handle;

void TrajectoryCamera::Init(Engine::Vector2 size) {
    if (!m_DrawCam) {
        m_DrawCam = Owner()->GetOrAddComponent<Engine::Camera>();
        m_DrawCam->depthTexture = true;
        m_DrawCam->orthographic = true;
        m_DrawCam->clearMode = Engine::ClearMode::Depth;
    }
    // The size must be stored before `UpdateCamParam` reads it, and the camera must exist before
    // `CheckRT` can give it a target.
    m_Size = size;
    CheckRT();
    UpdateCamParam();
    isInit = true;
}

void TrajectoryCamera::UpdateCamParam() {
    if (m_DrawCam) {
        // A size of (10, 4) gives an orthographic size of 5 and a far plane at 2.
        m_DrawCam->orthographicSize = m_Size.x * 0.5f;
        m_DrawCam->farPlane = m_Size.y * 0.5f;
    }
}

void TrajectoryCamera::Tick(Engine::Vector2 size) {
    m_Size = size;
    UpdateCamParam();
}

void TrajectoryCamera::CheckRT() {
    if (!m_CamRT) {
        m_CamRT = Engine::Create<Engine::RenderTexture>(kTextureSize, kTextureSize, 0);
        m_CamRT->SetName("TrajectoryCamera");
    }
    if (m_DrawCam && m_DrawCam->target != m_CamRT) {
        m_DrawCam->target = m_CamRT;
    }
}

void TrajectoryCamera::OnRenderImage(Handle<Engine::RenderTexture> source, Handle<Engine::RenderTexture> destination) {
    Engine::Painter(destination).Blit(source);
}

void TrajectoryCamera::OnDestroy() {
    if (m_CamRT) {
        m_CamRT->Release();
    }
    Engine::DestroyNow(m_CamRT);
}

void TrajectoryRender::FixRotate() {
    GetTransform()->SetRotation(Engine::kIdentityRotation);
}

void TrajectoryRender::OnEnable() {
    // A child that is still there is kept, so enabling twice does not build a second camera.
    if (m_Cam) {
        return;
    }
    const auto object = Engine::Create<Engine::SceneObject>("TrajectoryCamera");
    object->GetTransform()->SetParent(GetTransform(), false);
    // Pitched up a quarter turn: it looks along this object's up axis.
    object->GetTransform()->SetLocalPlacement({}, Engine::FromEuler({-90.0f, 0.0f, 0.0f}), Engine::Vector3(1.0f));
    m_Cam = object->AddComponent<TrajectoryCamera>();
    m_Cam->Init(Size);
}

void TrajectoryRender::OnDisable() {
    if (m_Cam) {
        // Destroys the whole child object, not just the component, so the engine camera on it goes
        // too. Clearing the handle lets the next `OnEnable` build a new one.
        Engine::DestroyNow(m_Cam->Owner());
    }
    m_Cam = nullptr;
}

void WaterRippleCamera::OnCreate() {
    if (!cam) {
        cam = Owner()->GetComponent<Engine::Camera>();
    }
}

void WaterRippleCamera::Update() {
    static const Engine::PropertyId camPosition = "_CamPosition";
    static const Engine::PropertyId orthographicCamSize = "_OrthographicCamSize";
    // Set as a world rotation on every update, so a turning parent cannot tilt the view. It comes
    // before the material check and so holds without any water.
    GetTransform()->SetRotation(Engine::FromEuler({90.0f, 0.0f, 0.0f}));
    const Handle<Engine::Material> water = waterPlane ? waterPlane->SharedMaterial() : nullptr;
    if (!water) {
        return;
    }
    water->SetVector(camPosition, {GetTransform()->Position(), 0.0f});
    // Without a camera the position is still sent, and the material keeps the size it had.
    if (cam) {
        water->SetFloat(orthographicCamSize, cam->orthographicSize);
    }
}

}  // namespace Torvik::Experimental
