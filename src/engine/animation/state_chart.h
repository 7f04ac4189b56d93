#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/motion_clip.h"

namespace Engine {

class AnimationController;

/// The number that stands for a state's name, the same in every run.
[[nodiscard]] int StateHash(std::string_view name);

/// How far one layer of a controller has come.
struct StateProgress {
    int layer = 0;
    int hash = 0;
    /// Seconds of the state's clip.
    double time = 0.0;
    /// `time` over the clip's length; it goes on past 1. A state without a clip lasts a second.
    float fraction = 0.0f;
};

/// Code that runs with a state. Each controller has its own copy, made from the registered fields, and calls it in its
/// step, after the objects are posed. What a callback throws is logged.
class StateBehaviour : public Base::Object {
public:
    virtual void OnEnter(AnimationController& /*controller*/, const StateProgress& /*state*/) {}
    /// In each later step that the state is the current one.
    virtual void OnUpdate(AnimationController& /*controller*/, const StateProgress& /*state*/) {}
    /// When another state has taken over, though this one may still be fading out.
    virtual void OnExit(AnimationController& /*controller*/, const StateProgress& /*state*/) {}
};

/// The states that a controller moves through, and when. An asset, which does not change once it is made.
class StateChart final : public EngineObject {
public:
    enum class Test { Equal, NotEqual, Less, Greater };

    /// Flags are 0 or 1.
    struct Condition {
        std::string parameter;
        Test test = Test::Equal;
        float value = 1.0f;
    };

    struct Transition {
        std::string to;
        /// Seconds of cross-fade.
        float duration = 0.0f;
        /// The fraction of the state that must have been played.
        float after = 0.0f;
        /// All must hold.
        std::vector<Condition> when;
    };

    struct State {
        std::string name;
        Handle<MotionClip> clip;
        float speed = 1.0f;
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };

    struct Layer {
        float weight = 1.0f;
        bool additive = false;
        Handle<BoneMask> mask;
        /// It starts in the first.
        std::vector<State> states;
        /// From any state but their own target. They go before a state's own.
        std::vector<Transition> transitions;
    };

    struct Parameter {
        float value = 0.0f;
        /// Goes back to 0 when a transition that tests it is taken.
        bool isTrigger = false;
    };
    using Parameters = std::map<std::string, Parameter, std::less<>>;

    /// Throws `std::invalid_argument` for a layer without states, and for a name that is not, or is twice, there.
    StateChart(std::vector<Layer> layers, Parameters parameters);

    [[nodiscard]] const std::vector<Layer>& Layers() const noexcept { return m_layers; }
    [[nodiscard]] const Parameters& InitialParameters() const noexcept { return m_parameters; }

private:
    std::vector<Layer> m_layers;
    Parameters m_parameters;
};

/// The index of the layer's state with that hash.
[[nodiscard]] std::optional<int> FindState(const StateChart::Layer& layer, int hash);

}  // namespace Engine
