#include "engine/assets/scene_loader.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/built_in.h"
#include "engine/assets/bundle.h"
#include "engine/assets/object_reader.h"

namespace Engine::SceneLoader {
namespace {

using Base::Value;

std::optional<AssetLocation> Locate(std::string_view name) {
    std::string wanted = '/' + Base::ToLower(name);
    if (!wanted.ends_with(kSceneExtension)) {
        wanted += kSceneExtension;
    }
    std::vector<std::shared_ptr<AssetStore>> stores;
    for (const Handle<Bundle> bundle : Bundle::All()) {
        stores.push_back(bundle->Store());
    }
    stores.push_back(BuiltIn::Store());
    for (const std::shared_ptr<AssetStore>& store : stores) {
        for (const std::string& path : store->AssetPaths()) {
            if (('/' + Base::ToLower(path)).ends_with(wanted)) {
                return AssetLocation{store, path};
            }
        }
    }
    return std::nullopt;
}

/// Sets the scene's own fields and builds its objects, which stay dormant in `roots`.
void Read(const AssetLocation& location, Scene& scene, std::vector<Handle<SceneObject>>& roots) {
    AssetStore::Products none;
    const AssetFile file(location, none);
    ObjectReader reader(file);
    Value::Map settings;
    for (const auto& [key, content] : Base::FromValue<Value::Map>(file.Document())) {
        if (key.AsText() != "objects") {
            settings.emplace_back(key, content);
            continue;
        }
        for (const Value& description : Base::FromValue<Value::List>(content)) {
            reader.Build(*roots.emplace_back(Create<SceneObject>("SceneObject", nullptr)), description);
        }
    }
    reader.FillComponents();
    reader.Fill(scene, Value(std::move(settings)));
}

void AnnounceActive() {
    static Handle<Scene> announced;
    static std::string announcedName;
    if (!Scene::All().empty() && announced != Scene::Active()) {
        announced = Scene::Active();
        Base::RaiseGuarded(OnActiveChanged(), std::exchange(announcedName, announced->Name()), announced);
    }
}

void Discard(Handle<Scene> scene) {
    if (scene && !scene->IsDying()) {
        const std::string name = scene->Name();
        DestroyNow(scene);
        Base::RaiseGuarded(OnUnloaded(), name);
    }
}

}  // namespace

Handle<Scene> Load(std::string_view name, SceneLoadMode mode) {
    const std::optional<AssetLocation> location = Locate(name);
    if (!location) {
        Base::LogError("There is no scene \"{}\" in the loaded bundles or the built-in resources", name);
        return nullptr;
    }
    const std::vector<Handle<Scene>> others = Scene::All();
    const auto scene = Create<Scene>(Base::FileStem(location->path));
    std::vector<Handle<SceneObject>> roots;
    try {
        Read(*location, *scene, roots);
    } catch (const std::exception& failure) {
        std::ranges::for_each(roots, DestroyNow);
        DestroyNow(scene);
        LogAssetFailure(location->path, failure);
        return nullptr;
    }

    if (mode == SceneLoadMode::Single) {
        Scene::SetActive(*scene);
        std::ranges::for_each(others, Discard);
    }
    // An object of the old scenes may have loaded yet another scene as it went.
    if (!scene) {
        std::ranges::for_each(roots, DestroyNow);
        return nullptr;
    }
    SceneObject::WakeTogether(roots, *scene);
    AnnounceActive();
    Base::RaiseGuarded(OnLoaded(), scene, mode);
    return scene;
}

std::shared_ptr<LoadOperation> LoadAsync(std::string name, SceneLoadMode mode) {
    return LoadOperation::Begin([name = std::move(name), mode] { return Load(name, mode); });
}

void Unload(Handle<Scene> scene) {
    Discard(scene);
    AnnounceActive();
}

std::shared_ptr<LoadOperation> UnloadAsync(Handle<Scene> scene) {
    return LoadOperation::Begin([scene] {
        Unload(scene);
        return nullptr;
    });
}

void Activate(Scene& scene) {
    Scene::SetActive(scene);
    AnnounceActive();
}

Base::Event<Handle<Scene>, SceneLoadMode>& OnLoaded() {
    static auto& event = *new Base::Event<Handle<Scene>, SceneLoadMode>;
    return event;
}

Base::Event<const std::string&>& OnUnloaded() {
    static auto& event = *new Base::Event<const std::string&>;
    return event;
}

Base::Event<const std::string&, Handle<Scene>>& OnActiveChanged() {
    static auto& event = *new Base::Event<const std::string&, Handle<Scene>>;
    return event;
}

}  // namespace Engine::SceneLoader
