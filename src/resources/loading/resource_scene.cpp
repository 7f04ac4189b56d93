/*
 * Gives scenes the same kind of handle as assets, but reads and unloads them through the engine's
 * scene loader. Both ways of loading meet in `_LoadInternal`, which stores the parameters on the
 * handle before `_Load`, so that `BeginRead` finds them. An unload is polled by
 * `_OnUpdateUnloading` until the engine is done; `_OnUnloaded` then loads the scene again if it is
 * in use once more.
 */
#include "resources/loading/resource_scene.h"

#include "base/convert.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "resources/resource_hooks.h"

namespace Ilvo {

void ResourceScene::Register(ByType<ResourceCreator>& /*creators*/, ByType<ResourceLoader>& loaders,
                             ByType<ResourceLoaderAsync>& loadersAsync, const Catalogue& catalogue) {
    const Base::TypeInfo* sceneType = &Base::TypeOf<Engine::Scene>();
    loaders[sceneType] = [&catalogue](const std::string& path, const Base::TypeInfo& type, Arguments args) {
        return Load(catalogue, path, type, args);
    };
    loadersAsync[sceneType] = [&catalogue](const std::string& path, const Base::TypeInfo& type,
                                           ResourceCallback completed, Arguments args) {
        return LoadAsync(catalogue, path, type, std::move(completed), args);
    };
}

ResourcePtr ResourceScene::Load(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo& type,
                                Arguments args) {
    return _LoadInternal(catalogue, path, type, false, nullptr, args);
}

ResourcePtr ResourceScene::LoadAsync(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo& type,
                                     ResourceCallback completed, Arguments args) {
    return _LoadInternal(catalogue, path, type, true, std::move(completed), args);
}

SceneLoadParameters ResourceScene::CreateSceneParams(Arguments args) {
    SceneLoadParameters parameters;
    // No arguments leave `Additive` and 0; a single one sets just the load mode.
    if (!args.empty()) {
        parameters.loadSceneMode = Engine::SceneLoadMode{Base::FromValue<int>(args[0])};
    }
    if (args.size() > 1) {
        parameters.localPhysicsMode = Base::FromValue<int>(args[1]);
    }
    return parameters;
}

ResourcePtr ResourceScene::_LoadInternal(const Catalogue& catalogue, const std::string& path,
                                         const Base::TypeInfo& type, bool async, ResourceCallback completed,
                                         Arguments args) {
    const auto handle = HandleOf(catalogue, path, type,
                                 []() -> std::shared_ptr<ResourceAsset> { return std::make_shared<ResourceScene>(); });
    if (!handle) {
        return nullptr;
    }
    auto* scene = Base::Cast<ResourceScene>(handle.get());
    if (!scene) {
        throw Base::CastError(fmt::format("{} has been loaded as an asset, not as a scene", path));
    }
    // Done on the first load only: `SetPath` cuts the path down to the file name, for example
    // `a/Town.x` to `Town`, while `BeginRead` goes on needing the full one.
    if (scene->m_assetPath.empty()) {
        scene->m_assetPath = scene->path();
        scene->name = Base::FileStem(path);
        scene->SetPath(Base::FileStem(scene->m_assetPath));
    }
    scene->m_sceneParams = CreateSceneParams(args);
    // Once a synchronous load has been asked for, a later asynchronous one does not undo it.
    scene->syncLoading = scene->syncLoading || !async;
    scene->AddCallback(std::move(completed));
    scene->_Load(async);
    return handle;
}

std::shared_ptr<Engine::LoadOperation> ResourceScene::BeginRead() const {
    return Engine::SceneLoader::LoadAsync(m_assetPath, m_sceneParams.loadSceneMode);
}

void ResourceScene::_Finish(std::string errorCode) {
    ResourceAsset::_Finish(std::move(errorCode));
    // Tested after the base class has finished the load. Without a scene there are no roots to
    // hide and no change of light probes to report.
    if (!scene()) {
        return;
    }
    for (const Engine::Handle<Engine::SceneObject> root : scene()->Roots()) {
        if (root) {
            root->SetActive(false);
        }
    }
    Base::RaiseGuarded(ResourceHooks::Get().lightProbesChanged);
}

void ResourceScene::_OnLoadImmediate() {
    // Nothing is started during an unload; `_OnUnloaded` picks the load up afterwards.
    if (status != EResourceState::Unloading) {
        _OnLoad();
    }
}

void ResourceScene::_OnUnload() {
    syncLoading = false;
    if (!scene()) {
        ResourceAsset::_OnUnload();
        return;
    }
    m_sceneUnloadOp = Engine::SceneLoader::UnloadAsync(scene());
    status = EResourceState::Unloading;
    TickUnloading();
}

void ResourceScene::_OnUpdateUnloading() {
    if (m_sceneUnloadOp->IsDone()) {
        m_sceneUnloadOp = nullptr;
        raw = nullptr;
        Base::RaiseGuarded(ResourceHooks::Get().lightProbesChanged);
        // The status changes last: while the handlers of the event run, `_OnLoadImmediate` still
        // sees `Unloading` and starts nothing.
        status = EResourceState::Invalid;
    }
}

void ResourceScene::_OnUnloaded() {
    if (unused()) {
        ResourceAsset::_OnUnloaded();
    } else {
        // A synchronous request made during the unload has set `syncLoading`, which gives
        // `BeginLoad(false)` here.
        BeginLoad(!syncLoading);
    }
}

}  // namespace Ilvo
