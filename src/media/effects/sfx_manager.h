#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/ordered_map.h"
#include "core/singletons/singleton.h"
#include "media/effects/sfx_player.h"

namespace Engine {
class Component;
}

namespace Framework::Sfx {

/// Plays visual effects by resource path, and keeps the stopped ones so that playing a path again costs neither a load
/// nor a copy. A reused player gets a new id, so the id of a play that has stopped no longer stops or moves anything;
/// the player itself is shared with its next play, so forget it once the effect has stopped.
///
/// Main thread only. A player's callbacks may call anything here.
class SfxManager final : public Utils::NonEngine::Singleton<SfxManager> {
public:
    /// Stopped effects are kept for this many paths, the most recently played.
    static constexpr int LRU_CAPACITY = 50;
    static constexpr bool ENABLE_LRU = true;

    SfxManager();

    /// Never null. `vPos` is relative to the parent, and `vRot` is in degrees. An effect whose load fails is logged,
    /// and stops at the next tick.
    std::shared_ptr<SfxPlayer> PlaySfx(const std::string& resPath, float TTL, const std::string& parentBone,
                                       const std::string& targetBone, TransformHandle parentTrans,
                                       TransformHandle targetTrans, Engine::Vector3 vPos, Engine::Vector3 vRot,
                                       Engine::Vector3 vScale, e_SfxRotationType rotType, e_SfxLinkType linkType,
                                       const std::string& layerName);
    /// A reused player keeps the speed of its last use.
    std::shared_ptr<LineSfxPlayer> PlayLineSfx(const std::string& resPath, float TTL, const std::string& parentBone,
                                               const std::string& targetBone, TransformHandle parentTrans,
                                               TransformHandle targetTrans, Engine::Vector3 vPos,
                                               const std::string& layerName);

    // Each ignores an id that is not live; `GetSfx` gives null.
    void StopSfx(int id);
    void AttachSfx(int ID, TransformHandle newParent, bool keepWorldPos, bool keepWorldRot);
    [[nodiscard]] std::shared_ptr<SfxPlayer> GetSfx(int ID) const;

    /// Also destroys what stopped effects have left behind.
    void StopAllSfx();
    /// Once a frame, after everything that effects follow has moved. An effect whose tick fails is logged and stopped.
    void Tick(float deltaTime, float timeScale);

    /// `StopAllSfx` will destroy the component's object.
    void RegisterAutoDestroyObject(Engine::Handle<Engine::Component> component);
    /// Frees the stopped effects of a path. Live ones are untouched.
    void ReleaseCache(std::string resPath);
    void ReleaseAllCache();
    void Dispose() override;

    int nextSfxID() noexcept { return ++m_iNextSfxID; }

private:
    /// A player's node moves between the live list and the caches, so neither playing nor stopping allocates.
    using Players = std::list<std::shared_ptr<SfxPlayer>>;

    /// One use of a player. An id alone cannot tell it from the next, which a callback may have begun meanwhile.
    struct Play {
        int id;
        std::uint64_t serial;
    };

    struct Place {
        Players::iterator node;
        /// 0 unless the player is live.
        std::uint64_t serial = 0;
    };

    /// Takes the path's oldest cached player if that is a `Player`, or else makes one, and gives it a new id. It is in
    /// no list but the result.
    template <class Player>
    [[nodiscard]] Players Obtain(const std::string& resPath);
    void GoLive(Players& obtained);
    void TouchLru(const std::string& resPath);

    /// Replaces what `plays` holds.
    void ListLivePlays(std::vector<Play>& plays) const;
    [[nodiscard]] bool IsLive(Play play) const;
    void Stop(Play play);
    void StopLiveEffects();
    void Recycle(Players::iterator live);
    void Release(Players players);

    std::vector<Play> m_expiredSfxIDLst;
    /// In the order of playing.
    Players m_live;
    /// Of every player that is live or cached.
    std::unordered_map<int, Place> m_sfxMap;
    Base::StringMap<Players> m_sfxCacheDict;
    /// The most recently played first.
    std::list<std::string> m_sfxLru;
    std::vector<Engine::Handle<Engine::Component>> m_autoDestroyObjects;
    TransformHandle m_rootTrans;
    int m_iNextSfxID = 0;
    std::uint64_t m_plays = 0;
};

}  // namespace Framework::Sfx
