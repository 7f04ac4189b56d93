#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/delegate.h"
#include "engine/audio/sound_clip.h"

namespace Framework::Audio {

/// How a requested clip is to be played.
struct AudioCtrlQuest {
    float volume = 1.0f;
    bool looping = false;
    float speed = 1.0f;
    /// Seconds into the clip.
    double time = 0.0;
    float transitionTime = 0.0f;
    /// Seconds spent waiting for the clip.
    float loadingTimer = 0.0f;
};

/// The one clip that a player is waiting for. Each load is counted by the audio manager, whose lists give it back.
/// A request that is replaced, cancelled or destroyed never completes.
class ClipRequest {
public:
    /// Gets null, after an error in the log, if the clip could not be loaded.
    using Completion = Base::Action<Engine::Handle<Engine::SoundClip>, const AudioCtrlQuest&>;

    /// Completes in a later tick of the resource manager; or before it returns, if the path is unknown.
    void LoadAsync(const std::string& path, const AudioCtrlQuest& quest, Completion completion);
    /// Completes before it returns.
    Engine::Handle<Engine::SoundClip> Load(const std::string& path, const AudioCtrlQuest& quest,
                                           const Completion& completion);
    void Cancel() noexcept { m_pending = nullptr; }

    /// Counts time spent waiting. False if nothing is pending.
    bool Wait(float seconds);
    /// Of the last request, pending or not.
    [[nodiscard]] const std::optional<std::string>& Path() const noexcept { return m_path; }

private:
    std::optional<std::string> m_path;
    /// Loads hold it weakly, which is how they know that they are still wanted.
    std::shared_ptr<AudioCtrlQuest> m_pending;
};

}  // namespace Framework::Audio
