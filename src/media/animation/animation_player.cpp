/*
 * Turns requests by path into clips for a fader. A push goes through `BeginQuest`, which ends the
 * previous animation and numbers the request; the loads then report to `OnLoaded`, and `Complete`
 * starts the clips once all that were asked for have come. Until then the old clip plays on and
 * `Tick` adds up the waiting time. Handlers and log listeners can call back into the player, so it
 * has to be owned by a shared pointer.
 */
#include "media/animation/animation_player.h"

#include "core/logging/c_logger.h"
#include "resources/manager/resource_manager.h"

namespace Framework::Animation {
namespace {

using Engine::MotionClip;
using Ilvo::ResourceManager;
using Log::CLogger;

// Requests and `IsCurrAnim` both go through this, so paths are compared in one form.
std::string Normalised(const std::string& path) {
    return ResourceManager::Instance().GetAssetPath(path);
}

}  // namespace

AnimationPlayer::AnimationPlayer(Engine::Handle<Engine::AnimationController> animator, std::string playableGraphName)
    : m_fader(animator, std::move(playableGraphName)) {}

// Only gives the clips back. The finish event is left to `Dispose`, since `shared_from_this`
// throws once the last owner is gone.
AnimationPlayer::~AnimationPlayer() {
    ReleaseClips();
}

void AnimationPlayer::PushAnimQuest(const std::string& animPath, float transitionTime, bool replaySelf,
                                    float startTime) {
    // A finish handler may drop the last outside reference; this one keeps the player alive until
    // the method returns.
    const auto keptAlive = shared_from_this();
    if (BeginQuest(animPath, nullptr, transitionTime, replaySelf, startTime)) {
        Load(*m_currAnimPath, Part::Only);
    }
}

void AnimationPlayer::PushAnimQuestAsync(const std::string& animPath, float transitionTime, bool replaySelf,
                                         float startTime) {
    const auto keptAlive = shared_from_this();
    if (BeginQuest(animPath, nullptr, transitionTime, replaySelf, startTime)) {
        LoadAsync(*m_currAnimPath, Part::Only);
    }
}

void AnimationPlayer::PushAnimQuestWithExt(const std::string& animPath, const std::string& extAnimPath,
                                           float transitionTime, bool replaySelf, float startTime) {
    const auto keptAlive = shared_from_this();
    if (BeginQuest(animPath, &extAnimPath, transitionTime, replaySelf, startTime)) {
        Load(*m_currAnimPath, Part::Main);
        Load(*m_currExtAnimPath, Part::Extra);
    }
}

void AnimationPlayer::PushAnimQuestAsyncWithExt(const std::string& animPath, const std::string& extAnimPath,
                                                float transitionTime, bool replaySelf, float startTime) {
    const auto keptAlive = shared_from_this();
    if (BeginQuest(animPath, &extAnimPath, transitionTime, replaySelf, startTime)) {
        LoadAsync(*m_currAnimPath, Part::Main);
        LoadAsync(*m_currExtAnimPath, Part::Extra);
    }
}

void AnimationPlayer::Tick(float deltaTime) {
    const auto keptAlive = shared_from_this();
    if (m_quest.isValid) {
        m_quest.loadingTimer += deltaTime;
    }
    // Stays true for as long as the clip is there, but `Finish` raises its event only once. A
    // handler that asks for another clip here has it ticked below.
    if (m_fader.HasRunOut()) {
        Finish();
    }
    m_fader.Tick(deltaTime);
}

void AnimationPlayer::SetAnimTime(double time) {
    if (m_quest.isValid) {
        // Replaces the start time of the request; the time spent loading is still added to it.
        m_quest.startTime = time;
    } else {
        m_fader.SetTime(time);
    }
}

bool AnimationPlayer::IsCurrAnim(const std::string& animPath) const {
    return Normalised(animPath) == m_currAnimPath;
}

void AnimationPlayer::SyncAnimPlayer(AnimationPlayer& other, const std::optional<std::string>& animPath,
                                     const std::optional<std::string>& animPathExt) const {
    // Without a path of its own the call takes both of this player's paths, and `animPathExt` is
    // ignored.
    const bool mine = animPath.value_or("").empty();
    const std::string main = (mine ? m_currAnimPath : animPath).value_or("");
    const std::string extra = (mine ? m_currExtAnimPath : animPathExt).value_or("");
    const auto clock = static_cast<float>(m_fader.Clock());
    other.SetPlayerSpeed(m_fader.Speed());
    if (extra.empty()) {
        other.PushAnimQuestAsync(main, 0.0f, true, clock);
    } else {
        other.PushAnimQuestAsyncWithExt(main, extra, 0.0f, true, clock);
    }
}

void AnimationPlayer::Dispose() {
    const auto keptAlive = shared_from_this();
    // The flag is also false before the first request, so the path tells whether there is anything
    // to report.
    if (!m_currAnimFinished && !m_currAnimPath.value_or("").empty()) {
        Finish();
        m_currAnimPath.reset();
    }
    OnAnimFinished.Clear();
    // The graph lets go of the clips before their references are given back.
    m_fader.Dispose();
    ReleaseClips();
}

bool AnimationPlayer::BeginQuest(const std::string& animPath, const std::string* extAnimPath, float transitionTime,
                                 bool replaySelf, float startTime) {
    const std::string path = Normalised(animPath);
    const std::optional<std::string> extPath = extAnimPath ? std::optional(Normalised(*extAnimPath)) : std::nullopt;
    // A request for one clip compares the main path only, so it also counts as unchanged while
    // that clip plays with an extra one.
    if (!replaySelf && path == m_currAnimPath && (!extPath || extPath == m_currExtAnimPath)) {
        return false;
    }
    // Comes before the new path is stored, so that the event carries the old one. A request made
    // by a handler is in turn replaced by this one.
    Finish();
    m_quest = {true, transitionTime, startTime, 0.0f};
    ++m_questNumber;
    m_tempMainClip.reset();
    m_tempExtClip.reset();
    m_currAnimPath = path;
    if (extPath) {
        m_currExtAnimPath = extPath;
    }
    return true;
}

void AnimationPlayer::Load(std::string path, Part part) {
    const Ilvo::ResourcePtr resource = ResourceManager::Instance().Load(path, Base::TypeOf<MotionClip>());
    if (resource) {
        ++m_loadedCounter[resource];
    }
    OnLoaded(part, resource ? resource->As<MotionClip>() : nullptr);
}

void AnimationPlayer::LoadAsync(std::string path, Part part) {
    // The weak pointer lets the player die while a load is pending, and the number drops clips
    // that arrive for a replaced request.
    const auto onLoaded = [this, alive = weak_from_this(), quest = m_questNumber,
                           part](const Ilvo::ResourcePtr& resource) {
        if (const auto keptAlive = alive.lock(); keptAlive && quest == m_questNumber) {
            OnLoaded(part, resource->As<MotionClip>());
        }
    };
    if (const auto resource = ResourceManager::Instance().LoadAsync(path, Base::TypeOf<MotionClip>(), onLoaded)) {
        // Counted here and not in the callback, so that the load of a replaced request is released
        // too.
        ++m_loadedCounter[resource];
    } else {
        CLogger::LogError("play anim:" + path + " failed! Asset not exist!");
    }
}

void AnimationPlayer::OnLoaded(Part part, Clip clip) {
    if (part == Part::Only) {
        Complete({clip}, false);
        return;
    }
    (part == Part::Main ? m_tempMainClip : m_tempExtClip) = clip;
    // The halves may come in either order. A half that holds null counts as come, so that
    // `Complete` can log the failure.
    if (m_tempMainClip && m_tempExtClip) {
        Complete({*m_tempMainClip, *m_tempExtClip}, true);
    }
}

void AnimationPlayer::Complete(ClipPair clips, bool hasExtra) {
    // Closed on failure too, so that the loading timer stops and `SetAnimTime` reaches the playing
    // clip again.
    m_quest.isValid = false;
    if (!m_fader.HasController()) {
        return;
    }
    if (!clips.main) {
        CLogger::LogError("Load Animation Failed : " + m_currAnimPath.value_or(""));
        return;
    }
    if (hasExtra && !clips.extra) {
        CLogger::LogError("Load Ext Animation Failed : " + m_currExtAnimPath.value_or(""));
        return;
    }
    // Makes up for the wait: a start at 0.5 s, 0.2 s of loading and a speed of 2 begin the clip at
    // 0.9 s.
    const double time = m_quest.startTime + m_quest.loadingTimer * m_fader.Speed();
    if (m_quest.transitionTime > 0.0f) {
        m_fader.CrossFade(clips, m_quest.transitionTime, time);
    } else {
        m_fader.Play(clips, time);
    }
    // Reached only when a clip has started. After a failed load the flag stays set, so the next
    // request raises no event.
    m_currAnimFinished = false;
}

void AnimationPlayer::Finish() {
    // The path is copied, since a handler may well ask for the next animation.
    if (!std::exchange(m_currAnimFinished, true)) {
        OnAnimFinished(std::optional(m_currAnimPath));
    }
}

void AnimationPlayer::ReleaseClips() {
    // The map is emptied first, so a second call, such as the destructor's after `Dispose`,
    // releases nothing twice.
    for (const auto& [resource, loads] : std::exchange(m_loadedCounter, {})) {
        for (int load = 0; load < loads; ++load) {
            resource->Release();
        }
    }
}

}  // namespace Framework::Animation
