#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/animation/pose_stream.h"
#include "engine/animation/state_chart.h"
#include "engine/scene/component.h"

namespace Engine {

class ChartRun;
class PoseGraph;
class Rig;
class Transform;

/// Animates its object and those below it: by a state chart, by pose graphs, or both. While it runs it is stepped with
/// the scaled clock, between `Update` and `LateUpdate`, seen or not.
///
/// Disabling it pauses the chart. Deactivating its object sends the chart back to its first states.
class AnimationController final : public Component {
public:
    static constexpr int kAllLayers = -1;

    AnimationController();
    ~AnimationController() override;

    [[nodiscard]] Handle<StateChart> Chart() const noexcept { return m_chart; }
    /// Starts it afresh. Null leaves the objects as they stand, to graphs.
    void SetChart(Handle<StateChart> chart);

    /// Jumps to a state, at a fraction of its length; the pose and the callbacks follow in the next step. A state that
    /// is not there is a warning in the log.
    void Play(std::string_view state, int layer = kAllLayers, float fraction = 0.0f);
    /// The same, by the `StateHash` of its name.
    void PlayHash(int state, int layer = kAllLayers, float fraction = 0.0f);
    /// Fades into the start of a state.
    void FadeTo(std::string_view state, float seconds, int layer = kAllLayers);
    /// Moves the current state to that many seconds from its start. Does nothing without a chart.
    void Seek(double seconds, int layer = 0);

    // Empty without a chart. With one, these and `Seek` throw for a layer that it has not.
    [[nodiscard]] std::string StateName(int layer = 0);
    [[nodiscard]] StateProgress Progress(int layer = 0);
    void SetLayerWeight(int layer, float weight);

    // A parameter that the chart has not is a warning in the log, and reads as 0.
    [[nodiscard]] float GetNumber(std::string_view parameter);
    void SetNumber(std::string_view parameter, float value);
    [[nodiscard]] bool GetFlag(std::string_view parameter) { return GetNumber(parameter) != 0.0f; }
    /// Also sets or withdraws a trigger.
    void SetFlag(std::string_view parameter, bool value = true) { SetNumber(parameter, value ? 1.0f : 0.0f); }

    /// Steps one of this controller's graphs with it, after the chart, until `Stop`. Throws for another's graph.
    void Run(std::shared_ptr<PoseGraph> graph);
    void Stop(const PoseGraph& graph);

    /// One step by hand, of `seconds` times the speed. `Step(0)` shows the present pose.
    void Step(float seconds);

    /// A bone of this controller's pose stream, for the jobs of its graphs (see `JobNode`). Throws for a transform that
    /// is absent or not at or below this controller's object. Binding a transform again gives the same handle.
    [[nodiscard]] TransformStreamHandle BindStreamTransform(Handle<Transform> transform);
    /// Lets the jobs of its graphs read where a transform anywhere in the scene is. Throws for an absent one.
    [[nodiscard]] TransformSceneHandle BindSceneTransform(Handle<Transform> transform);

    [[nodiscard]] Rig& GetRig();
    /// Calls the event's method on this object's components, and raises `onEvent`.
    void Send(const MotionEvent& event);

    /// Of the chart and the graphs that it runs; graphs stepped by hand keep their own.
    float speed = 1.0f;

    /// A clip's event: its method and its argument.
    Base::Event<const std::string&, const Base::Value&> onEvent;
    /// The state's name and its layer, after the state's behaviours.
    Base::Event<const std::string&, int> onStateEnter;
    Base::Event<const std::string&, int> onStateExit;

private:
    void OnEnable() override;
    void OnDisable() override;

    friend PoseGraph;

    static void StepAll();
    /// Runs the jobs that the steps of the controllers' graphs have queued, all controllers at once.
    static void EvaluateAllJobs();
    /// After a graph has posed the objects: runs its jobs now, or, in the clock's step, lists this controller for
    /// `EvaluateAllJobs`.
    void EvaluateJobs();
    [[nodiscard]] PoseStream& Stream();

    /// Null without a chart.
    [[nodiscard]] ChartRun* CurrentRun();
    [[nodiscard]] bool Enter(int state, int layer, float fraction, float duration);
    [[nodiscard]] StateChart::Parameter* FindParameter(std::string_view name);
    void WarnOfMissing(std::string_view kind, std::string_view name) const;

    Handle<StateChart> m_chart;
    std::shared_ptr<ChartRun> m_run;
    std::vector<std::shared_ptr<PoseGraph>> m_graphs;
    std::unique_ptr<Rig> m_rig;
    std::unique_ptr<PoseStream> m_stream;
    /// Whether `StepAll` knows of it.
    bool m_listed = false;
    /// Whether `EvaluateAllJobs` knows of it.
    bool m_jobsListed = false;
};

}  // namespace Engine
