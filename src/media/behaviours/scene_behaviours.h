#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {
class Camera;
}

// Small building blocks for scenes, animation assets and scripts. Each reads a few authored fields and takes one short
// step a frame. Main thread only.

/// Places the camera on its object at one animated bone and turns it to another. It follows this frame's animation.
class CameraAnimationBinder final : public Engine::Component {
public:
    Engine::Handle<Engine::Transform> cameraBone;
    Engine::Handle<Engine::Transform> cameraTargetBone;
    /// The camera beside it, taken when it is created. Without one it does nothing.
    Engine::Handle<Engine::Camera> _camera;

private:
    void OnCreate() override;
    void LateUpdate() override;
};

/// Deactivates its object once it has been enabled for `time` seconds of game time.
class DelayDisable final : public Engine::Component {
public:
    /// At 0 or less, the object goes in its first frame.
    float time = 0.0f;
    float _timer = 0.0f;

private:
    void OnEnable() override;
    void Update() override;
};

/// Finds a model's bones by name: first among the authored pairs, then under its object.
class BoneBinder final : public Engine::Component {
public:
    /// The bone of that name among the pairs; else the child at that name or path; else the object's own transform.
    [[nodiscard]] Engine::Handle<Engine::Transform> GetBone(const std::string& bone);
    /// Has nothing to do: the pairs are authored.
    void FindBones() {}

    /// Parallel to `boneTrans`. Unless both have the same length and are not empty, no pair counts.
    std::vector<std::string> boneNames;
    std::vector<Engine::Handle<Engine::Transform>> boneTrans;
    /// Made when the component is created. A later duplicate name wins.
    std::map<std::string, Engine::Handle<Engine::Transform>> m_boneMap;

private:
    void OnCreate() override;
};

/// Turns its object, every frame, to face `target`.
class LookAt final : public Engine::Component {
public:
    Engine::Handle<Engine::Transform> target;

private:
    void Update() override;
};

/// Turns its object, every frame, to face the way `target` faces, with the same up.
class LookBack final : public Engine::Component {
public:
    Engine::Handle<Engine::Transform> target;

private:
    void Update() override;
};

namespace Framework::Utils::EngineEx {

/// A component that lives across scene loads, for callers to start tasks on that outlast their own objects.
class CoroutineProxy final : public Engine::Component {
public:
    /// Made on first use, on an object "coroutine_proxy" kept across scene loads; made again once that is destroyed.
    [[nodiscard]] static Engine::Handle<CoroutineProxy> Instance();

    [[nodiscard]] static Engine::Handle<CoroutineProxy>& m_Instance();

private:
    void OnDestroy() override;
};

}  // namespace Framework::Utils::EngineEx
