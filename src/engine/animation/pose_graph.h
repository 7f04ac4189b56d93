#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/pose_nodes.h"

namespace Engine {

class AnimationController;

/// A tree of nodes that poses one controller's objects. It is stepped by hand, or by the clock once it has been given
/// to `AnimationController::Run`. Shared; main thread only.
///
/// It writes only the channels that its clips animate, and puts a channel back to rest when its last clip goes.
class PoseGraph final : public Base::Object {
public:
    explicit PoseGraph(Handle<AnimationController> controller, std::string name = {})
        : name(std::move(name)), m_controller(controller) {}

    [[nodiscard]] Handle<AnimationController> Controller() const noexcept { return m_controller; }

    /// Moves the nodes on, poses the objects, runs the jobs of its job nodes, and then sends the events that were
    /// passed, in order. Their handlers may change or drop the graph; a step that they make sends no events. Does
    /// nothing without a root, or once the controller is gone. In the clock's step the jobs run later, see `JobNode`.
    void Step(double seconds);

    std::string name;
    std::shared_ptr<PoseNode> root;

private:
    void Send(std::vector<PoseStep::Due>& events);

    Handle<AnimationController> m_controller;
    std::vector<std::uint8_t> m_writesLeft;
    bool m_sending = false;
};

}  // namespace Engine
