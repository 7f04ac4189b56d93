/*
 * Reports the scene hierarchy as JSON and passes method calls on to an object found by its path.
 * `Init` makes one agent on an object of its own and keeps its handle in `agentMgr`; `Release`
 * empties that handle first and then destroys the object, so a later `Init` builds a new one.
 */
#include "platform/services/agent_util.h"

#include "base/json.h"
#include "base/type_registry.h"
#include "engine/scene/scene_object.h"

namespace ThirdSDK {
namespace {

using Engine::SceneObject;

// Calls itself for every child transform, so the recursion goes as deep as the hierarchy.
Base::Json DescribeObject(const SceneObject& object) {
    Base::JsonArray components;
    for (const Engine::Component* component : object.Components()) {
        components.emplace_back(Base::Types().Of(*component).name);
    }
    Base::JsonArray children;
    for (const auto& child : object.GetTransform()->Children()) {
        children.push_back(DescribeObject(*child->Owner()));
    }
    return Base::JsonObject{
        {"name", object.Name()}, {"active", object.IsActiveSelf()}, {"components", components}, {"children", children}};
}

}  // namespace

std::string AutomationAgent::Describe() const {
    auto scenes = Engine::Scene::All();
    // Appended last, so the persistent scene's roots end the array.
    scenes.push_back(Engine::Scene::Persistent());
    Base::JsonArray roots;
    for (const auto& scene : scenes) {
        for (const auto& root : scene->Roots()) {
            roots.push_back(DescribeObject(*root));
        }
    }
    return Base::WriteJson(roots);
}

bool AutomationAgent::Drive(const std::string& path, const std::string& method,
                            std::span<const Base::Value> arguments) const {
    const auto object = SceneObject::Find(path);
    // When nothing is found at `path`, `&&` stops before `Send` and the answer is false, as for a
    // missing method.
    return object && object->Send(method, arguments);
}

void AgentUtil::Init() {
    if (!agentMgr) {
        const auto object = Engine::Create<SceneObject>("AutomationAgent");
        agentMgr = object->AddComponent<AutomationAgent>();
        object->KeepAcrossScenes();
    }
}

void AgentUtil::Release() {
    // The object lasts to the end of the frame, and an `Init` before then must not mistake it for a live agent.
    if (const auto agent = std::exchange(agentMgr, nullptr)) {
        // The whole object goes, since `Init` made it for the agent alone.
        Engine::Destroy(agent->Owner());
    }
}

}  // namespace ThirdSDK
