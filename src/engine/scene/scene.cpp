/*
 * Keeps the process-wide list of scenes, the active one and the persistent one. A scene enters the
 * list in its constructor and leaves it in `TearDown`; the active and persistent scenes are made
 * or replaced when they are asked for.
 */
#include "engine/scene/scene.h"

#include "base/text.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct World {
    std::vector<Handle<Scene>> scenes;
    Handle<Scene> active;
    Handle<Scene> persistent;
};

World& TheWorld() {
    static auto& world = *new World;
    return world;
}

}  // namespace

Scene::Scene(std::string name) : EngineObject(std::move(name)) {
    TheWorld().scenes.emplace_back(this);
}

Handle<Scene> Scene::Active() {
    World& world = TheWorld();
    if (!world.active || world.active->IsDying()) {
        // A scene made here enters the list through its constructor.
        world.active = world.scenes.empty() ? Create<Scene>("Untitled") : world.scenes.front();
    }
    return world.active;
}

void Scene::SetActive(Scene& scene) {
    TheWorld().active = &scene;
}

Handle<Scene> Scene::Persistent() {
    World& world = TheWorld();
    if (!world.persistent || world.persistent->IsDying()) {
        world.persistent = Create<Scene>("Persistent");
        // The constructor has just appended the new scene, so the last entry is the one to take
        // out.
        world.scenes.pop_back();
    }
    return world.persistent;
}

std::vector<Handle<Scene>> Scene::All() {
    return TheWorld().scenes;
}

Handle<Scene> Scene::Find(std::string_view name) {
    for (const Handle<Scene> scene : TheWorld().scenes) {
        if (Base::EqualsIgnoringCase(scene->Name(), name)) {
            return scene;
        }
    }
    return nullptr;
}

std::vector<Handle<SceneObject>> Scene::Roots() const {
    std::vector<Handle<SceneObject>> roots;
    for (const Transform* root : m_roots) {
        roots.push_back(root->Owner());
    }
    return roots;
}

void Scene::TearDown() {
    // Comes first, so that callbacks of the dying roots cannot get this scene from `Active`.
    std::erase(TheWorld().scenes, this);
    SceneObject::DestroyEach(m_roots);
}

}  // namespace Engine
