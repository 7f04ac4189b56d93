#pragma once

#include <memory>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/scene/component.h"

namespace Engine {
class Transform;
}

namespace Torvik::Graphics {

class MaterialController;

/// Keeps a record of where each enabled material controller is, which way it faces and how fast it moves, refreshed
/// once a frame after animation, for scripts to read. Controllers join when they are enabled and leave when they are
/// disabled or destroyed. One for the whole run, kept across scene loads: a second destroys its own object when it is
/// created. Main thread only.
class MaterialControllerMgr final : public Engine::Component {
public:
    /// The record of one controller.
    class ControllerDecorator final : public Base::Object {
    public:
        explicit ControllerDecorator(Engine::Handle<MaterialController> controller);

        /// A frame time of 0 counts as 0.00001 s.
        void Tick(float deltaTime);

        Engine::Handle<MaterialController> controller;
        /// Taken once, when the record is made.
        Engine::Handle<Engine::Transform> controllerTrans;
        /// Units per second over the last frame; (0, 1, 0) until the first refresh.
        Engine::Vector3 worldSpeed{0.0f, 1.0f, 0.0f};
        Engine::Vector3 worldPosition{0.0f};
        Engine::Vector3 worldDirection{0.0f};

    private:
        Engine::Vector3 _lastPosition;
    };

    /// The live one, or null.
    [[nodiscard]] static Engine::Handle<MaterialControllerMgr> current();
    /// Makes an object named "MaterialControllerMgr" with a tracker.
    static Engine::Handle<MaterialControllerMgr> Create();

    /// A fresh record, in place of any that the controller has.
    void AddController(Engine::Handle<MaterialController> controller);
    void RemoveController(Engine::Handle<MaterialController> controller);

    /// In the order in which their controllers joined.
    [[nodiscard]] const std::vector<std::shared_ptr<ControllerDecorator>>& decoratorDict() const noexcept {
        return m_decorators;
    }

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    std::vector<std::shared_ptr<ControllerDecorator>> m_decorators;
};

}  // namespace Torvik::Graphics
