#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/maths/maths.h"
#include "engine/scene/engine_object.h"

class ParticleRemainer;

namespace Engine {
class AnimationController;
class ParticleEmitter;
class Polyline;
class SceneObject;
class Trail;
class Transform;
}  // namespace Engine

namespace Ilvo {
class Resource;
}

namespace Torvik::Graphics {
class MaterialCustomTimer;
}

namespace Framework::Sfx {

/// What an effect follows of its parent, besides the scale.
enum class e_SfxLinkType { None = 0, PosRotate = 1, PosOnly = 2, RotOnly = 3 };
enum class e_SfxRotationType { Local = 0, World = 1 };

using TransformHandle = Engine::Handle<Engine::Transform>;

/// One visual effect: a copy of a template, kept at its parent's place and moved on by the ticks alone, so that pause,
/// time scale and speed apply to all of it. The object is never a child of the parent, and outlives it.
///
/// Owned by shared pointers, usually the manager's. Only `ReleaseRes` frees the object. Main thread only.
class SfxPlayer : public Base::Object {
public:
    SfxPlayer(int id, std::string path) : ID(id), resPath(std::move(path)) {}

    [[nodiscard]] virtual float speed() const { return m_speed; }
    virtual void SetSpeed(float speed);
    [[nodiscard]] virtual bool visible() const { return m_visible; }
    virtual void SetVisible(bool visible);
    /// One of `Engine::Layers`. The empty name leaves the object's layers as they are; so does an unknown one, which is
    /// logged.
    [[nodiscard]] virtual const std::string& layerName() const { return m_layerName; }
    virtual void SetLayerName(const std::string& name);
    /// Enabling starts the effect afresh. Disabling hides it, and leaves behind what its `ParticleRemainer` lists.
    [[nodiscard]] virtual bool enabled() const { return m_enabled; }
    virtual void SetEnabled(bool enabled);

    [[nodiscard]] TransformHandle parent() const { return m_parent; }
    void SetParent(TransformHandle parent) { m_parent = parent; }
    /// What an effect that follows its parent's rotation faces instead.
    [[nodiscard]] TransformHandle target() const { return m_target; }
    void SetTarget(TransformHandle target) { m_target = target; }

    // Setting a local value works out the world's through the parent, and the other way round. The object gets them at
    // the next tick.
    [[nodiscard]] Engine::Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Engine::Vector3 position);
    [[nodiscard]] Engine::Vector3 worldPosition() const { return m_worldPosition; }
    void SetWorldPosition(Engine::Vector3 position);
    [[nodiscard]] Engine::Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Engine::Quaternion rotation);
    [[nodiscard]] Engine::Quaternion worldRotation() const { return m_worldRotation; }
    void SetWorldRotation(Engine::Quaternion rotation);
    [[nodiscard]] Engine::Vector3 localEulerAngles() const { return Engine::ToEuler(m_localRotation); }
    void SetLocalEulerAngles(Engine::Vector3 degrees) { SetLocalRotation(Engine::FromEuler(degrees)); }
    [[nodiscard]] Engine::Vector3 worldEulerAngles() const { return Engine::ToEuler(m_worldRotation); }
    void SetWorldEulerAngles(Engine::Vector3 degrees) { SetWorldRotation(Engine::FromEuler(degrees)); }
    [[nodiscard]] Engine::Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Engine::Vector3 scale) { m_localScale = scale; }

    [[nodiscard]] bool isExpire() const noexcept;
    /// It has its object, or is waiting for it. False after a failed load, and once the object has been destroyed.
    [[nodiscard]] bool IsUsable() const noexcept { return sfxObj || m_loadState == LoadState::Loading; }

    /// Starts the load, unless there has been one. A failure is logged.
    void LoadRes();
    /// Returns `IsUsable`.
    bool LateTick(float fDeltaTime, float timeScale);
    /// Only tells `OnStopAction`: it is `SfxManager::StopSfx` that ends an effect.
    void Stop();

    /// Ignores a load that the player is no longer waiting for.
    virtual void OnAssetLoaded(const std::shared_ptr<Ilvo::Resource>& request);
    /// Takes a new object into use. Throws when there is none.
    virtual void PostProcessAsset();
    virtual void ReleaseRes();
    virtual void SyncTransform();

    /// Given afresh at each play, so an id kept from an earlier play of the same player reaches nothing.
    int ID;
    /// The time to live: seconds up to 40, milliseconds above that, and for ever from 0 down.
    float TTL = 0.0f;
    /// The real time at which it was last cached.
    float timeStamp = 0.0f;
    /// The scaled seconds for which its object has been active.
    float lifeTime = 0.0f;

    // Each action is called once, with the id, and forgotten; its failure is logged. The events are never raised.
    Base::Event<int> OnStop;
    Base::Action<int> OnStopAction;
    Base::Event<int> OnResReady;
    Base::Action<int> OnResReadyAction;

    const std::string resPath;
    Engine::Handle<Engine::SceneObject> sfxObj;
    TransformHandle sfxTrans;

    e_SfxLinkType linkType = e_SfxLinkType::None;
    // For callers' own use.
    std::string targetBone;
    std::string parentBone;

