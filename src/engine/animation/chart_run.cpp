/*
 * Plays a state chart for one controller. Each layer blends two clip nodes, the current state's
 * and the one fading out, and a mixer at the root of a pose graph lays the layers over each other.
 * A step first takes due transitions and moves the fades, then steps the graph, and only then
 * calls behaviours and listeners. The layers share the parameters, so a trigger used up by one
 * layer is gone for those after it.
 */
#include "engine/animation/chart_run.h"

#include "base/log.h"
#include "base/type_registry.h"
#include "engine/animation/animation_controller.h"

namespace Engine {
namespace {

using Parameters = StateChart::Parameters;

// Creates an object of the behaviour's actual class and copies the stored fields, so that
// controllers with the same chart do not share a behaviour.
std::shared_ptr<StateBehaviour> CopyOf(const StateBehaviour& behaviour) {
    const Base::TypeInfo& type = Base::Types().Of(behaviour);
    Base::Value copy = type.Create();
    for (const Base::FieldInfo* field : type.AllFields()) {
        if (field->isStored) {
            field->Set(copy, field->Get(Base::Value::Of(&behaviour)));
        }
    }
    return Base::FromValue<std::shared_ptr<StateBehaviour>>(copy);
}

bool Holds(const StateChart::Condition& condition, const Parameters& parameters) {
    const float value = parameters.at(condition.parameter).value;
    switch (condition.test) {
        case StateChart::Test::Equal:
            return value == condition.value;
        case StateChart::Test::NotEqual:
            return value != condition.value;
        case StateChart::Test::Less:
            return value < condition.value;
        case StateChart::Test::Greater:
            return value > condition.value;
    }
    return false;
}

/// Tells whether the transition is due, and if so uses up its triggers.
bool TryToTake(const StateChart::Transition& transition, float fraction, Parameters& parameters) {
    const auto holds = [&](const StateChart::Condition& condition) { return Holds(condition, parameters); };
    // The fraction is negative when time runs backwards, hence the absolute value. A transition
    // without conditions is due by `after` alone.
    if (std::abs(fraction) < transition.after || !std::ranges::all_of(transition.when, holds)) {
        return false;
    }
    // Triggers are cleared only once every condition holds; until then they stay set.
    for (const StateChart::Condition& condition : transition.when) {
        if (StateChart::Parameter& parameter = parameters.at(condition.parameter); parameter.isTrigger) {
            parameter.value = 0.0f;
        }
    }
    return true;
}

// Never 0, since `Progress` divides by it.
float LengthOf(const StateChart::State& state) {
    return state.clip && state.clip->Length() > 0.0f ? state.clip->Length() : 1.0f;
}

}  // namespace

ChartRun::Layer::Layer(const StateChart::Layer& source, int index) : m_source(source), m_index(index) {
    for (StateChart::State& state : m_source.states) {
        // Nulls must go first, because the loop below dereferences each behaviour.
        std::erase(state.behaviours, nullptr);
        for (std::shared_ptr<StateBehaviour>& behaviour : state.behaviours) {
            behaviour = CopyOf(*behaviour);
        }
    }
    // `Fade` relies on this order: input 0 is the current state, input 1 the one fading out.
    m_blend->AddInput(m_playing);
    m_blend->AddInput(m_fading);
    Enter(0);
}

StateProgress ChartRun::Layer::Progress() const {
    const double time = m_playing->Time();
    return {m_index, StateHash(Current().name), time, static_cast<float>(time / LengthOf(Current()))};
}

void ChartRun::Layer::Enter(int state, float fraction, float duration) {
    // The old state keeps its time, clip and speed in the fading node; whatever was still fading
    // there is dropped.
    m_fading->SetTime(m_playing->Time());
    m_playing->SetTime(static_cast<double>(fraction) * LengthOf(m_source.states.at(state)));
    m_current = state;
    m_fading->clip = std::exchange(m_playing->clip, Current().clip);
    m_fading->speed = std::exchange(m_playing->speed, Current().speed);
    m_fadeLength = duration;
    m_fadeTime = 0.0f;
    m_isNew = true;
}

void ChartRun::Layer::TakeTransition(Parameters& parameters) {
    // A state is shown for at least one step, and a fade runs to its end.
    if (m_isNew || m_fadeTime < m_fadeLength) {
        return;
    }
    const float fraction = Progress().fraction;
    const auto take = [&](const StateChart::Transition& transition) {
        const bool taken = TryToTake(transition, fraction, parameters);
        if (taken) {
            Enter(*FindState(m_source, StateHash(transition.to)), 0.0f, transition.duration);
        }
        return taken;
    };
    for (const StateChart::Transition& transition : m_source.transitions) {
        // Without the test of the name, a layer's transition whose conditions stay true would
        // enter its state again and again.
        if (transition.to != Current().name && take(transition)) {
            return;
        }
    }
    // The search stops at the first transition taken, so it does not go on after `take` has
    // changed the current state.
    std::ranges::find_if(Current().transitions, take);
}

void ChartRun::Layer::Fade(float seconds) {
    m_fadeTime += std::abs(seconds);
    // A fade of length 0 is complete at once, without a division. After 0.1 of 0.4 seconds the
    // weight is 0.25.
    const float weight = m_fadeTime < m_fadeLength ? m_fadeTime / m_fadeLength : 1.0f;
    m_blend->SetWeight(0, weight);
    m_blend->SetWeight(1, 1.0f - weight);
    if (weight == 1.0f) {
        m_fading->clip = nullptr;
    }
}

void ChartRun::Layer::Announce(AnimationController& controller) {
    // A callback may enter another state, so all is settled before the first is called.
    const int current = m_current;
    const StateProgress progress = Progress();
    const bool isNew = std::exchange(m_isNew, false);
    // Empty at the first announcement, when there is no state to leave. Of several states entered
    // between two steps, only the last is announced.
    const std::optional<int> left = std::exchange(m_announced, current);
    const StateProgress leftAt = std::exchange(m_announcedProgress, progress);

    const auto call = [&](int state, auto callback, const StateProgress& told) {
        for (const std::shared_ptr<StateBehaviour>& behaviour : m_source.states[state].behaviours) {
            // An earlier callback may have destroyed the controller.
            if (controller.IsAlive()) {
                Base::Guarded([&] { std::invoke(callback, *behaviour, controller, told); });
            }
        }
    };
    if (!isNew) {
        call(current, &StateBehaviour::OnUpdate, progress);
        return;
    }
    if (left) {
        call(*left, &StateBehaviour::OnExit, leftAt);
        Base::RaiseGuarded(controller.onStateExit, m_source.states[*left].name, m_index);
    }
    call(current, &StateBehaviour::OnEnter, progress);
    Base::RaiseGuarded(controller.onStateEnter, m_source.states[current].name, m_index);
}

ChartRun::ChartRun(const StateChart& chart, AnimationController& controller)
    : parameters(chart.InitialParameters()), m_graph(std::make_shared<PoseGraph>(&controller, chart.Name())) {
    for (const StateChart::Layer& source : chart.Layers()) {
        // `LayerCount()` is read before the layer is added, so it is the new layer's index.
        const int index = m_mixer->AddInput(m_layers.emplace_back(source, LayerCount()).m_blend, source.weight);
        m_mixer->SetAdditive(index, source.additive);
        m_mixer->SetMask(index, source.mask);
    }
    m_graph->root = m_mixer;
}

// Parameters keep their values.
void ChartRun::Restart() {
    for (Layer& layer : m_layers) {
        layer.Enter(0);
    }
}

void ChartRun::Step(float seconds) {
    for (Layer& layer : m_layers) {
        layer.TakeTransition(parameters);
        layer.Fade(seconds);
    }
    m_graph->Step(seconds);
    for (Layer& layer : m_layers) {
        // Looked up again for each layer, since callbacks of the one before may have ended the
        // controller.
        if (const Handle<AnimationController> controller = m_graph->Controller()) {
            layer.Announce(*controller);
        }
    }
}

ChartRun::Layer& ChartRun::LayerAt(int index) {
    if (index < 0 || index >= LayerCount()) {
        throw std::out_of_range(fmt::format("the state chart has no layer {}", index));
    }
    return m_layers[index];
}

}  // namespace Engine
