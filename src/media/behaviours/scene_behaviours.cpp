/*
 * Implements small components that aim objects, deactivate them after a delay or look up bones by
 * name, and a shared host for tasks. Those that aim work out a point and leave the rotation to
 * TurnToward; LookAt and LookBack act in Update, the camera binder in LateUpdate. The task host
 * keeps its registered instance in a static handle.
 */
#include "media/behaviours/scene_behaviours.h"

#include "engine/graphics/camera.h"
#include "engine/loop/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace {

/// Turns `object` to look at `point`, or leaves it as it is when the point is where the object stands.
void TurnToward(Engine::Transform& object, Engine::Vector3 point, Engine::Vector3 up) {
    const Engine::Vector3 forward = Engine::Normalized(point - object.Position());
    if (forward != Engine::Vector3{}) {
        object.SetRotation(Engine::LookRotation(forward, up));
    }
}

}  // namespace

void CameraAnimationBinder::OnCreate() {
    _camera = Owner()->GetComponent<Engine::Camera>();
}

void CameraAnimationBinder::LateUpdate() {
    if (!_camera) {
        return;
    }
    Engine::Transform& camera = *_camera->GetTransform();
    // The move comes first, as TurnToward measures the direction from where the camera then
    // stands.
    if (cameraBone) {
        camera.SetPosition(cameraBone->Position());
    }
    if (cameraTargetBone) {
        TurnToward(camera, cameraTargetBone->Position(), Engine::kUp);
    }
}

void DelayDisable::OnEnable() {
    // Each enabling starts the wait afresh, so an object switched on again gets its full `time`.
    _timer = 0.0f;
}

void DelayDisable::Update() {
    _timer += Engine::Time::Delta();
    if (time <= _timer) {
        Owner()->SetActive(false);
    }
}

void BoneBinder::OnCreate() {
    m_boneMap.clear();
    // With the map left empty, GetBone goes straight on to the child search.
    if (boneNames.empty() || boneNames.size() != boneTrans.size()) {
        return;
    }
    for (std::size_t i = 0; i < boneNames.size(); ++i) {
        m_boneMap[boneNames[i]] = boneTrans[i];
    }
}

Engine::Handle<Engine::Transform> BoneBinder::GetBone(const std::string& bone) {
    if (const auto mapped = m_boneMap.find(bone); mapped != m_boneMap.end()) {
        return mapped->second;
    }
    const Engine::Handle<Engine::Transform> own = GetTransform();
    const Engine::Handle<Engine::Transform> child = own->Find(bone);
    return child ? child : own;
}

void LookAt::Update() {
    if (target) {
        TurnToward(*GetTransform(), target->Position(), Engine::kUp);
    }
}

void LookBack::Update() {
    if (target) {
        Engine::Transform& object = *GetTransform();
        // TurnToward subtracts the object's position again, so only the target's facing counts,
        // not where it stands.
        TurnToward(object, object.Position() + target->Forward(), target->Up());
    }
}

namespace Framework::Utils::EngineEx {

Engine::Handle<CoroutineProxy>& CoroutineProxy::m_Instance() {
    static Engine::Handle<CoroutineProxy> instance;
    return instance;
}

Engine::Handle<CoroutineProxy> CoroutineProxy::Instance() {
    Engine::Handle<CoroutineProxy>& instance = m_Instance();
    if (!instance) {
        const auto object = Engine::Create<Engine::SceneObject>("coroutine_proxy", Engine::Scene::Persistent());
        instance = object->AddComponent<CoroutineProxy>();
    }
    return instance;
}

void CoroutineProxy::OnDestroy() {
    // The destruction of some other instance must not clear the handle to the registered one.
    if (m_Instance() == this) {
        m_Instance() = nullptr;
    }
}

}  // namespace Framework::Utils::EngineEx
