#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/ordered_map.h"
#include "media/animation/clip_fader.h"
#include "resources/loading/resource.h"

namespace Framework::Animation {

/// Plays clips on a model by their resource paths, with no state chart: one main clip, perhaps with an additive extra
/// one, cross-fading from whatever played before. It moves only when it is ticked.
///
/// It keeps a reference to every clip that it has loaded until `Dispose`, so going back to one costs no load. A clip
/// that cannot be loaded is logged, and what was playing plays on. Owned by shared pointers; main thread only.
class AnimationPlayer final : public Base::Object {
public:
    /// Throws without a controller.
    AnimationPlayer(Engine::Handle<Engine::AnimationController> animator, std::string playableGraphName);
    ~AnimationPlayer() override;

    // A request for what was last asked for does nothing unless `replaySelf` is set. A `transitionTime` above 0 is a
    // cross-fade. A clip that is loaded in the background starts as far in as it would be had it been there at once.
    void PushAnimQuest(const std::string& animPath, float transitionTime, bool replaySelf, float startTime);
    void PushAnimQuestAsync(const std::string& animPath, float transitionTime, bool replaySelf, float startTime);
    void PushAnimQuestWithExt(const std::string& animPath, const std::string& extAnimPath, float transitionTime,
                              bool replaySelf, float startTime);
    void PushAnimQuestAsyncWithExt(const std::string& animPath, const std::string& extAnimPath, float transitionTime,
                                   bool replaySelf, float startTime);

    void Tick(float deltaTime);

    void SetPlayerSpeed(float speed) { m_fader.SetSpeed(speed); }
    /// Of the request that is loading; else of the clip that is fading out; else of the one that is playing.
    void SetAnimTime(double time);

    // These go by the last request, whether or not its clip has come.
    [[nodiscard]] bool IsCurrAnim(const std::string& animPath) const;
    [[nodiscard]] const std::optional<std::string>& GetCurrAnimPath() const noexcept { return m_currAnimPath; }
    [[nodiscard]] bool IsAnimFinished() const noexcept { return m_currAnimFinished; }

    /// Has `other` play from this player's clock, at its speed: the given clips, or this player's if `animPath` is
    /// empty.
    void SyncAnimPlayer(AnimationPlayer& other, const std::optional<std::string>& animPath,
                        const std::optional<std::string>& animPathExt) const;

    /// Reports an unfinished animation as finished, stops for good, and gives the clips back.
    void Dispose();

    /// With the path, once for each animation: when one that does not loop has run out, or when any is interrupted.
    /// The very first request interrupts nothing, and raises it without a path.
    Base::Event<const std::optional<std::string>&> OnAnimFinished;

private:
    using Clip = Engine::Handle<Engine::MotionClip>;

    struct AnimCtrlQuest {
        /// Still waiting for its clips.
        bool isValid = false;
        float transitionTime = 0.0f;
        double startTime = 0.0;
        float loadingTimer = 0.0f;
    };

    /// Which clips of a request there are, or have come.
    enum class Part { Only, Main, Extra };

    /// False if the request changes nothing.
    [[nodiscard]] bool BeginQuest(const std::string& animPath, const std::string* extAnimPath, float transitionTime,
                                  bool replaySelf, float startTime);
    // The path is a copy: a failure is logged, and a log listener may change or dispose of the player.
    void Load(std::string path, Part part);
    void LoadAsync(std::string path, Part part);
    void OnLoaded(Part part, Clip clip);
    void Complete(ClipPair clips, bool hasExtra);
    void Finish();
    void ReleaseClips();

    ClipFader m_fader;
    std::optional<std::string> m_currAnimPath;
    /// Only a request for two clips changes it.
    std::optional<std::string> m_currExtAnimPath;
    AnimCtrlQuest m_quest;
    /// Counts the requests, so that the loads of older ones can be told apart.
    std::uint64_t m_questNumber = 0;
    bool m_currAnimFinished = false;
    /// The halves of a request for two clips that have come; null where the load has failed.
    std::optional<Clip> m_tempMainClip;
    std::optional<Clip> m_tempExtClip;
    Base::OrderedMap<Ilvo::ResourcePtr, int> m_loadedCounter;
};

}  // namespace Framework::Animation
