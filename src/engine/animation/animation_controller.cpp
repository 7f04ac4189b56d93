/*
 * Drives the animation controllers once per frame, in two phases. Enabling a controller puts it on
 * a shared list; StepAll advances the chart run and the pose graphs of the listed ones, and jobs
 * that fall due meanwhile are noted in a second list. EvaluateAllJobs later gathers, evaluates and
 * applies those together. Outside StepAll, EvaluateJobs does the same three steps at once for its
 * own controller. The lists hold handles, which are tested before use because a controller may
 * have gone in the meantime.
 */
#include "engine/animation/animation_controller.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/animation/chart_run.h"
#include "engine/jobs/jobs.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// The running controllers, and those that have stopped since the last frame.
std::vector<Handle<AnimationController>>& Listed() {
    // Allocated and not deleted, so the list still exists while other static objects are destroyed
    // at exit.
    static auto& listed = *new std::vector<Handle<AnimationController>>;
    return listed;
}

/// The controllers whose graphs have queued jobs in this frame's animation.
std::vector<Handle<AnimationController>>& WithJobs() {
    static auto& listed = *new std::vector<Handle<AnimationController>>;
    return listed;
}

/// Whether the clock is stepping the controllers, whose jobs then wait for the frame's job phase.
bool& InClockStep() {
    static bool inStep = false;
    return inStep;
}

}  // namespace

/// One controller's jobs, in order, on its stream.
struct StreamEvaluation {
    // Not owned: the controller keeps the stream, and EvaluateAllJobs waits for the job before it
    // goes on.
    PoseStream* stream;

    void Execute() const { stream->Evaluate(); }
};

AnimationController::AnimationController() = default;
AnimationController::~AnimationController() = default;

void AnimationController::SetChart(Handle<StateChart> chart) {
    m_chart = chart;
    // Drops the layers' states and the parameter values along with the run; CurrentRun builds a
    // new one when it is next needed. If this happens during Step, the copy held there keeps the
    // old run alive until its step ends.
    m_run.reset();
}

// Enters with a duration of zero, where FadeTo passes its seconds. The warning also appears when
// there is no chart, since Enter then finds no layer.
void AnimationController::Play(std::string_view state, int layer, float fraction) {
    if (!Enter(StateHash(state), layer, fraction, 0.0f)) {
        WarnOfMissing("state", state);
    }
}

void AnimationController::PlayHash(int state, int layer, float fraction) {
    if (!Enter(state, layer, fraction, 0.0f)) {
        WarnOfMissing("state with the hash", std::to_string(state));
    }
}

void AnimationController::FadeTo(std::string_view state, float seconds, int layer) {
    if (!Enter(StateHash(state), layer, 0.0f, seconds)) {
        WarnOfMissing("state", state);
    }
}

void AnimationController::Seek(double seconds, int layer) {
    if (ChartRun* run = CurrentRun()) {
        run->LayerAt(layer).Seek(seconds);
    }
}

std::string AnimationController::StateName(int layer) {
    // The call to CurrentRun also creates m_run if needed, so it has to come before m_run is used.
    return CurrentRun() ? m_run->LayerAt(layer).Current().name : std::string();
}

StateProgress AnimationController::Progress(int layer) {
    return CurrentRun() ? m_run->LayerAt(layer).Progress() : StateProgress();
}

void AnimationController::SetLayerWeight(int layer, float weight) {
    if (ChartRun* run = CurrentRun()) {
        run->SetLayerWeight(layer, weight);
    }
}

float AnimationController::GetNumber(std::string_view parameter) {
    const StateChart::Parameter* found = FindParameter(parameter);
    // The value lives in the run, not in the chart, so setting a chart discards it. A missing
    // parameter reads as 0 after FindParameter has logged it.
    return found ? found->value : 0.0f;
}

void AnimationController::SetNumber(std::string_view parameter, float value) {
    if (StateChart::Parameter* found = FindParameter(parameter)) {
        found->value = value;
    }
}

void AnimationController::Run(std::shared_ptr<PoseGraph> graph) {
    if (Base::Require(graph, "The graph").Controller() != this) {
        throw std::invalid_argument("the graph belongs to another controller");
    }
    // A graph that is already running is not added again, as it would be stepped twice per frame.
    if (std::ranges::count(m_graphs, graph) == 0) {
        m_graphs.push_back(std::move(graph));
    }
}

void AnimationController::Stop(const PoseGraph& graph) {
    // The gap is closed by the next step, since this may be in the middle of one.
    for (std::shared_ptr<PoseGraph>& running : m_graphs) {
        if (running.get() == &graph) {
            running.reset();
        }
    }
}

void AnimationController::Step(float seconds) {
    // A product that is infinite or not a number becomes 0, so the step still takes place but time
    // stands still. Normally 0.02 seconds at speed 1.5 give 0.03.
    const float scaled = std::isfinite(seconds * speed) ? seconds * speed : 0.0f;
    if (CurrentRun()) {
        // Callbacks during the step may call SetChart, which resets m_run; this copy keeps the run
        // alive until its Step returns.
        const std::shared_ptr<ChartRun> keptAlive = m_run;
        keptAlive->Step(scaled);
    }
    std::erase(m_graphs, nullptr);
    // Works by index and reads the size anew, because a graph's step may call Run and make the
    // vector grow; a graph added that way is stepped in this same pass. The null test skips those
    // that Stop cleared since the erase above.
    for (std::size_t i = 0; i < m_graphs.size(); ++i) {
        if (m_graphs[i]) {
            m_graphs[i]->Step(scaled);
        }
    }
}

TransformStreamHandle AnimationController::BindStreamTransform(Handle<Transform> transform) {
    if (!Base::Require(transform, "The transform").IsInside(*Owner()->GetTransform())) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not below the animation controller of \"{}\"", transform->Path(), Name()));
    }
    return Stream().BindStream(transform);
}

