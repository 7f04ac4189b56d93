/*
 * Hashes state names, finds states by hash and checks a chart once, as it is made. The constructor
 * takes over the layers and parameters, then walks every transition, so a finished chart has no
 * transition to a missing state and no condition on a missing parameter.
 */
#include "engine/animation/state_chart.h"

#include <fmt/format.h>
#include <algorithm>

namespace Engine {
namespace {

// Targets are looked up in the given layer alone, so a transition cannot lead into another layer.
void CheckTransitions(const std::vector<StateChart::Transition>& transitions, const StateChart::Layer& layer,
                      const StateChart::Parameters& parameters) {
    for (const StateChart::Transition& transition : transitions) {
        if (!FindState(layer, StateHash(transition.to))) {
            throw std::invalid_argument(fmt::format("there is no state \"{}\"", transition.to));
        }
        for (const StateChart::Condition& condition : transition.when) {
            if (!parameters.contains(condition.parameter)) {
                throw std::invalid_argument(fmt::format("there is no parameter \"{}\"", condition.parameter));
            }
        }
    }
}

}  // namespace

int StateHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;  // FNV-1a
    for (const char letter : name) {
        // The cast keeps bytes above 127 from being sign-extended, and the unsigned product wraps
        // at 32 bits. "a" gives 3826002220, which is returned as -468965076.
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
    return static_cast<int>(hash);
}

StateChart::StateChart(std::vector<Layer> layers, Parameters parameters)
    : m_layers(std::move(layers)), m_parameters(std::move(parameters)) {
    for (const Layer& layer : m_layers) {
        if (layer.states.empty()) {
            throw std::invalid_argument("a layer has no states");
        }
        CheckTransitions(layer.transitions, layer, m_parameters);
        for (const State& state : layer.states) {
            // FindState returns the first match, so a later state with the same hash finds an
            // earlier one and is refused. The dereference holds because the state itself is in the
            // list.
            if (&layer.states[*FindState(layer, StateHash(state.name))] != &state) {
                throw std::invalid_argument(fmt::format("there are two states \"{}\"", state.name));
            }
            CheckTransitions(state.transitions, layer, m_parameters);
        }
    }
}

std::optional<int> FindState(const StateChart::Layer& layer, int hash) {
    const auto found =
        std::ranges::find(layer.states, hash, [](const StateChart::State& state) { return StateHash(state.name); });
    return found != layer.states.end() ? std::optional<int>(found - layer.states.begin()) : std::nullopt;
}

}  // namespace Engine
