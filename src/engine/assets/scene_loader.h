#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/assets/load_operation.h"
#include "engine/scene/scene.h"

namespace Engine {

enum class SceneLoadMode {
    /// Unloads the other scenes and becomes the active one.
    Single = 0,
    Additive = 1,
};

/// Scenes from files. A scene is named by its path in a loaded bundle or among the built-in resources, with or without
/// the extension, or just by its file name without extension; case does not matter. Main thread only.
namespace SceneLoader {

/// The objects' components are created inside the call, once all of them are in the scene. A missing or malformed file
/// gives null and one error in the log, and leaves the loaded scenes as they were.
Handle<Scene> Load(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
std::shared_ptr<LoadOperation> LoadAsync(std::string name, SceneLoadMode mode = SceneLoadMode::Single);

/// Both ignore a scene that is absent. `Scene::Find` gives one by name.
void Unload(Handle<Scene> scene);
std::shared_ptr<LoadOperation> UnloadAsync(Handle<Scene> scene);

/// Makes it the active scene and, unlike `Scene::SetActive`, announces that.
void Activate(Scene& scene);

/// Raised before the load returns or reports that it is done.
[[nodiscard]] Base::Event<Handle<Scene>, SceneLoadMode>& OnLoaded();
/// Raised with the scene's name, once its objects are gone.
[[nodiscard]] Base::Event<const std::string&>& OnUnloaded();
/// Raised with the name of the scene that was active (empty at first) and with the one that now is, complete with its
/// objects. Loading and unloading can bring this about too.
[[nodiscard]] Base::Event<const std::string&, Handle<Scene>>& OnActiveChanged();

}  // namespace SceneLoader
}  // namespace Engine
