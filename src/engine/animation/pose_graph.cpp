/*
 * Advances the node tree, samples it into a pose that starts from the rest pose, writes the
 * channels that still have writes due, and sends the collected events last, when the pose is in
 * place.
 */
#include "engine/animation/pose_graph.h"

#include "engine/animation/animation_controller.h"

namespace Engine {

void PoseGraph::Step(double seconds) {
    if (!root || !m_controller) {
        return;
    }
    const std::shared_ptr<PoseGraph> keptAlive = Base::Share(this);
    Rig& rig = m_controller->GetRig();
    PoseStep step{rig, m_writesLeft, {}, &m_controller->Stream()};
    root->Advance(seconds, step);

    ScratchPose pose(rig.Rest());
    root->Sample(rig, PoseSpace::Absolute, *pose);
    for (std::size_t channel = 0, count = m_writesLeft.size(); channel < count; ++channel) {
        if (m_writesLeft[channel] > 0) {
            --m_writesLeft[channel];
            rig.Write(channel, (*pose)[channel]);
        }
    }
    m_controller->EvaluateJobs();

    // An event's receiver may step the graph again; that inner step sends nothing.
    if (!step.events.empty() && !m_sending) {
        Send(step.events);
    }
}

void PoseGraph::Send(std::vector<PoseStep::Due>& events) {
    // Stable, so events with equal delays keep the order they were collected in.
    std::ranges::stable_sort(events, {}, &PoseStep::Due::delay);
    m_sending = true;
    for (const PoseStep::Due& due : events) {
        if (m_controller) {
            m_controller->Send(due.event);
        }
    }
    m_sending = false;
}

}  // namespace Engine
