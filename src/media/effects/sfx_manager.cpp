/*
 * Plays effects by resource path and keeps stopped players for reuse. A player is a list node that
 * moves between m_live and the cache queue of its path; splicing keeps iterators valid, so
 * m_sfxMap can point at the node throughout. Obtain finds or builds a player, GoLive makes it
 * visible to ticks and lookups, and Stop with Recycle brings it back. A map entry with serial 0 is
 * cached, another number marks one particular play. Callbacks may re-enter the manager, so loops
 * work on copied plays and check them again.
 */
#include "media/effects/sfx_manager.h"

#include "base/log.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace Framework::Sfx {
namespace {

using Engine::Vector3;

void Aim(SfxPlayer& player, float TTL, const std::string& parentBone, const std::string& targetBone,
         TransformHandle parent, TransformHandle target, Vector3 position) {
    player.TTL = TTL;
    player.parentBone = parentBone;
    player.targetBone = targetBone;
    player.SetParent(parent);
    player.SetTarget(target);
    player.SetLocalPosition(position);
}

/// Ticks the player. False if that has failed, or if its effect is over.
bool GoesOn(SfxPlayer& player, float deltaTime, float timeScale) {
    // Starts as false, so a tick that breaks off before giving a result counts as failed.
    bool usable = false;
    Base::Guarded([&] { usable = player.LateTick(deltaTime, timeScale); });
    return usable && !player.isExpire();
}

}  // namespace

SfxManager::SfxManager() {
    const auto host = Engine::Create<Engine::SceneObject>("SfxManager");
    host->KeepAcrossScenes();
    m_rootTrans = host->GetTransform();
}

// Hands over the player in a list of its own, so it is in neither m_live nor the cache while the
// caller sets it up.
template <class Player>
SfxManager::Players SfxManager::Obtain(const std::string& resPath) {
    Players obtained;
    if (const auto cache = m_sfxCacheDict.find(resPath); cache != m_sfxCacheDict.end()) {
        Players& queue = cache->second;
        Players spoilt;
        // Only unusable players at the front are cleared out; those behind a usable one wait until
        // they get there.
        while (!queue.empty() && !queue.front()->IsUsable()) {
            spoilt.splice(spoilt.end(), queue, queue.begin());
        }
        if (!queue.empty()) {
            // One of the wrong kind goes to the back, and the next request tries the one behind it.
            Players& destination = Base::Cast<Player>(queue.front().get()) ? obtained : queue;
            destination.splice(destination.end(), queue, queue.begin());
        }
        Release(std::move(spoilt));
    }
    // Also true when the front was of the wrong kind: this request then builds a new player, even
    // if a fitting one waits further back.
    if (obtained.empty()) {
        obtained.push_back(std::make_shared<Player>(nextSfxID(), resPath));
    } else {
        // The entry moves to the new id, so that a replay allocates nothing.
        SfxPlayer& reused = *obtained.front();
        auto entry = m_sfxMap.extract(reused.ID);
        reused.ID = nextSfxID();
        entry.key() = reused.ID;
        m_sfxMap.insert(std::move(entry));
    }
    return obtained;
}

std::shared_ptr<SfxPlayer> SfxManager::PlaySfx(const std::string& resPath, float TTL, const std::string& parentBone,
                                               const std::string& targetBone, TransformHandle parentTrans,
                                               TransformHandle targetTrans, Vector3 vPos, Vector3 vRot, Vector3 vScale,
                                               e_SfxRotationType rotType, e_SfxLinkType linkType,
                                               const std::string& layerName) {
    Players obtained = Obtain<SfxPlayer>(resPath);
    const std::shared_ptr<SfxPlayer> player = obtained.front();
    Aim(*player, TTL, parentBone, targetBone, parentTrans, targetTrans, vPos);
    // Recycle does not reset scale, link type or speed, so a reused player needs them set here.
    player->SetLocalScale(vScale);
    if (rotType == e_SfxRotationType::World) {
        player->SetWorldEulerAngles(vRot);
    } else {
        player->SetLocalEulerAngles(vRot);
    }
    player->linkType = linkType;
    player->SetLayerName(layerName);
    player->SetEnabled(true);
    player->SetSpeed(1.0f);
    GoLive(obtained);
    return player;
}

