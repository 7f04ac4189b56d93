#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine_object.h"

namespace Engine {

class Director;
class PlayingClip;

/// Code that one clip of a timeline runs while a director plays it. Its clip asset makes a new one for each build of
/// the director's graph, and it lives as long as that graph. Main thread only; what a callback throws is logged.
class ClipBehaviour : public Base::Object {
public:
    /// The graph has been built and starts to play. Every clip of the timeline hears it, in the timeline's order.
    virtual void OnGraphStart(PlayingClip& /*clip*/) {}
    /// The graph is dropped: the director stopped, ran past its end with `Wrap::None`, took another timeline or was
    /// destroyed. Every clip hears it, after the `OnPause` of those that were playing.
    virtual void OnGraphStop(PlayingClip& /*clip*/) {}
    /// The director's time has come into the clip, or the director resumed inside it.
    virtual void OnPlay(PlayingClip& /*clip*/) {}
    /// The time has left the clip, or the director paused or stopped inside it.
    virtual void OnPause(PlayingClip& /*clip*/) {}
    /// Each frame in which the clip plays, after its `OnPlay`.
    virtual void PrepareFrame(PlayingClip& /*clip*/) {}
};

/// A name that stands in an asset for an object of a scene, which the asset cannot hold. The director that plays the
/// asset binds the names to objects: `Director::Resolve`.
struct ExposedReference {
    std::string name;
};

/// The settings of one kind of clip, as a timeline stores them. A derived class registers its fields, which the
/// timeline's file sets, and copies them into each behaviour that it makes.
class ClipAsset : public Base::Object {
public:
    /// A new behaviour for one build of `director`'s graph, with the references resolved through `director`.
    [[nodiscard]] virtual std::shared_ptr<ClipBehaviour> CreateBehaviour(const Director& director) const = 0;
};

/// Clips laid out in time, which a `Director` plays. An asset, which does not change once it is made.
class Timeline final : public EngineObject {
public:
    /// Seconds from the timeline's start.
    struct Clip {
        double start = 0.0;
        double duration = 0.0;
        std::shared_ptr<ClipAsset> asset;
    };

    /// Throws `std::invalid_argument` for a clip without an asset, or with a start or a duration that is negative or
    /// not finite.
    explicit Timeline(std::vector<Clip> clips);

    /// In the order of the file, which is the order of the callbacks in a frame.
    [[nodiscard]] const std::vector<Clip>& Clips() const noexcept { return m_clips; }
    /// The end of the clip that ends last; 0 without clips.
    [[nodiscard]] double Duration() const noexcept { return m_duration; }

private:
    std::vector<Clip> m_clips;
    double m_duration = 0.0;
};

}  // namespace Engine
