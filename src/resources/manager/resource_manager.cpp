/*
 * Serves loads of assets, scenes and bundles, and brings the loaders and the catalogue up and
 * down. `Init` must come first: it fills the loader tables, and a load before it throws. A load
 * goes through `TryLoad` or `TryLoadAsync`, which lower-case the path, pick a loader by type and
 * pass the result to `Remember`; `UnloadAsset` later finds it by the same lower-case name.
 * `Release` empties the tables in a fixed order, after which `Init` works again.
 */
#include "resources/manager/resource_manager.h"

#include "base/files.h"
#include "base/text.h"
#include "core/logging/c_logger.h"
#include "core/settings/settings.h"
#include "engine/loop/application.h"
#include "resources/loading/bundle_order_log.h"
#include "resources/loading/resource_asset.h"
#include "resources/loading/resource_bundle.h"
#include "resources/loading/resource_moniter.h"
#include "resources/loading/resource_scene.h"
#include "resources/version/remote_version.h"

namespace Ilvo {
namespace {

using Framework::Log::CLogger;

// `Init` sets the default loader and `Release` clears it, so an empty fallback means that the
// manager is not ready, whatever the type. The tables are looked up by the address of the type's
// `TypeInfo`.
template <class Loader>
const Loader& LoaderFor(const Base::TypeInfo& type, const Resource::ByType<Loader>& loaders, const Loader& fallback) {
    if (!fallback) {
        throw std::logic_error("ResourceManager.Init has not been called");
    }
    const auto found = loaders.find(&type);
    return found != loaders.end() ? found->second : fallback;
}

}  // namespace

ResourceManager::ResourceManager() {
    Engine::Application::OnShutDown() += {this, &ResourceManager::Release};
}

void ResourceManager::Init() {
    Updater::Instance().Init();
    if (std::exchange(m_initialised, true)) {
        return;
    }
    // With no installed manifest the catalogue keeps the one it has, and the loaders are
    // registered all the same.
    if (auto installed = ResourceManifest::Load(Base::JoinPath(Settings::kResourceInstallPath(), "manifest"), true)) {
        m_catalogue.SetManifest(std::move(installed));
    }
    ResourceAsset::Register(m_resourceCreator, m_resourceLoaders, m_resourceLoadersAsync, m_catalogue);
    ResourceScene::Register(m_resourceCreator, m_resourceLoaders, m_resourceLoadersAsync, m_catalogue);
    ResourceBundle::Register(m_resourceCreator, m_resourceLoaders, m_resourceLoadersAsync, m_catalogue);
    ResourceAsset::RegisterDefault(m_defaultLoader, m_defaultLoaderAsync, m_catalogue);
}

void ResourceManager::Release() {
    // The handles first, while the catalogue that they were loaded through still stands.
    Resource::_ReleaseAll();
    ResourceAsset::_ReleaseAll();
    ResourceBundle::_ReleaseAll();
    ResourceMoniter::_ReleaseAll();
    BundleOrderLog::_ReleaseAll();
    m_resources.clear();
    m_resourceCreator.clear();
    m_resourceLoaders.clear();
    m_resourceLoadersAsync.clear();
    m_defaultLoader = nullptr;
    m_defaultLoaderAsync = nullptr;
    // Assigned in place: the public references `cdns` and `onDownloadResource` are bound to
    // members of this object, so it must not be replaced by another.
    m_catalogue = Catalogue();
    ResourceManifest::_ReleaseAll();
    // The cast limits the assignment to the base part, the budget; the manager's own fields are
    // reset one by one.
    static_cast<LoadBudget&>(*this) = LoadBudget();
    m_remoteVersionApp = -1;
    m_remoteVersionChannel = -1;
    m_remoteVersionRes = -1;
    m_initialised = false;
}

void ResourceManager::InitInEditorMode() {
    Init();
    MergeLocalManifest();
}

void ResourceManager::Update() {
    // This comes first, because `TickFrame` is handed the manager itself as the budget for the
    // tick.
    BeginTick();
    Resource::TickFrame(*this);
}

ResourcePtr ResourceManager::TryLoad(const std::string& path, const Base::TypeInfo& type, Resource::Arguments args) {
    const std::string key = Base::ToLower(path);
    return Remember(key, LoaderFor(type, m_resourceLoaders, m_defaultLoader)(key, type, args));
}

ResourcePtr ResourceManager::Load(const std::string& path, const Base::TypeInfo& type, Resource::Arguments args) {
    const ResourcePtr resource = TryLoad(path, type, args);
    if (!resource) {
        CLogger::LogError("ResourceManager.Load load failed:" + path);
    }
    return resource;
}

ResourcePtr ResourceManager::TryLoadAsync(const std::string& path, const Base::TypeInfo& type,
                                          ResourceCallback callback, Resource::Arguments args) {
    const std::string key = Base::ToLower(path);
    const auto& loader = LoaderFor(type, m_resourceLoadersAsync, m_defaultLoaderAsync);
    const ResourcePtr resource = Remember(key, loader(key, type, std::move(callback), args));
    ResourceMoniter::AddResourceTask(resource);
    return resource;
}

ResourcePtr ResourceManager::LoadAsync(const std::string& path, const Base::TypeInfo& type, ResourceCallback callback,
                                       Resource::Arguments args) {
    const ResourcePtr resource = TryLoadAsync(path, type, std::move(callback), args);
    if (!resource) {
        CLogger::LogError("ResourceManager.LoadAsync load failed:" + path);
    }
    return resource;
}

ResourcePtr ResourceManager::Remember(const std::string& key, ResourcePtr resource) {
    if (!resource) {
        return resource;
    }
    // An existing entry is kept, so the first handle stays in the table. "UI/Icon" and "ui/icon"
    // share the key "ui/icon".
    m_resources.try_emplace(key, resource);
    // The bundle of an asset or a scene counts as loaded by its name, so that `UnloadAsset` of that name finds it.
    if (const auto* asset = Base::Cast<ResourceAsset>(resource.get()); asset && asset->owner()) {
        m_resources.try_emplace(Base::ToLower(asset->owner()->name), asset->owner());
    }
    return resource;
}

Engine::Handle<Engine::EngineObject> ResourceManager::TakeAsset(const ResourcePtr& resource,
                                                                const Base::TypeInfo& type) {
    if (!resource) {
        return nullptr;
    }
    // The caller gets only null and has no handle to release, so the load's reference is given
    // back here. On success it stays until it is given back, for instance by `UnloadAsset`.
    if (!resource->raw || !type.IsInstance(resource->raw.Get())) {
        resource->Release();
        return nullptr;
    }
    return resource->raw;
}

void ResourceManager::UnloadAsset(const std::string& name) {
    const std::string key = Base::ToLower(name);
    // The entry stays after the release, so a later unload of the name still finds it. An unknown
    // name is logged, but not if it is empty or the table is, as it is after `Release`.
    if (const auto found = m_resources.find(key); found != m_resources.end()) {
        found->second->Release();
    } else if (!key.empty() && !m_resources.empty()) {
        CLogger::LogError("ResourceManager.Unload:" + key + "     is not exist!");
    }
}

}  // namespace Ilvo
