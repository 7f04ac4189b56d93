/*
 * Plays sounds on pooled players, and music and environmental audio on two tracks of their own,
 * through the groups of one mixer. `PlaySound` takes an idle player, lists it and enters its tag;
 * `Tick` or a stop takes it off both again and returns it to the pool. Stop callbacks can call
 * back into the manager, so lists are changed before such a call or looked up again after it.
 * Played paths move to the front of a recent list, and the one that falls off the end has its
 * references released.
 */
#include "media/audio/audio_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/logging/c_logger.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "resources/manager/resource_manager.h"

namespace Framework::Audio {
namespace {

using Engine::Handle;
using Ilvo::ResourceManager;
using Log::CLogger;

// Index of the group whose scale also multiplies those of the others in `ScaleAt`.
constexpr std::size_t kMaster = 0;

/// Past the end if `wanted` is not there.
std::size_t IndexOf(const auto& items, const auto& wanted) {
    return std::find(items.begin(), items.end(), wanted) - items.begin();
}

/// Ids are never used again, not even by a later manager.
int NextPlayerId() {
    // The first id is 1, so 0 names no sound.
    static int last = 0;
    return ++last;
}

// The sounds of a run end with it, while the object that holds their sources is still there. A restart makes a new
// manager, with the mixer of its own content.
const bool kDisposedAtShutdown = (
    Engine::Application::OnQuitting() +=
    [] {
        if (AudioManager::Exists()) {
            AudioManager::Instance().Dispose();
        }
    },
    true);

}  // namespace

AudioManager::AudioManager() {
    // Comes first because it may throw, and then no host object has been made that would be left
    // behind.
    InitMixer();
    const auto host = Engine::Create<Engine::SceneObject>("AudioManager");
    // The sources are components of this object, so it has to outlive a change of scene.
    host->KeepAcrossScenes();
    rootTrans = host->GetTransform();
}

// All or nothing: without the mixer the first group already throws, and a mixer that lacks a group
// is logged, given back and refused.
void AudioManager::InitMixer() {
    const Ilvo::ResourcePtr resource = ResourceManager::Instance().Load(kMixerPath, Base::TypeOf<Engine::Mixer>());
    m_audioMixer = resource ? resource->As<Engine::Mixer>() : nullptr;
    for (std::size_t index = 0; index < m_groups.size(); ++index) {
        m_groups[index] = m_audioMixer ? m_audioMixer->FindGroup(AudioGroupName::kAll[index]) : nullptr;
        if (m_groups[index]) {
            continue;
        }
        if (m_audioMixer) {
            CLogger::LogError(fmt::format("{} has no group \"{}\"", kMixerPath, AudioGroupName::kAll[index]));
        }
        // When the constructor throws, `Dispose` has no manager to run on, so the reference goes
        // back here.
        if (resource) {
            resource->Release();
        }
        throw std::runtime_error(fmt::format("can not init mixer:{}", kMixerPath));
    }
    m_scales.fill(1.0f);
}

void AudioManager::Dispose() {
    StopAllSounds();
    // Stop callbacks may have started new sounds, or disposed of the manager themselves.
    if (Slot().get() != this) {
        return;
    }
    // Sounds started by those callbacks are still listed. The list is moved out first, so nothing
    // can change it during the loop.
    for (const Player& player : std::exchange(m_playingSounds, {})) {
        player->Dispose();
    }
    for (const Player& player : std::exchange(m_idleSounds, {})) {
        player->Dispose();
    }
    m_soundTagDict.clear();
    for (Track* track : {&m_bgm, &m_env}) {
        if (const auto player = std::exchange(track->player, nullptr)) {
            player->Dispose();
        }
    }
    // Goes after the players, whose sources are components of this object. With the transform
    // null, `AddSource` throws from here on.
    if (const Handle<Engine::Transform> root = std::exchange(rootTrans, nullptr)) {
        Engine::Destroy(root->Owner());
    }
    while (!m_loadedCounter.empty()) {
        // `ReleaseRes` erases the entry while it still uses the path, so it gets a copy of the
        // key.
        ReleaseRes(std::string(m_loadedCounter.begin()->first));
    }
    ResourceManager::Instance().UnloadAsset(kMixerPath);
    m_audioMixer = nullptr;
    Singleton::Dispose();
}

// Visits the sounds from the newest to the oldest, relying on the list being in the order of the
// ids. Take 3, 5 and 8: after 8 the search for 8 ends just past 5, whether or not 8 was removed,
// so 5 is next. A sound started by a visit gets a higher id, lands behind that point and is not
// visited.
template <class Visit>
void AudioManager::ForEachSound(Visit visit) {
    // A visit can reach a stop callback, which can change the list in any way; ids keep their order through that.
    const auto idOf = [](const Player& player) { return player->ID; };
    auto next = m_playingSounds.end();
    while (next != m_playingSounds.begin()) {
        // A copy, since the visit may take the player off the list.
        const Player player = *std::prev(next);
        const int id = player->ID;
        visit(player);
        next = std::ranges::lower_bound(m_playingSounds, id, {}, idOf);
    }
}

void AudioManager::Tick(float deltaTime) {
    for (const Track* track : {&m_bgm, &m_env}) {
        if (track->player) {
            track->player->Tick(deltaTime);
        }
    }
    ForEachSound([&](const Player& player) {
        // Noted before the tick, because a player that is handed out again has a new id by then.
        const int id = player->ID;
        // A step of exactly 0 pauses the sounds, and the next other step lets them go on.
        player->SetPlayerPaused(deltaTime == 0.0f);
        // Its stop callback may already have pooled it, and even have given it another sound.
        if (!player->Tick(deltaTime) && GetSound(id)) {
            Unlist(player);
            m_idleSounds.push_back(player);
        }
    });
    // Cooldowns stand still while the step is 0. Entries are kept when they run out, and
    // `PlaySound` takes 0 or less as ready: 0.5 s with steps of 0.2 s is over at the third tick.
    for (auto& [path, remaining] : m_cooldownDict) {
        if (remaining > 0.0f) {
            remaining -= deltaTime;
        }
    }
}

AudioManager::Player AudioManager::PlaySound(const std::string& resPath, const std::string& groupName,
                                             const std::string& soundTag, bool looping, float volume, float speed,
                                             double startTime, float cooldown, float fadeOut) {
    // Refusals come before the stop, so a muted or cooling request leaves the sound that holds the
    // tag playing.
    const auto cooling = m_cooldownDict.find(resPath);
    if (IsMuted(groupName) || (cooling != m_cooldownDict.end() && cooling->second > 0.0f)) {
        return nullptr;
    }
    // Without a tag this finds nothing, since only sounds that have one are entered in the map.
    StopSound(soundTag, fadeOut);

    Player player = TakePlayer();
    // The id is the newest, so adding at the end keeps the order that `ForEachSound` needs.
    m_playingSounds.push_back(player);
    if (!soundTag.empty()) {
        m_soundTagDict[soundTag] = player;
    }
    player->soundTag = soundTag;
    player->SetAudioMixer(GetMixerGroup(groupName));
    player->PushAnimQuestAsync(resPath, looping, volume, speed, startTime);
    // Runs from the request and not from the moment the clip is loaded. A later request's value
    // replaces it.
    m_cooldownDict[resPath] = cooldown;
    Touch(m_soundLRU, resPath);
    return player;
}

void AudioManager::StopSound(int playerID, float fadeOut) {
    if (const Player player = GetSound(playerID)) {
        Stop(player, fadeOut);
    }
}

void AudioManager::StopSound(const std::string& soundTag, float fadeOut) {
    if (const Player player = GetSound(soundTag)) {
        Stop(player, fadeOut);
    }
}

void AudioManager::StopAllSounds() {
    ForEachSound([this](const Player& player) { Stop(player, 0.0f); });
    // Comes after the stops, so the cooldowns of sounds that their callbacks started are dropped
    // too.
    m_cooldownDict.clear();
}

void AudioManager::StopGroupSounds(const std::string& groupName) {
    ForEachSound([&](const Player& player) {
        if (player->groupName() == groupName) {
            Stop(player, 0.0f);
        }
    });
}

// Looks at the playing list only. A pooled player still carries its last id, but that id finds
// nothing any more.
AudioManager::Player AudioManager::GetSound(int playerID) const {
    const auto found = std::ranges::find(m_playingSounds, playerID, &AudioPlayer::ID);
    return found != m_playingSounds.end() ? *found : nullptr;
}

// Finds the sound that holds the tag now; one that `Stop` is fading out has already given it up.
AudioManager::Player AudioManager::GetSound(const std::string& soundTag) const {
    const auto found = m_soundTagDict.find(soundTag);
    return found != m_soundTagDict.end() ? found->second : nullptr;
}

// Takes the player that has been idle longest, as they come back at the other end. An empty pool
// is first given a new one.
AudioManager::Player AudioManager::TakePlayer() {
    if (m_idleSounds.empty()) {
        m_idleSounds.push_back(std::make_shared<AudioPlayer>(AddSource()));
    }
    Player player = std::move(m_idleSounds.front());
    m_idleSounds.pop_front();
    player->ID = NextPlayerId();
    // The previous sound may have left another speed behind.
    player->SetPlayerSpeed(1.0f);
    return player;
}

void AudioManager::Stop(const Player& player, float fadeOut) {
    if (fadeOut > 0.0f) {
        // A fading sound stays listed, so that `Tick` carries it to its end, but it gives up its
        // tag at once: a new sound can take the tag while the old one dies away.
        ReleaseTag(*player);
        player->FadeOut(fadeOut);
        return;
    }
    // While its callback runs the player is on neither list, so it can be neither stopped again nor handed out.
    Unlist(player);
    player->Stop();
    m_idleSounds.push_back(player);
}

// Needs a pointer that the caller holds. A reference into the playing list would change under the
// erase.
void AudioManager::Unlist(const Player& player) {
    ReleaseTag(*player);
    std::erase(m_playingSounds, player);
}

void AudioManager::ReleaseTag(AudioPlayer& player) {
    // Goes by the player and not by the tag's text, so a newer sound under the same tag keeps its
    // entry.
    std::erase_if(m_soundTagDict, [&](const auto& entry) { return entry.second.get() == &player; });
    player.soundTag.clear();
}

void AudioManager::PlayBGM(const std::string& resPath, float transitionTime, float volume, float speed,
                           double startTime) {
    // Asking for the current music again does not restart it, and its new volume and speed are not
    // applied either.
    if (!IsCurrentMusic(resPath)) {
        Request(m_bgm, Loading::Async, resPath, transitionTime, volume, speed, startTime);
    }
}

// Null does not have to mean a failed load: it also comes back when the music is already current
// or `isSkip` is set.
Handle<Engine::SoundClip> AudioManager::PlayBGMSync(const std::string& resPath, float transitionTime, float volume,
                                                    float speed, double startTime) {
    if (IsCurrentMusic(resPath)) {
        return nullptr;
    }
    return Request(m_bgm, Loading::Sync, resPath, transitionTime, volume, speed, startTime);
}

void AudioManager::StopBGM(float transitionTime) {
    if (m_bgm.player) {
        m_bgm.player->FadeOut(transitionTime);
    }
}

void AudioManager::PlayEnvironmental(const std::string& resPath, float transitionTime, float volume, float speed,
                                     double startTime) {
    // Unlike the music, a repeated path is passed on to the track's player.
    Request(m_env, Loading::Async, resPath, transitionTime, volume, speed, startTime);
}

void AudioManager::StopEnvironmental(float transitionTime) {
    if (m_env.player) {
        m_env.player->FadeOut(transitionTime);
    }
}

bool AudioManager::IsCurrentMusic(const std::string& resPath) const {
    return m_bgm.player && m_bgm.player->audioPath() == resPath;
}

Handle<Engine::SoundClip> AudioManager::Request(Track& track, Loading loading, const std::string& resPath,
                                                float transitionTime, float volume, float speed, double startTime) {
    // Drops requests for both tracks before a player is made for them. `PlaySound` does not look
    // at this flag.
    if (isSkip) {
        return nullptr;
    }
    // Made at the first request, with two sources, so that the old and the new clip can sound
    // together in a cross-fade.
    if (!track.player) {
        track.player = std::make_shared<DoubleAudioPlayer>(AddSource(), AddSource(), GetMixerGroup(track.groupName));
    }
    const auto player = track.player;
    // A muted track still takes the request, only without a fade, so the right clip is current
    // when the group is heard again. `PlaySound` drops a muted request instead.
    const float transition = IsMuted(track.groupName) ? 0.0f : transitionTime;
    Handle<Engine::SoundClip> clip;
    if (loading == Loading::Sync) {
        clip = player->PushAudioQuest(resPath, transition, true, volume, speed, startTime);
    } else {
        player->PushAudioQuestAsync(resPath, transition, true, volume, speed, startTime);
    }
    Touch(track.recent, resPath);
    return clip;
}

Handle<Engine::SoundSource> AudioManager::AddSource() const {
    return Base::Require(rootTrans, "the audio manager's object").Owner()->AddComponent<Engine::SoundSource>();
}

// False for an unknown name, which changes nothing. The scale is stored as given, with no limits
// applied.
bool AudioManager::SetVolumeScale(std::string_view groupName, float scale) {
    const std::size_t index = IndexOf(AudioGroupName::kAll, groupName);
    if (index == m_scales.size()) {
        return false;
    }
    m_scales[index] = scale;
    return true;
}

float AudioManager::GetVolumeScale(std::string_view groupName) const {
    return ScaleAt(IndexOf(AudioGroupName::kAll, groupName));
}

// The groups were filled in the order of the names, so one index serves both lookups.
float AudioManager::GetVolumeScale(Group group) const {
    return ScaleAt(IndexOf(m_groups, group));
}

// With the master at 0.5 and a group at 0.8 the group gets 0.4, and the master itself 0.5. An
// unknown group gets 0. The test needs the names, groups and scales to be equally many, since a
// failed search gives the length of the list it ran through.
float AudioManager::ScaleAt(std::size_t index) const {
    if (index == m_scales.size()) {
        return 0.0f;
    }
    return index == kMaster ? m_scales[kMaster] : m_scales[kMaster] * m_scales[index];
}

AudioManager::Group AudioManager::GetMixerGroup(std::string_view groupName) const {
    const std::size_t index = IndexOf(AudioGroupName::kAll, groupName);
    return index < m_groups.size() ? m_groups[index] : nullptr;
}

// An empty optional means that there is no mixer, which is not the same as a mixer without groups.
std::optional<std::vector<AudioManager::Group>> AudioManager::AllMixerGroups() const {
    return m_audioMixer ? std::optional(m_audioMixer->Groups()) : std::nullopt;
}

bool AudioManager::GetFloat(const std::string& groupName, float& value) const {
    const std::optional<float> exposed = m_audioMixer ? m_audioMixer->Exposed(groupName) : std::nullopt;
    // Set to 0 when nothing is exposed under the name; only the result tells that from a real 0.
    value = exposed.value_or(0.0f);
    return exposed.has_value();
}

bool AudioManager::SetFloat(const std::string& groupName, float value) {
    return m_audioMixer && m_audioMixer->SetExposed(groupName, value);
}

void AudioManager::TransitionTo(const std::string& SnapShotName, float timeToReach) {
    if (!m_audioMixer) {
        return;
    }
    if (m_audioMixer->HasSnapshot(SnapShotName)) {
        m_audioMixer->MoveTo(SnapShotName, timeToReach);
    } else {
        CLogger::LogError("Transition Failed,Can Not Find SnapShot,Name:" + SnapShotName);
    }
}

void AudioManager::TransitionToSnapshots(const std::vector<std::string>& snapShotNames,
                                         const std::vector<float>& weights, float timeToReach) {
    if (!m_audioMixer) {
        return;
    }
    // Every name is checked before the mixer is touched, so one unknown snapshot leaves the mix as
    // it was. The weights go on as they are.
    for (const std::string& name : snapShotNames) {
        if (!m_audioMixer->HasSnapshot(name)) {
            CLogger::LogError("Can Not Find SnapShot,Name:" + name);
            return;
        }
    }
    m_audioMixer->MoveToBlend(snapShotNames, weights, timeToReach);
}

// Each count stands for one reference, so one count down goes with one `UnloadAsset`, and a path
// that is not counted is left alone. `resPath` is used after the erase, so it must not refer to
// the map's own key.
void AudioManager::ReduceResRef(const std::string& resPath) {
    if (const auto counted = m_loadedCounter.find(resPath); counted != m_loadedCounter.end()) {
        if (--counted->second <= 0) {
            m_loadedCounter.erase(counted);
        }
        ResourceManager::Instance().UnloadAsset(resPath);
    }
}

void AudioManager::ReleaseRes(const std::string& resPath) {
    // Each pass takes one off the count, so a path counted three times is unloaded three times and
    // then gone from the map.
    while (m_loadedCounter.contains(resPath)) {
        ReduceResRef(resPath);
    }
}

void AudioManager::Touch(RecentPaths& recent, const std::string& resPath) {
    std::list<std::string>& paths = recent.paths;
    if (const auto listed = std::ranges::find(paths, resPath); listed != paths.end()) {
        // Moves the entry itself to the front, without copying the path.
        paths.splice(paths.begin(), paths, listed);
        return;
    }
    paths.push_front(resPath);
    // With room for two and the list B, A, playing C makes it C, B, A, and A is released.
    if (paths.size() > recent.capacity) {
        // Moved out before the entry goes, since `ReleaseRes` still needs the path.
        const std::string evicted = std::move(paths.back());
        paths.pop_back();
        ReleaseRes(evicted);
    }
}

}  // namespace Framework::Audio