TransformSceneHandle AnimationController::BindSceneTransform(Handle<Transform> transform) {
    (void)Base::Require(transform, "The transform");
    // Unlike BindStreamTransform, this accepts a transform from outside the controller's own
    // hierarchy.
    return Stream().BindScene(transform);
}

Rig& AnimationController::GetRig() {
    if (!m_rig) {
        m_rig = std::make_unique<Rig>(Owner());
    }
    return *m_rig;
}

void AnimationController::Send(const MotionEvent& event) {
    // A nil argument is passed as a range of length 0, so the owner receives the call without an
    // argument. The listeners of onEvent get the argument in either case.
    const std::size_t arguments = event.argument.IsNil() ? 0 : 1;
    Owner()->Send(event.method, {&event.argument, arguments});
    Base::RaiseGuarded(onEvent, event.method, event.argument);
}

void AnimationController::OnEnable() {
    // The static initialiser runs once per process, so the first controller to be enabled
    // subscribes both phases for all controllers.
    [[maybe_unused]] static const bool subscribed =
        (OnPhase(Phase::Animation) += &StepAll, OnPhase(Phase::AnimationJobs) += &EvaluateAllJobs, true);
    // The flag prevents a second entry when a controller is disabled and enabled again before
    // StepAll has removed it.
    if (!std::exchange(m_listed, true)) {
        Listed().emplace_back(this);
    }
}

void AnimationController::OnDisable() {
    // The chart restarts when the owner is no longer active in the hierarchy; disabling the
    // component alone keeps its state. The list entry is left for StepAll to remove.
    if (m_run && !Owner()->IsActiveInHierarchy()) {
        m_run->Restart();
    }
}

void AnimationController::StepAll() {
    std::erase_if(Listed(), [](Handle<AnimationController> controller) {
        if (controller) {
            // Flag and list change together here, so a controller that is removed can be listed
            // again by OnEnable.
            controller->m_listed = controller->IsRunning();
        }
        return !controller || !controller->m_listed;
    });
    // Callbacks may add to the list; those wait for the next frame.
    InClockStep() = true;
    // The count is fixed beforehand: if the first of three enables a fourth, the loop still ends
    // after three. An index is used because the list may reallocate, and IsRunning is asked again
    // because an earlier callback may have stopped this controller.
    for (std::size_t i = 0, count = Listed().size(); i < count; ++i) {
        if (AnimationController* controller = Listed()[i].Get(); controller && controller->IsRunning()) {
            Base::Guarded([&] { controller->Step(Time::Delta()); });
        }
    }
    InClockStep() = false;
}

void AnimationController::EvaluateAllJobs() {
    static auto& handles = *new std::vector<JobHandle>;
    for (const Handle<AnimationController> controller : WithJobs()) {
        if (controller) {
            // Gather has to come before the job is scheduled, because the job itself does nothing
            // but evaluate.
            controller->m_stream->Gather();
            handles.push_back(Jobs::Schedule(StreamEvaluation{controller->m_stream.get()}));
        }
    }
    Jobs::KickOff();
    // Waits for all the evaluations before the first result is applied.
    for (JobHandle& handle : handles) {
        handle.Complete();
    }
    handles.clear();
    for (const Handle<AnimationController> controller : WithJobs()) {
        if (controller) {
            // Cleared before Apply, so that the controller can be listed again in the next frame.
            controller->m_jobsListed = false;
            Base::Guarded([&] { controller->m_stream->Apply(); });
        }
    }
    WithJobs().clear();
}

void AnimationController::EvaluateJobs() {
    if (!m_stream || !m_stream->HasDueJobs()) {
        return;
    }
    if (InClockStep()) {
        // Several graphs of one controller may ask in the same step; the flag keeps it to one
        // entry, and so to one job per stream.
        if (!std::exchange(m_jobsListed, true)) {
            WithJobs().emplace_back(this);
        }
        return;
    }
    m_stream->Gather();
    m_stream->Evaluate();
    m_stream->Apply();
}

PoseStream& AnimationController::Stream() {
    if (!m_stream) {
        m_stream = std::make_unique<PoseStream>();
    }
    return *m_stream;
}

// Builds the run on first need and returns null when there is neither a run nor a chart.
ChartRun* AnimationController::CurrentRun() {
    if (!m_run && m_chart) {
        m_run = std::make_shared<ChartRun>(*m_chart, *this);
    }
    return m_run.get();
}

bool AnimationController::Enter(int state, int layer, float fraction, float duration) {
    ChartRun* run = CurrentRun();
    bool entered = false;
    for (int index = 0; run && index < run->LayerCount(); ++index) {
        // A layer is entered if its own chart source contains the state and it was asked for. With
        // kAllLayers several may be entered, while a layer index out of range matches none and
        // gives false.
        const std::optional<int> found = FindState(run->LayerAt(index).Source(), state);
        if (found && (layer == kAllLayers || layer == index)) {
            run->LayerAt(index).Enter(*found, fraction, duration);
            entered = true;
        }
    }
    return entered;
}

StateChart::Parameter* AnimationController::FindParameter(std::string_view name) {
    if (ChartRun* run = CurrentRun()) {
        if (const auto found = run->parameters.find(name); found != run->parameters.end()) {
            // Points into the run's own map, so the pointer is to be used at once and not kept
            // beyond the run.
            return &found->second;
        }
    }
    WarnOfMissing("parameter", name);
    return nullptr;
}

void AnimationController::WarnOfMissing(std::string_view kind, std::string_view name) const {
    Base::LogWarning("The animation controller of \"{}\" has no {} \"{}\"", Name(), kind, name);
}

}  // namespace Engine
