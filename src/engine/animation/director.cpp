/*
 * Moves a set of clips through playing, paused and stopped, and raises their callbacks in step
 * with one clock. `Play` builds the graph; then, each frame, `StepAll` calls `Advance`, which
 * moves the time, lets `Settle` deal with the end and has `Evaluate` compare the clips with the
 * new time. Callbacks run in the middle of these methods and may stop, pause or replay the
 * director, so callers hold their own pointer to the graph, and `Play` and `Evaluate` ask
 * `StillPlays` after a callback before they go on.
 */
#include "engine/animation/director.h"

#include <cmath>
#include <stdexcept>

#include "base/log.h"
#include "base/type_registry.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"

namespace Engine {
namespace {

/// The running directors, and those that have stopped running since the last frame.
std::vector<Handle<Director>>& Listed() {
    // Allocated and not deleted, so that the list outlasts other static objects when the program
    // ends.
    static auto& listed = *new std::vector<Handle<Director>>;
    return listed;
}

}  // namespace

PlayingClip::PlayingClip(Handle<Director> director, const Timeline::Clip& clip,
                         std::shared_ptr<ClipBehaviour> behaviour)
    : m_director(director), m_start(clip.start), m_duration(clip.duration), m_behaviour(std::move(behaviour)) {}

double PlayingClip::Time() const {
    // `Stop` has already put the director back to 0 by the time the last callbacks run. A clip
    // that starts at 2 and was stopped at 5 still reads 3 here, not -2.
    if (m_stoppedAt) {
        return *m_stoppedAt - m_start;
    }
    return m_director ? m_director->Time() - m_start : 0.0;
}

void Director::SetTimeline(Handle<Timeline> timeline) {
    if (timeline != m_timeline) {
        // Drops the graph built from the old timeline, and also rewinds to 0, even when nothing
        // was playing.
        Stop();
        m_timeline = timeline;
    }
}

void Director::SetTime(double seconds) {
    // NaN compares false with any number, so `Settle` would take it for the timeline's end.
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument(fmt::format("the time of a director must be finite, not {}", seconds));
    }
    m_time = seconds;
}

double Director::Duration() const noexcept {
    if (m_graph) {
        return m_graph->duration;
    }
    return m_timeline ? m_timeline->Duration() : 0.0;
}

void Director::Play() {
    if (m_state == State::Paused) {
        Resume();
        return;
    }
    if (m_state == State::Playing || !m_timeline) {
        return;
    }
    // Built in full before the members below are set: if an asset throws or gives null, there is
    // no half-made graph to play.
    const auto graph = std::make_shared<Graph>();
    graph->duration = m_timeline->Duration();
    graph->clips.reserve(m_timeline->Clips().size());
    for (const Timeline::Clip& clip : m_timeline->Clips()) {
        std::shared_ptr<ClipBehaviour> behaviour = clip.asset->CreateBehaviour(*this);
        if (!behaviour) {
            throw std::logic_error(fmt::format("a clip of the timeline \"{}\" made no behaviour", m_timeline->Name()));
        }
        graph->clips.push_back(PlayingClip(this, clip, std::move(behaviour)));
    }
    m_graph = graph;
    m_state = State::Playing;
    m_played = true;
    for (PlayingClip& clip : graph->clips) {
        Raise(clip, &ClipBehaviour::OnGraphStart);
        if (!StillPlays(graph)) {
            return;
        }
    }
    // With `Wrap::None` and a time already at the end, this stops at once, and no clip hears
    // `OnPlay`.
    if (Settle()) {
        Evaluate(graph, false);
    }
}

void Director::Pause() {
    if (m_state != State::Playing) {
        return;
    }
    m_state = State::Paused;
    const std::shared_ptr<Graph> graph = m_graph;
    for (PlayingClip& clip : graph->clips) {
        // The flag is cleared before the call, so a callback that stops the director does not
        // bring this clip a second `OnPause`.
        if (std::exchange(clip.m_playing, false)) {
            Raise(clip, &ClipBehaviour::OnPause);
            if (m_graph != graph || m_state != State::Paused) {
                return;
            }
        }
    }
}

void Director::Resume() {
    if (m_state != State::Paused) {
        return;
    }
    m_state = State::Playing;
    // A copy: a callback may drop the graph.
    const std::shared_ptr<Graph> graph = m_graph;
    // `Pause` cleared the clips' flags, so `Evaluate` finds those under the present time not
    // playing and raises `OnPlay` again.
    if (Settle()) {
        Evaluate(graph, false);
    }
}

void Director::Stop() {
    m_state = State::Stopped;
    // Taken out before any callback, so a nested `Stop` finds no graph and raises nothing twice.
    const std::shared_ptr<Graph> graph = std::move(m_graph);
    // Back at the start before the clips hear it, so that one which plays again starts over; the new graph is its
    // own, and this one goes on to its end.
    const double stoppedAt = std::exchange(m_time, 0.0);
    if (!graph) {
        return;
    }
    for (PlayingClip& clip : graph->clips) {
        clip.m_stoppedAt = stoppedAt;
    }
    for (PlayingClip& clip : graph->clips) {
        if (std::exchange(clip.m_playing, false)) {
            Raise(clip, &ClipBehaviour::OnPause);
        }
    }
    // A second pass, so that the clips that were playing have all been paused before the first
    // `OnGraphStop`.
    for (PlayingClip& clip : graph->clips) {
        Raise(clip, &ClipBehaviour::OnGraphStop);
    }
}