std::shared_ptr<LineSfxPlayer> SfxManager::PlayLineSfx(const std::string& resPath, float TTL,
                                                       const std::string& parentBone, const std::string& targetBone,
                                                       TransformHandle parentTrans, TransformHandle targetTrans,
                                                       Vector3 vPos, const std::string& layerName) {
    Players obtained = Obtain<LineSfxPlayer>(resPath);
    // The static cast holds because Obtain either checked the kind or built a LineSfxPlayer.
    const auto player = std::static_pointer_cast<LineSfxPlayer>(obtained.front());
    Aim(*player, TTL, parentBone, targetBone, parentTrans, targetTrans, vPos);
    player->SetLayerName(layerName);
    player->SetEnabled(true);
    GoLive(obtained);
    return player;
}

void SfxManager::GoLive(Players& obtained) {
    SfxPlayer& player = *obtained.front();
    player.LoadRes();
    // Until this line GetSfx does not find the player, as its entry is missing or has serial 0.
    // The iterator stays valid through the splice that follows.
    m_sfxMap[player.ID] = {obtained.begin(), ++m_plays};
    m_live.splice(m_live.end(), obtained);
    TouchLru(player.resPath);
}

// Keeps the most recently played path at the front; a new path beyond the capacity drops the cache
// of the one at the back.
void SfxManager::TouchLru(const std::string& resPath) {
    if (const auto listed = std::ranges::find(m_sfxLru, resPath); listed != m_sfxLru.end()) {
        m_sfxLru.splice(m_sfxLru.begin(), m_sfxLru, listed);
        return;
    }
    m_sfxLru.push_front(resPath);
    if (std::ssize(m_sfxLru) > LRU_CAPACITY) {
        ReleaseCache(m_sfxLru.back());
    }
}

std::shared_ptr<SfxPlayer> SfxManager::GetSfx(int ID) const {
    const auto found = m_sfxMap.find(ID);
    // A cached player still has an entry, but counts as not found.
    return found != m_sfxMap.end() && found->second.serial != 0 ? *found->second.node : nullptr;
}

void SfxManager::AttachSfx(int ID, TransformHandle newParent, bool keepWorldPos, bool keepWorldRot) {
    const std::shared_ptr<SfxPlayer> player = GetSfx(ID);
    if (!player) {
        return;
    }
    player->SetParent(newParent);
    // Without a new parent both keep flags are ignored.
    if (newParent && keepWorldPos) {
        player->SetWorldPosition(player->worldPosition());
    }
    if (newParent && keepWorldRot) {
        player->SetWorldRotation(player->worldRotation());
    }
}

void SfxManager::Tick(float deltaTime, float timeScale) {
    // Stop callbacks, and log listeners that hear of a failed tick, may call anything here. So the list is borrowed,
    // starts out with every play, and keeps those that have expired.
    std::vector<Play> plays = std::move(m_expiredSfxIDLst);
    ListLivePlays(plays);
    // What remains are plays that expired, failed or were stopped by another one's callback; Stop
    // ignores the last kind. The pointer from GetSfx keeps a player alive during its tick even if
    // a callback releases it.
    std::erase_if(plays, [&](Play play) { return IsLive(play) && GoesOn(*GetSfx(play.id), deltaTime, timeScale); });
    for (const Play play : plays) {
        Stop(play);
    }
    m_expiredSfxIDLst = std::move(plays);
}

void SfxManager::ListLivePlays(std::vector<Play>& plays) const {
    plays.clear();
    for (const std::shared_ptr<SfxPlayer>& player : m_live) {
        plays.push_back({player->ID, m_sfxMap.at(player->ID).serial});
    }
}

