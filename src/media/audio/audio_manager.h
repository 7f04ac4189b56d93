#pragma once

#include <array>
#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "core/singletons/singleton.h"
#include "engine/scene/transform.h"
#include "media/audio/audio_player.h"
#include "media/audio/double_audio_player.h"

namespace Framework::Audio {

struct AudioGroupName {
    static constexpr const char* Master = "Master";
    static constexpr const char* BGM = "BGM";
    static constexpr const char* Effect = "Effect";
    static constexpr const char* UI = "UI";
    static constexpr const char* Environmental = "Environmental";
    static constexpr const char* Voice = "Voice";

    static constexpr std::array kAll{Master, BGM, Effect, UI, Environmental, Voice};
};

/// The snapshots that scripts use. The manager takes any that the mixer has.
struct AudioSnapshotName {
    static constexpr const char* UI_Common = "UI_Common";
    static constexpr const char* Battle_Common = "Battle_Common";
    static constexpr const char* Battle_Ult = "Battle_Ult";
};

class AudioLoader final : public Base::Object {};

/// Plays all the game's sounds, music and ambience through one mixer, and keeps the clips that were used last loaded.
/// Stop callbacks may call back into it. Main thread only.
class AudioManager final : public Utils::NonEngine::Singleton<AudioManager> {
public:
    using Player = std::shared_ptr<AudioPlayer>;
    using Group = Engine::Handle<Engine::MixerGroup>;

    static constexpr const char* kMixerPath = "Assets/InBundle/AudioMixer/TorvikAudioMixer.mixer";
    /// A group whose scale is below this starts no sound, and changes music without a fade.
    static constexpr float kMuteThreshold = 0.05f;
    // How many paths stay loaded.
    static constexpr int BGM_LRU_CAPACITY = 4;
    static constexpr int ENV_LRU_CAPACITY = 4;
    static constexpr int SOUND_LRU_CAPACITY = 50;
    static constexpr bool ENABLE_LRU = true;

    /// Loads the mixer. Throws if that is missing, or lacks one of the six groups.
    AudioManager();
    /// Asking makes none.
    [[nodiscard]] static bool Exists() { return Slot() != nullptr; }
    /// Stops everything, and gives back the mixer and the clips.
    void Dispose() override;
    /// Once a frame. Exactly 0 pauses the sounds, but neither music nor ambience.
    void Tick(float deltaTime);

    /// Of the object that holds the sources.
    Engine::Handle<Engine::Transform> rootTrans;
    /// While set, requests for music and ambience are ignored.
    bool isSkip = false;

    // Sounds. An empty tag is none. A `fadeOut` that is not positive stops at once.

    /// Replaces the sound that bears the tag, which gets `fadeOut`. Null, and nothing changed, if the group is muted or
    /// unknown, or if the `cooldown` that the path was last played with is still running.
    Player PlaySound(const std::string& resPath, const std::string& groupName, const std::string& soundTag,
                     bool looping, float volume, float speed, double startTime, float cooldown, float fadeOut);
    void StopSound(int playerID, float fadeOut);
    void StopSound(const std::string& soundTag, float fadeOut);
    /// Ends the cooldowns too.
    void StopAllSounds();
    void StopGroupSounds(const std::string& groupName);
    /// Both give null if there is none.
    [[nodiscard]] Player GetSound(int playerID) const;
    [[nodiscard]] Player GetSound(const std::string& soundTag) const;

    // Music and ambience, which loop.

    /// Ignores the path that was requested last, even after `StopBGM`.
    void PlayBGM(const std::string& resPath, float transitionTime, float volume, float speed, double startTime);
    /// The clip; null if the request was ignored or has failed.
    Engine::Handle<Engine::SoundClip> PlayBGMSync(const std::string& resPath, float transitionTime, float volume,
                                                  float speed, double startTime);
    void StopBGM(float transitionTime);
    /// The path that is playing starts again.
    void PlayEnvironmental(const std::string& resPath, float transitionTime, float volume, float speed,
                           double startTime);
    void StopEnvironmental(float transitionTime);