protected:
    /// A part of the object has left it, and a fresh copy stands in its place.
    virtual void OnPartReplaced(const Engine::SceneObject& part, const Engine::SceneObject& copy);

private:
    enum class LoadState { None = 0, Loading = 1, Ready = 2 };

    void FailLoad(const std::string& path, const std::string& error);
    void DropResource();
    void ApplyLayer();
    void UpdateSpeeds();
    void FastForward();
    void TickParticles(float seconds);
    void HandOverRemains();
    /// Null if the part cannot leave.
    template <class Keeper>
    Engine::Handle<Keeper> LeaveBehind(Engine::SceneObject& part);

    float m_timeScale = 1.0f;
    float m_speed = 1.0f;
    bool m_visible = true;
    std::string m_layerName;
    bool m_enabled = true;
    /// From enabling until the first tick.
    bool m_restarting = true;

    std::vector<Engine::Handle<Engine::ParticleEmitter>> particleSystemArray;
    std::vector<Engine::Handle<Engine::AnimationController>> animatorArray;
    std::vector<Engine::Handle<Engine::Trail>> trailRendererArray;
    /// As they were authored.
    std::vector<float> trailRendererTimeArray;
    std::vector<Engine::Handle<Torvik::Graphics::MaterialCustomTimer>> matCustomTimerArray;
    Engine::Handle<ParticleRemainer> remainer;

    LoadState m_loadState = LoadState::None;
    /// The scaled seconds spent loading, by which the first play is ahead of `lifeTime`.
    float m_loadTimer = 0.0f;
    float m_headStart = 0.0f;
    std::shared_ptr<Ilvo::Resource> m_res;

    TransformHandle m_parent;
    TransformHandle m_target;
    Engine::Vector3 m_localPosition{0.0f};
    Engine::Vector3 m_worldPosition{0.0f};
    Engine::Quaternion m_localRotation = Engine::kIdentityRotation;
    Engine::Quaternion m_worldRotation = Engine::kIdentityRotation;
    Engine::Vector3 m_localScale{1.0f};
};

/// Stretches the lines of its object from a point of the parent to the target, and leaves the object where it is.
class LineSfxPlayer final : public SfxPlayer {
public:
    using SfxPlayer::SfxPlayer;

    void PostProcessAsset() override;
    void ReleaseRes() override;
    void SyncTransform() override;

private:
    void OnPartReplaced(const Engine::SceneObject& part, const Engine::SceneObject& copy) override;

    std::vector<Engine::Handle<Engine::Polyline>> lineRendererArray;
};

}  // namespace Framework::Sfx
