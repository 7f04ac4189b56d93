/*
 * Loads an effect's template asynchronously, clones it, and drives the clone from the ticks.
 * `LoadRes` makes the request, `OnAssetLoaded` clones the result, and `PostProcessAsset` collects
 * the clone's components and starts them. From then on `LateTick` first places the object and then
 * moves its particles on. Speed, layer and enabled state set before the object exists are stored
 * and applied when it arrives. Disabling may hand parts over to keepers that live on their own,
 * with copies taking their place, and `ReleaseRes` ends with neither object nor resource.
 */
#include "media/effects/sfx_player.h"

#include "base/log.h"
#include "core/logging/c_logger.h"
#include "core/utilities/scene_extensions.h"
#include "engine/animation/animation_controller.h"
#include "engine/scene/cloning.h"
#include "engine/scene/layers.h"
#include "media/effects/material_custom_timer.h"
#include "media/effects/remains.h"
#include "media/effects/sfx_manager.h"
#include "resources/manager/resource_manager.h"

namespace Framework::Sfx {
namespace {

using Engine::AnimationController;
using Engine::Handle;
using Engine::ParticleEmitter;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Log::CLogger;

constexpr auto kWholeTree = SceneObject::Search::AllChildren;
constexpr float kLongestTtlInSeconds = 40.0f;
constexpr float kTimeScaleTolerance = 0.0001f;

/// What draws its own past waits for the first tick, when the effect has been moved to its new place.
bool WaitsForFirstTick(const ParticleEmitter& emitter) {
    return emitter.HasTrails() || emitter.space == Engine::ParticleSpace::World;
}

// Counts the component's own transform too: one on a root gives 1, one on its child gives 2.
int DepthOf(Handle<Engine::Component> component) {
    int depth = 0;
    for (TransformHandle above = component->GetTransform(); above; above = above->Parent()) {
        ++depth;
    }
    return depth;
}

/// Scripts may destroy any part of an effect.
template <class T, class Visitor>
void ForEachAlive(const std::vector<Handle<T>>& components, const Visitor& visit) {
    for (const Handle<T> component : components) {
        if (component) {
            visit(*component);
        }
    }
}

template <class T>
void Collect(std::vector<Handle<T>>& components, const SceneObject& root) {
    components = root.GetComponents<T>(kWholeTree);
}

/// Turns the entries that lie in `part` to their twins in `copy`.
template <class T>
void Redirect(std::vector<Handle<T>>& components, const SceneObject& part, const SceneObject& copy) {
    // Twins are paired by index, which relies on a copy listing its components in the same order
    // as its original. Entries outside `part` match none of the originals and stay as they are.
    const std::vector<Handle<T>> originals = part.GetComponents<T>(kWholeTree);
    const std::vector<Handle<T>> twins = copy.GetComponents<T>(kWholeTree);
    for (std::size_t i = 0; i < std::min(originals.size(), twins.size()); ++i) {
        std::replace(components.begin(), components.end(), originals[i], twins[i]);
    }
}

/// The action is gone before it runs, so it may stop the effect or set another.
void CallOnce(Base::Action<int>& action, int id) {
    if (const Base::Action<int> taken = std::exchange(action, nullptr)) {
        Base::Guarded([&] { taken(id); });
    }
}

}  // namespace

void SfxPlayer::SetSpeed(float speed) {
    m_speed = speed;
    UpdateSpeeds();
}

// Emitters are absent here because `TickParticles` passes them seconds that are already scaled.
void SfxPlayer::UpdateSpeeds() {
    const float pace = m_timeScale * m_speed;
    ForEachAlive(animatorArray, [&](AnimationController& animator) { animator.speed = pace; });
    for (std::size_t i = 0; i < trailRendererArray.size(); ++i) {
        if (const Handle<Engine::Trail> trail = trailRendererArray[i]) {
            // Works from the authored time, so repeated changes do not pile up. A trail authored
            // at 2 seconds lasts 4 at a pace of 0.5. The two arrays share their indices, which is
            // why parts are replaced in place and never erased.
            trail->time = trailRendererTimeArray[i] / pace;
        }
    }
    ForEachAlive(matCustomTimerArray, [&](auto& timer) { timer.SetSpeed(pace); });
}

void SfxPlayer::SetVisible(bool visible) {
    m_visible = visible;
    if (sfxObj && sfxObj->IsActiveSelf() != visible) {
        sfxObj->SetActive(visible);
    }
}

void SfxPlayer::SetLayerName(const std::string& name) {
    if (name != m_layerName) {
        m_layerName = name;
        ApplyLayer();
    }
}

void SfxPlayer::ApplyLayer() {
    if (!sfxObj || m_layerName.empty()) {
        return;
    }
    if (const std::optional<int> layer = Engine::Layers::Find(m_layerName)) {
        GameObjectExtensiton::SetLayer(*sfxObj, *layer);
    } else {
        CLogger::LogError(fmt::format("There is no layer '{}' for the effect {}", m_layerName, resPath));
    }
}

void SfxPlayer::SetEnabled(bool enabled) {
    const bool wasEnabled = std::exchange(m_enabled, enabled);
    if (!sfxObj) {
        return;
    }
    if (enabled) {
        // Placed before it is shown, so that it does not appear where its last play ended.
        SyncTransform();
        m_restarting = true;
        // Only a first play has loading time to catch up with; `FastForward` sets this again after
        // `PostProcessAsset` has called here.
        m_headStart = 0.0f;
    } else if (wasEnabled && sfxObj->IsActiveSelf()) {
        // Parts of a hidden effect would come to life as they left it.
        HandOverRemains();
    }
    SetVisible(enabled);

    // Trails stay off even when enabling. The first `LateTick` turns them on, once the object has
    // been placed and their old points cleared.
    ForEachAlive(trailRendererArray, [](Engine::Trail& trail) { trail.SetEnabled(false); });
    ForEachAlive(particleSystemArray, [&](ParticleEmitter& emitter) {
        if (WaitsForFirstTick(emitter)) {
            emitter.Stop();
            emitter.Clear();
        } else if (enabled) {
            emitter.Simulate(0.0f, true);
        }
    });
}

// The original leaves, since it holds the live particles or trail, and the copy fills its place
// for the next play. The root cannot leave, nor can a part that is no longer inside the object.
template <class Keeper>
Handle<Keeper> SfxPlayer::LeaveBehind(SceneObject& part) {
    const TransformHandle transform = part.GetTransform();
    if (transform == sfxTrans || !transform->IsInside(*sfxTrans)) {
        return nullptr;
    }
    const Handle<SceneObject> copy = Engine::Clone(part, transform->Parent());
    copy->SetName(part.Name());
    // Comes before the uses of `remainer` below, which may have been inside the part and is then
    // switched to the one in the copy.
    OnPartReplaced(part, *copy);
    transform->SetParent(nullptr);

    // Added only after the cloning, so the copy left in the effect has no keeper of its own.
    const Handle<Keeper> keeper = part.AddComponent<Keeper>();
    keeper->remainTime = remainer->remainTime;
    // A speed of 0 is replaced by 1, so what was left behind by a frozen effect still moves on.
    keeper->speed = m_speed == 0.0f ? 1.0f : m_speed;
    SfxManager::Instance().RegisterAutoDestroyObject(keeper);
    return keeper;
}

void SfxPlayer::HandOverRemains() {
    if (!remainer) {
        return;
    }
    // An emitter leaves before any above it, which would carry it off with nobody to move its particles.
    std::vector<Handle<ParticleEmitter>> emitters = remainer->particles;
    std::erase_if(emitters, [](Handle<ParticleEmitter> emitter) {
        return !emitter || emitter->HasTrails() || emitter->space != Engine::ParticleSpace::World;
    });
    // Deepest first: depths 2, 4 and 3 are handled as 4, 3, 2.
    std::ranges::stable_sort(emitters, std::greater(), DepthOf);
    for (const Handle<ParticleEmitter> emitter : emitters) {
        if (const auto keeper = LeaveBehind<AutoDestroyParticle>(*emitter->Owner())) {
            keeper->particle = emitter;
        }
    }
    // By index, since handing one part over renews the entries of all that is below it.
    for (std::size_t i = 0; i < remainer->trails.size(); ++i) {
        if (const Handle<Engine::Trail> trail = remainer->trails[i]) {
            if (const auto keeper = LeaveBehind<AutoDestroyTrail>(*trail->Owner())) {
                keeper->trail = trail;
            }
        }
    }
}

void SfxPlayer::OnPartReplaced(const SceneObject& part, const SceneObject& copy) {
    Redirect(particleSystemArray, part, copy);
    Redirect(animatorArray, part, copy);
    Redirect(trailRendererArray, part, copy);
    Redirect(matCustomTimerArray, part, copy);
    // The lists redirected below belong to the remainer now in use, so this switch has to come
    // first.
    if (remainer->GetTransform()->IsInside(*part.GetTransform())) {
        remainer = copy.GetComponent<ParticleRemainer>(kWholeTree);
    }
    Redirect(remainer->particles, part, copy);
    Redirect(remainer->trails, part, copy);
}

void SfxPlayer::SetLocalPosition(Vector3 position) {
    m_localPosition = position;
    m_worldPosition = m_parent ? m_parent->PointToWorld(position) : position;
}

void SfxPlayer::SetWorldPosition(Vector3 position) {
    m_worldPosition = position;
    m_localPosition = m_parent ? m_parent->PointToLocal(position) : position;
}

void SfxPlayer::SetLocalRotation(Quaternion rotation) {
    m_localRotation = rotation;
    m_worldRotation = m_parent ? m_parent->Rotation() * rotation : rotation;
}

void SfxPlayer::SetWorldRotation(Quaternion rotation) {
    m_worldRotation = rotation;
    // The conjugate of a unit quaternion is its inverse, so this undoes `SetLocalRotation`. With
    // the parent at 90 degrees and the world value at 120 about the same axis, the local one is
    // 30.
    m_localRotation = m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation;
}

// Only the linked values are worked out again from the local ones; the others keep the world value
// last set. Without a parent, or once it is destroyed, the effect stays at its last world place
// and takes its local scale alone.
void SfxPlayer::SyncTransform() {
    Vector3 scale = m_localScale;
    if (const Engine::Transform* parent = m_parent.Get()) {
        if (linkType == e_SfxLinkType::PosRotate || linkType == e_SfxLinkType::PosOnly) {
            m_worldPosition = parent->PointToWorld(m_localPosition);
        }
        if (linkType == e_SfxLinkType::PosRotate || linkType == e_SfxLinkType::RotOnly) {
            // Uses the position worked out just above, so the direction to the target is that of
            // this tick.
            m_worldRotation = m_target ? Engine::LookRotation(m_target->Position() - m_worldPosition)
                                       : parent->Rotation() * m_localRotation;
        }
        // The object is not a child of the parent, so the parent's scale has to be multiplied in:
        // a local 2 under a parent's 3 gives 6.
        scale *= parent->WorldScale();
    }
    if (Engine::Transform* transform = sfxTrans.Get()) {
        transform->SetLocalScale(scale);
        transform->SetPosition(m_worldPosition);
        transform->SetRotation(m_worldRotation);
    }
}

bool SfxPlayer::isExpire() const noexcept {
    // A TTL of 40 ends after 40 seconds, but one of 2000 after 2, when `lifeTime` * 1000 reaches
    // it. Zero and negative values never expire.
    return TTL > kLongestTtlInSeconds ? lifeTime * 1000.0f >= TTL : TTL > 0.0f && lifeTime >= TTL;
}

void SfxPlayer::LoadRes() {
    if (m_loadState != LoadState::None) {
        return;
    }
    m_loadTimer = 0.0f;
    m_res = Ilvo::ResourceManager::Instance().LoadAsync(resPath, Base::TypeOf<SceneObject>(),
                                                        {this, &SfxPlayer::OnAssetLoaded});
    if (m_res) {
        m_loadState = LoadState::Loading;
    } else {
        FailLoad(resPath, "no bundle holds it");
    }
}

void SfxPlayer::OnAssetLoaded(const Ilvo::ResourcePtr& request) {
    if (m_loadState != LoadState::Loading || request != m_res) {
        return;
    }
    const Handle<SceneObject> original = request->As<SceneObject>();
    if (request->hasError() || !original) {
        FailLoad(request->path(), request->error);
        return;
    }
    const Handle<SceneObject> copy = Engine::Clone(*original);
    // The copy's own components have run by now: they may have released this player, or destroyed the copy.
    if (request != m_res) {
        Engine::Destroy(copy);
        return;
    }
    if (!copy) {
        // Going back to `None` without an object makes `IsUsable` false, so the next `LateTick`
        // reports the effect as finished.
        DropResource();
        return;
    }
    sfxObj = copy;
    ApplyLayer();
    sfxObj->KeepAcrossScenes();
    sfxTrans = sfxObj->GetTransform();
    PostProcessAsset();
}

void SfxPlayer::FailLoad(const std::string& path, const std::string& error) {
    // Built before the resource is dropped, since both strings may belong to it.
    const std::string message = fmt::format("Load Sfx Failed:{} -> {}", path, error);
    DropResource();
    CLogger::LogError(message);
}

void SfxPlayer::DropResource() {
    m_loadState = LoadState::None;
    // Emptied before the release, so a second call finds nothing and cannot release twice.
    if (const Ilvo::ResourcePtr resource = std::exchange(m_res, nullptr)) {
        resource->DiscardCallback({this, &SfxPlayer::OnAssetLoaded});
        resource->Release();
    }
}

void SfxPlayer::PostProcessAsset() {
    const SceneObject& root = *sfxObj;
    m_loadState = LoadState::Ready;
    Collect(particleSystemArray, root);
    Collect(animatorArray, root);
    Collect(trailRendererArray, root);
    Collect(matCustomTimerArray, root);
    remainer = root.GetComponent<ParticleRemainer>(kWholeTree);
    trailRendererTimeArray.clear();
    for (const Handle<Engine::Trail> trail : trailRendererArray) {
        trailRendererTimeArray.push_back(trail->time);
    }

    SyncTransform();
    UpdateSpeeds();
    // Runs the whole start, for which the arrays and authored times above must be filled. It also
    // resets the head start, so `FastForward` has to follow it.
    SetEnabled(m_enabled);
    if (m_enabled) {
        FastForward();
    }
    // Last, because the action may stop or release this player.
    CallOnce(OnResReadyAction, ID);
}

void SfxPlayer::FastForward() {
    m_headStart = m_loadTimer;
    ForEachAlive(animatorArray, [&](AnimationController& animator) { animator.Seek(m_headStart); });
    ForEachAlive(particleSystemArray, [&](ParticleEmitter& emitter) {
        if (!WaitsForFirstTick(emitter)) {
            emitter.Simulate(m_headStart, true);
        }
    });
}

bool SfxPlayer::LateTick(float fDeltaTime, float timeScale) {
    // Compared with the scale last applied, not that of the last tick, so a slow drift still takes
    // effect once it adds up to more than the tolerance.
    if (std::abs(timeScale - m_timeScale) > kTimeScaleTolerance) {
        m_timeScale = timeScale;
        UpdateSpeeds();
    }
    const float seconds = m_speed * fDeltaTime * m_timeScale;
    if (m_loadState == LoadState::Loading) {
        m_loadTimer += seconds;
    }
    if (!sfxObj) {
        return IsUsable();
    }
    if (sfxObj->IsActiveInHierarchy()) {
        // Time spent loading or hidden does not count towards the TTL.
        lifeTime += seconds;
    }
    SyncTransform();
    // After the move, or the trails would draw a streak from the old place to the new one.
    if (m_restarting) {
        ForEachAlive(trailRendererArray, [](Engine::Trail& trail) {
            trail.Clear();
            trail.SetEnabled(true);
        });
    }
    TickParticles(seconds);
    m_restarting = false;
    return true;
}

void SfxPlayer::TickParticles(float seconds) {
    ForEachAlive(particleSystemArray, [&](ParticleEmitter& emitter) {
        if (m_restarting && WaitsForFirstTick(emitter)) {
            // Catches up in one step with what the other emitters got in two. After 0.3 seconds of
            // loading and a first tick of 0.1, this one gets 0.4, while the others had 0.3 from
            // `FastForward` and get 0.1 now.
            emitter.Simulate(m_headStart + lifeTime, true);
        } else {
            emitter.Simulate(seconds);
        }
    });
}

void SfxPlayer::Stop() {
    CallOnce(OnStopAction, ID);
}

void SfxPlayer::ReleaseRes() {
    particleSystemArray.clear();
    animatorArray.clear();
    trailRendererArray.clear();
    matCustomTimerArray.clear();
    m_parent = nullptr;
    m_target = nullptr;
    sfxTrans = nullptr;
    // The handle is emptied before the object goes, so code that runs during the destruction finds
    // no object here.
    Engine::Destroy(std::exchange(sfxObj, nullptr));
    DropResource();
}

void LineSfxPlayer::PostProcessAsset() {
    // Collected first, because the base method calls `SyncTransform`, which sets the points of
    // these lines.
    Collect(lineRendererArray, *sfxObj);
    SfxPlayer::PostProcessAsset();
}

void LineSfxPlayer::ReleaseRes() {
    lineRendererArray.clear();
    SfxPlayer::ReleaseRes();
}

// Replaces the base method without calling it, so link type, rotation and scale have no effect
// here. When either end is missing, the lines keep their last points.
void LineSfxPlayer::SyncTransform() {
    if (parent() && target()) {
        const Vector3 from = parent()->PointToWorld(localPosition());
        const Vector3 to = target()->Position();
        ForEachAlive(lineRendererArray, [&](Engine::Polyline& line) { line.points = {from, to}; });
    }
}

void LineSfxPlayer::OnPartReplaced(const SceneObject& part, const SceneObject& copy) {
    Redirect(lineRendererArray, part, copy);
    SfxPlayer::OnPartReplaced(part, copy);
}

}  // namespace Framework::Sfx