    // Volume scales, which multiply the players' volumes and leave the mixer alone.

    /// False if there is no such group.
    bool SetVolumeScale(std::string_view groupName, float scale);
    /// The group's own scale times the master's; 0 if there is no such group.
    [[nodiscard]] float GetVolumeScale(std::string_view groupName) const;
    [[nodiscard]] float GetVolumeScale(Group group) const;

    // The mixer.

    [[nodiscard]] Engine::Handle<Engine::Mixer> GetMixer() const { return m_audioMixer; }
    /// Null unless it is one of the six.
    [[nodiscard]] Group GetMixerGroup(std::string_view groupName) const;
    [[nodiscard]] std::optional<std::vector<Group>> AllMixerGroups() const;
    /// Both take the name of an exposed value, and give false if there is none.
    bool GetFloat(const std::string& groupName, float& value) const;
    bool SetFloat(const std::string& groupName, float value);
    /// Both log an unknown snapshot, and then change nothing.
    void TransitionTo(const std::string& SnapShotName, float timeToReach);
    void TransitionToSnapshots(const std::vector<std::string>& snapShotNames, const std::vector<float>& weights,
                               float timeToReach);

    // The loads that players have taken from the resource manager.

    void AddResRef(const std::string& resPath) { ++m_loadedCounter[resPath]; }
    /// Gives one back.
    void ReduceResRef(const std::string& resPath);
    /// Gives all back. What is playing the clip plays on.
    void ReleaseRes(const std::string& resPath);

private:
    /// Paths, the one that was requested last in front.
    struct RecentPaths {
        std::size_t capacity;
        std::list<std::string> paths = {};
    };

    /// Music or ambience. The player is made on first use.
    struct Track {
        const char* groupName;
        RecentPaths recent;
        std::shared_ptr<DoubleAudioPlayer> player = nullptr;
    };

    enum class Loading { Async, Sync };

    void InitMixer();
    [[nodiscard]] Engine::Handle<Engine::SoundSource> AddSource() const;
    [[nodiscard]] bool IsMuted(std::string_view groupName) const { return GetVolumeScale(groupName) < kMuteThreshold; }
    [[nodiscard]] float ScaleAt(std::size_t index) const;
    void Touch(RecentPaths& recent, const std::string& resPath);

    [[nodiscard]] Player TakePlayer();
    void Stop(const Player& player, float fadeOut);
    void Unlist(const Player& player);
    void ReleaseTag(AudioPlayer& player);
    /// Visits the sounds that are playing now, the newest first, unless an earlier visit has stopped them.
    template <class Visit>
    void ForEachSound(Visit visit);

    [[nodiscard]] bool IsCurrentMusic(const std::string& resPath) const;
    Engine::Handle<Engine::SoundClip> Request(Track& track, Loading loading, const std::string& resPath,
                                              float transitionTime, float volume, float speed, double startTime);

    Engine::Handle<Engine::Mixer> m_audioMixer;
    // Both in the order of `AudioGroupName::kAll`.
    std::array<Group, AudioGroupName::kAll.size()> m_groups;
    std::array<float, AudioGroupName::kAll.size()> m_scales{};

    Track m_bgm{AudioGroupName::BGM, {BGM_LRU_CAPACITY}};
    Track m_env{AudioGroupName::Environmental, {ENV_LRU_CAPACITY}};
    RecentPaths m_soundLRU{SOUND_LRU_CAPACITY};
    Base::StringMap<int> m_loadedCounter;

    std::deque<Player> m_idleSounds;
    /// By rising id.
    std::vector<Player> m_playingSounds;
    Base::StringMap<Player> m_soundTagDict;
    /// Seconds left, by path.
    Base::StringMap<float> m_cooldownDict;
};

}  // namespace Framework::Audio
