#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/type_info.h"
#include "engine/animation/timeline.h"
#include "engine/scene/component.h"

namespace Engine {

/// One clip of a director's graph, as its behaviour's callbacks see it.
class PlayingClip {
public:
    /// Seconds of the timeline.
    [[nodiscard]] double Start() const noexcept { return m_start; }
    [[nodiscard]] double Duration() const noexcept { return m_duration; }
    /// Seconds into the clip at the director's time, or at the time where its graph stopped; 0 once the director is
    /// gone.
    [[nodiscard]] double Time() const;
    /// The director that plays the graph.
    [[nodiscard]] Handle<Director> GetDirector() const noexcept { return m_director; }

private:
    friend Director;

    PlayingClip(Handle<Director> director, const Timeline::Clip& clip, std::shared_ptr<ClipBehaviour> behaviour);

    Handle<Director> m_director;
    double m_start;
    double m_duration;
    std::shared_ptr<ClipBehaviour> m_behaviour;
    /// Between its `OnPlay` and its `OnPause`.
    bool m_playing = false;
    /// The director's time when it dropped the graph.
    std::optional<double> m_stoppedAt;
};

/// Plays a timeline on its object: builds a graph with one behaviour for each clip, moves the time on by the scaled
/// clock in the animation phase of each frame, and tells the behaviours where it stands. It also binds the names of
/// the timeline's exposed references to objects of the scene.
///
/// `Play`, `Pause`, `Resume` and `Stop` raise their callbacks at once; a callback may call any of them. A disabled
/// director holds its time. Destroying it stops it.
class Director final : public Component {
public:
    /// What happens at the timeline's end. `Hold` stays on the last moment and goes on playing; `None` stops.
    enum class Wrap { Hold, None };
    enum class State { Stopped, Playing, Paused };

    [[nodiscard]] Handle<Timeline> GetTimeline() const noexcept { return m_timeline; }
    /// Stops the graph of another timeline first.
    void SetTimeline(Handle<Timeline> timeline);

    [[nodiscard]] State GetState() const noexcept { return m_state; }
    /// Seconds of the timeline.
    [[nodiscard]] double Time() const noexcept { return m_time; }
    /// Takes effect in the next step, which moves on from there. Throws unless it is finite.
    void SetTime(double seconds);
    /// The graph's, which is the timeline's when it was built; without a graph, the timeline's, or 0.
    [[nodiscard]] double Duration() const noexcept;

    /// When stopped, builds the graph and starts it at the present time; when paused, resumes. Does nothing without a
    /// timeline. Throws what a clip asset throws, and then builds nothing.
    void Play();
    /// Holds the time, and pauses the clips that play.
    void Pause();
    /// Plays again the clips that the time stands in.
    void Resume();
    /// Drops the graph and goes back to the start. The clips hear it at the time where it stopped.
    void Stop();

    /// Whether there is a graph: from `Play` until `Stop`.
    [[nodiscard]] bool IsGraphValid() const noexcept { return m_graph != nullptr; }
    /// How fast the graph's time runs; a new graph starts at 1, and 0 holds it without pausing its clips. These throw
    /// without a graph, and for a speed that is negative or not finite.
    [[nodiscard]] float RootSpeed() const;
    void SetRootSpeed(float speed);

    /// Binds a name of the timeline's exposed references to an object. Null unbinds it.
    void SetReference(std::string name, Handle<EngineObject> object);
    /// Null for a name that is not bound, or whose object is gone.
    [[nodiscard]] Handle<EngineObject> GetReference(std::string_view name) const;

    /// The object bound to the reference's name, if it is of that class. One bound to another class is a warning in
    /// the log, and resolves as null.
    [[nodiscard]] Handle<EngineObject> Resolve(const ExposedReference& reference, const Base::TypeInfo& type) const;
    template <class T>
    [[nodiscard]] Handle<T> Resolve(const ExposedReference& reference) const {
        return Resolve(reference, Base::TypeOf<T>()).template As<T>();
    }

    /// Plays when the director starts, in the frame after it is made, unless it has been played already.
    bool playOnAwake = true;
    Wrap wrap = Wrap::Hold;
    /// The bindings of exposed references, by name.
    std::map<std::string, Handle<EngineObject>> references;

private:
    /// What a build of the graph needs of the timeline, which may be unloaded while it plays.
    struct Graph {
        std::vector<PlayingClip> clips;
        double duration = 0.0;
        float rootSpeed = 1.0f;
    };
    using Callback = void (ClipBehaviour::*)(PlayingClip&);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    static void StepAll();
    void Advance(float seconds);
    /// Applies the wrap at the end. False once it has stopped.
    bool Settle();
    /// Pauses the clips that the time has left, then plays those that it stands in, and prepares them if `prepare`.
    /// Stops early when a callback takes the director out of play or replaces the graph.
    void Evaluate(const std::shared_ptr<Graph>& graph, bool prepare);
    [[nodiscard]] bool Covers(const PlayingClip& clip) const;
    [[nodiscard]] bool StillPlays(const std::shared_ptr<Graph>& graph) const {
        return m_graph == graph && m_state == State::Playing;
    }
    static void Raise(PlayingClip& clip, Callback callback);
    /// Throws without a graph.
    [[nodiscard]] Graph& LiveGraph() const;

    Handle<Timeline> m_timeline;
    std::shared_ptr<Graph> m_graph;
    State m_state = State::Stopped;
    double m_time = 0.0;
    bool m_played = false;
    /// Whether `StepAll` knows of it.
    bool m_listed = false;
};

}  // namespace Engine