bool SfxManager::IsLive(Play play) const {
    const auto found = m_sfxMap.find(play.id);
    // StopSfx passes on whatever serial it finds, which is 0 for a cached player; without the
    // first test that 0 would match and the player would be recycled twice.
    return play.serial != 0 && found != m_sfxMap.end() && found->second.serial == play.serial;
}

void SfxManager::StopSfx(int id) {
    if (const auto found = m_sfxMap.find(id); found != m_sfxMap.end()) {
        Stop({id, found->second.serial});
    }
}

void SfxManager::Stop(Play play) {
    if (!IsLive(play)) {
        return;
    }
    GetSfx(play.id)->Stop();
    // The stop callbacks may have stopped this play already, so it is recycled only if it is still
    // the same one.
    if (IsLive(play)) {
        Place& place = m_sfxMap.at(play.id);
        // Cleared before recycling, so that calls made from there see the play as over.
        place.serial = 0;
        Recycle(place.node);
    }
}

void SfxManager::Recycle(Players::iterator live) {
    SfxPlayer& player = **live;
    Players stopped;
    stopped.splice(stopped.end(), m_live, live);
    // A player that cannot be switched off or used again is released, not cached.
    if (!Base::Guarded([&] { player.SetEnabled(false); }) || !player.IsUsable()) {
        Release(std::move(stopped));
        return;
    }
    player.SetParent(nullptr);
    player.SetLocalPosition(Vector3(0.0f));
    player.SetLocalRotation(Engine::kIdentityRotation);
    player.timeStamp = static_cast<float>(Engine::Time::Real());
    player.lifeTime = 0.0f;
    Players& queue = m_sfxCacheDict[player.resPath];
    queue.splice(queue.end(), stopped);
}

void SfxManager::StopLiveEffects() {
    // Copied first, because stopping takes nodes out of m_live. Effects that callbacks start
    // meanwhile are not on the list and go on.
    std::vector<Play> plays;
    ListLivePlays(plays);
    for (const Play play : plays) {
        Stop(play);
    }
}

void SfxManager::StopAllSfx() {
    StopLiveEffects();
    for (const Engine::Handle<Engine::Component> remain : std::exchange(m_autoDestroyObjects, {})) {
        if (remain) {
            Engine::Destroy(remain->Owner());
        }
    }
}

void SfxManager::RegisterAutoDestroyObject(Engine::Handle<Engine::Component> component) {
    // Handles of destroyed objects leave vacant slots, which are filled first. After 100 remains
    // with at most 3 alive at once, the vector holds 3 slots.
    const auto vacant = std::ranges::find_if(m_autoDestroyObjects, std::logical_not());
    if (vacant != m_autoDestroyObjects.end()) {
        *vacant = component;
    } else {
        m_autoDestroyObjects.push_back(component);
    }
}

void SfxManager::Release(Players players) {
    for (const std::shared_ptr<SfxPlayer>& player : players) {
        // Whoever still holds the shared pointer keeps the object, but its ID is no longer known
        // and its resources are gone.
        m_sfxMap.erase(player->ID);
        player->ReleaseRes();
    }
}

// Takes the path by value, since TouchLru passes an element of the very list that it is removed
// from below. Live effects of the path play on.
void SfxManager::ReleaseCache(std::string resPath) {
    if (auto cache = m_sfxCacheDict.extract(resPath)) {
        Release(std::move(cache.mapped()));
    }
    m_sfxLru.remove(resPath);
}

void SfxManager::ReleaseAllCache() {
    // The dictionary is emptied before anything is released, so the loop does not walk a container
    // that others can change.
    for (auto& [path, queue] : std::exchange(m_sfxCacheDict, {})) {
        Release(std::move(queue));
    }
}

void SfxManager::Dispose() {
    StopLiveEffects();
    // What the stop callbacks have started would never be ticked.
    Release(std::exchange(m_live, {}));
    // Has to follow the stopping, which puts the stopped players into this cache.
    ReleaseAllCache();
    if (m_rootTrans) {
        Engine::Destroy(m_rootTrans->Owner());
    }
    Singleton::Dispose();
}

}  // namespace Framework::Sfx
