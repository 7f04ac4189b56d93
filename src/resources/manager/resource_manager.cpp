#include "resources/manager/resource_manager.h"

#include "base/files.h"
#include "base/text.h"
#include "core/logging/c_logger.h"
#include "core/settings/settings.h"
#include "engine/loop/time.h"
#include "resources/loading/resource_asset.h"
#include "resources/loading/resource_bundle.h"
#include "resources/loading/resource_moniter.h"
#include "resources/loading/resource_scene.h"
#include "resources/version/remote_version.h"

namespace Ilvo {
namespace {

using Framework::Log::CLogger;

template <class Loader>
const Loader& LoaderFor(const Base::TypeInfo& type, const Resource::ByType<Loader>& loaders, const Loader& fallback) {
    if (!fallback) {
        throw std::logic_error("ResourceManager.Init has not been called");
    }
    const auto found = loaders.find(&type);
    return found != loaders.end() ? found->second : fallback;
}

}  // namespace

void ResourceManager::Init() {
    Updater::Instance().Init();
    if (std::exchange(m_initialised, true)) {
        return;
    }
    if (auto installed = ResourceManifest::Load(Base::JoinPath(Settings::kResourceInstallPath(), "manifest"), true)) {
        m_manifest = std::move(installed);
    }
    ResourceAsset::Register(m_resourceCreator, m_resourceLoaders, m_resourceLoadersAsync);
    ResourceScene::Register(m_resourceCreator, m_resourceLoaders, m_resourceLoadersAsync);
    ResourceBundle::Register(m_resourceCreator, m_resourceLoaders, m_resourceLoadersAsync);
    ResourceAsset::RegisterDefault(m_defaultLoader, m_defaultLoaderAsync);
}

void ResourceManager::InitInEditorMode() {
    Init();
    MergeLocalManifest();
}

void ResourceManager::Update() {
    ms_realtimeSinceUpdateStartup = Engine::Time::Real();
    Resource::TickFrame();
}

bool ResourceManager::busy() const {
    return ms_enableUpdateTimeSlice && Engine::Time::Real() - ms_realtimeSinceUpdateStartup >= ms_maxUpdateTimeSlice;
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
    if (resource) {
        m_resources.try_emplace(key, resource);
    }
    return resource;
}

void ResourceManager::UnloadAsset(const std::string& name) {
    const std::string key = Base::ToLower(name);
    if (const auto found = m_resources.find(key); found != m_resources.end()) {
        found->second->Release();
    } else if (!key.empty() && !m_resources.empty()) {
        CLogger::LogError("ResourceManager.Unload:" + key + "     is not exist!");
    }
}

ResourceFileMetaPtr ResourceManager::GetResourceFileMetaByAsset(const std::string& asset) {
    const CatalogueItem* item = FindItem(asset);
    return item ? item->bundle : nullptr;
}

bool ResourceManager::TryGetResourceFileMetaByAsset(const std::string& asset, ResourceFileMetaPtr& meta) {
    meta = GetResourceFileMetaByAsset(asset);
    return meta != nullptr;
}

std::string ResourceManager::GetAssetPath(const std::string& asset) {
    const CatalogueItem* item = FindItem(asset);
    return item ? item->path : Base::ToLower(asset);
}

ResourceFileMetaPtr ResourceManager::GetResourceFileMeta(const std::string& file) const {
    if (ResourceFileMetaPtr meta; TryGetResourceFileMeta(file, meta)) {
        return meta;
    }
    throw std::out_of_range(fmt::format("The manifest has no bundle {:?}", file));
}

bool ResourceManager::TryGetResourceFileMeta(const std::string& file, ResourceFileMetaPtr& meta) const {
    const ResourceFileMetaPtr* found = m_manifest->resources().Find(file);
    meta = found ? *found : nullptr;
    return found != nullptr;
}

std::vector<std::string> ResourceManager::GetUrls(const std::string& name) const {
    return AddressesOf(cdns, name);
}

const ResourceManager::CatalogueItem* ResourceManager::FindItem(const std::string& asset) {
    if (!m_assetToResource) {
        _InitResourceMap();
    }
    const auto found = m_assetToResource->find(Base::ToLower(asset));
    return found != m_assetToResource->end() ? &found->second : nullptr;
}

void ResourceManager::_InitResourceMap() {
    auto& items = m_assetToResource.emplace();
    const auto add = [&](const std::string& path, const ResourceFileMetaPtr& bundle) {
        const auto [item, added] = items.try_emplace(Base::ToLower(path), bundle, path);
        if (!added) {
            CLogger::LogError(fmt::format("The manifest lists {} in {} and again in {}; the first is used", path,
                                          item->second.bundle->name, bundle->name));
        }
    };
    for (const auto& [name, bundle] : m_manifest->resources()) {
        add(name, bundle);
        for (const std::string& asset : bundle->assets) {
            add(asset, bundle);
        }
    }
}

}  // namespace Ilvo
