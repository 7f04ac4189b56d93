#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/pose_graph.h"
#include "engine/animation/state_chart.h"

namespace Engine {

/// One controller's way through a chart. It keeps what it needs of the chart, which may be unloaded meanwhile.
class ChartRun {
public:
    /// One layer: its current state, and the one that is fading out.
    class Layer {
    public:
        Layer(const StateChart::Layer& source, int index);

        [[nodiscard]] const StateChart::Layer& Source() const noexcept { return m_source; }
        [[nodiscard]] const StateChart::State& Current() const { return m_source.states[m_current]; }
        [[nodiscard]] StateProgress Progress() const;

        /// Starts a state at a fraction of its length, fading into it over `duration` seconds.
        void Enter(int state, float fraction = 0.0f, float duration = 0.0f);
        void Seek(double seconds) { m_playing->SetTime(seconds); }

    private:
        friend ChartRun;

        void TakeTransition(StateChart::Parameters& parameters);
        void Fade(float seconds);
        void Announce(AnimationController& controller);

        /// With behaviours of its own.
        StateChart::Layer m_source;
        int m_index;
        std::shared_ptr<ClipNode> m_playing = std::make_shared<ClipNode>();
        std::shared_ptr<ClipNode> m_fading = std::make_shared<ClipNode>();
        std::shared_ptr<BlendNode> m_blend = std::make_shared<BlendNode>();
        int m_current = 0;
        float m_fadeLength = 0.0f;
        float m_fadeTime = 0.0f;
        /// Whether the current state's behaviours are yet to hear that it began.
        bool m_isNew = true;
        /// The state whose behaviours were last called, and what they were told.
        std::optional<int> m_announced;
        StateProgress m_announcedProgress;
    };

    ChartRun(const StateChart& chart, AnimationController& controller);

    /// Back to the first states, with the parameters as they are.
    void Restart();
    /// Whoever calls keeps the run alive: callbacks may take it from its controller.
    void Step(float seconds);

    /// Throws when there is no such layer.
    [[nodiscard]] Layer& LayerAt(int index);
    [[nodiscard]] int LayerCount() const noexcept { return static_cast<int>(m_layers.size()); }
    void SetLayerWeight(int index, float weight) { m_mixer->SetWeight(index, weight); }

    StateChart::Parameters parameters;

private:
    std::vector<Layer> m_layers;
    std::shared_ptr<LayerNode> m_mixer = std::make_shared<LayerNode>();
    std::shared_ptr<PoseGraph> m_graph;
};

}  // namespace Engine
