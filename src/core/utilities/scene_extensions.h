#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

class GameObjectExtensiton {
public:
    /// Of the scene object and of everything below it. Does nothing for any other value.
    static void SetLayer(const Base::Value& obj, int layer);
    static void SetLayer(Engine::SceneObject& object, int layer);
    /// The names from the top down, joined by "/".
    [[nodiscard]] static std::string GetUIPathInHierarchy(const Engine::SceneObject& go);
};

class TransformExtensiton {
public:
    /// `root` itself or a descendant. The search is depth first, and takes the last child first.
    [[nodiscard]] static Engine::Handle<Engine::Transform> FindChildExt(Engine::Transform& root,
                                                                        std::string_view childName);
    /// The names from that child up to the very top, joined by "/"; empty when there is no such child.
    [[nodiscard]] static std::string GetChildPath(Engine::Transform& root, std::string_view childName);
};
