#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation_controller.h"
#include "engine/animation/director.h"

// Clips through which a timeline talks to the game: a signal to the scripts, which may hold the timeline until they
// resume it; boolean parameters of an animation controller; and the end of a hero's show-case. Each asset copies its
// settings into a new behaviour whenever a director builds its graph. Main thread only.
//
// No header of the windowing layer may come into this file: one of them defines `None` as a macro.

namespace Gameplay::TimelineCustom {

enum class SignalType { None = 1, Pause = 2 };
enum class AniPlayType { ParamPlay = 0, StatePlay = 1 };

/// A behaviour whose play callbacks take turns: the first enters the clip, the next leaves it, and so on. A director
/// that resumes inside the clip therefore makes it leave rather than enter again.
class PlayableBehaviorBase : public Engine::ClipBehaviour {
public:
    void OnPlay(Engine::PlayingClip& clip) final;

    virtual void OnEnter(Engine::PlayingClip& clip) = 0;
    virtual void OnExit(Engine::PlayingClip& clip) = 0;

    /// Whether the last play callback entered the clip.
    bool onEnter = false;
};

/// Sends the game event `msgName`, with [`msgParam`], to the scripts as it enters; with `Pause` it pauses its
/// director first, for the scripts to resume.
class SignalBehavior final : public PlayableBehaviorBase {
public:
    void OnEnter(Engine::PlayingClip& clip) override;
    void OnExit(Engine::PlayingClip& clip) override;

    SignalType curType = SignalType::None;
    std::string msgName;
    std::string msgParam;
};

class SingleAsset final : public Engine::ClipAsset {
public:
    [[nodiscard]] std::shared_ptr<Engine::ClipBehaviour> CreateBehaviour(
        const Engine::Director& director) const override;

    SignalType curType = SignalType::None;
    std::string msgName;
    std::string msgParam;
};

/// Sets up to two boolean parameters of an animation controller each time the clip starts to play. An empty name
/// leaves that parameter alone.
class AniStateCtrlBehavior final : public Engine::ClipBehaviour {
public:
    void OnPlay(Engine::PlayingClip& clip) override;

    /// Carried, but nothing reads it.
    AniPlayType curPlayType = AniPlayType::ParamPlay;
    Engine::Handle<Engine::AnimationController> animator;
    std::string targetParam1;
    bool targetParamValue1 = false;
    std::string targetParam2;
    bool targetParamValue2 = false;
};

class AniStateCtrlAsset final : public Engine::ClipAsset {
public:
    /// Resolves `animator` through the director.
    [[nodiscard]] std::shared_ptr<Engine::ClipBehaviour> CreateBehaviour(
        const Engine::Director& director) const override;

    AniPlayType curPlayType = AniPlayType::ParamPlay;
    Engine::ExposedReference animator;
    std::string targetParam1;
    bool targetParamValue1 = false;
    std::string targetParam2;
    bool targetParamValue2 = false;
};

}  // namespace Gameplay::TimelineCustom

namespace Gameplay::Character {

/// Tells the scripts that a hero's show-case has ended ("HERO_SHOW_TIMELINE_END"), each time the clip starts to play,
/// and may change how fast the photostudio follows its profile meanwhile. Once the graph stops, the photostudio
/// follows at its default speed again.
class HeroShowEndBehavior final : public Engine::ClipBehaviour {
public:
    static constexpr const char* HERO_SHOW_TIMELINE_END = "HERO_SHOW_TIMELINE_END";

    void OnPlay(Engine::PlayingClip& clip) override;
    void OnGraphStop(Engine::PlayingClip& clip) override;

    bool changePhotostudioLerpSpeed = false;
    float photostudioLerpSpeed = 0.02f;
};

class HeroShowEndAsset final : public Engine::ClipAsset {
public:
    [[nodiscard]] std::shared_ptr<Engine::ClipBehaviour> CreateBehaviour(
        const Engine::Director& director) const override;

    bool changePhotostudioLerpSpeed = false;
    float photostudioLerpSpeed = 0.02f;
};

}  // namespace Gameplay::Character