float Director::RootSpeed() const {
    return LiveGraph().rootSpeed;
}

void Director::SetRootSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) {
        throw std::invalid_argument(fmt::format("a director's speed must be finite and at least 0, not {}", speed));
    }
    LiveGraph().rootSpeed = speed;
}

Director::Graph& Director::LiveGraph() const {
    if (!m_graph) {
        throw std::logic_error(fmt::format("the director of \"{}\" has no graph: play it first", Name()));
    }
    return *m_graph;
}

void Director::SetReference(std::string name, Handle<EngineObject> object) {
    if (object) {
        references[std::move(name)] = object;
    } else {
        references.erase(name);
    }
}

Handle<EngineObject> Director::GetReference(std::string_view name) const {
    // The map's default ordering compares only strings, so the view has to be copied for the
    // lookup.
    const auto found = references.find(std::string(name));
    return found == references.end() ? nullptr : found->second;
}

Handle<EngineObject> Director::Resolve(const ExposedReference& reference, const Base::TypeInfo& type) const {
    const Handle<EngineObject> bound = GetReference(reference.name);
    if (bound && !Base::Types().Of(*bound).IsA(type)) {
        Base::LogWarning("The director of \"{}\" binds \"{}\" to {}, where the timeline wants {}", Name(),
                         reference.name, Base::Types().Of(*bound).name, type.name);
        return nullptr;
    }
    return bound;
}

void Director::OnEnable() {
    // A static's initialiser runs once, so one subscription serves all directors, however often
    // they are enabled.
    [[maybe_unused]] static const bool subscribed = (OnPhase(Phase::Animation) += &StepAll, true);
    // A director disabled and enabled again between two frames is still listed; the flag keeps it
    // from being added, and stepped, twice.
    if (!std::exchange(m_listed, true)) {
        Listed().emplace_back(this);
    }
}

void Director::Start() {
    // `m_played` stays set after a stop, so a director played and stopped before its start is not
    // started again.
    if (playOnAwake && !m_played) {
        Play();
    }
}

void Director::OnDestroy() {
    Stop();
}

void Director::StepAll() {
    // Clearing `m_listed` along with the removal lets `OnEnable` add the director again later.
    std::erase_if(Listed(), [](Handle<Director> director) {
        if (director) {
            director->m_listed = director->IsRunning();
        }
        return !director || !director->m_listed;
    });
    // Callbacks may add to the list; those wait for the next frame.
    for (std::size_t i = 0, count = Listed().size(); i < count; ++i) {
        // Looked up afresh, since a callback of an earlier director may have destroyed or disabled
        // this one. Indices are used because an addition may move the vector's storage.
        if (Director* director = Listed()[i].Get(); director && director->IsRunning()) {
            Base::Guarded([&] { director->Advance(Time::Delta()); });
        }
    }
}

void Director::Advance(float seconds) {
    if (m_state != State::Playing) {
        return;
    }
    const std::shared_ptr<Graph> graph = m_graph;
    // Half a second at a root speed of 2 moves the time on by 1.
    m_time += static_cast<double>(seconds) * graph->rootSpeed;
    if (Settle()) {
        Evaluate(graph, true);
    }
}

bool Director::Settle() {
    if (m_time < Duration()) {
        return true;
    }
    // Cut back to the end before `Stop` records the time: in a timeline of 4 seconds, a step to
    // 4.02 tells the clips 4.
    m_time = Duration();
    if (wrap == Wrap::None) {
        Stop();
        return false;
    }
    return true;
}

void Director::Evaluate(const std::shared_ptr<Graph>& graph, bool prepare) {
    // Departures come first. With clips over 0 to 2 and 2 to 4, at time 2 the first hears
    // `OnPause` before the second hears `OnPlay`.
    for (PlayingClip& clip : graph->clips) {
        if (clip.m_playing && !Covers(clip)) {
            clip.m_playing = false;
            Raise(clip, &ClipBehaviour::OnPause);
            if (!StillPlays(graph)) {
                return;
            }
        }
    }
    for (PlayingClip& clip : graph->clips) {
        if (!clip.m_playing && Covers(clip)) {
            clip.m_playing = true;
            Raise(clip, &ClipBehaviour::OnPlay);
            if (!StillPlays(graph)) {
                return;
            }
        }
        // A clip that began in this step is prepared in it too. `Play` and `Resume` pass false, so
        // their clips wait for the next `Advance`.
        if (prepare && clip.m_playing) {
            Raise(clip, &ClipBehaviour::PrepareFrame);
            if (!StillPlays(graph)) {
                return;
            }
        }
    }
}

bool Director::Covers(const PlayingClip& clip) const {
    // The end is exclusive, so that adjoining clips do not overlap. At time 4 of a 4-second
    // timeline, a clip over 2 to 4 would therefore drop out, were it not for the rule for the held
    // end.
    const double end = clip.m_start + clip.m_duration;
    // Held at the end, the clips that reach it stay.
    const bool heldAtItsEnd = m_time >= Duration() && end >= Duration();
    return m_time >= clip.m_start && (m_time < end || heldAtItsEnd);
}

void Director::Raise(PlayingClip& clip, Callback callback) {
    // This copy keeps the behaviour alive until its callback returns.
    const std::shared_ptr<ClipBehaviour> behaviour = clip.m_behaviour;
    Base::Guarded([&] { (behaviour.get()->*callback)(clip); });
}

}  // namespace Engine
